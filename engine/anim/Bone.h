// One bone of an armature: a node placed by the armature's pose, showing
// one of its pictures (or none). Every picture is made once, up front, as
// a child sprite centred on the bone; switching shows another.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/ArmatureData.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace eng {

class Bone : public Node {
public:
    static RefPtr<Bone> create(const BoneData& data);

    // Shows picture `index` (-1 shows none); an index out of range changes
    // nothing. With `force` the movements' display keys stop changing this
    // bone's picture; without it the next key may change it again.
    void changeDisplayWithIndex(int index, bool force);
    int getDisplayIndex() const { return displayIndex_; }
    int getDisplayCount() const { return int(displays_.size()); }
    bool isDisplayForced() const { return forced_; }
    // The picture on show; null when none is.
    Sprite* getDisplay() const;
    // Index of the parent bone in the armature, -1 for a root bone.
    int getParentIndex() const { return parentIndex_; }

    // The picture a movement key asks for; ignored while forced.
    void setMovementDisplay(int index);

protected:
    explicit Bone(const BoneData& data);

private:
    void show(int index);

    std::vector<RefPtr<Sprite>> displays_;
    int displayIndex_ = -1;
    int parentIndex_ = -1;
    bool forced_ = false;
};

}  // namespace eng
