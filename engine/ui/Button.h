// A push button: normal, pressed and disabled pictures (files or sprite
// frames), an optional title text, and an optional zoom while held. A
// missing pressed or disabled picture falls back to the normal one. The box
// follows the normal picture unless scale9 is on or adaption is off.
#pragma once

#include <string>

#include "engine/ui/QuadBatch.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetPicture.h"

namespace eng::ui {

class Button : public Widget {
public:
    enum class Look { NORMAL, PRESSED, DISABLED };

    static RefPtr<Button> create();
    static RefPtr<Button> create(const std::string& normal, const std::string& pressed = {},
                                 const std::string& disabled = {},
                                 TextureResType type = TextureResType::LOCAL);

    // Empty names leave that picture as it was.
    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      TextureResType type = TextureResType::LOCAL);
    void loadTextureNormal(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTexturePressed(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTextureDisabled(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTextures(const PictureRef& normal, const PictureRef& pressed, const PictureRef& disabled);
    const PictureRef& getNormalPicture() const { return pictures_[0].ref(); }

    void setScale9Enabled(bool on);
    void setCapInsets(const Rect& capInsets);
    // On (the default): the box follows the normal picture's size.
    void ignoreContentAdaptWithSize(bool ignore);

    // While held the pictures and title grow by `zoomScale` (0.1 = +10 %);
    // the node's own scale is left alone.
    void setPressedActionEnabled(bool on) { pressedAction_ = on; }
    bool isPressedActionEnabled() const { return pressedAction_; }
    void setZoomScale(float zoom);
    float getZoomScale() const { return zoom_; }

    void setTitleText(const std::string& text);
    std::string getTitleText() const;
    void setTitleFontName(const std::string& name);
    void setTitleFontSize(float size);
    float getTitleFontSize() const;
    void setTitleColor(Color3B c);
    Color3B getTitleColor() const;
    // Null until a title is set.
    Text* getTitleRenderer() const { return title_.get(); }

    Look getLook() const;

    void setContentSize(Size s) override;
    void draw(Renderer& renderer, const AffineTransform& world) override;

protected:
    Button() = default;
    void onDisplayedColorChanged() override;

private:
    void load(int index, const PictureRef& ref);
    void refresh();
    Text& title();

    WidgetPicture pictures_[3];  // by Look
    QuadBatch quads_[3];
    bool adaptToPicture_ = true;
    bool pressedAction_ = false;
    float zoom_ = 0.1f;
    RefPtr<Text> title_;
    std::string titleFont_;
    float titleSize_ = 20.f;
};

}  // namespace eng::ui
