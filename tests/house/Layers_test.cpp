// The layers of the house: every `#include "…"` of engine/, platform/ and
// src/ must point down (or sideways within its own layer), and SDL stays
// inside the engine. A failure names the file, the line and the edge.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Which layers each layer may include (its own is always allowed).
const std::map<std::string, std::set<std::string>>& allowedLayers() {
    // Shared by the five sibling layers of play. None of them is listed here, so they cannot
    // include one another; what they share has to sit in src/play/board or lower.
    static const std::set<std::string> playRules{"src/play/board", "src/common", "src/data", "engine"};
    // Permissions are not inherited. src/meta may include src/play/scene, but src/play/board is
    // missing from its own list and stays out of reach, so each layer has to spell out everything
    // it may use.
    static const std::map<std::string, std::set<std::string>> table{
        {"engine", {}},
        {"platform", {"engine"}},
        {"src/data", {"engine", "platform"}},
        {"src/common", {"src/data", "engine", "platform"}},
        {"src/play/board", {"src/common", "src/data", "engine"}},
        {"src/play/rules", playRules},
        {"src/play/specials", playRules},
        {"src/play/items", playRules},
        {"src/play/modes", playRules},
        {"src/play/tutorial", playRules},
        {"src/play/scene",
         {"src/play/board", "src/play/rules", "src/play/specials", "src/play/items", "src/play/modes",
          "src/play/tutorial", "src/common", "src/data", "engine"}},
        {"src/meta", {"src/play/scene", "src/common", "src/data", "engine"}},
        {"src/app",
         {"src/meta", "src/play/board", "src/play/rules", "src/play/specials", "src/play/items",
          "src/play/modes", "src/play/tutorial", "src/play/scene", "src/common", "src/data", "platform",
          "engine"}},
    };
    return table;
}

// The one header of the play screen that the meta game may see.
constexpr const char* kPlayEntry = "src/play/scene/PlayEntry.h";

// The layer a root-relative path belongs to; "top" for the harness and the
// command line, which may include everything; nothing for a path of no layer.
std::optional<std::string> layerOf(const std::string& path) {
    if (path.starts_with("engine/")) return "engine";
    if (path.starts_with("platform/")) return "platform";
    // Checked before the folder rule below, which would otherwise make src/sim a layer of its own.
    if (path == "src/main.cpp" || path.starts_with("src/sim/")) return "top";
    // src/NAME/... or src/play/NAME/...: the folder below src (or src/play) names the layer.
    const std::size_t from = path.starts_with("src/play/") ? 9 : path.starts_with("src/") ? 4 : 0;
    // 9 and 4 are the lengths of "src/play/" and "src/". In "src/play/board/Bubble.h" the next
    // slash is at 14, which gives "src/play/board"; in "src/meta/StartLevel.cpp" it is at 8, which
    // gives "src/meta".
    const std::size_t slash = from ? path.find('/', from) : std::string::npos;
    // A file directly in src or src/play has no further slash and so no layer. An unknown folder
    // does get a name here, such as "src/nowhere", and is turned down later because the table does
    // not list it.
    if (slash == std::string::npos || slash == from) return std::nullopt;
    return path.substr(0, slash);
}

// Why `file` may not include `target` (both root-relative), or nothing when it may.
std::optional<std::string> forbiddenEdge(const std::string& file, const std::string& target) {
    const std::optional<std::string> from = layerOf(file);
    const std::optional<std::string> to = layerOf(target);
    if (!from) return "is in no layer";
    // Quoted names have to be written from the root. "GameUtil.h" is refused even when it lies
    // next to the including file, and this holds for the top files too, since their exemption
    // comes after this line.
    if (!to) return "may not include " + target + " (a header of no layer)";
    // A layer's own headers pass here without a look at the table, which is why no layer lists
    // itself.
    if (*from == "top" || *from == *to) return std::nullopt;
    if (*to == "top") return *from + " may not include " + target + " (the harness is above every layer)";
    const auto& table = allowedLayers();
    const auto allowed = table.find(*from);
    if (allowed == table.end() || !allowed->second.contains(*to)) return *from + " may not include " + target;
    // Narrows what the table has just allowed: the entry for src/meta must stay in the table, or
    // PlayEntry.h would be refused as well.
    if (*from == "src/meta" && *to == "src/play/scene" && target != kPlayEntry)
        return "src/meta may include only " + std::string(kPlayEntry) + " of the play screen, not " + target;
    return std::nullopt;
}

