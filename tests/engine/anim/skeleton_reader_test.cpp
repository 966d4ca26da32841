/*
 * Feeds JSON text to SkeletonReader::parse and checks its two outcomes: true with armatures, bones
 * and movements filled in, or false with a message that points at the faulty field and an output
 * left empty. A complete file and a nearly bare one cover values that are read and values that are
 * defaulted. Bad input runs through one parameterized test, fed by a table whose macros wrap a
 * bone or movement fragment in an otherwise valid file, so the fragment alone is at fault. The
 * last tests cover text without a closing NUL and very deep nesting.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/SkeletonReader.h"
#include "support/DeepNesting.h"

namespace {

using eng::DisplayData;
using eng::SkeletonFileData;
using eng::SkeletonReader;

// The later checks depend on the order here: "body" comes first, so the parent of "arm" resolves
// to index 0 and its track is stored under index 1. The last key sits at frame 12 of a movement 12
// long, which shows that a key exactly on the duration is accepted.
const char* kGood = R"({
  "frameRate": 30,
  "atlases": ["hero0.plist"],
  "armatures": [{
    "name": "hero",
    "bones": [
      {"name": "body", "x": 5, "y": -2, "z": 1, "displays": ["body.png", {"file": "pics/cape.png"}]},
      {"name": "arm", "parent": "body", "rotation": 45, "opacity": 128, "displays": [], "displayIndex": -1}
    ],
    "movements": [{
      "name": "wave", "duration": 12, "loop": true,
      "bones": {"arm": [{"frame": 0, "rotation": 0, "tween": "sineInOut"},
                        {"frame": 12, "rotation": 90, "event": "top"}]}
    }]
  }]
})";

TEST(SkeletonReader, ReadsEveryFieldOfAGoodFile) {
    SkeletonFileData file;
    std::string error;
    // The second argument is a folder prefix that parse puts before file paths, so "hero0.plist"
    // comes out as "fx/hero/hero0.plist".
    ASSERT_TRUE(SkeletonReader::parse(kGood, "fx/hero/", file, error)) << error;
    EXPECT_EQ(file.frameRate, 30.f);
    EXPECT_EQ(file.atlases, std::vector<std::string>{"fx/hero/hero0.plist"});
    ASSERT_EQ(file.armatures.size(), 1u);
    const eng::ArmatureData& arm = file.armatures[0];
    EXPECT_EQ(arm.name, "hero");
    // The sample sets a rate only at the top level, so this 30 was handed down from the file to
    // the armature.
    EXPECT_EQ(arm.frameRate, 30.f);
    ASSERT_EQ(arm.bones.size(), 2u);
    const eng::BoneData& body = arm.bones[0];
    EXPECT_EQ(body.parent, -1);
    EXPECT_EQ(body.z, 1);
    EXPECT_EQ(body.rest.x, 5.f);
    EXPECT_EQ(body.rest.y, -2.f);
    // The bone gives no displayIndex. With displays present it starts on the first one; a bone
    // without displays gets -1 instead, as the defaults test shows.
    EXPECT_EQ(body.displayIndex, 0);
    ASSERT_EQ(body.displays.size(), 2u);
    // A plain string names a sprite frame and is kept as written, while an object with "file" is a
    // path and gets the folder prefix.
    EXPECT_EQ(body.displays[0].kind, DisplayData::Kind::SpriteFrame);
    EXPECT_EQ(body.displays[0].name, "body.png");
    EXPECT_EQ(body.displays[1].kind, DisplayData::Kind::File);
    EXPECT_EQ(body.displays[1].name, "fx/hero/pics/cape.png");
    const eng::BoneData& armBone = arm.bones[1];
    EXPECT_EQ(armBone.parent, 0);
    EXPECT_EQ(armBone.rest.rotation, 45.f);
    EXPECT_EQ(armBone.rest.opacity, 128.f);
    EXPECT_EQ(armBone.displayIndex, -1);

    ASSERT_EQ(arm.movements.size(), 1u);
    const eng::MovementData& wave = arm.movements[0];
    EXPECT_EQ(wave.name, "wave");
    EXPECT_EQ(wave.duration, 12.f);
    EXPECT_TRUE(wave.loop);
    // Tracks are keyed by bone index, not by name. The count is asserted first because at() throws
    // on a missing key.
    ASSERT_EQ(wave.keys.count(1), 1u);
    const auto& keys = wave.keys.at(1);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].tween, eng::Tween::SineInOut);
    // A value left out of a key stays an empty optional instead of becoming 0, so "not given" can
    // be told apart from a real zero.
    EXPECT_FALSE(keys[0].x.has_value());
    EXPECT_EQ(keys[1].rotation, 90.f);
    EXPECT_EQ(keys[1].tween, eng::Tween::Linear);
    EXPECT_EQ(keys[1].event, "top");
}

TEST(SkeletonReader, DefaultsFillWhatAFileLeavesOut) {
    SkeletonFileData file;
    std::string error;
    ASSERT_TRUE(
        SkeletonReader::parse(R"({"armatures": [{"name": "a", "bones": [{"name": "b"}]}]})", "", file, error))
        << error;
    EXPECT_EQ(file.frameRate, 24.f);
    const eng::BoneData& b = file.armatures[0].bones[0];
    EXPECT_EQ(b.displayIndex, -1);
    EXPECT_EQ(b.rest.scaleX, 1.f);
    EXPECT_EQ(b.rest.opacity, 255.f);
    EXPECT_TRUE(file.armatures[0].movements.empty());
}

struct BadCase {
    const char* text;
    // A part of the message, not all of it: a case pins the field or the rule that was broken and
    // leaves the rest of the wording free.
    const char* errorMentions;
};

class SkeletonReaderRejects : public ::testing::TestWithParam<BadCase> {};

TEST_P(SkeletonReaderRejects, WholeFileWithTheWrongField) {
    SkeletonFileData file;
    std::string error;
    EXPECT_FALSE(SkeletonReader::parse(GetParam().text, "", file, error));
    EXPECT_NE(error.find(GetParam().errorMentions), std::string::npos) << error;
    // A failed parse must hand over nothing, even from parts that were good. In the case with two
    // armatures named "a" the first one is valid, yet the list must still be empty.
    EXPECT_TRUE(file.armatures.empty());
    EXPECT_TRUE(file.atlases.empty());
}

// The compiler joins the neighbouring literals, so the argument must itself be a string literal.
// Commas inside that literal do not split it into macro arguments, which lets one case pass two
// bones.
#define BONES(b) R"({"armatures": [{"name": "a", "bones": [)" b R"(]}]})"
// The wrapped file has one bone "b" with one display. Tracks may therefore name "b", and display 1
// is the first index out of range.
#define MOVE(m)                                                                                         \
    R"({"armatures": [{"name": "a", "bones": [{"name": "b", "displays": ["x.png"]}], "movements": [)" m \
    R"(]}]})"

// Several cases sit just past a limit: displayIndex 1 with a single display, or a second key at
// the same frame 2, since frames must strictly increase. Others have the right type but a refused
// value, such as opacity 300 or a frame 9 in a movement 5 long.
INSTANTIATE_TEST_SUITE_P(
    WrongTypes, SkeletonReaderRejects,
    ::testing::Values(
        BadCase{"[]", "file"}, BadCase{R"({"frameRate": 0, "armatures": []})", "frameRate"},
        BadCase{R"({"frameRate": "fast", "armatures": []})", "frameRate"},
        BadCase{R"({"atlases": [3], "armatures": []})", "atlases[0]"},
        BadCase{R"({"armatures": {}})", "armatures"}, BadCase{R"({})", "armatures"},
        BadCase{R"({"armatures": [{"bones": []}]})", "armatures[0].name"},
        BadCase{R"({"armatures": [{"name": "a", "bones": []}, {"name": "a", "bones": []}]})", "used twice"},
        BadCase{BONES(R"({"name": "b", "z": 1.5})"), "bones[0].z"},
        BadCase{BONES(R"({"name": "b", "x": "1"})"), "bones[0].x"},
        BadCase{BONES(R"({"name": "b", "parent": "nobody"})"), "parent"},
        BadCase{BONES(R"({"name": "b"}, {"name": "b"})"), "used twice"},
        BadCase{BONES(R"({"name": "b", "displays": [7]})"), "displays[0]"},
        BadCase{BONES(R"({"name": "b", "displays": ["x.png"], "displayIndex": 1})"), "displayIndex"},
        BadCase{BONES(R"({"name": "b", "opacity": 300})"), "opacity"},
        BadCase{MOVE(R"({"name": "m"})"), "duration"},
        BadCase{MOVE(R"({"name": "m", "duration": -1})"), "duration"},
        BadCase{MOVE(R"({"name": "m", "duration": 5, "loop": 1})"), "loop"},
        BadCase{MOVE(R"({"name": "m", "duration": 5, "bones": {"zz": []}})"), "no such bone"},
        BadCase{MOVE(R"({"name": "m", "duration": 5, "bones": {"b": [{"x": 1}]}})"), "frame"},
        BadCase{MOVE(R"({"name": "m", "duration": 5, "bones": {"b": [{"frame": 9}]}})"), "outside"},
        BadCase{MOVE(R"({"name": "m", "duration": 5, "bones": {"b": [{"frame": 2}, {"frame": 2}]}})"),
                "previous"},
        BadCase{MOVE(R"({"name": "m", "duration": 5, "bones": {"b": [{"frame": 0, "tween": "wobble"}]}})"),
                "tween"},
        BadCase{MOVE(R"({"name": "m", "duration": 5, "bones": {"b": [{"frame": 0, "display": 1}]}})"),
                "display"}));

// These fail in the JSON parser, before any field is looked at. 1e999 is well formed but too large
// for a double, and text after the root object is refused too.
INSTANTIATE_TEST_SUITE_P(Garbage, SkeletonReaderRejects,
                         ::testing::Values(BadCase{"", "not JSON"}, BadCase{"{", "not JSON"},
                                           BadCase{"\x89PNG\r\n\x1a\n", "not JSON"},
                                           BadCase{R"({"armatures": []} trailing)", "not JSON"},
                                           BadCase{R"({"frameRate": 1e999, "armatures": []})", "not JSON"}));

TEST(SkeletonReader, ReadsFromBytesThatAreNotNulTerminated) {
    const std::string text = R"({"armatures": []})";
    const std::string withTail = text + "}}}";
    // The view ends where the valid text ends, but the bytes behind it are "}}}" and not a NUL. A
    // reader that ran on to the terminator would meet trailing text and fail.
    SkeletonFileData file;
    std::string error;
    EXPECT_TRUE(SkeletonReader::parse(std::string_view(withTail).substr(0, text.size()), "", file, error))
        << error;
}

// Nesting deeper than the call stack could follow is one more malformed file.
TEST(SkeletonReader, DeepNestingIsMalformedLikeAnyBadFile) {
    for (const std::string& text : ogtest::deepBracketFiles("armatures")) {
        SkeletonFileData file;
        std::string error;
        // A failure prints the length of the text instead of the text, which is mostly brackets.
        EXPECT_FALSE(SkeletonReader::parse(text, "", file, error)) << text.size();
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(file.armatures.empty());
    }
}

}  // namespace
