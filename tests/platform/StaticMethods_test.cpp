/*
 * Calls the bridge by class name, method name and signature text, as a caller without typed access
 * would. The return value tells whether the lookup succeeded, while a boolean method's own answer
 * comes back through the last argument. The fixture destroys the bridge after each test so its
 * counters start from zero.
 */
#include "platform/StaticMethods.h"

#include <gtest/gtest.h>

#include "platform/PlatformBridge.h"
#include "support/EngineFixture.h"

namespace {

class StaticMethodsTest : public ogtest::EngineTest {
protected:
    void TearDown() override {
        platform::PlatformBridge::destroyInstance();
        EngineTest::TearDown();
    }
};

TEST_F(StaticMethodsTest, KnownMethodsReachTheBridge) {
    using platform::kActivityClass;
    EXPECT_TRUE(platform::callStaticVoidMethod(kActivityClass, "showInterAd", "()V"));
    EXPECT_TRUE(platform::callStaticVoidMethod(kActivityClass, "playVideoAd", "()V"));
    platform::PlatformBridge& bridge = platform::PlatformBridge::getInstance();
    EXPECT_EQ(bridge.interstitialsShown(), 1);
    EXPECT_EQ(bridge.videoRequests(), 1);
    bool has = false;
    EXPECT_TRUE(platform::callStaticBooleanMethod(kActivityClass, "hasVideoAd", "()Z", has));
    EXPECT_TRUE(has);
    bridge.setVideoAvailable(false);
    // Still true with the video switched off: the method was found, and its answer of false goes
    // into has.
    EXPECT_TRUE(platform::callStaticBooleanMethod(kActivityClass, "hasVideoAd", "()Z", has));
    EXPECT_FALSE(has);
}

struct Lookup {
    const char* cls;
    const char* method;
    const char* signature;
};

class FailedLookupTest : public StaticMethodsTest, public ::testing::WithParamInterface<Lookup> {};

TEST_P(FailedLookupTest, IsSkipped) {
    const Lookup& l = GetParam();
    // Starts as true so that a failed lookup that wrote false would show.
    bool result = true;
    EXPECT_FALSE(platform::callStaticVoidMethod(l.cls, l.method, l.signature));
    EXPECT_FALSE(platform::callStaticBooleanMethod(l.cls, l.method, l.signature, result));
    EXPECT_TRUE(result);  // untouched
    // A near miss on the class or signature of showInterAd must not reach the bridge either.
    EXPECT_EQ(platform::PlatformBridge::getInstance().interstitialsShown(), 0);
}

// Each case spoils one part of a good call: the class, the argument list, the method name, and the
// return type. Both the void and the boolean call must refuse every one of them.
INSTANTIATE_TEST_SUITE_P(Cases, FailedLookupTest,
                         ::testing::Values(Lookup{"com/other/App", "showInterAd", "()V"},
                                           Lookup{platform::kActivityClass, "showInterAd", "(I)V"},
                                           Lookup{platform::kActivityClass, "shareScore", "()V"},
                                           Lookup{platform::kActivityClass, "hasVideoAd", "()V"}));

}  // namespace
