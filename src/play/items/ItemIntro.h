// The introductions that unlock an item the first time its level is
// played: the three shot items fly in as the "daojujiesuo" figure and land
// on their button; the lava booster's picture grows, holds and shrinks; the
// ten-ball and sprite boosters show their own entry, so theirs has no
// picture. Each runs once over the game's life: its flag is stored at its end.
#pragma once

#include <functional>

#include "engine/core/Geometry.h"

namespace eng {
class Node;
}

class ItemIntro {
public:
    static constexpr const char* kArmName = "daojujiesuo";
    static constexpr const char* kArmFile = "daojujiesuo/daojujiesuo.ExportJson";
    static constexpr const char* kLight = "GetProp/show_prop_ligh.png";
    static constexpr int kArmZ = 25;
    static constexpr int kLayerZ = 5;
    static constexpr float kFlySeconds = 0.5f;
    static constexpr float kGrowSeconds = 1.f;
    static constexpr float kHoldSeconds = 0.5f;
    static constexpr float kShrinkSeconds = 1.f;
    static constexpr float kLightScale = 1.5f;
    static constexpr float kLightTurnSeconds = 10.f;
    static constexpr float kLightTurnDegrees = 720.f;
    // The introduction tags: 5 rainbow, 1 fire, 4 magic, 0 ten-ball, 2 lava, 3 sprite.
    static constexpr int kLavaTag = 2;

    struct Entry {
        int level;
        int tag;
        int itemKind;          // the shot item's kind; -1 for a start booster
        int boosterIndex;      // the start booster's index (0 ten-ball, 1 lava, 2 sprite); -1 for a shot item
        const char* movement;  // the figure's movement of a shot item
        const char* picture;   // the booster's picture; null for none
    };

    // The level's introduction still to run, or null.
    static const Entry* pendingFor(int level);
    static const Entry* forTag(int tag);
    // Stores that the entry's item has been introduced.
    static void markIntroduced(const Entry& entry);

    using Done = std::function<void()>;
    // The figure plays the item's movement at `centre`, then its idle while
    // it flies to `button` (both in `screen`'s space), then `done` runs and it goes.
    static void playArm(eng::Node& screen, const Entry& entry, eng::Vec2 centre, eng::Vec2 button, Done done);
    // The booster's picture at `centre`; the lava picture grows to full
    // size, holds and shrinks to `endWidth` pixels wide before `done`; the
    // others call `done` at once.
    static void playUnlock(eng::Node& screen, const Entry& entry, eng::Vec2 centre, float endWidth,
                           Done done);
};
