#include "engine/render/RendererChoice.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using eng::RendererChoice;

TEST(RendererChoice, ParsesTheThreeWordsAndNothingElse) {
    struct Case {
        const char* word;
        std::optional<RendererChoice> expected;
    };
    const Case cases[] = {
        {"software", RendererChoice::Software},
        {"accelerated", RendererChoice::Accelerated},
        {"auto", RendererChoice::Automatic},
        {"Software", std::nullopt},
        {"gpu", std::nullopt},
        {"", std::nullopt},
        {"software ", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(eng::parseRendererChoice(c.word), c.expected) << '"' << c.word << '"';
}

TEST(RendererChoice, KnowsTheDriversThatRasteriseOnTheCpu) {
    struct Case {
        const char* name;
        bool cpu;
    };
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa DRI Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"Software Rasterizer", true},
        {"Gallium 0.4 on SWRAST", true},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(eng::isCpuRasteriser(c.name), c.cpu) << c.name;
}

}  // namespace
