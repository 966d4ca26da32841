/*
 * Parses JSON text into a LayoutData and tolerates bad parts. parse resets the output, builds the
 * rapidjson document, has TreeReader read the root widget recursively and then reads the timeline.
 * Typed access goes through Fields, whose readers leave the target's default in place when a field
 * is missing and count a malformed one in the shared LayoutParseResult. Only broken JSON, a
 * missing root or an unusable root fails the parse; a bad child, track or animation is dropped and
 * the rest is kept.
 */
#include "engine/ui/LayoutParser.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>

namespace eng::ui {

namespace {

using Json = rapidjson::Value;

// Large enough for any real screen, small enough that sums stay finite.
constexpr float kMaxCoord = 1.0e6f;
// Below 2^24, so a frame number in range passes exactly through the float used by Fields::integer.
constexpr int kMaxFrame = 1000000;

// Non-finite input becomes 0, or lo when the range starts above 0: a font size in 1..1000 becomes
// 1, a coordinate becomes 0. Finite input is clamped, not rejected, and the clamp is done in
// double so that a value too large for float is cut down before the cast.
float clampFinite(double v, float lo, float hi) {
    if (!std::isfinite(v)) return lo > 0.f ? lo : 0.f;
    return static_cast<float>(std::clamp(v, double(lo), double(hi)));
}

// Rounds to nearest instead of truncating: 127.5 gives 128, and 300 is clamped to 255.
uint8_t toByte(double v) { return static_cast<uint8_t>(std::lround(clampFinite(v, 0.f, 255.f))); }

// Built on first use and shared afterwards. Names match case-sensitively, and TreeReader::read
// refuses a type that is not listed here.
const std::map<std::string, WidgetType>& widgetTypes() {
    static const std::map<std::string, WidgetType> types = {
        {"Node", WidgetType::Node},
        {"Widget", WidgetType::Widget},
        {"Layout", WidgetType::Layout},
        {"Button", WidgetType::Button},
        {"ImageView", WidgetType::ImageView},
        {"Text", WidgetType::Text},
        {"TextBMFont", WidgetType::TextBMFont},
        {"TextAtlas", WidgetType::TextAtlas},
        {"LoadingBar", WidgetType::LoadingBar},
        {"ScrollView", WidgetType::ScrollView},
        {"PageView", WidgetType::PageView},
    };
    return types;
}

// Reads typed fields of one JSON object; a present field of the wrong type
// is recorded as skipped and leaves the target untouched.
class Fields {
public:
    // Binding a non-object is allowed as long as only skip is called on it. find needs an object,
    // so callers test IsObject before they read a field.
    Fields(const Json& obj, LayoutParseResult& result) : obj_(obj), result_(result) {}

    const Json* find(const char* key) const {
        auto it = obj_.FindMember(key);
        return it == obj_.MemberEnd() ? nullptr : &it->value;
    }

    void skip(const char* what) const {
        // Tests the count before the increment, so only the first skip is named; later ones just
        // add to the count.
        if (result_.skippedParts++ == 0) result_.firstSkipped = what;
    }

