/*
 * Plays the title screen frame by frame and reads the outcome from the layer, the data center, the
 * store and the recorded audio calls. Showing the scene already plays one frame, and frames() then
 * steps on at 40 a second. The title loads one effect row per frame behind a bar and swaps the bar
 * for the start button after the last, while the logo, the sound table and the reward countdown
 * run on timers of their own. Resources have to be chosen before the scene is built, and a flag in
 * the data center decides whether a title loads at all.
 */
#include "src/app/StartLayer.h"

#include <gtest/gtest.h>

#include "engine/res/AnimationCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "platform/PlatformBridge.h"
#include "src/data/BubbleDataCenter.h"
#include "src/meta/SelectLevel.h"
#include "src/sim/Snapshot.h"
#include "tests/app/AppFixture.h"

namespace {

class StartLayerTest : public AppTest {
protected:
    // Looked up anew on each call, since each shown scene has its own layer. The result is null
    // once another screen runs.
    StartLayer* title() const { return dynamic_cast<StartLayer*>(running()->getChildByName("StartLayer")); }
    static BubbleDataCenter& dc() { return *BubbleDataCenter::getInstance(); }
    // Presses the start button at (360, 300) and ends the touch with the given phase. Each phase
    // gets its own frame, so the press is handled before the end arrives.
    static void touchStart(eng::TouchPhase end) {
        eng::EventDispatcher& events = eng::Director::getInstance().getEventDispatcher();
        events.queueTouch(eng::TouchPhase::Began, 0, {360, 300});
        frames(1);
        events.queueTouch(end, 0, end == eng::TouchPhase::Ended ? eng::Vec2{360, 300} : eng::Vec2{0, 0});
        frames(1);
    }
    int audioCalls(const std::string& op, const std::string& path = {}) const {
        int n = 0;
        // The comparison adds 1 or 0 to the count. An empty path matches any path, so the calls
        // are then counted by operation alone.
        for (const eng::AudioCall& c : audio_->calls()) n += c.op == op && (path.empty() || c.path == path);
        return n;
    }
};

TEST_F(StartLayerTest, FirstTitleShowsTheLogoForOneSecondAndLoadsWithTheBar) {
    useResources({"effects3", "layout"});
    run(StartLayer::scene());
    StartLayer* layer = title();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(sim::mainLayerName(running()), "StartLayer");
    eng::Node* logo = layer->getChildByName("videruLogo");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->getLocalZOrder(), 101);
    EXPECT_TRUE(logo->isVisible());
    ASSERT_NE(layer->getStartButton(), nullptr);
    EXPECT_FALSE(layer->getStartButton()->isVisible());
    EXPECT_TRUE(layer->getLoadingBar()->isVisible());
    EXPECT_TRUE(layer->getBarBackground()->isVisible());
    EXPECT_EQ(layer->getEffectTotal(), 3);

    EXPECT_EQ(layer->getLoadedCount(), 1);  // one load per frame, the first in the first frame
    EXPECT_FLOAT_EQ(layer->getLoadingBar()->getPercent(), 100.f / 3.f);
    // Two more frames bring the second and third load, and the third is the last, so the bar gives
    // way to the button in that same frame.
    frames(2);
    EXPECT_EQ(layer->getLoadedCount(), 3);
    EXPECT_TRUE(layer->getStartButton()->isVisible());
    EXPECT_FALSE(layer->getLoadingBar()->isVisible());
    EXPECT_FALSE(layer->getBarBackground()->isVisible());
    // One second is 40 steps after the frame that starts the clock. With the frames already
    // played, about 43 have passed by now, so the logo must be gone.
    frames(40);
    EXPECT_FALSE(logo->isVisible());
}

TEST_F(StartLayerTest, ATitleShownAgainShowsTheButtonAtOnce) {
    useResources({"effects3", "layout"});
    run(StartLayer::scene());
    // More than the three loads need, so the first title is done before the second one is shown.
    frames(10);
    run(StartLayer::scene());
    StartLayer* again = title();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getChildByName("videruLogo"), nullptr);
    EXPECT_TRUE(again->getStartButton()->isVisible());
    EXPECT_FALSE(again->getLoadingBar()->isVisible());
    // The total is 0 although the effect folder still holds three rows: a repeated title skips
    // them instead of loading them again.
    EXPECT_EQ(again->getEffectTotal(), 0);
    frames(5);
    EXPECT_EQ(again->getLoadedCount(), 0);
}

