/*
 * Turns script text into checked ScriptLine records. parseScript splits the text and passes each
 * line that is not blank to readLine, which parses it as JSON, finds its one kind in the table
 * from kinds(), refuses keys that kind does not list and calls the kind's reader to fill the
 * record. An empty string means success all the way up. The first problem text ends the parse and
 * becomes the script's error, with no lines kept.
 */
#include "src/sim/ScriptReader.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <cmath>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <sstream>

#include "src/sim/HarnessOptions.h"

namespace sim {

namespace {

using rapidjson::Value;
using Kind = ScriptLine::Kind;

// Each reader returns "" or what is wrong with the line.
using Reader = std::string (*)(const Value& object, const Value& field, ScriptLine& line);

// Upper limit shared by frames and max_frames: 1000000000 passes, 1000000001 is refused.
constexpr int64_t kMostFrames = 1000000000;

std::string readFrames(const Value&, const Value& v, ScriptLine& line) {
    // IsInt64 refuses 2.0 as well as 2.5, since a number written with a decimal point is parsed as
    // a double. Zero is accepted and runs no frame.
    if (!v.IsInt64() || v.GetInt64() < 0 || v.GetInt64() > kMostFrames)
        return "\"frames\" expects a whole number >= 0";
    line.frames = v.GetInt64();
    return {};
}

// Writes to out only when the member exists and is a finite number; otherwise out keeps its value.
bool readCoordinate(const Value& object, const char* name, float& out) {
    auto it = object.FindMember(name);
    if (it == object.MemberEnd() || !it->value.IsNumber() || !std::isfinite(it->value.GetDouble()))
        return false;
    out = static_cast<float>(it->value.GetDouble());
    return true;
}

std::string readTouch(const Value& object, const Value& v, ScriptLine& line) {
    static const std::pair<const char*, eng::TouchPhase> kPhases[] = {
        {"began", eng::TouchPhase::Began},
        {"moved", eng::TouchPhase::Moved},
        {"ended", eng::TouchPhase::Ended},
        {"cancelled", eng::TouchPhase::Cancelled}};
    bool known = false;
    for (const auto& [name, phase] : kPhases) {
        // The type test has to come first, because GetString asserts on a value that is not a
        // string.
        if (v.IsString() && v.GetString() == std::string(name)) {
            line.phase = phase;
            known = true;
        }
    }
    if (!known) return "\"touch\" expects began, moved, ended or cancelled";
    if (!readCoordinate(object, "x", line.point.x) || !readCoordinate(object, "y", line.point.y))
        return "\"touch\" needs numbers \"x\" and \"y\"";
    return {};
}

std::string readName(const Value& v, ScriptLine& line, const char* key) {
    if (!v.IsString() || v.GetStringLength() == 0)
        return std::string("\"") + key + "\" expects a non-empty text";
    line.text.assign(v.GetString(), v.GetStringLength());
    return {};
}

std::string readTap(const Value&, const Value& v, ScriptLine& line) { return readName(v, line, "tap"); }
std::string readDump(const Value&, const Value& v, ScriptLine& line) { return readName(v, line, "dump"); }
std::string readShot(const Value&, const Value& v, ScriptLine& line) {
    return readName(v, line, "screenshot");
}

// The keys a script can press: the phone's back key and the desktop's keys.
constexpr std::pair<const char*, eng::KeyCode> kKeys[] = {
    {"back", eng::KeyCode::Back},   {"left", eng::KeyCode::Left},
    {"right", eng::KeyCode::Right}, {"space", eng::KeyCode::Space},
    {"enter", eng::KeyCode::Enter}, {"tab", eng::KeyCode::Tab},
    {"p", eng::KeyCode::P},         {"pad_a", eng::KeyCode::PadA},
    {"pad_x", eng::KeyCode::PadX},  {"pad_start", eng::KeyCode::PadStart}};

// Stores both the table's name and its key code; a value of another type or an unlisted name falls
// through to the message.
std::string readKey(const Value&, const Value& v, ScriptLine& line) {
    if (v.IsString())
        for (const auto& [name, key] : kKeys)
            if (v.GetString() == std::string(name)) {
                line.text = name;
                line.key = key;
                return {};
            }
    return "\"key\" expects \"back\", \"left\", \"right\", \"space\", \"enter\", \"tab\", \"p\", \"pad_a\", "
           "\"pad_x\" or \"pad_start\"";
}

std::string readMessage(const Value&, const Value& v, ScriptLine& line) {
    // Unlike the name of a tap or a dump, a message may be empty.
    if (!v.IsString()) return "\"message\" expects a text";
    line.text.assign(v.GetString(), v.GetStringLength());
    return {};
}

std::string readVideoClosed(const Value&, const Value& v, ScriptLine&) {
    // The key carries no data of its own, so false, 1 and "true" are all refused.
    return v.IsTrue() ? std::string() : "\"video_closed\" expects true";
}

std::string readAdvanceClock(const Value&, const Value& v, ScriptLine& line) {
    if (!v.IsNumber() || !std::isfinite(v.GetDouble())) return "\"advance_clock\" expects seconds";
    // The bound is on the size of the number, so negative seconds pass as well, and so does the
    // bound itself.
    if (std::fabs(v.GetDouble()) > double(kLastEpoch))
        return "\"advance_clock\" expects seconds within " + std::to_string(kLastEpoch) + " either way";
    line.seconds = v.GetDouble();
    return {};
}

std::string readUntil(const Value& object, const Value& v, ScriptLine& line) {
    std::string problem = readName(v, line, "until");
    if (!problem.empty()) return problem;
    size_t colon = line.text.find(':');
    // A colon needs text on both sides: "a" and "a:b" pass, while ":b" and "a:" do not.
    if (colon == 0 || (colon != std::string::npos && colon + 1 == line.text.size()))
        return "\"until\" expects CONDITION or KIND:NAME";
    // Set before the optional max_frames is looked up, so a line without that key returns with the
    // default of 2400.
    line.frames = ScriptLine::kDefaultUntilFrames;
    auto it = object.FindMember("max_frames");
    if (it == object.MemberEnd()) return {};
    const Value& m = it->value;
    if (!m.IsInt64() || m.GetInt64() < 1 || m.GetInt64() > kMostFrames)
        return "\"max_frames\" expects a whole number >= 1";
    line.frames = m.GetInt64();
    return {};
}

// One row of the script grammar: the key that selects the kind, the reader for that key's value,
// and the other keys allowed beside it. A new kind needs a row in kinds() and a case in
// ScriptRunner::execute, which otherwise does nothing for it.
struct LineKind {
    const char* key;
    Kind kind;
    Reader read;
    std::set<std::string> extras;
};

// Built on the first call and shared by all later ones; readLine keeps a pointer into it, so the
// table has to stay unchanged.
const std::vector<LineKind>& kinds() {
    static const std::vector<LineKind> rules = {
        {"frames", Kind::Frames, readFrames, {}},
        {"touch", Kind::Touch, readTouch, {"x", "y"}},
        {"tap", Kind::Tap, readTap, {}},
        {"key", Kind::Key, readKey, {}},
        {"message", Kind::Message, readMessage, {}},
        {"video_closed", Kind::VideoClosed, readVideoClosed, {}},
        {"advance_clock", Kind::AdvanceClock, readAdvanceClock, {}},
        {"until", Kind::Until, readUntil, {"max_frames"}},
        {"dump", Kind::Dump, readDump, {}},
        {"screenshot", Kind::Screenshot, readShot, {}},
    };
    return rules;
}

std::string readLine(const std::string& text, ScriptLine& line) {
    rapidjson::Document doc;
    // Iterative parsing: no nesting, however deep, can exhaust the stack.
    doc.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    if (doc.HasParseError())
        return std::string("not JSON: ") + rapidjson::GetParseError_En(doc.GetParseError());
    if (!doc.IsObject()) return "expects one JSON object";
    const LineKind* found = nullptr;
    // Goes on after the first match so that a line with two kinds is refused. The message follows
    // the table, not the line: {"tap": "a", "frames": 1} is said to name "frames" and "tap".
    for (const LineKind& kind : kinds()) {
        if (!doc.HasMember(kind.key)) continue;
        if (found) return std::string("names both \"") + found->key + "\" and \"" + kind.key + "\"";
        found = &kind;
    }
    if (!found)
        return "names no line kind (frames, touch, tap, key, message, video_closed, advance_clock, until, "
               "dump, screenshot)";
    // Extra keys are checked against the kind just found, so "x" is fine beside touch and an error
    // beside tap.
    for (auto it = doc.MemberBegin(); it != doc.MemberEnd(); ++it) {
        std::string key(it->name.GetString(), it->name.GetStringLength());
        if (key != found->key && !found->extras.count(key)) return "unexpected key \"" + key + "\"";
    }
    line.kind = found->kind;
    return found->read(doc, doc[found->key], line);
}

// The carriage return is in the set so that an empty line of a file with CRLF line ends counts as
// blank too.
bool blank(const std::string& s) { return s.find_first_not_of(" \t\r") == std::string::npos; }

}  // namespace

Script parseScript(const std::string& text) {
    Script script;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        // Blank lines are counted before they are skipped, so the number in an error matches the
        // line in an editor.
        ++number;
        if (blank(raw)) continue;
        ScriptLine line;
        line.lineNumber = number;
        std::string problem = readLine(raw, line);
        if (!problem.empty()) {
            script.error = "script line " + std::to_string(number) + ": " + problem;
            // Drops the good lines before the bad one, so a script with an error cannot be played
            // in part.
            script.lines.clear();
            return script;
        }
        script.lines.push_back(std::move(line));
    }
    return script;
}

Script loadScript(const std::string& path) {
    // Standard input is read to its end before parsing, so no line can run until the whole script
    // has arrived.
    if (path == "-") return parseScript(std::string(std::istreambuf_iterator<char>(std::cin), {}));
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Script script;
        script.error = "cannot read the script '" + path + "'";
        return script;
    }
    return parseScript(std::string(std::istreambuf_iterator<char>(file), {}));
}

}  // namespace sim