    // Returns true only when out was written, which lets callers tell a given value from a
    // default. An out-of-range number counts as given: it is clamped without a skip.
    bool number(const char* key, float& out, float lo, float hi) const {
        const Json* v = find(key);
        if (!v) return false;
        if (!v->IsNumber()) return skip(key), false;
        out = clampFinite(v->GetDouble(), lo, hi);
        return true;
    }
    void integer(const char* key, int& out, int lo, int hi) const {
        float f = 0.f;
        if (number(key, f, float(lo), float(hi))) out = static_cast<int>(std::lround(f));
    }
    void byte(const char* key, uint8_t& out) const {
        float f = 0.f;
        if (number(key, f, 0.f, 255.f)) out = toByte(f);
    }
    void boolean(const char* key, bool& out) const {
        const Json* v = find(key);
        if (!v) return;
        if (!v->IsBool()) return skip(key);
        out = v->GetBool();
    }
    void string(const char* key, std::string& out) const {
        const Json* v = find(key);
        if (!v) return;
        if (!v->IsString()) return skip(key);
        out.assign(v->GetString(), v->GetStringLength());
    }
    // An array of `n` numbers; false (and a skip) on any other shape.
    bool numbers(const char* key, float* out, unsigned n, float lo, float hi) const {
        const Json* v = find(key);
        if (!v) return false;
        if (!v->IsArray() || v->Size() != n) return skip(key), false;
        // Room for four values, so n must not exceed 4. They gather here first and reach out only
        // when the whole array is good, so [1, 2, "x"] leaves out unchanged.
        float tmp[4];
        for (unsigned i = 0; i < n; ++i) {
            if (!(*v)[i].IsNumber()) return skip(key), false;
            tmp[i] = clampFinite((*v)[i].GetDouble(), lo, hi);
        }
        std::copy(tmp, tmp + n, out);
        return true;
    }
    void vec2(const char* key, Vec2& out, float lo = -kMaxCoord, float hi = kMaxCoord) const {
        float xy[2];
        if (numbers(key, xy, 2, lo, hi)) out = {xy[0], xy[1]};
    }
    // A negative side is clamped to 0, so [-5, 20] reads as 0 x 20.
    void size(const char* key, Size& out) const {
        float wh[2];
        if (numbers(key, wh, 2, 0.f, kMaxCoord)) out = {wh[0], wh[1]};
    }
    void rect(const char* key, Rect& out) const {
        float r[4];
        if (numbers(key, r, 4, 0.f, kMaxCoord)) out = {r[0], r[1], r[2], r[3]};
    }
    void color3(const char* key, Color3B& out) const {
        float c[3];
        if (numbers(key, c, 3, 0.f, 255.f)) out = {toByte(c[0]), toByte(c[1]), toByte(c[2])};
    }
    void color4(const char* key, Color4B& out) const {
        float c[4];
        if (numbers(key, c, 4, 0.f, 255.f)) out = {toByte(c[0]), toByte(c[1]), toByte(c[2]), toByte(c[3])};
    }
    // A uniform number or an [sx, sy] pair.
    void scale(const char* key, Vec2& out) const {
        const Json* v = find(key);
        if (v && v->IsNumber()) {
            float s = clampFinite(v->GetDouble(), -kMaxCoord, kMaxCoord);
            out = {s, s};
            return;
        }
        // A missing key ends here too; vec2 ignores it silently and reports any shape other than a
        // pair of numbers.
        vec2(key, out);
    }
    // "name.png" (a file), {"file": "name.png"} or {"frame": "name.png"}.
    void picture(const char* key, PictureRef& out) const {
        const Json* v = find(key);
        if (!v) return;
        if (v->IsString()) {
            out = PictureRef::file(v->GetString());
            return;
        }
        if (v->IsObject()) {
            Fields sub(*v, result_);
            std::string name;
            // A frame name wins when both are given. If it is absent, empty or not a string, name
            // is still empty and the file is tried.
            sub.string("frame", name);
            if (!name.empty()) {
                out = PictureRef::frame(name);
                return;
            }
            sub.string("file", name);
            if (!name.empty()) {
                out = PictureRef::file(name);
                return;
            }
        }
        skip(key);
    }
    // One of `choices` (index returned through `out`).
    template <size_t N>
    void choice(const char* key, const char* const (&choices)[N], int& out) const {
        const Json* v = find(key);
        if (!v) return;
        // A non-string turns into an empty string, which is in none of the lists used here and so
        // ends in the skip.
        std::string s(v->IsString() ? v->GetString() : "");
        for (size_t i = 0; i < N; ++i)
            if (s == choices[i]) {
                out = static_cast<int>(i);
                return;
            }
        skip(key);
    }

private:
    // Held by reference: the document and the result must outlive this reader, as they do in
    // parse.
    const Json& obj_;
    LayoutParseResult& result_;
};

// Used when the file gives no anchor: plain nodes and the container types sit on their bottom-left
// corner, the other widgets on their centre.
Vec2 defaultAnchor(WidgetType t) {
    switch (t) {
        case WidgetType::Node:
        case WidgetType::Layout:
        case WidgetType::ScrollView:
        case WidgetType::PageView:
            return {0.f, 0.f};
        default:
            return {0.5f, 0.5f};
    }
}

void readCommon(const Fields& f, WidgetDesc& w) {
    f.string("name", w.name);
    f.integer("tag", w.tag, INT_MIN + 1, INT_MAX - 1);
    f.vec2("position", w.position);
    // w.type must already be set, since it picks the default anchor here and the default for
    // touchEnabled below. Each default goes in before its field is read, so that a missing or
    // malformed field keeps it.
    w.anchor = defaultAnchor(w.type);
    f.vec2("anchor", w.anchor, -100.f, 100.f);
    f.size("size", w.size);
    f.scale("scale", w.scale);
    f.number("rotation", w.rotation, -kMaxCoord, kMaxCoord);
    f.byte("opacity", w.opacity);
    f.color3("color", w.color);
    f.boolean("visible", w.visible);
    f.integer("z", w.z, -1000000, 1000000);
    w.touchEnabled = w.type == WidgetType::Button;
    f.boolean("touchEnabled", w.touchEnabled);
    f.boolean("swallowTouches", w.swallowTouches);
    f.boolean("enabled", w.enabled);
    f.boolean("bright", w.bright);
    f.boolean("cascadeOpacity", w.cascadeOpacity);
}

void readPictureFrame(const Fields& f, WidgetDesc& w) {
    f.picture("image", w.image);
    f.boolean("scale9", w.scale9);
    f.rect("capInsets", w.capInsets);
}

void readText(const Fields& f, WidgetDesc& w) {
    static const char* const kH[] = {"left", "center", "right"};
    static const char* const kV[] = {"top", "center", "bottom"};
    f.string("text", w.text);
    f.string("font", w.font);
    f.number("fontSize", w.fontSize, 1.f, 1000.f);
    // The index is cast straight back to the enum, so the word lists must stay in enum order.
    // Starting from the current values keeps the default when no word matches.
    int h = int(w.hAlign), v = int(w.vAlign);
    f.choice("hAlign", kH, h);
    f.choice("vAlign", kV, v);
    w.hAlign = TextHAlign(h);
    w.vAlign = TextVAlign(v);
    f.size("areaSize", w.areaSize);
}

void readOutline(const Fields& f, WidgetDesc& w, LayoutParseResult& result) {
    const Json* o = f.find("outline");
    if (!o) return;
    if (!o->IsObject()) return f.skip("outline");
    Fields of(*o, result);
    // An object is enough to turn the outline on; an empty one keeps opaque black and size 0.
    w.outline = true;
    of.color4("color", w.outlineColor);
    of.integer("size", w.outlineSize, 0, 64);
}

void readButton(const Fields& f, WidgetDesc& w, LayoutParseResult& result) {
    f.picture("normal", w.normal);
    f.picture("pressed", w.pressed);
    f.picture("disabled", w.disabled);
    f.boolean("scale9", w.scale9);
    f.rect("capInsets", w.capInsets);
    f.number("pressedZoom", w.pressedZoom, -1.f, 10.f);
    const Json* t = f.find("title");
    if (!t) return;
    if (!t->IsObject()) return f.skip("title");
    Fields tf(*t, result);
    tf.string("text", w.text);
    tf.string("font", w.font);
    tf.number("fontSize", w.fontSize, 1.f, 1000.f);
    tf.color3("color", w.textColor);
}

void readAtlas(const Fields& f, WidgetDesc& w) {
    f.string("text", w.text);
    f.string("charMap", w.charMap);
    f.integer("itemWidth", w.itemWidth, 0, 4096);
    f.integer("itemHeight", w.itemHeight, 0, 4096);
    std::string start;
    f.string("startChar", start);
    // Exactly one byte is accepted. A longer string, including one multi-byte UTF-8 character, is
    // skipped; an absent or empty one silently keeps '0'.
    if (start.size() == 1)
        w.startChar = start[0];
    else if (!start.empty())
        f.skip("startChar");
}

void readLayout(const Fields& f, WidgetDesc& w) {
    readPictureFrame(f, w);
    w.hasBackgroundColor = f.find("backgroundColor") != nullptr;
    f.color3("backgroundColor", w.backgroundColor);
    f.byte("backgroundOpacity", w.backgroundOpacity);
    // Scroll and page views clip unless told otherwise.
    w.clipping = w.type == WidgetType::ScrollView || w.type == WidgetType::PageView;
    f.boolean("clipping", w.clipping);
}

void readScroll(const Fields& f, WidgetDesc& w) {
    static const char* const kDir[] = {"vertical", "horizontal", "both"};
    int dir = 0;
    f.choice("direction", kDir, dir);
    // Index 0 scrolls vertically only, 1 horizontally only and 2 both ways, so a missing direction
    // means vertical.
    w.scrollVertical = dir != 1;
    w.scrollHorizontal = dir != 0;
    // Defaults to the view's own size, so readCommon must have read the size before this runs.
    w.innerSize = w.size;
    f.size("innerSize", w.innerSize);
    f.boolean("bounce", w.bounce);
    f.boolean("inertia", w.inertia);
}

void readTypeProperties(const Fields& f, WidgetDesc& w, LayoutParseResult& result) {
    static const char* const kBarDir[] = {"left", "right"};
    switch (w.type) {
        case WidgetType::Button:
            readButton(f, w, result);
            break;
        case WidgetType::ImageView:
            readPictureFrame(f, w);
            break;
        case WidgetType::Text:
            readText(f, w);
            readOutline(f, w, result);
            break;
        case WidgetType::TextBMFont:
            readText(f, w);
            break;
        case WidgetType::TextAtlas:
            readAtlas(f, w);
            break;
        case WidgetType::LoadingBar: {
            readPictureFrame(f, w);
            int dir = 0;
            f.choice("direction", kBarDir, dir);
            w.fromRight = dir == 1;
            f.number("percent", w.percent, 0.f, 100.f);
            break;
        }
        case WidgetType::ScrollView:
            readLayout(f, w);
            readScroll(f, w);
            break;
        case WidgetType::Layout:
        case WidgetType::PageView:
            readLayout(f, w);
            break;
        case WidgetType::Node:
        case WidgetType::Widget:
            break;
    }
}

// Walks the widget tree with an explicit depth bound, so hostile nesting
// cannot exhaust the stack.
class TreeReader {
public:
    explicit TreeReader(LayoutParseResult& result) : result_(result) {}

