// The top HUD as the score moves it: the star bar catching up a percent a
// frame with a spark on its edge, and the stars earned on the way, each one
// flying from the middle of the screen to its slot.
#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/anim/ArmatureDataManager.h"
#include "src/common/AudioManager.h"
#include "src/data/LevelMode.h"
#include "src/play/scene/GameScene.h"

namespace {

// Animates the top bar from widgets that bindTopHud looks up once and keeps in hud_. updataStarBar
// turns the score into a target percent and awards stars, while Update_Score_bar moves the visible
// bar toward that target frame by frame. An award runs from collect_star through the flight and
// collect_star_end to starCollected, which dims the slot. Roof stars take another path:
// roofStarFly launches a token through show_topStarFly, which has the goal checked at the start
// and calls collect_light on arrival.
constexpr const char* kEdgeParticle = "jdt.plist";
constexpr int kEdgeZ = 2;
constexpr eng::Color3B kEarnedMarker{75, 27, 141};
constexpr int kStarSound = 65;
constexpr int kLandedSounds[] = {25, 26, 27};
constexpr int kStarFlightZ = 10;
constexpr float kStarFlightSeconds = 0.5f;
constexpr float kStarFlightScale = 0.5f;
constexpr float kBelowButton = 15.f;

constexpr const char* kGoalIcons[] = {"Image_holes", "Image_save", "Image_ghost", "Image_hit"};
constexpr int kTokenZ = 6;
constexpr float kTokenSpin = 240.f;  // degrees per 2 s
constexpr float kTokenSeconds = 1.f;
constexpr float kTokenCurveX = 360.f;
constexpr float kTokenCurveRise = 100.f;
constexpr int kGoalLightZ = 7;
constexpr float kIconPulse = 1.5f;
constexpr float kIconPulseSeconds = 0.25f;

// Unlike the lookup in hud_layouts.cpp, this one needs a root that is not null.
eng::Node* find(eng::Node* root, const char* name) { return root->findDescendantByName(name); }

}  // namespace

void GameScene::bindTopHud(eng::Node* root) {
    hud_.scoreLabel = find(root, "AtlasLabel_scroe");
    hud_.goalCounter = find(root, "AtlasLabel_target");
    // The squeeze factor set by loadTopHud, kept so that the pulse in collect_light can return the
    // icons to their proper width.
    if (hud_.scoreLabel) hud_.scale = hud_.scoreLabel->getScaleX();
    hud_.bar = dynamic_cast<eng::ui::LoadingBar*>(find(root, "ProgressBar_star"));
    // A star slot stays bright until its star is earned.
    for (size_t i = 0; i < hud_.starButtons.size(); ++i) {
        const std::string name = "Button_star_" + std::to_string(i + 1);
        hud_.starButtons[i] = dynamic_cast<eng::ui::Widget*>(find(root, name.c_str()));
        if (hud_.starButtons[i]) hud_.starButtons[i]->setBright(true);
    }
    for (size_t i = 0; i < hud_.goalIcons.size(); ++i) hud_.goalIcons[i] = find(root, kGoalIcons[i]);
    for (size_t i = 0; i < hud_.starMarkers.size(); ++i)
        hud_.starMarkers[i] = find(root, ("Image_star_" + std::to_string(i + 1) + "_bg").c_str());
    for (const char* hidden : {"Image_collect_all", "Image_roof"})
        if (eng::Node* n = find(root, hidden)) n->setVisible(false);
    // Without a bar there is nothing for the spark to sit on; the widgets bound above stay usable.
    if (!hud_.bar || !hud_.bar->getParent()) return;
    hud_.bar->setPercent(0.f);
    hud_.edge = eng::ParticleSystem::create(kEdgeParticle);
    if (!hud_.edge) return;
    hud_.edge->setVisible(false);
    hud_.edge->setPosition(hud_.bar->getPositionX() - hud_.bar->getContentSize().width / 2.f,
                           hud_.bar->getPositionY());
    hud_.bar->getParent()->addChild(hud_.edge, kEdgeZ);
}

void GameScene::Update_Score_bar() {
    eng::ui::LoadingBar* bar = hud_.bar;
    // The bar only moves up: a target below the present percent leaves it where it is.
    if (!bar || bar->getPercent() >= float(hud_.barTarget)) return;
    // Both percent and target are whole numbers, so from 0 a target of 37 is met exactly after 37
    // frames.
    bar->setPercent(bar->getPercent() + 1.f);
    if (!hud_.edge) return;
    const float width = bar->getContentSize().width;
    hud_.edge->setVisible(true);
    // For a bar 200 wide centred at 300, 25 percent puts the spark at 200 + 50 = 250.
    hud_.edge->setPositionX(bar->getPositionX() - width / 2.f + width * bar->getPercent() / 100.f);
}

