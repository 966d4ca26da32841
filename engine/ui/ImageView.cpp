/*
 * Keeps a picture's quads in step with the widget's box. Picture, scale9 and adaption changes end
 * in refresh, which picks the box size and passes it to setContentSize, where the quads are
 * rebuilt for draw.
 */
#include "engine/ui/ImageView.h"

namespace eng::ui {

RefPtr<ImageView> ImageView::create() { return RefPtr<ImageView>(new ImageView()); }

RefPtr<ImageView> ImageView::create(const std::string& name, TextureResType type) {
    RefPtr<ImageView> v(new ImageView());
    v->loadTexture(name, type);
    return v;
}

void ImageView::loadTexture(const std::string& name, TextureResType type) {
    loadTexture(WidgetPicture::refFor(name, type));
}

void ImageView::loadTexture(const PictureRef& picture) {
    picture_.load(picture);
    refresh();
}

void ImageView::setScale9Enabled(bool on) {
    picture_.setScale9(on, picture_.capInsets());
    refresh();
}

void ImageView::setCapInsets(const Rect& capInsets) {
    picture_.setScale9(picture_.isScale9(), capInsets);
    refresh();
}

void ImageView::ignoreContentAdaptWithSize(bool ignore) {
    adaptToPicture_ = ignore;
    refresh();
}

// Does not call refresh, so a size given while the box follows the picture lasts only until the
// next refresh: 200 x 50 over a 64 x 64 picture returns to 64 x 64.
void ImageView::setContentSize(Size s) {
    Widget::setContentSize(s);
    Size box = getContentSize();
    picture_.build(quads_, {0.f, 0.f, box.width, box.height});
}

void ImageView::refresh() {
    // A stretched picture keeps the box it was given.
    bool follow = adaptToPicture_ && !picture_.isScale9() && !picture_.empty();
    // Goes through setContentSize even when the size is unchanged, since that call rebuilds the
    // quads.
    setContentSize(follow ? picture_.size() : getContentSize());
}

void ImageView::draw(Renderer& renderer, const AffineTransform& world) {
    if (picture_.empty()) return;
    quads_.draw(renderer, picture_.texture(), world, {getDisplayedColor(), getDisplayedOpacity()});
}

}  // namespace eng::ui
