// The hit mode: bosses, blocks of seven boss cells that hold the board up,
// each under a shield. A fairy flies to the lowest boss and gives it a
// colour; a shot of that colour (or a Rainbow or Fire ball) beside it, or a
// blast that cuts it loose, defeats it and sends a goal token to the HUD;
// a shot of another colour makes it change colour and the fairy mock the
// player when the shot was a miss. The goal is met when no boss is left.
// Blocks of boss cells of another size stay plain anchors.
#pragma once

#include <vector>

#include "engine/anim/Armature.h"
#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Sprite.h"
#include "src/play/modes/CellBlocks.h"
#include "src/play/modes/ModeRules.h"

class HitMode : public ModeRules {
public:
    static constexpr int kBossCells = 7;
    static constexpr int kInactive = -1;
    static constexpr float kFairySpeed = 500.f;  // points per second
    static constexpr int kColourDraws = 6;       // at most, for a colour other than the boss's

    struct Boss {
        CellBlock cells;
        eng::RefPtr<eng::Sprite> shield;
        int colour = kInactive;  // the fairy's colour while it sits here
    };

    explicit HitMode(ModeHost& host) : ModeRules(host) {}

    // Finds the bosses and makes their shields and the fairy.
    void setUp() override;
    // The goal count minus the bosses left.
    int countGoal() const override;
    void afterShot() override;
    void playOpens() override { add_boss(); }
    // Until the fairy has landed on the first boss.
    bool holdsTouch() const override { return fairyFlying_; }
    void blockTouched(Bubble& cell) override { hit_boss(cell); }
    void blockLoose(Bubble& cell) override { dropboss(cell); }
    void shotMissed() override;

    // The fairy flies to the lowest boss (nothing without a boss).
    void add_boss();
    // The fairy arrives: the lowest boss takes a colour.
    void Boss_fly();
    // A shot strikes boss cell `cell` (at most once per shot).
    void hit_boss(Bubble& cell);
    // Boss cell `cell` was cut loose: an active boss is defeated.
    void dropboss(Bubble& cell);

    // ---- reading ----
    const std::vector<Boss>& bosses() const { return bosses_; }
    const eng::Armature* fairy() const { return fairy_.get(); }
    bool fairyFlying() const { return fairyFlying_; }
    // The index of the boss the fairy goes to or sits on: the lowest.
    int lowestBoss() const;
    // The boss holding `cell`, or -1.
    int bossOf(const Bubble& cell) const;
    // The shot set off a colour change (read by the combo rule).
    bool struckWrongColour() const { return wrongStrike_; }

private:
    void defeat(size_t index, bool dropNeighbours);
    void recolour(Boss& boss);
    void paint(Boss& boss, int colour);
    eng::Vec2 shieldPlace(const Boss& boss) const;

    std::vector<Boss> bosses_;  // boss groups and shields, in step
    eng::RefPtr<eng::Armature> fairy_;
    bool fairyPlaced_ = false;
    bool fairyFlying_ = false;
    bool struckThisShot_ = false;
    bool wrongStrike_ = false;
};
