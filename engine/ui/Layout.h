// A panel: a widget that groups children over an optional solid background
// colour or background picture, and can clip its children to its box.
// Anchored bottom-left by default. The game shifts the children of a loaded
// Layout by its anchor offset (children of layout files are stored
// relative to the parent's anchor point).
#pragma once

#include "engine/ui/QuadBatch.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetPicture.h"

namespace eng::ui {

class Layout : public Widget {
public:
    enum class BackGroundColorType { NONE, SOLID };

    static RefPtr<Layout> create();

    void setBackGroundColorType(BackGroundColorType t) { colorType_ = t; }
    BackGroundColorType getBackGroundColorType() const { return colorType_; }
    // Sets the colour and makes the background solid.
    void setBackGroundColor(Color3B c);
    Color3B getBackGroundColor() const { return bgColor_; }
    void setBackGroundColorOpacity(uint8_t o) { bgOpacity_ = o; }
    uint8_t getBackGroundColorOpacity() const { return bgOpacity_; }

    // Stretched over the whole box (nine slices when scale9 is on).
    void setBackGroundImage(const PictureRef& picture);
    void removeBackGroundImage();
    void setBackGroundImageScale9Enabled(bool on);
    void setBackGroundImageCapInsets(const Rect& capInsets);
    const WidgetPicture& getBackGroundImage() const { return bgImage_; }

    void setClippingEnabled(bool on) { clipping_ = on; }
    bool isClippingEnabled() const override { return clipping_; }

    void setContentSize(Size s) override;
    void visit(Renderer& renderer, const AffineTransform& parentWorld) override;
    void draw(Renderer& renderer, const AffineTransform& world) override;

protected:
    Layout();

private:
    void rebuildImage();

    BackGroundColorType colorType_ = BackGroundColorType::NONE;
    Color3B bgColor_;
    uint8_t bgOpacity_ = 255;
    WidgetPicture bgImage_;
    QuadBatch imageQuads_;
    QuadBatch solidQuad_;
    bool clipping_ = false;
};

}  // namespace eng::ui
