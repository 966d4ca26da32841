// What the built-in player counts toward the hit and save goals: a landing
// beside the active boss with its colour (or a Rainbow or Fire ball), and the
// animals a shot frees, every animal once however many of its cells leave,
// cut loose or blown loose by a bomb.
#include "play/modes/ModesFixture.h"
#include "src/sim/player/AnimalTarget.h"
#include "src/sim/player/BoardModel.h"
#include "src/sim/player/BossTarget.h"
#include "src/sim/player/ShotOutcome.h"

namespace {

constexpr int kBossLevel = 54;    // a blue boss over the launcher
constexpr int kAnimalLevel = 61;  // two animals hanging from one blue group
constexpr int kBombLevel = 62;    // a bomb beside an animal of seven hanging from the roof

sim::BoardModel modelOf(const GameScene& play) {
    return sim::BoardModel::of(play.board().map, play.board().grid);
}

// A shot at a cell with a kind, and what the player should read of it.
struct ShotCase {
    CellKey cell;
    int kind;
    int expected;
};

// Plays each case's shot on the model of the board and compares `count(before, after)`.
template <class Count>
void expectPerShot(const sim::BoardModel& board, std::initializer_list<ShotCase> cases, Count count) {
    for (const ShotCase& c : cases) {
        sim::BoardModel after;
        sim::simulateShot(board, c.cell, c.kind, &after);
        EXPECT_EQ(count(board, after), c.expected) << c.cell.col << "," << c.cell.row << " " << c.kind;
    }
}

}  // namespace

TEST_F(ModesTest, ThePlayerCountsAStrikeThatDefeatsTheActiveBoss) {
    GameScene& play = ready(kBossLevel);
    const sim::BossTarget boss = sim::BossTarget::of(play);
    const sim::BoardModel board = modelOf(play);
    struct Case {
        CellKey cell;
        int kind;
        int units;
    } cases[] = {
        {{4, 3}, BubbleNum::Blue, 1}, {{4, 3}, BubbleNum::Rainbow, 1}, {{4, 3}, BubbleNum::Fire, 1},
        {{4, 3}, BubbleNum::Red, 0},  {{4, 3}, BubbleNum::Magic, 0},   {{2, 5}, BubbleNum::Blue, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(boss.defeats(board, c.cell, c.kind), c.units)
            << c.cell.col << "," << c.cell.row << " " << c.kind;
}

TEST_F(ModesTest, ThePlayerCountsEachAnimalAShotFreesOnce) {
    GameScene& play = ready(kAnimalLevel);
    const sim::AnimalTarget animals = sim::AnimalTarget::of(play);
    const sim::BoardModel board = modelOf(play);
    expectPerShot(board,
                  {{{4, 1}, BubbleNum::Blue, 2}, {{4, 1}, BubbleNum::Red, 0}, {{7, 1}, BubbleNum::Blue, 0}},
                  [&](const sim::BoardModel& b, const sim::BoardModel& a) { return animals.freed(b, a); });
}

TEST_F(ModesTest, ThePlayerCountsAnAnimalABombBlowsLoose) {
    // The animal hangs from the roof: only the bomb's blast can free it.
    GameScene& play = ready(kBombLevel);
    const sim::AnimalTarget animals = sim::AnimalTarget::of(play);
    const sim::BoardModel board = modelOf(play);
    expectPerShot(board,
                  {{{4, 2}, BubbleNum::Red, 1}, {{3, 1}, BubbleNum::Blue, 1}, {{3, 0}, BubbleNum::Blue, 0}},
                  [&](const sim::BoardModel& b, const sim::BoardModel& a) { return animals.freed(b, a); });
}

TEST_F(ModesTest, ThePlayerCountsTheCellsHoldingAnAnimalUpThatAShotTakesOff) {
    // Of the three blue roof cells only the two beside or above an animal hold one up.
    GameScene& play = ready(kAnimalLevel);
    const sim::AnimalTarget animals = sim::AnimalTarget::of(play);
    const sim::BoardModel board = modelOf(play);
    expectPerShot(board,
                  {{{4, 1}, BubbleNum::Blue, 2}, {{4, 1}, BubbleNum::Red, 0}, {{7, 1}, BubbleNum::Blue, 0}},
                  [&](const sim::BoardModel& b, const sim::BoardModel& a) { return animals.loosened(b, a); });
}
