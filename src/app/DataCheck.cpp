/*
 * Walks the game's data from its tables, layouts and lists, loads the files with the engine's and
 * the game's own readers and collects what fails in one report. A single Checker passes through
 * the steps and remembers the names it has met, while the sheets it loads stay in the shared
 * SpriteFrameCache, where later steps look up frames. So order counts: sheets come before the
 * frame checks, and the manifest comes last and skips files already met.
 */
#include "src/app/DataCheck.h"

#include <rapidjson/document.h>

#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/ArmatureDataManager.h"
#include "engine/anim/ParticleReader.h"
#include "engine/res/BitmapFontData.h"
#include "engine/res/FileUtils.h"
#include "engine/res/Image.h"
#include "engine/res/SpriteFrameCache.h"
#include "engine/ui/LayoutReader.h"
#include "src/app/LayoutWidgets.h"
#include "src/app/StartLayer.h"
#include "src/common/AudioManager.h"
#include "src/data/BubbleDataCenter.h"
#include "src/data/CCSVParse.h"
#include "src/data/CsvParser.h"
#include "src/data/LevelHeaders.h"
#include "src/data/LevelReader.h"
#include "src/data/TableRules.h"

namespace {

// Every name the game loads, one a line; the names after kFramesHeader are
// frames of loaded sheets. Written by tools/assets/make_manifest.py.
constexpr const char* kManifest = "assets.txt";
// Compared with a whole line of the manifest, so it must match the written header exactly;
// otherwise the frame names after it would be taken for files and reported missing.
constexpr const char* kFramesHeader = "# frames (looked up by name in a loaded sheet)";

// A row too short for the index reads as an empty cell. The static string keeps the returned
// reference valid.
const std::string& cell(const CsvRow& row, size_t i) {
    static const std::string empty;
    return i < row.size() ? row[i].second : empty;
}

// A missing name is reported once, however often it is asked for, while a malformed file is
// reported at each failed load. Three widgets using one absent picture add 1 to checked and one
// problem.
class Checker {
public:
    DataCheck::Report report;

    bool exists(const std::string& name) {
        if (seen_.insert(name).second) ++report.checked;
        if (eng::FileUtils::getInstance().isFileExist(name)) return true;
        if (missing_.insert(name).second) report.problems.push_back("missing " + name);
        return false;
    }
    bool seen(const std::string& name) const { return seen_.count(name) != 0; }
    void missingFrame(const std::string& name) { report.problems.push_back("missing frame " + name); }
    void malformed(const std::string& name, const std::string& why) {
        report.problems.push_back("malformed " + name + ": " + why);
    }

