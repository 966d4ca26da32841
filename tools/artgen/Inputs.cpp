#include "tools/artgen/Inputs.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace art {

namespace fs = std::filesystem;

namespace {

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> splitLine(const std::string& line) {
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                cells.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cells.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            cells.emplace_back();
        } else if (c != '\r') {
            cells.back() += c;
        }
    }
    return cells;
}

bool toNumber(const std::string& s, double& out) {
    try {
        size_t used = 0;
        out = std::stod(s, &used);
        return used > 0;
    } catch (...) {
        return false;
    }
}

// Name relative to res/ of a name written inside a file in `folder`.
std::string relativeTo(const std::string& folder, const std::string& name) {
    return (fs::path(folder) / name).lexically_normal().generic_string();
}

void readMap(const fs::path& res, Inputs& in) {
    auto rows = csvRows(slurp(res / "CSV/LevelMapData.csv"));
    for (size_t i = 0; i < rows.size(); ++i) {
        double x, y, page;
        if (rows[i].size() < 4 || !toNumber(rows[i][1], x) || !toNumber(rows[i][2], y) ||
            !toNumber(rows[i][3], page))
            continue;
        in.mapButtons.push_back(mapButtonPosition(static_cast<int>(i), x, y, static_cast<int>(page)));
    }
}

std::string pageOf(const std::string& plist) { return plist.substr(0, plist.rfind('.')) + ".png"; }

void recordDrawnSheet(const std::string& plist, Inputs& in) {
    in.drawnFromHints.insert(plist);
    in.drawnFromHints.insert(pageOf(plist));
}

void readTables(const fs::path& res, Inputs& in) {
    // og_skelart draws every sheet of the frame-animation table.
    for (const auto& row : csvRows(slurp(res / "animation.csv")))
        if (row.size() >= 5 && !row[0].empty() && !row[1].empty())
            recordDrawnSheet(relativeTo("", row[1]), in);
    for (const auto& row : csvRows(slurp(res / "gameEffect.csv"))) {
        if (row.size() < 3 || row[1].empty() || row[2].empty()) continue;
        in.effects.push_back({relativeTo("", row[0]), relativeTo("", row[1]), relativeTo("", row[2])});
    }
}

void readSkeleton(const fs::path& res, const fs::path& file, Inputs& in) {
    rapidjson::Document doc;
    std::string text = slurp(file);
    if (doc.Parse(text.c_str(), text.size()).HasParseError() || !doc.IsObject()) return;
    SkeletonFile sk;
    sk.path = fs::relative(file, res).generic_string();
    const std::string folder = fs::path(sk.path).parent_path().generic_string();
    // With drawing hints, og_skelart fills the first atlas with every frame the skeleton shows.
    const bool hinted = doc.HasMember("art") && doc["art"].IsObject() && doc.HasMember("atlases") &&
                        doc["atlases"].IsArray() && !doc["atlases"].Empty() && doc["atlases"][0].IsString();
    if (hinted) recordDrawnSheet(relativeTo(folder, doc["atlases"][0].GetString()), in);
    if (!hinted && doc.HasMember("atlases") && doc["atlases"].IsArray())
        for (const auto& a : doc["atlases"].GetArray())
            if (a.IsString() && a.GetStringLength() > 0)
                sk.atlases.push_back(relativeTo(folder, a.GetString()));
    if (doc.HasMember("armatures") && doc["armatures"].IsArray()) {
        for (const auto& arm : doc["armatures"].GetArray()) {
            if (!arm.IsObject() || !arm.HasMember("bones") || !arm["bones"].IsArray()) continue;
            for (const auto& bone : arm["bones"].GetArray()) {
                if (!bone.IsObject() || !bone.HasMember("displays") || !bone["displays"].IsArray()) continue;
                for (const auto& d : bone["displays"].GetArray()) {
                    if (d.IsString() && d.GetStringLength() > 0 && !hinted) {
                        if (std::find(sk.frames.begin(), sk.frames.end(), d.GetString()) == sk.frames.end())
                            sk.frames.push_back(d.GetString());
                    } else if (d.IsObject() && d.HasMember("file") && d["file"].IsString()) {
                        sk.files.push_back(relativeTo(folder, d["file"].GetString()));
                    }
                }
            }
        }
    }
    if (!sk.atlases.empty() || !sk.frames.empty() || !sk.files.empty()) in.skeletons.push_back(std::move(sk));
}

void readParticle(const fs::path& res, const fs::path& file, Inputs& in) {
    rapidjson::Document doc;
    std::string text = slurp(file);
    if (doc.Parse(text.c_str(), text.size()).HasParseError() || !doc.IsObject()) return;
    if (!doc.HasMember("maxParticles") || !doc.HasMember("texture") || !doc["texture"].IsString()) return;
    if (doc["texture"].GetStringLength() == 0) return;
    const std::string folder = fs::relative(file, res).parent_path().generic_string();
    const std::string texture = relativeTo(folder, doc["texture"].GetString());
    if (doc.HasMember("art"))
        in.drawnFromHints.insert(texture);
    else
        in.particleTextures.push_back(texture);
}

}  // namespace

std::vector<std::vector<std::string>> csvRows(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(text);
    std::string line;
    int nonEmpty = 0;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        if (++nonEmpty <= 2) continue;
        rows.push_back(splitLine(line));
    }
    return rows;
}

MapPoint mapButtonPosition(int index, double x, double y, int page) {
    double d;
    if (page == 9) {
        d = 10895 - y;
    } else if (page == 7) {
        d = (index <= 100 ? 8956 : 8941) - y;
    } else if (page == 8) {
        d = (index <= 100 ? 10236 : 9746) - y;
    } else {
        d = page * 1280 - y - 4 - (index > 100 ? 245 : 0);
    }
    return {x + 33.5, d - 29};
}

Inputs Inputs::read(const std::string& resDir) {
    Inputs in;
    const fs::path res(resDir);
    readMap(res, in);
    readTables(res, in);
    std::error_code ec;
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(res, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file()) files.push_back(it->path());
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        if (f.extension() == ".ExportJson") readSkeleton(res, f, in);
        if (f.extension() == ".plist") readParticle(res, f, in);
    }
    return in;
}

}  // namespace art
