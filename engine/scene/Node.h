// The node tree: every visible or logical thing on screen is a Node. A node
// owns its children, is placed by its anchor point in its parent's space,
// and is the target of timed actions, scheduled callbacks and listeners.
//
// Transform order (parent space <- local space): translate(position),
// rotate(-rotation degrees; positive turns clockwise), scale(scaleX, scaleY),
// translate(-anchor * contentSize). Children are placed relative to the
// parent's bottom-left corner.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"

namespace eng {

class Action;
class Renderer;
class Scheduler;
class ActionManager;
class EventDispatcher;

class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    static RefPtr<Node> create();
    ~Node() override;

    // Hierarchy. Children stay sorted by local z, ties by insertion order.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZ);
    virtual void addChild(Node* child, int localZ, int tag);
    virtual void addChild(Node* child, int localZ, const std::string& name);
    void addChild(const RefPtr<Node>& child) { addChild(child.get()); }
    void addChild(const RefPtr<Node>& child, int z) { addChild(child.get(), z); }
    void addChild(const RefPtr<Node>& child, int z, int tag) { addChild(child.get(), z, tag); }
    void addChild(const RefPtr<Node>& child, int z, const std::string& name) {
        addChild(child.get(), z, name);
    }
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    // Detaches from the parent; `cleanup` also stops actions and callbacks.
    void removeFromParent(bool cleanup = true);
    Node* getParent() const { return parent_; }
    // Children in draw order (sorted on demand).
    const std::vector<RefPtr<Node>>& getChildren() const;
    size_t getChildrenCount() const { return children_.size(); }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // Depth-first search below this node (not including it).
    Node* findDescendantByName(const std::string& name) const;
    // Re-sorts this node under its parent; counts as a new insertion for ties.
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZ_; }
    uint64_t getOrderOfArrival() const { return orderOfArrival_; }

    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }

    // Geometry, in the parent's space unless said otherwise.
    virtual void setPosition(Vec2 p) {
        position_ = p;
        transformDirty_ = true;
    }
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    // Normalised anchor: (0,0) bottom-left, (0.5,0.5) centre.
    virtual void setAnchorPoint(Vec2 a) {
        anchor_ = a;
        transformDirty_ = true;
    }
    Vec2 getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }
    virtual void setContentSize(Size s) {
        size_ = s;
        transformDirty_ = true;
    }
    Size getContentSize() const { return size_; }
    void setScale(float s) {
        setScaleX(s);
        setScaleY(s);
    }
    void setScale(float sx, float sy) {
        setScaleX(sx);
        setScaleY(sy);
    }
    virtual void setScaleX(float s) {
        scaleX_ = s;
        transformDirty_ = true;
    }
    virtual void setScaleY(float s) {
        scaleY_ = s;
        transformDirty_ = true;
    }
    // The x scale (the uniform one when both are equal).
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Degrees, clockwise.
    virtual void setRotation(float degrees) {
        rotation_ = degrees;
        transformDirty_ = true;
    }
    float getRotation() const { return rotation_; }
    // Axis-aligned box of the content in the parent's space.
    Rect getBoundingBox() const;

    virtual void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    // Visible itself and every ancestor up to a running scene.
    bool isVisibleInTree() const;

    // Opacity and colour cascade: a child shows its own value times its
    // parent's displayed value (when the parent's cascade flag is on).
    virtual void setOpacity(uint8_t o);
    uint8_t getOpacity() const { return opacity_; }
    uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    virtual void setColor(Color3B c);
    Color3B getColor() const { return color_; }
    Color3B getDisplayedColor() const { return displayedColor_; }
    void setCascadeOpacityEnabled(bool on);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool on);
    bool isCascadeColorEnabled() const { return cascadeColor_; }

    // Transforms.
    AffineTransform nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    Vec2 convertToNodeSpace(Vec2 world) const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    // As above, but relative to the anchor point.
    Vec2 convertToNodeSpaceAR(Vec2 world) const;
    Vec2 convertToWorldSpaceAR(Vec2 local) const;

    // Life cycle: entering / leaving a running scene.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    // Stops this node's and its children's actions and callbacks.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // Timed actions.
    Action* runAction(Action* action);
    Action* runAction(const RefPtr<Action>& action) { return runAction(action.get()); }
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // Scheduled callbacks. Per-frame update calls update(dt).
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt);
    // Calls `fn` every `interval` seconds (0 = every frame), `repeat` extra
    // times after the first (kRepeatForever = no end), first after `delay`.
    void schedule(std::function<void(float)> fn, const std::string& key, float interval = 0.f,
                  unsigned repeat = kRepeatForever, float delay = 0.f);
    void scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    // Pauses / resumes this node's actions, callbacks and listeners.
    virtual void pause();
    virtual void resume();
    static constexpr unsigned kRepeatForever = 0xfffffffeu;

    // Drawing: visits children with z < 0, draws itself, then the rest.
    virtual void visit(Renderer& renderer, const AffineTransform& parentWorld);
    virtual void draw(Renderer& renderer, const AffineTransform& world);

    // Per-node user value (game code may keep small tokens here).
    void setUserTag(intptr_t v) { userTag_ = v; }
    intptr_t getUserTag() const { return userTag_; }

protected:
    Node();
    // Called on the child when its parent's displayed values change.
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void updateDisplayedColor(Color3B parentColor);
    // Hook for subclasses whose vertices depend on displayed colour/opacity.
    virtual void onDisplayedColorChanged() {}
    void sortChildrenIfNeeded() const;

    Scheduler& scheduler() const;
    ActionManager& actionManager() const;
    EventDispatcher& eventDispatcher() const;

private:
    void insertChild(Node* child, int z);
    void detachChild(size_t index, bool cleanup);

    Node* parent_ = nullptr;
    mutable std::vector<RefPtr<Node>> children_;
    mutable bool childrenDirty_ = false;
    int tag_ = kInvalidTag;
    std::string name_;
    int localZ_ = 0;
    uint64_t orderOfArrival_ = 0;

    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    float scaleX_ = 1.f;
    float scaleY_ = 1.f;
    float rotation_ = 0.f;
    mutable AffineTransform transform_;
    mutable bool transformDirty_ = true;

    bool visible_ = true;
    bool running_ = false;
    uint8_t opacity_ = 255;
    uint8_t displayedOpacity_ = 255;
    Color3B color_;
    Color3B displayedColor_;
    bool cascadeOpacity_ = true;
    bool cascadeColor_ = true;
    intptr_t userTag_ = 0;
};

}  // namespace eng
