/*
 * Keeps one shared map from names to frame animations, created when first asked for and dropped by
 * destroyInstance().
 */
#include "engine/res/AnimationCache.h"

#include <memory>
#include <utility>

#include "engine/core/Log.h"

namespace eng {

namespace {
std::unique_ptr<AnimationCache>& instanceSlot() {
    static std::unique_ptr<AnimationCache> instance;
    return instance;
}
}  // namespace

AnimationCache& AnimationCache::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) slot.reset(new AnimationCache());
    return *slot;
}

// References from an earlier getInstance() dangle after this; the next call starts with an empty
// map.
void AnimationCache::destroyInstance() { instanceSlot().reset(); }

void AnimationCache::addAnimation(RefPtr<Animation> animation, const std::string& name) {
    if (animation) animations_[name] = std::move(animation);
}

RefPtr<Animation> AnimationCache::getAnimation(const std::string& name) const {
    auto it = animations_.find(name);
    if (it != animations_.end()) return it->second;
    // Nothing is stored for an unknown name, so adding it later makes it available.
    log::missingAsset(name, "no frame animation");
    return nullptr;
}

}  // namespace eng
