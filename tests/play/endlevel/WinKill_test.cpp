// A process killed while a win is being stored keeps all of the win or none
// of it: score, stars, the unlock, the life given back, the banked bubbles.
#include <algorithm>
#include <string>
#include <vector>

#include "play/endlevel/EndLevelFixture.h"
#include "src/data/BubbleDataCenter.h"
#include "src/play/rules/CGameWin.h"
#include "support/KillPoints.h"

namespace {

std::string joined(const std::vector<std::string>& keys) {
    std::string out;
    for (const std::string& k : keys) out += k + " ";
    return out;
}

TEST_F(EndLevelTest, AKillAtAnyWriteOfAWinLeavesAllOfItOrNone) {
    BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    dc.setLife(9);          // the win gives the spent life back
    dc.setLockMagic(true);  // and banks the coloured bubbles it potted
    GameScene& play = ready(kWinLevel);
    const ogtest::KillPoints k = ogtest::killAtEveryWrite(scratch_.folder().string(), [&] {
        shootUp(play, BubbleNum::Blue);
        runUntil([&] { return hasChild(play, CGameWin::kName); });
    });
    const std::vector<std::string> win = ogtest::changedKeys(k.before, k.completed);
    for (const char* key : {"SCORE1", "INT_INT_UNLOCK_NUM", "INT_INT_SHOW_LEVEL", "INT_INT_HEART_NUM",
                            "LONG_LONG_EXIT_TIME", "INT_INT_RED_BUBBLE_NUM"})
        EXPECT_NE(std::find(win.begin(), win.end(), key), win.end()) << key << " is part of the win";
    ASSERT_FALSE(k.killed.empty());
    for (size_t i = 0; i < k.killed.size(); ++i)
        EXPECT_TRUE(k.killed[i] == k.before || k.killed[i] == k.completed)
            << "a kill before write " << i + 1 << " of " << k.killed.size() + 1 << " stored only "
            << joined(ogtest::changedKeys(k.before, k.killed[i]));
}

}  // namespace
