// Lava: a lava shot turns up to three bubbles in a chain into lava, 0.1 s
// apart, then the whole chain falls 0.9 s on; with only items around it the
// shot falls alone after 0.2 s.
#include "play/specials/SpecialsFixture.h"
#include "src/play/specials/LavaChain.h"

namespace {

constexpr int kFramesPerSecond = 40;

int framesFor(float seconds) { return int(seconds * float(kFramesPerSecond) + 0.5f); }

}  // namespace

using LavaTest = SpecialsTest;

TEST_F(LavaTest, AChainOfThreeTurnsAndFallsTogether) {
    GameScene& play = ready(307);
    std::vector<eng::RefPtr<Bubble>> column;
    for (int row : {2, 1, 0}) column.emplace_back(at(play, 5, row));
    shoot(play, BubbleNum::Lava);
    untilLanded(play);
    EXPECT_EQ(played(LavaChain::kLavaSound), 1);
    const auto& lava = play.specials().lava.lavaList();
    ASSERT_EQ(lava.size(), 4u);
    for (size_t i = 0; i < column.size(); ++i) EXPECT_EQ(lava[i + 1], column[i]);
    // Their cells leave the board with this shot; they turn one by one.
    frames(framesFor(0.15f));
    for (int row : {0, 1, 2}) EXPECT_FALSE(has(play, 5, row));
    EXPECT_EQ(column[0]->kind, BubbleNum::Lava);
    EXPECT_NE(column[1]->kind, BubbleNum::Lava);
    frames(framesFor(0.2f));
    for (const auto& b : column) EXPECT_EQ(b->kind, BubbleNum::Lava);
    EXPECT_EQ(lava.size(), 4u);
    frames(framesFor(0.6f));
    EXPECT_TRUE(lava.empty());
    for (const auto& b : column) EXPECT_NE(b->getParent(), play.boardNode());
}

TEST_F(LavaTest, AmongItemsOnlyTheShotFallsAloneAfterAFifthOfASecond) {
    GameScene& play = ready(308);
    Bubble& shot = shoot(play, BubbleNum::Lava, {0.f, 1.f});
    untilLanded(play);
    const auto& lava = play.specials().lava.lavaList();
    ASSERT_EQ(lava.size(), 1u);
    EXPECT_EQ(lava[0].get(), &shot);
    frames(framesFor(0.1f));
    EXPECT_EQ(lava.size(), 1u);
    frames(framesFor(0.15f));
    EXPECT_TRUE(lava.empty());
}

TEST_F(LavaTest, TheNextLandingSearchesFromItsOwnShotOnly) {
    GameScene& play = ready(308);
    eng::RefPtr<Bubble> lava(&shoot(play, BubbleNum::Lava, {0.f, 1.f}));
    ASSERT_TRUE(settle(play));
    frames(framesFor(0.3f));
    Bubble& next = shoot(play, kNoMatch, {0.f, 1.f});
    untilLanded(play);
    const auto& examined = play.matchState().examined;
    ASSERT_FALSE(examined.empty());
    EXPECT_EQ(examined.front().get(), &next);
    EXPECT_EQ(std::find(examined.begin(), examined.end(), lava), examined.end());
}
