// The avatar on the unlocked level: where it stands when the map opens, its
// walk to a newly reached level and the reveal step that follows.
#include <cmath>
#include <cstdio>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/MoveTo.h"
#include "engine/action/Sequence.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/ui/Helper.h"
#include "src/data/BubbleDataCenter.h"
#include "src/meta/MapGeometry.h"
#include "src/meta/MapHooks.h"
#include "src/meta/SelectLevel.h"

namespace {

constexpr const char* kAvatar = "xiaomaonv";
constexpr const char* kAvatarFiles[] = {"Particle/xiaomaonv/xiaomaonv0.png",
                                        "Particle/xiaomaonv/xiaomaonv0.plist",
                                        "Particle/xiaomaonv/xiaomaonv.ExportJson"};
constexpr const char* kLevelOpen = "guanka";
constexpr const char* kLevelOpenFiles[] = {"Particle/guankai/guanka0.png", "Particle/guankai/guanka0.plist",
                                           "Particle/guankai/guanka.ExportJson"};
constexpr const char* kLevelOpenName = "armatureGuanKai";
constexpr const char* kPlayPicture = "Map/level_play.png";
constexpr const char* kMovement = "Animation1";
constexpr int kAvatarZ = 4;
constexpr int kLevelOpenZ = 2;
constexpr int kLevelRewardZ = 10;
constexpr int kMagicSchoolLevel = 35;
constexpr int kRewardLevels[] = {51, 101, 200};
// The avatar stands this far right of and above a button's centre.
constexpr eng::Vec2 kAvatarLift{10.f, SelectLevel::kButtonHeight / 2 + 27.f};
constexpr float kLevelOpenLift = SelectLevel::kButtonHeight / 2 - 44.8f;
// Used when the unlocked level is already revealed: the avatar then normally stands on its spot,
// so the move merely leads into the reveal step.
constexpr float kShortWalk = 0.1f;
constexpr float kLongWalk = 1.5f;

// The files are registered first because Armature::create looks its data up by name. A failed
// create comes back as null, so callers test the result before using it.
eng::RefPtr<eng::Armature> makeArmature(const char* name, const char* const files[3]) {
    eng::ArmatureDataManager::getInstance().addArmatureFileInfo(files[0], files[1], files[2]);
    eng::RefPtr<eng::Armature> armature = eng::Armature::create(name);
    if (armature) armature->getAnimation()->play(kMovement);
    return armature;
}

}  // namespace

// Placing and walking share this one spot, so a finished walk ends exactly where a newly opened
// map would put the avatar.
eng::Vec2 SelectLevel::avatarSpot(eng::ui::Button* button) const {
    return button->getPosition() + kAvatarLift;
}

// buildButton calls this right after storing the unlocked level's button. The list is read here
// without a test for the placeholder, so that order must hold. With unlocked 12 and revealed 12
// the avatar stands on level 12; with revealed 11 it starts on level 11, and updateMoveNv walks it
// up later.
void SelectLevel::placeAvatar() {
    const MapButtonsState& b = buttons_;
    eng::ui::Button* button = b.list[size_t(b.unlocked - 1)];
    const bool gate = MapGeometry::gateOf(b.unlocked) != 0;
    if (b.revealed >= b.unlocked) {
        if (!gate) addLevelOpenEffect(button);
        addAvatarAt(avatarSpot(button));
    } else {
        // Not revealed yet: the avatar waits on the level before.
        const int before = b.unlocked - 2;
        // Fallback when there is no level before, or its table row is missing: the avatar then
        // stands on the unlocked level itself.
        eng::Vec2 at = button->getPosition();
        // Zero-based index of the level before: unlocked 12 gives 10, which is level 11, and
        // unlocked 1 gives -1. The spot is worked out from the table row because that level's
        // button may still be waiting in the deferred build.
        if (before >= 0 && size_t(before) < b.rows.size()) {
            const CsvRow& row = b.rows[size_t(before)];
            auto cell = [&row](size_t c) { return c < row.size() ? row[c].second : std::string(); };
            at = MapGeometry::buttonPosition(before, csvToFloat(cell(1)), csvToFloat(cell(2)),
                                             csvToInt(cell(3)));
        }
        addAvatarAt(at + kAvatarLift);
    }
    // Comes last because the walk needs the avatar that addAvatarAt has just stored.
    if (gate && isGateClosed(b.unlocked)) walkAvatarToGate(b.unlocked);
}

// The scroll view owns the avatar; avatar_.avatar is a plain pointer to it and stays null when the
// armature can't be made, which the walking methods test for.
void SelectLevel::addAvatarAt(eng::Vec2 at) {
    eng::RefPtr<eng::Armature> avatar = makeArmature(kAvatar, kAvatarFiles);
    if (!avatar) return;
    avatar->setPosition(at);
    scroll_->addChild(avatar, kAvatarZ, kAvatarTag);
    avatar_.avatar = avatar.get();
}

