// The ten-ball booster's entry: its picture grows at the screen centre, bursts
// and sends five shots into the launcher, which gathers two seconds later.
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "src/play/board/MagicBombEffect.h"
#include "src/play/items/StartBoosters.h"

namespace {

constexpr const char* kPicture = "GetProp/show_get_props_add.png";
constexpr const char* kPictureName = "TenBallsPicture";
constexpr int kPictureZ = 10;
constexpr float kGrowSeconds = 1.f;
constexpr float kBurstScale = 1.3f;
constexpr int kShots = 5;
constexpr float kGatherAfter = 2.f;

}  // namespace

void StartBoosters::use_addtenball() {
    host_.boosterScroll();
    eng::RefPtr<eng::Sprite> picture = eng::Sprite::create(kPicture);
    // An empty sprite stands in for a picture that fails to load, because the burst and the five
    // shots hang on the actions of this node.
    if (!picture) picture = eng::Sprite::create();
    picture->setName(kPictureName);
    picture->setPosition(centre());
    picture->setScale(0.f);
    host_.boosterScreen().addChild(picture, kPictureZ);
    picture->runAction(
        eng::Sequence::create(eng::ScaleTo::create(kGrowSeconds, 1.f), eng::CallFunc::create([this] {
                                  // The burst is given the screen as its node, not the picture,
                                  // which leaves right after this call.
                                  MagicBomb_effect(host_.boosterScreen(), kBurstScale, centre());
                                  use_addten();
                              }),
                              eng::RemoveSelf::create()));
}

// The spark rain also ends here when it adds shots, instead of gathering itself. The delay runs on
// the booster node, so it outlasts the picture.
void StartBoosters::use_addten() {
    host_.boosterAddShots(kShots);
    after(kGatherAfter, [this] { host_.boosterGather(); });
}
