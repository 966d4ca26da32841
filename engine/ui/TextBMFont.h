// A bitmap-font label: glyph quads from a .fnt font's page pictures. Lines
// break at '\n'; each line is placed by the horizontal alignment inside the
// widest line. The box is (widest line advance) × (lines × line height).
#pragma once

#include <string>
#include <vector>

#include "engine/res/BitmapFont.h"
#include "engine/ui/LayoutData.h"
#include "engine/ui/QuadBatch.h"
#include "engine/ui/Widget.h"

namespace eng::ui {

class TextBMFont : public Widget {
public:
    static RefPtr<TextBMFont> create();
    static RefPtr<TextBMFont> create(const std::string& text, const std::string& fntFile);

    // A missing font shows nothing (the font cache logs it once).
    void setFntFile(const std::string& fntFile);
    const std::string& getFntFile() const { return fntFile_; }
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    size_t getStringLength() const { return text_.size(); }
    void setAlignment(TextHAlign a);
    TextHAlign getAlignment() const { return align_; }

    void draw(Renderer& renderer, const AffineTransform& world) override;

protected:
    TextBMFont() = default;

private:
    struct Line {
        std::vector<uint32_t> codes;
        float width = 0.f;
    };
    void rebuild();
    std::vector<Line> splitLines() const;
    void addLine(const Line& line, float top, float boxWidth);

    std::string text_;
    std::string fntFile_;
    TextHAlign align_ = TextHAlign::Left;
    RefPtr<BitmapFont> font_;
    std::vector<QuadBatch> pages_;  // quads per font page
};

}  // namespace eng::ui
