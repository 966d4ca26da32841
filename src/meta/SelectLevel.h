// The level map, alone in its scene as the layer "SelectLevel": the map
// layout, the screen's platform receiver and the title/map music. The back
// key, enabled 0.1 s after the map is built, returns to the title.
#pragma once

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "src/app/GameUtil.h"

class SelectLevel : public eng::Layer {
public:
    static constexpr const char* kLayoutFile = "Map/MapLevel_1.json";
    static constexpr float kBackKeyDelay = 0.1f;

    // A new scene holding one new map layer.
    static eng::RefPtr<eng::Scene> scene();
    static eng::RefPtr<SelectLevel> create();

    static void adjustLayoutPostion(eng::Node* node) { GameUtil::adjustLayoutPostion(node); }

    bool isBackKeyEnabled() const { return backKeyEnabled_; }
    // Null when the layout file is missing.
    eng::Node* getLayoutRoot() const { return layoutRoot_; }

protected:
    SelectLevel() = default;

private:
    bool init();
    void listenForBackKey();

    eng::Node* layoutRoot_ = nullptr;
    bool backKeyEnabled_ = false;
};
