// The asset manifest (res/assets.txt) against the built resources and the
// game's code: every file it lists is built and reads with the engine's
// reader of its kind, every frame it lists is in a generated sheet, every
// asset name the code spells is listed, the generated sound stays small, and
// the program's data check walks the manifest.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/ArmatureData.h"
#include "engine/anim/ParticleData.h"
#include "engine/anim/ParticleReader.h"
#include "engine/anim/SkeletonReader.h"
#include "engine/res/BitmapFontData.h"
#include "engine/res/Image.h"
#include "engine/res/SpriteAtlas.h"
#include "engine/ui/LayoutData.h"
#include "engine/ui/LayoutParser.h"
#include "src/data/BubbleDataCenter.h"
#include "src/data/CCSVParse.h"
#include "src/data/CsvParser.h"
#include "src/data/LevelHeaders.h"
#include "src/data/LevelReader.h"

namespace {

namespace fs = std::filesystem;

const fs::path kRes = OG_BUILD_RES_DIR;
// Has to match its line in the manifest to the letter. Otherwise the frame names would be taken
// for files and the frame list would stay empty.
const std::string kFramesHeader = "# frames (looked up by name in a loaded sheet)";
// Used twice: names in the manifest must end in one of these, and string literals in the code are
// checked against the manifest only if they do. A new kind of asset needs an entry here and a
// reader in checkFile.
const char* const kExtensions[] = {".png", ".jpg", ".plist", ".ExportJson", ".json", ".fnt", ".mp3", ".csv"};

struct Manifest {
    std::vector<std::string> files;
    std::vector<std::string> frames;
};

// Names before the frames header are files, names after it frames.
Manifest readManifest() {
    Manifest m;
    std::ifstream in(OG_SOURCE_DIR "/res/assets.txt");
    bool frames = false;
    for (std::string line; std::getline(in, line);) {
        // The header itself begins with '#', so the switch to frames must come before the test
        // that skips comment lines. A manifest that cannot be opened gives two empty lists, which
        // the first test reports.
        if (line == kFramesHeader) frames = true;
        if (line.empty() || line[0] == '#') continue;
        (frames ? m.frames : m.files).push_back(line);
    }
    return m;
}

const Manifest& manifest() {
    static const Manifest m = readManifest();
    return m;
}

std::string readBytes(const fs::path& path) {
    // A file that cannot be opened reads as an empty string; callers treat that as missing or
    // unreadable.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool endsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

bool hasAssetExtension(std::string_view s) {
    // The name must be longer than the extension, so a bare ".png" in the code is not taken for an
    // asset name.
    for (const char* ext : kExtensions)
        if (endsWith(s, ext) && s.size() > std::string_view(ext).size()) return true;
    return false;
}

std::string folderOf(const std::string& name) {
    // "UI/a_7.png" gives "UI" and "bg0.jpg" gives an empty folder, which joinName then leaves out
    // along with the slash.
    const size_t slash = name.rfind('/');
    return slash == std::string::npos ? "" : name.substr(0, slash);
}

std::string joinName(const std::string& folder, const std::string& name) {
    return folder.empty() || name.starts_with('/') ? name : folder + "/" + name;
}

bool hasTopKey(const std::string& json, const char* key) {
    rapidjson::Document doc;
    doc.Parse(json.data(), json.size());
    // Broken JSON counts as not having the key. checkFile then hands the file to the particle or
    // skeleton reader, whose own error message is reported.
    return !doc.HasParseError() && doc.IsObject() && doc.HasMember(key);
}

// One reader per kind of file; each returns "" when the file reads, or why not.
std::string checkPicture(const std::string& bytes) {
    eng::Image image;
    if (!image.loadFromMemory(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()))
        return "not a PNG or JPEG picture";
    return "";
}

std::string checkPictureFile(const std::string& name) {
    const fs::path path = kRes / name;
    if (!fs::is_regular_file(path)) return "its picture " + name + " is missing";
    const std::string why = checkPicture(readBytes(path));
    return why.empty() ? "" : name + ": " + why;
}

std::string checkAtlas(const std::string& name, const std::string& bytes) {
    std::string error;
    std::optional<eng::SpriteAtlas> atlas = eng::SpriteAtlas::parse(bytes, &error);
    if (!atlas) return "atlas: " + error;
    if (atlas->frames.empty()) return "atlas without frames";
    // One refused frame fails the whole sheet, even though the parser has returned the others.
    if (!atlas->rejected.empty()) return "atlas frame rejected: " + atlas->rejected.front();
    const std::string page = joinName(folderOf(name), atlas->texture);
    // A missing page reads as no bytes and fails to load as a picture, so both faults end in the
    // one message below.
    const std::string pageBytes = readBytes(kRes / page);
    eng::Image image;
    if (!image.loadFromMemory(reinterpret_cast<const uint8_t*>(pageBytes.data()), pageBytes.size()))
        return "its page " + page + " is missing or not a picture";
    for (const eng::AtlasFrame& f : atlas->frames) {
        // The frame's rectangle keeps the upright size, while a rotated frame lies on its side in
        // the page. A 30 by 50 frame stored rotated covers 50 across and 30 down, so at x = 100 it
        // needs a page at least 150 wide.
        const float w = f.rotated ? f.rect.size.height : f.rect.size.width;
        const float h = f.rotated ? f.rect.size.width : f.rect.size.height;
        if (f.rect.origin.x + w > image.width() || f.rect.origin.y + h > image.height())
            return "frame " + f.name + " leaves its page " + page;
    }
    return "";
}

std::string checkParticle(const std::string& name, const std::string& bytes) {
    eng::ParticleData data;
    std::string error;
    if (!eng::ParticleReader::parse(bytes, folderOf(name), data, error)) return "particles: " + error;
    // A particle file that names no texture passes; one that names a texture needs that picture to
    // exist and to load.
    return data.texture.empty() ? "" : checkPictureFile(data.texture);
}

std::string checkSkeleton(const std::string& name, const std::string& bytes) {
    eng::SkeletonFileData data;
    std::string error;
    if (!eng::SkeletonReader::parse(bytes, folderOf(name), data, error)) return "skeleton: " + error;
    if (data.armatures.empty()) return "skeleton without armatures";
    // Only the presence of each atlas is tested here. Its contents are read by checkAtlas when the
    // manifest lists it as a file of its own.
    for (const std::string& atlas : data.atlases)
        if (!fs::is_regular_file(kRes / atlas)) return "its atlas " + atlas + " is missing";
    return "";
}

std::string checkLayout(const std::string& bytes) {
    eng::ui::LayoutData data;
    const eng::ui::LayoutParseResult r = eng::ui::LayoutParser::parse(bytes.data(), bytes.size(), data);
    if (!r.ok) return "layout: " + r.error;
    // The parser can succeed and still leave parts out, so a layout with skipped parts counts as a
    // failure too.
    if (r.skippedParts > 0) return "layout: parts left out, first " + r.firstSkipped;
    return "";
}

std::string checkFont(const std::string& name, const std::string& bytes) {
    std::string error;
    std::optional<eng::BitmapFontData> font = eng::BitmapFontData::parse(bytes, &error);
    if (!font) return "bitmap font: " + error;
    if (font->glyphs.empty()) return "bitmap font without glyphs";
    for (const std::string& page : font->pages) {
        const std::string why = checkPictureFile(joinName(folderOf(name), page));
        if (!why.empty()) return why;
    }
    return "";
}

// MPEG-1 Layer III frame sync at the very start (no ID3 tag is written).
std::string checkMp3Header(const std::string& bytes) {
    if (bytes.size() < 4) return "too short for an MP3 frame";
    // Plain char may be signed, in which case 0xFF would compare as -1; the casts make the bit
    // tests below work on 0 to 255.
    const auto b0 = uint8_t(bytes[0]), b1 = uint8_t(bytes[1]), b2 = uint8_t(bytes[2]);
    // The sync is eleven set bits: the whole first byte and the top three bits of the second.
    if (b0 != 0xFF || (b1 & 0xE0) != 0xE0) return "no MP3 frame sync";
    // Two bits hold the version, where 3 is MPEG-1, and the next two the layer, where 1 is Layer
    // III. A second byte of 0xFB gives 3 and 1 and passes.
    if (((b1 >> 3) & 3) != 3 || ((b1 >> 1) & 3) != 1) return "not MPEG-1 Layer III";
    // Bit rate index 0 means a free format and 15 is not allowed, and sample rate index 3 is
    // reserved. A third byte of 0x90 gives index 9 and sample rate 0, so it passes.
    if ((b2 >> 4) == 0 || (b2 >> 4) == 15 || ((b2 >> 2) & 3) == 3) return "bad bit rate or sample rate";
    return "";
}

std::string checkTable(const std::string& name, const std::string& bytes) {
    // The level files and the effect table keep their last column.
    const bool keepsLast = name.starts_with("LevelData/") || name == "gameEffect.csv";
    // The two parsers are different types, so both are cast to their common base to let the
    // conditional pick one.
    CsvReader& reader = keepsLast ? static_cast<CsvReader&>(*CCSVParse::getInstance())
                                  : static_cast<CsvReader&>(*CsvParser::getInstance());
    return reader.parserCsvText(bytes, name).empty() ? "table without rows" : "";
}

std::string checkJson(const std::string& name, const std::string& bytes) {
    if (name != "levelHeaders.json") return checkLayout(bytes);
    // The reader works through a single shared instance, so it is created for this one file and
    // deleted again before returning.
    LevelHeaders::createInstance();
    LevelHeaders::getInstance()->readJsonText(bytes);
    const bool empty = LevelHeaders::getInstance()->list().empty();
    LevelHeaders::deleteInstance();
    return empty ? "no level headers" : "";
}

std::string checkFile(const std::string& name, const std::string& bytes) {
    if (endsWith(name, ".png") || endsWith(name, ".jpg")) return checkPicture(bytes);
    // Sheets and particle effects share the extension .plist; a top-level "frames" key tells a
    // sheet.
    if (endsWith(name, ".plist"))
        return hasTopKey(bytes, "frames") ? checkAtlas(name, bytes) : checkParticle(name, bytes);
    // Layouts and skeletons share .ExportJson in the same way, with "root" marking a layout. The
    // later .json test does not catch these names, because the comparison respects case.
    if (endsWith(name, ".ExportJson"))
        return hasTopKey(bytes, "root") ? checkLayout(bytes) : checkSkeleton(name, bytes);
    if (endsWith(name, ".json")) return checkJson(name, bytes);
    if (endsWith(name, ".fnt")) return checkFont(name, bytes);
    if (endsWith(name, ".mp3")) return checkMp3Header(bytes);
    if (endsWith(name, ".csv")) return checkTable(name, bytes);
    return "no reader for this kind of file";
}

TEST(AssetManifest, ListsFilesAndFramesOnceEach) {
    const Manifest& m = manifest();
    ASSERT_GT(m.files.size(), 200u) << "res/assets.txt is missing or short";
    ASSERT_FALSE(m.frames.empty());
    for (const std::vector<std::string>* list : {&m.files, &m.frames}) {
        // Starts afresh for each list, so a name is refused only when it is repeated within the
        // same list.
        std::set<std::string> seen;
        for (const std::string& name : *list) {
            EXPECT_TRUE(seen.insert(name).second) << name << " is listed twice";
            EXPECT_TRUE(hasAssetExtension(name)) << name;
        }
    }
    // Checked by number because a level that is absent from the manifest would otherwise go
    // unnoticed by the tests that walk the listed names.
    for (int level = 1; level <= BubbleDataCenter::kMaxLevel; ++level)
        EXPECT_NE(std::find(m.files.begin(), m.files.end(), LevelReader::fileName(level)), m.files.end());
}

TEST(AssetManifest, EveryFileIsBuiltAndReadsWithItsReader) {
    for (const std::string& name : manifest().files) {
        const fs::path path = kRes / name;
        if (!fs::is_regular_file(path)) {
            ADD_FAILURE() << "missing " << name;
            // Goes on to the next name, so that one run reports all the missing, empty and
            // unreadable files together.
            continue;
        }
        const std::string bytes = readBytes(path);
        if (bytes.empty()) {
            ADD_FAILURE() << "empty " << name;
            continue;
        }
        const std::string why = checkFile(name, bytes);
        EXPECT_TRUE(why.empty()) << name << ": " << why;
    }
}

TEST(AssetManifest, EveryFrameIsInAGeneratedSheet) {
    std::set<std::string> frames;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(kRes)) {
        if (!e.is_regular_file() || e.path().extension() != ".plist") continue;
        // Plists that do not parse as a sheet, such as particle effects, are passed over here. The
        // names of all sheets go into one set, so a frame may be in whichever sheet holds it.
        if (std::optional<eng::SpriteAtlas> atlas = eng::SpriteAtlas::parse(readBytes(e.path())))
            for (const eng::AtlasFrame& f : atlas->frames) frames.insert(f.name);
    }
    ASSERT_FALSE(frames.empty()) << "no sheets in " << kRes;
    for (const std::string& name : manifest().frames)
        EXPECT_TRUE(frames.count(name)) << "no sheet holds the frame " << name;
}

TEST(AssetManifest, GeneratedSoundStaysUnderTenMegabytes) {
    uintmax_t total = 0;
    int count = 0;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(kRes))
        if (e.is_regular_file() && e.path().extension() == ".mp3") {
            total += e.file_size();
            ++count;
        }
    // Without this a folder with no sound at all would pass the size limit with a total of 0.
    EXPECT_GT(count, 0);
    EXPECT_LT(total, 10'000'000u) << count << " sound files";
}

