// Base of every UI widget: a node that can take touches on its own box.
// A widget with touch on claims a touch that begins inside its box (in world
// space, so scaled or rotated parents work, and inside every clipping
// ancestor), reports BEGAN / MOVED / ENDED, and ends a touch released
// outside its box as CANCELED, so a button can restore itself. A disabled
// widget ignores touches. Touch events are also offered to the nearest
// ancestor widget (a scroll view takes over a drag that starts on a button).
#pragma once

#include <functional>

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Node.h"

namespace eng::ui {

enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
// Where a widget's picture comes from: a file, or a sprite frame by name.
enum class TextureResType { LOCAL, PLIST };

class Widget : public Node {
public:
    using TouchCallback = std::function<void(Widget*, TouchEventType)>;
    using ClickCallback = std::function<void(Widget*)>;

    static RefPtr<Widget> create();

    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return touchEnabled_; }
    // On by default: a claimed touch does not reach what lies below.
    void setSwallowTouches(bool on);
    bool isSwallowTouches() const { return swallow_; }
    // On by default: touch events are also offered to the ancestor widgets.
    void setPropagateTouchEvents(bool on) { propagate_ = on; }
    bool isPropagateTouchEvents() const { return propagate_; }

    void addTouchEventListener(TouchCallback cb) { touchCallback_ = std::move(cb); }
    // Called on ENDED inside the box, after the touch callback.
    void addClickEventListener(ClickCallback cb) { clickCallback_ = std::move(cb); }

    // A disabled widget ignores touches; disabling also dims it (not bright).
    virtual void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }
    // Not bright = the disabled look.
    void setBright(bool on);
    bool isBright() const { return bright_; }
    // Pressed look; set while a touch is held inside the box.
    void setHighlighted(bool on);
    bool isHighlighted() const { return highlighted_; }

    // World point inside the widget's own box.
    virtual bool hitTest(Vec2 world) const;
    // Whether children are drawn and touched only inside this box (Layout).
    virtual bool isClippingEnabled() const { return false; }
    // World point inside every clipping ancestor.
    bool isClippingParentContainsPoint(Vec2 world) const;
    Vec2 getTouchBeganPosition() const { return touchBegan_; }
    Vec2 getTouchMovePosition() const { return touchMoved_; }
    Vec2 getTouchEndPosition() const { return touchEnded_; }

    // Ends the touch this widget holds as CANCELED; the rest of that touch
    // is only passed on to the ancestors.
    void cancelTouch();
    // Offered every touch event of a descendant widget (`sender` holds the
    // touch); passes it upward.
    virtual void interceptTouchEvent(TouchEventType type, Widget* sender, const Touch& touch);

    void onEnter() override;
    void cleanup() override;

protected:
    Widget();
    // Appearance hooks for the three looks.
    virtual void onPressStateChanged() {}
    Widget* parentWidget() const;

    virtual bool onTouchBegan(Touch& touch);
    virtual void onTouchMoved(Touch& touch);
    virtual void onTouchEnded(Touch& touch);
    virtual void onTouchCancelled(Touch& touch);

private:
    void ensureListener();
    void dropListener();
    void fire(TouchEventType type);
    void propagate(TouchEventType type, const Touch& touch);

    bool touchEnabled_ = false;
    bool swallow_ = true;
    bool propagate_ = true;
    bool enabled_ = true;
    bool bright_ = true;
    bool highlighted_ = false;
    // A claimed touch in progress, and whether it was taken over.
    bool tracking_ = false;
    bool cancelled_ = false;
    Vec2 touchBegan_, touchMoved_, touchEnded_;
    RefPtr<TouchListener> listener_;
    TouchCallback touchCallback_;
    ClickCallback clickCallback_;
};

}  // namespace eng::ui
