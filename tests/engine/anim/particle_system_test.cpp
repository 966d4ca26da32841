/*
 * Runs ParticleSystem nodes inside a live scene, stepping the engine with frames(n) at 1/40 s a
 * frame and then looking at particle counts, particle values or the triangles drawn. The tests
 * start from the same spark settings and change the few fields that matter to them. The fixture's
 * scene owns the systems added to it, so they emit, age and remove themselves as running nodes do.
 * Drawing is checked by visiting a node directly with a renderer that counts or records.
 */
#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

namespace {

using eng::ParticleData;
using eng::ParticleSystem;

// The numbers fit together: 40 per second for 0.5 s gives 20 emissions, the same as maxParticles,
// so the cap does not cut the emission short. Changing one of them shifts the frame counts used in
// the tests below.
ParticleData sparks() {
    ParticleData d;
    d.maxParticles = 20;
    d.duration = 0.5f;
    d.emissionRate = 40.f;
    d.life = 0.25f;
    d.speed = 100.f;
    d.speedVar = 20.f;
    d.angleVar = 180.f;
    d.startSize = 8.f;
    d.startColorVar = {0.2f, 0.2f, 0.2f, 0.f};
    return d;
}

// Remembers where the first particle quad of the last draw was centred.
class CentreOfFirstQuad : public eng::Renderer {
public:
    // Starts at a value that neither expected position (100 or 300) matches, so a visit that draws
    // nothing fails the test.
    float x = 0.f;
    void beginFrame(eng::Color4B) override {}
    void endFrame() override {}
    void drawTriangles(const eng::Texture*, const eng::Vertex* v, int, const int*, int,
                       eng::BlendMode) override {
        // Corners 0 and 2 are taken as diagonal, so the middle of their x values is the centre of
        // the quad. It needs a draw with at least three vertices, and a later draw overwrites the
        // result.
        x = (v[0].pos.x + v[2].pos.x) * 0.5f;
    }
    void beginStencil(bool, float) override {}
    void beginClipContent() override {}
    void endClip() override {}
    bool readPixels(eng::Image&) override { return false; }
    eng::Size outputSize() const override { return {720.f, 1280.f}; }
};

class ParticleSystemTest : public ogtest::EngineTest {
protected:
    void SetUp() override {
        scene_ = eng::Scene::create();
        eng::Director::getInstance().runWithScene(scene_.get());
    }
    void TearDown() override {
        // The test's own reference goes before the base class tears down, so that it does not keep
        // the scene alive past that point.
        scene_.reset();
        EngineTest::TearDown();
    }
    // The returned pointer does not own the node; the scene's child list keeps it alive once the
    // local RefPtr is gone. Don't use it after the system has left the scene.
    ParticleSystem* add(const ParticleData& d) {
        eng::RefPtr<ParticleSystem> ps = ParticleSystem::createWithData(d);
        scene_->addChild(ps);
        return ps.get();
    }