// --- names the code loads -----------------------------------------------------

// String literals of C++ source, comments and character literals skipped.
std::vector<std::string> stringLiterals(const std::string& src) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < src.size()) {
        // Comments are looked for outside literals only: the quote branch below consumes a whole
        // literal at once, so a // inside a string does not start a comment.
        if (src.compare(i, 2, "//") == 0) {
            i = src.find('\n', i);
            if (i == std::string::npos) break;
        } else if (src.compare(i, 2, "/*") == 0) {
            i = src.find("*/", i + 2);
            if (i == std::string::npos) break;
            i += 2;
        } else if (src[i] == '\'' || src[i] == '"') {
            const char quote = src[i++];
            std::string text;
            // A line end also ends the text, so an unpaired quote character cannot swallow the
            // lines after it.
            while (i < src.size() && src[i] != quote && src[i] != '\n') {
                // Takes the backslash along with the character after it, so an escaped quote does
                // not end the literal. The escape stays in the result as it was written.
                if (src[i] == '\\' && i + 1 < src.size()) text += src[i++];
                text += src[i++];
            }
            ++i;
            // Character literals are read through the same loop so that '"' does not open a
            // string, but their text is dropped.
            if (quote == '"') out.push_back(text);
        } else {
            ++i;
        }
    }
    return out;
}

