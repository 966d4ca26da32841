// Loads the game's layout files ("StartLayer.json", "UI_Layout/x.json", ...)
// into widget trees and their timelines. Each file is parsed once; the
// parsed data is kept and every later load builds from it. A missing or
// malformed file gives null and one debug-log line.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/ActionTimeline.h"
#include "engine/ui/LayoutData.h"

namespace eng::ui {

class LayoutReader {
public:
    // A new tree from the file (through the search paths).
    static RefPtr<Node> createNodeWithFile(const std::string& path);
    // A new timeline for that file's tree; run it on the loaded root. A file
    // without a timeline gives an empty one (play() returns false).
    static RefPtr<ActionTimeline> createTimeline(const std::string& path);
    // The parsed data, cached by resolved file; null when missing or malformed.
    static std::shared_ptr<const LayoutData> loadData(const std::string& path);
    // Parses bytes already in memory (not cached); null when malformed.
    static std::shared_ptr<const LayoutData> parseData(const char* bytes, size_t size,
                                                       const std::string& name);
    static RefPtr<Node> createNode(const LayoutData& data);

    static size_t cachedFileCount();
    static void purgeCache();
};

}  // namespace eng::ui
