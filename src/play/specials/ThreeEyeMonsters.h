// Three-eyed monsters watch the shots while they are on screen; every third
// shot each of them calls three new bubbles onto the board, placed in free
// cells beside the reached bubbles on screen and spreading from there.
#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"

class Bubble;
class SpecialsHost;

class ThreeEyeMonsters {
public:
    static constexpr int kWatchedShots = 3;
    static constexpr int kSpawnEach = 3;

    explicit ThreeEyeMonsters(SpecialsHost& host) : host_(host) {}

    // Monsters that left the board leave the list.
    void forgetGone(std::vector<eng::RefPtr<Bubble>>& monsters) const;
    void Check_ThreeEye(std::vector<eng::RefPtr<Bubble>>& monsters, const std::vector<eng::Vec2>& spawnCells);
    void Add_Game_ball(const std::vector<eng::Vec2>& cells);
    // Each monster notes whether its row is on screen.
    void noteOnScreen(const std::vector<eng::RefPtr<Bubble>>& monsters) const;

    int spawnCount() const { return spawnCount_; }

private:
    static void Three_eye_effect(Bubble& monster);
    bool canSpawnAt(eng::Vec2 cell) const;
    void spawnAt(eng::Vec2 cell);

    SpecialsHost& host_;
    int spawnCount_ = 0;
};
