/*
 * Checks the notification center: who is called for a posted name, in what order, and what happens
 * when handlers add, remove or post during a delivery. Observers are told apart by the address of
 * an int in the fixture, and they log that int's value. The center is one shared instance, so each
 * test ends by destroying it.
 */
#include "engine/notify/NotificationCenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ReleasePool.h"
#include "engine/notify/StringObject.h"

namespace {

using eng::NotificationCenter;
using eng::Ref;
using Log = std::vector<std::string>;

class NotificationCenterTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The stored handlers refer to this fixture and must not outlive it, so the center goes
        // first. Draining the pool then frees the objects that are waiting there for release.
        NotificationCenter::destroyInstance();
        eng::ReleasePool::instance().drain();
    }

    static NotificationCenter& center() { return NotificationCenter::getInstance(); }

    // Observer `tag` logs "<tag>" when it hears `name`.
    void observe(int& tag, const std::string& name) {
        // The address of the tag identifies the observer and its value is what gets logged.
        // Capturing by reference works because the tags are members that live as long as the test.
        center().addObserver(
            &tag, [this, &tag](Ref*) { log_.push_back(std::to_string(tag)); }, name);
    }

    Log log_;
    int one = 1, two = 2, three = 3;
};

TEST_F(NotificationCenterTest, ObserversOfTheNameAreCalledInTheOrderAdded) {
    observe(two, "go");
    observe(one, "go");
    observe(three, "other");
    center().postNotification("go");
    EXPECT_EQ(log_, (Log{"2", "1"}));
}

TEST_F(NotificationCenterTest, TheObjectIsHandedToTheObserver) {
    std::string heard;
    center().addObserver(
        &one, [&](Ref* obj) { heard = static_cast<eng::StringObject*>(obj)->getString(); }, "Java_call_C");
    // Posting calls the observers before it returns, so the temporary string object lives long
    // enough.
    center().postNotification("Java_call_C", eng::StringObject::create("hello").get());
    EXPECT_EQ(heard, "hello");
}

TEST_F(NotificationCenterTest, RemovalStopsDeliveryForThatNameOnly) {
    observe(one, "a");
    observe(one, "b");
    observe(two, "a");
    center().removeObserver(&one, "a");
    center().postNotification("a");
    center().postNotification("b");
    center().removeAllObservers(&one);
    center().postNotification("b");
    // The "2" comes from the post of "a", the "1" from the first post of "b". The last post finds
    // no observer.
    EXPECT_EQ(log_, (Log{"2", "1"}));
}

TEST_F(NotificationCenterTest, AddingTheSameObserverAndNameTwiceKeepsOne) {
    observe(one, "a");
    observe(one, "a");
    center().postNotification("a");
    EXPECT_EQ(log_, Log{"1"});
}

// The first post logs 1 and then 2: three is removed before its turn, while two is unaffected. The
// second post reaches only two.
TEST_F(NotificationCenterTest, AnObserverRemovedDuringAPostIsNotCalledAfterwards) {
    center().addObserver(
        &one,
        [&](Ref*) {
            log_.push_back("1");
            center().removeAllObservers(&one);  // itself
            center().removeObserver(&three, "a");
        },
        "a");
    observe(two, "a");
    observe(three, "a");
    center().postNotification("a");
    center().postNotification("a");
    EXPECT_EQ(log_, (Log{"1", "2", "2"}));
}

TEST_F(NotificationCenterTest, AnObserverAddedDuringAPostWaitsForTheNextOne) {
    center().addObserver(
        &one,
        [&](Ref*) {
            log_.push_back("1");
            // Runs again in the second post, where two is already registered for "a", so it is not
            // added twice.
            observe(two, "a");
        },
        "a");
    center().postNotification("a");
    EXPECT_EQ(log_, Log{"1"});
    center().postNotification("a");
    EXPECT_EQ(log_, (Log{"1", "1", "2"}));
}

TEST_F(NotificationCenterTest, APostInsideAPostDeliversToEveryoneStillThere) {
    center().addObserver(
        &one,
        [&](Ref*) {
            log_.push_back("outer");
            center().postNotification("inner");
        },
        "outer");
    observe(two, "inner");
    center().postNotification("outer");
    EXPECT_EQ(log_, (Log{"outer", "2"}));
}

}  // namespace
