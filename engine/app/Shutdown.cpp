#include "engine/app/Shutdown.h"

#include "engine/anim/ArmatureDataManager.h"
#include "engine/app/View.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/ReleasePool.h"
#include "engine/core/WallClock.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/res/AnimationCache.h"
#include "engine/res/BitmapFontCache.h"
#include "engine/res/FileUtils.h"
#include "engine/res/SpriteFrameCache.h"
#include "engine/res/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/LayoutReader.h"

namespace eng {

void shutdown() {
    Director::destroyInstance();
    AudioEngine::install(nullptr);
    NotificationCenter::destroyInstance();
    // Holders before what they hold: skeletons and animations name frames,
    // frames and fonts name textures.
    ArmatureDataManager::destroyInstance();
    AnimationCache::destroyInstance();
    SpriteFrameCache::destroyInstance();
    BitmapFontCache::destroyInstance();
    TextureCache::destroyInstance();
    ui::LayoutReader::purgeCache();
    FileUtils::destroyInstance();
    View::destroy();
    WallClock::unpin();
    // What the caches let go waits in the pool; no frame will drain it now.
    ReleasePool::instance().drain();
}

}  // namespace eng
