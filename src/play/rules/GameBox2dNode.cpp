/*
 * Builds a Box2D world of static walls, markers and bats, and drops dynamic bubbles into it. Each
 * body except the walls has a PhysicsBody record, owned by one of three lists, and the body's user
 * data points back to it; contacts and node positions find their way through that pointer. A drop
 * adds a record to the falling list, steps move it and count its contacts, and the pot test takes
 * it out, reports it to the host and destroys the body. init_world must come first, as adding
 * markers, bats or bubbles without a world does nothing.
 */
#include "src/play/rules/GameBox2dNode.h"

#include <cstdlib>

#include "engine/action/RepeatForever.h"
#include "engine/action/RotateBy.h"
#include "engine/scene/Sprite.h"
#include "src/play/board/CCCalculate.h"
#include "src/play/rules/PhysicsCategory.h"

namespace {

constexpr float kPtm = physics::kPixelsPerMetre;

constexpr float kRimY = 128.f;
constexpr float kRimSpriteY = 75.f;
constexpr int kRimSpriteZ = 10;
constexpr float kSeparatorY = 64.f;
constexpr float kSeparatorHalfHeight = 4.f;  // metres: a 256-pixel post
constexpr float kSeparatorSpriteY = 170.f;
constexpr int kSeparatorSpriteZ = 100;
constexpr float kBatRadiusFactor = 0.0177778f;     // of W
constexpr float kBubbleRadiusFactor = 1.f / 22.f;  // of W
constexpr float kWallFriction = 0.2f;
constexpr float kFallFriction = 1.f;
constexpr float kFallRestitution = 0.5f;
constexpr float kFallMass = 1.f;  // kilograms

b2Vec2 metres(eng::Vec2 pixels) { return {pixels.x / kPtm, pixels.y / kPtm}; }

b2FixtureDef fixture(const b2Shape& shape, float friction, float restitution, float density,
                     uint16_t category, uint16_t mask) {
    b2FixtureDef def;
    def.shape = &shape;
    def.friction = friction;
    def.restitution = restitution;
    def.density = density;
    // Box2D lets two fixtures collide only when each one's mask accepts the other's category, so a
    // new category needs both sides changed.
    def.filter.categoryBits = category;
    def.filter.maskBits = mask;
    return def;
}

// -1 or +1, from one draw of the game's generator.
float randomSide() { return lrand48() % 2 == 0 ? -1.f : 1.f; }

}  // namespace

GameBox2dNode::GameBox2dNode(PotHost& host, eng::Size visible)
    : host_(host), visible_(visible), sounds_(host) {}

GameBox2dNode::~GameBox2dNode() = default;

eng::RefPtr<GameBox2dNode> GameBox2dNode::create(PotHost& host, eng::Size visible) {
    return eng::RefPtr<GameBox2dNode>(new GameBox2dNode(host, visible));
}

void GameBox2dNode::init_world() {
    world_ = std::make_unique<b2World>(b2Vec2(0.f, kGravity));
    world_->SetAllowSleeping(true);
    world_->SetContinuousPhysics(true);

    b2BodyDef def;
    b2Body* walls = world_->CreateBody(&def);
    const float w = visible_.width / kPtm;
    // On a screen 960 pixels high the walls reach 2610 pixels, about 81.6 metres.
    const float top = kWallHeightFactor * visible_.height / kPtm;
    const b2Vec2 edges[4][2] = {
        {{0.f, 0.f}, {w, 0.f}}, {{0.f, 0.f}, {0.f, top}}, {{0.f, top}, {w, top}}, {{w, top}, {w, 0.f}}};
    for (int i = 0; i < 4; ++i) {
        b2EdgeShape edge;
        edge.SetTwoSided(edges[i][0], edges[i][1]);
        const bool last = i == 3;
        b2FixtureDef fd = fixture(edge, kWallFriction, 0.f, 0.f, physics::kWall,
                                  last ? physics::kFalling : physics::kDefaultMask);
        walls->CreateFixture(&fd);
    }

    // The world keeps only a raw pointer to the listener. listener_ is declared before world_, so
    // it is destroyed after it.
    listener_ = std::make_unique<ContactListener>(host_, sounds_);
    world_->SetContactListener(listener_.get());
}