// One refused include. The reason comes from forbiddenEdge or from the SDL rule in checkTree.
struct Violation {
    std::string where;  // file:line
    std::string why;
};

// The directive of an `#include` line: its quote or bracket and the name; nothing for another line.
struct Include {
    // Kept because only quoted names go through the layer table; names in angle brackets are
    // checked for SDL alone.
    char open = 0;
    std::string name;
};

// Works on a single line and accepts blanks before and after the '#', so an indented "# include"
// is found too. A line commented out with slashes does not begin with '#' and gives nothing.
std::optional<Include> includeOf(const std::string& line) {
    std::size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#') return std::nullopt;
    at = line.find_first_not_of(" \t", at + 1);
    // 7 is the length of "include". On a shorter rest of the line, compare takes what is there and
    // reports a difference.
    if (at == std::string::npos || line.compare(at, 7, "include") != 0) return std::nullopt;
    at = line.find_first_not_of(" \t", at + 7);
    // Also drops "#include_next" and includes through a macro, as neither has a quote or bracket
    // at this point.
    if (at == std::string::npos || (line[at] != '"' && line[at] != '<')) return std::nullopt;
    const std::size_t end = line.find(line[at] == '"' ? '"' : '>', at + 1);
    if (end == std::string::npos) return std::nullopt;
    // For #include "a.h" the quotes are at 9 and 13, so 13 - 9 - 1 = 3 characters are taken.
    return Include{line[at], line.substr(at + 1, end - at - 1)};
}

// Matches by prefix, so both "SDL.h" and "SDL2/SDL_video.h" count.
bool namesSdl(const std::string& header) { return header.starts_with("SDL"); }

