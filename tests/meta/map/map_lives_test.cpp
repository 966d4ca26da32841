// The life clock the map runs: regeneration, the countdown, "Full" and a
// clock set back.
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/TextAtlas.h"
#include "src/meta/HeartLayer.h"
#include "tests/meta/map/MapFixture.h"

namespace {

class MapLivesTest : public MapTest {
protected:
    static eng::Node* widget(const char* name) {
        return eng::ui::Helper::seekNodeByName(map()->getLayoutRoot(), name);
    }
    // A missing or differently typed widget gives "?", which no expected text matches, so the test
    // fails instead of crashing.
    static std::string atlasText(const char* name) {
        auto* atlas = dynamic_cast<eng::ui::TextAtlas*>(widget(name));
        return atlas ? atlas->getString() : "?";
    }
    // Call before openMap, because opening the map is what credits lives against this stamp.
    static void startWith(int lives, int64_t stamp) {
        dc().setLife(lives);
        dc().setLastTime(stamp);
    }
    static bool heartDialogOpen() { return map()->getChildByName("HeartLayer") != nullptr; }
};

TEST_F(MapLivesTest, FullLivesShowFullAndTheGreyPlusOpensNothing) {
    SelectLevel* m = openMap();
    // The empty store starts the player at the full 10 lives.
    EXPECT_EQ(m->getCurrLife(), 10);
    EXPECT_TRUE(m->isLifeFull());
    EXPECT_TRUE(widget("Full")->isVisible());
    for (const char* name : {"AtlasLabel_minute", "Colon", "AtlasLabel_Sec"})
        EXPECT_FALSE(widget(name)->isVisible());
    EXPECT_EQ(atlasText("AtlasLabel_Life_num"), "10");
    auto* plus = dynamic_cast<eng::ui::Button*>(widget("adLife_Button"));
    EXPECT_EQ(plus->getNormalPicture().name, "Map/add_down.png");
    tap(plus);
    EXPECT_FALSE(heartDialogOpen());
}

TEST_F(MapLivesTest, OpeningTheMapCreditsTheLivesThatCameInMeanwhile) {
    struct Case {
        int lives;
        int64_t age;
        int want;
        int64_t storedStamp;  // relative to now
        const char* countdown;
    };
    // A life takes 600 seconds. After 1250 seconds two lives arrive and 50 seconds carry over, so
    // the stamp is 50 seconds ago and 550 remain, shown as 09:10. Reaching 10 drops the remainder
    // and stamps the present; at 599 seconds nothing is credited and the stamp stays.
    const Case cases[] = {
        {7, 1850, 10, 0, "00:00"},
        {2, 1250, 4, -50, "09:10"},
        {6, 599, 6, -599, "00:01"},
    };
    for (const Case& c : cases) {
        startWith(c.lives, kEpoch - c.age);
        SelectLevel* m = openMap();
        EXPECT_EQ(m->getCurrLife(), c.want) << c.lives;
        EXPECT_EQ(dc().getLife(), c.want) << c.lives;
        EXPECT_EQ(dc().getLastLifeTime(), kEpoch + c.storedStamp) << c.lives;
        EXPECT_EQ(m->getLifeCountdown(), c.countdown) << c.lives;
        EXPECT_EQ(m->isLifeFull(), c.want == 10) << c.lives;
        EXPECT_EQ(widget("Full")->isVisible(), c.want == 10) << c.lives;
    }
}

TEST_F(MapLivesTest, AJumpOfThirtyFiveMinutesGivesThreeLivesOnTheNextTick) {
    startWith(5, kEpoch);
    SelectLevel* m = openMap();
    EXPECT_EQ(m->getLifeCountdown(), "10:00");
    EXPECT_EQ(atlasText("AtlasLabel_minute"), "10");
    EXPECT_TRUE(widget("AtlasLabel_Sec")->isVisible());
    // 2100 seconds hold three lives and 300 seconds over, so the stamp moves on by 1800, not to
    // the present, and the countdown reads 05:00.
    eng::WallClock::advance(35 * 60);
    // Twelve frames, enough for the map's next life tick to see the jump.
    seconds(0.3f);
    EXPECT_EQ(m->getCurrLife(), 8);
    EXPECT_EQ(dc().getLife(), 8);
    EXPECT_EQ(dc().getLastLifeTime(), kEpoch + 1800);
    EXPECT_EQ(m->getLifeCountdown(), "05:00");
    EXPECT_EQ(atlasText("AtlasLabel_minute"), "05");
    EXPECT_EQ(atlasText("AtlasLabel_Sec"), "00");
    EXPECT_EQ(atlasText("AtlasLabel_Life_num"), "8");
}

TEST_F(MapLivesTest, AClockSetBackRestartsTheCountdownFromNow) {
    // A stamp 1000 seconds ahead is what a clock set back leaves behind. The map replaces it with
    // the present, so the wait is one full life and not 1600 seconds.
    startWith(5, kEpoch + 1000);
    SelectLevel* m = openMap();
    EXPECT_EQ(dc().getLastLifeTime(), kEpoch);
    EXPECT_EQ(m->getCurrLife(), 5);
    EXPECT_EQ(m->getLifeCountdown(), "10:00");
    eng::WallClock::advance(61);
    seconds(0.3f);
    // 600 - 61 = 539 seconds, which is 08:59.
    EXPECT_EQ(m->getLifeCountdown(), "08:59");
    EXPECT_EQ(m->getCurrLife(), 5);
}

TEST_F(MapLivesTest, ThePlusOpensTheLivesDialogWhileLivesAreMissing) {
    startWith(3, kEpoch);
    openMap();
    tap(widget("adLife_Button"));
    EXPECT_TRUE(heartDialogOpen());
}

TEST_F(MapLivesTest, SetCurrLifeShowsTheNewCountAtOnce) {
    startWith(9, kEpoch);
    SelectLevel* m = openMap();
    dc().setLife(10);
    // No frame runs between this call and the checks, so the call itself must refresh the labels
    // rather than leave it to the next tick.
    m->setCurrLife(10);
    EXPECT_TRUE(m->isLifeFull());
    EXPECT_TRUE(widget("Full")->isVisible());
    EXPECT_EQ(atlasText("AtlasLabel_Life_num"), "10");
}

}  // namespace
