/*
 * Feeds layout JSON written inside the tests straight to LayoutParser and checks the LayoutData
 * and the result it fills in, without a scene or any file. Two degrees of failure are told apart:
 * text that is no layout gives ok == false with an error, while a bad part inside a sound layout
 * is left out or defaulted and counted in skippedParts. The two helpers wrap the parser call and
 * generate deeply nested input. The remaining checks cover depth limits, clamping and the
 * splitting of timeline keys into tracks.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/LayoutParser.h"

using eng::ui::LayoutData;
using eng::ui::LayoutParser;
using eng::ui::TimelineProperty;
using eng::ui::WidgetType;

namespace {

eng::ui::LayoutParseResult parse(const std::string& text, LayoutData& out) {
    return LayoutParser::parse(text.data(), text.size(), out);
}

// Opens depth widgets from the outside in, each the only child of the one before, then closes them
// all. For depth 2 the root is n0 and its child n1 has an empty children list.
std::string nestedWidgets(int depth) {
    std::string s;
    for (int i = 0; i < depth; ++i)
        s += R"({"type":"Node","name":"n)" + std::to_string(i) + R"(","children":[)";
    for (int i = 0; i < depth; ++i) s += "]}";
    return R"({"root":)" + s + "}";
}

TEST(LayoutParser, RejectsFilesThatAreNotALayout) {
    const char* cases[] = {
        "",
        "{",
        "[]",
        "null",
        R"({"root": 5})",
        R"({"root": {"name": "no type"}})",
        R"({"root": {"type": "Spaceship"}})",
        R"({"other": {"type": "Node"}})",
        "{\"root\": {\"type\": \"Node\"}} trailing",
    };
    // Each case gets a fresh LayoutData, so the check for no children sees only what this parse
    // left behind.
    for (const char* text : cases) {
        LayoutData data;
        auto r = parse(text, data);
        EXPECT_FALSE(r.ok) << text;
        EXPECT_FALSE(r.error.empty()) << text;
        EXPECT_TRUE(data.root.children.empty());
    }
}

TEST(LayoutParser, DeeplyNestedArraysFailWithoutOverflow) {
    // The brackets balance, so this is valid JSON and has to succeed. At 200000 levels, a parser
    // that recursed once per bracket would risk running out of stack.
    std::string text = R"({"root": {"type": "Node", "children": )" + std::string(200000, '[') +
                       std::string(200000, ']') + "}}";
    LayoutData data;
    auto r = parse(text, data);
    // The arrays parse; the nested junk is not a widget and is left out.
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(data.root.children.empty());
    EXPECT_GT(r.skippedParts, 0);

    // Here nothing closes, so the same depth has to end in an ordinary error.
    std::string unclosed(200000, '[');
    EXPECT_FALSE(parse(unclosed, data).ok);
}

TEST(LayoutParser, WidgetNestingIsCutAtTheDepthLimit) {
    LayoutData data;
    auto r = parse(nestedWidgets(LayoutParser::kMaxDepth + 50), data);
    ASSERT_TRUE(r.ok);
    // Counting starts at 1 because the root is itself a widget. Following children[0] is enough,
    // as nestedWidgets gives each level one child at most.
    int depth = 1;
    for (const auto* w = &data.root; !w->children.empty(); w = &w->children[0]) ++depth;
    EXPECT_EQ(depth, LayoutParser::kMaxDepth);
    EXPECT_EQ(r.firstSkipped, "nesting too deep");
}

TEST(LayoutParser, WrongTypesKeepDefaultsAndRangesAreClamped) {
    LayoutData data;
    // Values of the right type but out of range are adjusted and not counted as skipped: opacity
    // 300 becomes 255, colour -5 becomes 0, percent 250 becomes 100 and width -10 becomes 0.
    // Fractions round, so 128.4 gives 128 and tag 4.6 gives 5. A single number for scale fills
    // both axes.
    auto r = parse(R"({"root": {"type": "LoadingBar", "name": 12, "position": "far", "anchor": [1, 2, 3],
        "scale": 2, "opacity": 300, "color": [-5, 128.4, 999], "visible": "yes", "tag": 4.6,
        "percent": 250, "image": 7, "rotation": -45, "size": [-10, 20]}})",
                   data);
    ASSERT_TRUE(r.ok);
    const auto& w = data.root;
    EXPECT_EQ(w.type, WidgetType::LoadingBar);
    EXPECT_EQ(w.name, "");
    EXPECT_EQ(w.position, eng::Vec2(0, 0));
    EXPECT_EQ(w.anchor, eng::Vec2(0.5f, 0.5f));
    EXPECT_EQ(w.scale, eng::Vec2(2, 2));
    EXPECT_EQ(w.opacity, 255);
    EXPECT_EQ(w.color, (eng::Color3B{0, 128, 255}));
    EXPECT_TRUE(w.visible);
    EXPECT_EQ(w.tag, 5);
    EXPECT_EQ(w.percent, 100.f);
    EXPECT_TRUE(w.image.empty());
    EXPECT_EQ(w.rotation, -45.f);
    EXPECT_EQ(w.size, eng::Size(0, 20));
    EXPECT_EQ(r.skippedParts, 5);  // name, position, anchor, visible, image
}

TEST(LayoutParser, UnknownChildIsLeftOutWithItsSubtreeButSiblingsStay) {
    LayoutData data;
    auto r = parse(R"({"root": {"type": "Layout", "children": [
        {"type": "Button", "name": "a"}, {"type": "Hologram", "children": [{"type": "Text", "name": "x"}]},
        "junk", {"type": "Text", "name": "b"}]}})",
                   data);
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(data.root.children.size(), 2u);
    EXPECT_EQ(data.root.children[0].name, "a");
    EXPECT_TRUE(data.root.children[0].touchEnabled);  // buttons take touches by default
    EXPECT_EQ(data.root.children[1].name, "b");
    // The Hologram counts once together with the Text inside it, and the string "junk" counts
    // once.
    EXPECT_EQ(r.skippedParts, 2);
}

TEST(LayoutParser, TimelineSplitsKeysPerPropertyInFrameOrder) {
    LayoutData data;
    auto r = parse(R"({"root": {"type": "Node"}, "timeline": {"frameRate": 30,
        "animations": [{"name": "open", "start": 0, "end": 20}, {"name": "bad", "start": 9, "end": 3}],
        "tracks": [{"node": "A", "keys": [
            {"frame": 20, "position": [5, 6], "visible": false},
            {"frame": 0, "position": [1, 2], "scale": 3, "tween": false}]}]}})",
                   data);
    ASSERT_TRUE(r.ok);
    const auto& tl = data.timeline;
    EXPECT_EQ(tl.frameRate, 30.f);
    EXPECT_EQ(tl.duration, 20);
    // "bad" ends at 3, before its start at 9, and is dropped.
    ASSERT_EQ(tl.animations.size(), 1u);
    ASSERT_NE(tl.findAnimation("open"), nullptr);
    // One track in the file becomes three, one per property. The file mentions visible before
    // scale, yet Scale comes first in the result.
    ASSERT_EQ(tl.tracks.size(), 3u);
    const auto& pos = tl.tracks[0];
    EXPECT_EQ(pos.property, TimelineProperty::Position);
    ASSERT_EQ(pos.keys.size(), 2u);
    // The file lists frame 20 first; the keys come out sorted, and tween stays with the key it was
    // written on.
    EXPECT_EQ(pos.keys[0].frame, 0);
    EXPECT_FALSE(pos.keys[0].tween);
    EXPECT_EQ(pos.keys[1].value[0], 5.f);
    EXPECT_EQ(tl.tracks[1].property, TimelineProperty::Scale);
    EXPECT_EQ(tl.tracks[2].property, TimelineProperty::Visible);
    // A boolean is stored as a number in value[0], with false as 0.
    EXPECT_EQ(tl.tracks[2].keys[0].value[0], 0.f);
}

}  // namespace
