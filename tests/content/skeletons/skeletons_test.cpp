// Every skeleton, particle and frame animation the game ships loads through
// the engine's strict readers, and every movement the game plays exists
// and reaches its end headless.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/anim/ParticleReader.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonReader.h"
#include "engine/res/FileUtils.h"
#include "engine/res/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "src/data/CCSVParse.h"
#include "src/data/CsvParser.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using eng::Armature;
using eng::ArmatureDataManager;

// Both the engine's search path and the root of the folder walk, so paths relative to it can be
// passed straight to the loaders.
const std::string kRes = OG_BUILD_RES_DIR;

// What the game plays: movements by name, and how many movements the
// armatures played by index need at least.
struct Need {
    // An empty movement list means only that the armature must exist with at least minCount
    // movements. A minCount of 2 covers play by index 0 and 1.
    std::string armature;
    std::vector<std::string> movements;
    int minCount = 1;
};

// Used by two tests: one looks for the movements in the shipped skeletons, the other requires
// every armature here to be loaded by the gameEffect.csv table. A new entry therefore needs a row
// in that table as well.
const std::vector<Need> kNeeds = {
    {"daiji", {"daiji", "xiuxian", "shengli", "chongci", "shibai"}},
    {"Cat", {"Idle"}},
    {"SJDBXX", {"CustscenesAnimatiom"}},
    {"ZJXDW", {"CustscenesAnimatiom"}},
    {"JJXJL", {"CustscenesAnimatiom"}},
    {"xmjl", {"CustscenesAnimatiom"}},
    {"qigeqiu", {}},
    {"UI_CGCG", {}},
    {"UI_CGSB", {}},
    {"UI_XJ_Effect", {}},
    {"wanchengmubiao", {}},
    {"kuangbaomoshi_fasheqi_jieshu", {}},
    {"shuangbeifenshu_tishiyu", {}},
    {"tishiyu", {}},
    {"kbms_2_1_01", {}},
    {"xiaochu_paopao", {}, 2},
    {"hot", {}},
    {"hdmz", {"hdmz", "hdmz1"}},
    {"mubiaotexiao", {}, 2},
    {"guangxiantexiao", {}, 5},
    {"XC_lianxiao_Effect", {}, 3},
    {"TY_SJ_Effect", {}},
    {"SDQ_SJ_Effect", {}},
    {"MFQ_Effect", {}, 2},
    {"BuChongQiu_HuiDaoFaSheJieMian_Effect", {}},
    {"daojujiesuo",
     {"caihongqiu", "huoyanqiu", "mofaqiu", "caihongqiu_daiji", "huoyanqiu_daiji", "mofaqiu_daiji"}},
    {"xiaojingling", {"daiji", "shouji"}},
    {"huaijingling", {"feixing", "daiji", "shouji", "caofeng"}},
    {"qingwa", {}},
    {"bianse_long_kun", {}},
    {"shongshu_kun", {}},
    {"xiaochu_bianfu", {"shouji_lanse", "shouji_lvse", "shouji_jinse", "bianse_lan_lv", "bianse_lv_jin"}},
    {"xiaochu_bianfu_lan", {"feixing", "daiji"}},
    {"xiaochu_bianfu_lv", {"feixing", "daiji"}},
    {"xiaochu_bianfu_huang", {"feixing", "daiji"}},
    {"baoqiu_bianfu", {"daiji", "shouji", "baoqiu_feizou", "feizou"}},
    {"UI_mfys_hong", {}, 4},
    {"Ball_HBQ", {"daiji"}},
    {"UI_liuxing_1_31_01", {}, 2},
    {"XJL_FX_Effect", {}, 2},
    {"XJL_CF_Effect", {}},
    {"xiaomaonv", {"Animation1"}},
    {"guanka", {"Animation1"}},
    {"guanzi", {"Animation1"}},
    {"guanzi_ui", {"Animation1"}},
    {"UI_XSYD_Am", {}},
    {"UI_maotouying", {}},
    {"UI_DB_XX", {}},
    {"heidong", {}, 2},
    {"sanyanguai", {"daiji"}},
    {"binduqiu", {"daiji", "baozha"}},
    {"chilun", {"shouji"}, 2},
    {"shandianqiu_daiji", {}},
    {"HYQ_DJ_Effect", {}},
    {"BuChongQiu_DaiJi_Effect", {}},
    {"qiugaoguang", {"shandian_gaoguang"}},
    {"CHQ_Effect", {}},
    {"huoyanqiu_baozha_", {}},
    {"heidong_shouji", {}},
    {"TYH_SJ_Effect", {}},
    {"BuChongQiu_ShouJi_Effect", {}},
    {"hyq_siwang", {}},
};

