// A skeletal figure made from loaded armature data: its bones are children
// (drawn by their z), placed each step by the current movement. The node's
// content box is the rest pose's picture box, and its anchor sits on the
// armature's own origin, so setPosition puts that origin where asked.
// Steps with its scheduled update while in a running scene.
// Required for: every skeletal effect of the game.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ArmatureAnimation.h"
#include "engine/anim/ArmatureData.h"
#include "engine/anim/Bone.h"
#include "engine/scene/Node.h"

namespace eng {

class Armature : public Node {
public:
    // Null when no loaded file defines `name` (logged once).
    static RefPtr<Armature> create(const std::string& name);
    static RefPtr<Armature> createWithData(std::shared_ptr<const ArmatureData> data);
    ~Armature() override;

    ArmatureAnimation* getAnimation() const { return animation_.get(); }
    // Null when the armature has no bone of that name.
    Bone* getBone(const std::string& name) const;
    const std::vector<RefPtr<Bone>>& getBones() const { return bones_; }
    const ArmatureData& getArmatureData() const { return *data_; }

    // Places every bone as `movement` has it at `frame` (null: rest pose).
    void applyPose(const MovementData* movement, float frame);

    void onEnter() override;
    void update(float dt) override;

protected:
    explicit Armature(std::shared_ptr<const ArmatureData> data);

private:
    // Pose of a bone in armature space.
    struct Placement {
        Vec2 position;
        float rotation = 0.f, scaleX = 1.f, scaleY = 1.f, opacity = 255.f;
    };

    void fitContentToRestPose();
    Placement place(const BonePose& local, int parent) const;

    std::shared_ptr<const ArmatureData> data_;
    std::vector<RefPtr<Bone>> bones_;
    std::vector<Placement> placements_;  // reused every step
    std::unique_ptr<ArmatureAnimation> animation_;
    Vec2 origin_;  // the armature origin inside the content box
};

}  // namespace eng
