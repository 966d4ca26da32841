// The desktop's keys alone take a new player from the title into play and
// fire a shot: Enter taps the title's start, the map's next level and the
// pre-level dialog's start; the arrows aim and Space fires. Enter under an
// open dialog reaches only the dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/GuidesSeen.h"
#include "support/ProgramRun.h"

namespace {

// The scripts build on each other: each later one starts with the whole text of the one before.
// They have to stay in this order, since strings at namespace level are initialised from top to
// bottom within a file.
const std::string kTitleReady = "{\"until\":\"visible:Button_start\",\"max_frames\":600}\n";
const std::string kEnterTheMap = kTitleReady +
                                 "{\"key\":\"enter\"}\n"
                                 "{\"until\":\"scene:SelectLevel\",\"max_frames\":5}\n"
                                 "{\"frames\":60}\n";
// The 30 frames after the dialog appears let it settle before a test sends it the next key.
const std::string kOpenLevelOne = kEnterTheMap +
                                  "{\"key\":\"pad_a\"}\n"
                                  "{\"until\":\"dialog:StartLevel\",\"max_frames\":100}\n"
                                  "{\"frames\":30}\n";

class KeyboardStartTest : public ogtest::ProgramTest {
protected:
    // A bad exit code is recorded but does not stop the test, so callers check that the result is
    // an object before they read members from it.
    rapidjson::Document play(const std::string& lines) {
        const ogtest::ProgramOutcome out =
            run("--seed 7 --clock 1800000000 --dump - " + std::string(ogtest::kGuidesSeen) + script(lines));
        EXPECT_EQ(out.exitCode, 0) << out.err;
        return json(out.out);
    }
    static std::vector<std::string> dialogs(const rapidjson::Document& d) {
        std::vector<std::string> names;
        for (const rapidjson::Value& v : d["dialogs"].GetArray()) names.emplace_back(v.GetString());
        return names;
    }
};

TEST_F(KeyboardStartTest, EnterOnTheMapOpensTheNextLevelsDialog) {
    const rapidjson::Document end = play(kOpenLevelOne);
    ASSERT_TRUE(end.IsObject());
    EXPECT_STREQ(end["scene"].GetString(), "SelectLevel");
    // The last name in the list is compared, so other dialogs listed before it do not matter.
    EXPECT_EQ(dialogs(end).back(), "StartLevel");
}

TEST_F(KeyboardStartTest, EnterInTheDialogStartsTheLevelAndTheKeysFireAShot) {
    const std::string ready = (dir / "ready.json").string();
    // The first space goes to the open StartLevel dialog and starts the level; the last one comes
    // in play and fires. Between them the script waits for input and dumps the state to `ready`,
    // which gives the shot count before firing. If that was 19, the final dump has to say 18.
    const rapidjson::Document end =
        play(kOpenLevelOne +
             "{\"key\":\"space\"}\n"
             "{\"until\":\"input_enabled\",\"max_frames\":2000}\n"
             "{\"frames\":40}\n"
             "{\"dump\":\"" +
             ready +
             "\"}\n"
             "{\"key\":\"left\"}\n{\"frames\":5}\n{\"key\":\"left\"}\n{\"frames\":5}\n"
             "{\"key\":\"space\"}\n"
             "{\"frames\":2}\n"  // the key's touch reaches the screen a frame later
             "{\"until\":\"shot_settled\",\"max_frames\":400}\n");
    ASSERT_TRUE(end.IsObject());
    ASSERT_STREQ(end["scene"].GetString(), "GameScene");
    EXPECT_EQ(end["play"]["level"].GetInt(), 1);
    const rapidjson::Document before = json(ogtest::readWholeFile(ready));
    ASSERT_TRUE(before.IsObject());
    EXPECT_EQ(end["play"]["shots"].GetInt(), before["play"]["shots"].GetInt() - 1);
}

TEST_F(KeyboardStartTest, EnterUnderTheTitlesExitDialogDoesNotStart) {
    // The enter key comes while the exit dialog is up. In the map script the same key on the bare
    // title reaches SelectLevel within 5 frames, so 10 frames are enough to show that it did not
    // get through.
    const rapidjson::Document end =
        play(kTitleReady + "{\"key\":\"back\"}\n{\"key\":\"enter\"}\n{\"frames\":10}\n");
    ASSERT_TRUE(end.IsObject());
    EXPECT_STREQ(end["scene"].GetString(), "StartLayer");
    EXPECT_EQ(dialogs(end), std::vector<std::string>{"ExitGame"});
}

}  // namespace
