// The deferred pools: score labels and effects made a few per frame from the
// first frame on, so that no pop or pot landing has to build one mid-play.
// A frame counter c decides what each frame makes; two idle stretches are
// skipped in one frame each.
#include "engine/anim/Armature.h"
#include "engine/ui/TextBMFont.h"
#include "src/play/scene/GameScene.h"

namespace {

constexpr const char* kWhiteFont = "win_label.fnt";
constexpr const char* kGoldenFont = "Golden_label.fnt";
constexpr float kPopLabelScale = 0.5f;

eng::RefPtr<eng::ui::TextBMFont> label(const char* font, float scale) {
    eng::RefPtr<eng::ui::TextBMFont> text = eng::ui::TextBMFont::create("", font);
    text->setAnchorPoint({0.5f, 0.f});
    text->setScale(scale);
    return text;
}

}  // namespace

void GameScene::warmUpPools() {
    int& c = warmUp_.counter;
    if (c <= 4)
        make_drop_score_label();
    else if (c <= 54)
        make_clear_score_label();
    else if (c <= 104)
        make_golden_score_label();
    else if (c <= 154)
        c = 154;
    else if (c <= 159)
        make_water_light();
    else if (c <= 164)
        c = 164;
    else if (c <= 170)
        init_bat_pool();
    ++c;
    if (c > WarmUpState::kLastFrame) warmUp_.built = true;
}

void GameScene::make_drop_score_label() {
    eng::RefPtr<eng::ui::TextBMFont> text = label(kWhiteFont, 0.f);
    text->setName("Bat_score");
    warmUp_.dropScore.push_back(text);
}

void GameScene::make_clear_score_label() { warmUp_.clearScore.push_back(label(kWhiteFont, kPopLabelScale)); }

void GameScene::make_golden_score_label() {
    warmUp_.goldenScore.push_back(label(kGoldenFont, kPopLabelScale));
}

void GameScene::make_water_light() {
    eng::RefPtr<eng::Armature> light = eng::Armature::create("guangxiantexiao");
    if (!light) return;
    light->setName("guangxiantexiao");
    light->setPosition(0.f, 0.f);
    warmUp_.waterLight.push_back(light);
}
