/*
 * Makes each picture of a bone a hidden child sprite and keeps at most one visible. Direct changes
 * and movement keys each check the index, then meet in show, which keeps displayIndex_ and sprite
 * visibility in step.
 */
#include "engine/anim/Bone.h"

namespace eng {

RefPtr<Bone> Bone::create(const BoneData& data) { return RefPtr<Bone>(new Bone(data)); }

Bone::Bone(const BoneData& data) : parentIndex_(data.parent) {
    setName(data.name);
    for (const DisplayData& d : data.displays) {
        RefPtr<Sprite> s = d.kind == DisplayData::Kind::File ? Sprite::create(d.name)
                                                             : Sprite::createWithSpriteFrameName(d.name);
        s->setVisible(false);
        addChild(s);
        displays_.push_back(std::move(s));
    }
    // displayIndex_ is still -1 here, so a valid index reveals its sprite and one out of range
    // leaves the bone empty.
    setMovementDisplay(data.displayIndex);
}

void Bone::changeDisplayWithIndex(int index, bool force) {
    // Returns before forced_ is touched, so a bad index does not alter the hold either.
    if (index < -1 || index >= getDisplayCount()) return;
    forced_ = force;
    show(index);
}

void Bone::setMovementDisplay(int index) {
    if (!forced_ && index >= -1 && index < getDisplayCount()) show(index);
}

Sprite* Bone::getDisplay() const {
    return displayIndex_ >= 0 ? displays_[size_t(displayIndex_)].get() : nullptr;
}

void Bone::show(int index) {
    if (index == displayIndex_) return;
    if (Sprite* old = getDisplay()) old->setVisible(false);
    displayIndex_ = index;
    if (Sprite* now = getDisplay()) now->setVisible(true);
}

}  // namespace eng