// Loop flags the game's waits depend on (armature, movement, loops).
const std::vector<std::tuple<std::string, std::string, bool>> kLoopFlags = {
    {"daiji", "shengli", true},
    {"daiji", "daiji", true},
    {"daiji", "chongci", false},
    {"xiaochu_bianfu_lan", "feixing", false},
    {"xiaochu_bianfu_lan", "daiji", true},
    {"SJDBXX", "CustscenesAnimatiom", false},
    {"huaijingling", "caofeng", false},
    {"xiaojingling", "shouji", false},
    {"chilun", "shouji", false},
    {"hdmz", "hdmz1", false},
};

// Skeleton files the game names (besides those of gameEffect.csv).
const std::vector<std::string> kNamedFiles = {"SJDBXX/SJDBXX.ExportJson",
                                              "daiji/daiji.ExportJson",
                                              "Particle/xiaomaonv/xiaomaonv.ExportJson",
                                              "Particle/guankai/guanka.ExportJson",
                                              "Particle/Level_guanzi/guanzi.ExportJson",
                                              "Particle/LevelLock/guanzi_ui.ExportJson",
                                              "UI_maotouying/UI_maotouying.ExportJson",
                                              "UI_XSYD_Am/UI_XSYD_Am.ExportJson",
                                              "UI_liuxing_1_31_02/UI_liuxing_1_31_01.ExportJson",
                                              "Particle/Win/UI_XJ_Effect.ExportJson",
                                              "Animal_effect/qingwa/qingwa.ExportJson"};

// Compared as whole strings with the output of filesWithExtension, so each entry is a path from
// the resource root with forward slashes.
const std::vector<std::string> kParticleFiles = {"Shoot_x_0.plist", "jdt.plist", "yun.plist",
                                                 "CombEffect/UI_jiafen_za_01.plist", "XC_QPZ_Effect.plist"};

// Names looked up in the third column of animation.csv, not file or frame names.
const std::vector<std::string> kFrameAnimations = {"BallDie",
                                                   "UI_KBMS",
                                                   "blue_haima_start",
                                                   "green_haima_start",
                                                   "red_haima_start",
                                                   "yellow_haima_start",
                                                   "purple_haima_start",
                                                   "blue_haima_end",
                                                   "green_haima_end",
                                                   "red_haima_end",
                                                   "yellow_haima_end",
                                                   "purple_haima_end"};

// The value is the second half of each pair in a row. A row that is too short gives an empty
// string instead of reading past its end.
std::string cell(const CsvRow& row, size_t i) { return i < row.size() ? row[i].second : std::string(); }

// The extension includes its dot and is matched exactly, case included. The error code makes a
// folder that cannot be opened end the walk without an exception, so the result may be empty;
// callers check for a minimum count or for named files.
std::vector<std::string> filesWithExtension(const std::string& ext) {
    std::vector<std::string> out;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(kRes, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ext)
            out.push_back(fs::relative(it->path(), kRes).generic_string());
    // Directory order is not specified, so sorting makes the load order and the failure messages
    // the same on each machine.
    std::sort(out.begin(), out.end());
    return out;
}

// Skeleton descriptions hold "armatures"; other .ExportJson files are UI layouts.
bool isSkeleton(const std::string& rel) {
    // A plain text search that includes the quotes, so it matches the key as JSON writes it
    // without parsing the file.
    return eng::FileUtils::getInstance().getStringFromFile(rel).find("\"armatures\"") != std::string::npos;
}

// Sprite atlases share the .plist extension. A particle file is told apart by having a
// maxParticles key and no frames key, both searched for with their quotes.
bool isParticleFile(const std::string& rel) {
    const std::string text = eng::FileUtils::getInstance().getStringFromFile(rel);
    return text.find("\"maxParticles\"") != std::string::npos && text.find("\"frames\"") == std::string::npos;
}

