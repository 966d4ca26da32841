/*
 * Keeps a tree in which a parent owns its children and each child points back without owning.
 * Transforms are computed on demand and cached, while displayed colour and opacity are pushed down
 * the tree as soon as they change. Actions, callbacks and listeners live in the Director's
 * managers under the node's address; entering the scene resumes them, leaving pauses them, and
 * cleanup() or destruction removes them. Child order is sorted lazily, when getChildren() is
 * called.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/action/ActionManager.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/sched/Scheduler.h"

namespace eng {

namespace {
// Shared by all nodes; the growing number orders siblings that have the same z.
uint64_t gArrivalCounter = 0;
}  // namespace

Node::Node() = default;

Node::~Node() {
    // A child may outlive its parent through another reference, so its back pointer must not
    // dangle.
    for (auto& child : children_) child->parent_ = nullptr;
    Director& d = Director::getInstance();
    // The managers know this node by its address, and scheduled lambdas capture `this`, so nothing
    // may stay registered past this point.
    d.getActionManager().removeAllActionsFromTarget(this);
    d.getScheduler().unscheduleAllForTarget(this);
    d.getEventDispatcher().removeEventListenersForTarget(this);
}

RefPtr<Node> Node::create() { return RefPtr<Node>(new Node()); }

Scheduler& Node::scheduler() const { return Director::getInstance().getScheduler(); }
ActionManager& Node::actionManager() const { return Director::getInstance().getActionManager(); }
EventDispatcher& Node::eventDispatcher() const { return Director::getInstance().getEventDispatcher(); }

// ---- hierarchy --------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->localZ_ : 0); }

void Node::addChild(Node* child, int localZ) {
    // A child that already has a parent is ignored, not moved: detach it first. The overloads
    // below test this before writing the tag or name, so a refused child is left unchanged.
    if (!child || child->parent_ || child == this) return;
    insertChild(child, localZ);
}

void Node::addChild(Node* child, int localZ, int tag) {
    if (!child || child->parent_ || child == this) return;
    child->tag_ = tag;
    insertChild(child, localZ);
}

void Node::addChild(Node* child, int localZ, const std::string& name) {
    if (!child || child->parent_ || child == this) return;
    child->name_ = name;
    insertChild(child, localZ);
}

void Node::insertChild(Node* child, int z) {
    children_.emplace_back(child);
    child->parent_ = this;
    child->localZ_ = z;
    child->orderOfArrival_ = ++gArrivalCounter;
    childrenDirty_ = true;
    // Colour and opacity are settled before onEnter(), so the child enters with its inherited
    // values. 255 and white are the neutral factors when this node does not cascade.
    child->updateDisplayedOpacity(cascadeOpacity_ ? displayedOpacity_ : 255);
    child->updateDisplayedColor(cascadeColor_ ? displayedColor_ : Color3B::white());
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::detachChild(size_t index, bool cleanup) {
    RefPtr<Node> child = children_[index];  // keeps it alive through onExit
    // Exit and cleanup run while parent_ is still set, so the child's hooks can still reach its
    // parent. Without cleanup its actions and callbacks stay registered, paused, and resume when
    // it enters again.
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    for (size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) {
            detachChild(i, cleanup);
            return;
        }
    }
}

void Node::removeChildByTag(int tag, bool cleanup) { removeChild(getChildByTag(tag), cleanup); }

void Node::removeChildByName(const std::string& name, bool cleanup) {
    removeChild(getChildByName(name), cleanup);
}

// Works from the back, so an erase has no later elements to shift.
void Node::removeAllChildren(bool cleanup) {
    while (!children_.empty()) detachChild(children_.size() - 1, cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::sortChildrenIfNeeded() const {
    if (!childrenDirty_) return;
    // Lowest z first, then earliest arrival: z 0, 5, 0 added in that order becomes first, third,
    // second.
    std::stable_sort(children_.begin(), children_.end(), [](const RefPtr<Node>& a, const RefPtr<Node>& b) {
        if (a->localZ_ != b->localZ_) return a->localZ_ < b->localZ_;
        return a->orderOfArrival_ < b->orderOfArrival_;
    });
    childrenDirty_ = false;
}

const std::vector<RefPtr<Node>>& Node::getChildren() const {
    // The reference is to the live vector, so adding or removing children while looping over it
    // breaks the loop; the life-cycle methods below copy it for that reason.
    sortChildrenIfNeeded();
    return children_;
}

Node* Node::getChildByTag(int tag) const {
    // Searches the stored order without sorting, so among duplicates the match can change after a
    // sort.
    for (const auto& c : children_)
        if (c->tag_ == tag) return c.get();
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

Node* Node::findDescendantByName(const std::string& name) const {
    // Direct children are all tried before any subtree is entered, so a child wins over a deeper
    // node of the same name.
    for (const auto& c : getChildren())
        if (c->name_ == name) return c.get();
    for (const auto& c : getChildren())
        if (Node* found = c->findDescendantByName(name)) return found;
    return nullptr;
}

void Node::setLocalZOrder(int z) {
    localZ_ = z;
    // A fresh arrival number puts the node after its siblings of equal z, even when z itself does
    // not change.
    orderOfArrival_ = ++gArrivalCounter;
    if (parent_) parent_->childrenDirty_ = true;
}

// ---- geometry ---------------------------------------------------------------

AffineTransform Node::nodeToParentTransform() const {
    // Whatever changes position, rotation, scale, anchor or size must set transformDirty_, or the
    // old matrix stays in use.
    if (!transformDirty_) return transform_;
    // Negated so that positive degrees turn clockwise with y up: at 90 the x axis maps to (0, -1).
    float rad = -degToRad(rotation_);
    float cs = std::cos(rad), sn = std::sin(rad);
    Vec2 ap = getAnchorPointInPoints();
    AffineTransform t;
    t.a = cs * scaleX_;
    t.b = sn * scaleX_;
    t.c = -sn * scaleY_;
    t.d = cs * scaleY_;
    // Chosen so that the anchor lands exactly on position_. Scale 2, anchor (50, 50) and position
    // (100, 100) give tx = 100 - 2 * 50 = 0, and the anchor maps to 2 * 50 + 0 = 100.
    t.tx = position_.x - (t.a * ap.x + t.c * ap.y);
    t.ty = position_.y - (t.b * ap.x + t.d * ap.y);
    transform_ = t;
    transformDirty_ = false;
    return t;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // Each ancestor goes on the left, so the node's own transform applies first and the root's
    // last. The product is not cached; each call climbs to the root.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform().concat(t);
    return t;
}

AffineTransform Node::worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }

Vec2 Node::convertToNodeSpace(Vec2 world) const { return worldToNodeTransform().apply(world); }
Vec2 Node::convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }
Vec2 Node::convertToNodeSpaceAR(Vec2 world) const {
    // The AR variants measure from the anchor point instead of the node's origin.
    return convertToNodeSpace(world) - getAnchorPointInPoints();
}
Vec2 Node::convertToWorldSpaceAR(Vec2 local) const {
    return convertToWorldSpace(local + getAnchorPointInPoints());
}

Rect Node::getBoundingBox() const {
    // In the parent's space and from this node's own size only; children do not widen it.
    return nodeToParentTransform().applyRect({0.f, 0.f, size_.width, size_.height});
}

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    // A node outside the running scene counts as hidden, even if every visible_ flag is set.
    return running_;
}

// ---- colour and opacity -----------------------------------------------------

void Node::setOpacity(uint8_t o) {
    opacity_ = o;
    uint8_t parentOpacity = 255;
    if (parent_ && parent_->cascadeOpacity_) parentOpacity = parent_->displayedOpacity_;
    updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // Computed in int, so 255 * 255 does not overflow; opacity 128 under a parent showing 128
    // gives 16384 / 255 = 64.
    displayedOpacity_ = static_cast<uint8_t>(opacity_ * parentOpacity / 255);
    onDisplayedColorChanged();
    // With the cascade off, children get the neutral 255 and show their own opacity.
    uint8_t pass = cascadeOpacity_ ? displayedOpacity_ : 255;
    for (auto& c : children_) c->updateDisplayedOpacity(pass);
}

void Node::setColor(Color3B c) {
    color_ = c;
    Color3B parentColor = Color3B::white();
    if (parent_ && parent_->cascadeColor_) parentColor = parent_->displayedColor_;
    updateDisplayedColor(parentColor);
}

void Node::updateDisplayedColor(Color3B parent) {
    displayedColor_ = {static_cast<uint8_t>(color_.r * parent.r / 255),
                       static_cast<uint8_t>(color_.g * parent.g / 255),
                       static_cast<uint8_t>(color_.b * parent.b / 255)};
    onDisplayedColorChanged();
    Color3B pass = cascadeColor_ ? displayedColor_ : Color3B::white();
    for (auto& c : children_) c->updateDisplayedColor(pass);
}

void Node::setCascadeOpacityEnabled(bool on) {
    cascadeOpacity_ = on;
    // Only what the children receive changes; this node's displayed opacity stays as it was.
    uint8_t pass = on ? displayedOpacity_ : 255;
    for (auto& c : children_) c->updateDisplayedOpacity(pass);
}

void Node::setCascadeColorEnabled(bool on) {
    cascadeColor_ = on;
    Color3B pass = on ? displayedColor_ : Color3B::white();
    for (auto& c : children_) c->updateDisplayedColor(pass);
}

// ---- life cycle -------------------------------------------------------------

void Node::onEnter() {
    // Set first, so a child added during onEnter() enters at once through insertChild(); the
    // running_ test below then keeps it from entering twice.
    running_ = true;
    // Copy: a child's onEnter may add or remove siblings.
    std::vector<RefPtr<Node>> kids = getChildren();
    for (auto& c : kids)
        if (c->parent_ == this && !c->running_) c->onEnter();
    // Also starts what was registered before entry, since runAction() and schedule() add it paused
    // on a node that is not running. A manual pause() made earlier is undone here.
    resume();
}

void Node::onEnterTransitionDidFinish() {
    std::vector<RefPtr<Node>> kids = getChildren();
    for (auto& c : kids)
        if (c->parent_ == this) c->onEnterTransitionDidFinish();
}

void Node::onExit() {
    pause();
    // Cleared before the children exit, so a child added by one of their hooks is not entered.
    running_ = false;
    std::vector<RefPtr<Node>> kids = getChildren();
    for (auto& c : kids)
        if (c->parent_ == this && c->running_) c->onExit();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    eventDispatcher().removeEventListenersForTarget(this);
    // Copied because a child's cleanup may change the list; the references also keep the children
    // alive through the loop.
    std::vector<RefPtr<Node>> kids = children_;
    for (auto& c : kids) c->cleanup();
}

// ---- actions ----------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // Returns the same pointer, so the caller can keep it for stopAction().
    actionManager().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() { actionManager().removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { actionManager().removeAction(action); }
void Node::stopActionByTag(int tag) { actionManager().removeActionByTag(tag, this); }
void Node::stopAllActionsByTag(int tag) { actionManager().removeAllActionsByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return actionManager().getActionByTag(tag, this); }
size_t Node::getNumberOfRunningActions() const {
    return actionManager().getNumberOfRunningActionsInTarget(this);
}

// ---- scheduling -------------------------------------------------------------

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void Node::scheduleUpdateWithPriority(int priority) {
    // The lambda holds a plain `this`; unscheduling in the destructor is what keeps it from being
    // called on a dead node.
    scheduler().scheduleUpdate(this, priority, !running_, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() { scheduler().unscheduleUpdate(this); }

void Node::update(float) {}

void Node::schedule(std::function<void(float)> fn, const std::string& key, float interval, unsigned repeat,
                    float delay) {
    scheduler().schedule(std::move(fn), this, interval, repeat, delay, !running_, key);
}

void Node::scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key) {
    // Interval and repeat are both 0, so the delay alone sets the time of the call.
    schedule(std::move(fn), key, 0.f, 0, delay);
}

void Node::unschedule(const std::string& key) { scheduler().unschedule(key, this); }
bool Node::isScheduled(const std::string& key) const { return scheduler().isScheduled(key, this); }

void Node::unscheduleAllCallbacks() { scheduler().unscheduleAllForTarget(this); }

void Node::pause() {
    scheduler().pauseTarget(this);
    actionManager().pauseTarget(this);
    eventDispatcher().pauseEventListenersForTarget(this);
}

void Node::resume() {
    scheduler().resumeTarget(this);
    actionManager().resumeTarget(this);
    eventDispatcher().resumeEventListenersForTarget(this);
}

// ---- drawing ----------------------------------------------------------------

void Node::visit(Renderer& renderer, const AffineTransform& parentWorld) {
    if (!visible_) return;
    AffineTransform world = parentWorld.concat(nodeToParentTransform());
    const auto& kids = getChildren();
    size_t i = 0;
    // Children with negative z are drawn behind this node and the rest in front: z -1, 0, 2 draws
    // -1, the node, 0, 2. This relies on getChildren() having sorted them.
    for (; i < kids.size() && kids[i]->localZ_ < 0; ++i) kids[i]->visit(renderer, world);
    draw(renderer, world);
    for (; i < kids.size(); ++i) kids[i]->visit(renderer, world);
}

void Node::draw(Renderer&, const AffineTransform&) {}

}  // namespace eng