TEST_F(StartLayerTest, WithoutEffectRowsTheButtonShowsAtOnce) {
    // No resources are chosen here, so there is no last load that could uncover the button, and it
    // has to be visible from the start.
    run(StartLayer::scene());
    EXPECT_TRUE(title()->getStartButton()->isVisible());
    EXPECT_FALSE(title()->getLoadingBar()->isVisible());
}

TEST_F(StartLayerTest, TheMapIsWarmedAtTheTwentyFifthLoadOnly) {
    struct Case {
        const char* effects;
        int framesBeforeLast;
    };
    // Showing the scene does the first load. For 25 rows, 23 more frames reach load 24 and the
    // next frame does the last; for 3 rows it is 1 frame and then the third.
    for (Case c : {Case{"effects25", 23}, Case{"effects3", 1}}) {
        SCOPED_TRACE(c.effects);
        // The first round leaves the title marked as loaded, and the second would then skip its
        // loads without this reset.
        dc().setTitleLoaded(false);
        useResources({c.effects, "layout"});
        run(StartLayer::scene());
        // Building a map layer clears the play flag: the trace the warm-up leaves.
        dc().setInPlayScene(true);
        frames(c.framesBeforeLast);
        EXPECT_TRUE(dc().getInPlayScene());
        frames(1);
        // After the last load the flag is still set with 3 rows but cleared with 25, so it is the
        // twenty-fifth load that builds the map and not simply the last one.
        EXPECT_EQ(dc().getInPlayScene(), std::string(c.effects) == "effects3");
        // The warmed map is not added to the title, so the player still sees just the start
        // button.
        EXPECT_EQ(title()->getChildByName("SelectLevel"), nullptr);
        EXPECT_TRUE(title()->getStartButton()->isVisible());
    }
}

TEST_F(StartLayerTest, FrameAnimationsCollectTheFramesThatExist) {
    useResources({"effects25", "layout"});
    run(StartLayer::scene());
    eng::RefPtr<eng::Animation> glow = eng::AnimationCache::getInstance().getAnimation("glow");
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->frames().size(), 2u);  // glow_1.png is not in the sheet
    EXPECT_FLOAT_EQ(glow->delayPerUnit(), 0.1f);
    eng::RefPtr<eng::Animation> spark = eng::AnimationCache::getInstance().getAnimation("spark");
    ASSERT_TRUE(spark);
    // An animation with none of its frames in the sheet is still registered, but empty, so a
    // lookup by name finds it.
    EXPECT_TRUE(spark->frames().empty());
}

TEST_F(StartLayerTest, SoundTableIsBuiltAfterATenthAndPreloadedOnePerLoad) {
    useResources({"effects25", "layout"});
    run(StartLayer::scene());
    EXPECT_EQ(AudioManager::GetInstance()->soundCount(), 0u);
    // A tenth of a second is 4 steps. The frame played on showing the scene started the clock, so
    // these four complete it.
    frames(4);
    EXPECT_EQ(AudioManager::GetInstance()->soundCount(), 72u);
    // Some preloads may already have happened in the frame that built the table, so the check
    // below counts the increase.
    const int before = audioCalls("preloadEffect");
    // Eight of the 25 loads are done after these frames, so loading is still going on and each
    // frame brings one more sound.
    frames(3);
    EXPECT_EQ(audioCalls("preloadEffect"), before + 3);
    EXPECT_EQ(audioCalls("preloadEffect", "sfx_ball_swipe.mp3"), 1);
}

TEST_F(StartLayerTest, FirstRunGrantsTheOnlineRewardOfFiveMinutes) {
    run(StartLayer::scene());
    EXPECT_EQ(store().getInt("INT_INT_ITEM"), 1);
    EXPECT_FLOAT_EQ(store().getFloat("FLOAT_FLOAT_ITEM_TIME"), 300.f);
    // The granted 300 seconds are written as both the full time and the remaining time, and the
    // data center holds the same value as its live countdown.
    EXPECT_FLOAT_EQ(store().getFloat("FLOAT_FLOAT_ONLINE_TIME"), 300.f);
    EXPECT_FLOAT_EQ(dc().getItemTime(), 300.f);
}

TEST_F(StartLayerTest, LaterRunsKeepTheStoredCountdown) {
    // A stored reward item marks this as a later run, so the title leaves the countdown at 120.
    dc().SetRewardItem(2);
    dc().setItemTime(120.f);
    run(StartLayer::scene());
    EXPECT_EQ(store().getInt("INT_INT_ITEM"), 2);
    EXPECT_FLOAT_EQ(dc().getItemTime(), 120.f);
    // The full time is written by the first grant, so its absence shows that no grant took place.
    EXPECT_FALSE(store().has("FLOAT_FLOAT_ITEM_TIME"));
}