class SkeletonContentTest : public ogtest::EngineTest {
protected:
    void SetUp() override {
        eng::FileUtils::getInstance().setSearchPaths({kRes});
        scene_ = eng::Scene::create();
        // Armatures and particle systems are added under this running scene so that frames()
        // advances them.
        eng::Director::getInstance().runWithScene(scene_.get());
        frames(1);
    }
    void TearDown() override {
        // Releases the test's hold on the scene before the base class does its own teardown.
        scene_ = nullptr;
        EngineTest::TearDown();
    }
    // Every skeleton file shipped, as the title's preloading and the game load them.
    std::vector<std::string> loadAllSkeletons() {
        std::vector<std::string> files;
        for (const auto& rel : filesWithExtension(".ExportJson")) {
            if (!isSkeleton(rel)) continue;
            // Registers the skeleton with the shared manager, which is what lets the tests look
            // armatures up by name afterwards. A file that fails is reported but still returned,
            // so the first test goes on to parse it and can print the reader's own error.
            EXPECT_TRUE(ArmatureDataManager::getInstance().addArmatureFileInfo(rel)) << rel;
            files.push_back(rel);
        }
        return files;
    }
    // Plays a movement from its start and counts the frames until it ends.
    int framesToEnd(Armature* arm, int index, bool loops, int limit) {
        bool done = false;
        arm->getAnimation()->setMovementEventCallFunc(
            [&](Armature*, eng::MovementEventType type, const std::string&) {
                // A looping movement has no final end, so the end of one round counts instead.
                if (type == (loops ? eng::MovementEventType::LoopComplete : eng::MovementEventType::Complete))
                    done = true;
            });
        // The callback is set before play starts, so no event can be missed.
        arm->getAnimation()->playWithIndex(index);
        int n = 0;
        while (!done && n < limit) {
            frames(1);
            ++n;
        }
        // The callback refers to the local `done`, and the armature outlives this call. It has to
        // be cleared before returning, or a later event would write to a variable that is gone.
        arm->getAnimation()->setMovementEventCallFunc(nullptr);
        return done ? n : -1;
    }

    eng::RefPtr<eng::Scene> scene_;
};

TEST_F(SkeletonContentTest, EveryDescriptionLoadsAndEveryMovementReachesItsEnd) {
    const auto files = loadAllSkeletons();
    // Without a minimum, an empty or wrong resource folder would leave nothing to loop over and
    // the test would pass.
    ASSERT_GE(files.size(), 60u);
    auto& cache = eng::SpriteFrameCache::getInstance();
    for (const auto& rel : files) {
        eng::SkeletonFileData data;
        std::string error;
        // Parses the file a second time, directly, because the test needs the bones, displays and
        // movements as written in the file, along with the error text.
        ASSERT_TRUE(eng::SkeletonReader::parse(eng::FileUtils::getInstance().getStringFromFile(rel),
                                               eng::FileUtils::directoryOf(rel), data, error))
            << rel << ": " << error;
        for (const auto& armData : data.armatures) {
            SCOPED_TRACE(rel + " / " + armData.name);
            auto arm = Armature::create(armData.name);
            ASSERT_NE(arm, nullptr);
            // The armature has to be in the scene before framesToEnd steps frames, or its
            // movements would not advance.
            scene_->addChild(arm.get());
            for (const auto& bone : armData.bones)
                for (const auto& display : bone.displays)
                    if (display.kind == eng::DisplayData::Kind::SpriteFrame) {
                        // Checks each picture a bone may show, not just those visible in the first
                        // pose. Displays of other kinds have no sprite frame to look for.
                        EXPECT_TRUE(cache.hasSpriteFrame(display.name))
                            << bone.name << " shows " << display.name;
                    }
            for (size_t i = 0; i < armData.movements.size(); ++i) {
                const auto& mv = armData.movements[i];
                // Duration is in the file's own frames, so dividing by its rate gives seconds, and
                // 40 is the number of test frames a second. A movement of 30 frames at 24 a second
                // lasts 1.25 seconds: 50 steps, plus 3 spare for starting and rounding.
                const int limit = static_cast<int>(mv.duration / data.frameRate * 40.f) + 3;
                EXPECT_GT(framesToEnd(arm.get(), static_cast<int>(i), mv.loop, limit), 0) << mv.name;
            }
            // Leaves the scene empty for the next armature, so that each one is stepped alone.
            arm->removeFromParent();
        }
    }
}

