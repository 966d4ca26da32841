/*
 * Checks how a list of command-line arguments becomes a HarnessOptions, using two tables of cases.
 * A good case parses its arguments and hands the options to its own check function. A bad case
 * must be refused with an error that contains a given piece of text. The argument lists leave out
 * the program's name, and each case is parsed afresh, so no state passes between them. The last
 * test holds the help text against a list of option names.
 */
#include "src/sim/OptionParser.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using sim::HarnessOptions;
using Args = std::vector<std::string>;

struct GoodCase {
    // Becomes the end of the test's name, so it must be unique in the table and made of letters,
    // digits or underscores.
    const char* label;
    Args args;
    // Receives the parsed options and makes its own expectations on them.
    std::function<void(const HarnessOptions&)> check;
};

class GoodOptionsTest : public ::testing::TestWithParam<GoodCase> {};

TEST_P(GoodOptionsTest, Parse) {
    sim::OptionParseResult r = sim::parseOptions(GetParam().args);
    // Fatal, so a check never looks at the options of a refused command line.
    ASSERT_TRUE(r.ok()) << r.error;
    GetParam().check(r.options);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GoodOptionsTest,
    ::testing::Values(
        GoodCase{"none",
                 {},
                 [](const HarnessOptions& o) {
                     EXPECT_FALSE(o.headless);
                     // The limit is optional: unset here, which is not the same as the 0 that the
                     // "values" case passes.
                     EXPECT_FALSE(o.maxFrames);
                     EXPECT_TRUE(o.dump.empty());
                 }},
        GoodCase{"flags",
                 {"--headless", "--autoplay", "--no-video", "--stats", "--verbose", "--demo", "--check-data",
                  "--help"},
                 [](const HarnessOptions& o) {
                     EXPECT_TRUE(o.headless && o.autoplay && o.noVideo && o.stats && o.verbose && o.demo &&
                                 o.checkData && o.help);
                     // A bare --autoplay leaves the player at Expert, and so does naming expert
                     // after the equals sign.
                     EXPECT_EQ(o.player, sim::PlayerProfile::Expert);
                 }},
        GoodCase{"rendererByDefaultAutomatic",
                 {},
                 [](const HarnessOptions& o) { EXPECT_EQ(o.renderer, eng::RendererChoice::Automatic); }},
        GoodCase{"softwareRenderer",
                 {"--renderer", "software"},
                 [](const HarnessOptions& o) { EXPECT_EQ(o.renderer, eng::RendererChoice::Software); }},
        GoodCase{"acceleratedRenderer",
                 {"--renderer=accelerated"},
                 [](const HarnessOptions& o) { EXPECT_EQ(o.renderer, eng::RendererChoice::Accelerated); }},
        GoodCase{"casualPlayer",
                 {"--autoplay=casual"},
                 [](const HarnessOptions& o) {
                     EXPECT_TRUE(o.autoplay);
                     EXPECT_EQ(o.player, sim::PlayerProfile::Casual);
                 }},
        GoodCase{"expertPlayerNamed",
                 {"--autoplay=expert"},
                 [](const HarnessOptions& o) {
                     EXPECT_TRUE(o.autoplay);
                     EXPECT_EQ(o.player, sim::PlayerProfile::Expert);
                 }},
        GoodCase{"values",
                 {"--data-dir", "/tmp/d", "--seed", "-7", "--clock=1700000000", "--max-frames", "0",
                  "--script", "s.jsonl", "--dump", "-", "--screenshot", "a.png"},
                 [](const HarnessOptions& o) {
                     EXPECT_EQ(o.dataDir, "/tmp/d");
                     // The value follows as its own argument and starts with a dash, yet it is
                     // taken as the number and not as another option. The clock beside it uses the
                     // form with an equals sign.
                     EXPECT_EQ(o.seed, -7);
                     EXPECT_EQ(o.clock, 1700000000);
                     // Zero is a valid limit and must arrive as a set value.
                     EXPECT_EQ(o.maxFrames, 0);
                     EXPECT_EQ(o.script, "s.jsonl");
                     // The dash is kept as it was given; the parser does not turn it into a file
                     // name.
                     EXPECT_EQ(o.dump, "-");
                     EXPECT_EQ(o.screenshot, "a.png");
                 }},
        GoodCase{"repeatable",
                 {"--res", "a", "--res=b", "--set", "INT_INT_GOLD_NUM=5", "--set", "SCORE7=", "--set=K=a=b"},
                 [](const HarnessOptions& o) {
                     // A repeated option adds to its list in the order given, whichever of the two
                     // forms each one uses.
                     EXPECT_EQ(o.resDirs, (Args{"a", "b"}));
                     ASSERT_EQ(o.sets.size(), 3u);
                     EXPECT_EQ(o.sets[0], std::make_pair(std::string("INT_INT_GOLD_NUM"), std::string("5")));
                     // A key may be set to nothing, as long as the equals sign is there. Without
                     // the sign, as in "GOLD", the argument is refused.
                     EXPECT_EQ(o.sets[1].second, "");
                     // The split is at the first equals sign after the option's own: --set=K=a=b
                     // gives the key K and the value a=b.
                     EXPECT_EQ(o.sets[2], std::make_pair(std::string("K"), std::string("a=b")));
                 }},
        GoodCase{"level",
                 {"--start-level", "12", "--potion", "2", "--boosters", "1,0,1"},
                 [](const HarnessOptions& o) {
                     // The start level comes along because --potion on its own is refused with
                     // "need --start-level".
                     EXPECT_EQ(o.startLevel, 12);
                     EXPECT_EQ(o.potion, 2);
                     EXPECT_EQ(o.boosters, (std::array<int, 3>{1, 0, 1}));
                 }}),
    [](const auto& info) { return std::string(info.param.label); });

