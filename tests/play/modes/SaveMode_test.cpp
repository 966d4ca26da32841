// The save mode on small boards: animals of 1, 3 and 7 cells get their
// cages at their corner cells while a block of another size is left out;
// a touch shakes a cage and nothing more; one loose cell frees all seven
// cells of its animal; one shot freeing two animals takes each cage with
// its own animal, raises the goal by two and sends every cell to the pots;
// a loose cell of no animal simply falls.
#include <algorithm>

#include "play/modes/ModesFixture.h"
#include "src/data/BubbleDataCenter.h"
#include "src/play/rules/CGameWin.h"

namespace {

constexpr int kSizesLevel = 60;  // animals of one, three and seven cells, a block of two
constexpr int kTwoAnimals = 61;  // two one-cell animals hanging from one blue group
constexpr int kBombLevel = 62;   // a bomb beside an animal of seven, a block of two

bool onBoard(const GameScene& play, const eng::RefPtr<Bubble>& b) {
    auto it = play.board().map.find(CellKey::of(b->get_m_pos()));
    return it != play.board().map.end() && it->second == b;
}

}  // namespace

TEST_F(ModesTest, AnimalsOfOneThreeAndSevenCellsGetTheirCagesAtTheirCornerCells) {
    GameScene& play = ready(kSizesLevel);
    const SaveMode& rules = save(play);
    const float half = play.screenSize().width / 22.f;
    struct Case {
        size_t size;
        CellKey corner;
        eng::Vec2 offset;
        const char* animal;
    } cases[] = {
        {1, {0, 0}, {0.f, 0.f}, "qingwa_kun"},
        {3, {2, 1}, {-half, half}, "bianse_long_kun"},
        {7, {7, 2}, {-half, half + 30.f}, "shongshu_kun"},
    };
    ASSERT_EQ(rules.animals().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const SaveMode::Animal& a = rules.animals()[i];
        EXPECT_EQ(a.cells.size(), cases[i].size) << i;
        EXPECT_EQ(cornerOf(a.cells), cases[i].corner) << i;
        EXPECT_EQ(a.cage->getPosition(),
                  play.board().grid.position(cases[i].corner.toCell()) + cases[i].offset)
            << i;
        EXPECT_EQ(a.cage->getParent(), play.boardNode()) << i;
        EXPECT_NE(a.cage->getChildByName(cases[i].animal), nullptr) << i;
    }
    EXPECT_EQ(rules.animalOf(*at(play, 9, 0)), -1);  // the block of two is no animal
    EXPECT_EQ(play.scoreState().progress, 0);
}

TEST_F(ModesTest, ATouchShakesTheCageAndLeavesTheAnimalTrapped) {
    GameScene& play = ready(kSizesLevel);
    const SaveMode& rules = save(play);
    eng::Sprite& cage = *rules.animals()[1].cage;
    const eng::Vec2 home = cage.getPosition();
    play.Animal_move(at(play, 2, 0));
    frames(2);
    EXPECT_NE(cage.getPosition(), home);
    frames(8);
    EXPECT_EQ(cage.getPosition(), home);
    EXPECT_EQ(rules.animals().size(), 3u);
    EXPECT_TRUE(rules.looseCells().empty());
    EXPECT_TRUE(play.matchState().erase.empty());
}

TEST_F(ModesTest, OneLooseCellFreesAllSevenCellsOfItsAnimal) {
    GameScene& play = ready(kBombLevel);
    const SaveMode& rules = save(play);
    ASSERT_EQ(rules.animals().size(), 1u);
    const CellBlock cells = rules.animals()[0].cells;
    eng::RefPtr<eng::Sprite> cage = rules.animals()[0].cage;
    play.dropBall(at(play, 4, 1));  // the bomb's blast reaches one cell of the seven
    ASSERT_EQ(rules.looseCells().size(), 1u);
    play.check_animal_drop();
    EXPECT_TRUE(rules.animals().empty());
    EXPECT_TRUE(rules.looseCells().empty());
    if (play.Check_m_erasr_vt()) play.check_Drops();
    for (const eng::RefPtr<Bubble>& b : cells) {
        EXPECT_FALSE(onBoard(play, b));
        EXPECT_TRUE(b->isVisible());
    }
    frames(10);
    EXPECT_EQ(fallingAnimalCells(play), 7);
    EXPECT_EQ(cage->getParent(), nullptr);
}

TEST_F(ModesTest, OneShotFreeingTwoAnimalsTakesEachCageWithItsAnimalAndWins) {
    BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    while (dc.getLevelLock() < kTwoAnimals) dc.levelUnlock();
    GameScene& play = ready(kTwoAnimals);
    const SaveMode& rules = save(play);
    ASSERT_EQ(rules.animals().size(), 2u);
    eng::RefPtr<eng::Sprite> cages[] = {rules.animals()[0].cage, rules.animals()[1].cage};
    eng::RefPtr<Bubble> first = rules.animals()[0].cells[0];
    const int freeing = played(65);
    const int score = play.scoreState().score;
    shootUp(play, BubbleNum::Blue);
    ASSERT_TRUE(runUntil([&] { return rules.animals().empty(); }, 200));
    EXPECT_EQ(play.scoreState().progress, 2);
    EXPECT_EQ(played(65) - freeing, 2);
    frames(5);
    for (const eng::RefPtr<eng::Sprite>& cage : cages) EXPECT_EQ(cage->getParent(), nullptr);
    EXPECT_EQ(fallingAnimalCells(play), 2);
    // A cell that has left the board lists nothing for a later removal pass,
    // which would take whatever bubble sits there by then.
    play.eraseWithShot(*first);
    EXPECT_TRUE(play.matchState().erase.empty());
    ASSERT_TRUE(runUntil([&] { return fallingAnimalCells(play) == 0; }, 600));
    EXPECT_GT(play.scoreState().score, score + 2 * 100);                  // pot points for both, the pop too
    for (int n : play.parts().physics->colourTallies()) EXPECT_EQ(n, 0);  // an animal is no colour
    ASSERT_TRUE(runUntil([&] { return play.getChildByName(CGameWin::kName) != nullptr; }, 3000));
    EXPECT_EQ(dc.getLevelScore(kTwoAnimals), play.scoreState().score);
    EXPECT_EQ(dc.getLevelStar(kTwoAnimals), play.scoreState().stars);
    EXPECT_EQ(dc.getLevelLock(), kTwoAnimals + 1);
}

TEST_F(ModesTest, ALooseCellOfNoAnimalFallsAndTheFreeingEnds) {
    GameScene& play = ready(kBombLevel);
    const SaveMode& rules = save(play);
    play.dropBall(at(play, 9, 0));
    EXPECT_TRUE(rules.looseCells().empty());
    play.check_animal_drop();
    EXPECT_EQ(rules.animals().size(), 1u);
    frames(2);
    EXPECT_EQ(fallingAnimalCells(play), 1);
}
