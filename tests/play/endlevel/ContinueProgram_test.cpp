// The built program running out of shots on a level it cannot win in two:
// the continue offer opens; refusing it shows the game-over dialog and
// stores nothing of the level, buying it for 1000 coins lets play go on
// with three more shots.
#include <gtest/gtest.h>

#include <string>

#include "support/GuidesSeen.h"
#include "support/ProgramRun.h"

namespace {

// One shot as script lines: wait 30 frames, press, hold for 2 frames, then release at the same
// point.
const std::string kShot =
    "{\"frames\":30}\n"
    "{\"touch\":\"began\",\"x\":360,\"y\":900}\n{\"frames\":2}\n"
    "{\"touch\":\"ended\",\"x\":360,\"y\":900}\n";

// Both tests share the run up to the offer and differ only in the script lines they append.
class ContinueProgramTest : public ogtest::ProgramTest {
protected:
    // Plays both shots, waits for the offer, dumps it, then runs `after`.
    ogtest::ProgramOutcome playUntilTheOffer(const std::string& after) {
        // The first shot must settle before the second is fired, while the second is followed by a
        // wait for the offer's close button. The dump comes before `after`, so offer.json holds
        // the state before the player's answer.
        const std::string lines = "{\"until\":\"input_enabled\",\"max_frames\":1000}\n" + kShot +
                                  "{\"until\":\"shot_settled\",\"max_frames\":600}\n" + kShot +
                                  "{\"until\":\"visible:GameRevive_close\",\"max_frames\":600}\n"
                                  "{\"dump\":\"" +
                                  (dir / "offer.json").string() + "\"}\n" + after;
        const std::string res = std::string(OG_SOURCE_DIR) + "/tests/play/endlevel/continue_show";
        // Seed and clock are fixed to make the run repeatable, and the purse holds exactly the
        // price of one continue. The final state is dumped to standard output, which the tests
        // parse from out.out.
        return run("--res '" + res +
                   "' --start-level 2 --seed 7 --clock 1800000000 --set INT_INT_GOLD_NUM=1000 --dump - " +
                   ogtest::kGuidesSeen + script(lines));
    }
    // Can be read only after playUntilTheOffer has run, since the script writes the file.
    rapidjson::Document offer() const { return json(ogtest::readWholeFile(dir / "offer.json")); }
};

TEST_F(ContinueProgramTest, RefusingTheOfferShowsTheGameOverAndStoresNothing) {
    const ogtest::ProgramOutcome out = playUntilTheOffer(
        "{\"tap\":\"GameRevive_close\"}\n"
        "{\"until\":\"lost\",\"max_frames\":600}\n");
    ASSERT_EQ(out.exitCode, 0) << out.err;
    const rapidjson::Document atOffer = offer();
    EXPECT_EQ(atOffer["play"]["shots"].GetInt(), 0);
    const rapidjson::Document end = json(out.out);
    const rapidjson::Value& store = end["store"];
    // The keys must be absent altogether; a stored zero would fail as well.
    EXPECT_FALSE(store.HasMember("SCORE2"));
    EXPECT_FALSE(store.HasMember("STAR2"));
    // Compared with the state at the offer, so the test does not depend on what the unlock value
    // is at the start.
    EXPECT_EQ(store["INT_INT_UNLOCK_NUM"], atOffer["store"]["INT_INT_UNLOCK_NUM"]);
    EXPECT_EQ(store["INT_INT_GOLD_NUM"].GetInt(), 1000);
    bool over = false;
    for (const rapidjson::Value& d : end["dialogs"].GetArray())
        over |= std::string(d.GetString()) == "CGameOver";
    EXPECT_TRUE(over);
}

TEST_F(ContinueProgramTest, BuyingTheContinueGivesThreeShotsAndPlayGoesOn) {
    const ogtest::ProgramOutcome out = playUntilTheOffer(
        "{\"tap\":\"GameRevive_1000\"}\n"
        "{\"until\":\"input_enabled\",\"max_frames\":600}\n"
        "{\"dump\":\"" +
        (dir / "revived.json").string() + "\"}\n" + kShot +
        "{\"until\":\"shot_settled\",\"max_frames\":600}\n");
    ASSERT_EQ(out.exitCode, 0) << out.err;
    const rapidjson::Document revived = json(ogtest::readWholeFile(dir / "revived.json"));
    // The 1000 coins are spent in full and three shots arrive; this dump is taken before the next
    // shot is fired.
    EXPECT_EQ(revived["play"]["shots"].GetInt(), 3);
    EXPECT_EQ(revived["store"]["INT_INT_GOLD_NUM"].GetInt(), 0);
    const rapidjson::Document end = json(out.out);
    // One of the three bought shots has been fired, leaving 3 - 1 = 2.
    EXPECT_EQ(end["play"]["shots"].GetInt(), 2) << "the shot after the continue was played";
    EXPECT_TRUE(end["play"]["running"].GetBool());
}

}  // namespace