void GameBox2dNode::init_pat(eng::Node* screen) {
    if (!world_) return;
    for (size_t i = 0; i < pots::kBoundaries.size(); ++i) {
        const float x = pots::kBoundaries[i];
        b2CircleShape rim;
        rim.m_radius = 0.f;
        makeMarker(screen, {x, kRimY}, {x, kRimSpriteY}, kRimSpriteZ, static_cast<int>(i), rim);
    }
    // The first and last boundaries are skipped: posts stand only between two pots. Each is
    // centred at y 64 and runs from -64 to 192 pixels.
    for (size_t i = 1; i + 1 < pots::kBoundaries.size(); ++i) {
        const float x = pots::kBoundaries[i];
        b2PolygonShape post;
        post.SetAsBox(0.f, kSeparatorHalfHeight);
        makeMarker(screen, {x, kSeparatorY}, {x, kSeparatorSpriteY}, kSeparatorSpriteZ,
                   eng::Node::kInvalidTag, post);
    }
}

void GameBox2dNode::makeMarker(eng::Node* screen, eng::Vec2 bodyAt, eng::Vec2 spriteAt, int z, int tag,
                               const b2Shape& shape) {
    eng::RefPtr<eng::Sprite> sprite = eng::Sprite::create("bat.png");
    sprite->setVisible(false);
    sprite->setPosition(spriteAt);
    if (screen) screen->addChild(sprite.get(), z, tag);
    // The record holds the sprite, so it lives on even when there is no screen to add it to.
    b2Body* body = makeStaticBody(keep(markers_, sprite.get(), -1), bodyAt);
    b2FixtureDef fd = fixture(shape, 0.f, 1.f, 1.f, physics::kPotMarker, physics::kFalling);
    body->CreateFixture(&fd);
}

void GameBox2dNode::add_box(eng::Node* bat) {
    if (!world_ || !bat) return;
    const float w = visible_.width;
    // The body sits one bubble radius above the bat's position: about 29 pixels at a width of 640,
    // where the bat's own radius is about 11.
    const eng::Vec2 at{bat->getPositionX(), bat->getPositionY() + w * kBubbleRadiusFactor};
    b2Body* body = makeStaticBody(keep(bats_, bat, -1), at);
    b2CircleShape circle;
    circle.m_radius = kBatRadiusFactor * w / kPtm;
    b2FixtureDef fd = fixture(circle, 0.f, 1.f, 1.f, physics::kBat, physics::kFalling);
    body->CreateFixture(&fd);
}

bool GameBox2dNode::destroy_first_box() {
    if (bats_.empty()) return false;
    // The body goes before its record, because its user data points into that record.
    world_->DestroyBody(bats_.front()->body);
    bats_.erase(bats_.begin());
    return true;
}

PhysicsBody& GameBox2dNode::keep(std::vector<std::unique_ptr<PhysicsBody>>& list, eng::Node* node, int kind) {
    // Records are allocated one by one so that their addresses stay fixed while the lists grow and
    // shrink; bodies hold those addresses raw. Markers and bats pass -1 as their kind.
    auto data = std::make_unique<PhysicsBody>();
    data->node = node;
    data->kind = kind;
    list.push_back(std::move(data));
    return *list.back();
}

b2Body* GameBox2dNode::makeStaticBody(PhysicsBody& data, eng::Vec2 pixels) {
    b2BodyDef def;
    def.position = metres(pixels);
    def.userData.pointer = reinterpret_cast<uintptr_t>(&data);
    data.body = world_->CreateBody(&def);
    return data.body;
}

PhysicsBody& GameBox2dNode::startFall(eng::Node* bubble, int kind, float radius) {
    PhysicsBody& data = keep(falling_, bubble, kind);
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = metres(bubble->getPosition());
    def.userData.pointer = reinterpret_cast<uintptr_t>(&data);
    data.body = world_->CreateBody(&def);
    b2CircleShape circle;
    circle.m_radius = radius / kPtm;
    b2FixtureDef fd =
        fixture(circle, kFallFriction, kFallRestitution, 0.f, physics::kFalling, physics::kFallingMask);
    data.body->CreateFixture(&fd);
    // A bubble's fixture weighs nothing; like the physics this game was tuned
    // with, such a body falls as 1 kg that never turns from contacts.
    b2MassData mass;
    mass.mass = kFallMass;
    mass.center.SetZero();
    mass.I = 0.f;
    data.body->SetMassData(&mass);
    // The picture spins on its own clock; the body's angle is never shown.
    bubble->runAction(eng::RepeatForever::create(eng::RotateBy::create(kSpinSeconds, 360.f)));
    return data;
}

