/*
 * Finds, reads and writes the small JSON file that holds the window's size and fullscreen flag.
 * Loading takes the file whole or not at all: one bad member discards the rest. Saving writes a
 * sibling file first and then renames it over the real one.
 */
#include "engine/app/WindowSettings.h"

#include <rapidjson/document.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace eng {

namespace {

namespace fs = std::filesystem;

// The same folder name as the data folder's.
constexpr const char* kAppFolder = "orbglimmers";
constexpr int kLargestSide = 16384;

// Takes JSON integers alone: 720 passes, while 720.0, 0 and 16385 give nothing.
std::optional<float> side(const rapidjson::Value& doc, const char* key) {
    auto found = doc.FindMember(key);
    if (found == doc.MemberEnd() || !found->value.IsInt()) return std::nullopt;
    int v = found->value.GetInt();
    if (v < 1 || v > kLargestSide) return std::nullopt;
    return float(v);
}

}  // namespace

// A variable that is set but empty counts as unset.
fs::path windowSettingsPath() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && *xdg) return fs::path(xdg) / kAppFolder / "window.json";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".config" / kAppFolder / "window.json";
    return {};
}

std::optional<WindowSettings> loadWindowSettings(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), {});
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    if (doc.HasParseError() || !doc.IsObject()) return std::nullopt;
    std::optional<float> width = side(doc, "width"), height = side(doc, "height");
    auto fullscreen = doc.FindMember("fullscreen");
    if (!width || !height || fullscreen == doc.MemberEnd() || !fullscreen->value.IsBool())
        return std::nullopt;
    return WindowSettings{{*width, *height}, fullscreen->value.GetBool()};
}

bool saveWindowSettings(const fs::path& file, const WindowSettings& settings) {
    if (file.empty()) return false;
    std::error_code ec;
    // The result is not checked here: without the folder the stream cannot open, and the flush
    // below reports it.
    fs::create_directories(file.parent_path(), ec);
    fs::path fresh = file;
    fresh += ".new";
    {
        std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
        // Sides are cut to whole numbers, because side() refuses fractions on the next load.
        out << "{\"width\":" << int(settings.size.width) << ",\"height\":" << int(settings.size.height)
            << ",\"fullscreen\":" << (settings.fullscreen ? "true" : "false") << "}\n";
        // Write errors must show before the rename, while the old file is still untouched.
        if (!out.flush()) return false;
    }
    fs::rename(fresh, file, ec);
    return !ec;
}

}  // namespace eng
