// The level score: the one entry every award goes through, the score
// label's pulse, and the floating labels of pops and pot landings.
#include <string>

#include "engine/action/Actions.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/TextBMFont.h"
#include "src/common/LabelText.h"
#include "src/play/rules/GamePotAfter.h"
#include "src/play/scene/GameScene.h"
#include "src/play/scene/PopLabelFade.h"

namespace {

constexpr float kPulse = 1.2f;
constexpr float kPulseSeconds = 0.1f;
constexpr int kPopLabelZ = 20;
constexpr int kSmallPop = 55;  // at most this many points shows the small label
constexpr float kSmallPopScale = 0.5f;
constexpr float kLargePopScale = 0.6f;
constexpr float kPopShowSeconds = 0.3f;
constexpr float kPopFlightSpeed = 1000.f;  // pixels per second toward the score
constexpr int kGoldenCombo = 3;            // combos above this pay in gold
constexpr const char* kWhiteFont = "win_label.fnt";
constexpr const char* kGoldenFont = "Golden_label.fnt";
constexpr int kPotLabelZ = 20;
constexpr float kPotLabelRise = 50.f;
constexpr float kFrame = 0.033f;  // one key frame of the label's rise
constexpr float kPuffSeconds = 0.5f;

// The pot label's keyed squash and rise: scale (x, y) of s0, frames, pixels up.
struct RiseKey {
    float x;
    float y;
    int frames;
    float up;
};
// Together the keys last 14 frames, about 0.46 s, and lift the label 41 pixels; the closing fade
// in Add_moveAction adds 14 more.
constexpr RiseKey kRise[] = {{1.f, 1.f, 2, 0.f},
                             {1.2f, 1.f, 2, 7.f},
                             {0.9f, 1.f, 2, 9.f},
                             {0.86f, 1.f, 5, 16.f},
                             {1.06f, 1.f, 3, 9.f}};

// A label without a parent counts as free, so taking it off the screen is all it needs to return
// to the pool. When none is free the pool grows. The caller must give the label a parent before
// asking again, or it will get the same one twice, and must set a scale, since a new label starts
// at zero.
eng::ui::TextBMFont* freeLabel(std::vector<eng::RefPtr<eng::ui::TextBMFont>>& pool, const char* font) {
    for (const auto& label : pool)
        if (!label->getParent()) return label.get();
    eng::RefPtr<eng::ui::TextBMFont> made = eng::ui::TextBMFont::create("", font);
    made->setAnchorPoint({0.5f, 0.f});
    made->setScale(0.f);
    pool.push_back(made);
    return made.get();
}

}  // namespace

// Zero and negative awards are ignored, so the score never falls through this entry.
void GameScene::addScore(int points) {
    if (points <= 0) return;
    score_.score += points;
    eng::Node* label = hud_.scoreLabel;
    if (label) {
        setLabelText(label, std::to_string(score_.score));
        // An award that arrives during a pulse updates the text but does not start a second pulse.
        if (!hud_.shaking) {
            hud_.shaking = true;
            const float s = hud_.scale;
            // Width is scaled relative to hud_.scale and height relative to 1: with a scale of 0.8
            // the label swells to 0.96 by 1.2, then returns to 0.8 by 1.
            label->runAction(eng::Sequence::create(eng::ScaleTo::create(kPulseSeconds, kPulse * s, kPulse),
                                                   eng::ScaleTo::create(kPulseSeconds, s, 1.f),
                                                   eng::CallFunc::create([this] { change_m_is_shake(); })));
        }
    }
    updataStarBar();
}

// The delay holds back the label, not the points: they are added to the score before this call
// returns. Neither bool is used.
void GameScene::show_add_score(bool, eng::Vec2 position, int points, float delay, bool) {
    const bool golden = score_.combo > kGoldenCombo;
    eng::ui::TextBMFont* label =
        golden ? freeLabel(warmUp_.goldenScore, kGoldenFont) : freeLabel(warmUp_.clearScore, kWhiteFont);
    label->setString(std::to_string(points));
    const float scale = points <= kSmallPop ? kSmallPopScale : kLargePopScale;
    label->setScale(scale);
    const eng::Size size = label->getContentSize();
    // The anchor is at the bottom centre, so half the scaled height is taken off to centre the
    // text on the shifted point.
    const eng::Vec2 at =
        position + eng::Vec2{W_ / 22.f, -W_ / 22.f} - eng::Vec2{0.f, size.height * scale / 2.f};
    label->setPosition(at);
    label->setVisible(false);
    // A pooled label ended its last flight faded out, so its opacity must be restored before it is
    // shown again.
    label->setOpacity(255);
    label->stopAllActions();
    addChild(label, kPopLabelZ);
    eng::Vec2 target = at;
    // The label is a child of this scene, so the target is converted into the scene's space.
    // Without a score label the target stays at the start and the flight takes no time.
    if (hud_.scoreLabel) target = convertToNodeSpace(hud_.scoreLabel->convertToWorldSpaceAR({0.f, 0.f}));
    // A target 700 pixels away gives a flight of 0.7 s. The fade's delay counts from the start of
    // that flight, because both run inside the same spawn.
    const float flight = at.distance(target) / kPopFlightSpeed;
    const PopLabelFade fade = PopLabelFade::of(at.y, target.y, size.height * scale, topHudBottom(), flight);
    label->runAction(eng::Sequence::create(
        eng::DelayTime::create(delay), eng::Show::create(), eng::DelayTime::create(kPopShowSeconds),
        eng::Spawn::create(
            eng::MoveTo::create(flight, target),
            eng::Sequence::create(eng::DelayTime::create(fade.start), eng::FadeOut::create(fade.length))),
        eng::RemoveSelf::create()));
    addScore(points);
}

