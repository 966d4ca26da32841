// The one entity of play: a bubble on the board, in the launcher, in flight
// or falling. Its kind decides its picture, the animation laid over it and
// how it dies; an overlay puts a cloud, a bat or a colour change on a colour
// bubble. The play screen reads and writes the public marks directly.
//
// Split by concern: Bubble.cpp builds it and changes its kind,
// BubbleEffects.cpp holds the layered animations and overlays,
// BubbleDeath.cpp the death routines and BubbleFlight.cpp the flight.
#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Sprite.h"
#include "src/data/BallObj.h"
#include "src/data/Overlay.h"

namespace eng {
class Armature;
}

class Bubble : public eng::Sprite {
public:
    // Builds the bubble the record describes; the caller adds it to a parent.
    // Random colours come from lrand48() modulo the level's colour count.
    static eng::RefPtr<Bubble> create(const BallObj& ball);

    // Turns the bubble into kind k, with that kind's picture and effects.
    void change_type(int k);
    // change_type(k) after `delay` seconds.
    void Deley_change_type(int k, float delay);
    void change_to_Zombie();

    // Sets the cell and moves to its board position at once.
    void setpos(eng::Vec2 cell);
    // Sets the cell and z-order 1; with `animate` moves there in 0.25 s.
    // Returns the cell's board position.
    eng::Vec2 just_setPos(eng::Vec2 cell, bool animate);
    eng::Vec2 get_m_pos() const { return m_pos; }

    // Flight, in one-pixel steps of `velocity`, `steps` per frame.
    void shoot(eng::Vec2 direction);
    void stop_shoot();
    void update(float dt) override;

    // Starts the kind's death; the bubble leaves its parent when it is over.
    void die();
    // The pop entry point: a group of more than 3 dies with the combo death.
    void Deley_die();
    // Leaves the parent at once.
    void Just_Die();

    // A neighbour of a landing shot: a bat carrier's bat flinches.
    void hit_by_shoot();
    void delete_cloud();
    // A cloud bubble whose cloud is still on.
    bool cloudShowing() const;
    void Clear_all_effect();
    // One life off a black hole (never below 0).
    void swirl_hurt();
    // Colour-changing bubbles step to another colour of `colours`.
    void StepDiscolor(std::vector<int> colours);
    // Shows the falling look of a detached bubble.
    void ball_down();
    // The aim line's target highlight.
    void magic_light();
    void clear_magic_light();

    // The child that plays the colour-changing animation.
    eng::Sprite* overlaySprite() const { return overlay_.get(); }

    // ---- state read and written by the play screen ----
    int kind = 0;                 // BubbleNum
    int overlay = Overlay::None;  // Overlay
    eng::Vec2 m_pos;              // the cell (column, row)
    int lives = 1;                // 0: dying or gone
    bool moving = false;
    int steps = 40;  // one-pixel flight steps per frame
    eng::Vec2 velocity;
    eng::Vec2 prevPos;
    eng::Vec2 startPos;
    float screenW = 0.f;
    float screenH = 0.f;
    float baseScale = 1.f;  // fits the picture to a cell
    bool canPop = false;
    bool visited = false;
    bool dropQueued = false;
    bool dropDone = false;
    bool hiddenBig = false;
    bool bounceTop = false;  // wheel-mode shots bounce off the top
    bool landed = false;
    bool zombieTouched = false;
    bool burned = false;   // the next death is the burn death
    float popDelay = 1.f;  // pop-wave factor of the simple death
    int groupSize = 0;     // size of the group it popped with
    bool comboDeath = false;
    bool faceRight = true;  // gear facing
    bool dedupe = false;
    bool lit = false;
    // ---- marks the special rules keep on their bubbles ----
    bool zombieSeen = false;    // examined by the running virus search
    bool zombieQueued = false;  // waiting in the virus search's next wave
    int threeEyeCount = 0;      // shots a monster has watched since it last spawned
    bool threeEyeOnScreen = false;
    bool gearDoomed = false;  // a gear that lost a neighbour gear dies
    float gearAngle = 0.f;    // the teeth's turn, degrees

protected:
    Bubble();

private:
    void init(const BallObj& ball);
    float cellSize() const;
    eng::Vec2 centre() const;
    void raiseZ();

    // Bubble.cpp
    void showKindPicture();
    void fitToCell();

    // BubbleEffects.cpp
    void addFireEffect();
    void addBlackHoleEffect();
    void addAddThreeEffect();
    void addThreeEyeEffect();
    void addMagicEffect();
    void addGearEffect();
    void addLightningEffect();
    void addZombieEffect();
    void addLavaEffect();
    void addCloud();
    void addBat();
    void playDiscolorStart();
    eng::Armature* addArmature(const char* file, const char* name, int z = 0);
    // The "BallDie" puff: a sprite under `parent` at `at`, z 3, gone after 0.5 s.
    static void showBallDie(eng::Node* parent, eng::Vec2 at, const char* name);

    // BubbleDeath.cpp
    void simpleDeath();
    void comboDeathEffect();
    void burstDeath(const char* burst, const char* second = nullptr);
    void zombieDeath();
    void flashThenBurst(float flashAfter, float burstAfter, const char* burst, int burstMovement);
    // A one-off armature in the parent at the bubble's place, z 3.
    eng::Armature* addBesideSelf(const char* name);
    void showBurst(const char* burst, int movement);
    void showFlash();

    eng::RefPtr<eng::Sprite> overlay_;
    bool trailReady_ = false;
};