// Whether `name` fits a name pattern ("bg%d.jpg"): each number conversion
// stands for one or more digits, each string for any text (at least one
// character); everything else stands for itself.
bool fitsPattern(std::string_view pattern, std::string_view name) {
    // Matches one character or conversion and calls itself for the rest. For "bg%d.jpg" and
    // "bg12.jpg" the conversion first takes "1", fails on "2.jpg", then takes "12" and fits.
    if (pattern.empty()) return name.empty();
    if (pattern[0] == '%') {
        size_t j = 1;
        while (j < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[j]))) ++j;
        // The width is skipped and not enforced, so %02d also fits a single digit. A percent sign
        // without one of these conversions falls through and is compared as an ordinary character.
        if (j < pattern.size() && (pattern[j] == 'd' || pattern[j] == 'i' || pattern[j] == 's')) {
            const bool digits = pattern[j] != 's';
            const std::string_view rest = pattern.substr(j + 1);
            for (size_t taken = 1; taken <= name.size(); ++taken) {
                // Once a character is no digit, a longer run cannot be a number either, so the
                // search ends here.
                if (digits && !std::isdigit(static_cast<unsigned char>(name[taken - 1]))) return false;
                if (fitsPattern(rest, name.substr(taken))) return true;
            }
            return false;
        }
    }
    return !name.empty() && name[0] == pattern[0] && fitsPattern(pattern.substr(1), name.substr(1));
}

