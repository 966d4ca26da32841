/*
 * Follows the end of the game in order: the running screen leaves and saves into the game state,
 * the state is written to the store, and the store closes. A test that reads the result has to
 * reopen the store and call appStart() before it asks for the state again. The singletons have to
 * come back as if new, and a second end must do no harm.
 */
#include "src/app/GameStart.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/PlatformBridge.h"
#include "src/common/AudioManager.h"
#include "src/common/GameUtil.h"
#include "src/data/BubbleDataCenter.h"
#include "tests/app/AppFixture.h"

namespace {

// Saves coins into the game state as it leaves the screen, as the map does.
class SavesOnExit : public eng::Node {
public:
    explicit SavesOnExit(int coins) : coins_(coins) {}
    // The coins are set during the exit itself, so they are kept if the screen leaves before the
    // state is saved and dropped.
    void onExit() override {
        BubbleDataCenter::getInstance()->setGold(coins_);
        eng::Node::onExit();
    }

private:
    int coins_;
};

class GameStartTest : public AppTest {
protected:
    static void runScreenSaving(int coins) {
        eng::RefPtr<eng::Scene> scene = eng::Scene::create();
        scene->addChild(eng::RefPtr<SavesOnExit>(new SavesOnExit(coins)));
        run(scene);
    }
};

TEST_F(GameStartTest, GameEndLetsTheScreenSaveIntoTheStateAndTheStateIntoTheStore) {
    runScreenSaving(4321);
    GameStart::gameEnd();
    EXPECT_FALSE(BubbleDataCenter::hasInstance());
    // gameEnd() closed the store, so it has to be open again before appStart() can load the 4321
    // coins from it.
    ASSERT_TRUE(scratch_.open());
    GameStart::appStart();
    EXPECT_EQ(BubbleDataCenter::getInstance()->getGold(), 4321);
}

TEST_F(GameStartTest, GameEndLeavesTheGamesSingletonsFresh) {
    runScreenSaving(10);
    platform::PlatformBridge::getInstance().showInterAd();
    AudioManager::GetInstance()->init();
    GameUtil::setFixedSeed(99);
    // These two assertions show that there is something to reset. Without them the zeros below
    // would prove nothing.
    ASSERT_EQ(platform::PlatformBridge::getInstance().interstitialsShown(), 1);
    ASSERT_GT(AudioManager::GetInstance()->soundCount(), 0u);
    GameStart::gameEnd();
    EXPECT_EQ(eng::Director::getInstance().getRunningScene(), nullptr);
    EXPECT_EQ(platform::PlatformBridge::getInstance().interstitialsShown(), 0);
    EXPECT_EQ(AudioManager::GetInstance()->soundCount(), 0u);
    EXPECT_EQ(GameUtil::fixedSeed(), std::nullopt);
    EXPECT_FALSE(store().setInt("INT_INT_UNLOCK_NUM", 3)) << "the store is closed";
}

TEST_F(GameStartTest, GameEndIsHarmlessWhenRepeatedOrWithNothingUp) {
    GameStart::gameEnd();
    GameStart::gameEnd();
    EXPECT_FALSE(BubbleDataCenter::hasInstance());
    EXPECT_EQ(eng::Director::getInstance().getRunningScene(), nullptr);
}

}  // namespace
