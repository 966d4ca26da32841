// The about dialog the title's about button opens: the game's name and a
// few words, closed by its button.
#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "src/common/GameDialog.h"

class CAboutLayer : public eng::Layer, public GameDialog {
public:
    static constexpr const char* kName = "CAboutLayer";
    static constexpr const char* kLayoutFile = "UI_Layout/ZireRovu_1.json";

    static eng::RefPtr<CAboutLayer> create();

    void touchButtonExit(eng::ui::Widget* sender, eng::ui::TouchEventType type);

    // Null when the layout or the button is missing.
    eng::Node* getLayout() const { return layout_; }
    eng::ui::Widget* getExitButton() const { return exitButton_; }

protected:
    CAboutLayer() = default;

private:
    bool init();

    eng::Node* layout_ = nullptr;
    eng::ui::Widget* exitButton_ = nullptr;
};
