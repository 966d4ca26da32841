/*
 * Draws one of three pictures for the current look, with an optional title on top. Picture and
 * scale9 changes end in refresh, which picks the box size and passes it to setContentSize; that
 * rebuilds all three quad sets and centres the title, so draw only has to choose an index. The
 * title is created on first need and is drawn and updated by the button itself.
 */
#include "engine/ui/Button.h"

#include <cmath>

namespace eng::ui {

RefPtr<Button> Button::create() {
    RefPtr<Button> b(new Button());
    b->setTouchEnabled(true);
    return b;
}

RefPtr<Button> Button::create(const std::string& normal, const std::string& pressed,
                              const std::string& disabled, TextureResType type) {
    RefPtr<Button> b = create();
    b->loadTextures(normal, pressed, disabled, type);
    return b;
}

// Leaves the quads as they are; callers refresh once after their last load.
void Button::load(int index, const PictureRef& ref) {
    if (ref.empty()) return;
    pictures_[index].load(ref);
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureResType type) {
    loadTextures(WidgetPicture::refFor(normal, type), WidgetPicture::refFor(pressed, type),
                 WidgetPicture::refFor(disabled, type));
}

void Button::loadTextures(const PictureRef& normal, const PictureRef& pressed, const PictureRef& disabled) {
    load(0, normal);
    load(1, pressed);
    load(2, disabled);
    refresh();
}

void Button::loadTextureNormal(const std::string& name, TextureResType type) {
    load(0, WidgetPicture::refFor(name, type));
    refresh();
}

void Button::loadTexturePressed(const std::string& name, TextureResType type) {
    load(1, WidgetPicture::refFor(name, type));
    refresh();
}

void Button::loadTextureDisabled(const std::string& name, TextureResType type) {
    load(2, WidgetPicture::refFor(name, type));
    refresh();
}

void Button::setScale9Enabled(bool on) {
    // Each picture keeps its own cap insets here, while setCapInsets keeps each one's scale9 flag
    // and changes the insets.
    for (auto& p : pictures_) p.setScale9(on, p.capInsets());
    refresh();
}

void Button::setCapInsets(const Rect& capInsets) {
    for (auto& p : pictures_) p.setScale9(p.isScale9(), capInsets);
    refresh();
}

void Button::ignoreContentAdaptWithSize(bool ignore) {
    adaptToPicture_ = ignore;
    refresh();
}

void Button::setZoomScale(float zoom) {
    if (std::isfinite(zoom)) zoom_ = zoom;
}

void Button::refresh() {
    const WidgetPicture& normal = pictures_[0];
    bool follow = adaptToPicture_ && !normal.isScale9() && !normal.empty();
    // Called even when the size stays the same, because this call is what rebuilds the quads after
    // a picture change.
    setContentSize(follow ? normal.size() : getContentSize());
}

void Button::setContentSize(Size s) {
    Widget::setContentSize(s);
    // Read back after the base call, so quads and title fit the size the node really holds.
    Size box = getContentSize();
    for (int i = 0; i < 3; ++i) pictures_[i].build(quads_[i], {0.f, 0.f, box.width, box.height});
    if (title_) title_->setPosition(box.width * 0.5f, box.height * 0.5f);
}

// Creates the title with the font and size remembered so far, and gives it the position and
// opacity that later updates would only pass to an existing title.
Text& Button::title() {
    if (!title_) {
        title_ = Text::create("", titleFont_, titleSize_);
        Size box = getContentSize();
        title_->setPosition(box.width * 0.5f, box.height * 0.5f);
        title_->setOpacity(getDisplayedOpacity());
    }
    return *title_;
}

void Button::setTitleText(const std::string& text) { title().setString(text); }
std::string Button::getTitleText() const { return title_ ? title_->getString() : std::string(); }

void Button::setTitleFontName(const std::string& name) {
    // Stored even without a title, so a font chosen before the text is used on creation.
    titleFont_ = name;
    if (title_) title_->setFontName(name);
}

void Button::setTitleFontSize(float size) {
    if (!std::isfinite(size)) return;
    titleSize_ = size;
    if (title_) title_->setFontSize(size);
}

float Button::getTitleFontSize() const { return titleSize_; }
void Button::setTitleColor(Color3B c) { title().setColor(c); }
Color3B Button::getTitleColor() const { return title_ ? title_->getColor() : Color3B::white(); }

void Button::onDisplayedColorChanged() {
    if (title_) title_->setOpacity(getDisplayedOpacity());
}

Button::Look Button::getLook() const {
    // Tested first, so a button that is not bright looks disabled even while highlighted.
    if (!isBright()) return Look::DISABLED;
    return isHighlighted() ? Look::PRESSED : Look::NORMAL;
}

void Button::draw(Renderer& renderer, const AffineTransform& world) {
    Look look = getLook();
    // Only the picture falls back to normal; `look` stays PRESSED, so the zoom still applies.
    int index = pictures_[int(look)].empty() ? 0 : int(look);
    AffineTransform t = world;
    if (look == Look::PRESSED && pressedAction_) {
        // Grows about the box centre.
        Size box = getContentSize();
        float k = 1.f + zoom_;
        // The offset keeps the centre in place: with width 100 and zoom 0.1, k is 1.1 and the
        // shift is -5, so x = 50 maps to 55 - 5 = 50.
        AffineTransform zoom{k, 0.f, 0.f, k, box.width * 0.5f * (1.f - k), box.height * 0.5f * (1.f - k)};
        t = world.concat(zoom);
    }
    if (!pictures_[index].empty())
        quads_[index].draw(renderer, pictures_[index].texture(), t,
                           {getDisplayedColor(), getDisplayedOpacity()});
    // Drawn after the picture to lie on top, and with the same transform so that it zooms along.
    if (title_) title_->visit(renderer, t);
}

}  // namespace eng::ui