// Walks the three source folders below root, reads each header and source file line by line and
// collects every refused include instead of stopping at the first. The root is a parameter so that
// the tests can pass a small tree of their own.
std::vector<Violation> checkTree(const fs::path& root) {
    std::vector<Violation> found;
    for (const char* top : {"engine", "platform", "src"}) {
        // The directory iterator throws on a missing folder, and the scratch trees create only the
        // folders they need.
        if (!fs::exists(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            // Relative to root and with forward slashes on every platform, the form in which
            // layerOf compares prefixes.
            const std::string file = fs::relative(entry.path(), root).generic_string();
            std::ifstream in(entry.path());
            std::string text;
            for (int line = 1; std::getline(in, text); ++line) {
                const std::optional<Include> inc = includeOf(text);
                if (!inc) continue;
                const std::string where = file + ":" + std::to_string(line);
                // Tested before the layers so that an SDL include outside the engine is reported
                // once, with its own reason. Inside the engine a quoted "SDL.h" goes on to the
                // layer check and is refused as a header of no layer, so the engine has to use
                // angle brackets.
                if (namesSdl(inc->name) && !file.starts_with("engine/"))
                    found.push_back({where, "only the engine may include SDL"});
                else if (inc->open == '"')
                    if (std::optional<std::string> why = forbiddenEdge(file, inc->name))
                        found.push_back({where, *why});
            }
        }
    }
    return found;
}

std::string describe(const std::vector<Violation>& violations) {
    std::string text;
    for (const Violation& v : violations) text += v.where + ": " + v.why + "\n";
    return text;
}

TEST(Layers, EveryIncludeOfTheTreePointsDown) {
    // Reads the real source tree at run time, so a wrong include fails here even if it compiles.
    const std::vector<Violation> found = checkTree(OG_SOURCE_DIR);
    EXPECT_TRUE(found.empty()) << describe(found);
}

struct EdgeCase {
    const char* file;
    const char* include;
    bool allowed;
};

TEST(Layers, TheTableDecidesEachEdge) {
    // forbiddenEdge works on the path strings alone, so none of these files has to exist. A new
    // layer or permission in the table should get a row for what it allows and one for what it
    // refuses.
    const EdgeCase cases[] = {
        {"engine/scene/Node.cpp", "engine/core/Ref.h", true},
        {"engine/scene/Node.cpp", "platform/PlatformBridge.h", false},
        {"platform/PlatformBridge.cpp", "engine/scene/Director.h", true},
        {"platform/PlatformBridge.cpp", "src/app/NativeEntries.h", false},
        {"src/data/Lives.cpp", "src/play/board/Bubble.h", false},
        {"src/common/PBGameSet.cpp", "src/app/StartLayer.h", false},
        {"src/play/board/Bubble.cpp", "src/common/GameUtil.h", true},
        {"src/play/board/Bubble.cpp", "src/play/rules/PotHost.h", false},
        {"src/play/board/Bubble.cpp", "platform/PlatformBridge.h", false},
        {"src/play/rules/TheBat.cpp", "src/play/board/Bubble.h", true},
        {"src/play/rules/TheBat.cpp", "src/play/scene/GameScene.h", false},
        {"src/play/modes/ClassicMode.cpp", "src/play/specials/Bomb.h", false},
        {"src/play/scene/flight.cpp", "src/play/modes/ModeRules.h", true},
        {"src/play/scene/flight.cpp", "src/meta/SelectLevel.h", false},
        {"src/meta/StartLevel.cpp", "src/play/scene/PlayEntry.h", true},
        {"src/meta/StartLevel.cpp", "src/play/scene/GameScene.h", false},
        {"src/meta/StartLevel.cpp", "src/play/board/Bubble.h", false},
        {"src/app/GameApplication.cpp", "src/play/scene/GameScene.h", true},
        {"src/app/GameApplication.cpp", "src/sim/Harness.h", false},
        {"src/sim/Harness.cpp", "src/app/GameApplication.h", true},
        {"src/main.cpp", "src/sim/Harness.h", true},
        {"src/common/GameUtil.cpp", "src/nowhere/Thing.h", false},
        {"src/common/GameUtil.cpp", "GameUtil.h", false},
    };
    for (const EdgeCase& c : cases)
        EXPECT_EQ(!forbiddenEdge(c.file, c.include), c.allowed) << c.file << " -> " << c.include;
}

// Gives each test an empty folder of its own to fill with a small source tree.
class ScratchTree : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so tests with different names do not share a
        // folder.
        root = fs::temp_directory_path() /
               ("og-layers-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Removes what a run that broke off before TearDown may have left, as old files would add
        // violations.
        fs::remove_all(root);
    }
    void TearDown() override { fs::remove_all(root); }
    void write(const std::string& file, const std::string& text) {
        // An output stream does not create folders, so the parents have to be made first.
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    }
    fs::path root;
};

TEST_F(ScratchTree, AWrongIncludeIsNamedWithItsFileAndLine) {
    write("src/play/board/Bubble.h", "#pragma once\n\n#include \"src/play/rules/PotHost.h\"\n");
    write("src/play/rules/PotHost.h", "#pragma once\n#include \"src/play/board/Bubble.h\"\n");
    // Only the upward include is reported. The one from src/play/rules down to the board is
    // allowed, so the two headers including each other gives one entry, not two.
    const std::vector<Violation> found = checkTree(root);
    ASSERT_EQ(found.size(), 1u) << describe(found);
    EXPECT_EQ(found[0].where, "src/play/board/Bubble.h:3");
    EXPECT_EQ(found[0].why, "src/play/board may not include src/play/rules/PotHost.h");
}

TEST_F(ScratchTree, SdlOutsideTheEngineIsRefused) {
    // The engine file proves the exception: three files include SDL, but two violations are
    // expected.
    write("engine/render/Backend.cpp", "#include <SDL.h>\n");
    write("platform/Video.cpp", "#include <vector>\n#include <SDL.h>\n");
    write("src/app/Window.cpp", "#include <SDL2/SDL_video.h>\n");
    const std::vector<Violation> found = checkTree(root);
    ASSERT_EQ(found.size(), 2u) << describe(found);
    // A set compares the places without depending on the order in which the folders are walked.
    std::set<std::string> where;
    for (const Violation& v : found) where.insert(v.where);
    EXPECT_EQ(where, (std::set<std::string>{"platform/Video.cpp:2", "src/app/Window.cpp:1"}));
}

}  // namespace
