// A progress bar: a picture shown from one side up to a percentage of its
// width (the rest is cut off, not squeezed).
#pragma once

#include <string>

#include "engine/ui/QuadBatch.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetPicture.h"

namespace eng::ui {

class LoadingBar : public Widget {
public:
    // LEFT fills from the left edge, RIGHT from the right edge.
    enum class Direction { LEFT, RIGHT };

    static RefPtr<LoadingBar> create();
    static RefPtr<LoadingBar> create(const std::string& name, float percent = 0.f,
                                     TextureResType type = TextureResType::LOCAL);

    void loadTexture(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTexture(const PictureRef& picture);
    void setDirection(Direction d);
    Direction getDirection() const { return direction_; }
    // 0..100; out-of-range values are clamped, NaN counts as 0.
    void setPercent(float percent);
    float getPercent() const { return percent_; }
    void setScale9Enabled(bool on);
    void setCapInsets(const Rect& capInsets);

    // The visible part of the bar in local pixels.
    Rect getFilledRect() const;

    void setContentSize(Size s) override;
    void draw(Renderer& renderer, const AffineTransform& world) override;

protected:
    LoadingBar() = default;

private:
    void rebuild();

    WidgetPicture picture_;
    QuadBatch quads_;
    Direction direction_ = Direction::LEFT;
    float percent_ = 100.f;
};

}  // namespace eng::ui
