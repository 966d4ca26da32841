// Frame animations registered by name, so any screen can play one the
// title screen built.
// Required for: effects that play cached animations by name.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/RefPtr.h"
#include "engine/res/Animation.h"

namespace eng {

class AnimationCache {
public:
    static AnimationCache& getInstance();
    static void destroyInstance();

    // Replaces any animation of that name; a null animation is ignored.
    void addAnimation(RefPtr<Animation> animation, const std::string& name);
    // Null when unknown (logged once per name).
    RefPtr<Animation> getAnimation(const std::string& name) const;
    void removeAnimation(const std::string& name) { animations_.erase(name); }
    void removeAll() { animations_.clear(); }

private:
    AnimationCache() = default;
    std::unordered_map<std::string, RefPtr<Animation>> animations_;
};

}  // namespace eng