// The child's name doubles as the guard against a second effect: placeAvatar may have added it
// before showButton asks again. The search goes through the inner container because that is where
// the scroll view puts its children.
void SelectLevel::addLevelOpenEffect(eng::ui::Button* button) {
    if (!scroll_ || scroll_->getInnerContainer()->getChildByName(kLevelOpenName)) return;
    eng::RefPtr<eng::Armature> effect = makeArmature(kLevelOpen, kLevelOpenFiles);
    if (!effect) return;
    effect->setPosition(button->getPosition() + eng::Vec2{0.f, kLevelOpenLift});
    scroll_->addChild(effect, kLevelOpenZ, kLevelOpenName);
}

// The marker's name is built from the gate number, so gate 2 looks for "Button_difficulty2".
// Without an avatar or a marker nothing moves.
void SelectLevel::walkAvatarToGate(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "Button_difficulty%d", MapGeometry::gateOf(level));
    eng::Node* marker = layoutRoot_ ? eng::ui::Helper::seekNodeByName(layoutRoot_, name) : nullptr;
    if (!avatar_.avatar || !marker) return;
    const eng::Vec2 to = marker->getPosition() + eng::Vec2{15.f, marker->getContentSize().height + 5.f};
    avatar_.avatar->runAction(eng::MoveTo::create(kLongWalk, to));
}

// Compares the target with the avatar's present position, so it has to run before the walk moves
// it. Negating the absolute scale makes a repeated call harmless, where a plain sign change would
// turn the avatar back.
void SelectLevel::mirrorAvatarTowardsLevel() {
    eng::ui::Button* button = getLevelButton(buttons_.unlocked);
    if (!avatar_.avatar || !button) return;
    // Faces the spot it walks to; standing on that spot already, it keeps
    // facing the way it was drawn.
    if (avatarSpot(button).x < avatar_.avatar->getPositionX())
        avatar_.avatar->setScaleX(-std::fabs(avatar_.avatar->getScaleX()));
}

// Walks the avatar to the unlocked level and runs showButton when it arrives. Without an avatar or
// a button the layer waits the same time instead, so the reveal step still happens.
void SelectLevel::updateMoveNv() {
    eng::ui::Button* button = getLevelButton(buttons_.unlocked);
    const float seconds = buttons_.unlocked == buttons_.revealed ? kShortWalk : kLongWalk;
    auto reveal = eng::CallFunc::create([this] { showButton(); });
    if (avatar_.avatar && button) {
        // Ends a walk to a gate that may still be running, which would pull the avatar elsewhere,
        // and drops the pending reveal of an earlier call.
        avatar_.avatar->stopAllActions();
        avatar_.avatar->runAction(
            eng::Sequence::create(eng::MoveTo::create(seconds, avatarSpot(button)), reveal));
    } else {
        runAction(eng::Sequence::create(eng::DelayTime::create(seconds), reveal));
    }
}

void SelectLevel::updateButton() { updateMoveNv(); }

void SelectLevel::showButton() {
    BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    MapButtonsState& b = buttons_;
    // Must be raised before showBaoLevel below: canStartLevel refuses levels above revealed. With
    // unlocked 12 and revealed still 11, the dialog for level 12 would not open.
    b.revealed = b.unlocked;
    // buildLevelButtons reads this value back as revealed, so the next map opens with the avatar
    // already on this level.
    dc.setShowMapLevel(b.unlocked);
    if (eng::ui::Button* button = getLevelButton(b.unlocked)) {
        // Replaces the closed picture that buttonPicture chose while the level was not yet
        // revealed.
        button->loadTextures(kPlayPicture, kPlayPicture, kPlayPicture);
        addLevelOpenEffect(button);
    }
    const MapHooks& hooks = MapHooks::get();
    // The reward dialog goes in at z 10, above the pre-level dialog that may be added at z 0
    // further down, so both can be open together.
    if (dc.getIsShowWard() && hooks.levelReward)
        for (int level : kRewardLevels)
            if (level == b.unlocked) addDialog(hooks.levelReward(), kLevelRewardZ);
    if (!dc.getShowStart()) return;
    // At level 35 the magic school dialog takes the place of the pre-level dialog while
    // isShowMagic is false. If no hook is set, the pre-level dialog opens as usual.
    if (b.unlocked == kMagicSchoolLevel && !dc.isShowMagic() && hooks.magicSchool)
        addDialog(hooks.magicSchool(), 0);
    else
        showBaoLevel();
}
