// The exit dialog the title shows when the platform side sends "ExitGame"
// (the phone's back key): a dimmed backdrop, the question and two buttons.
// "Stay" closes it; "Quit" only clicks, since quitting is the platform
// side's business and the desktop has its own window button.
#pragma once

#include "engine/scene/ColorLayer.h"
#include "engine/ui/Widget.h"
#include "src/common/DialogBackdrop.h"
#include "src/common/GameDialog.h"

namespace eng {
class Armature;
}

class ExitGame : public eng::ColorLayer, public GameDialog {
public:
    static constexpr const char* kName = "ExitGame";
    static constexpr const char* kLayoutFile = "UI_Layout/ExitGame_1.json";
    static constexpr uint8_t kBackdropOpacity = 65;
    static constexpr float kBackdropScale = kDialogBackdropScale;
    static constexpr int kOwlZ = 10;
    static constexpr float kOwlLift = 50.f;

    static eng::RefPtr<ExitGame> create();

    void onEnter() override;

    // "Button_exit_yes" and "Button_exit_no".
    void exit_game(eng::ui::Widget* sender, eng::ui::TouchEventType type);
    void resume_game(eng::ui::Widget* sender, eng::ui::TouchEventType type);

    // Null until the dialog has entered a scene, or when missing.
    eng::Node* getLayout() const { return layout_; }
    eng::ui::Widget* getYesButton() const { return yesButton_; }
    eng::ui::Widget* getNoButton() const { return noButton_; }
    eng::Armature* getOwl() const { return owl_; }

protected:
    ExitGame();

private:
    bool init();
    void loadLayout();
    void wobbleButtons();

    eng::Node* layout_ = nullptr;
    eng::ui::Widget* yesButton_ = nullptr;
    eng::ui::Widget* noButton_ = nullptr;
    eng::Armature* owl_ = nullptr;
    bool entered_ = false;
};
