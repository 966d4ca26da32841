// The start boosters and potions in play: the lava shots, the ten balls,
// the red potion's swap demonstration, the blue potion's explanation, the
// yellow potion's spark rain and the sprite booster's butterfly, which comes
// back each time the board's lowest row has moved up 16 rows. A node on the
// play screen that runs their timed steps and holds their state; it reaches
// the screen through BoosterHost.
//
// Split by concern: StartBoosters.cpp the opening's entries and the lava
// shots, TenBalls.cpp, OracleDemo.cpp, AimDemo.cpp, SparkRain.cpp and
// Butterfly.cpp their presentations.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"
#include "src/play/board/Bubble.h"
#include "src/play/board/CellKey.h"
#include "src/play/items/BoosterHost.h"

class StartBoosters : public eng::Node {
public:
    // A bubble the butterfly changed: where, and into what.
    struct Change {
        CellKey cell;
        int kind = 0;
    };

    static eng::RefPtr<StartBoosters> create(BoosterHost& host, eng::Size visible);

    // ---- the opening, in its order ----
    // With the lava booster, every tenth launcher bubble becomes a lava shot.
    void use_lave(bool lavaShots);
    // The spark rain; its end adds the ten balls (with `addShots`) and gathers.
    void use_Sparksrain(bool addShots);
    // The ten-ball booster's picture and burst, then its five shots.
    void use_addtenball();
    // Five shots fly in; 2 s later the launcher gathers.
    void use_addten();
    // The red potion's demonstration: three swaps, then play opens.
    void Start_Oracle();
    // The blue potion's explanation and burst as its aim demonstration starts.
    void showAimExplanation();
    // The butterfly's first flight, with its sound.
    void Start_ButterflyElf();

    // ---- play ----
    // After a settled shot: the butterfly returns once the lowest row has
    // moved up 16 rows since its last flight, while the goal is open.
    void afterShot(bool butterfly);

    // ---- reading ----
    int butterflyRow() const { return butterflyRow_; }
    int butterflyFlights() const { return flights_; }
    bool butterflyFlying() const { return butterfly_ != nullptr; }
    const std::vector<Change>& butterflyChanges() const { return changes_; }
    size_t sparkTargetCount() const { return sparkTargets_.size(); }
    size_t sparkStruck() const { return sparkStruck_; }
    bool sparkRaining() const { return sparkRaining_; }

private:
    StartBoosters(BoosterHost& host, eng::Size visible) : host_(host), size_(visible) {}
    eng::Vec2 centre() const { return {size_.width / 2.f, size_.height / 2.f}; }
    // Runs `then` after `seconds` on this node.
    void after(float seconds, std::function<void()> then);
    // The burst the potions' demonstrations play on the swap button.
    void burstOnSwapButton();

    // ---- spark rain (SparkRain.cpp) ----
    void use_FireRain();
    // The next target still on the board gets its meteor; none left ends the shower.
    void nextMeteor();
    void use_firerainEffect(const Bubble& target);
    void use_firerainEffect_bomb(const Bubble& target);
    void use_firerain(Bubble& target);
    void End_use_firerain();
    bool stillOnBoard(const Bubble& b) const;

    // ---- butterfly (Butterfly.cpp) ----
    // A flight: in, hover, change one bubble, out; input is off until it turns to leave.
    void flyButterfly();
    void Sprite_xuanz();
    void Sprite_bian();
    void Sprite_feixin();
    void Find_one_ButterflyElf();
    void Find_ButterflyElf();
    void changeByButterfly(Bubble& b, int kind);
    void Show_Sprite_change_light(const Bubble& b);

    BoosterHost& host_;
    eng::Size size_;
    // ---- spark rain ----
    std::vector<eng::RefPtr<Bubble>> sparkTargets_;
    size_t sparkIndex_ = 0;
    size_t sparkStruck_ = 0;
    bool sparkAddShots_ = false;
    bool sparkRaining_ = false;
    // ---- butterfly ----
    int butterflyRow_ = 0;  // the reference row its returns count from
    int flights_ = 0;
    eng::RefPtr<eng::Node> butterfly_;  // while it flies
    std::vector<Change> changes_;
};
