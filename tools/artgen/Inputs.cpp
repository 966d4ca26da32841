/*
 * Collects drawing inputs from the tables, skeletons and particle descriptions below one resource
 * folder. Inputs::read passes a single Inputs through the readers, which append to it and skip
 * rows or files they can't use. Sheets and textures drawn elsewhere go to drawnFromHints instead
 * of the usual lists. Three readers add to that set, so it is complete only once read returns.
 */
#include "tools/artgen/Inputs.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <filesystem>

#include "tools/common/ResInputs.h"

namespace art {

namespace fs = std::filesystem;

namespace {

// std::stod reads a numeric prefix, so "12px" passes as 12. Text with no leading number makes it
// throw, and the false returned then lets callers drop header or broken rows.
bool toNumber(const std::string& s, double& out) {
    try {
        size_t used = 0;
        out = std::stod(s, &used);
        return used > 0;
    } catch (...) {
        return false;
    }
}

void readMap(const fs::path& res, Inputs& in) {
    auto rows = toolkit::csvRows(toolkit::readFile(res / "CSV/LevelMapData.csv"));
    for (size_t i = 0; i < rows.size(); ++i) {
        double x, y, page;
        if (rows[i].size() < 4 || !toNumber(rows[i][1], x) || !toNumber(rows[i][2], y) ||
            !toNumber(rows[i][3], page))
            continue;
        // i counts skipped rows too, so a button's index is its table row and may differ from its
        // place in mapButtons.
        in.mapButtons.push_back(mapButtonPosition(static_cast<int>(i), x, y, static_cast<int>(page)));
    }
}

// The animated decorations (skeletons) that stand on the map, in map content pixels.
void readDecorations(const fs::path& res, Inputs& in) {
    for (const auto& row : toolkit::csvRows(toolkit::readFile(res / "env.csv"))) {
        double x, y, kind, page;
        if (row.size() < 7 || !toNumber(row[3], x) || !toNumber(row[4], y) || !toNumber(row[5], kind) ||
            !toNumber(row[6], page) || kind != 1)
            continue;
        // This y is not flipped as the buttons' is: page 2 with y 300 gives 300 + 1280 - 245 =
        // 1335.
        in.mapDecorations.push_back({x, y + (page - 1) * 1280 - 245});
    }
}

// Both names are stored so that isDrawnFromHints matches whether it is asked for the plist or its
// page.
void recordDrawnSheet(const std::string& plist, Inputs& in) {
    in.drawnFromHints.insert(plist);
    in.drawnFromHints.insert(toolkit::pageOf(plist));
}

void readTables(const fs::path& res, Inputs& in) {
    // og_skelart draws every sheet of the frame-animation table.
    for (const auto& row : toolkit::csvRows(toolkit::readFile(res / "animation.csv")))
        if (row.size() >= 5 && !row[0].empty() && !row[1].empty())
            recordDrawnSheet(toolkit::resName("", row[1]), in);
    for (const auto& row : toolkit::csvRows(toolkit::readFile(res / "gameEffect.csv"))) {
        if (row.size() < 3 || row[1].empty() || row[2].empty()) continue;
        in.effects.push_back(
            {toolkit::resName("", row[0]), toolkit::resName("", row[1]), toolkit::resName("", row[2])});
    }
}

void readSkeleton(const fs::path& res, const fs::path& file, Inputs& in) {
    rapidjson::Document doc;
    std::string text = toolkit::readFile(file);
    if (doc.Parse(text.c_str(), text.size()).HasParseError() || !doc.IsObject()) return;
    SkeletonFile sk;
    sk.path = fs::relative(file, res).generic_string();
    const std::string folder = fs::path(sk.path).parent_path().generic_string();
    // With drawing hints, og_skelart fills the first atlas with every frame the skeleton shows.
    const bool hinted = doc.HasMember("art") && doc["art"].IsObject() && doc.HasMember("atlases") &&
                        doc["atlases"].IsArray() && !doc["atlases"].Empty() && doc["atlases"][0].IsString();
    // Only the first atlas is recorded. A hinted skeleton's other atlases and its frame names are
    // not stored.
    if (hinted) recordDrawnSheet(toolkit::resName(folder, doc["atlases"][0].GetString()), in);
    if (!hinted && doc.HasMember("atlases") && doc["atlases"].IsArray())
        for (const auto& a : doc["atlases"].GetArray())
            if (a.IsString() && a.GetStringLength() > 0)
                sk.atlases.push_back(toolkit::resName(folder, a.GetString()));
    if (doc.HasMember("armatures") && doc["armatures"].IsArray()) {
        for (const auto& arm : doc["armatures"].GetArray()) {
            if (!arm.IsObject() || !arm.HasMember("bones") || !arm["bones"].IsArray()) continue;
            for (const auto& bone : arm["bones"].GetArray()) {
                if (!bone.IsObject() || !bone.HasMember("displays") || !bone["displays"].IsArray()) continue;
                for (const auto& d : bone["displays"].GetArray()) {
                    if (d.IsString() && d.GetStringLength() > 0 && !hinted) {
                        // Repeats are dropped but first-seen order is kept: a, b, a becomes a, b.
                        // Picture files below keep their repeats.
                        if (std::find(sk.frames.begin(), sk.frames.end(), d.GetString()) == sk.frames.end())
                            sk.frames.push_back(d.GetString());
                    } else if (d.IsObject() && d.HasMember("file") && d["file"].IsString()) {
                        sk.files.push_back(toolkit::resName(folder, d["file"].GetString()));
                    }
                }
            }
        }
    }
    // A hinted skeleton gets here with at most files filled, so it is listed only if it names
    // picture files.
    if (!sk.atlases.empty() || !sk.frames.empty() || !sk.files.empty()) in.skeletons.push_back(std::move(sk));
}

void readParticle(const fs::path& res, const fs::path& file, Inputs& in) {
    rapidjson::Document doc;
    std::string text = toolkit::readFile(file);
    // The parse doubles as a filter: a .plist in XML form is not JSON and is passed over.
    if (doc.Parse(text.c_str(), text.size()).HasParseError() || !doc.IsObject()) return;
    if (!doc.HasMember("maxParticles") || !doc.HasMember("texture") || !doc["texture"].IsString()) return;
    if (doc["texture"].GetStringLength() == 0) return;
    const std::string folder = fs::relative(file, res).parent_path().generic_string();
    const std::string texture = toolkit::resName(folder, doc["texture"].GetString());
    if (doc.HasMember("art"))
        in.drawnFromHints.insert(texture);
    else
        in.particleTextures.push_back(texture);
}

}  // namespace

// Flips a table y that runs downwards. Outside pages 7 to 9, page 1, index 0, x 100, y 200 gives d
// = 1280 - 200 - 4 = 1076 and the point (133.5, 1047). Pages 7 and 8 agree with that formula up to
// index 100 (7 * 1280 - 4 = 8956) and leave it only above 100. Page 9 has one base for every
// index.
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
    readDecorations(res, in);
    readTables(res, in);
    for (const auto& f : toolkit::filesBelow(res)) {
        if (f.extension() == ".ExportJson") readSkeleton(res, f, in);
        if (f.extension() == ".plist") readParticle(res, f, in);
    }
    return in;
}

}  // namespace art
