/*
 * Plays one armature file twice at the centre of the given size: movement 1 as the banner, then
 * the movement numbered by the tag, one z step higher, as the title.
 */
#include "src/play/items/PotionBanner.h"

#include "src/play/items/BoosterHost.h"
#include "src/play/board/OneShotEffect.h"

namespace {

constexpr int kSound = 54;
constexpr const char* kName = "UI_mfys_hong";
constexpr const char* kFile = "UI_mfys_hong/UI_mfys_hong.ExportJson";
constexpr int kBannerMovement = 1;
constexpr int kBannerZ = 10;
constexpr int kTitleZ = 11;

}  // namespace

void showPotionBanner(BoosterHost& host, int tag, eng::Size visible) {
    host.playSound(kSound);
    const eng::Vec2 centre{visible.width / 2.f, visible.height / 2.f};
    playOneShot(host.boosterScreen(), kName, kFile, kBannerMovement, kBannerZ, centre);
    playOneShot(host.boosterScreen(), kName, kFile, tag, kTitleZ, centre);
}
