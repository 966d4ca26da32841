// The pre-level, lives and coin-shop dialogs on a stand-in level map that
// records what the dialogs ask of it, with the game's real layouts and
// generated pictures, an empty store and a pinned wall clock.
#pragma once

#include <string>

#include "engine/core/WallClock.h"
#include "engine/ui/Helper.h"
#include "platform/PlatformBridge.h"
#include "src/meta/LivesHost.h"
#include "tests/app/dialogs/DialogFixture.h"

// Records the map calls instead of drawing them.
class FakeMap : public eng::Layer, public LivesHost {
public:
    static eng::RefPtr<FakeMap> create() {
        eng::RefPtr<FakeMap> map(new FakeMap());
        map->setName("SelectLevel");
        return map;
    }
    void setCurrLife(int n) override { shownLives = n; }
    void Show_heart_fly() override { ++hearts; }
    void showWindowBuyGold() override { ++coinShops; }

    int shownLives = -1;
    int hearts = 0;
    int coinShops = 0;

private:
    FakeMap() = default;
};

class PreLevelTest : public DialogTest {
protected:
    static constexpr int64_t kNow = 1700000000;

    void SetUp() override {
        DialogTest::SetUp();
        eng::WallClock::pin(kNow);
        srand48(7);
        eng::RefPtr<eng::Scene> scene = eng::Scene::create();
        eng::RefPtr<FakeMap> map = FakeMap::create();
        map_ = map.get();
        scene->addChild(map);
        run(scene);
    }

    // Adds `dialog` to the map and lets it enter and finish its pop-in
    // (0.26 s), which moves the buttons while it runs.
    template <class T>
    T* open(const eng::RefPtr<T>& dialog) {
        EXPECT_TRUE(dialog);
        map_->addChild(dialog);
        frames(12);
        return dialog.get();
    }
    static eng::Node* find(eng::Node* root, const char* name) {
        return eng::ui::Helper::seekNodeByName(root, name);
    }
    static void tapNamed(eng::Node* root, const char* name) {
        eng::Node* node = find(root, name);
        ASSERT_NE(node, nullptr) << name;
        tap(node);
    }
    static platform::PlatformBridge& bridge() { return platform::PlatformBridge::getInstance(); }
    static void seconds(float s) { frames(int(s * 40.f + 0.5f)); }

    FakeMap* map_ = nullptr;
};