void GameScene::updataStarBar() {
    const NormalObj& r = board_.record;
    // A record without a third star score awards no stars here, and the divisions below need it
    // above zero.
    if (r.starScore3 <= 0) return;
    const float f = std::min(float(score_.score) / float(r.starScore3), 1.f);
    // The fraction is cut down to a whole percent: 2567 of 10000 gives 25.
    hud_.barTarget = int(f * 100.f);
    // A missing button counts as bright, so its star can still be earned. A present one dims only
    // when the flight lands, so until then it is score_.stars that stops a second award.
    auto bright = [this](int i) {
        return !hud_.starButtons[size_t(i)] || hud_.starButtons[size_t(i)]->isBright();
    };
    // Stars earned moves at once, so one award can pass several thresholds.
    if (f >= float(r.starScore1) / float(r.starScore3) && bright(0) && score_.stars == 0) {
        if (hud_.starMarkers[0]) hud_.starMarkers[0]->setColor(kEarnedMarker);
        collect_star(1);
    }
    // Needs exactly one star, which collect_star(1) may have set just above. A jump from 0 to the
    // third score therefore passes all three tests in one call, in order.
    if (f >= float(r.starScore2) / float(r.starScore3) && bright(1) && score_.stars == 1) {
        if (hud_.starMarkers[1]) hud_.starMarkers[1]->setColor(kEarnedMarker);
        collect_star(2);
    }
    // The fraction is capped at 1, so this means the third score is reached.
    if (f >= 1.f && bright(2) && score_.stars == 2) collect_star(3);
}

void GameScene::collect_star(int n) {
    AudioManager::GetInstance()->playSoundByTag(kStarSound);
    // Set before the animation starts, since the threshold tests in updataStarBar rely on it at
    // once.
    score_.stars = n;
    eng::ArmatureDataManager::getInstance().addArmatureFileInfo("hdmz/hdmz.ExportJson");
    eng::RefPtr<eng::Armature> star = eng::Armature::create("hdmz");
    // Without the animation the star counts as landed straight away, so its slot still dims and
    // its sound plays.
    if (!star) return starCollected(n);
    // The tag carries the star's number through the callbacks, which use it to find the button and
    // finish the award.
    star->setTag(n);
    star->setPosition(W_ / 2.f, H_ / 3.f);
    addChild(star, kStarFlightZ);
    // Called for both movements of the star. The end of hdmz starts the flight, and the end of
    // hdmz1, played after landing, removes the star.
    star->getAnimation()->setMovementEventCallFunc([this](eng::Armature* a, eng::MovementEventType type,
                                                          const std::string& movement) {
        if (type != eng::MovementEventType::Complete) return;
        if (movement == "hdmz1") {
            a->removeFromParent();
            return;
        }
        // startStart: the star shrinks on its way to its button.
        eng::Node* button = hud_.starButtons[size_t(a->getTag() - 1)];
        eng::Vec2 to = a->getPosition();
        // The target is converted to scene coordinates because the star is a child of the scene.
        // With no button the star shrinks on the spot.
        if (button)
            to = convertToNodeSpace(button->convertToWorldSpaceAR({0.f, 0.f})) - eng::Vec2{0.f, kBelowButton};
        a->runAction(eng::Sequence::create(
            eng::Spawn::create(eng::ScaleTo::create(kStarFlightSeconds, kStarFlightScale),
                               eng::MoveTo::create(kStarFlightSeconds, to)),
            eng::CallFunc::create([this, a] { collect_star_end(a); })));
    });
    star->getAnimation()->play("hdmz", 0);
}

void GameScene::collect_star_end(eng::Node* flight) {
    // Undoes the shrink to 0.5 from the flight, so the landing movement plays at full size.
    flight->setScale(1.f);
    if (auto* star = dynamic_cast<eng::Armature*>(flight)) star->getAnimation()->play("hdmz1", 0);
    // Runs as the star lands, without waiting for hdmz1 to end.
    starCollected(flight->getTag());
}