// The names a literal stands for: itself; every level for the level file
// pattern; for another pattern, the listed names it matches (none fails).
std::vector<std::string> namesOf(const std::string& literal, const std::set<std::string>& listed) {
    if (literal.find('%') == std::string::npos) return {literal};
    std::vector<std::string> out;
    // Written out in full and not matched against the list, so that a level missing from the
    // manifest shows up as a failure.
    if (literal == "LevelData/Level_%03d.csv") {
        for (int level = 1; level <= BubbleDataCenter::kMaxLevel; ++level)
            out.push_back(LevelReader::fileName(level));
        return out;
    }
    for (const std::string& name : listed)
        if (fitsPattern(literal, name)) out.push_back(name);
    // A pattern that fits nothing returns itself. It is not in the manifest, so the caller's check
    // fails and names the pattern.
    if (out.empty()) out.push_back(literal);
    return out;
}

TEST(NamePatterns, StandForTheListedNamesTheyMatch) {
    const std::set<std::string> listed = {"bg0.jpg", "bg12.jpg", "bgx.jpg", "UI/a_7.png"};
    // "bgx.jpg" is left out because x is no digit. The results come in the sorted order of the
    // set.
    EXPECT_EQ(namesOf("bg%d.jpg", listed), (std::vector<std::string>{"bg0.jpg", "bg12.jpg"}));
    EXPECT_EQ(namesOf("UI/%s_%02d.png", listed), (std::vector<std::string>{"UI/a_7.png"}));
    EXPECT_EQ(namesOf("cat%d.png", listed), (std::vector<std::string>{"cat%d.png"}));
    EXPECT_EQ(namesOf("LevelData/Level_%03d.csv", listed).back(), "LevelData/Level_200.csv");
}

