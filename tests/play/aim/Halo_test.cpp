// The launcher halo: its particles' colour and picture per launcher kind,
// and the halo picture rebuilt in the bubble holder.
#include "engine/anim/ParticleSystem.h"
#include "play/aim/AimFixture.h"
#include "src/play/board/BubbleNum.h"

namespace {

struct HaloCase {
    int kind;
    eng::Color4B colour;  // alpha 0: the particles keep their colour
    const char* picture;
};

class HaloColourTest : public AimTest, public ::testing::WithParamInterface<HaloCase> {};

// Looks up the halo's two particle children by name. One that is missing or of another type comes
// back as null and keeps its place in the list, so the caller has to check before using it.
std::vector<eng::ParticleSystem*> particlesOf(const GameScene& play) {
    std::vector<eng::ParticleSystem*> out;
    for (const char* name : {"fasheqi_lizi", "fasheqi_lizi1"})
        out.push_back(dynamic_cast<eng::ParticleSystem*>(play.parts().halo->getChildByName(name)));
    return out;
}

// Differs from every colour in the table, so particles left alone can be told from particles that
// were recoloured.
const eng::Color4F kUntouched{0.25f, 0.5f, 0.75f, 1.f};

}  // namespace

TEST_P(HaloColourTest, ParticlesTakeTheKindsColour) {
    const HaloCase& c = GetParam();
    GameScene& play = ready();
    std::vector<eng::ParticleSystem*> particles = particlesOf(play);
    for (eng::ParticleSystem* p : particles) {
        ASSERT_NE(p, nullptr);
        // Both colours are marked before the call; otherwise a kind that should leave them alone
        // could not be told from one that set them.
        p->setStartColor(kUntouched);
        p->setEndColor(kUntouched);
    }
    // One call does two jobs: it recolours the particles and returns the name of the picture. The
    // comparison is by text, not by pointer.
    EXPECT_STREQ(CCCalculate::fasheqi_lizi_color(particles, c.kind), c.picture);
    // Channels go from 0-255 to 0-1, so Blue's 159 of green becomes about 0.624.
    const eng::Color4F expected = c.colour.a == 0 ? kUntouched : eng::Color4F::fromColor4B(c.colour);
    for (eng::ParticleSystem* p : particles) {
        EXPECT_EQ(p->getStartColor(), expected);
        EXPECT_EQ(p->getEndColor(), expected);
    }
}

// Colour and picture are chosen separately. Lava has Violet's colour but Magic's picture, Fire and
// Bomb share both with Red, and Rainbow changes the picture while its particles keep their colour.
INSTANTIATE_TEST_SUITE_P(
    Kinds, HaloColourTest,
    ::testing::Values(HaloCase{BubbleNum::Blue, {35, 159, 255, 255}, "aim_fx_halo_blue.png"},
                      HaloCase{BubbleNum::Green, {0, 255, 0, 255}, "aim_fx_halo_green.png"},
                      HaloCase{BubbleNum::Red, {255, 0, 0, 255}, "aim_fx_halo_red.png"},
                      HaloCase{BubbleNum::Yellow, {255, 255, 0, 255}, "aim_fx_halo_yellow.png"},
                      HaloCase{BubbleNum::Violet, {255, 0, 255, 255}, "aim_fx_halo_purple.png"},
                      HaloCase{BubbleNum::Lava, {255, 0, 255, 255}, "aim_fx_halo_magic.png"},
                      HaloCase{BubbleNum::Rainbow, {0, 0, 0, 0}, "rainbow.png"},
                      HaloCase{BubbleNum::Fire, {255, 0, 0, 255}, "aim_fx_halo_red.png"},
                      HaloCase{BubbleNum::Magic, {255, 255, 255, 255}, "aim_fx_halo_magic.png"},
                      HaloCase{BubbleNum::Bomb, {255, 0, 0, 255}, "aim_fx_halo_red.png"}));

TEST_F(AimTest, TheHolderShowsTheHaloOfTheCurrentBubble) {
    GameScene& play = ready();
    const Bubble& current = *play.launcher().queue.front();
    // The aim state remembers which kind the halo was built for, and this must match the bubble at
    // the front of the queue.
    EXPECT_EQ(play.aimState().haloKind, current.kind);
    const eng::Node* halo = play.launcher().slots[0]->getChildByName("halo");
    ASSERT_NE(halo, nullptr);
    EXPECT_EQ(halo->getLocalZOrder(), 0);
    EXPECT_EQ(play.launcher().slots[0]->getChildrenCount(), 1u);
}

TEST_F(AimTest, ARainbowHaloPulsesAboveTheBubble) {
    GameScene& play = ready();
    play.launcher().queue.front()->change_type(BubbleNum::Rainbow);
    // The halo is rebuilt by hand here after the bubble changes kind.
    play.change_halo();
    EXPECT_EQ(play.aimState().haloKind, BubbleNum::Rainbow);
    const eng::Node* halo = play.launcher().slots[0]->getChildByName("halo");
    ASSERT_NE(halo, nullptr);
    // Above the 0 that an ordinary halo has in the same holder.
    EXPECT_EQ(halo->getLocalZOrder(), 10);
    // Still one child after the rebuild: the new halo replaces the old one instead of joining it.
    EXPECT_EQ(play.launcher().slots[0]->getChildrenCount(), 1u);
}
