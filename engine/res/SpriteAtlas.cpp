/*
 * Turns sprite-sheet JSON text into a SpriteAtlas without touching files or textures. The root,
 * the "texture" string and the "frames" object are checked first, and a failure in these ends the
 * parse with a reason passed through fail. After that each frame stands on its own: readFrame
 * yields a complete AtlasFrame or the name goes to the rejected list, so one bad entry does not
 * cost the whole sheet. The small readers report a wrong value as false and treat a missing
 * optional field as success.
 */
#include "engine/res/SpriteAtlas.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <cmath>

namespace eng {

namespace {

using Value = rapidjson::Value;

// Missing fields keep `fallback`; present ones must be of the right kind.
bool readInt(const Value& obj, const char* key, int& out, std::optional<int> fallback, int minimum) {
    auto it = obj.FindMember(key);
    if (it == obj.MemberEnd()) {
        if (!fallback) return false;
        // The fallback is taken as given; the minimum is checked only for values present in the
        // file.
        out = *fallback;
        return true;
    }
    // IsInt is strict about the kind: 12 passes, while 12.0, a quoted "12" and numbers beyond the
    // int range fail.
    if (!it->value.IsInt() || it->value.GetInt() < minimum) return false;
    out = it->value.GetInt();
    return true;
}

bool readFloat(const Value& obj, const char* key, float& out) {
    auto it = obj.FindMember(key);
    // A missing field is success and leaves out untouched, so the caller must have initialised it.
    if (it == obj.MemberEnd()) return true;
    if (!it->value.IsNumber() || !std::isfinite(it->value.GetDouble())) return false;
    out = float(it->value.GetDouble());
    return true;
}

bool readBool(const Value& obj, const char* key, bool& out) {
    auto it = obj.FindMember(key);
    if (it == obj.MemberEnd()) return true;
    if (!it->value.IsBool()) return false;
    out = it->value.GetBool();
    return true;
}

std::optional<AtlasFrame> readFrame(std::string name, const Value& obj) {
    if (!obj.IsObject()) return std::nullopt;
    int x = 0, y = 0, w = 0, h = 0, sourceW = 0, sourceH = 0;
    AtlasFrame frame;
    // Order matters: && runs left to right, so w and h are already read when they serve as
    // fallbacks for sourceW and sourceH. With w 30 and no sourceW, the source width becomes 30.
    // The first failure stops the chain and the half-filled frame is dropped.
    bool ok = readInt(obj, "x", x, std::nullopt, 0) && readInt(obj, "y", y, std::nullopt, 0) &&
              readInt(obj, "w", w, std::nullopt, 1) && readInt(obj, "h", h, std::nullopt, 1) &&
              readInt(obj, "sourceW", sourceW, w, 1) && readInt(obj, "sourceH", sourceH, h, 1) &&
              readBool(obj, "rotated", frame.rotated) && readFloat(obj, "offsetX", frame.offset.x) &&
              readFloat(obj, "offsetY", frame.offset.y);
    if (!ok) return std::nullopt;
    frame.name = std::move(name);
    frame.rect = Rect(float(x), float(y), float(w), float(h));
    frame.sourceSize = Size(float(sourceW), float(sourceH));
    return frame;
}

std::optional<SpriteAtlas> fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return std::nullopt;
}

}  // namespace

std::optional<SpriteAtlas> SpriteAtlas::parse(std::string_view json, std::string* error) {
    rapidjson::Document doc;
    // Iterative parsing: deeply nested input must not exhaust the stack.
    doc.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size());
    if (doc.HasParseError()) return fail(error, rapidjson::GetParseError_En(doc.GetParseError()));
    // Read through const: const iterators compare cleanly under C++20's rewritten operators.
    const Value& root = doc;
    if (!root.IsObject()) return fail(error, "not a JSON object");
    auto texture = root.FindMember("texture");
    if (texture == root.MemberEnd() || !texture->value.IsString() || texture->value.GetStringLength() == 0) {
        return fail(error, "no \"texture\" string");
    }
    auto frames = root.FindMember("frames");
    if (frames == root.MemberEnd() || !frames->value.IsObject()) return fail(error, "no \"frames\" object");

    SpriteAtlas atlas;
    atlas.texture.assign(texture->value.GetString(), texture->value.GetStringLength());
    // Entries keep the file's order, and a name used twice yields two frames.
    for (const auto& member : frames->value.GetObject()) {
        std::string name(member.name.GetString(), member.name.GetStringLength());
        // The name is copied into readFrame, because the else branch still needs it.
        if (auto frame = readFrame(name, member.value)) {
            atlas.frames.push_back(std::move(*frame));
        } else {
            atlas.rejected.push_back(std::move(name));
        }
    }
    return atlas;
}

}  // namespace eng
