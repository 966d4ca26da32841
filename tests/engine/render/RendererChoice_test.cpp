/*
 * Checks the decisions behind choosing a renderer: reading the setting's word, telling a CPU
 * rasteriser by its driver name, and finding a GPU by its device files. Each test walks a table
 * and names the failing row. No renderer or window is made, and the device folder is a scratch one
 * passed in by path.
 */
#include "engine/render/RendererChoice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/ScratchFolder.h"

namespace {

using eng::RendererChoice;

// The match is exact: a capital letter or a trailing space gives nullopt, not a default choice.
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

// Letter case does not matter here, as "SWRAST" shows. "LLVM" alone proves nothing, since a real
// GPU's driver name may contain it, and an empty name does not count as a CPU rasteriser.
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

TEST(RendererChoice, SeesAGpuByItsDeviceFiles) {
    struct Case {
        const char* name;
        std::vector<std::string> files;
        bool gpu;
    };
    const Case cases[] = {
        {"no devices", {}, false},
        {"a render node", {"dri/renderD128"}, true},
        {"a card only", {"dri/card0"}, true},
        {"an empty dri folder", {"dri/"}, false},
        {"something else in dri", {"dri/by-path/x"}, false},
        {"an NVIDIA device", {"nvidia0"}, true},
    };
    for (const Case& c : cases) {
        // Made inside the loop so that each row fills a folder of its own.
        ogtest::ScratchFolder devices{"og-gpu-devices"};
        for (const std::string& file : c.files) {
            std::filesystem::path path = devices.path() / file;
            // A trailing slash asks for a bare folder: "dri/" creates only that, while "dri/card0"
            // creates "dri" and then an ordinary file in it.
            std::filesystem::create_directories(file.ends_with('/') ? path : path.parent_path());
            if (!file.ends_with('/')) std::ofstream(path).put('\n');
        }
        EXPECT_EQ(eng::gpuDevicePresent(devices.path()), c.gpu) << c.name;
    }
}

}  // namespace