    // The reader decides what a column index means: CsvParser's rows are one cell shorter than
    // CCSVParse's, so a table's reader and the indexes used on it must change together. A missing
    // file gives an empty table, and loops over it do nothing.
    CsvTable table(const std::string& name, CsvReader& reader) {
        if (!exists(name)) return {};
        CsvTable rows = reader.parserCsvFile(name);
        for (const std::string& why : reader.brokenCells(name, rows)) malformed(name, why);
        return rows;
    }
    void picture(const std::string& name) {
        if (!exists(name)) return;
        eng::Image image;
        if (!image.loadFromFile(eng::FileUtils::getInstance().fullPathForFilename(name)))
            malformed(name, "not a picture");
    }
    // Success leaves the sheet's frames in the shared cache, which the frame checks rely on. With
    // an empty texture name no separate picture is looked for.
    void atlas(const std::string& plist, const std::string& texture) {
        if (!exists(plist)) return;
        if (!texture.empty() && !exists(texture)) return;
        if (!eng::SpriteFrameCache::getInstance().addSpriteFramesWithFile(plist, texture))
            malformed(plist, "atlas or its picture unreadable");
    }
    void skeleton(const std::string& config) {
        if (!exists(config)) return;
        if (!eng::ArmatureDataManager::getInstance().addArmatureFileInfo(config))
            malformed(config, "skeleton unreadable");
    }
    void particle(const std::string& name) {
        if (!exists(name)) return;
        eng::ParticleData data;
        std::string error;
        if (!eng::ParticleReader::parse(eng::FileUtils::getInstance().getStringFromFile(name),
                                        eng::FileUtils::directoryOf(name), data, error))
            malformed(name, error);
    }
    // A bitmap font and its pages, read once however many layouts use it.
    void font(const std::string& name) {
        // Must be read before exists(), which adds the name to seen_ and would make every font
        // look already read.
        const bool first = !seen(name);
        if (!exists(name) || !first) return;
        std::string why;
        std::optional<eng::BitmapFontData> data =
            eng::BitmapFontData::parse(eng::FileUtils::getInstance().getStringFromFile(name), &why);
        if (!data) return malformed(name, why);
        for (const std::string& page : data->pages) picture(eng::FileUtils::directoryOf(name) + page);
    }
    // A layout, the files its widgets use and, for a layout the game opens,
    // the widgets it looks up there.
    void layout(const std::string& name, const LayoutWidgets::Entry* required = nullptr) {
        if (!exists(name)) return;
        std::shared_ptr<const eng::ui::LayoutData> data = eng::ui::LayoutReader::loadData(name);
        if (!data) {
            malformed(name, "not a layout");
            return;
        }
        // Runs even without required widgets, so a layout known only from the manifest still has
        // its pictures and fonts checked.
        widgetFiles(data->root);
        if (!required) return;
        for (const std::string& widget : LayoutWidgets::missing(data->root, *required))
            malformed(name, "no widget " + widget);
    }

private:
    std::set<std::string> seen_;
    std::set<std::string> missing_;

    void widgetFiles(const eng::ui::WidgetDesc& w) {
        for (const eng::ui::PictureRef* p : {&w.normal, &w.pressed, &w.disabled, &w.image})
            if (!p->empty() && p->source == eng::ui::PictureRef::Source::File) picture(p->name);
        // Only a .fnt font is parsed and its pages loaded; another font file just has to exist.
        if (w.font.ends_with(".fnt"))
            font(w.font);
        else if (!w.font.empty())
            exists(w.font);
        if (!w.charMap.empty()) picture(w.charMap);
        for (const eng::ui::WidgetDesc& child : w.children) widgetFiles(child);
    }
};

// Cell 0 is the prefix of the frame names, cell 1 the sheet, and cell 4 gives the frame count. A
// prefix "fly" with 3 frames needs fly0.png, fly1.png and fly2.png in the cache.
void checkAnimations(Checker& c, const CsvTable& rows) {
    for (const CsvRow& row : rows) {
        c.atlas(cell(row, 1), "");
        const int count = TableRules::animationFrames(cell(row, 4));
        for (int i = 0; i < count; ++i) {
            std::string frame = cell(row, 0) + std::to_string(i) + ".png";
            if (!eng::SpriteFrameCache::getInstance().hasSpriteFrame(frame))
                c.malformed(cell(row, 2), "no frame " + frame + " in " + cell(row, 1));
        }
    }
}

void checkEffects(Checker& c, const CsvTable& rows) {
    for (const CsvRow& row : rows) {
        c.atlas(cell(row, 1), cell(row, 2));
        c.skeleton(cell(row, 0));
    }
}

// Map decorations: kind 1 a skeleton file, kind 2 a particle file.
void checkDecorations(Checker& c, const CsvTable& rows) {
    for (const CsvRow& row : rows) {
        // Rows of any other kind are passed over.
        const int kind = csvToInt(cell(row, 5));
        if (kind == 1) c.skeleton(cell(row, 1));
        if (kind == 2) c.particle(cell(row, 1));
    }
}

bool hasTopKey(const std::string& json, const char* key) {
    rapidjson::Document doc;
    // Iterative parsing: no nesting, however deep, can exhaust the stack.
    doc.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size());
    // Text that does not parse, or whose root is not an object, counts as lacking the key;
    // checkListedFile() then goes on to the particle or skeleton reader, which reports the file if
    // it cannot read it.
    return !doc.HasParseError() && doc.IsObject() && doc.HasMember(key);
}

