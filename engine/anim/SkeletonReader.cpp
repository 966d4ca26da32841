/*
 * Turns skeleton JSON into armature data in one walk down from the root. The reading methods hand
 * down a path, so that a failure can name its field. Failures are not returned up the calls: they
 * are recorded in one shared JsonFields, several loops check it to stop early, and the entry point
 * checks it at the end and empties the output if something was wrong. Bones must be read before
 * movements, since keys are checked against them.
 */
#include "engine/anim/SkeletonReader.h"

#include <set>

#include "engine/anim/AssetPath.h"
#include "engine/anim/JsonFields.h"

namespace eng {

namespace {

using rapidjson::Value;

// Builds the path of a list entry: "armatures[0]", "bones" and 2 give "armatures[0].bones[2]". An
// empty `where` also drops the dot.
std::string item(const std::string& where, const char* list, rapidjson::SizeType i) {
    return (where.empty() ? std::string() : where + ".") + list + "[" + std::to_string(i) + "]";
}

// Good for one document: recorded failures are not reset between calls.
class Parser {
public:
    explicit Parser(const std::string& folder) : folder_(folder) {}

    void file(const Value& root, SkeletonFileData& out);
    const JsonFields& fields() const { return f_; }

private:
    void armature(const Value& v, const std::string& where, float frameRate, ArmatureData& out);
    void bone(const Value& v, const std::string& where, ArmatureData& arm);
    DisplayData display(const Value& v, const std::string& where);
    void movement(const Value& v, const std::string& where, ArmatureData& arm);
    void boneKeys(const Value& list, const std::string& where, const BoneData& bone, float duration,
                  std::vector<Keyframe>& out);
    Keyframe keyframe(const Value& v, const std::string& where, const BoneData& bone, float duration);
    // A required, non-empty name.
    std::string name(const Value& v, const std::string& where);
    bool isObject(const Value& v, const std::string& where);

