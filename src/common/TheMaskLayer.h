// An invisible full-screen layer that claims and swallows every touch (and
// every turn of the mouse wheel) while it listens. Dialogs sit on one so the screen below stays still; each
// screen's platform receiver keeps one to block input while the platform
// shows something over the game.
#pragma once

#include <cstdint>

#include "engine/input/EventDispatcher.h"
#include "engine/scene/ColorLayer.h"

class TheMaskLayer : public eng::ColorLayer {
public:
    // Transparent black, listening at once.
    static eng::RefPtr<TheMaskLayer> create();

    // On: swallow touches again (if not already); off: let them through.
    void SetTouchEnable(bool on);
    bool isListening() const { return listener_ != nullptr; }
    // Black with this alpha (the shop dialogs dim with 102).
    void set_black(uint8_t alpha);

    void onExit() override;

protected:
    TheMaskLayer();

private:
    void listen();
    void stopListening();

    eng::RefPtr<eng::TouchListener> listener_;
    eng::RefPtr<eng::ScrollListener> wheel_;
};
