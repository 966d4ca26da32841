/*
 * Turns a WidgetDesc tree into live nodes. build gets a node from createFor, lays the shared
 * properties over it with applyCommon, then builds each child and hands it to addChildTo, which
 * settles its position and attaches it. That order matters: the position shift reads the parent's
 * anchor and changes the child's position, so both need their common properties by then.
 */
#include "engine/ui/LayoutBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"

namespace eng::ui {

namespace {

// One positive side is enough; 0 x 0 means that the desc asks for no size of its own.
bool hasSize(const WidgetDesc& d) { return d.size.width > 0.f || d.size.height > 0.f; }

void applyLayout(Layout& l, const WidgetDesc& d) {
    // setBackGroundColor also switches the background to solid, so without a colour the type is
    // left alone and the opacity is not applied.
    if (d.hasBackgroundColor) {
        l.setBackGroundColor(d.backgroundColor);
        l.setBackGroundColorOpacity(d.backgroundOpacity);
    }
    if (!d.image.empty()) {
        l.setBackGroundImageCapInsets(d.capInsets);
        l.setBackGroundImageScale9Enabled(d.scale9);
        l.setBackGroundImage(d.image);
    }
    l.setClippingEnabled(d.clipping);
    // Called even for 0 x 0, because Layout::setContentSize builds the solid quad used for the
    // background and the clip stencil.
    l.setContentSize(d.size);
}

RefPtr<Node> makeButton(const WidgetDesc& d) {
    RefPtr<Button> b = Button::create();
    b->setCapInsets(d.capInsets);
    b->setScale9Enabled(d.scale9);
    b->loadTextures(d.normal, d.pressed, d.disabled);
    if (hasSize(d)) {
        b->ignoreContentAdaptWithSize(false);
        b->setContentSize(d.size);
    }
    if (!d.text.empty()) {
        b->setTitleFontName(d.font);
        b->setTitleFontSize(d.fontSize);
        b->setTitleText(d.text);
        b->setTitleColor(d.textColor);
    }
    if (d.pressedZoom != 0.f) {
        b->setPressedActionEnabled(true);
        b->setZoomScale(d.pressedZoom);
    }
    return b;
}

RefPtr<Node> makeImageView(const WidgetDesc& d) {
    RefPtr<ImageView> v = ImageView::create();
    v->setCapInsets(d.capInsets);
    v->setScale9Enabled(d.scale9);
    v->loadTexture(d.image);
    if (hasSize(d)) {
        // With scale9 off, leaving adaption on would let the next refresh resize the box: a 200 x
        // 50 desc with a 64 x 64 picture would go back to 64 x 64.
        v->ignoreContentAdaptWithSize(false);
        v->setContentSize(d.size);
    }
    return v;
}

RefPtr<Node> makeText(const WidgetDesc& d) {
    RefPtr<Text> t = Text::create(d.text, d.font, d.fontSize);
    t->setTextHorizontalAlignment(d.hAlign);
    t->setTextVerticalAlignment(d.vAlign);
    t->setTextAreaSize(d.areaSize);
    if (d.outline) t->enableOutline(d.outlineColor, d.outlineSize);
    return t;
}

RefPtr<Node> makeLoadingBar(const WidgetDesc& d) {
    RefPtr<LoadingBar> bar = LoadingBar::create();
    bar->setCapInsets(d.capInsets);
    bar->setScale9Enabled(d.scale9);
    bar->loadTexture(d.image);
    // Without scale9 the desc's size is only a fallback, used when the bar still has zero width
    // after the load.
    if (d.scale9 || bar->getContentSize().width == 0.f) bar->setContentSize(d.size);
    bar->setDirection(d.fromRight ? LoadingBar::Direction::RIGHT : LoadingBar::Direction::LEFT);
    bar->setPercent(d.percent);
    return bar;
}

RefPtr<Node> makeScrollView(const WidgetDesc& d) {
    RefPtr<ScrollView> v = ScrollView::create();
    applyLayout(*v, d);
    using Dir = ScrollView::Direction;
    // With neither flag set the view scrolls vertically.
    v->setDirection(d.scrollVertical && d.scrollHorizontal ? Dir::BOTH
                    : d.scrollHorizontal                   ? Dir::HORIZONTAL
                                                           : Dir::VERTICAL);
    v->setInnerContainerSize(d.innerSize);
    v->setBounceEnabled(d.bounce);
    v->setInertiaScrollEnabled(d.inertia);
    return v;
}

RefPtr<Node> makeLayout(RefPtr<Layout> l, const WidgetDesc& d) {
    applyLayout(*l, d);
    return l;
}

}  // namespace

RefPtr<Node> LayoutBuilder::createFor(const WidgetDesc& d) {
    switch (d.type) {
        case WidgetType::Node: {
            RefPtr<Node> n = Node::create();
            n->setContentSize(d.size);
            return n;
        }
        case WidgetType::Widget: {
            RefPtr<Widget> w = Widget::create();
            w->setContentSize(d.size);
            return w;
        }
        case WidgetType::Layout:
            return makeLayout(Layout::create(), d);
        case WidgetType::PageView:
            return makeLayout(PageView::create(), d);
        case WidgetType::ScrollView:
            return makeScrollView(d);
        case WidgetType::Button:
            return makeButton(d);
        case WidgetType::ImageView:
            return makeImageView(d);
        case WidgetType::Text:
            return makeText(d);
        case WidgetType::TextBMFont: {
            RefPtr<TextBMFont> t = TextBMFont::create(d.text, d.font);
            t->setAlignment(d.hAlign);
            return t;
        }
        case WidgetType::TextAtlas:
            return TextAtlas::create(d.text, d.charMap, d.itemWidth, d.itemHeight, d.startChar);
        case WidgetType::LoadingBar:
            return makeLoadingBar(d);
    }
    // Reached only when type holds none of the enumerators; build then drops the node with its
    // children.
    return nullptr;
}

void LayoutBuilder::applyCommon(Node& node, const WidgetDesc& d) {
    node.setName(d.name);
    node.setTag(d.tag);
    node.setAnchorPoint(d.anchor);
    node.setPosition(d.position);
    node.setScale(d.scale.x, d.scale.y);
    node.setRotation(d.rotation);
    node.setCascadeOpacityEnabled(d.cascadeOpacity);
    node.setOpacity(d.opacity);
    node.setColor(d.color);
    node.setVisible(d.visible);
    auto* w = dynamic_cast<Widget*>(&node);
    if (!w) return;
    w->setTouchEnabled(d.touchEnabled);
    w->setSwallowTouches(d.swallowTouches);
    w->setEnabled(d.enabled);
    // Comes after setEnabled and only ever turns brightness off, so a true flag leaves whatever
    // state setEnabled produced.
    if (!d.bright) w->setBright(false);
}

void LayoutBuilder::addChildTo(Node& parent, const RefPtr<Node>& child, const WidgetDesc& d) {
    auto* pages = dynamic_cast<PageView*>(&parent);
    auto* page = dynamic_cast<Layout*>(child.get());
    // A Layout under a PageView becomes a page and keeps its stored position here. Any other child
    // of a PageView is attached the ordinary way, also unshifted, because a PageView is itself a
    // Layout.
    if (pages && page) {
        pages->addPage(page);
        page->setLocalZOrder(d.z);
        return;
    }
    // With the parent's anchor at (50, 20) points, a stored (-10, 5) becomes (40, 25) from the
    // parent's bottom-left corner.
    if (!dynamic_cast<Layout*>(&parent))
        child->setPosition(child->getPosition() + parent.getAnchorPointInPoints());
    parent.addChild(child.get(), d.z);
}

RefPtr<Node> LayoutBuilder::build(const WidgetDesc& desc) {
    RefPtr<Node> node = createFor(desc);
    if (!node) return nullptr;
    applyCommon(*node, desc);
    // Recursion goes as deep as the desc; trees from LayoutParser stay within its kMaxDepth. A
    // child that yields null is left out and its siblings are still added.
    for (const WidgetDesc& c : desc.children)
        if (RefPtr<Node> child = build(c)) addChildTo(*node, child, c);
    return node;
}

}  // namespace eng::ui