TEST_F(StartLayerTest, OnlineTickCountsDownOneSecondAndSavesEvery601Ticks) {
    run(StartLayer::scene());
    // Replaces the live countdown only. The store keeps the 300 of the first grant, which makes
    // the next save easy to see.
    dc().setItemTime(1000.f);
    frames(40 * 3);
    EXPECT_FLOAT_EQ(dc().getItemTime(), 997.f);
    EXPECT_FLOAT_EQ(store().getFloat("FLOAT_FLOAT_ONLINE_TIME"), 300.f);
    // With the 3 ticks before, this makes 601: 1000 - 601 = 399, and at that tick the value is
    // saved as well.
    frames(40 * 598);
    EXPECT_FLOAT_EQ(dc().getItemTime(), 399.f);
    EXPECT_FLOAT_EQ(store().getFloat("FLOAT_FLOAT_ONLINE_TIME"), 399.f);
}

TEST_F(StartLayerTest, OnlineTickStopsAtZero) {
    run(StartLayer::scene());
    dc().setItemTime(1.f);
    // Three ticks on a countdown of 1: it has to stay at 0 and not run on to -2.
    frames(40 * 3);
    EXPECT_FLOAT_EQ(dc().getItemTime(), 0.f);
}

TEST_F(StartLayerTest, StartButtonPressSquashesAndReleaseOpensTheMapWithAnAd) {
    run(StartLayer::scene());
    eng::ui::Button* start = title()->getStartButton();
    eng::EventDispatcher& events = eng::Director::getInstance().getEventDispatcher();
    events.queueTouch(eng::TouchPhase::Began, 0, {360, 300});
    frames(1);
    EXPECT_EQ(audioCalls("playEffect", "sfx_click_generic.mp3"), 0);  // sound table not built yet
    // Exactly one action: the squash has taken the place of the pulse and does not run on top of
    // it.
    EXPECT_EQ(start->getNumberOfRunningActions(), 1u);
    events.queueTouch(eng::TouchPhase::Ended, 0, {360, 300});
    frames(1);
    EXPECT_EQ(sim::mainLayerName(running()), "SelectLevel");
    // The advertisement is counted once per opening of the map; a cancelled press, tested below,
    // shows none.
    EXPECT_EQ(platform::PlatformBridge::getInstance().interstitialsShown(), 1);
}

TEST_F(StartLayerTest, ACancelledPressRestartsThePulseAndStays) {
    run(StartLayer::scene());
    frames(5);
    // Builds the sound table explicitly, so that the click can be counted without relying on the
    // title's own timer.
    AudioManager::GetInstance()->init();
    // A cancelled touch still clicks, since the sound belongs to the press, but it must not open
    // the map.
    touchStart(eng::TouchPhase::Cancelled);
    EXPECT_EQ(audioCalls("playEffect", "sfx_click_generic.mp3"), 1);
    EXPECT_EQ(sim::mainLayerName(running()), "StartLayer");
    frames(20);  // the squash is over; the pulse goes on
    EXPECT_EQ(title()->getStartButton()->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(platform::PlatformBridge::getInstance().interstitialsShown(), 0);
}

TEST_F(StartLayerTest, BackKeyOnTheTitleChangesNothing) {
    run(StartLayer::scene());
    eng::Director::getInstance().getEventDispatcher().queueKey(eng::KeyCode::Back, true);
    eng::Director::getInstance().getEventDispatcher().queueKey(eng::KeyCode::Back, false);
    frames(2);
    EXPECT_EQ(sim::mainLayerName(running()), "StartLayer");
}

TEST_F(StartLayerTest, MapBackKeyReturnsToTheTitleAfterATenth) {
    run(SelectLevel::scene());
    auto back = [] {
        // Only the release of the key is queued, and that is enough for the map to react.
        eng::Director::getInstance().getEventDispatcher().queueKey(eng::KeyCode::Back, false);
        frames(1);
    };
    // This first key comes before the map has been up for a tenth of a second and is ignored.
    // After four more frames the same key leads back to the title.
    back();
    EXPECT_EQ(sim::mainLayerName(running()), "SelectLevel");
    frames(4);
    back();
    EXPECT_EQ(sim::mainLayerName(running()), "StartLayer");
}

}  // namespace
