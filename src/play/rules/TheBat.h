// A bumper bat: hovers in the lower band of the play screen and scores when
// a falling bubble bounces off it. Quick successive hits build a streak that
// multiplies the points; good play raises its level (blue, green, gold),
// which makes each hit worth more.
//
// Its own picture is a small dot; what the player sees are its skeletal
// children, centred on it: one figure per level (exactly one shown) and an
// effect figure that takes their place while a hit or a level-up plays.
#pragma once

#include <array>

#include "engine/anim/Armature.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Sprite.h"

class TheBat : public eng::Sprite {
public:
    static constexpr float kBaseSize = 90.f;      // size of the figures at scale 1
    static constexpr float kStreakWindow = 0.3f;  // seconds: a hit within it extends the streak
    static constexpr int kMaxStreak = 11;
    static constexpr int kTopLevel = 2;
    static constexpr int kHitPoints = 25;
    static constexpr const char* kScoreLabel = "Bat_score";  // the rising points of its hits

    // Loads the bat figures' files when they are not loaded yet.
    static eng::RefPtr<TheBat> create();

    // A falling bubble struck the bat: the streak grows (or starts again),
    // the hit shows, and the points of this hit are returned.
    int collide();
    // The hit animation, only while the bat is hittable.
    void beHit();
    // One level up (at most to gold), with the colour-change animation.
    void uplevel();
    // Shows the current level's figure and hides the others.
    void show_bat_by_level();

    void onEnter() override;
    void update(float dt) override;

    int level() const { return level_; }
    bool hittable() const { return hittable_; }
    float timeSinceHit() const { return sinceHit_; }
    int hitStreak() const { return streak_; }
    eng::Vec2 home() const { return home_; }
    void setHome(eng::Vec2 home) { home_ = home; }
    eng::Armature* effect() const { return effect_.get(); }
    eng::Armature* figure(int level) const { return figures_[size_t(level)].get(); }

private:
    TheBat() = default;
    bool initBat();
    eng::RefPtr<eng::Armature> addFigure(const char* name);
    void hideFigures();
    // Plays `movement` on the effect figure; at its end the level figure returns.
    void playEffect(const char* movement);

    int level_ = 0;
    bool hittable_ = true;
    float sinceHit_ = 0.f;
    int streak_ = 1;
    eng::Vec2 home_;
    eng::RefPtr<eng::Armature> effect_;
    std::array<eng::RefPtr<eng::Armature>, kTopLevel + 1> figures_;
};
