/*
 * Builds one Bone child per bone record and poses them from sampled keyframes. The constructor
 * creates the bones and measures the rest pose; later, scheduled updates go to the
 * ArmatureAnimation, while applyPose turns a movement and a frame into node properties. bones_,
 * placements_ and data_->bones share one index, and place reads the parent's entry, so a parent
 * must come before its children in that order.
 */
#include "engine/anim/Armature.h"

#include <cmath>

#include "engine/anim/ArmatureDataManager.h"
#include "engine/anim/PoseSampler.h"
#include "engine/core/Log.h"

namespace eng {

RefPtr<Armature> Armature::create(const std::string& name) {
    std::shared_ptr<const ArmatureData> data = ArmatureDataManager::getInstance().getArmatureData(name);
    if (!data) {
        log::missingAsset(name, "no such armature loaded");
        return nullptr;
    }
    return createWithData(std::move(data));
}

RefPtr<Armature> Armature::createWithData(std::shared_ptr<const ArmatureData> data) {
    if (!data) return nullptr;
    return RefPtr<Armature>(new Armature(std::move(data)));
}

Armature::Armature(std::shared_ptr<const ArmatureData> data)
    : data_(std::move(data)), animation_(std::make_unique<ArmatureAnimation>(*this)) {
    setName(data_->name);
    for (const BoneData& b : data_->bones) {
        RefPtr<Bone> bone = Bone::create(b);
        addChild(bone, b.z);
        bones_.push_back(std::move(bone));
    }
    // Must precede fitContentToRestPose, whose applyPose call writes placements_ by index.
    placements_.resize(bones_.size());
    fitContentToRestPose();
}

Armature::~Armature() = default;

Bone* Armature::getBone(const std::string& name) const {
    for (const RefPtr<Bone>& b : bones_)
        if (b->getName() == name) return b.get();
    return nullptr;
}

void Armature::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void Armature::update(float dt) { animation_->update(dt); }

Armature::Placement Armature::place(const BonePose& local, int parent) const {
    Placement p{{local.x, local.y}, local.rotation, local.scaleX, local.scaleY, local.opacity};
    if (parent < 0) return p;
    // Children inherit position, turn and scale (no shear), as nodes do.
    const Placement& up = placements_[size_t(parent)];
    // An unrotated parent at (10, 0) with scale 2 puts a child with local position (3, 0) at (16,
    // 0).
    const Vec2 scaled{local.x * up.scaleX, local.y * up.scaleY};
    p.position = up.position + scaled.rotated(-degToRad(up.rotation));
    p.rotation += up.rotation;
    p.scaleX *= up.scaleX;
    p.scaleY *= up.scaleY;
    p.opacity *= up.opacity / 255.f;
    return p;
}

void Armature::applyPose(const MovementData* movement, float frame) {
    static const std::vector<Keyframe> kNoKeys;
    for (size_t i = 0; i < bones_.size(); ++i) {
        const BoneData& data = data_->bones[i];
        const std::vector<Keyframe>* keys = &kNoKeys;
        if (movement) {
            auto it = movement->keys.find(int(i));
            if (it != movement->keys.end()) keys = &it->second;
        }
        const BoneSample sample = sampleBone(data, *keys, frame);
        placements_[i] = place(sample.pose, data.parent);
        const Placement& p = placements_[i];
        Bone& bone = *bones_[i];
        bone.setPosition(origin_ + p.position);
        bone.setRotation(p.rotation);
        bone.setScale(p.scaleX, p.scaleY);
        // A negative or NaN opacity becomes 0, and one above 255 is capped, before the narrowing
        // to uint8_t.
        bone.setOpacity(uint8_t(std::lround(p.opacity > 0.f ? std::fmin(p.opacity, 255.f) : 0.f)));
        bone.setMovementDisplay(sample.display);
    }
}

void Armature::fitContentToRestPose() {
    // Zeroed first so that the box below is measured relative to the armature's own origin.
    origin_ = {};
    applyPose(nullptr, 0.f);
    Rect box;
    bool any = false;
    for (const RefPtr<Bone>& bone : bones_) {
        const Sprite* display = bone->getDisplay();
        if (!display || display->getContentSize() == Size{}) continue;
        const Size size = display->getContentSize();
        const Rect r = bone->nodeToParentTransform()
                           .concat(display->nodeToParentTransform())
                           .applyRect({0.f, 0.f, size.width, size.height});
        box = any ? box.unionWith(r) : r;
        any = true;
    }
    // A box starting at (-20, -5) and 40 wide gives origin_ (20, 5) and an anchor x of 0.5.
    origin_ = -box.origin;
    setContentSize(box.size);
    const Size s = box.size;
    setAnchorPoint({s.width > 0.f ? origin_.x / s.width : 0.f, s.height > 0.f ? origin_.y / s.height : 0.f});
    // Run again because origin_ has changed and the bones still sit where they were measured.
    applyPose(nullptr, 0.f);
}

}  // namespace eng