    eng::RefPtr<eng::Scene> scene_;
};

TEST_F(ParticleSystemTest, EmitsAtItsRateUpToItsTotal) {
    ParticleData d = sparks();
    d.duration = ParticleData::kForever;
    // Ten seconds outlasts the 50 frames (1.25 s) of this test, so no particle dies and the count
    // shows emission alone.
    d.life = 10.f;
    ParticleSystem* ps = add(d);
    frames(10);  // 0.25 s at 40 per second
    EXPECT_EQ(ps->getParticleCount(), 10u);
    // Another 40 frames would bring 40 more, 50 in all, but the count stops at maxParticles.
    frames(40);
    EXPECT_EQ(ps->getParticleCount(), 20u);
}

TEST_F(ParticleSystemTest, RemovesItselfWhenDurationAndLivesAreOver) {
    ParticleSystem* ps = add(sparks());
    ps->setAutoRemoveOnFinish(true);
    frames(20);  // 0.5 s: emission ends
    EXPECT_FALSE(ps->isActive());
    // The end of emission is not enough for removal: the system stays a child while its last
    // particles live.
    EXPECT_EQ(scene_->getChildrenCount(), 1u);
    frames(10);  // the last particles (0.25 s) are gone
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
}

TEST_F(ParticleSystemTest, StoppedWithoutAutoRemoveItStays) {
    ParticleSystem* ps = add(sparks());
    // Stopped before the first frame, so nothing has been emitted, and a full second later the
    // node is still in the scene.
    ps->stopSystem();
    frames(40);
    EXPECT_EQ(ps->getParticleCount(), 0u);
    EXPECT_EQ(scene_->getChildrenCount(), 1u);
    ps->resetSystem();
    frames(2);
    EXPECT_GT(ps->getParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, ColourSettersApplyToNewParticles) {
    ParticleData d = sparks();
    d.startColorVar = {0.f, 0.f, 0.f, 0.f};
    ParticleSystem* ps = add(d);
    const eng::Color4F red{1.f, 0.f, 0.f, 1.f};
    ps->setStartColor(red);
    // With equal start and end colours and no variance, a particle's colour does not depend on its
    // age, so the loop can check them all alike.
    ps->setEndColor(red);
    ps->setStartColorVar({0.f, 0.f, 0.f, 0.f});
    ps->setEndColorVar({0.f, 0.f, 0.f, 0.f});
    EXPECT_EQ(ps->getStartColor(), red);
    EXPECT_EQ(ps->getEndColorVar(), (eng::Color4F{0.f, 0.f, 0.f, 0.f}));
    frames(4);
    ASSERT_FALSE(ps->particles().empty());
    for (const auto& p : ps->particles()) {
        EXPECT_NEAR(p.color.r, 1.f, 1e-5f);
        EXPECT_NEAR(p.color.g, 0.f, 1e-5f);
        EXPECT_NEAR(p.color.a, 1.f, 1e-5f);
    }
}

TEST_F(ParticleSystemTest, SameSeedSameParticles) {
    ParticleSystem* a = add(sparks());
    ParticleSystem* b = add(sparks());
    // Both seeds must be set before the first frame, because the speed, angle and colour variances
    // draw on random numbers at emission.
    a->setRandomSeed(7);
    b->setRandomSeed(7);
    frames(6);
    // Equal counts are asserted first since the loop indexes both lists by the size of one.
    ASSERT_EQ(a->getParticleCount(), b->getParticleCount());
    for (size_t i = 0; i < a->getParticleCount(); ++i) {
        EXPECT_EQ(a->particles()[i].velocity, b->particles()[i].velocity);
        EXPECT_EQ(a->particles()[i].color, b->particles()[i].color);
    }
}

TEST_F(ParticleSystemTest, SettersRejectValuesOutOfRange) {
    ParticleSystem* ps = add(sparks());
    // Bad durations are ignored, not clamped: after NaN and -5 the 0.5 from sparks() remains.
    // kForever is still let through as a special value.
    ps->setDuration(std::nanf(""));
    ps->setDuration(-5.f);
    EXPECT_EQ(ps->getDuration(), 0.5f);
    ps->setDuration(ParticleData::kForever);
    EXPECT_EQ(ps->getDuration(), ParticleData::kForever);
    ps->setEmissionRate(std::nanf(""));
    ps->setEmissionRate(-1.f);
    EXPECT_EQ(ps->getEmissionRate(), 40.f);
    // The total is clamped where the rate and duration are ignored: -4 becomes 0 and 1 << 30
    // becomes the limit.
    ps->setTotalParticles(-4);
    EXPECT_EQ(ps->getTotalParticles(), 0);
    ps->setTotalParticles(1 << 30);
    EXPECT_EQ(ps->getTotalParticles(), ParticleData::kMaxParticlesLimit);
}

TEST_F(ParticleSystemTest, ShrinkingTheTotalDropsParticles) {
    ParticleData d = sparks();
    d.life = 10.f;
    ParticleSystem* ps = add(d);
    frames(10);
    ps->setTotalParticles(3);
    // The surplus goes at once, without a frame in between. The next 10 frames still lie within
    // the 0.5 s of emission, so they show that the new cap holds.
    EXPECT_EQ(ps->getParticleCount(), 3u);
    frames(10);
    EXPECT_EQ(ps->getParticleCount(), 3u);
}

TEST_F(ParticleSystemTest, FreeParticlesStayWhereTheyWereEmitted) {
    ParticleData d = sparks();
    d.speed = d.speedVar = 0.f;
    d.life = 10.f;
    for (auto type : {eng::ParticlePositionType::Free, eng::ParticlePositionType::Grouped}) {
        d.positionType = type;
        ParticleSystem* ps = add(d);
        ps->setPosition(100.f, 100.f);
        frames(1);
        // The particle was emitted while the node stood at x = 100, and no frame runs between this
        // move and the drawing. A Free particle must therefore still be drawn at 100, while a
        // Grouped one follows the node to 300.
        ps->setPosition(300.f, 100.f);
        CentreOfFirstQuad capture;
        ps->visit(capture, eng::AffineTransform::identity());
        EXPECT_NEAR(capture.x, type == eng::ParticlePositionType::Free ? 100.f : 300.f, 1e-3f);
        ps->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, DrawsOneBatchWithASoftDotWhenNoPictureIsNamed) {
    ParticleSystem* ps = add(sparks());
    frames(4);
    eng::NullRenderer renderer;
    renderer.beginFrame({});
    ps->visit(renderer, eng::AffineTransform::identity());
    renderer.endFrame();
    EXPECT_EQ(renderer.drawCalls(), 1u);
    // Two triangles make one quad per particle, all of them in the single draw call checked above.
    EXPECT_EQ(renderer.triangles(), 2 * ps->getParticleCount());
}

TEST_F(ParticleSystemTest, AMissingFileGivesASystemThatEmitsNothing) {
    // The count is global, so it is cleared first; the final 1 then belongs to this load alone and
    // shows that 40 frames add no further reports.
    eng::log::resetMissingAssets();
    eng::RefPtr<ParticleSystem> ps = ParticleSystem::create("no/such/fire.plist");
    ASSERT_TRUE(ps);
    scene_->addChild(ps);
    frames(40);
    EXPECT_EQ(ps->getParticleCount(), 0u);
    EXPECT_EQ(eng::log::missingAssetCount(), 1u);
}

}  // namespace
