// An atlas label: each character is a cell of a picture strip, e.g. the
// digits "0123456789" drawn side by side in one picture. Cells are read left
// to right, then top to bottom; character c shows cell c - startChar.
// Characters outside the map keep their place but draw nothing.
#pragma once

#include <string>

#include "engine/res/Texture.h"
#include "engine/ui/QuadBatch.h"
#include "engine/ui/Widget.h"

namespace eng::ui {

class TextAtlas : public Widget {
public:
    static RefPtr<TextAtlas> create();
    // `itemWidth` × `itemHeight`: one cell in picture pixels.
    static RefPtr<TextAtlas> create(const std::string& text, const std::string& charMapFile, int itemWidth,
                                    int itemHeight, char startChar);

    void setProperty(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                     char startChar);
    // Box: (characters × itemWidth) × itemHeight.
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    size_t getStringLength() const { return text_.size(); }

    void draw(Renderer& renderer, const AffineTransform& world) override;

protected:
    TextAtlas() = default;

private:
    void rebuild();

    std::string text_;
    std::string charMap_;
    RefPtr<Texture> texture_;
    int itemWidth_ = 0;
    int itemHeight_ = 0;
    char startChar_ = '0';
    QuadBatch quads_;
};

}  // namespace eng::ui
