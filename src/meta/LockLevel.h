// The pre-level dialog "LockLevel", opened instead of StartLevel once the
// magic school is open: the boosters of StartLevel plus one magic potion
// (red 1, yellow 2, blue 3) to take along. It also follows the school's
// brew every frame: the brewing potion's slot shows the time left on a
// clock, and a brew that runs out while the dialog is open finishes here.
#pragma once

#include <functional>

#include "engine/scene/DrawNode.h"
#include "src/meta/StartLevel.h"

class LockLevel : public StartLevel {
public:
    static constexpr int kPotions = 3;
    static constexpr const char* kLayoutFile = "UI_Layout/start_Level_2.json";
    // The magic school's explanation dialog for potion index 0..2; until
    // one is registered the help buttons open nothing.
    using ExplainMaker = std::function<eng::RefPtr<eng::Node>(int index)>;

    static eng::RefPtr<LockLevel> createLevel(int level);
    static void setExplainMaker(ExplainMaker maker);

    // The chosen potion, 0 (none) or 1..3.
    int getChosenPotion() const { return chosen_ + 1; }
    // The explanation a help button opens for potion index 0..2.
    static int explainIndex(int index);

    void update(float dt) override;

protected:
    LockLevel() = default;
    const char* countLabelName(int slot) const override;
    int takeChosenPotion() override;

private:
    struct Potion {
        eng::Node* button = nullptr;
        eng::Node* picture = nullptr;
        eng::Node* choice = nullptr;
        eng::Node* frame = nullptr;
        eng::Node* brew = nullptr;
        eng::Node* pointer = nullptr;
        eng::Node* time = nullptr;
        // The clock face and the pie that uncovers it.
        eng::Node* face = nullptr;
        eng::DrawNode* clock = nullptr;
    };

    void initPotions();
    void setUpPotion(int index);
    void setUpClock(Potion& p);
    void preselectPotion();
    void refreshPotions();
    void refreshPotion(int index);
    void choose(int index);
    void showBrew(int index, int64_t remaining);
    void hideBrew();
    void finishBrew();
    void openExplain(int index);
    void touchPotion(int index, eng::ui::TouchEventType type);
    void touchHelp(int index, eng::ui::TouchEventType type);

    Potion potions_[kPotions];
    // Index of the chosen potion, -1 for none.
    int chosen_ = -1;
    // A finished brew has been picked for the player once.
    bool finishedShown_ = false;
};
