// When the built-in player reaches for a shot item: allowed, on the last
// shot, the first introduced ball in stock by its
// preference (fire, magic, rainbow).
#include "src/sim/player/ItemUse.h"

#include <gtest/gtest.h>

#include <array>

#include "play/items/ItemsFixture.h"

namespace {

struct UseCase {
    const char* name;
    bool allowed;
    int level;
    std::array<int, 3> stocks;  // rainbow, fire, magic
    bool fireIntroduced;
    int tag;
};

const UseCase kCases[] = {
    {"NotAllowed", false, ItemsTest::kOneShot, {1, 1, 1}, true, -1},
    {"FireFirst", true, ItemsTest::kOneShot, {1, 1, 1}, true, 1},
    {"MagicWithoutFire", true, ItemsTest::kOneShot, {1, 0, 1}, true, 2},
    {"RainbowWhenFireIsLocked", true, ItemsTest::kOneShot, {1, 1, 0}, false, 0},
    {"NothingInStock", true, ItemsTest::kOneShot, {0, 0, 0}, true, -1},
    {"NotBeforeTheLastShot", true, ItemsTest::kFullRows, {1, 1, 1}, true, -1},
};

class ItemUseTest : public ItemsTest, public ::testing::WithParamInterface<UseCase> {};

TEST_P(ItemUseTest, ChoosesTheBallToSaveTheLevel) {
    const UseCase& c = GetParam();
    give(0, c.stocks[0]);
    give(1, c.stocks[1], c.fireIntroduced);
    give(2, c.stocks[2]);
    coins(99999);
    GameScene& play = open(c.level);
    EXPECT_EQ(sim::ItemUse::itemToLoad(play, c.allowed), c.tag);
}

INSTANTIATE_TEST_SUITE_P(Cases, ItemUseTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