// A ".plist" is a sheet or a particle emitter, an ".ExportJson" a skeleton
// or a layout: the content tells.
void checkListedFile(Checker& c, const std::string& name) {
    if (c.seen(name)) return;
    const auto is = [&](const char* ext) { return name.ends_with(ext); };
    if (is(".png") || is(".jpg")) return c.picture(name);
    // Goes to font() without calling exists() first: font() skips names already seen, so the font
    // would never be parsed.
    if (is(".fnt")) return c.font(name);
    if (is(".plist") || is(".ExportJson")) {
        // The content can only be read if the file exists; the repeated exists() in the checks
        // below does not count it again.
        if (!c.exists(name)) return;
        const std::string text = eng::FileUtils::getInstance().getStringFromFile(name);
        if (hasTopKey(text, "frames")) return c.atlas(name, "");
        if (hasTopKey(text, "root")) return c.layout(name);
        return is(".plist") ? c.particle(name) : c.skeleton(name);
    }
    if (is(".json")) return c.layout(name);
    c.exists(name);
}

// The manifest reaches what no table names: the play screen's and the
// dialogs' layouts, the fonts, the effects and the frames of the sheets.
void checkManifest(Checker& c) {
    if (!c.exists(kManifest)) return;
    std::istringstream lines(eng::FileUtils::getInstance().getStringFromFile(kManifest));
    std::vector<std::string> frames;
    bool inFrames = false;
    for (std::string line; std::getline(lines, line);) {
        // The header itself starts with '#', so the next line drops it after it has switched the
        // mode.
        if (line == kFramesHeader) inFrames = true;
        if (line.empty() || line[0] == '#') continue;
        if (inFrames)
            frames.push_back(line);
        else
            checkListedFile(c, line);
    }
    // Checked after the whole list, when the sheets named in it have been through their own load.
    for (const std::string& frame : frames)
        if (!eng::SpriteFrameCache::getInstance().hasSpriteFrame(frame)) c.missingFrame(frame);
}

void checkLevels(Checker& c) {
    for (int level = 1; level <= BubbleDataCenter::kMaxLevel; ++level)
        c.table(LevelReader::fileName(level), *CCSVParse::getInstance());
    if (!c.exists("levelHeaders.json")) return;
    // The instance must exist before readJson() and list() are called, and is deleted again once
    // the check is done.
    LevelHeaders::createInstance();
    LevelHeaders::getInstance()->readJson();
    if (LevelHeaders::getInstance()->list().empty()) c.malformed("levelHeaders.json", "no level headers");
    LevelHeaders::deleteInstance();
}

}  // namespace

DataCheck::Report DataCheck::run() {
    Checker c;
    c.table("CSV/LevelMapData.csv", *CsvParser::getInstance());
    checkDecorations(c, c.table("env.csv", *CsvParser::getInstance()));
    CsvTable animations = c.table("animation.csv", *CsvParser::getInstance());
    CsvTable effects = c.table("gameEffect.csv", *CCSVParse::getInstance());
    for (const LayoutWidgets::Entry& entry : LayoutWidgets::table()) c.layout(entry.file, &entry);
    for (const std::string& p : StartLayer::decorationPictures()) c.picture(p);
    for (const auto& [plist, texture] : StartLayer::sharedAtlases()) c.atlas(plist, texture);
    checkAnimations(c, animations);
    checkEffects(c, effects);
    for (const std::string& s : AudioManager::effectFiles()) c.exists(s);
    for (const std::string& t : AudioManager::trackFiles()) c.exists(t);
    checkLevels(c);
    checkManifest(c);
    return c.report;
}
