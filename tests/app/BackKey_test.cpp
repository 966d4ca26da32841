// The back key (Escape on the desktop) on every screen and over the dialogs
// each can show, played by the built program: on the title it asks the
// platform to exit and one exit dialog answers however often it is asked; on
// the map it goes back to the title once the map allows it, whatever is open
// there; on the play screen it pauses and resumes, but only while play runs
// with no other dialog over it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/GuidesSeen.h"
#include "support/ProgramRun.h"

namespace {

const std::string kTitleReady = "{\"until\":\"visible:Button_start\",\"max_frames\":600}\n";
const std::string kOnTheMap = kTitleReady +
                              "{\"tap\":\"Button_start\"}\n"
                              "{\"until\":\"scene:SelectLevel\",\"max_frames\":5}\n";
const std::string kPlaying = "{\"until\":\"input_enabled\",\"max_frames\":2000}\n";
const std::string kShot =
    "{\"frames\":30}\n"
    "{\"touch\":\"began\",\"x\":360,\"y\":900}\n{\"frames\":2}\n"
    "{\"touch\":\"ended\",\"x\":360,\"y\":900}\n";
// Level 2 of the fixture has two shots and cannot be won with them.
const std::string kContinueOffer = kPlaying + kShot + "{\"until\":\"shot_settled\",\"max_frames\":600}\n" +
                                   kShot + "{\"until\":\"visible:GameRevive_close\",\"max_frames\":600}\n";
const std::string kOutOfShots = "--res '" + std::string(OG_SOURCE_DIR) +
                                "/tests/play/endlevel/continue_show' --start-level 2 --set "
                                "INT_INT_GOLD_NUM=0 --set BOOL_BOOL_WIN_RAIN_BALL=true";

struct Case {
    const char* name;
    std::string args;
    std::string before;  // script lines up to the back key
    int presses;
    const char* scene;
    std::vector<std::string> dialogs;
};

class BackKeyTest : public ogtest::ProgramTest, public ::testing::WithParamInterface<Case> {};

TEST_P(BackKeyTest, DoesWhatTheScreenAndItsDialogsAllow) {
    const Case& c = GetParam();
    std::string lines = c.before;
    for (int i = 0; i < c.presses; ++i) lines += "{\"key\":\"back\"}\n";
    lines += "{\"frames\":10}\n";
    const ogtest::ProgramOutcome out =
        run("--seed 7 --clock 1800000000 " + c.args + ogtest::kGuidesSeen + " --dump - " + script(lines));
    ASSERT_EQ(out.exitCode, 0) << out.err;
    const rapidjson::Document end = json(out.out);
    EXPECT_STREQ(end["scene"].GetString(), c.scene);
    std::vector<std::string> dialogs;
    for (const rapidjson::Value& d : end["dialogs"].GetArray()) dialogs.emplace_back(d.GetString());
    EXPECT_EQ(dialogs, c.dialogs);
}

std::string nameOf(const ::testing::TestParamInfo<Case>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(
    Screens, BackKeyTest,
    ::testing::Values(
        Case{"TitleAsksToExit", "", kTitleReady, 1, "StartLayer", {"ExitGame"}},
        Case{"TitleAskedThriceShowsOneExitDialog", "", kTitleReady, 3, "StartLayer", {"ExitGame"}},
        Case{"TitleOverTheAboutDialog",
             "",
             kTitleReady + "{\"tap\":\"Button_zireRovu_about\"}\n",
             1,
             "StartLayer",
             {"CAboutLayer", "ExitGame"}},
        Case{"MapGoesBackToTheTitle", "", kOnTheMap + "{\"frames\":10}\n", 1, "StartLayer", {}},
        Case{"MapStaysWhileItOpens", "", kOnTheMap, 1, "SelectLevel", {"PBGameSet"}},
        Case{"MapOverThePreLevelDialog",
             "",
             kOnTheMap + "{\"frames\":10}\n{\"tap\":\"tag:11\"}\n{\"until\":\"dialog:StartLevel\",\"max_"
                         "frames\":10}\n",
             1,
             "StartLayer",
             {}},
        Case{"PlayPauses", "--start-level 1", kPlaying, 1, "GameScene", {"PBGameSet", "PauseLayer"}},
        Case{"PlayPausedResumes", "--start-level 1", kPlaying, 2, "GameScene", {"PBGameSet"}},
        Case{"PlayDuringTheOpening", "--start-level 1", "{\"frames\":5}\n", 1, "GameScene", {"PBGameSet"}},
        Case{"PlayOverTheGameOverDialog",
             "--start-level 1",
             kPlaying + "{\"key\":\"back\"}\n{\"tap\":\"PauseLayer/"
                        "Button_exit\"}\n{\"until\":\"lost\",\"max_frames\":100}\n",
             1,
             "GameScene",
             {"PBGameSet", "CGameOver"}},
        Case{"PlayOverTheContinueOffer",
             kOutOfShots,
             kContinueOffer,
             1,
             "GameScene",
             {"PBGameSet", "GameRevive"}},
        Case{"PlayOverTheCoinShop",
             kOutOfShots,
             kContinueOffer +
                 "{\"tap\":\"GameRevive_1000\"}\n{\"until\":\"dialog:BuyCoin\",\"max_frames\":20}\n",
             1,
             "GameScene",
             {"PBGameSet", "GameRevive", "BuyCoin"}}),
    nameOf);

}  // namespace
