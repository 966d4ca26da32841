#include "tools/skelart/Sources.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace skel {

namespace fs = std::filesystem;

namespace {

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string joinName(const std::string& folder, const std::string& name) {
    return (fs::path(folder) / name).lexically_normal().generic_string();
}

std::string member(const rapidjson::Value& v, const char* key) {
    return v.HasMember(key) && v[key].IsString() ? v[key].GetString() : "";
}

// A hint object: {"motif", "w", "h", "c1", "c2", "text"}.
bool readHint(const rapidjson::Value& v, Hint& out) {
    if (!v.IsObject() || !v.HasMember("w") || !v["w"].IsInt() || !v.HasMember("h") || !v["h"].IsInt())
        return false;
    out.motif = member(v, "motif");
    out.w = std::clamp(v["w"].GetInt(), 1, 2048);
    out.h = std::clamp(v["h"].GetInt(), 1, 2048);
    out.c1 = member(v, "c1");
    out.c2 = member(v, "c2");
    out.text = member(v, "text");
    return isKnownMotif(out.motif);
}

void readSkeleton(const std::string& rel, const std::string& text, Plan& plan) {
    rapidjson::Document doc;
    if (doc.Parse(text.c_str(), text.size()).HasParseError() || !doc.IsObject()) return;
    if (!doc.HasMember("atlases") || !doc["atlases"].IsArray() || doc["atlases"].Empty()) return;
    if (!doc.HasMember("art") || !doc["art"].IsObject() || !doc["atlases"][0].IsString()) return;
    const std::string folder = fs::path(rel).parent_path().generic_string();
    SheetPlan& sheet = plan.sheets[joinName(folder, doc["atlases"][0].GetString())];
    sheet.plist = joinName(folder, doc["atlases"][0].GetString());
    sheet.page = sheet.plist.substr(0, sheet.plist.size() - 6) + ".png";
    for (auto it = doc["art"].MemberBegin(); it != doc["art"].MemberEnd(); ++it) {
        Hint hint;
        if (!readHint(it->value, hint)) {
            plan.problems.push_back(rel + ": " + it->name.GetString());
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
    plan.pictures[joinName(fs::path(rel).parent_path().generic_string(), member(doc, "texture"))] = hint;
}

// Cells of one line of our CSV dialect (no quoted cells in this table).
std::vector<std::string> cells(const std::string& line) {
    std::vector<std::string> out(1);
    for (char c : line) {
        if (c == ',')
            out.emplace_back();
        else if (c != '\r')
            out.back() += c;
    }
    return out;
}

void readAnimations(const fs::path& res, Plan& plan) {
    std::istringstream in(slurp(res / "animation.csv"));
    std::string line;
    int nonEmpty = 0;
    while (std::getline(in, line)) {
        if (line.empty() || ++nonEmpty <= 2) continue;
        const auto row = cells(line);
        if (row.size() < 5 || row[0].empty() || row[1].empty()) continue;
        const int count = std::clamp(std::atoi(row[4].c_str()), 0, 100);
        SheetPlan& sheet = plan.sheets[row[1]];
        sheet.plist = row[1];
        sheet.page = row[1].substr(0, row[1].rfind('.')) + ".png";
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
    h.progress = count > 1 ? static_cast<double>(index) / (count - 1) : 1.0;
    h.w = h.h = 64;
    h.motif = "pop";
    h.c1 = "#bfe4ff";
    for (const auto& [colour, hex] : kHaima) {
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
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(res, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file()) files.push_back(it->path());
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        const std::string rel = fs::relative(f, res).generic_string();
        if (f.extension() == ".ExportJson") readSkeleton(rel, slurp(f), plan);
        if (f.extension() == ".plist") readParticle(rel, slurp(f), plan);
    }
    readAnimations(res, plan);
    return plan;
}

}  // namespace skel
