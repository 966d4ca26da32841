/*
 * Plays one fixed armature, its first movement, through playOneShot, which adds nothing to the
 * parent when the armature can't be created.
 */
#include "src/play/board/MagicBombEffect.h"

#include "src/play/board/OneShotEffect.h"

namespace {

constexpr const char* kName = "TY_SJ_Effect";
constexpr const char* kFile = "TY_SJ_Effect/TY_SJ_Effect.ExportJson";
constexpr int kZ = 10;

}  // namespace

void MagicBomb_effect(eng::Node& parent, float scale, eng::Vec2 at) {
    playOneShot(parent, kName, kFile, 0, kZ, at, scale);
}
