/*
 * Keeps a picture cut to a percentage of the bar's width as ready-made quads. A change of picture,
 * direction, percentage, size or scale-9 setting ends in rebuild(), which gives the picture the
 * full bounds and the x range to show; draw() only submits the stored quads.
 */
#include "engine/ui/LoadingBar.h"

#include <algorithm>
#include <cmath>

namespace eng::ui {

RefPtr<LoadingBar> LoadingBar::create() { return RefPtr<LoadingBar>(new LoadingBar()); }

RefPtr<LoadingBar> LoadingBar::create(const std::string& name, float percent, TextureResType type) {
    RefPtr<LoadingBar> bar(new LoadingBar());
    bar->loadTexture(name, type);
    bar->setPercent(percent);
    return bar;
}

void LoadingBar::loadTexture(const std::string& name, TextureResType type) {
    loadTexture(WidgetPicture::refFor(name, type));
}

// Goes through setContentSize even when the size stays the same, because that call rebuilds the
// quads for the new picture.
void LoadingBar::loadTexture(const PictureRef& picture) {
    picture_.load(picture);
    // Unstretched bars take the picture's size.
    setContentSize(picture_.isScale9() || picture_.empty() ? getContentSize() : picture_.size());
}

void LoadingBar::setDirection(Direction d) {
    direction_ = d;
    rebuild();
}

void LoadingBar::setPercent(float percent) {
    // NaN is tested first because std::clamp would let it through.
    float p = std::isnan(percent) ? 0.f : std::clamp(percent, 0.f, 100.f);
    if (p == percent_) return;
    percent_ = p;
    rebuild();
}

void LoadingBar::setScale9Enabled(bool on) {
    // setScale9 takes the flag and the insets together, so each setter passes the other value back
    // unchanged.
    picture_.setScale9(on, picture_.capInsets());
    rebuild();
}

void LoadingBar::setCapInsets(const Rect& capInsets) {
    picture_.setScale9(picture_.isScale9(), capInsets);
    rebuild();
}

Rect LoadingBar::getFilledRect() const {
    Size s = getContentSize();
    // With a width of 200 and 25 percent, w is 50; x is 0 for LEFT and 150 for RIGHT.
    float w = s.width * percent_ / 100.f;
    float x = direction_ == Direction::LEFT ? 0.f : s.width - w;
    return {x, 0.f, w, s.height};
}

void LoadingBar::setContentSize(Size s) {
    Widget::setContentSize(s);
    rebuild();
}

void LoadingBar::rebuild() {
    Size s = getContentSize();
    Rect filled = getFilledRect();
    picture_.build(quads_, {0.f, 0.f, s.width, s.height}, filled.minX(), filled.maxX());
}

void LoadingBar::draw(Renderer& renderer, const AffineTransform& world) {
    if (picture_.empty()) return;
    quads_.draw(renderer, picture_.texture(), world, {getDisplayedColor(), getDisplayedOpacity()});
}

}  // namespace eng::ui
