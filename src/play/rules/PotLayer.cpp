/*
 * Holds a pot layout at its rest point, with its timeline and a tagged jiggle running on it. A
 * missing layout file is replaced by an empty node, so layout_ can be used unchecked, while
 * timeline_ may be null and is tested.
 */
#include "src/play/rules/PotLayer.h"

#include "engine/action/MoveBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/ui/LayoutReader.h"
#include "src/common/GameUtil.h"

namespace {

const eng::Vec2 kShakeOffset{2.f, 3.f};

}  // namespace

PotLayer::PotLayer(eng::Size visible, const std::string& file, std::string idleName)
    : visible_(visible), idleName_(std::move(idleName)) {
    setContentSize(visible);
    layout_ = eng::ui::LayoutReader::createNodeWithFile(file);
    if (layout_) {
        adjustLayoutPostion(layout_.get());
    } else {
        layout_ = eng::Node::create();
    }
    rest_ = {visible.width / 2.f, kRestYFactor * visible.height};
    layout_->setPosition(rest_);
    addChild(layout_);
    timeline_ = eng::ui::LayoutReader::createTimeline(file);
    if (timeline_) layout_->runAction(timeline_.get());
}

void PotLayer::start_shake() {
    if (timeline_) timeline_->play("Animation0", true);
    // Each pair of moves cancels out, (2, 3) and back, so the layout does not drift.
    auto jiggle = eng::RepeatForever::create(eng::Sequence::create(
        eng::MoveBy::create(kShakeStep, kShakeOffset), eng::MoveBy::create(kShakeStep, -kShakeOffset)));
    jiggle->setTag(kShakeTag);
    layout_->runAction(jiggle.get());
}

void PotLayer::showIdleFirstFrame() {
    if (!timeline_) return;
    // Playing and pausing at once holds the idle timeline at its start.
    timeline_->play(idleName_, false);
    timeline_->pause();
}

void PotLayer::stopLayoutShake() {
    // The timeline runs on the layout too and must survive.
    layout_->stopAllActionsByTag(kShakeTag);
    // The jiggle may be cut off in mid-move, so the offset is cleared here.
    layout_->setPosition(rest_);
}