    // Each refusal comes before the first write to out, so false leaves out as it was. A missing
    // type reads as an empty name, which the table does not hold, and is refused like an unknown
    // one.
    bool read(const Json& v, WidgetDesc& out, int depth) {
        Fields f(v, result_);
        if (!v.IsObject()) return f.skip("widget"), false;
        if (depth > LayoutParser::kMaxDepth) return f.skip("nesting too deep"), false;
        std::string type;
        f.string("type", type);
        auto it = widgetTypes().find(type);
        if (it == widgetTypes().end()) return f.skip("widget type"), false;
        out.type = it->second;
        readCommon(f, out);
        readTypeProperties(f, out, result_);
        readChildren(f, out, depth);
        return true;
    }

private:
    void readChildren(const Fields& f, WidgetDesc& out, int depth) {
        const Json* kids = f.find("children");
        if (!kids) return;
        if (!kids->IsArray()) return f.skip("children");
        out.children.reserve(kids->Size());
        for (const Json& k : kids->GetArray()) {
            WidgetDesc child;
            // A refused child is dropped with its whole subtree, while its siblings are still
            // read.
            if (read(k, child, depth + 1)) out.children.push_back(std::move(child));
        }
    }

    LayoutParseResult& result_;
};

// Splits one key object over the per-property tracks, which are indexed by TimelineProperty. Each
// added key copies frame and tween from base, and unused value slots keep its zeros: {"frame": 10,
// "position": [5, 6], "opacity": 0} adds a Position key (5, 6, 0) and an Opacity key (0, 0, 0),
// both at frame 10. Returns false when nothing was added.
bool readKeyframe(const Fields& f, Track* tracks, Keyframe base) {
    bool any = false;
    auto add = [&](TimelineProperty p, const float* v, int n) {
        Keyframe k = base;
        std::copy(v, v + n, k.value);
        tracks[int(p)].keys.push_back(k);
        any = true;
    };
    float v[3];
    if (f.numbers("position", v, 2, -kMaxCoord, kMaxCoord)) add(TimelineProperty::Position, v, 2);
    Vec2 s{1.f, 1.f};
    if (f.find("scale")) {
        f.scale("scale", s);
        float sv[2] = {s.x, s.y};
        add(TimelineProperty::Scale, sv, 2);
    }
    if (f.number("rotation", v[0], -kMaxCoord, kMaxCoord)) add(TimelineProperty::Rotation, v, 1);
    if (f.number("opacity", v[0], 0.f, 255.f)) add(TimelineProperty::Opacity, v, 1);
    bool visible = true;
    if (f.find("visible")) {
        f.boolean("visible", visible);
        v[0] = visible ? 1.f : 0.f;
        add(TimelineProperty::Visible, v, 1);
    }
    if (f.numbers("color", v, 3, 0.f, 255.f)) add(TimelineProperty::Color, v, 3);
    return any;
}

// Relies on Color being the last enumerator. A property added after it must be used here instead,
// or readKeyframe would index past the array in readTrack.
constexpr int kPropertyCount = int(TimelineProperty::Color) + 1;

// Turns one JSON track, whose keys may mix properties, into separate tracks of a single property
// each, all for the same node. A property that no key mentions produces no track.
void readTrack(const Json& t, TimelineDesc& tl, LayoutParseResult& result) {
    Fields f(t, result);
    if (!t.IsObject()) return f.skip("track");
    std::string node;
    f.string("node", node);
    const Json* keys = f.find("keys");
    if (node.empty() || !keys || !keys->IsArray()) return f.skip("track");
    Track tracks[kPropertyCount];
    for (const Json& k : keys->GetArray()) {
        Fields kf(k, result);
        if (!k.IsObject()) {
            kf.skip("keyframe");
            continue;
        }
        // A key without a frame lands on frame 0, and without a tween flag it blends.
        Keyframe base;
        kf.integer("frame", base.frame, 0, kMaxFrame);
        kf.boolean("tween", base.tween);
        // Only a key that added a value can extend the timeline: with a declared duration of 30, a
        // position key at frame 45 raises it to 45, while an empty key there does not.
        if (readKeyframe(kf, tracks, base)) tl.duration = std::max(tl.duration, base.frame);
    }
    for (int p = 0; p < kPropertyCount; ++p) {
        Track& tr = tracks[p];
        if (tr.keys.empty()) continue;
        tr.node = node;
        tr.property = TimelineProperty(p);
        // Keys may come in any order in the file. The stable sort keeps those that share a frame
        // in file order.
        std::stable_sort(tr.keys.begin(), tr.keys.end(),
                         [](const Keyframe& a, const Keyframe& b) { return a.frame < b.frame; });
        tl.tracks.push_back(std::move(tr));
    }
}

void readAnimation(const Json& a, TimelineDesc& tl, LayoutParseResult& result) {
    Fields f(a, result);
    if (!a.IsObject()) return f.skip("animation");
    AnimationRange r;
    f.string("name", r.name);
    f.integer("start", r.start, 0, kMaxFrame);
    f.integer("end", r.end, 0, kMaxFrame);
    // A range of a single frame (start equal to end) passes. A missing end is 0, so a range that
    // gives only a start above 0 is dropped.
    if (r.name.empty() || r.end < r.start) return f.skip("animation");
    tl.duration = std::max(tl.duration, r.end);
    tl.animations.push_back(std::move(r));
}

void readTimeline(const Json& doc, TimelineDesc& tl, LayoutParseResult& result) {
    auto it = doc.FindMember("timeline");
    if (it == doc.MemberEnd()) return;
    Fields f(it->value, result);
    if (!it->value.IsObject()) return f.skip("timeline");
    f.number("frameRate", tl.frameRate, 1.f, 1000.f);
    // Must come before the tracks and animations, which only raise the duration; read after them,
    // it would overwrite their maximum.
    f.integer("duration", tl.duration, 0, kMaxFrame);
    const Json* tracks = f.find("tracks");
    if (tracks && tracks->IsArray())
        for (const Json& t : tracks->GetArray()) readTrack(t, tl, result);
    else if (tracks)
        f.skip("tracks");
    const Json* anims = f.find("animations");
    if (anims && anims->IsArray())
        for (const Json& a : anims->GetArray()) readAnimation(a, tl, result);
    else if (anims)
        f.skip("animations");
}

}  // namespace

LayoutParseResult LayoutParser::parse(const char* data, size_t size, LayoutData& out) {
    LayoutParseResult result;
    out = LayoutData{};
    // Owns the JSON values that the readers point into. Strings are copied into out, so nothing
    // there depends on the document after the return.
    rapidjson::Document doc;
    // Iterative: the parser's own stack use does not grow with nesting.
    doc.Parse<rapidjson::kParseIterativeFlag>(data, size);
    if (doc.HasParseError()) {
        result.error = std::string("bad JSON: ") + rapidjson::GetParseError_En(doc.GetParseError()) +
                       " at byte " + std::to_string(doc.GetErrorOffset());
        return result;
    }
    if (!doc.IsObject() || !doc.HasMember("root")) {
        result.error = "no root widget";
        return result;
    }
    TreeReader tree(result);
    if (!tree.read(doc["root"], out.root, 1)) {
        result.error = "root is not a widget";
        out = LayoutData{};
        return result;
    }
    readTimeline(doc, out.timeline, result);
    // Set even when parts were skipped, so a caller that needs a complete layout must also look at
    // skippedParts.
    result.ok = true;
    return result;
}

}  // namespace eng::ui
