// Where a bone stands at one moment of a movement: the keys around that
// frame, mixed by the curve of the earlier key. Fields a key leaves out take
// the bone's rest value; before the first key the first holds, after the
// last key the last holds. The display index steps (never blends).
#pragma once

#include <vector>

#include "engine/anim/ArmatureData.h"

namespace eng {

struct BoneSample {
    BonePose pose;
    int display = -1;
};

BoneSample sampleBone(const BoneData& bone, const std::vector<Keyframe>& keys, float frame);

}  // namespace eng
