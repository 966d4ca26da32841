/*
 * Looks up bones and movements by exact name in a linear scan; the first of equal names wins, and
 * -1 means none.
 */
#include "engine/anim/ArmatureData.h"

namespace eng {

int ArmatureData::boneIndex(const std::string& boneName) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == boneName) return int(i);
    return -1;
}

int ArmatureData::movementIndex(const std::string& movementName) const {
    for (size_t i = 0; i < movements.size(); ++i)
        if (movements[i].name == movementName) return int(i);
    return -1;
}

}  // namespace eng