// The points count whether or not the pot has a node to show them on.
void GameScene::show_water_score(int pot, int points) {
    eng::Node* node = parts_.potAfter ? parts_.potAfter->getScoreNode(pot) : nullptr;
    if (node)
        show_water_score_Node(node, points);
    else
        addScore(points);
}

// The score is raised first, so the early returns below affect the label alone.
void GameScene::show_water_score_Node(eng::Node* potNode, int points) {
    addScore(points);
    // A pot keeps one label, whose tag holds the running total: 100 followed by 50 shows 150. The
    // rise already under way goes on without a restart.
    if (auto* showing = dynamic_cast<eng::ui::TextBMFont*>(potNode->getChildByName("Bat_score"))) {
        showing->setTag(showing->getTag() + points);
        showing->setString(std::to_string(showing->getTag()));
        return;
    }
    if (warmUp_.dropScore.empty()) return;
    // If every label is in use, the first is taken away from the pot that shows it; this pool is
    // not grown here.
    eng::ui::TextBMFont* label = warmUp_.dropScore.front().get();
    for (const auto& l : warmUp_.dropScore)
        if (!l->getParent()) {
            label = l.get();
            break;
        }
    label->removeFromParent(false);
    // The label was detached without cleanup, so its earlier rise must be stopped or it would run
    // on beside the new one.
    label->stopAllActions();
    label->setString(std::to_string(points));
    label->setTag(points);
    const eng::Size pot = potNode->getContentSize();
    label->setPosition(pot.width / 2.f, pot.height / 2.f + kPotLabelRise);
    potNode->addChild(label, kPotLabelZ);
    label->runAction(Add_moveAction(label, 1.f, 0.01f));
}

// Waits d seconds, fades in at 0.3 of s0, plays the keys of kRise, then swells to 1.3 while fading
// out. That makes 3 + 14 + 4 = 21 frames, about 0.69 s after the wait, and Score_self comes last.
eng::RefPtr<eng::FiniteTimeAction> GameScene::Add_moveAction(eng::Node* label, float s0, float d) {
    std::vector<eng::RefPtr<eng::FiniteTimeAction>> steps;
    steps.push_back(eng::DelayTime::create(d));
    steps.push_back(eng::Spawn::create(eng::MoveBy::create(3 * kFrame, {0.f, 0.f}),
                                       eng::ScaleTo::create(3 * kFrame, 0.3f * s0),
                                       eng::FadeIn::create(3 * kFrame)));
    for (const RiseKey& k : kRise) {
        const float t = float(k.frames) * kFrame;
        steps.push_back(eng::Spawn::create(eng::ScaleTo::create(t, s0 * k.x, s0 * k.y),
                                           eng::MoveBy::create(t, {0.f, k.up})));
    }
    steps.push_back(eng::Spawn::create(eng::MoveBy::create(4 * kFrame, {0.f, 14.f}),
                                       eng::ScaleTo::create(4 * kFrame, 1.3f * s0),
                                       eng::FadeOut::create(4 * kFrame)));
    steps.push_back(eng::CallFunc::create([this, label] { Score_self(label); }));
    return eng::Sequence::create(std::move(steps));
}

// The puff goes to the label's parent, not to the label, so it outlasts the label's removal.
void GameScene::Score_self(eng::Node* label) {
    eng::Node* parent = label->getParent();
    if (!parent) return;
    if (eng::RefPtr<eng::ParticleSystem> puff = eng::ParticleSystem::create("yun.plist")) {
        puff->setPosition(label->getPosition());
        parent->addChild(puff, 0);
        puff->runAction(
            eng::Sequence::create(eng::DelayTime::create(kPuffSeconds), eng::RemoveSelf::create()));
    }
    // Detaching marks the label as free for the next landing; the pool still holds it.
    label->removeFromParent(false);
}