TEST_F(SkeletonContentTest, TheMovementsTheGamePlaysExistWithTheirLoopFlags) {
    loadAllSkeletons();
    for (const auto& need : kNeeds) {
        // Fatal when null, because the lines below read through the pointer.
        auto data = ArmatureDataManager::getInstance().getArmatureData(need.armature);
        ASSERT_NE(data, nullptr) << need.armature;
        EXPECT_GE(static_cast<int>(data->movements.size()), need.minCount) << need.armature;
        for (const auto& name : need.movements) {
            const bool found = std::any_of(data->movements.begin(), data->movements.end(),
                                           [&](const auto& m) { return m.name == name; });
            EXPECT_TRUE(found) << need.armature << " lacks " << name;
        }
    }
    for (const auto& [armature, movement, loops] : kLoopFlags) {
        auto data = ArmatureDataManager::getInstance().getArmatureData(armature);
        ASSERT_NE(data, nullptr) << armature;
        // A movement that is absent makes no comparison here; its existence is checked through
        // kNeeds above. A pair added to kLoopFlags should therefore have its movement listed in
        // kNeeds too.
        for (const auto& m : data->movements)
            if (m.name == movement) {
                EXPECT_EQ(m.loop, loops) << armature << "/" << movement;
            }
    }
}

TEST_F(SkeletonContentTest, OpeningAndBannerTimingsMatchTheirWaits) {
    loadAllSkeletons();
    // Length of a movement in seconds: 36 frames at 24 a second give 1.5. An unknown armature
    // gives 0, which fails both checks below, and at() throws if the index does not exist.
    auto seconds = [](const std::string& armature, int index) {
        auto data = ArmatureDataManager::getInstance().getArmatureData(armature);
        return data ? data->movements.at(index).duration / data->frameRate : 0.f;
    };
    // Only a lower bound, so a longer opening passes, whereas the banners must match 1.5 seconds
    // to within a hundredth.
    EXPECT_GE(seconds("qigeqiu", 0), 1.3f);
    for (const char* banner : {"SJDBXX", "ZJXDW", "JJXJL", "xmjl"})
        EXPECT_NEAR(seconds(banner, 0), 1.5f, 0.01f);
}

// Does not call loadAllSkeletons, which would register every shipped skeleton and let the look-ups
// below succeed without the table's help.
TEST_F(SkeletonContentTest, TitlePreloadTableLoadsEnoughSkeletonsForTheMapWarmUp) {
    const CsvTable rows = CCSVParse::getInstance()->parserCsvFile("gameEffect.csv");
    ASSERT_GE(rows.size(), 25u);
    std::set<std::string> loaded;
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 3u);
        // The columns are passed in reverse order: column 0 holds the skeleton file and goes in as
        // the last argument.
        EXPECT_TRUE(
            ArmatureDataManager::getInstance().addArmatureFileInfo(cell(row, 2), cell(row, 1), cell(row, 0)))
            << cell(row, 0);
        loaded.insert(cell(row, 0));
    }
    // The set drops repeats, so 30 rows naming one file twice would leave 29 entries and fail.
    EXPECT_EQ(loaded.size(), rows.size()) << "a file is preloaded twice";
    for (const auto& need : kNeeds)
        EXPECT_NE(ArmatureDataManager::getInstance().getArmatureData(need.armature), nullptr)
            << need.armature << " is not preloaded";
    // Compared as text, so the table must spell each path exactly as kNamedFiles does.
    for (const auto& file : kNamedFiles) EXPECT_TRUE(loaded.count(file)) << file;
}

