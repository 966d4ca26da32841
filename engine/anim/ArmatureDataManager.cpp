/*
 * Keeps parsed armatures by name, next to a list of the names each file defined. Files read here
 * and bytes handed in both go through addArmatureFileData, which parses into a local value and
 * replaces the file's earlier entries only on success. The two maps have to change together,
 * because unloading walks the name list to find what to erase. The asynchronous variants load
 * immediately and defer just the callback, with two counters giving its progress value.
 */
#include "engine/anim/ArmatureDataManager.h"

#include "engine/anim/SkeletonReader.h"
#include "engine/core/Log.h"
#include "engine/res/FileUtils.h"
#include "engine/res/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/sched/Scheduler.h"

namespace eng {

ArmatureDataManager& ArmatureDataManager::getInstance() {
    // Never destroyed: queued load callbacks may still point at it.
    static ArmatureDataManager instance;
    return instance;
}

// Empties the instance without deleting it, so references taken earlier stay usable.
void ArmatureDataManager::destroyInstance() { getInstance().clear(); }

void ArmatureDataManager::clear() {
    armatures_.clear();
    files_.clear();
    asyncRequested_ = 0;
    asyncFinished_ = 0;
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string& configPath) {
    // A loaded path is not read again; to pick up changed contents, remove it first or pass the
    // bytes to addArmatureFileData, which has no such check.
    if (isFileLoaded(configPath)) return true;
    const std::string bytes = FileUtils::getInstance().getStringFromFile(configPath);
    if (bytes.empty()) {
        log::missingAsset(configPath, "missing or empty");
        return false;
    }
    return addArmatureFileData(bytes, configPath);
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string& imagePath, const std::string& plistPath,
                                              const std::string& configPath) {
    // The atlas is requested even when the description is already loaded, and the return value
    // speaks for the description alone.
    SpriteFrameCache::getInstance().addSpriteFramesWithFile(plistPath, imagePath);
    return addArmatureFileInfo(configPath);
}

void ArmatureDataManager::addArmatureFileInfoAsync(const std::string& configPath, LoadCallback callback) {
    addArmatureFileInfo(configPath);
    queueCallback(std::move(callback));
}

void ArmatureDataManager::addArmatureFileInfoAsync(const std::string& imagePath, const std::string& plistPath,
                                                   const std::string& configPath, LoadCallback callback) {
    addArmatureFileInfo(imagePath, plistPath, configPath);
    queueCallback(std::move(callback));
}

void ArmatureDataManager::queueCallback(LoadCallback callback) {
    // Three loads queued before any callback runs report 1/3, 2/3 and 1.
    ++asyncRequested_;
    Director::getInstance().getScheduler().performInFrameThread([this, callback = std::move(callback)] {
        ++asyncFinished_;
        // A clear() in between leaves nothing outstanding; never report above 1.
        const float percent =
            asyncFinished_ >= asyncRequested_ ? 1.f : float(asyncFinished_) / asyncRequested_;
        // Reset before the callback runs; doing it afterwards would wipe the count of loads the
        // callback itself requests.
        if (asyncFinished_ >= asyncRequested_) asyncRequested_ = asyncFinished_ = 0;
        if (callback) callback(percent);
    });
}

bool ArmatureDataManager::addArmatureFileData(std::string_view bytes, const std::string& configPath) {
    SkeletonFileData file;
    std::string error;
    if (!SkeletonReader::parse(bytes, FileUtils::directoryOf(configPath), file, error)) {
        log::missingAsset(configPath, ("malformed: " + error).c_str());
        return false;
    }
    for (const std::string& atlas : file.atlases)
        SpriteFrameCache::getInstance().addSpriteFramesWithFile(atlas);
    // Comes after the parse, so a malformed reload keeps the armatures already there.
    removeArmatureFileInfo(configPath);
    // Creates the entry even for a file without armatures, which then counts as loaded.
    std::vector<std::string>& names = files_[configPath];
    for (ArmatureData& arm : file.armatures) {
        names.push_back(arm.name);
        // Copied because the next line moves `arm`, name included, before the map is indexed.
        std::string name = arm.name;
        armatures_[name] = {std::make_shared<const ArmatureData>(std::move(arm)), configPath};
    }
    return true;
}

void ArmatureDataManager::removeArmatureFileInfo(const std::string& configPath) {
    auto file = files_.find(configPath);
    if (file == files_.end()) return;
    for (const std::string& name : file->second) {
        auto it = armatures_.find(name);
        // A later file may have replaced the armature; that one stays.
        if (it != armatures_.end() && it->second.file == configPath) armatures_.erase(it);
    }
    // Erased last, since the loop above walks the name list stored in this entry.
    files_.erase(file);
}

std::shared_ptr<const ArmatureData> ArmatureDataManager::getArmatureData(const std::string& name) const {
    auto it = armatures_.find(name);
    return it == armatures_.end() ? nullptr : it->second.data;
}

}  // namespace eng
