// Feeds arbitrary bytes to the skeleton description reader.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/anim/SkeletonReader.h"

namespace {

// What the player relies on without checking again.
void checkArmature(const eng::ArmatureData& arm) {
    if (!(arm.frameRate > 0.f) || arm.name.empty()) __builtin_trap();
    for (size_t i = 0; i < arm.bones.size(); ++i) {
        const eng::BoneData& b = arm.bones[i];
        // A parent has to stand before its child in the list, which rules out cycles and lets one
        // forward pass meet parents first. Bone 0 can therefore only have -1, no parent.
        if (b.parent >= int(i) || b.parent < -1) __builtin_trap();
        // For a bone without displays the only index that passes is -1.
        if (b.displayIndex < -1 || b.displayIndex >= int(b.displays.size())) __builtin_trap();
    }
    for (const eng::MovementData& m : arm.movements) {
        if (!(m.duration >= 0.f)) __builtin_trap();
        for (const auto& [bone, keys] : m.keys) {
            if (bone < 0 || size_t(bone) >= arm.bones.size()) __builtin_trap();
            const int displays = int(arm.bones[size_t(bone)].displays.size());
            // Starting below zero lets a first key at frame 0 pass. After that frames must
            // strictly rise, so 0, 5, 5 traps.
            float last = -1.f;
            for (const eng::Keyframe& k : keys) {
                if (!(k.frame > last) || k.frame > m.duration) __builtin_trap();
                // A key may leave the display unset; when set, it obeys the same range as the
                // bone's own index.
                if (k.display && (*k.display < -1 || *k.display >= displays)) __builtin_trap();
                last = k.frame;
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    eng::SkeletonFileData file;
    std::string error;
    if (eng::SkeletonReader::parse(text, "fx/", file, error)) {
        for (const eng::ArmatureData& arm : file.armatures) checkArmature(arm);
    } else if (error.empty() || !file.armatures.empty()) {
        __builtin_trap();
    }
    return 0;
}
