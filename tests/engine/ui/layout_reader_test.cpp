/*
 * Builds node trees from layout files through LayoutReader and checks them against the values in
 * ui_fixture.json. The fixture loads that file anew for each test into root, and find looks up a
 * widget in it by name and type. The tree stays off the stage unless a test adds it to the scene,
 * which only the touch test needs. Other tests write broken files into the temporary asset folder
 * and check how failures are cached, counted and logged.
 */
#include "UiTest.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"

namespace {

using namespace eng;
using namespace eng::ui;

class LayoutReaderTest : public ogtest::UiTest {
protected:
    void SetUp() override {
        // Has to come first: it sets the search paths through which the layout file and its
        // pictures are found.
        UiTest::SetUp();
        root = LayoutReader::createNodeWithFile("ui_fixture.json");
    }
    RefPtr<Node> root;

    template <class T>
    T* find(const std::string& name) {
        // The cast yields null for a missing name as well as for a widget of another type, so one
        // comparison with nullptr checks both.
        return dynamic_cast<T*>(Helper::seekNodeByName(root.get(), name));
    }
};

TEST_F(LayoutReaderTest, FindsEveryWidgetByNameWithItsType) {
    ASSERT_TRUE(root);
    EXPECT_NE(find<Layout>("Panel_1"), nullptr);
    EXPECT_NE(find<Button>("Button_start"), nullptr);
    EXPECT_NE(find<ImageView>("Image_icon"), nullptr);
    EXPECT_NE(find<Text>("Text_label"), nullptr);
    EXPECT_NE(find<LoadingBar>("ProgressBar_8"), nullptr);
    EXPECT_NE(find<TextAtlas>("Atlas_score"), nullptr);
    EXPECT_NE(find<TextBMFont>("Bitmap_level"), nullptr);
    EXPECT_NE(find<ScrollView>("Scroll_list"), nullptr);
    EXPECT_NE(find<Button>("Button_inside"), nullptr);
    EXPECT_NE(find<PageView>("Page_world"), nullptr);
    // The unknown widget type is left out with its subtree.
    EXPECT_EQ(Helper::seekNodeByName(root.get(), "Unknown_1"), nullptr);
    EXPECT_EQ(Helper::seekNodeByName(root.get(), "Lost"), nullptr);
    // The lookups by tag and by name have to end at the same object, not just at equal ones.
    EXPECT_EQ(Helper::seekWidgetByTag(root.get(), 7), find<Layout>("Panel_1"));
}

// For Text_label the sum is: the centre anchor of a 200 x 20 image lies at (100, 10), and the
// stored offset (5, 5) from there gives (105, 15). Button_start keeps its negative x because its
// parent is a Layout.
TEST_F(LayoutReaderTest, LayoutChildrenKeepStoredPositionsOtherParentsShiftThem) {
    ASSERT_TRUE(root);
    auto* panel = find<Layout>("Panel_1");
    EXPECT_EQ(panel->getPosition(), Vec2(10, 20));
    EXPECT_EQ(panel->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // Child of a Layout: as stored (the game applies the anchor shift).
    EXPECT_EQ(find<Button>("Button_start")->getPosition(), Vec2(-50, 40));
    // Child of an ImageView (200 x 20, anchor centre): moved to its bottom-left space.
    EXPECT_EQ(find<Text>("Text_label")->getPosition(), Vec2(105, 15));
    // A scroll view hands its children to the inner container, so that is the parent to expect.
    EXPECT_EQ(find<Button>("Button_inside")->getParent(),
              find<ScrollView>("Scroll_list")->getInnerContainer());
}

TEST_F(LayoutReaderTest, AppliesCommonAndTypeProperties) {
    ASSERT_TRUE(root);
    auto* panel = find<Layout>("Panel_1");
    EXPECT_EQ(panel->getTag(), 7);
    EXPECT_EQ(panel->getContentSize(), Size(400, 300));
    EXPECT_EQ(panel->getBackGroundColorType(), Layout::BackGroundColorType::SOLID);
    EXPECT_EQ(panel->getBackGroundColorOpacity(), 128);

    auto* button = find<Button>("Button_start");
    EXPECT_EQ(button->getContentSize(), Size(100, 40));
    EXPECT_EQ(button->getLocalZOrder(), 3);
    EXPECT_TRUE(button->isTouchEnabled());
    EXPECT_EQ(button->getTitleText(), "Go");
    EXPECT_EQ(button->getTitleColor(), (Color3B{255, 0, 0}));
    EXPECT_TRUE(button->isPressedActionEnabled());

    auto* image = find<ImageView>("Image_icon");
    // The content size is the unscaled one: it stays 200 wide although scaleX is 2.
    EXPECT_EQ(image->getContentSize(), Size(200, 20));
    EXPECT_EQ(image->getScaleX(), 2.f);
    EXPECT_EQ(image->getRotation(), 30.f);
    EXPECT_EQ(image->getOpacity(), 128);
    EXPECT_FALSE(image->isTouchEnabled());

    auto* text = find<Text>("Text_label");
    EXPECT_EQ(text->getString(), "Hi");
    EXPECT_EQ(text->getColor(), (Color3B{0, 255, 0}));
    EXPECT_EQ(text->getTextHorizontalAlignment(), TextHAlign::Center);
    EXPECT_EQ(text->getDisplayedOpacity(), 128);  // cascaded from the image

    auto* bar = find<LoadingBar>("ProgressBar_8");
    EXPECT_EQ(bar->getPercent(), 40.f);
    EXPECT_EQ(bar->getDirection(), LoadingBar::Direction::RIGHT);
    EXPECT_FALSE(bar->isVisible());

    auto* scroll = find<ScrollView>("Scroll_list");
    EXPECT_TRUE(scroll->isClippingEnabled());
    EXPECT_EQ(scroll->getInnerContainerSize(), Size(200, 400));
    EXPECT_EQ(scroll->getDirection(), ScrollView::Direction::VERTICAL);

    auto* pages = find<PageView>("Page_world");
    // Asserted rather than expected, as getPage(1) is dereferenced below.
    ASSERT_EQ(pages->getPageCount(), 2);
    EXPECT_EQ(pages->getPage(1)->getName(), "page_1");
    // Pages lie side by side, so page 1 starts one page width to the right of page 0.
    EXPECT_EQ(pages->getPage(1)->getPosition(), Vec2(300, 0));
}

TEST_F(LayoutReaderTest, ParsesOnceAndBuildsFreshTrees) {
    auto first = LayoutReader::loadData("ui_fixture.json");
    RefPtr<Node> again = LayoutReader::createNodeWithFile("ui_fixture.json");
    // The same pointer comes back, so the parsed data is shared, while the nodes built from it are
    // new for each call.
    EXPECT_EQ(LayoutReader::loadData("ui_fixture.json"), first);
    // SetUp and this test use the file four times and leave one entry. The count also relies on no
    // layout of an earlier test remaining in the cache.
    EXPECT_EQ(LayoutReader::cachedFileCount(), 1u);
    ASSERT_TRUE(again);
    EXPECT_NE(again, root);
}

TEST_F(LayoutReaderTest, MissingOrMalformedFileGivesNullAndOneLogEntry) {
    writeFile("broken.json", R"({"root": {"type": "Layout", )");
    // Clears the entries of earlier calls, so the count below covers this loop alone.
    log::resetMissingAssets();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(LayoutReader::createNodeWithFile("nowhere.json"));
        EXPECT_FALSE(LayoutReader::createTimeline("nowhere.json"));
        EXPECT_FALSE(LayoutReader::createNodeWithFile("broken.json"));
    }
    // Nine failed calls give two entries, one per file name. Asking for a node or for a timeline
    // of the same file makes no difference.
    EXPECT_EQ(log::missingAssetCount(), 2u);
}

TEST_F(LayoutReaderTest, AMalformedFileIsNamedInOneWarningWithoutVerbose) {
    writeFile("cut.json", R"({"root": {"type": "Button", "name": "Button_start")");
    log::resetMissingAssets();
    log::setVerbose(false);
    ::testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(LayoutReader::createNodeWithFile("cut.json"));
    const std::string err = ::testing::internal::GetCapturedStderr();
    // rfind with position 0 only matches at the very start, so this is a "starts with" check.
    EXPECT_EQ(err.rfind("[warn] cut.json: malformed layout", 0), 0u) << err;
    // The first newline is also the last character, so there is exactly one line. An empty text
    // would pass here, since both sides become npos; the check above is the one that catches it.
    EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
}

TEST_F(LayoutReaderTest, WidgetsOnTheStageTakeTouchesAfterLoading) {
    ASSERT_TRUE(root);
    // Touches are dispatched to widgets of the running scene, and until now the tree was not part
    // of it.
    scene().addChild(root);
    auto* panel = find<Layout>("Panel_1");
    auto* button = find<Button>("Button_start");
    int ended = 0;
    // Adds 1 for ENDED and 0 for the other event types.
    button->addTouchEventListener([&](Widget*, TouchEventType t) { ended += t == TouchEventType::ENDED; });
    Vec2 centre = button->convertToWorldSpace({50, 20});
    // Panel anchor (0.5, 0.5) of 400 x 300 at (10, 20): bottom-left at (-190, -130).
    EXPECT_EQ(centre, Vec2(-190 - 50, -130 + 40));
    // The button's centre was at (-240, -90), outside the stage. The shift brings it to (160,
    // 310), and the world position is then worked out again for the touches.
    panel->setPosition(panel->getPosition() + Vec2(400, 400));
    centre = button->convertToWorldSpace({50, 20});
    touch(TouchPhase::Began, centre);
    touch(TouchPhase::Ended, centre);
    EXPECT_EQ(ended, 1);
}

}  // namespace
