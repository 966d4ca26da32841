// Quitting the game while the pre-level dialog holds a booster bought with
// coins gives the coins back: the next start finds them in the store.
#include <gtest/gtest.h>

#include <string>

#include "support/ProgramRun.h"

namespace {

class QuitRefundTest : public ogtest::ProgramTest {};

TEST_F(QuitRefundTest, CoinsPaidForABoosterComeBackWhenTheGameEndsWithTheDialogOpen) {
    const std::string lines =
        "{\"until\":\"visible:Button_start\",\"max_frames\":2000}\n"
        "{\"tap\":\"Button_start\"}\n"
        "{\"until\":\"scene:SelectLevel\",\"max_frames\":400}\n"
        "{\"frames\":200}\n"
        "{\"tap\":\"tag:11\"}\n"
        "{\"until\":\"dialog:StartLevel\",\"max_frames\":100}\n"
        "{\"frames\":20}\n"
        "{\"tap\":\"add_ball\"}\n"
        "{\"frames\":2}\n";
    const ogtest::ProgramOutcome paid = run(
        "--clock 1800000000 --seed 3 --set BOOL_BOOL_ADD_BALL=true --set INT_INT_GOLD_NUM=5000 --dump - " +
        script(lines));
    ASSERT_EQ(paid.exitCode, 0) << paid.err;
    const rapidjson::Document during = json(paid.out);
    ASSERT_LT(during["store"]["INT_INT_GOLD_NUM"].GetInt(), 5000) << "the booster was bought on the spot";

    const ogtest::ProgramOutcome next = run("--max-frames 1 --dump -");
    ASSERT_EQ(next.exitCode, 0) << next.err;
    EXPECT_EQ(json(next.out)["store"]["INT_INT_GOLD_NUM"].GetInt(), 5000);
}

}  // namespace
