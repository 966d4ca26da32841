// The combo badge over a large pop: the group's size and its points, with a
// burst of sparks, bouncing in and gone after about a second.
#include <algorithm>
#include <iterator>

#include "engine/action/Actions.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/TextBMFont.h"
#include "src/play/board/Bubble.h"
#include "src/play/scene/GameScene.h"

namespace {

constexpr float kFrame = 0.033f;
constexpr int kBadgeZ = 22;
constexpr float kBadgeScale = 0.5f;
constexpr float kPointsScale = 1.5f;
constexpr float kSparksWait = 0.594f;
constexpr float kClearance = 6.f;  // pixels between the group and the text

// Scale keys: the scale reached and the frames it takes.
struct ScaleKey {
    float scale;
    int frames;
};
constexpr ScaleKey kBounce[] = {{0.4f, 1}, {1.8f, 4}, {2.4f, 2}, {2.1f, 1}, {1.8f, 2}, {2.0f, 2}, {2.0f, 12}};
constexpr ScaleKey kSparks[] = {{0.4f, 8}, {1.0f, 4}};
// The largest scale the bounce reaches.
constexpr float kPeakBounce =
    std::max_element(std::begin(kBounce), std::end(kBounce), [](const ScaleKey& a, const ScaleKey& b) {
        return a.scale < b.scale;
    })->scale;

template <size_t N>
std::vector<eng::RefPtr<eng::FiniteTimeAction>> keyed(const ScaleKey (&keys)[N]) {
    std::vector<eng::RefPtr<eng::FiniteTimeAction>> steps;
    for (const ScaleKey& k : keys) steps.push_back(eng::ScaleTo::create(float(k.frames) * kFrame, k.scale));
    return steps;
}

// A sprite from its sprite frame when loaded, showing the picture file.
eng::RefPtr<eng::Sprite> picture(const std::string& frame, const std::string& file) {
    eng::RefPtr<eng::Sprite> s = eng::Sprite::createWithSpriteFrameName(frame);
    if (!s) return eng::Sprite::create(file);
    s->setTexture(file);
    return s;
}

float width(const eng::Node* n) { return n ? n->getContentSize().width * n->getScaleX() : 0.f; }

}  // namespace

eng::RefPtr<eng::Node> GameScene::Comb_effect(int count, int points) {
    eng::RefPtr<eng::Sprite> root = eng::Sprite::create();
    root->setScale(kBadgeScale);
    if (eng::RefPtr<eng::ParticleSystem> sparks =
            eng::ParticleSystem::create("CombEffect/UI_jiafen_za_01.plist")) {
        root->addChild(sparks, 0);
        std::vector<eng::RefPtr<eng::FiniteTimeAction>> steps = keyed(kSparks);
        steps.push_back(eng::DelayTime::create(kSparksWait));
        steps.push_back(eng::RemoveSelf::create());
        sparks->runAction(eng::Sequence::create(std::move(steps)));
    }
    eng::RefPtr<eng::Node> inner = eng::Node::create();
    inner->setName("doud_node");
    root->addChild(inner, 1);

    eng::RefPtr<eng::Sprite> word = picture("lj_lianxiao.png", "newres/lj_lianxiao.png");
    const float w4 = width(word.get());
    if (word) inner->addChild(word);
    eng::RefPtr<eng::ui::TextBMFont> countLabel =
        eng::ui::TextBMFont::create(std::to_string(count), "CombEffect/lj_comb.fnt");
    countLabel->setName("comb_str");
    countLabel->setPosition(-w4 / 2.f - width(countLabel.get()) / 2.f, 15.f);
    inner->addChild(countLabel);
    eng::RefPtr<eng::ui::TextBMFont> pointsLabel =
        eng::ui::TextBMFont::create(std::to_string(points), "CombEffect/lj_score.fnt");
    pointsLabel->setScale(kPointsScale);
    const float pw = width(pointsLabel.get());
    pointsLabel->setPosition(w4 / 2.f + pw / 2.f, 10.f);
    inner->addChild(pointsLabel);
    eng::RefPtr<eng::Sprite> unit = picture("lj_score.png", "newres/lj_score.png");
    if (unit) {
        unit->setName("lx_score");
        unit->setPosition(w4 / 2.f + pw + width(unit.get()) / 2.f, 0.f);
        inner->addChild(unit);
    }
    std::vector<eng::RefPtr<eng::FiniteTimeAction>> steps = keyed(kBounce);
    steps.push_back(eng::RemoveSelf::create());
    inner->runAction(eng::Sequence::create(std::move(steps)));
    return root;
}

void GameScene::showComboBadge(int members, eng::Vec2 landing) {
    eng::RefPtr<eng::Node> badge = Comb_effect(members, 5 * members * members);
    addChild(badge, kBadgeZ);
    const eng::Vec2 p = landing + board_.parent->getPosition();
    float x = 0.f;
    eng::Node* inner = badge->getChildByName("doud_node");
    eng::Node* count = inner ? inner->getChildByName("comb_str") : nullptr;
    eng::Node* unit = inner ? inner->getChildByName("lx_score") : nullptr;
    // The badge moves sideways to stay on screen.
    if (count && p.x + count->getPositionX() - width(count) / 2.f < 0.f)
        x = width(count) / 2.f - count->getPositionX();
    else if (unit && p.x + unit->getPositionX() + width(unit) / 2.f > W_)
        x = W_ - unit->getPositionX() - width(unit) / 2.f;
    else
        x = p.x;
    badge->setPosition(x, p.y);
    if (inner) inner->setPositionY(textDrop(*inner, p.y) / kBadgeScale);
}

// How far below the landing the text goes so that even at the top of its
// bounce it stays under the popping group (the shot came from below, where
// the board is open), though never onto the launcher.
float GameScene::textDrop(const eng::Node& text, float landingY) const {
    float tallest = 0.f;
    for (const auto& c : text.getChildren())
        tallest = std::max(tallest, c->getContentSize().height * c->getScaleY());
    const float half = tallest / 2.f * kBadgeScale * kPeakBounce;
    float lowest = landingY;
    for (const eng::RefPtr<Bubble>& m : match_.group) lowest = std::min(lowest, screenPosOf(*m).y);
    const float centre =
        std::max(lowest - cell() / 2.f - kClearance - half, kLauncherYFactor * H_ + cell() + half);
    return std::min(centre - landingY, 0.f);
}