TEST_F(SkeletonContentTest, EveryParticleFileParsesAndEmits) {
    std::vector<std::string> files;
    for (const auto& rel : filesWithExtension(".plist"))
        if (isParticleFile(rel)) files.push_back(rel);
    // Also guards the filter: if isParticleFile stopped recognising these files, the loop below
    // would skip them without a word.
    for (const auto& named : kParticleFiles)
        EXPECT_NE(std::find(files.begin(), files.end(), named), files.end()) << named;
    for (const auto& rel : files) {
        eng::ParticleData data;
        std::string error;
        // The reader is given the file's directory as well as its text, and the texture name it
        // returns is then looked up through the search path.
        EXPECT_TRUE(eng::ParticleReader::parse(eng::FileUtils::getInstance().getStringFromFile(rel),
                                               eng::FileUtils::directoryOf(rel), data, error))
            << rel << ": " << error;
        EXPECT_TRUE(eng::FileUtils::getInstance().isFileExist(data.texture))
            << rel << " texture " << data.texture;
        auto system = eng::ParticleSystem::create(rel);
        scene_->addChild(system.get());
        // Keeps the highest count over 40 frames, one second, instead of the last one. A short
        // burst may already be over by the final frame, and a slow emitter may have nothing on its
        // first.
        size_t most = 0;
        for (int i = 0; i < 40; ++i) {
            frames(1);
            most = std::max(most, system->getParticleCount());
        }
        EXPECT_GT(most, 0u) << rel;
        // Sets a colour from code and reads the blue part back, to show that the start colour can
        // be changed on a system loaded from a file.
        system->setStartColor({0.f, 0.16f, 0.86f, 1.f});
        EXPECT_FLOAT_EQ(system->getStartColor().b, 0.86f) << rel;
        system->removeFromParent();
    }
}

// Columns as used here: 0 the frame name prefix, 1 the atlas, 2 the animation name, 3 a number
// that must be positive, 4 the frame count.
TEST_F(SkeletonContentTest, EveryFrameAnimationRowFindsItsFramesInItsAtlas) {
    const CsvTable rows = CsvParser::getInstance()->parserCsvFile("animation.csv");
    std::set<std::string> names;
    auto& cache = eng::SpriteFrameCache::getInstance();
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 5u) << "rows end with a separator";
        const int count = csvToInt(cell(row, 4));
        EXPECT_GT(count, 0) << cell(row, 2);
        EXPECT_GT(csvToFloat(cell(row, 3)), 0.f) << cell(row, 2);
        // Fatal, since without the atlas each frame check below would fail too and bury the cause.
        ASSERT_TRUE(cache.addSpriteFramesWithFile(cell(row, 1))) << cell(row, 1);
        // Frames are numbered from 0 without padding: a prefix of "a_" and a count of 3 need
        // a_0.png, a_1.png and a_2.png.
        for (int i = 0; i < count; ++i)
            EXPECT_TRUE(cache.hasSpriteFrame(cell(row, 0) + std::to_string(i) + ".png"))
                << cell(row, 2) << " " << i;
        names.insert(cell(row, 2));
    }
    for (const auto& name : kFrameAnimations) EXPECT_TRUE(names.count(name)) << name;
}

// Column 5 decides how a row is read. Kind 1 is a skeleton, with the armature name in column 0,
// its file in column 1 and a movement in column 2; kind 2 is a particle file in column 1.
TEST_F(SkeletonContentTest, MapDecorationsNameLoadableSkeletonsAndParticles) {
    const CsvTable rows = CsvParser::getInstance()->parserCsvFile("env.csv");
    ASSERT_FALSE(rows.empty());
    std::set<int> pages;
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 7u) << "rows end with a separator";
        const int kind = csvToInt(cell(row, 5)), page = csvToInt(cell(row, 6));
        EXPECT_GE(page, 1);
        EXPECT_LE(page, 7);
        // Pages are collected in a set, so many decorations on one page count once.
        pages.insert(page);
        if (kind == 1) {
            ASSERT_TRUE(ArmatureDataManager::getInstance().addArmatureFileInfo(cell(row, 1))) << cell(row, 1);
            auto arm = Armature::create(cell(row, 0));
            ASSERT_NE(arm, nullptr) << cell(row, 0);
            // Asks the created armature for its movements, so the name is checked against what can
            // actually be played.
            const auto names = arm->getAnimation()->getMovementNames();
            EXPECT_NE(std::find(names.begin(), names.end(), cell(row, 2)), names.end()) << cell(row, 2);
        } else {
            // Any kind other than 1 arrives here. One that is not 2 is reported, and its file is
            // still tried as a particle system.
            EXPECT_EQ(kind, 2);
            EXPECT_GT(eng::ParticleSystem::create(cell(row, 1))->getTotalParticles(), 0) << cell(row, 1);
        }
    }
    // With each page held between 1 and 7 above, seven different values mean that every page has
    // at least one decoration.
    EXPECT_EQ(pages.size(), 7u);
}

}  // namespace
