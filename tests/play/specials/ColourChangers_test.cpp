// Colour-changing bubbles step once per shot to another colour on the
// board, only while they are on screen.
#include <set>

#include "play/specials/SpecialsFixture.h"
#include "src/data/Overlay.h"

namespace {

// Kinds up to Violet count as colours, so specials numbered above it are left out. The set is
// built anew after each shot because a landing can add a colour or a pop can remove one.
std::set<int> coloursOn(const GameScene& play) {
    std::set<int> out;
    for (const auto& [key, b] : play.board().map)
        if (b->kind <= BubbleNum::Violet) out.insert(b->kind);
    return out;
}

}  // namespace

using ColourChangersTest = SpecialsTest;

TEST_F(ColourChangersTest, OnScreenTheyStepToAnotherColourOfTheBoard) {
    GameScene& play = ready(313);
    eng::RefPtr<Bubble> seen(at(play, 1, 11));
    eng::RefPtr<Bubble> hidden(at(play, 1, 0));
    ASSERT_EQ(seen->overlay, Overlay::Discolor);
    ASSERT_EQ(hidden->overlay, Overlay::Discolor);
    const int hiddenKind = hidden->kind;
    for (int shot = 0; shot < 3; ++shot) {
        const int was = seen->kind;
        shoot(play, kNoMatch, {0.3f, 1.f});
        ASSERT_TRUE(settle(play));
        const std::set<int> present = coloursOn(play);
        // With a single colour left there is no other to step to, so the kind may stay; the
        // membership check below still holds then.
        if (present.size() > 1) {
            EXPECT_NE(seen->kind, was) << shot;
        }
        EXPECT_TRUE(present.contains(seen->kind)) << shot;
        EXPECT_EQ(hidden->kind, hiddenKind);
        // Touch has to be back before the loop fires again.
        ASSERT_GE(framesUntilInput(play, 200), 0);
    }
}
