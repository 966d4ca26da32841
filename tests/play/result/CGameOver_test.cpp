// The lost dialog: it stores nothing, shows the counts, and its buttons lead
// to the map with the same level offered again or none.
#include "src/play/rules/CGameOver.h"

#include <string>
#include <vector>

#include "engine/ui/TextAtlas.h"
#include "play/result/ResultFixture.h"

namespace resulttest {
namespace {

// All five values differ, so a count shown on the wrong label fails the test, and the zero checks
// that an empty colour is still written.
const ColourCounts kCounts{2, 9, 0, 3, 5};

class OverTest : public ResultTest {
protected:
    eng::RefPtr<CGameOver> over(int level) {
        eng::RefPtr<CGameOver> dialog = CGameOver::createOver(level, kCounts, &host_);
        open(dialog, CGameOver::kZOrder);
        return dialog;
    }
    // Every stored key and value, as text.
    static std::vector<std::string> storeText() {
        std::vector<std::string> out;
        for (const eng::KeyValueStore::Entry& e : store().entries())
            out.push_back(e.key + "=" +
                          std::visit(
                              [](const auto& v) {
                                  // std::to_string takes no string, so the branch must be chosen
                                  // at compile time; both branches return std::string.
                                  if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                                      return v;
                                  else
                                      return std::to_string(v);
                              },
                              e.value));
        return out;
    }
};

// Life, magic lock and score are given values first, so a change to any of them would show. The
// snapshot is taken before the dialog is created and compared after it has closed, which covers
// building, running and removal.
TEST_F(OverTest, StoresNothingAndBanksNothing) {
    unlockUpTo(5);
    data().setLife(9);
    data().setLockMagic(true);
    data().setLevelScore(5, 300);
    const std::vector<std::string> before = storeText();
    eng::RefPtr<CGameOver> dialog = over(5);
    frames(400);  // past every timer of the dialog
    dialog->removeFromParent();
    frames(1);
    EXPECT_EQ(storeText(), before);
}

TEST_F(OverTest, ShowsTheLevelAndTheColourCounts) {
    eng::RefPtr<CGameOver> dialog = over(33);
    auto* number = dynamic_cast<eng::ui::TextAtlas*>(dialog->widget("level_num"));
    ASSERT_TRUE(number);
    EXPECT_EQ(number->getString(), "33");
    // Listed in the order of ColourCounts, so index k picks both the label and its expected count.
    const char* labels[] = {"red_num", "yellow_num", "blue_num", "green_num", "violet_num"};
    for (int k = 0; k < 5; ++k) {
        auto* label = dynamic_cast<eng::ui::TextAtlas*>(dialog->widget(labels[k]));
        ASSERT_TRUE(label) << labels[k];
        EXPECT_EQ(label->getString(), std::to_string(kCounts[size_t(k)]));
    }
    EXPECT_TRUE(data().getShow_Win());
}

TEST_F(OverTest, StartOffersTheSameLevelAgain) {
    data().setCurrLevel(8);
    eng::RefPtr<CGameOver> dialog = over(8);
    // Lets the opening animation pass before the button is tapped.
    frames(20);
    tap(*dialog->widget("Button_start"));
    EXPECT_EQ(host_.maps, 1);
    // The map is told to offer a level, and the current level stays at 8. The win mark stays 0,
    // where the won dialog sets it to 1.
    EXPECT_TRUE(data().getShowStart());
    EXPECT_EQ(data().getWinWond(), 0);
    EXPECT_EQ(data().getCurrLevel(), 8);
}

TEST_F(OverTest, ExitClosesAndGoesToTheMap) {
    data().setCurrLevel(8);
    eng::RefPtr<CGameOver> dialog = over(8);
    frames(20);
    tap(*dialog->widget("Button_exit"));
    EXPECT_EQ(host_.maps, 1);
    // Exit removes the dialog at once and offers no level, and the flag that was set while it was
    // open is cleared with it.
    EXPECT_FALSE(isOpen(dialog.get()));
    EXPECT_FALSE(data().getShowStart());
    EXPECT_EQ(data().getCurrLevel(), 8);
    EXPECT_FALSE(data().getShow_Win());
}

}  // namespace
}  // namespace resulttest
