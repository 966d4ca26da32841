// The parsed form of a layout file: one widget tree plus a shared timeline
// of keyframes. Plain values only, so a file is parsed once and built into
// nodes as often as the game asks. The file format is described in
// docs/formats.md ("UI layouts").
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace eng::ui {

enum class WidgetType {
    Node,
    Widget,
    Layout,
    Button,
    ImageView,
    Text,
    TextBMFont,
    TextAtlas,
    LoadingBar,
    ScrollView,
    PageView
};

enum class TextHAlign { Left, Center, Right };
enum class TextVAlign { Top, Center, Bottom };

// A picture named either by file (through the search paths) or by the name
// of a sprite frame loaded from an atlas.
struct PictureRef {
    enum class Source { File, Frame };
    std::string name;
    Source source = Source::File;

    bool empty() const { return name.empty(); }
    static PictureRef file(std::string n) { return {std::move(n), Source::File}; }
    static PictureRef frame(std::string n) { return {std::move(n), Source::Frame}; }
};

struct WidgetDesc {
    WidgetType type = WidgetType::Node;
    std::string name;
    int tag = -1;
    // Relative to the parent's anchor point (see the loader for how it is
    // applied); design pixels.
    Vec2 position;
    Vec2 anchor;
    Size size;
    Vec2 scale{1.f, 1.f};
    float rotation = 0.f;  // degrees, clockwise
    uint8_t opacity = 255;
    Color3B color;
    bool visible = true;
    int z = 0;
    bool touchEnabled = false;
    bool swallowTouches = true;
    bool enabled = true;
    bool bright = true;
    bool cascadeOpacity = true;

    // Pictures: Button uses normal/pressed/disabled; ImageView, LoadingBar
    // and Layout (background) use `image`.
    PictureRef normal, pressed, disabled, image;
    bool scale9 = false;
    Rect capInsets;           // picture pixels, from the top-left corner
    float pressedZoom = 0.f;  // extra scale while a button is held (0.1 = +10 %)

    // Text of Text, TextBMFont, TextAtlas and Button titles.
    std::string text;
    std::string font;  // TTF file (Text, Button title) or .fnt file (TextBMFont)
    float fontSize = 20.f;
    Color3B textColor;  // Button title colour
    TextHAlign hAlign = TextHAlign::Left;
    TextVAlign vAlign = TextVAlign::Top;
    Size areaSize;  // 0 x 0 = fit the text
    bool outline = false;
    Color4B outlineColor{0, 0, 0, 255};
    int outlineSize = 0;

    // TextAtlas.
    std::string charMap;
    int itemWidth = 0;
    int itemHeight = 0;
    char startChar = '0';

    // LoadingBar: 0..100, and whether it fills from the right.
    float percent = 100.f;
    bool fromRight = false;

    // Layout and its subclasses.
    bool hasBackgroundColor = false;
    Color3B backgroundColor;
    uint8_t backgroundOpacity = 255;
    bool clipping = false;

    // ScrollView.
    bool scrollVertical = true;
    bool scrollHorizontal = false;
    Size innerSize;
    bool bounce = true;
    bool inertia = true;

    std::vector<WidgetDesc> children;
};

enum class TimelineProperty { Position, Scale, Rotation, Opacity, Visible, Color };

struct Keyframe {
    int frame = 0;
    float value[3] = {0.f, 0.f, 0.f};  // x/y, sx/sy, degrees, 0..255, 0/1, r/g/b
    // false holds this value until the next key instead of blending.
    bool tween = true;
};

// Keys of one property of one named node, sorted by frame.
struct Track {
    std::string node;
    TimelineProperty property = TimelineProperty::Position;
    std::vector<Keyframe> keys;
};

// A named frame range of the shared timeline ("open" = frames 0..30).
struct AnimationRange {
    std::string name;
    int start = 0;
    int end = 0;
};

struct TimelineDesc {
    float frameRate = 60.f;  // frames per second
    int duration = 0;        // last frame of the whole timeline
    std::vector<Track> tracks;
    std::vector<AnimationRange> animations;

    const AnimationRange* findAnimation(const std::string& name) const {
        for (const auto& a : animations)
            if (a.name == name) return &a;
        return nullptr;
    }
};

struct LayoutData {
    WidgetDesc root;
    TimelineDesc timeline;
};

}  // namespace eng::ui