void GameScene::starCollected(int n) {
    // The number becomes an index into three buttons and three sounds, so anything outside 1 to 3
    // is dropped.
    if (n < 1 || n > 3) return;
    if (eng::ui::Widget* button = hud_.starButtons[size_t(n - 1)]) button->setBright(false);
    AudioManager::GetInstance()->playSoundByTag(kLandedSounds[n - 1]);
}

void GameScene::show_topStarFly(eng::Vec2 from) {
    AudioManager::GetInstance()->playSoundByTag(kStarSound);
    eng::RefPtr<eng::Sprite> token = eng::Sprite::create("RoofStars.png");
    // The goal must be checked even when there is no token to show.
    if (!token) return check_target();
    token->setPosition(from);
    addChild(token, kTokenZ);
    // The spin and the pulsing scale never end by themselves; they stop when RemoveSelf at the end
    // of the flight takes the token away.
    token->runAction(eng::RepeatForever::create(eng::RotateBy::create(2.f, kTokenSpin)));
    token->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(0.5f, 2.f), eng::ScaleTo::create(0.5f, 1.f))));
    eng::Vec2 to = from;
    // Without the icon the target stays at the starting point.
    if (eng::Node* icon = hud_.goalIcons[0]) to = convertToNodeSpace(icon->convertToWorldSpaceAR({0.f, 0.f}));
    // The goal check comes first, as the token sets off; only the light waits for the arrival a
    // second later.
    token->runAction(eng::Sequence::create(
        eng::CallFunc::create([this] { check_target(); }),
        eng::BezierTo::create(kTokenSeconds, {{kTokenCurveX, from.y - kTokenCurveRise}, to, to}),
        eng::CallFunc::create([this] { collect_light(); }), eng::RemoveSelf::create()));
}

void GameScene::collect_light() {
    eng::Node* icon = hud_.goalIcons[0];
    const bool goal = score_.goalReached;
    // Reaching the goal has its own flag, so its light can start while the ordinary one still
    // plays. The callback below writes to this hud_ field through the reference, so the field must
    // outlive the light.
    bool& playing = goal ? hud_.goalLightPlaying : hud_.targetLightPlaying;
    if (icon && !playing) {
        eng::ArmatureDataManager::getInstance().addArmatureFileInfo("mubiaotexiao/mubiaotexiao.ExportJson");
        if (eng::RefPtr<eng::Armature> light = eng::Armature::create("mubiaotexiao")) {
            // Set only once the light exists; if it could not be created, the next call tries
            // again.
            playing = true;
            const eng::Vec2 at = icon->convertToWorldSpaceAR({0.f, -icon->getContentSize().height / 4.f});
            light->setPosition(convertToNodeSpace(at));
            addChild(light, kGoalLightZ);
            light->getAnimation()->setMovementEventCallFunc(
                [&playing](eng::Armature* a, eng::MovementEventType type, const std::string&) {
                    if (type != eng::MovementEventType::Complete) return;
                    playing = false;
                    a->removeFromParent();
                });
            light->getAnimation()->playWithIndex(goal ? 1 : 0, 0);
        }
    }
    const float s = hud_.scale;
    // The pulse runs even when a light is already playing. Height returns to 1 and width to the
    // squeeze factor: at 0.8 an icon swells to 1.2 by 1.5 and goes back to 0.8 by 1, twice, in one
    // second altogether.
    std::array<eng::Node*, 5> pulsing{hud_.goalCounter, hud_.goalIcons[3], hud_.goalIcons[2],
                                      hud_.goalIcons[0], hud_.goalIcons[1]};
    for (eng::Node* n : pulsing)
        if (n)
            n->runAction(eng::Repeat::create(
                eng::Sequence::create(eng::ScaleTo::create(kIconPulseSeconds, kIconPulse * s, kIconPulse),
                                      eng::ScaleTo::create(kIconPulseSeconds, s, 1.f)),
                2));
}

// Only a bubble in the top row of a Classic level sends a star, and its column picks which one. A
// column outside roofStars is ignored, but an entry inside it must not be null.
void GameScene::roofStarFly(const Bubble& b) {
    const CellKey cell = CellKey::of(b.get_m_pos());
    if (board_.record.mode != LevelMode::Classic || cell.row != 0 || cell.col < 0 ||
        cell.col >= int(board_.roofStars.size()))
        return;
    const eng::Sprite& star = *board_.roofStars[size_t(cell.col)];
    show_topStarFly(convertToNodeSpace(star.convertToWorldSpaceAR({0.f, 0.f})));
}
