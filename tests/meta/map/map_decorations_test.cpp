// Decorations follow the page in view: the page and the one above it live.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "src/data/BubbleDataCenter.h"
#include "src/data/CsvTable.h"
#include "src/meta/MapGeometry.h"
#include "tests/meta/map/MapFixture.h"

namespace {

class MapDecorationsTest : public MapTest {
protected:
    // Folds the live tags into their groups, so several rows of one page count once.
    static std::set<int> liveGroups() {
        std::set<int> groups;
        for (const auto& [tag, group] : map()->decorations().live) groups.insert(group);
        return groups;
    }
    // Searches the scroll view itself, so a tag listed as live but never added to the scene comes
    // back null.
    static eng::Node* decoration(int tag) {
        return map()->getScrollView()->getInnerContainer()->getChildByTag(tag);
    }
    static void scrollTo(float innerY) {
        map()->getScrollView()->setInnerContainerPosition({0.f, innerY});
        // The map needs a frame to notice the new position and swap its decorations.
        frames(1);
    }
};

TEST_F(MapDecorationsTest, EachPageShowsItsOwnGroupAndTheOneAbove) {
    struct Case {
        float innerY;
        int page;
        std::set<int> groups;
    };
    // The order jumps up several pages and then back down, so groups have to be built and dropped
    // in both directions, not just one page at a time.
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
    // The last case leaves groups 1 and 2 live, so the first row of group 0 must be gone.
    EXPECT_EQ(decoration(330000), nullptr);
}

TEST_F(MapDecorationsTest, ScrollingWithinAPageKeepsTheSameDecorations) {
    openMap();
    eng::Node* bats = decoration(330000);
    ASSERT_NE(bats, nullptr);
    EXPECT_FLOAT_EQ(bats->getPositionX(), 96.f);
    // Group 0 uses the height rule of page 1, which adds no whole page: 600 - 245 = 355.
    EXPECT_FLOAT_EQ(bats->getPositionY(), 600.f - 245.f);
    scrollTo(-600.f);
    // The same pointer shows that the node was kept, not removed and built again.
    EXPECT_EQ(decoration(330000), bats);
    // One page up: group 0 leaves, group 2 arrives, group 1 stays as it was.
    eng::Node* pageTwo = decoration(330100);
    // 1300 plus the 90 pixel lead passes 1280, so page 1 is now in view. From here on bats may
    // point at a freed node and must not be read.
    scrollTo(-1300.f);
    EXPECT_EQ(decoration(330000), nullptr);
    EXPECT_EQ(decoration(330100), pageTwo);
    ASSERT_NE(decoration(330200), nullptr);
    EXPECT_FLOAT_EQ(decoration(330200)->getPositionY(), 300.f + 2 * 1280.f - 245.f);
}

// A figure standing on a level button would hide its picture and number.
TEST_F(MapDecorationsTest, NoFigureStandsOnALevelButton) {
    openMap();
    BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    // A column missing from a short row reads as empty text instead of going past its end.
    auto cell = [](const CsvRow& row, size_t i) { return i < row.size() ? row[i].second : std::string(); };
    const auto rows = dc.getButtonList();
    const auto figureRows = dc.getArmatureList();
    std::vector<eng::Vec2> buttons;
    for (size_t i = 0; i < rows.size(); ++i) {
        const CsvRow& row = rows[i];
        buttons.push_back(MapGeometry::buttonPosition(int(i), csvToFloat(cell(row, 1)),
                                                      csvToFloat(cell(row, 2)), csvToInt(cell(row, 3))));
    }
    // With no buttons the distance loop would pass without checking anything.
    ASSERT_FALSE(buttons.empty());
    int figures = 0;
    for (const CsvRow& row : figureRows) {
        // Only rows with 1 in column 5 count as figures.
        if (csvToInt(cell(row, 5)) != 1) continue;
        ++figures;
        // Column 3 is x, column 4 the height within the page and column 6 the page, counted from
        // 1.
        const eng::Vec2 at(csvToFloat(cell(row, 3)),
                           MapGeometry::decorationY(csvToFloat(cell(row, 4)), csvToInt(cell(row, 6))));
        for (size_t i = 0; i < buttons.size(); ++i)
            EXPECT_GT(at.distance(buttons[i]), 100.f)
                << cell(row, 0) << " on page " << cell(row, 6) << " covers level " << i + 1;
    }
    // Keeps the test from passing because the filter matched nothing. Adding or removing a figure
    // in the table means changing this number.
    EXPECT_EQ(figures, 14);
}

}  // namespace
