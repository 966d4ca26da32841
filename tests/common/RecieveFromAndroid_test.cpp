/*
 * Sends text messages through the notification centre, as the platform side does, and checks how
 * the receiver reacts. The receiver is a child of a screen layer: the layer's name decides which
 * messages count, and the dialogs they reach are found by name among the layer's children. Most
 * work is put off, by a frame or by about 0.2 seconds, so tests send first, then run frames, then
 * look. The fake dialogs write into one shared log, which shows both what was called and in which
 * order.
 */
#include "src/common/RecieveFromAndroid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/notify/StringObject.h"
#include "src/common/DialogFactory.h"
#include "src/common/PlatformTargets.h"
#include "src/common/TheMaskLayer.h"
#include "src/data/BubbleDataCenter.h"
#include "tests/app/AppFixture.h"

namespace {

using Log = std::vector<std::string>;

// Stand-ins for the dialogs the messages reach: each records what was asked.
class FakeOnline : public eng::Layer, public OnlineRewardTarget {
public:
    // Keeps a reference to the fixture's log, so the fake must not be used after the fixture is
    // gone.
    explicit FakeOnline(Log& log) : log_(log) {}
    void getProps() override { log_.push_back("getProps"); }
    Log& log_;
};
class FakeGate : public eng::Layer, public LevelGateTarget {
public:
    explicit FakeGate(Log& log) : log_(log) {}
    void buyLevel() override { log_.push_back("buyLevel"); }
    Log& log_;
};
class FakeReward : public eng::Layer, public LevelRewardTarget {
public:
    explicit FakeReward(Log& log) : log_(log) {}
    void close() override { log_.push_back("close"); }
    Log& log_;
};
class FakeBar : public eng::Layer, public ItemCountTarget {
public:
    explicit FakeBar(Log& log) : log_(log) {}
    void update_item_number() override { log_.push_back("update_item_number"); }
    Log& log_;
};

class ReceiverTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // The factory's maker is shared by all tests, so it is set here and cleared again in
        // TearDown.
        DialogFactory::setExitDialog([] {
            eng::RefPtr<eng::Node> n = eng::Node::create();
            n->setName("ExitGame");
            return n;
        });
    }
    void TearDown() override {
        DialogFactory::setExitDialog(nullptr);
        AppTest::TearDown();
    }

    // A running scene with a screen layer named `screen` holding a receiver.
    void screen(const std::string& name) {
        eng::RefPtr<eng::Scene> scene = eng::Scene::create();
        screen_ = eng::Layer::create().get();
        screen_->setName(name);
        scene->addChild(screen_);
        receiver_ = RecieveFromAndroid::create().get();
        screen_->addChild(receiver_, 9999);
        run(scene);
    }
    template <class T>
    void dialog(const char* name) {
        // Built with `new` because the fakes need the log as a constructor argument; after
        // `addChild` the screen holds its own reference.
        eng::RefPtr<T> d(new T(log_));
        d->setName(name);
        screen_->addChild(d);
    }
    static void send(const std::string& text) {
        eng::RefPtr<eng::StringObject> obj = eng::StringObject::create(text);
        eng::NotificationCenter::getInstance().postNotification(RecieveFromAndroid::kNotification, obj.get());
    }

    // Neither pointer owns its node: the running scene does, and the next `screen()` call replaces
    // both.
    eng::Node* screen_ = nullptr;
    RecieveFromAndroid* receiver_ = nullptr;
    Log log_;
};

TEST_F(ReceiverTest, IsNamedAndOwnsAMaskThatDoesNotBlockAtStart) {
    screen("StartLayer");
    EXPECT_EQ(receiver_->getName(), "RecieveFromAndroid");
    ASSERT_NE(receiver_->getMask(), nullptr);
    EXPECT_FALSE(receiver_->getMask()->isListening());
}

TEST_F(ReceiverTest, SharedOnlineRewardArrivesAfterTwoTenthsOfASecond) {
    struct Case {
        const char* screen;
        Log expected;
    };
    for (const Case& c :
         {Case{"GameScene", {"getProps", "update_item_number"}}, Case{"SelectLevel", {"getProps"}}}) {
        // The log belongs to the fixture and would otherwise still hold the first screen's
        // entries.
        log_.clear();
        screen(c.screen);
        dialog<FakeOnline>("onlineLayer");
        dialog<FakeBar>("GameBottom");
        send("Share_back_Online");
        frames(8);  // a new action's first step starts its clock
        EXPECT_TRUE(log_.empty()) << c.screen;
        // The first of the eight frames counts no time, so seven steps have passed and fall short
        // of the delay; this ninth frame completes it.
        frames(1);
        // The item bar is present on both screens, yet only the game screen refreshes it, after
        // the props are granted.
        EXPECT_EQ(log_, c.expected) << c.screen;
    }
}

TEST_F(ReceiverTest, MapDialogsReactToTheirMessages) {
    screen("SelectLevel");
    dialog<FakeGate>("AndroidLockLevel");
    dialog<FakeReward>("LevelReward");
    send("Share_back_Lock");
    send("JL");
    // The two delays run side by side, so nine frames are enough for both, and they finish in the
    // order sent.
    frames(9);
    EXPECT_EQ(log_, (Log{"buyLevel", "close"}));
}