struct BadCase {
    Args args;
    // A piece of the expected error, not the whole of it, so the wording around it may change
    // without breaking the case.
    const char* mentions;
};

class BadOptionsTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadOptionsTest, IsRefusedWithAReason) {
    sim::OptionParseResult r = sim::parseOptions(GetParam().args);
    ASSERT_FALSE(r.ok());
    // Prints the real error on failure, which also tells which case of the table it was.
    EXPECT_NE(r.error.find(GetParam().mentions), std::string::npos) << r.error;
}

// Several cases sit right at a limit. Zero is refused for --start-level though --max-frames takes
// it. "12x" shows that the whole text must be a number, not just its beginning. "1,2," has two
// commas but no third number, so it fails like "1,2" does. --renderer tells a missing value
// ("expects KIND") from an unknown one.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadOptionsTest,
    ::testing::Values(
        BadCase{{"--fly"}, "unknown option '--fly'"}, BadCase{{"level7"}, "unknown option"},
        BadCase{{"--max-frames"}, "--max-frames expects N"}, BadCase{{"--max-frames", "-1"}, "--max-frames"},
        BadCase{{"--max-frames", "12x"}, "'12x'"}, BadCase{{"--seed", ""}, "--seed"},
        BadCase{{"--clock", "99999999999999"}, "--clock"}, BadCase{{"--start-level", "0"}, "--start-level"},
        BadCase{{"--headless=yes"}, "takes no value"},
        BadCase{{"--autoplay=fast"}, "--autoplay expects expert or casual"},
        BadCase{{"--renderer", "gpu"}, "--renderer expects software or accelerated"},
        BadCase{{"--renderer", "auto"}, "--renderer expects software or accelerated"},
        BadCase{{"--renderer"}, "--renderer expects KIND"},
        BadCase{{"--autoplay="}, "expects expert or casual"},
        // A profile follows '=' only; the next argument is never taken for one.
        BadCase{{"--autoplay", "casual"}, "unknown option 'casual'"}, BadCase{{"--set", "=5"}, "KEY=VALUE"},
        BadCase{{"--set", "GOLD"}, "KEY=VALUE"}, BadCase{{"--dump", ""}, "--dump"},
        BadCase{{"--start-level", "1", "--boosters", "1,2"}, "three"},
        BadCase{{"--start-level", "1", "--boosters", "1,2,3,4"}, "three"},
        BadCase{{"--start-level", "1", "--boosters", "1,2,"}, "three"},
        BadCase{{"--potion", "1"}, "need --start-level"},
        BadCase{{"--demo", "--start-level", "3"}, "--demo"}));

// The list is kept by hand, so a new option has to be added here to be covered. Options that take
// a value are searched together with their placeholder, so the help must show that as well.
TEST(OptionsHelpTest, ListsEveryOption) {
    std::string help = sim::optionsHelp();
    for (const char* name : {"--headless",      "--data-dir DIR",    "--res DIR",
                             "--set KEY=VALUE", "--seed N",          "--clock EPOCH",
                             "--start-level N", "--potion P",        "--boosters a,b,c",
                             "--script FILE",   "--autoplay",        "--max-frames N",
                             "--dump FILE",     "--screenshot FILE", "--no-video",
                             "--renderer KIND", "--stats",           "--verbose",
                             "--demo",          "--check-data",      "--help"})
        EXPECT_NE(help.find(name), std::string::npos) << name;
}

}  // namespace
