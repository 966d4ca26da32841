/*
 * Turns a parsed sprite sheet into frames that can be looked up by name. Loading a sheet ends in
 * addSpriteFramesWithData, which parses the text, gets the picture from the texture cache, then
 * enters each valid frame both in the global name map and in the sheet's own list. Removing a
 * sheet compares the two. A failed load records nothing.
 */
#include "engine/res/SpriteFrameCache.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/res/FileUtils.h"
#include "engine/res/SpriteAtlas.h"
#include "engine/res/TextureCache.h"

namespace eng {

namespace {
std::unique_ptr<SpriteFrameCache>& instanceSlot() {
    static std::unique_ptr<SpriteFrameCache> instance;
    return instance;
}
}  // namespace

SpriteFrameCache& SpriteFrameCache::getInstance() {
    auto& slot = instanceSlot();
    // Plain new, because std::make_unique cannot reach the private constructor.
    if (!slot) slot.reset(new SpriteFrameCache());
    return *slot;
}

void SpriteFrameCache::destroyInstance() { instanceSlot().reset(); }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& atlasPath) {
    return addSpriteFramesWithFile(atlasPath, {});
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& atlasPath, const std::string& texturePath) {
    if (isLoaded(atlasPath)) return true;
    // A missing file reads as "" and is logged under the same name, so it
    // costs one log line like any other bad sheet.
    return addSpriteFramesWithData(FileUtils::getInstance().getStringFromFile(atlasPath), atlasPath,
                                   texturePath);
}

bool SpriteFrameCache::addSpriteFramesWithData(std::string_view json, const std::string& atlasPath,
                                               const std::string& texturePath) {
    if (isLoaded(atlasPath)) return true;
    std::string why;
    std::optional<SpriteAtlas> atlas = SpriteAtlas::parse(json, &why);
    if (!atlas) {
        log::brokenAsset(atlasPath, "malformed atlas: " + why);
        return false;
    }
    std::string picture =
        texturePath.empty() ? FileUtils::directoryOf(atlasPath) + atlas->texture : texturePath;
    // Fetched before the sheet is recorded: without a picture isLoaded() stays false, so a later
    // call tries again.
    RefPtr<Texture> texture = TextureCache::getInstance().addImage(picture);
    if (!texture) return false;

    for (const auto& name : atlas->rejected)
        log::missingAsset(atlasPath + "#" + name, "malformed sprite frame");
    // Creates the entry even when no frame qualifies, so such a sheet still counts as loaded.
    auto& added = sheets_[atlasPath];
    for (const AtlasFrame& f : atlas->frames) {
        RefPtr<SpriteFrame> frame = SpriteFrame::create(texture, f.rect, f.rotated, f.offset, f.sourceSize);
        if (!frame) {
            log::missingAsset(atlasPath + "#" + f.name, "sprite frame outside its picture");
            continue;
        }
        added.emplace_back(f.name, frame);
        frames_[f.name] = std::move(frame);
    }
    return true;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& atlasPath) {
    auto sheet = sheets_.find(atlasPath);
    if (sheet == sheets_.end()) return;
    for (const auto& [name, frame] : sheet->second) {
        auto it = frames_.find(name);
        // If sheet A adds "star" and sheet B replaces it, removing A finds B's frame under that
        // name and leaves it. For a name listed twice in one sheet, only the later frame matches.
        if (it != frames_.end() && it->second == frame) frames_.erase(it);
    }
    sheets_.erase(sheet);
}

void SpriteFrameCache::addSpriteFrame(RefPtr<SpriteFrame> frame, const std::string& name) {
    if (!frame) return;
    frames_[name] = std::move(frame);
}

RefPtr<SpriteFrame> SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    if (it != frames_.end()) return it->second;
    log::missingAsset(name, "no sprite frame");
    return nullptr;
}

// The sheet that added the name still counts as loaded, so loading it again does not bring the
// name back.
void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }

void SpriteFrameCache::removeAll() {
    frames_.clear();
    sheets_.clear();
}

}  // namespace eng
