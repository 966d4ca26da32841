/*
 * Launches the application object inside the test process and looks at what it leaves in the view,
 * the director, the file search paths and the store. launch() builds and starts it; quit() takes
 * down the director and then the application but leaves the store open, so a later launch() in the
 * same test reads what the earlier one saved. The launch count and the online countdown are
 * checked across that boundary.
 */
#include "src/app/GameApplication.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/app/View.h"
#include "src/common/GameUtil.h"
#include "src/data/BubbleDataCenter.h"
#include "src/data/LevelHeaders.h"
#include "src/sim/Snapshot.h"
#include "tests/app/AppFixture.h"

namespace {

class GameApplicationTest : public AppTest {
protected:
    void TearDown() override {
        // The application has to go before the base class takes down what it runs on.
        app_.reset();
        AppTest::TearDown();
    }
    void launch() {
        GameApplication::Settings settings;
        settings.resourceDirs = {appDataDir() + "/layout"};
        app_ = std::make_unique<GameApplication>(settings);
        // A failed ASSERT leaves launch() but not the test that called it, which goes on with its
        // own expectations.
        ASSERT_TRUE(app_->applicationDidFinishLaunching());
    }
    // Ends the process: the application goes, the store stays.
    void quit() {
        eng::Director::destroyInstance();
        app_.reset();
    }

    std::unique_ptr<GameApplication> app_;
};

TEST_F(GameApplicationTest, LaunchSetsUpTheDesktopViewAndShowsTheTitle) {
    launch();
    eng::View* view = eng::View::current();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->title(), "Orbglimmers");
    EXPECT_FLOAT_EQ(view->frameZoomFactor(), 0.7f);
    EXPECT_FALSE(view->isDisplayStats());
    EXPECT_EQ(view->frameSize(), (eng::Size{720.f, 1280.f}));
    eng::Director& director = eng::Director::getInstance();
    EXPECT_DOUBLE_EQ(director.getAnimationInterval(), 1.0 / 40.0);
    EXPECT_EQ(director.getVisibleSize(), (eng::Size{720.f, 1280.f}));
    EXPECT_EQ(sim::mainLayerName(running()), "StartLayer");
    EXPECT_EQ(eng::FileUtils::getInstance().searchPaths().front(), appDataDir() + "/layout/");
}

TEST_F(GameApplicationTest, AnExistingViewIsKept) {
    // A view made before the launch keeps its title and its zoom of 1, where a launch without one
    // sets 0.7.
    eng::View::create("phone").setFrameZoomFactor(1.f);
    launch();
    EXPECT_EQ(eng::View::current()->title(), "phone");
    EXPECT_FLOAT_EQ(eng::View::current()->frameZoomFactor(), 1.f);
}

TEST_F(GameApplicationTest, LaunchCountsUpToFiveAndStaysThere) {
    // The count rises by one per launch until 5, then the sixth and seventh launch leave it there.
    const int expected[] = {1, 2, 3, 4, 5, 5, 5};
    for (int count : expected) {
        launch();
        EXPECT_EQ(store().getInt("user_data_game_count"), count);
        quit();
    }
    EXPECT_TRUE(store().getBool("user_data_game_ingame"));
    EXPECT_TRUE(store().getBool("user_data_game_CANPINGJIA"));
}

TEST_F(GameApplicationTest, ProcessEndWritesTheOnlineCountdownBack) {
    launch();
    frames(1);
    BubbleDataCenter::getInstance()->setItemTime(42.f);
    quit();
    EXPECT_FLOAT_EQ(store().getFloat("FLOAT_FLOAT_ONLINE_TIME"), 42.f);
}

TEST_F(GameApplicationTest, AFixedSeedReplacesTheTimeOfDay) {
    GameUtil::setFixedSeed(1234);
    launch();
    const long first = lrand48();
    srand48(1234);
    // The numbers agree if the launch seeded the generator with 1234 and drew nothing from it
    // afterwards. A draw added to the launch after the seeding would shift the sequence and break
    // this.
    EXPECT_EQ(first, lrand48());
}

TEST_F(GameApplicationTest, BackgroundStopsTheFrameLoopAndForegroundRestartsIt) {
    launch();
    app_->applicationDidEnterBackground();
    EXPECT_TRUE(eng::Director::getInstance().isLoopPaused());
    app_->applicationWillEnterForeground();
    EXPECT_FALSE(eng::Director::getInstance().isLoopPaused());
}

}  // namespace
