// A picture widget: a file or sprite frame, shown at its own size or, with
// scale9 on or content adaption off, stretched over the widget's box.
#pragma once

#include <string>

#include "engine/ui/QuadBatch.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetPicture.h"

namespace eng::ui {

class ImageView : public Widget {
public:
    static RefPtr<ImageView> create();
    static RefPtr<ImageView> create(const std::string& name, TextureResType type = TextureResType::LOCAL);

    // A missing picture leaves the widget empty (nothing drawn).
    void loadTexture(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTexture(const PictureRef& picture);
    const PictureRef& getPicture() const { return picture_.ref(); }
    bool hasPicture() const { return !picture_.empty(); }

    void setScale9Enabled(bool on);
    bool isScale9Enabled() const { return picture_.isScale9(); }
    void setCapInsets(const Rect& capInsets);
    // On (the default): the box follows the picture's size.
    void ignoreContentAdaptWithSize(bool ignore);

    void setContentSize(Size s) override;
    void draw(Renderer& renderer, const AffineTransform& world) override;

protected:
    ImageView() = default;

private:
    void refresh();

    WidgetPicture picture_;
    QuadBatch quads_;
    bool adaptToPicture_ = true;
};

}  // namespace eng::ui
