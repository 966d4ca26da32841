/*
 * Checks the bodies that GameBox2dNode puts into the Box2D world: filters, materials, sizes,
 * places, starting speeds and the removal of bats. Several tests walk the world's body list and
 * tell roles apart by the user data. It is null for the walls and otherwise points to a
 * PhysicsBody whose node and kind decide. Box2D works in metres, so its values are multiplied by
 * 32 to compare them with pixels. The last test makes the same calls with no world at all.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "PhysicsFixture.h"
#include "src/play/rules/PhysicsCategory.h"

namespace {

using ogtest::kBubbleRadius;
using ogtest::kW;
using ogtest::PhysicsTest;

// The expected filter, material and shape of one role; each fixture in the world is held against
// one of these.
struct FixtureFacts {
    b2BodyType type;
    uint16_t category;
    uint16_t mask;
    float friction;
    float restitution;
    float density;
    b2Shape::Type shape;
};

// The trace adds the role's name to a failure, since the same checks run for each fixture of the
// world.
void expectFacts(const b2Fixture& f, const FixtureFacts& want, const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(f.GetBody()->GetType(), want.type);
    EXPECT_EQ(f.GetFilterData().categoryBits, want.category);
    EXPECT_EQ(f.GetFilterData().maskBits, want.mask);
    EXPECT_FLOAT_EQ(f.GetFriction(), want.friction);
    EXPECT_FLOAT_EQ(f.GetRestitution(), want.restitution);
    EXPECT_FLOAT_EQ(f.GetDensity(), want.density);
    EXPECT_EQ(f.GetType(), want.shape);
}

TEST_F(PhysicsTest, EveryBodyHasTheCategoryMaskAndMaterialOfItsRole) {
    eng::RefPtr<eng::Node> bat = eng::Node::create();
    bat->setPosition(200.f, 400.f);
    scene->addChild(bat);
    physics->add_box(bat.get());
    drop(300.f, 600.f);

    const FixtureFacts wall{b2_staticBody, 1, 0xFFFF, 0.2f, 0.f, 0.f, b2Shape::e_edge};
    // Differs from the other walls in its mask alone: 2 lets it meet falling bubbles and nothing
    // else.
    const FixtureFacts lastWall{b2_staticBody, 1, 2, 0.2f, 0.f, 0.f, b2Shape::e_edge};
    const FixtureFacts rim{b2_staticBody, 8, 2, 0.f, 1.f, 1.f, b2Shape::e_circle};
    const FixtureFacts post{b2_staticBody, 8, 2, 0.f, 1.f, 1.f, b2Shape::e_polygon};
    const FixtureFacts batFacts{b2_staticBody, 4, 2, 0.f, 1.f, 1.f, b2Shape::e_circle};
    // 13 is 1 + 4 + 8: walls, bats and pot markers. Its own category, 2, is left out.
    const FixtureFacts falling{b2_dynamicBody, 2, 13, 1.f, 0.5f, 0.f, b2Shape::e_circle};

    std::map<std::string, int> seen;
    for (b2Body* body = physics->getWorld()->GetBodyList(); body; body = body->GetNext()) {
        auto* data = reinterpret_cast<PhysicsBody*>(body->GetUserData().pointer);
        if (!data) {
            // Box2D lists fixtures newest first: the head is the last-made wall.
            int i = 0;
            for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext(), ++i) {
                expectFacts(*f, i == 0 ? lastWall : wall, "wall " + std::to_string(i));
            }
            // The walls are fixtures of a body without user data, so fixtures are counted here and
            // not bodies.
            seen["wall"] += i;
        } else if (data->node == bat.get()) {
            expectFacts(*body->GetFixtureList(), batFacts, "bat");
            // The bat is recognised by its node before kind is looked at. Of the rest, a kind of 0
            // or more means a falling bubble and a negative one a pot marker.
            ++seen["bat"];
        } else if (data->kind >= 0) {
            expectFacts(*body->GetFixtureList(), falling, "falling");
            ++seen["falling"];
        } else {
            const bool isRim = body->GetFixtureList()->GetType() == b2Shape::e_circle;
            expectFacts(*body->GetFixtureList(), isRim ? rim : post, isRim ? "rim" : "post");
            ++seen[isRim ? "rim" : "post"];
        }
    }
    // Rims stand on all six boundaries, posts only on the four inner ones. The exact map also
    // catches a body of a role that should not be there.
    EXPECT_EQ(seen,
              (std::map<std::string, int>{{"bat", 1}, {"falling", 1}, {"post", 4}, {"rim", 6}, {"wall", 4}}));
}

TEST_F(PhysicsTest, FallingBubblesCollideWithWallsBatsAndMarkersButNotEachOther) {
    EXPECT_EQ(physics::kFallingMask, physics::kWall | physics::kBat | physics::kPotMarker);
    // Box2D lets two fixtures collide only if each one's mask holds the other's category. 13 & 2
    // is 0, so two falling bubbles pass.
    EXPECT_EQ(physics::kFallingMask & physics::kFalling, 0);
}

TEST_F(PhysicsTest, PotMarkersSitOnTheBoundariesWithInvisibleSparkSprites) {
    std::vector<std::pair<float, float>> rims;
    std::vector<std::pair<float, float>> posts;
    for (b2Body* body = physics->getWorld()->GetBodyList(); body; body = body->GetNext()) {
        auto* data = reinterpret_cast<PhysicsBody*>(body->GetUserData().pointer);
        if (!data) continue;
        EXPECT_FALSE(data->node->isVisible());
        EXPECT_EQ(data->node->getParent(), scene.get());
        // Dividing by 32 and multiplying back loses nothing for these whole numbers, so the exact
        // comparisons below hold.
        const std::pair<float, float> at{body->GetPosition().x * 32.f, body->GetPosition().y * 32.f};
        if (body->GetFixtureList()->GetType() == b2Shape::e_circle) {
            EXPECT_FLOAT_EQ(body->GetFixtureList()->GetShape()->m_radius, 0.f);
            // The spark's node has its own height: the rim's body is at 128 while the sprite sits
            // at 75.
            EXPECT_EQ(data->node->getPositionY(), 75.f);
            EXPECT_EQ(data->node->getLocalZOrder(), 10);
            const auto boundary = std::find(pots::kBoundaries.begin(), pots::kBoundaries.end(), at.first);
            // The tag is the boundary's index, for example 2 for the rim at 293. A place that is
            // not a boundary would give the past-the-end index 6.
            EXPECT_EQ(data->node->getTag(), boundary - pots::kBoundaries.begin());
            rims.push_back(at);
        } else {
            EXPECT_EQ(data->node->getPositionY(), 170.f);
            EXPECT_EQ(data->node->getLocalZOrder(), 100);
            b2AABB box;
            body->GetFixtureList()->GetShape()->ComputeAABB(&box, body->GetTransform(), 0);
            // The post's centre is at 64 and it reaches 128 each way, from -64 to 192. The
            // tolerance takes in the thin skin Box2D adds round polygons.
            EXPECT_NEAR(box.lowerBound.y * 32.f, -64.f, 0.5f);
            EXPECT_NEAR(box.upperBound.y * 32.f, 192.f, 0.5f);
            posts.push_back(at);
        }
    }
    // The body list runs newest first, so sorting makes the comparison independent of the order of
    // creation.
    std::sort(rims.begin(), rims.end());
    std::sort(posts.begin(), posts.end());
    EXPECT_EQ(
        rims,
        (std::vector<std::pair<float, float>>{
            {0.f, 128.f}, {155.f, 128.f}, {293.f, 128.f}, {425.f, 128.f}, {562.f, 128.f}, {720.f, 128.f}}));
    EXPECT_EQ(posts, (std::vector<std::pair<float, float>>{
                         {155.f, 64.f}, {293.f, 64.f}, {425.f, 64.f}, {562.f, 64.f}}));
}

TEST_F(PhysicsTest, BubbleSizesFollowTheScreenWidthOrThePicture) {
    drop(300.f, 600.f);
    eng::RefPtr<eng::Node> thrown = eng::Node::create();
    thrown->setContentSize({50.f, 50.f});
    thrown->setPosition(360.f, 420.f);
    scene->addChild(thrown, 3);
    physics->ball_last_dowm(thrown.get(), 2);
    eng::RefPtr<eng::Node> bat = eng::Node::create();
    bat->setPosition(200.f, 400.f);
    physics->add_box(bat.get());

    ASSERT_EQ(physics->fallingCount(), 2u);
    EXPECT_FLOAT_EQ(bodyOf(0)->GetFixtureList()->GetShape()->m_radius * 32.f, kBubbleRadius);
    // A thrown bubble takes its radius from its picture, 50 / 2 = 25, while a dropped one takes it
    // from the screen's width.
    EXPECT_FLOAT_EQ(bodyOf(1)->GetFixtureList()->GetShape()->m_radius * 32.f, 25.f);
    EXPECT_EQ(physics->fallingAt(1).node, thrown.get());
    EXPECT_EQ(physics->fallingAt(1).kind, 2);
    // Bats are counted apart: the one added here does not raise fallingCount().
    EXPECT_EQ(physics->boxCount(), 1u);
}

TEST_F(PhysicsTest, DropsPushSidewaysAndSpinWhileThrowsGoUp) {
    eng::RefPtr<eng::Node> simple = drop(300.f, 600.f);
    eng::RefPtr<eng::Node> thrown = eng::Node::create();
    thrown->setPosition(360.f, 420.f);
    scene->addChild(thrown);
    physics->ball_last_dowm(thrown.get(), 1);
    step();

    const b2Vec2 v0 = bodyOf(0)->GetLinearVelocity();
    const b2Vec2 v1 = bodyOf(1)->GetLinearVelocity();
    // Force / 1 kg over one 1/40 s step, then gravity.
    EXPECT_GE(std::abs(v0.x), 40.f / 40.f - 1e-4f);
    EXPECT_LE(std::abs(v0.x), 139.f / 40.f + 1e-4f);
    // A throw's sideways force of at least 1000 gives 25 metres per second or more, well above any
    // drop's.
    EXPECT_GE(std::abs(v1.x), 1000.f / 40.f - 1e-3f);
    EXPECT_GT(v1.y, 0.f);
    EXPECT_FLOAT_EQ(std::abs(bodyOf(0)->GetAngularVelocity()), 6.f);
    // One action runs on each node once it has been handed to the physics.
    EXPECT_EQ(simple->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(thrown->getNumberOfRunningActions(), 1u);
}

TEST_F(PhysicsTest, NothingStepsWhileNothingFalls) {
    eng::RefPtr<eng::Node> bat = eng::Node::create();
    bat->setPosition(200.f, 400.f);
    physics->add_box(bat.get());
    step(5);
    // The bat's body already sits higher than its node, so a single step would have moved the
    // node. Its unchanged place shows that none was made.
    EXPECT_EQ(bat->getPosition(), (eng::Vec2{200.f, 400.f}));
    drop(600.f, 900.f);
    step();
    // Each body's node follows it, the bat's too (its body sits W/22 higher).
    EXPECT_FLOAT_EQ(bat->getPositionY(), 400.f + kW / 22.f);
}

TEST_F(PhysicsTest, TheOldestBatBodyGoesFirst) {
    eng::RefPtr<eng::Node> first = eng::Node::create();
    eng::RefPtr<eng::Node> second = eng::Node::create();
    physics->add_box(first.get());
    physics->add_box(second.get());
    EXPECT_TRUE(physics->destroy_first_box());
    EXPECT_EQ(physics->boxCount(), 1u);
    int batBodies = 0;
    for (b2Body* body = physics->getWorld()->GetBodyList(); body; body = body->GetNext()) {
        auto* data = reinterpret_cast<PhysicsBody*>(body->GetUserData().pointer);
        // Looks into the world itself as well as at boxCount(), so a body dropped from the count
        // but left in the world would be noticed.
        if (data && data->node == second.get()) ++batBodies;
        EXPECT_FALSE(data && data->node == first.get());
    }
    EXPECT_EQ(batBodies, 1);
    EXPECT_TRUE(physics->destroy_first_box());
    // With both bats gone there is nothing to destroy, and the call reports that with false.
    EXPECT_FALSE(physics->destroy_first_box());
}

// Uses a plain TEST with its own host and no init_world(), as a world is just what must be absent
// here.
TEST(PhysicsWithoutWorld, CallsBeforeTheWorldDoNothing) {
    ogtest::FakeHost host;
    eng::RefPtr<GameBox2dNode> physics = GameBox2dNode::create(host, {kW, ogtest::kH});
    eng::RefPtr<eng::Node> bubble = eng::Node::create();
    physics->init_pat(nullptr);
    physics->add_box(bubble.get());
    physics->ball_simple_dowm(bubble.get(), 0);
    // A null node must be accepted as well, and must not be counted as falling.
    physics->ball_simple_dowm(nullptr, 0);
    physics->updateBoxSprite(1.f / 40.f);
    physics->check_drop_into();
    EXPECT_EQ(physics->fallingCount(), 0u);
    EXPECT_EQ(physics->boxCount(), 0u);
}

}  // namespace