    // Only a reference, so the caller's string must outlive the parser.
    const std::string& folder_;
    JsonFields f_;
};

// On false the failure is already recorded, so callers only need to return.
bool Parser::isObject(const Value& v, const std::string& where) {
    if (v.IsObject()) return true;
    f_.fail(where, "not an object");
    return false;
}

// An absent name takes the empty default and so fails the same test as an empty one.
std::string Parser::name(const Value& v, const std::string& where) {
    std::string n = f_.string(v, "name", {}, where);
    if (n.empty()) f_.fail(where + ".name", "missing or empty");
    return n;
}

void Parser::file(const Value& root, SkeletonFileData& out) {
    if (!isObject(root, "file")) return;
    out.frameRate = f_.number(root, "frameRate", 24.f, {});
    // The negated form makes NaN fail too; the other range checks on floats are written the same
    // way.
    if (!(out.frameRate > 0.f)) f_.fail("frameRate", "must be above 0");
    if (const Value* atlases = f_.array(root, "atlases", false, {})) {
        for (rapidjson::SizeType i = 0; i < atlases->Size(); ++i) {
            const Value& a = (*atlases)[i];
            if (!a.IsString() || a.GetStringLength() == 0)
                f_.fail(item({}, "atlases", i), "not a file name");
            else
                out.atlases.push_back(resolveAgainstFolder(folder_, a.GetString()));
        }
    }
    const Value* armatures = f_.array(root, "armatures", true, {});
    if (!armatures) return;
    // Armature names must differ across the whole file, while bone and movement names need to
    // differ only within their armature.
    std::set<std::string> names;
    for (rapidjson::SizeType i = 0; i < armatures->Size() && f_.ok(); ++i) {
        const std::string where = item({}, "armatures", i);
        ArmatureData arm;
        armature((*armatures)[i], where, out.frameRate, arm);
        if (!names.insert(arm.name).second) f_.fail(where + ".name", "used twice");
        out.armatures.push_back(std::move(arm));
    }
}

void Parser::armature(const Value& v, const std::string& where, float frameRate, ArmatureData& out) {
    if (!isObject(v, where)) return;
    out.name = name(v, where);
    out.frameRate = frameRate;
    // Bones come first because movements look them up by name and check display numbers against
    // their lists.
    if (const Value* bones = f_.array(v, "bones", true, where))
        for (rapidjson::SizeType i = 0; i < bones->Size() && f_.ok(); ++i)
            bone((*bones)[i], item(where, "bones", i), out);
    if (const Value* movements = f_.array(v, "movements", false, where))
        for (rapidjson::SizeType i = 0; i < movements->Size() && f_.ok(); ++i)
            movement((*movements)[i], item(where, "movements", i), out);
}

void Parser::bone(const Value& v, const std::string& where, ArmatureData& arm) {
    if (!isObject(v, where)) return;
    BoneData b;
    b.name = name(v, where);
    if (arm.boneIndex(b.name) >= 0) f_.fail(where + ".name", "used twice");
    const std::string parent = f_.string(v, "parent", {}, where);
    if (!parent.empty()) {
        // Finds only bones already added, so a parent's index is below its child's, and neither a
        // cycle nor a bone that is its own parent can pass. In the order root, arm, hand, a hand
        // on arm gets parent 1; with hand listed before arm the file is rejected.
        b.parent = arm.boneIndex(parent);
        if (b.parent < 0) f_.fail(where + ".parent", "not an earlier bone");
    }
    b.z = f_.integer(v, "z", 0, where);
    b.rest.x = f_.number(v, "x", 0.f, where);
    b.rest.y = f_.number(v, "y", 0.f, where);
    b.rest.scaleX = f_.number(v, "scaleX", 1.f, where);
    b.rest.scaleY = f_.number(v, "scaleY", 1.f, where);
    b.rest.rotation = f_.number(v, "rotation", 0.f, where);
    b.rest.opacity = f_.number(v, "opacity", 255.f, where);
    if (!(b.rest.opacity >= 0.f && b.rest.opacity <= 255.f)) f_.fail(where + ".opacity", "not in 0..255");
    if (const Value* displays = f_.array(v, "displays", false, where))
        for (rapidjson::SizeType i = 0; i < displays->Size(); ++i)
            b.displays.push_back(display((*displays)[i], item(where, "displays", i)));
    // Must follow the reading of the displays, whose count sets both the default and the upper
    // limit. With three displays the default is 0 and -1 to 2 are accepted; with none only -1 is.
    b.displayIndex = f_.integer(v, "displayIndex", b.displays.empty() ? -1 : 0, where);
    if (b.displayIndex < -1 || b.displayIndex >= int(b.displays.size()))
        f_.fail(where + ".displayIndex", "no such display");
    // Added even if one of its fields failed, since a recorded failure discards the whole result
    // anyway.
    arm.bones.push_back(std::move(b));
}

// A plain string is a sprite frame name and is kept as written; only the "file" form is a path and
// gets resolved against the folder.
DisplayData Parser::display(const Value& v, const std::string& where) {
    if (v.IsString() && v.GetStringLength() > 0) return {DisplayData::Kind::SpriteFrame, v.GetString()};
    if (v.IsObject()) {
        const std::string file = f_.string(v, "file", {}, where);
        if (!file.empty()) return {DisplayData::Kind::File, resolveAgainstFolder(folder_, file)};
    }
    f_.fail(where, "not a frame name or {\"file\": ...}");
    return {};
}

void Parser::movement(const Value& v, const std::string& where, ArmatureData& arm) {
    if (!isObject(v, where)) return;
    MovementData m;
    m.name = name(v, where);
    if (arm.movementIndex(m.name) >= 0) f_.fail(where + ".name", "used twice");
    // Tested separately because the default of 0 below is a valid duration and would hide a
    // missing field.
    if (!v.HasMember("duration")) f_.fail(where + ".duration", "missing");
    m.duration = f_.number(v, "duration", 0.f, where);
    if (!(m.duration >= 0.f)) f_.fail(where + ".duration", "below 0");
    m.loop = f_.boolean(v, "loop", false, where);
    if (const Value* bones = f_.object(v, "bones", where)) {
        for (auto it = bones->MemberBegin(); it != bones->MemberEnd() && f_.ok(); ++it) {
            const std::string boneName = it->name.GetString();
            const std::string keysWhere = where + ".bones." + boneName;
            const int index = arm.boneIndex(boneName);
            if (index < 0)
                f_.fail(keysWhere, "no such bone");
            else if (!it->value.IsArray())
                f_.fail(keysWhere, "not a list");
            else
                boneKeys(it->value, keysWhere, arm.bones[size_t(index)], m.duration, m.keys[index]);
        }
    }
    arm.movements.push_back(std::move(m));
}

void Parser::boneKeys(const Value& list, const std::string& where, const BoneData& bone, float duration,
                      std::vector<Keyframe>& out) {
    for (rapidjson::SizeType i = 0; i < list.Size() && f_.ok(); ++i) {
        const std::string at = where + "[" + std::to_string(i) + "]";
        Keyframe k = keyframe(list[i], at, bone, duration);
        // Equal frames are refused too, since sampleBone divides by the distance between
        // neighbouring keys: frames 0, 5, 5 fail at the third key.
        if (!out.empty() && !(k.frame > out.back().frame))
            f_.fail(at + ".frame", "not after the previous key");
        out.push_back(std::move(k));
    }
}

Keyframe Parser::keyframe(const Value& v, const std::string& where, const BoneData& bone, float duration) {
    Keyframe k;
    if (!isObject(v, where)) return k;
    if (!v.HasMember("frame")) f_.fail(where + ".frame", "missing");
    k.frame = f_.number(v, "frame", 0.f, where);
    // Both ends are allowed: with a duration of 20, keys at 0 and at 20 pass.
    if (!(k.frame >= 0.f && k.frame <= duration)) f_.fail(where + ".frame", "outside the movement");
    // Fields the key leaves out must stay unset and not become 0, because sampling fills only
    // unset ones from the rest pose.
    k.x = f_.optionalNumber(v, "x", where);
    k.y = f_.optionalNumber(v, "y", where);
    k.scaleX = f_.optionalNumber(v, "scaleX", where);
    k.scaleY = f_.optionalNumber(v, "scaleY", where);
    k.rotation = f_.optionalNumber(v, "rotation", where);
    k.opacity = f_.optionalNumber(v, "opacity", where);
    if (k.opacity && !(*k.opacity >= 0.f && *k.opacity <= 255.f))
        f_.fail(where + ".opacity", "not in 0..255");
    // The presence test keeps an absent display apart from an explicit -1: the first falls back to
    // the bone's displayIndex, the second overrides it.
    if (v.HasMember("display")) {
        k.display = f_.integer(v, "display", -1, where);
        if (*k.display < -1 || *k.display >= int(bone.displays.size()))
            f_.fail(where + ".display", "no such display");
    }
    const std::string tween = f_.string(v, "tween", "linear", where);
    if (auto t = tweenFromName(tween))
        k.tween = *t;
    else
        f_.fail(where + ".tween", "unknown curve");
    k.event = f_.string(v, "event", {}, where);
    return k;
}

}  // namespace

bool SkeletonReader::parse(std::string_view bytes, const std::string& folder, SkeletonFileData& out,
                           std::string& error) {
    // Cleared before the document is parsed, because a syntax error returns before the parser
    // below exists.
    out = {};
    rapidjson::Document doc;
    if (!JsonFields::parseDocument(bytes, doc, error)) return false;
    Parser parser(folder);
    parser.file(doc, out);
    if (parser.fields().ok()) return true;
    error = parser.fields().error();
    // The parser fills `out` as it goes, so a late failure would otherwise leave earlier armatures
    // in it.
    out = {};
    return false;
}

}  // namespace eng
