// What a skeleton description file holds once read: armatures by name, each
// with its bones (rest pose, pictures) and its movements (keyframes per
// bone). Plain values; the player reads them, nothing here changes at play.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"

namespace eng {

// One picture a bone can show: a sprite frame of a loaded atlas, or a
// picture file (path already resolved against the description's folder).
struct DisplayData {
    enum class Kind { SpriteFrame, File };
    Kind kind = Kind::SpriteFrame;
    std::string name;
};

// A bone's local pose in its parent bone's space: pixels, degrees
// (clockwise), opacity 0..255.
struct BonePose {
    float x = 0.f;
    float y = 0.f;
    float scaleX = 1.f;
    float scaleY = 1.f;
    float rotation = 0.f;
    float opacity = 255.f;
};

struct BoneData {
    std::string name;
    int parent = -1;  // index of the parent bone (always an earlier bone), -1 = root
    int z = 0;
    BonePose rest;
    std::vector<DisplayData> displays;
    int displayIndex = -1;  // -1 shows nothing
};

// A key of one bone at one frame; unset fields take the bone's rest value.
struct Keyframe {
    float frame = 0.f;
    std::optional<float> x, y, scaleX, scaleY, rotation, opacity;
    std::optional<int> display;
    Tween tween = Tween::Linear;
    std::string event;  // frame event raised when play passes this key
};

struct MovementData {
    std::string name;
    float duration = 0.f;  // frames
    bool loop = false;
    // Keys per bone index, in increasing frame order.
    std::map<int, std::vector<Keyframe>> keys;
};

struct ArmatureData {
    std::string name;
    float frameRate = 24.f;  // frames per second
    std::vector<BoneData> bones;
    std::vector<MovementData> movements;

    int boneIndex(const std::string& boneName) const;
    int movementIndex(const std::string& movementName) const;
};

// A whole description file.
struct SkeletonFileData {
    float frameRate = 24.f;
    std::vector<std::string> atlases;  // resolved against the file's folder
    std::vector<ArmatureData> armatures;
};

}  // namespace eng