TEST_F(ReceiverTest, MessagesWithoutTheirDialogOrScreenDoNothing) {
    struct Case {
        const char* screen;
        const char* message;
    };
    const Case cases[] = {
        {"SelectLevel", "Share_back_Lock"}, {"SelectLevel", "JL"},       {"SelectLevel", "Share_back_Online"},
        {"StartLayer", "Share_back_Lock"},  {"GameScene", "JL"},         {"SelectLevel", "ExitGame"},
        {"GameScene", "ExitGame"},          {"SelectLevel", "whatever"}, {"GameScene", "Share_back_Online"},
    };
    for (const Case& c : cases) {
        screen(c.screen);
        // With the bar present, a handler that refreshed it despite the missing online dialog
        // would leave a log entry.
        dialog<FakeBar>("GameBottom");
        // Counted after the bar is added, so an exit dialog put on the wrong screen would show as
        // one child more.
        const size_t children = screen_->getChildrenCount();
        send(c.message);
        // One frame past the longest delay, so a late handler would have run by now.
        frames(10);
        EXPECT_TRUE(log_.empty()) << c.screen << " " << c.message;
        EXPECT_EQ(screen_->getChildrenCount(), children) << c.screen << " " << c.message;
    }
}

TEST_F(ReceiverTest, ExitGameOnTheTitleAddsTheExitDialogNextFrame) {
    screen("StartLayer");
    send("ExitGame");
    // Sending only schedules the dialog; it must not be on the screen before a frame has run.
    EXPECT_EQ(screen_->getChildByTag(RecieveFromAndroid::kExitDialogTag), nullptr);
    frames(1);
    eng::Node* exit = screen_->getChildByTag(RecieveFromAndroid::kExitDialogTag);
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->getName(), "ExitGame");
    EXPECT_EQ(exit->getLocalZOrder(), RecieveFromAndroid::kExitDialogZ);
}

TEST_F(ReceiverTest, RepeatedExitRequestsKeepOneExitDialogUntilItCloses) {
    screen("StartLayer");
    auto exitDialogs = [this] {
        int n = 0;
        // Counted by hand, since `getChildByTag` returns a single node and would hide a duplicate.
        for (const auto& child : screen_->getChildren())
            n += child->getTag() == RecieveFromAndroid::kExitDialogTag;
        return n;
    };
    // Neither message finds a dialog at sending time, so a check made only then would let both
    // through. The existing dialog has to be looked for when each one is handled.
    send("ExitGame");
    send("ExitGame");  // both handled on the same frame
    frames(1);
    send("ExitGame");
    frames(1);
    EXPECT_EQ(exitDialogs(), 1);

    screen_->getChildByTag(RecieveFromAndroid::kExitDialogTag)->removeFromParent();
    send("ExitGame");
    frames(1);
    EXPECT_EQ(exitDialogs(), 1) << "a closed dialog can be asked for again";
}

TEST_F(ReceiverTest, SwitchMessagesSetTheStateFlagsNextFrame) {
    screen("SelectLevel");
    BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    // Cleared first, so that the later change to true is visible whatever the flags were at the
    // start.
    send("ward_false");
    send("wx_false");
    frames(1);
    EXPECT_FALSE(dc.getIsShowWard());
    EXPECT_FALSE(dc.getIsShowWeixin());
    send("ward_true");
    send("wx_true");
    // Still the old value: the flag changes on the next frame, not inside the send.
    EXPECT_FALSE(dc.getIsShowWard());
    frames(1);
    EXPECT_TRUE(dc.getIsShowWard());
    EXPECT_TRUE(dc.getIsShowWeixin());
}

TEST_F(ReceiverTest, TouchMaskBlocksEverythingUntilReleased) {
    screen("GameScene");
    int touches = 0;
    eng::RefPtr<eng::TouchListener> below = eng::TouchListener::create();
    // The comma expression counts the touch, then returns true to claim it.
    below->onTouchBegan = [&touches](eng::Touch&) { return ++touches, true; };
    eng::Director::getInstance().getEventDispatcher().addListenerWithSceneGraphPriority(below.get(), screen_);
    auto tap = [] {
        eng::EventDispatcher& events = eng::Director::getInstance().getEventDispatcher();
        // Queued touches are delivered while a frame runs, hence the `frames(1)` that ends the
        // tap.
        events.queueTouch(eng::TouchPhase::Began, 0, {360, 640});
        events.queueTouch(eng::TouchPhase::Ended, 0, {360, 640});
        frames(1);
    };
    tap();
    EXPECT_EQ(touches, 1);
    // This message takes effect inside the send, so a tap in the very next frame is already
    // blocked.
    send("Touch_trueNow");
    EXPECT_TRUE(receiver_->getMask()->isListening());  // at once
    tap();
    EXPECT_EQ(touches, 1);
    send("Touch_false");
    EXPECT_TRUE(receiver_->getMask()->isListening());
    // The release waits for a frame; without this one the next tap could still meet the mask.
    frames(1);
    tap();
    // Two, not three: the tap made under the mask is lost, not delivered after the release.
    EXPECT_EQ(touches, 2);
}

TEST_F(ReceiverTest, ListensOnlyWhileInAScene) {
    screen("SelectLevel");
    // Holds a reference across the removal; the parent's may be the last one, and the receiver is
    // used again below.
    eng::RefPtr<RecieveFromAndroid> keep(receiver_);
    receiver_->removeFromParent();
    send("Touch_trueNow");
    EXPECT_FALSE(receiver_->getMask()->isListening());
    screen_->addChild(keep);
    // Returning to the scene must subscribe it again, not just on its first entry.
    send("Touch_trueNow");
    EXPECT_TRUE(receiver_->getMask()->isListening());
}

TEST_F(ReceiverTest, ALeavingReceiverDropsItsPendingHandlers) {
    screen("SelectLevel");
    dialog<FakeGate>("AndroidLockLevel");
    send("Share_back_Lock");
    // Long enough for the delay to have started, too short for it to end, so the handler is
    // pending when the receiver leaves.
    frames(2);
    receiver_->removeFromParent();
    frames(10);
    // The gate dialog is still on the screen, so an empty log means the handler was dropped, not
    // that it lacked a target.
    EXPECT_TRUE(log_.empty());
}

}  // namespace
