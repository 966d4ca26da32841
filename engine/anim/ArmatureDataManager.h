// Loads skeleton description files and keeps their armatures by name.
// Loading a description also loads the sprite-sheet atlases it names into
// the SpriteFrameCache. A missing or malformed file adds nothing and is
// logged once; the game goes on without that animation.
// Required for: Armature::create, the data check.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/ArmatureData.h"

namespace eng {

class ArmatureDataManager {
public:
    // Receives the share of the asynchronous loads requested so far that
    // have finished, in (0, 1]; 1 when none is outstanding any more.
    using LoadCallback = std::function<void(float percent)>;

    static ArmatureDataManager& getInstance();
    // Forgets every file and every outstanding count (tests, process end).
    static void destroyInstance();

    // Reads a description (through the search paths) and its atlases; true
    // when the file was read now or before.
    bool addArmatureFileInfo(const std::string& configPath);
    // As above, loading the atlas `plistPath` with picture `imagePath` first.
    bool addArmatureFileInfo(const std::string& imagePath, const std::string& plistPath,
                             const std::string& configPath);
    // Reads at once, but `callback` runs at the scheduler phase of the next
    // frame, in request order, whether or not the file could be read.
    void addArmatureFileInfoAsync(const std::string& configPath, LoadCallback callback);
    void addArmatureFileInfoAsync(const std::string& imagePath, const std::string& plistPath,
                                  const std::string& configPath, LoadCallback callback);
    // Takes the description's bytes as if read from `configPath` (whose
    // folder relative paths are resolved against).
    bool addArmatureFileData(std::string_view bytes, const std::string& configPath);
    // Forgets the armatures that file defined (armatures already made keep
    // their data); the atlas frames stay in the cache, others may use them.
    void removeArmatureFileInfo(const std::string& configPath);
    bool isFileLoaded(const std::string& configPath) const { return files_.count(configPath) != 0; }

    // Null when no loaded file defines that armature.
    std::shared_ptr<const ArmatureData> getArmatureData(const std::string& name) const;

private:
    struct Entry {
        std::shared_ptr<const ArmatureData> data;
        std::string file;
    };

    ArmatureDataManager() = default;
    void queueCallback(LoadCallback callback);
    void clear();

    std::map<std::string, Entry> armatures_;
    // Per loaded file, the armature names it defined.
    std::map<std::string, std::vector<std::string>> files_;
    unsigned asyncRequested_ = 0;
    unsigned asyncFinished_ = 0;
};

}  // namespace eng
