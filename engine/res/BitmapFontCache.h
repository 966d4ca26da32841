// Bitmap fonts by file name, loaded once and shared by every label.
// Required for: bitmap-font labels.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/RefPtr.h"
#include "engine/res/BitmapFont.h"

namespace eng {

class BitmapFontCache {
public:
    static BitmapFontCache& getInstance();
    static void destroyInstance();

    // Never null; an empty font when the file is missing or bad. Only good
    // fonts are kept, so a file that appears later is still picked up.
    RefPtr<BitmapFont> getFont(const std::string& fntPath);
    bool isLoaded(const std::string& fntPath) const { return fonts_.count(fntPath) != 0; }
    void removeAll() { fonts_.clear(); }

private:
    BitmapFontCache() = default;
    std::unordered_map<std::string, RefPtr<BitmapFont>> fonts_;
};

}  // namespace eng
