/*
 * Feeds particle descriptions held in memory to the parser and checks the values read, the
 * defaults and the refusals. A successful parse fills the data and returns true. A failed one
 * returns false, puts a reason in the error text and leaves the particle count at 0. The refusal
 * cases are a table of a text and a fragment its error must contain, all run through one test
 * body.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/ParticleReader.h"
#include "support/DeepNesting.h"

namespace {

using eng::ParticleData;
using eng::ParticleReader;

TEST(ParticleReader, ReadsEveryField) {
    const char* text = R"({
      "maxParticles": 50, "duration": 0.5, "emissionRate": 80,
      "life": 1.2, "lifeVar": 0.2, "angle": 45, "angleVar": 10, "speed": 100, "speedVar": 5,
      "gravity": [0, -30], "radialAccel": 2, "radialAccelVar": 1, "tangentialAccel": 3, "tangentialAccelVar": 4,
      "startSize": 16, "startSizeVar": 2, "endSize": 4, "endSizeVar": 1,
      "startColor": [1, 0.5, 0, 1], "startColorVar": [0, 0, 0.1, 0],
      "endColor": [0, 0, 1, 0], "endColorVar": [0.1, 0, 0, 0],
      "startSpin": 10, "startSpinVar": 1, "endSpin": 90, "endSpinVar": 2,
      "positionVar": [8, 3], "texture": "spark.png", "additive": true, "positionType": "grouped"
    })";
    ParticleData d;
    std::string error;
    ASSERT_TRUE(ParticleReader::parse(text, "fx/", d, error)) << error;
    EXPECT_EQ(d.maxParticles, 50);
    EXPECT_EQ(d.duration, 0.5f);
    EXPECT_EQ(d.emissionRate, 80.f);
    // 1.2 has no exact binary form; the comparison holds because the parsed number is narrowed to
    // the same float as the literal.
    EXPECT_EQ(d.life, 1.2f);
    EXPECT_EQ(d.angle, 45.f);
    EXPECT_EQ(d.gravity, (eng::Vec2{0.f, -30.f}));
    EXPECT_EQ(d.tangentialAccelVar, 4.f);
    EXPECT_EQ(d.endSize, 4.f);
    EXPECT_EQ(d.startColor, (eng::Color4F{1.f, 0.5f, 0.f, 1.f}));
    EXPECT_EQ(d.endColorVar, (eng::Color4F{0.1f, 0.f, 0.f, 0.f}));
    EXPECT_EQ(d.endSpin, 90.f);
    EXPECT_EQ(d.positionVar, (eng::Vec2{8.f, 3.f}));
    // The folder passed as parse's second argument is put in front of the texture name.
    EXPECT_EQ(d.texture, "fx/spark.png");
    EXPECT_TRUE(d.additive);
    EXPECT_EQ(d.positionType, eng::ParticlePositionType::Grouped);
}

TEST(ParticleReader, DefaultRateKeepsAFullSetAlive) {
    ParticleData d;
    std::string error;
    ASSERT_TRUE(ParticleReader::parse(R"({"maxParticles": 30, "life": 2})", "", d, error)) << error;
    // The default rate is maxParticles / life, 30 / 2 = 15 a second. With each particle living 2
    // seconds, 15 * 2 = 30 are alive at once, the full set.
    EXPECT_EQ(d.emissionRate, 15.f);
    EXPECT_EQ(d.duration, ParticleData::kForever);
    // An end size left out is kept as a marker value, not as a copy of the start size.
    EXPECT_EQ(d.endSize, ParticleData::kSizeSameAsStart);
    EXPECT_EQ(d.positionType, eng::ParticlePositionType::Free);
    EXPECT_TRUE(d.texture.empty());
}

class ParticleReaderRejects : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(ParticleReaderRejects, TheWholeFile) {
    ParticleData d;
    std::string error;
    EXPECT_FALSE(ParticleReader::parse(GetParam().first, "", d, error));
    // Looks for a fragment, mostly the field's name, so the message can be reworded as long as it
    // still points at the cause.
    EXPECT_NE(error.find(GetParam().second), std::string::npos) << error;
    // Many rows carry a valid count of 10 beside the bad field, so 0 here shows that a refused
    // file leaves no partly filled result.
    EXPECT_EQ(d.maxParticles, 0);
}

// The two required fields without braces, so a row can add one bad field and have that as its only
// fault. It is a macro because adjacent string literals are joined at compile time: "{" BASE and
// the rest make {"maxParticles": 10, "life": 1, "duration": -2}.
#define BASE R"("maxParticles": 10, "life": 1)"

INSTANTIATE_TEST_SUITE_P(
    WrongTypesAndGarbage, ParticleReaderRejects,
    ::testing::Values(std::pair{"", "not JSON"}, std::pair{"{\"maxParticles\": ", "not JSON"},
                      std::pair{"[1, 2]", "not an object"}, std::pair{R"({"life": 1})", "maxParticles"},
                      std::pair{R"({"maxParticles": 10})", "life"},
                      std::pair{R"({"maxParticles": 2.5, "life": 1})", "maxParticles"},
                      std::pair{R"({"maxParticles": 20000, "life": 1})", "maxParticles"},
                      std::pair{R"({"maxParticles": -1, "life": 1})", "maxParticles"},
                      std::pair{R"({"maxParticles": 10, "life": -1})", "life"},
                      std::pair{"{" BASE R"(, "duration": -2})", "duration"},
                      std::pair{"{" BASE R"(, "speed": "fast"})", "speed"},
                      std::pair{"{" BASE R"(, "gravity": [0]})", "gravity"},
                      std::pair{"{" BASE R"(, "startColor": [1, 1, "1", 1]})", "startColor"},
                      std::pair{"{" BASE R"(, "endColor": {"r": 1}})", "endColor"},
                      std::pair{"{" BASE R"(, "additive": "yes"})", "additive"},
                      std::pair{"{" BASE R"(, "texture": 5})", "texture"},
                      std::pair{"{" BASE R"(, "positionType": "sideways"})", "positionType"},
                      std::pair{"{" BASE R"(, "emissionRate": -3})", "emissionRate"}));

// Nesting deeper than the call stack could follow is one more malformed file.
TEST(ParticleReader, DeepNestingIsMalformedLikeAnyBadFile) {
    for (const std::string& text : ogtest::deepBracketFiles("maxParticles")) {
        ParticleData d;
        std::string error;
        // A failure prints the length, since the nested text itself would flood the output.
        EXPECT_FALSE(ParticleReader::parse(text, "", d, error)) << text.size();
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(d.maxParticles, 0);
    }
}

}  // namespace