TEST(StringLiterals, SkipCommentsAndCharactersAndKeepEscapes) {
    // Read as source, this holds two literals to keep, one name in each kind of comment, and a
    // quote as a character literal that must not open a string.
    const std::string src = "a(\"x.png\"); // \"c.png\"\n/* \"d.png\" */ '\"' f(\"q\\\"r.png\");";
    EXPECT_EQ(stringLiterals(src), (std::vector<std::string>{"x.png", "q\\\"r.png"}));
}

TEST(AssetManifest, EveryAssetNameTheCodeSpellsIsListed) {
    std::set<std::string> listed(manifest().files.begin(), manifest().files.end());
    listed.insert(manifest().frames.begin(), manifest().frames.end());
    // Counts the names checked, so that a wrong source folder or a scanner that finds nothing
    // fails at the end and does not pass with no work done.
    int names = 0;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(OG_SOURCE_DIR "/src")) {
        const std::string ext = e.path().extension().string();
        if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        for (const std::string& literal : stringLiterals(readBytes(e.path()))) {
            if (!hasAssetExtension(literal)) continue;
            for (const std::string& name : namesOf(literal, listed)) {
                ++names;
                EXPECT_TRUE(listed.count(name)) << e.path().filename().string() << " loads \"" << name
                                                << "\", which res/assets.txt lacks";
            }
        }
    }
    EXPECT_GT(names, 100);
}

