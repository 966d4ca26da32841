// The bottom bar of the play screen: the three shot-item buttons with their
// stock counts, buy marks and lock pictures, squeezed to the bar's height,
// and the buttons' pulse, stop and wiggle. A tap on a button reaches the
// handler with the button's tag (0 rainbow, 1 fire, 2 magic) as the finger
// lifts. A missing layout leaves the bar empty.
#pragma once

#include <array>
#include <functional>

#include "engine/action/ActionInterval.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"

class GameBottom : public eng::Layer {
public:
    static constexpr const char* kLayoutFile =
        "Vesperquill_gamelayer_item_1/Vesperquill_gamelayer_item_1.ExportJson";
    static constexpr float kHeightFactor = 0.09375f;  // of the visible height
    static constexpr float kPulseScale = 1.2f;
    static constexpr float kPulseSeconds = 0.2f;
    static constexpr float kStopSeconds = 0.1f;
    static constexpr unsigned kWigglePulses = 3;

    static eng::RefPtr<GameBottom> create(eng::Size visible);

    // Counts, buy marks, buttons and locks as the stocks and introductions are now.
    void update_item_number();
    // The button of a tag (0..2), or null.
    eng::ui::Widget* button(int tag) const;
    // The loaded item's button pulses until it stops (kinds 6, 7, 8).
    void Item_scale(int kind);
    void Item_scale(eng::Node* button);
    void Stop_item_action(eng::Node* button);
    void stopAll();
    // One of the introduced items' buttons pulses three times.
    void rand_item_dou();
    float barScale() const { return scale_; }

    using TapHandler = std::function<void(int tag)>;
    void setTapHandler(TapHandler handler) { onTap_ = std::move(handler); }

protected:
    GameBottom() = default;

private:
    bool init(eng::Size visible);
    void squeeze(eng::Node& root, eng::Size visible);
    void wire();
    void refresh(int tag);
    // The buttons keep their layout height at rest; the pulse grows both ways by a fifth.
    float restScaleY(const eng::Node& button) const;
    eng::RefPtr<eng::ActionInterval> pulseOnce(const eng::Node& button) const;

    struct Slot {
        eng::ui::Widget* button = nullptr;
        eng::Node* count = nullptr;
        eng::Node* countBackground = nullptr;
        eng::Node* buyMark = nullptr;
        std::array<eng::Node*, 2> locks{};
        eng::Node* price = nullptr;
        float restScaleY = 1.f;
    };
    std::array<Slot, 3> slots_{};
    float scale_ = 1.f;
    TapHandler onTap_;
};
