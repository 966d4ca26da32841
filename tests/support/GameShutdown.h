// Ends everything a game test (or benchmark) brought up: the director and
// its scene, the platform stand-in, the state singletons and the store, the
// audio and the engine caches, so the next test starts from nothing.
#pragma once

#include <optional>

#include "engine/anim/ArmatureDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/WallClock.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/res/AnimationCache.h"
#include "engine/res/FileUtils.h"
#include "engine/res/SpriteFrameCache.h"
#include "engine/res/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/LayoutReader.h"
#include "platform/PlatformBridge.h"
#include "src/app/GameStart.h"
#include "src/common/AudioManager.h"
#include "src/common/GameUtil.h"
#include "src/data/GameStore.h"

namespace ogtest {

inline void shutDownGame() {
    eng::Director::destroyInstance();
    platform::PlatformBridge::destroyInstance();
    GameStart::appEnd();
    GameStore::close();
    AudioManager::destroyInstance();
    eng::AudioEngine::install(nullptr);
    eng::NotificationCenter::destroyInstance();
    eng::ArmatureDataManager::destroyInstance();
    eng::AnimationCache::destroyInstance();
    eng::SpriteFrameCache::destroyInstance();
    eng::TextureCache::destroyInstance();
    eng::ui::LayoutReader::purgeCache();
    eng::FileUtils::getInstance().setSearchPaths({});
    GameUtil::setFixedSeed(std::nullopt);
    eng::WallClock::unpin();
}

}  // namespace ogtest