void GameBox2dNode::ball_simple_dowm(eng::Node* bubble, int kind) {
    if (!world_ || !bubble) return;
    b2Body* body = startFall(bubble, kind, visible_.width * kBubbleRadiusFactor).body;
    const float side = randomSide();
    const long r1 = lrand48();
    // The force is 40 to 139 newtons to either side and acts for the next step only. On 1 kg and a
    // step of 1/60 second that gives about 0.7 to 2.3 metres per second, so the push depends on
    // the step length.
    body->ApplyForceToCenter({side * static_cast<float>(r1 % 100 + 40), 0.f}, true);
    body->SetAngularVelocity(kDropSpin * side);
}

void GameBox2dNode::ball_last_dowm(eng::Node* bubble, int kind) {
    if (!world_ || !bubble) return;
    b2Body* body = startFall(bubble, kind, bubble->getContentSize().width / 2.f).body;
    const float side = randomSide();
    // The draws are side, sideways force, then upward force. Changing their order or number
    // changes every later draw, and with it a repeated run.
    const long r1 = lrand48();
    const long r2 = lrand48();
    // Sideways 1000 to 1099 newtons and upwards 800 to 899, again for one step: roughly 17 and 13
    // metres per second or more at 1/60 second, before gravity.
    body->ApplyForceToCenter({side * static_cast<float>(r1 % 100 + 1000), static_cast<float>(r2 % 100 + 800)},
                             true);
    body->SetAngularVelocity(kDropSpin * side);
}

void GameBox2dNode::updateBoxSprite(float dt) {
    if (!world_ || falling_.empty()) return;
    // Contact call-backs run inside this call, while the world is locked and bodies can't be
    // destroyed. They only count; removal waits for check_drop_into.
    world_->Step(dt, 1, 1);
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) {
        auto* data = reinterpret_cast<PhysicsBody*>(body->GetUserData().pointer);
        // The walls have no record and no node to move.
        if (!data) continue;
        const b2Vec2 at = body->GetPosition();
        data->node->setPosition(at.x * kPtm, at.y * kPtm);
    }
}

void GameBox2dNode::check_drop_into() {
    // Runs backwards because land erases entry i: the entries that shift down have already been
    // tested. Bubbles landing in the same frame are thus scored latest drop first.
    for (size_t i = falling_.size(); i-- > 0;) {
        const PhysicsBody& data = *falling_[i];
        // Tested first, so a bubble that is below the entry line and also over the contact limit
        // counts as entered and gets its splash.
        if (data.node->getPositionY() < pots::kEntryY) {
            land(i, false);
        } else if (data.contacts > pots::kStuckContacts) {
            land(i, true);
        }
    }
}

void GameBox2dNode::land(size_t index, bool stuck) {
    // The record leaves the list before the host is called, so fallingCount no longer includes
    // this bubble during those calls. The local pointer keeps record and node alive to the end.
    std::unique_ptr<PhysicsBody> data = std::move(falling_[index]);
    falling_.erase(falling_.begin() + static_cast<std::ptrdiff_t>(index));

    const float x = data->node->getPositionX();
    const int pot = CCCalculate::Check_drop_which_pat(pots::kBoundaries, x);
    const int points =
        CCCalculate::Check_drop_which_pat_score(pots::kBoundaries, x) * (host_.isDoubleScore() ? 2 : 1);
    // A stuck bubble makes no splash but still scores for the pot below it and counts in the
    // tallies.
    if (!stuck) {
        host_.show_waterFlower({pots::kCentreX[static_cast<size_t>(pot)], 0.f}, pot);
        sounds_.play_splash_sound(pot);
    }
    // Kinds outside the colour range score points but are not tallied, which also keeps the index
    // in bounds.
    if (data->kind >= 0 && data->kind < pots::kCount) tallies_[static_cast<size_t>(data->kind)] += 1;
    host_.show_water_score(pot, points);
    host_.retireFallen(data->node.get(), stuck);
    world_->DestroyBody(data->body);
}
