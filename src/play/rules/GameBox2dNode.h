// The play screen's falling-bubble physics: a Box2D world with the screen
// walls, the pot rims and separators, a body per bumper bat and per falling
// bubble. Each frame the pot test (check_drop_into) scores the bubbles that
// entered a pot or got stuck above one, and one step (updateBoxSprite) moves
// every body's node. Everything here is in screen pixels unless a name says
// metres; the world uses 32 pixels per metre. One fixed step and one thread
// make a run repeat exactly.
//
// Required for: the play screen (drops from the board and bonus shots, the
// bats' bodies, the end of level waiting for the last fall).
#pragma once

#include <box2d/box2d.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/Node.h"
#include "src/play/rules/ContactListener.h"
#include "src/play/rules/PhysicsBody.h"
#include "src/play/rules/PotHost.h"
#include "src/play/rules/PotSounds.h"
#include "src/play/rules/PotTable.h"

class GameBox2dNode : public eng::Node {
public:
    static constexpr float kGravity = -33.f;              // metres per second squared
    static constexpr float kSpinSeconds = 3.f;            // one turn of a falling bubble's picture
    static constexpr float kDropSpin = 6.f;               // radians per second, either way
    static constexpr float kWallHeightFactor = 2.71875f;  // walls reach this many screen heights

    // `host` must outlive the node. `visible` is the screen size in pixels
    // (W and H); bubble and bat sizes follow W.
    static eng::RefPtr<GameBox2dNode> create(PotHost& host, eng::Size visible);
    ~GameBox2dNode() override;

    // The world and its walls; once, before anything else.
    void init_world();
    // The six rim points and four separators. Their invisible "bat.png"
    // sprites (where pot sparks appear) go on `screen`, the play screen.
    void init_pat(eng::Node* screen);

    // A static body for a bumper bat at its current place.
    void add_box(eng::Node* bat);
    // Destroys the oldest bat body; false when there is none. Not from
    // inside a step (a contact call-back).
    bool destroy_first_box();
    size_t boxCount() const { return bats_.size(); }

    // A board bubble, already on the play screen at its scene position,
    // starts to fall with a small sideways push. Both drops enter the bubble
    // in the falling list themselves; its node is kept alive until it lands.
    void ball_simple_dowm(eng::Node* bubble, int kind);
    // A bonus shot thrown up and sideways; its size is the bubble's picture.
    void ball_last_dowm(eng::Node* bubble, int kind);

    // One world step of `dt` seconds and the nodes moved to their bodies.
    // Does nothing while nothing falls.
    void updateBoxSprite(float dt);
    // Scores and removes every falling bubble that entered a pot or is stuck.
    void check_drop_into();

    // The falling bubbles, in drop order.
    size_t fallingCount() const { return falling_.size(); }
    const PhysicsBody& fallingAt(size_t i) const { return *falling_[i]; }
    // Bubbles of colour kind 0..4 that reached a pot, by kind.
    const std::array<int, pots::kCount>& colourTallies() const { return tallies_; }

    PotSounds& sounds() { return sounds_; }
    const std::array<float, pots::kCount + 1>& potBoundaries() const { return pots::kBoundaries; }
    b2World* getWorld() const { return world_.get(); }

private:
    GameBox2dNode(PotHost& host, eng::Size visible);

    PhysicsBody& keep(std::vector<std::unique_ptr<PhysicsBody>>& list, eng::Node* node, int kind);
    b2Body* makeStaticBody(PhysicsBody& data, eng::Vec2 pixels);
    void makeMarker(eng::Node* screen, eng::Vec2 bodyAt, eng::Vec2 spriteAt, int z, int tag,
                    const b2Shape& shape);
    PhysicsBody& startFall(eng::Node* bubble, int kind, float radius);
    void land(size_t index, bool stuck);

    PotHost& host_;
    eng::Size visible_;
    PotSounds sounds_;
    std::unique_ptr<ContactListener> listener_;
    std::unique_ptr<b2World> world_;
    std::vector<std::unique_ptr<PhysicsBody>> markers_;
    std::vector<std::unique_ptr<PhysicsBody>> bats_;
    // Index-aligned by construction: each entry holds its body and its bubble.
    std::vector<std::unique_ptr<PhysicsBody>> falling_;
    std::array<int, pots::kCount> tallies_{};
};
