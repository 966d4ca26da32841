/*
 * Checks how LevelHeaders turns the levelHeaders JSON array into an ordered list of ids and play
 * modes. The fixture makes a fresh singleton for each test, which feeds it text through read or a
 * file through readJson and mostly compares the list as the flat vectors from ids and modes.
 * Reading appends, so entries of one read are still there after the next, and the instance has to
 * be deleted between tests.
 */
#include "src/data/LevelHeaders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/res/FileUtils.h"

namespace {

std::vector<int> modes() {
    std::vector<int> out;
    for (const LevelData& entry : LevelHeaders::getInstance()->list()) out.push_back(entry.mode);
    return out;
}

std::vector<int> ids() {
    std::vector<int> out;
    for (const LevelData& entry : LevelHeaders::getInstance()->list()) out.push_back(entry.id);
    return out;
}

class LevelHeadersTest : public ::testing::Test {
protected:
    void SetUp() override { LevelHeaders::createInstance(); }
    void TearDown() override { LevelHeaders::deleteInstance(); }
    static void read(const std::string& text) { LevelHeaders::getInstance()->readJsonText(text); }
};

TEST_F(LevelHeadersTest, ModeWordsInFileOrder) {
    read(R"({"levelHeaders":[{"id":1,"levelHeader":{"gameData":"classic"}},
        {"id":9,"levelHeader":{"gameData":"save"}},{"id":3,"levelHeader":{"gameData":"wheel"}},
        {"id":4,"levelHeader":{"gameData":"hit"}}]})");
    EXPECT_EQ(modes(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(ids(), (std::vector<int>{1, 9, 3, 4}));
}

// An entry without a known mode word takes the mode of the entry before it, and the first one
// starts from 0. Ids 3, 4 and 5 all repeat the 3 of id 2; HIT is unknown because case matters.
TEST_F(LevelHeadersTest, MissingOrUnknownModeCarriesOver) {
    read(R"({"levelHeaders":[{"id":1,"levelHeader":{}},{"id":2,"levelHeader":{"gameData":"hit"}},
        {"id":3,"levelHeader":{}},{"id":4,"levelHeader":{"gameData":"boss"}},
        {"id":5,"levelHeader":{"gameData":"HIT"}},{"id":6,"levelHeader":{"gameData":"save"}}]})");
    EXPECT_EQ(modes(), (std::vector<int>{0, 3, 3, 3, 3, 1}));
}

// An element is dropped whole unless it has an integer id that fits int and an object as
// levelHeader. A dropped one leaves the carried mode alone: 99999999999 says hit, yet -10 after it
// still takes the 2 of wheel.
TEST_F(LevelHeadersTest, MembersOfTheWrongTypeCountAsMissing) {
    read(R"({"levelHeaders":[{"id":"1","levelHeader":{"gameData":"hit"}},
        {"id":2.5,"levelHeader":{"gameData":"hit"}},{"id":3,"levelHeader":["hit"]},
        {"id":4},{"levelHeader":{"gameData":"hit"}},7,null,
        {"id":8,"levelHeader":{"gameData":"wheel"}},{"id":9,"levelHeader":{"gameData":3}},
        {"id":99999999999,"levelHeader":{"gameData":"hit"}},{"id":-10,"levelHeader":{"gameData":null}}]})");
    EXPECT_EQ(ids(), (std::vector<int>{8, 9, -10}));
    EXPECT_EQ(modes(), (std::vector<int>{2, 2, 2}));
}

TEST_F(LevelHeadersTest, BadDocumentsAddNothing) {
    // One good entry goes in first, to show that a bad document neither adds to the list nor
    // clears it. The third text below breaks off after a complete element, which must not slip in.
    read(R"({"levelHeaders":[{"id":1,"levelHeader":{"gameData":"wheel"}}]})");
    const std::string bad[] = {
        "",
        "{",
        R"({"levelHeaders":[{"id":2,"levelHeader":{"gameData":"hit"}}])",
        R"([{"id":2,"levelHeader":{"gameData":"hit"}}])",
        R"({"levelHeaders":{"id":2}})",
        R"({"other":[]})",
        std::string("{\"levelHeaders\":[]}\0{", 21),
        "\xff\xfe{}",
        std::string(200000, '[') + std::string(200000, ']'),
    };
    for (const std::string& text : bad) read(text);
    EXPECT_EQ(modes(), (std::vector<int>{2}));
}

// The second bad read stays silent although its fault is a different one: a file is warned about
// once until resetMissingAssets. The final reset keeps this warning from silencing one in a later
// test.
TEST_F(LevelHeadersTest, ABadDocumentIsNamedInOneWarning) {
    eng::log::resetMissingAssets();
    ::testing::internal::CaptureStderr();
    read("{");
    read(R"({"other":[]})");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[warn] levelHeaders.json: not JSON\n");
    eng::log::resetMissingAssets();
    ::testing::internal::CaptureStderr();
    read(R"({"other":[]})");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "[warn] levelHeaders.json: no \"levelHeaders\" array\n");
    eng::log::resetMissingAssets();
}

// Only the first element is kept, as its deep array sits under a member that does not matter. The
// second is itself an array, and the third has an array where levelHeader must be an object.
TEST_F(LevelHeadersTest, DeepNestingInsideAnElementIsSkipped) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    read(R"({"levelHeaders":[{"id":1,"levelHeader":{"gameData":"save","x":)" + deep + "}}," + deep +
         R"(,{"id":2,"levelHeader":)" + deep + "}]}");
    EXPECT_EQ(ids(), (std::vector<int>{1}));
    EXPECT_EQ(modes(), (std::vector<int>{1}));
}

// modeAt takes a position in the list, not an id. The largest size_t is tried because adding one
// to it wraps to 0.
TEST_F(LevelHeadersTest, LookupPastTheEndIsClassic) {
    read(R"({"levelHeaders":[{"id":1,"levelHeader":{"gameData":"hit"}}]})");
    EXPECT_EQ(LevelHeaders::getInstance()->modeAt(0), 3);
    EXPECT_EQ(LevelHeaders::getInstance()->modeAt(1), 0);
    EXPECT_EQ(LevelHeaders::getInstance()->modeAt(static_cast<size_t>(-1)), 0);
}

TEST_F(LevelHeadersTest, ReadJsonAppendsTheFileThroughTheSearchPaths) {
    eng::FileUtils::getInstance().setSearchPaths({OG_SOURCE_DIR "/tests/data/fixtures"});
    LevelHeaders::getInstance()->readJson();
    LevelHeaders::getInstance()->readJson();
    eng::FileUtils::destroyInstance();
    EXPECT_EQ(modes(), (std::vector<int>{0, 2, 2, 1, 3, 0, 2, 2, 1, 3}));
}

TEST_F(LevelHeadersTest, MissingFileAddsNothing) {
    eng::FileUtils::getInstance().setSearchPaths({OG_SOURCE_DIR "/tests/data/no-such-folder"});
    LevelHeaders::getInstance()->readJson();
    eng::FileUtils::destroyInstance();
    EXPECT_TRUE(LevelHeaders::getInstance()->list().empty());
}

}  // namespace
