// The pre-level dialog "StartLevel" over the level map: the level's number
// and stars, the three start boosters (from stock, or bought with coins on
// the spot) and the start button, which spends a life and opens the play
// screen. LockLevel adds the magic potions on top of it.
//
// Coins paid for a booster stay paid only when its level starts: whatever
// way the dialog leaves the screen otherwise (close button, the map's back
// key, a scene change), every still-selected bought booster is refunded.
#pragma once

#include <cstdint>

#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "src/common/GameDialog.h"

class LivesHost;

class StartLevel : public eng::Layer, public GameDialog {
public:
    static constexpr int kBoosters = 3;
    // Coins per booster bought on the spot: ten-ball, lava, sprite.
    static constexpr int kPrices[kBoosters] = {2000, 2000, 3000};
    // Start taps are ignored this long after opening (seconds).
    static constexpr float kStartDelay = 0.5f;
    static constexpr uint8_t kBackdropOpacity = 65;
    static constexpr const char* kLayoutFile = "UI_Layout/start_Level_1.json";
    static constexpr const char* kRankingFile = "UI_Layout/RankingUi.json";

    // The dialog for `level`; the caller adds it to the map layer.
    static eng::RefPtr<StartLevel> createLevel(int level);

    // What the start button does once the stock and potion are settled:
    // spends a life (false, and nothing else, when none is left), makes
    // `level` the current one, reads its level file and replaces the
    // running scene with the play screen. `potion` 0 none, 1..3.
    static bool playLevel(int level, int potion, const bool boosters[kBoosters]);

    int getLevel() const { return level_; }
    bool isStartEnabled() const { return startEnabled_; }
    // Slots 0..2 (ten-ball, lava, sprite).
    bool isBoosterSelected(int slot) const { return boosters_[slot].selected; }
    bool isBoosterBought(int slot) const { return boosters_[slot].paid; }
    // The start button has launched the level.
    bool hasLaunched() const { return launched_; }

    void onEnter() override;
    void onExit() override;

protected:
    StartLevel() = default;
    bool init(int level, const char* name, const char* layoutFile);
    eng::Node* layout() const { return layout_; }
    // The widget of that name in the dialog's layout, or null.
    eng::Node* widget(const char* name) const;
    // The map this dialog sits on, or null.
    LivesHost* map() const;

    // The count label inside slot k's count layer (0-based).
    virtual const char* countLabelName(int slot) const;
    // The potion handed to the play screen (0 none); takes it from stock.
    virtual int takeChosenPotion() { return 0; }

private:
    struct Booster {
        bool unlocked = false;
        bool inStock = false;
        bool selected = false;
        // Its price was taken from the coins when it was selected.
        bool paid = false;
        eng::Node* mark = nullptr;
        eng::Node* countLayer = nullptr;
        eng::Node* emptyLayer = nullptr;
    };

    void setUpHeader();
    void setUpRanking();
    void setUpBooster(int slot);
    void preselectBooster();
    void setSelected(int slot, bool selected);
    void toggleBooster(int slot);
    void refundBought();
    void enableStart();
    void start();
    void listenBooster(eng::Node* node, int slot);
    void touchBooster(int slot, eng::ui::TouchEventType type);
    void touchClose(eng::ui::TouchEventType type);
    void touchStart(eng::ui::TouchEventType type);

    int level_ = 0;
    eng::Node* layout_ = nullptr;
    eng::Node* mask_ = nullptr;
    eng::Node* startButton_ = nullptr;
    Booster boosters_[kBoosters];
    bool startEnabled_ = false;
    bool launched_ = false;
};
