/*
 * Gathers what has to be drawn from three kinds of input: skeleton exports, particle descriptions
 * and the animation table. The first two carry art hints, while the table's hints are derived from
 * the animation's name. Frames are grouped into sheets by plist name, so several inputs can add to
 * one sheet. Files that lack the expected fields are skipped silently, but an unusable hint in a
 * fitting file is listed as a problem.
 */
#include "tools/skelart/Sources.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "tools/common/ResInputs.h"

namespace skel {

namespace fs = std::filesystem;

namespace {

std::string member(const rapidjson::Value& v, const char* key) {
    // Needs an object, since HasMember may not be called on other values. A missing or non-string
    // field reads as empty.
    return v.HasMember(key) && v[key].IsString() ? v[key].GetString() : "";
}

// A hint object: {"motif", "w", "h", "c1", "c2", "text"}.
bool readHint(const rapidjson::Value& v, Hint& out) {
    if (!v.IsObject() || !v.HasMember("w") || !v["w"].IsInt() || !v.HasMember("h") || !v["h"].IsInt())
        return false;
    out.motif = member(v, "motif");
    // Sizes are forced into range, not rejected: 0 becomes 1 and 5000 becomes 2048.
    out.w = std::clamp(v["w"].GetInt(), 1, 2048);
    out.h = std::clamp(v["h"].GetInt(), 1, 2048);
    // A missing colour replaces the default with an empty string, which parseColour reads as
    // white.
    out.c1 = member(v, "c1");
    out.c2 = member(v, "c2");
    out.text = member(v, "text");
    // The hint is already filled in when this fails, so callers must drop it on false.
    return isKnownMotif(out.motif);
}

void readSkeleton(const std::string& rel, const std::string& text, Plan& plan) {
    rapidjson::Document doc;
    if (doc.Parse(text.c_str(), text.size()).HasParseError() || !doc.IsObject()) return;
    if (!doc.HasMember("atlases") || !doc["atlases"].IsArray() || doc["atlases"].Empty()) return;
    if (!doc.HasMember("art") || !doc["art"].IsObject() || !doc["atlases"][0].IsString()) return;
    const std::string folder = fs::path(rel).parent_path().generic_string();
    const std::string plist = toolkit::resName(folder, doc["atlases"][0].GetString());
    // The sheet is entered before its hints are read, so it stays in the plan even if none of them
    // is usable.
    SheetPlan& sheet = plan.sheets[plist];
    sheet.plist = plist;
    sheet.page = toolkit::pageOf(plist);
    for (auto it = doc["art"].MemberBegin(); it != doc["art"].MemberEnd(); ++it) {
        Hint hint;
        if (!readHint(it->value, hint)) {
            plan.problems.push_back(rel + ": " + it->name.GetString());
            // One bad hint costs only its own frame; the rest of the skeleton is still read.
            continue;
        }
        sheet.frames.push_back({it->name.GetString(), hint});
    }
}

void readParticle(const std::string& rel, const std::string& text, Plan& plan) {
    rapidjson::Document doc;
    if (doc.Parse(text.c_str(), text.size()).HasParseError() || !doc.IsObject()) return;
    if (!doc.HasMember("maxParticles") || !doc.HasMember("art") || member(doc, "texture").empty()) return;
    Hint hint;
    if (!readHint(doc["art"], hint)) {
        plan.problems.push_back(rel + ": texture");
        return;
    }
    // Particles naming the same texture share one entry, and the one read last decides its hint.
    plan.pictures[toolkit::resName(fs::path(rel).parent_path().generic_string(), member(doc, "texture"))] =
        hint;
}

void readAnimations(const fs::path& res, Plan& plan) {
    for (const auto& row : toolkit::csvRows(toolkit::readFile(res / "animation.csv"))) {
        if (row.size() < 5 || row[0].empty() || row[1].empty()) continue;
        // Text that is not a number counts as 0, which adds no frames.
        const int count = std::clamp(std::atoi(row[4].c_str()), 0, 100);
        SheetPlan& sheet = plan.sheets[row[1]];
        sheet.plist = row[1];
        sheet.page = toolkit::pageOf(row[1]);
        for (int i = 0; i < count; ++i)
            sheet.frames.push_back(
                {row[0] + std::to_string(i) + ".png", frameAnimationHint(row[2], i, count)});
    }
}

}  // namespace

Hint frameAnimationHint(const std::string& animation, int index, int count) {
    static const std::pair<const char*, const char*> kHaima[] = {{"blue", "#3fa9ff"},
                                                                 {"green", "#5ee35e"},
                                                                 {"red", "#ff4a4a"},
                                                                 {"yellow", "#ffe14a"},
                                                                 {"purple", "#d04aff"}};
    Hint h;
    // Spans both ends: five frames give 0, 0.25, 0.5, 0.75 and 1. A single frame takes 1, which
    // also avoids dividing by zero.
    h.progress = count > 1 ? static_cast<double>(index) / (count - 1) : 1.0;
    h.w = h.h = 64;
    h.motif = "pop";
    h.c1 = "#bfe4ff";
    for (const auto& [colour, hex] : kHaima) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. "red_haima_start" becomes a red seahorse_in; a matching name without "_start"
        // becomes seahorse_out.
        if (animation.rfind(std::string(colour) + "_haima_", 0) != 0) continue;
        h.c1 = hex;
        h.motif = animation.find("_start") != std::string::npos ? "seahorse_in" : "seahorse_out";
    }
    if (animation == "UI_KBMS") {
        h.motif = "splash";
        h.w = 96;
        h.h = 80;
        h.c1 = "#3ee0d0";
    }
    return h;
}

Plan Plan::read(const std::string& resDir) {
    Plan plan;
    const fs::path res(resDir);
    for (const auto& f : toolkit::filesBelow(res)) {
        // Names are kept relative to the resource folder, so the plan does not depend on where
        // that folder lies.
        const std::string rel = fs::relative(f, res).generic_string();
        if (f.extension() == ".ExportJson") readSkeleton(rel, toolkit::readFile(f), plan);
        if (f.extension() == ".plist") readParticle(rel, toolkit::readFile(f), plan);
    }
    // Runs last, so table frames follow skeleton frames on a shared sheet.
    readAnimations(res, plan);
    return plan;
}

}  // namespace skel
