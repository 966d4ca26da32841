/*
 * Stores a win and then plays it out on screen. init fills score_ and stars_ first, because the
 * stars, the counter and storeWin read them, and it writes the records while the dialog is still
 * being built. The flowers, shakes and score count then run later as actions and timers on the
 * dialog itself. start() comes last, on the way out, and chooses the level the map will offer.
 */
#include "src/play/rules/CGameWin.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/action/Actions.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureDataManager.h"
#include "src/common/AudioManager.h"
#include "src/common/GameUtil.h"
#include "src/common/LabelText.h"
#include "src/data/BubbleDataCenter.h"
#include "src/data/Lives.h"

namespace {

constexpr const char* kCountKey = "CGameWin_count";
constexpr const char* kMusicKey = "CGameWin_music";
constexpr const char* kStarNames[3] = {"star1", "star2", "star3"};
constexpr float kShakeStep = 0.05f;  // seconds per shake position

}  // namespace

eng::RefPtr<CGameWin> CGameWin::createWin(int level, int score, int stars, const ColourCounts& counts,
                                          ResultHost* host) {
    eng::RefPtr<CGameWin> dialog(new CGameWin());
    return dialog->init(level, score, stars, counts, host) ? dialog : nullptr;
}

// Integer division sets the step: a score of 1000 climbs by 66, stands at 990 after 15 steps, and
// the 16th is cut to 1000. Below 15 the division gives 0, so the minimum of 1 keeps the counter
// moving.
int CGameWin::nextShownScore(int shown, int score) {
    return std::min(score, shown + std::max(1, score / kCountSteps));
}

bool CGameWin::init(int level, int score, int stars, const ColourCounts& counts, ResultHost* host) {
    score_ = score;
    // The clamp also keeps Flower's index inside the three entries of kStarNames.
    stars_ = std::clamp(stars, 0, 3);
    // A failed layout ends here, ahead of storeWin, so createWin returns null and nothing is
    // stored.
    if (!initDialog(kName, kLayoutFile, level, counts, host)) return false;
    scheduleOnce([](float) { AudioManager::GetInstance()->playMusicByID(kMapMusic); }, kMapMusicDelay,
                 kMusicKey);
    showStars();
    startCount();
    storeWin();
    playTimelines();
    return true;
}

void CGameWin::storeWin() const {
    BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    const int level = getLevel();
    if (dc.getLevelScore(level) < score_) dc.setLevelScore(level, score_);
    if (dc.getLevelStar(level) < stars_) dc.setLevelStar(level, stars_);
    if (level == dc.getLevelLock()) {
        dc.setShowMapLevel(level);
        dc.levelUnlock();
    }
    Lives::giveBackAfterWin(dc, GameUtil::getCurrentTime());
}

void CGameWin::showStars() {
    for (int k = 0; k < 3; ++k)
        if (eng::Node* star = widget(kStarNames[k])) star->setVisible(k < stars_);
    // The first flower is queued without a test, so a win with no stars has to leave before it.
    if (stars_ == 0) return;
    std::vector<eng::RefPtr<eng::FiniteTimeAction>> steps;
    steps.push_back(eng::DelayTime::create(kFirstStarDelay));
    steps.push_back(eng::CallFunc::create([this] { Flower(0); }));
    for (int k = 1; k < stars_; ++k) {
        steps.push_back(eng::DelayTime::create(kNextStarDelay));
        steps.push_back(eng::CallFunc::create([this, k] {
            Flower(k);
            shake();
        }));
    }
    // With three stars the flowers open at about 0.9, 1.4 and 1.9 seconds; the second and third
    // also shake the dialog.
    runAction(eng::Sequence::create(steps));
}

void CGameWin::Flower(int star) {
    AudioManager::GetInstance()->playSoundByTag(kFlowerSound);
    eng::Node* target = widget(kStarNames[star]);
    if (!target) return;
    eng::ArmatureDataManager::getInstance().addArmatureFileInfo(kFlowerFile);
    eng::RefPtr<eng::Armature> flower = eng::Armature::create(kFlowerName);
    if (!flower) return;
    // The star sits in the layout while the flower is a child of the dialog, so the place goes
    // through world space. The lift is added before converting back and is therefore in world
    // units.
    const eng::Vec2 world = target->convertToWorldSpaceAR({0.f, 0.f});
    flower->setName(kFlowerName);
    flower->setPosition(convertToNodeSpace({world.x, world.y + kFlowerLift}));
    addChild(flower, kFlowerZ);
    flower->getAnimation()->setMovementEventCallFunc(
        [](eng::Armature* armature, eng::MovementEventType type, const std::string&) {
            if (type == eng::MovementEventType::Complete) armature->removeFromParent();
        });
    flower->getAnimation()->playWithIndex(0);
}

// The moves are absolute and end at the origin, so the dialog must rest at (0, 0). Five steps take
// 0.25 seconds, which is over before the next star's shake half a second later.
void CGameWin::shake() {
    runAction(eng::Sequence::create(
        eng::MoveTo::create(kShakeStep, {-20.f, 0.f}), eng::MoveTo::create(kShakeStep, {20.f, 0.f}),
        eng::MoveTo::create(kShakeStep, {-10.f, 0.f}), eng::MoveTo::create(kShakeStep, {10.f, 0.f}),
        eng::MoveTo::create(kShakeStep, {0.f, 0.f})));
}

void CGameWin::startCount() {
    setLabelText(widget("Label_Score"), "0");
    if (score_ <= 0) return;
    schedule([this](float) { countStep(); }, kCountKey, kCountInterval, kRepeatForever, kCountDelay);
}

// The timer repeats without end, so this step must stop it. nextShownScore lands exactly on the
// score, which makes the test come true.
void CGameWin::countStep() {
    shown_ = nextShownScore(shown_, score_);
    setLabelText(widget("Label_Score"), std::to_string(shown_));
    if (shown_ >= score_) unschedule(kCountKey);
}

bool CGameWin::isCounting() const { return isScheduled(kCountKey); }

void CGameWin::playTimelines() {
    eng::ui::ActionTimeline* tl = timeline();
    if (!tl || !tl->play("Animation1", false)) return;
    tl->setAnimationEndCallFunc("Animation1", [tl] { tl->play("Animation3", true); });
}

void CGameWin::start() {
    BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    dc.setShowStart(true);
    dc.setWinWond(1);
    // On the last level the cap offers that same level again.
    dc.setCurrLevel(std::min(getLevel() + 1, BubbleDataCenter::kMaxLevel));
    leaveToMap();
}