// --- the program's data check walks the manifest --------------------------------------

// Runs `orbglimmers --check-data` with `options`; its exit code and output.
std::pair<int, std::string> checkData(const std::string& options) {
    // Error output is joined to standard output, so the messages searched for are found on
    // whichever stream the program writes them.
    const std::string command = std::string("'") + OG_PROGRAM + "' --check-data " + options + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, ""};
    std::string out;
    char buffer[4096];
    // Reads to the end of the output before closing the pipe, so the program is not cut off or
    // left waiting on a full pipe.
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    const int status = pclose(pipe);
    // A program ended by a signal has no exit code; -1 keeps a crash from being taken for a result
    // the tests expect.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST(DataCheck, PassesOnTheBuiltContent) {
    const auto [code, out] = checkData("");
    EXPECT_EQ(code, 0) << out;
    // The comma and space before the zero matter: ", 10 problems" does not contain this text,
    // while "0 problems" alone would be found in it.
    EXPECT_NE(out.find(", 0 problems"), std::string::npos) << out;
}

TEST(DataCheck, NamesBrokenFilesThatOnlyTheManifestReaches) {
    // The process number keeps test runs that go on at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("og-manifest-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "UI_Layout");
    // Each stream is a temporary that closes at the end of its statement, so the text is on disk
    // before the program starts. The three files break in different ways: cut-off JSON, text that
    // is no font, and a word where a number belongs.
    std::ofstream(dir / "UI_Layout/GameWin_1.json") << "{\"root\": ";
    std::ofstream(dir / "win_label.fnt") << "not a font\n";
    std::ofstream(dir / "yun.plist") << "{\"maxParticles\": \"many\"}";
    const auto [code, out] = checkData("--res '" + dir.string() + "'");
    fs::remove_all(dir);
    EXPECT_EQ(code, 1) << out;
    // Looks for a line about each broken file and not for a count, as the folder holds nothing but
    // these three files.
    for (const char* name : {"UI_Layout/GameWin_1.json", "win_label.fnt", "yun.plist"})
        EXPECT_NE(out.find(std::string("malformed ") + name), std::string::npos) << name << "\n" << out;
}

// --- sounds, decoded the way the game plays them ----------------------------------

class ManifestSounds : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Must be set before SDL's audio starts, as the driver is chosen then. The dummy driver
        // lets the sounds decode on a machine without a sound card.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        SDL_InitSubSystem(SDL_INIT_AUDIO);
        Mix_Init(MIX_INIT_MP3);
        opened_ = Mix_OpenAudio(44100, AUDIO_S16SYS, 1, 1024) == 0;
    }
    static void TearDownTestSuite() {
        // Closes in the reverse order of the setup, and the device only if it was opened.
        if (opened_) Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        unsetenv("SDL_AUDIODRIVER");
    }
    // Static because the suite's setup and teardown are static and run once around all its tests.
    static inline bool opened_ = false;
};

TEST_F(ManifestSounds, EverySoundDecodes) {
    ASSERT_TRUE(opened_) << Mix_GetError();
    for (const std::string& name : manifest().files) {
        if (!endsWith(name, ".mp3")) continue;
        // Decodes the whole sound into the format of the open device, which is why the test stops
        // first if that device failed to open. It goes further than checkMp3Header, which looks at
        // the first frame's header only.
        Mix_Chunk* chunk = Mix_LoadWAV((kRes / name).c_str());
        // The null test comes first, so a sound that failed to load is reported without reading
        // its length.
        EXPECT_TRUE(chunk && chunk->alen > 0) << name << ": " << Mix_GetError();
        if (chunk) Mix_FreeChunk(chunk);
    }
}

}  // namespace
