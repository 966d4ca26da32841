// Which SDL renderer a window draws with. An "accelerated" renderer whose
// graphics driver rasterises on the CPU (Mesa's llvmpipe, softpipe,
// swrast, on machines without a GPU or under Xvfb) costs more than SDL's
// own software renderer drawing straight into the window's surface, so the
// automatic choice takes software there.
// Required for: SdlRenderer::createForWindow, the --renderer option.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace eng {

enum class RendererChoice { Automatic, Software, Accelerated };

// "software", "accelerated" or "auto"; nothing for any other word.
std::optional<RendererChoice> parseRendererChoice(std::string_view word);
// The graphics driver's own name for itself (GL_RENDERER).
bool isCpuRasteriser(std::string_view glRendererName);
// Whether the device folder shows a GPU (a DRM card or render node, or an
// NVIDIA device). Without one a GL driver can only rasterise on the CPU, so
// the automatic choice need not load one to ask (which would keep its
// threads and libraries for the rest of the run). True off Linux.
bool gpuDevicePresent(const std::filesystem::path& devices = "/dev");

}  // namespace eng
