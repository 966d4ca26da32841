// When the save store could not be read at start-up and was set aside, the
// map tells the player once, in a note across the top that lets touches
// through and goes away by itself.
#include <algorithm>
#include <fstream>

#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "src/app/GameStart.h"
#include "src/data/GameStore.h"
#include "src/meta/StoreNotice.h"
#include "tests/meta/map/MapFixture.h"

namespace {

class MapStoreNoticeTest : public MapTest {
protected:
    // Starts the game again on a damaged store file.
    void restartOnDamagedStore() {
        GameStart::appEnd();
        GameStore::close();
        std::ofstream(scratch_.folder() / GameStore::kFileName, std::ios::binary) << "scribbled over";
        ::testing::internal::CaptureStderr();
        ASSERT_TRUE(scratch_.open());
        ::testing::internal::GetCapturedStderr();
        GameStart::appStart();
    }
    static eng::Node* notice() { return map() ? map()->getChildByName(StoreNotice::kName) : nullptr; }
    static std::string noticeText() {
        for (const auto& child : notice()->getChildren())
            if (auto* text = dynamic_cast<eng::ui::Text*>(child.get())) return text->getString();
        return {};
    }
};

TEST_F(MapStoreNoticeTest, ASetAsideStoreIsToldOnceAndTheNoteGoesAwayByItself) {
    restartOnDamagedStore();
    openMap();
    frames(1);
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(noticeText(), StoreNotice::kText);
    seconds(StoreNotice::kShownFor - 0.5f);
    EXPECT_NE(notice(), nullptr);
    seconds(1.f);
    EXPECT_EQ(notice(), nullptr);
    openMap();
    frames(2);
    EXPECT_EQ(notice(), nullptr) << "told once";
}

TEST_F(MapStoreNoticeTest, ASoundStoreBringsNoNote) {
    openMap();
    frames(2);
    EXPECT_EQ(notice(), nullptr);
}

TEST_F(MapStoreNoticeTest, AMapBuiltOnlyToWarmUpLeavesTheNoteForTheMapThatIsShown) {
    restartOnDamagedStore();
    { eng::RefPtr<SelectLevel> warmUp = SelectLevel::create(); }
    openMap();
    frames(1);
    EXPECT_NE(notice(), nullptr);
}

TEST_F(MapStoreNoticeTest, TouchesOnTheNoteReachTheMapBelow) {
    int logins = 0;
    MapHooks::get().loginReward = [&](int) {
        ++logins;
        return eng::RefPtr<eng::Node>();
    };
    restartOnDamagedStore();
    openMap();
    frames(1);
    ASSERT_NE(notice(), nullptr);
    // A point on both the note and the daily button under it.
    const eng::Node* daily = eng::ui::Helper::seekNodeByName(map()->getLayoutRoot(), "Button_Login");
    ASSERT_NE(daily, nullptr);
    const eng::Vec2 lowest = daily->convertToWorldSpace({0.f, 0.f});
    const eng::Vec2 highest =
        daily->convertToWorldSpace({daily->getContentSize().width, daily->getContentSize().height});
    const float noteBottom = notice()->getPosition().y;
    ASSERT_GT(highest.y, noteBottom + 4.f) << "the daily button reaches under the note";
    const eng::Vec2 at{(lowest.x + highest.x) / 2, std::max(lowest.y, noteBottom) + 2.f};
    touch(eng::TouchPhase::Began, at);
    touch(eng::TouchPhase::Ended, at);
    EXPECT_EQ(logins, 1);
}

}  // namespace
