// One picture a widget shows (a file or a sprite frame), laid out over a
// rectangle either stretched or as nine slices, and optionally cut to a
// horizontal range (loading bars).
// Required for: Button, ImageView, LoadingBar, Layout backgrounds.
#pragma once

#include <limits>

#include "engine/core/RefPtr.h"
#include "engine/res/SpriteFrame.h"
#include "engine/ui/LayoutData.h"
#include "engine/ui/QuadBatch.h"
#include "engine/ui/Widget.h"

namespace eng::ui {

class WidgetPicture {
public:
    // False (and empty) when the file or frame is unknown; the caches log it.
    bool load(const PictureRef& ref);
    static PictureRef refFor(const std::string& name, TextureResType type) {
        return type == TextureResType::PLIST ? PictureRef::frame(name) : PictureRef::file(name);
    }
    void reset();
    bool empty() const { return !frame_; }
    const PictureRef& ref() const { return ref_; }
    // Untrimmed size in pixels (zero when empty).
    Size size() const;
    const Texture* texture() const { return frame_ ? frame_->texture().get() : nullptr; }

    // Cap insets: the stretchable centre in picture pixels from the top-left;
    // an empty rectangle means the middle third.
    void setScale9(bool on, const Rect& capInsets = {});
    bool isScale9() const { return scale9_; }
    const Rect& capInsets() const { return capInsets_; }

    // Fills `out` with quads showing the picture over `dest` (local pixels),
    // keeping only the part with x in [cropMinX, cropMaxX].
    void build(QuadBatch& out, const Rect& dest, float cropMinX = -std::numeric_limits<float>::infinity(),
               float cropMaxX = std::numeric_limits<float>::infinity()) const;

private:
    struct Slice {
        Rect dest;
        float fx0, fy0, fx1, fy1;  // picture fractions, y from the top
    };
    void addSlice(QuadBatch& out, Slice s, float cropMinX, float cropMaxX) const;
    Vec2 uvAt(float fx, float fy) const;
    void buildNineSlices(QuadBatch& out, const Rect& dest, float cropMinX, float cropMaxX) const;

    PictureRef ref_;
    RefPtr<SpriteFrame> frame_;
    bool scale9_ = false;
    Rect capInsets_;
};

}  // namespace eng::ui
