/*
 * Keeps a bat's score state (level, streak, time since the last hit) and swaps its level figure
 * for the shared effect figure while something plays. update advances the clock that collide reads
 * to judge a streak. Hits and level-ups both go through playEffect, whose completion callback
 * makes the bat hittable again and brings the level figure back. Scoring does not wait for this:
 * collide returns points even while beHit refuses to play.
 */
#include "src/play/rules/TheBat.h"

#include <string>

#include "engine/anim/ArmatureDataManager.h"

namespace {

constexpr const char* kPicture = "AimLine_Dot_SourceB.png";
constexpr const char* kEffect = "xiaochu_bianfu";
constexpr const char* kFigures[] = {"xiaochu_bianfu_lan", "xiaochu_bianfu_lv", "xiaochu_bianfu_huang"};
constexpr const char* kHitMovements[] = {"shouji_lanse", "shouji_lvse", "shouji_jinse"};
// By the new level: 1 and 2.
constexpr const char* kLevelUpMovements[] = {"", "bianse_lan_lv", "bianse_lv_jin"};
constexpr const char* kEnter = "feixing";
constexpr const char* kHover = "daiji";

eng::RefPtr<eng::Armature> loadArmature(const char* name) {
    const std::string file = std::string(name) + "/" + name + ".ExportJson";
    eng::ArmatureDataManager& data = eng::ArmatureDataManager::getInstance();
    if (!data.isFileLoaded(file)) data.addArmatureFileInfo(file);
    return eng::Armature::create(name);
}

}  // namespace

eng::RefPtr<TheBat> TheBat::create() {
    eng::RefPtr<TheBat> bat(new TheBat);
    if (!bat->initBat()) return nullptr;
    return bat;
}

bool TheBat::initBat() {
    // A missing dot only leaves the bat without its own picture.
    initWithSpriteFrameName(kPicture);
    effect_ = addFigure(kEffect);
    if (effect_) effect_->setVisible(false);
    for (size_t i = 0; i < figures_.size(); ++i) {
        figures_[i] = addFigure(kFigures[i]);
        eng::Armature* figure = figures_[i].get();
        if (!figure) continue;
        figure->getAnimation()->setMovementEventCallFunc(
            [](eng::Armature* a, eng::MovementEventType type, const std::string& movement) {
                // The armature comes in as an argument, so the callback needs no pointer to the
                // bat. The name check keeps the end of the hover movement from starting it again.
                if (type == eng::MovementEventType::Complete && movement == kEnter)
                    a->getAnimation()->play(kHover, 1);
            });
        figure->getAnimation()->play(kEnter);
    }
    show_bat_by_level();
    return true;
}

eng::RefPtr<eng::Armature> TheBat::addFigure(const char* name) {
    eng::RefPtr<eng::Armature> figure = loadArmature(name);
    if (!figure) return nullptr;
    const eng::Size size = getContentSize();
    figure->setPosition(size.width / 2.f, size.height / 2.f);
    addChild(figure);
    return figure;
}

void TheBat::onEnter() {
    eng::Sprite::onEnter();
    // Leaving the scene cleans the schedule up; a pooled bat comes back.
    scheduleUpdate();
}

void TheBat::update(float dt) { sinceHit_ += dt; }

int TheBat::collide() {
    // Hits 0.2 s apart extend the streak; after 0.3 s or more it starts over at 1. The clock is
    // reset either way, so the window runs from the latest hit.
    if (sinceHit_ < kStreakWindow) {
        if (streak_ < kMaxStreak) ++streak_;
    } else {
        streak_ = 1;
    }
    sinceHit_ = 0.f;
    beHit();
    // The level factor is 1, 2 or 5: a streak of 3 at level 1 gives 3 * 25 * 2 = 150 points, and
    // the ceiling is 11 * 25 * 5 = 1375.
    return streak_ * kHitPoints * (level_ * level_ + 1);
}

void TheBat::beHit() {
    if (!hittable_) return;
    hittable_ = false;
    playEffect(kHitMovements[level_]);
}

void TheBat::uplevel() {
    if (level_ >= kTopLevel) return;
    ++level_;
    playEffect(kLevelUpMovements[level_]);
}

void TheBat::playEffect(const char* movement) {
    hideFigures();
    // Without an effect figure no completion event would arrive, so the state is restored at once;
    // otherwise the bat would stay hidden and unhittable.
    if (!effect_) {
        hittable_ = true;
        show_bat_by_level();
        return;
    }
    effect_->setVisible(true);
    effect_->getAnimation()->setMovementEventCallFunc(
        [this, done = std::string(movement)](eng::Armature* a, eng::MovementEventType type,
                                             const std::string& name) {
            // A level-up that cuts in on a hit installs its own callback, and hittable_ then stays
            // false until the level-up movement ends.
            if (type != eng::MovementEventType::Complete || name != done) return;
            a->setVisible(false);
            hittable_ = true;
            show_bat_by_level();
        });
    effect_->getAnimation()->play(movement);
}

void TheBat::hideFigures() {
    for (const eng::RefPtr<eng::Armature>& figure : figures_)
        if (figure) figure->setVisible(false);
}

void TheBat::show_bat_by_level() {
    for (size_t i = 0; i < figures_.size(); ++i)
        if (figures_[i]) figures_[i]->setVisible(int(i) == level_);
}
