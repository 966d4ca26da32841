/*
 * Finds the two keys around a frame, fills their gaps from the bone's rest values and blends the
 * two full poses, while the display index stays that of the earlier key. The keys must be in
 * strictly rising frame order, because both the binary search and the division by the segment
 * length rely on it.
 */
#include "engine/anim/PoseSampler.h"

#include <algorithm>

namespace eng {

namespace {

BoneSample keyValues(const BoneData& bone, const Keyframe& k) {
    BoneSample s;
    s.pose.x = k.x.value_or(bone.rest.x);
    s.pose.y = k.y.value_or(bone.rest.y);
    s.pose.scaleX = k.scaleX.value_or(bone.rest.scaleX);
    s.pose.scaleY = k.scaleY.value_or(bone.rest.scaleY);
    s.pose.rotation = k.rotation.value_or(bone.rest.rotation);
    s.pose.opacity = k.opacity.value_or(bone.rest.opacity);
    s.display = k.display.value_or(bone.displayIndex);
    return s;
}

float mix(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

BoneSample sampleBone(const BoneData& bone, const std::vector<Keyframe>& keys, float frame) {
    if (keys.empty()) return {bone.rest, bone.displayIndex};
    // First key strictly after `frame`; the one before it starts the segment.
    auto next = std::upper_bound(keys.begin(), keys.end(), frame,
                                 [](float f, const Keyframe& k) { return f < k.frame; });
    if (next == keys.begin()) return keyValues(bone, keys.front());
    const Keyframe& from = *(next - 1);
    BoneSample a = keyValues(bone, from);
    if (next == keys.end()) return a;
    const BoneSample b = keyValues(bone, *next);
    // The search gives from.frame <= frame < next->frame, so the divisor is above 0. With keys at
    // 10 and 20, frame 15 gives 0.5, which QuadIn turns into 0.25.
    const float t = applyTween(from.tween, (frame - from.frame) / (next->frame - from.frame));
    a.pose.x = mix(a.pose.x, b.pose.x, t);
    a.pose.y = mix(a.pose.y, b.pose.y, t);
    a.pose.scaleX = mix(a.pose.scaleX, b.pose.scaleX, t);
    a.pose.scaleY = mix(a.pose.scaleY, b.pose.scaleY, t);
    a.pose.rotation = mix(a.pose.rotation, b.pose.rotation, t);
    a.pose.opacity = mix(a.pose.opacity, b.pose.opacity, t);
    return a;
}

}  // namespace eng
