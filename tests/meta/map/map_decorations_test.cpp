// Decorations follow the page in view: the page and the one above it live.
#include <algorithm>
#include <set>

#include "tests/meta/map/MapFixture.h"

namespace {

class MapDecorationsTest : public MapTest {
protected:
    static std::set<int> liveGroups() {
        std::set<int> groups;
        for (const auto& [tag, group] : map()->decorations().live) groups.insert(group);
        return groups;
    }
    static eng::Node* decoration(int tag) {
        return map()->getScrollView()->getInnerContainer()->getChildByTag(tag);
    }
    static void scrollTo(float innerY) {
        map()->getScrollView()->setInnerContainerPosition({0.f, innerY});
        frames(1);
    }
};

TEST_F(MapDecorationsTest, EachPageShowsItsOwnGroupAndTheOneAbove) {
    struct Case {
        float innerY;
        int page;
        std::set<int> groups;
    };
    const Case cases[] = {
        {0.f, 0, {0, 1}},
        {-3840.f, 3, {3, 4}},
        {-6968.f, 5, {5, 6}},
        {-1190.f, 1, {1, 2}},
    };
    openMap();
    for (const Case& c : cases) {
        scrollTo(c.innerY);
        EXPECT_EQ(map()->decorations().page, c.page) << c.innerY;
        EXPECT_EQ(liveGroups(), c.groups) << c.innerY;
        // Three rows per page in env.csv; every live one is in the scroll view.
        EXPECT_EQ(map()->decorations().live.size(), 6u) << c.innerY;
        for (const auto& [tag, group] : map()->decorations().live) {
            ASSERT_NE(decoration(tag), nullptr) << tag;
            EXPECT_EQ(decoration(tag)->getLocalZOrder(), 2);
        }
    }
    EXPECT_EQ(decoration(330000), nullptr);
}

TEST_F(MapDecorationsTest, ScrollingWithinAPageKeepsTheSameDecorations) {
    openMap();
    eng::Node* bats = decoration(330000);
    ASSERT_NE(bats, nullptr);
    EXPECT_FLOAT_EQ(bats->getPositionX(), 96.f);
    EXPECT_FLOAT_EQ(bats->getPositionY(), 370.f - 245.f);
    scrollTo(-600.f);
    EXPECT_EQ(decoration(330000), bats);
    // One page up: group 0 leaves, group 2 arrives, group 1 stays as it was.
    eng::Node* pageTwo = decoration(330100);
    scrollTo(-1300.f);
    EXPECT_EQ(decoration(330000), nullptr);
    EXPECT_EQ(decoration(330100), pageTwo);
    ASSERT_NE(decoration(330200), nullptr);
    EXPECT_FLOAT_EQ(decoration(330200)->getPositionY(), 330.f + 2 * 1280.f - 245.f);
}

}  // namespace
