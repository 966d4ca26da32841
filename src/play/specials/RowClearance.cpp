/*
 * Plays a row clearance as a timed sequence on a throwaway node added to the play screen. The
 * sequence darkens, flashes and clears the row in one step, waits, then lifts the darkening and
 * removes the node.
 */
#include "src/play/specials/RowClearance.h"

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "src/play/specials/SpecialsHost.h"

namespace {

constexpr const char* kFlashPicture = "720_1040.png";
constexpr float kFlashSeconds = 0.1f;
constexpr int kFlashZ = 10;
constexpr float kDarkSeconds = 1.2f;

}  // namespace

void RowClearance::Deley_Light_or_magic(int row, bool magic) {
    // Set before the sequence is started, so the lost-level test already waits when the first step
    // runs.
    host_.setEffectsRunning();
    // Each clearance has its own runner, so several can overlap without sharing a timer.
    eng::RefPtr<eng::Node> runner = eng::Node::create();
    runner->setTag(row);
    host_.playScreen()->addChild(runner);
    SpecialsHost& host = host_;
    runner->runAction(eng::Sequence::create(eng::CallFunc::create([this, &host, row, magic] {
                                                host.darken(true);
                                                flash();
                                                host.clearOneFloor(row, magic);
                                            }),
                                            eng::DelayTime::create(kDarkSeconds),
                                            eng::CallFunc::create([&host] { host.darken(false); }),
                                            eng::RemoveSelf::create()));
}

void RowClearance::flash() {
    eng::RefPtr<eng::Sprite> white = eng::Sprite::create(kFlashPicture);
    // Without the picture only the flash is skipped; the row still clears.
    if (!white) return;
    const eng::Size size = host_.visibleSize();
    white->setScale(2.f);
    white->setPosition(size.width / 2.f, size.height / 2.f);
    host_.playScreen()->addChild(white, kFlashZ);
    white->runAction(eng::Sequence::create(eng::DelayTime::create(kFlashSeconds), eng::RemoveSelf::create()));
}
