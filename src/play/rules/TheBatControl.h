// The bumper bats of a level: up to six hover in a band of the lower screen,
// at most four on a side, never in front of the launcher, at the screen's
// edges or too close to each other. Good shots bring more bats, or stronger
// ones once six are out; a broken combo sends the two oldest away. Every bat
// made in the level stays in the pool and is reused.
#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"
#include "src/play/rules/BatHost.h"
#include "src/play/rules/TheBat.h"

class TheBatControl : public eng::Node {
public:
    static constexpr int kMostBats = 6;
    static constexpr int kMostOnASide = 4;
    static constexpr float kBandTopFactor = 0.328125f;  // of H
    static constexpr float kSizeFactor = 0.0577778f;    // of W: a bat on screen
    static constexpr float kFlyInSeconds = 0.5f;
    static constexpr float kFlyOutSeconds = 1.f;
    static constexpr int kBatZ = 3;
    static constexpr int kGrowSound = 22;
    static constexpr int kFirstGrowSound = 23;
    static constexpr int kLeaveSound = 21;
    static constexpr int kFlapSound = 44;

    // `host` must outlive the node; `visible` is W and H.
    static eng::RefPtr<TheBatControl> create(BatHost& host, eng::Size visible);

    // A bat flies in from `from` (scene coordinates), or from its side of
    // the screen when `from` is (0, 0); with six out, one grows instead.
    void init_bat(eng::Vec2 from);
    // Makes one bat for the pool.
    void init_bat_pool();
    // Lets go of every pooled bat (the play screen is closing).
    void clear_bat_pool();
    // The combo broke: the two oldest bats leave.
    void comb_false();
    // The oldest bat leaves, and the oldest bat body goes with it.
    void bat_fly();
    void add_box(TheBat* bat);

    const std::vector<eng::RefPtr<TheBat>>& activeBats() const { return active_; }
    const std::vector<eng::RefPtr<TheBat>>& pool() const { return pool_; }
    int leftCount() const { return left_; }
    int rightCount() const { return right_; }
    float bandTop() const { return kBandTopFactor * size_.height; }

private:
    TheBatControl(BatHost& host, eng::Size visible) : host_(host), size_(visible) {}

    // With six bats out: the first blue one turns green, else the first
    // green one gold; all gold, nothing.
    void strengthen();
    // The last pooled bat not on screen, or a new one.
    eng::RefPtr<TheBat> freeBat();
    // Draws homes until one is allowed; false when none could be found.
    bool drawHome(float batSize, eng::Vec2& home) const;
    bool homeAllowed(eng::Vec2 home, float batSize) const;
    bool isLeft(float x) const { return x < size_.width / 2.f; }

    BatHost& host_;
    eng::Size size_;
    int left_ = 0;
    int right_ = 0;
    std::vector<eng::RefPtr<TheBat>> active_;  // oldest first
    std::vector<eng::RefPtr<TheBat>> pool_;
};
