/*
 * Turns layout files into node trees and timelines through one process-wide cache of parsed data.
 * Node and timeline creation by path both go through loadData, which resolves the path, then looks
 * in the cache, and only on a miss reads and parses the file. Cached data is const, as trees and
 * timelines share it.
 */
#include "engine/ui/LayoutReader.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/res/FileUtils.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutParser.h"

namespace eng::ui {

namespace {

// A function-local static is built on first call, so loading works even during another file's
// static initialisation.
std::unordered_map<std::string, std::shared_ptr<const LayoutData>>& cache() {
    static std::unordered_map<std::string, std::shared_ptr<const LayoutData>> files;
    return files;
}

}  // namespace

std::shared_ptr<const LayoutData> LayoutReader::parseData(const char* bytes, size_t size,
                                                          const std::string& name) {
    auto data = std::make_shared<LayoutData>();
    LayoutParseResult r = LayoutParser::parse(bytes, size, *data);
    if (!r.ok) {
        log::brokenAsset(name, "malformed layout (" + r.error + ")");
        return nullptr;
    }
    // Skipped parts don't fail the file: the rest is still returned and cached.
    if (r.skippedParts > 0)
        log::debug("layout %s: %d part(s) left out, first: %s", name.c_str(), r.skippedParts,
                   r.firstSkipped.c_str());
    return data;
}

std::shared_ptr<const LayoutData> LayoutReader::loadData(const std::string& path) {
    FileUtils& files = FileUtils::getInstance();
    std::string full = files.fullPathForFilename(path);
    if (full.empty()) {
        log::missingAsset(path, "layout missing");
        return nullptr;
    }
    // Keyed by resolved path, so two spellings that resolve alike share one entry.
    if (auto it = cache().find(full); it != cache().end()) return it->second;
    std::string text = files.getStringFromFile(full);
    auto data = parseData(text.data(), text.size(), path);
    // Failures aren't cached; a malformed file is read, parsed and logged again on each request.
    if (data) cache().emplace(full, data);
    return data;
}

RefPtr<Node> LayoutReader::createNode(const LayoutData& data) { return LayoutBuilder::build(data.root); }

RefPtr<Node> LayoutReader::createNodeWithFile(const std::string& path) {
    auto data = loadData(path);
    return data ? createNode(*data) : nullptr;
}

RefPtr<ActionTimeline> LayoutReader::createTimeline(const std::string& path) {
    auto data = loadData(path);
    if (!data) return nullptr;
    // Shares the cached data: the timeline keeps the whole file's data alive.
    return ActionTimeline::create(std::shared_ptr<const TimelineDesc>(data, &data->timeline));
}

size_t LayoutReader::cachedFileCount() { return cache().size(); }
// Drops only the cache's references: existing timelines keep their data, while the next load
// parses afresh.
void LayoutReader::purgeCache() { cache().clear(); }

}  // namespace eng::ui
