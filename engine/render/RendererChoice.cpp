/*
 * Answers the questions behind a window's choice of renderer, each from plain input: an option
 * word, a driver's name, a device folder. The three functions share no state.
 */
#include "engine/render/RendererChoice.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace eng {

std::optional<RendererChoice> parseRendererChoice(std::string_view word) {
    if (word == "software") return RendererChoice::Software;
    if (word == "accelerated") return RendererChoice::Accelerated;
    if (word == "auto") return RendererChoice::Automatic;
    return std::nullopt;
}

bool isCpuRasteriser(std::string_view glRendererName) {
    // Lower-cased first, since the marks below are lower case and may stand anywhere in the name.
    std::string name(glRendererName);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    for (std::string_view mark : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "lavapipe"})
        if (name.find(mark) != std::string::npos) return true;
    return false;
}

bool gpuDevicePresent(const std::filesystem::path& devices) {
#ifdef __linux__
    // With an error code, a missing "dri" folder lists as empty instead of throwing, and the
    // answer is then false.
    std::error_code ec;
    if (std::filesystem::exists(devices / "nvidia0", ec)) return true;
    for (const auto& entry : std::filesystem::directory_iterator(devices / "dri", ec)) {
        std::string name = entry.path().filename().string();
        if (name.starts_with("card") || name.starts_with("renderD")) return true;
    }
    return false;
#else
    (void)devices;
    return true;
#endif
}

}  // namespace eng
