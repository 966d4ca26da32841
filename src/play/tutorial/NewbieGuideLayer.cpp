/*
 * Stacks the clipping layer under the speech panel and passes a chosen lead type to both: the
 * picture and the pointer's place go to the panel, the hole and the closing rule to the clipping
 * layer. create() runs build() first, because setLeadType() and hole() rely on the child pointers
 * it sets.
 */
#include "src/play/tutorial/NewbieGuideLayer.h"

#include "engine/scene/Director.h"
#include "src/play/board/CCCalculate.h"
#include "src/play/tutorial/LeadType.h"

eng::RefPtr<NewbieGuideLayer> NewbieGuideLayer::create() {
    eng::RefPtr<NewbieGuideLayer> layer(new NewbieGuideLayer());
    layer->build();
    return layer;
}

void NewbieGuideLayer::build() {
    setName(kName);
    eng::RefPtr<ClippingLayer> clipping = ClippingLayer::create();
    eng::RefPtr<NewbieGuideUI> ui = NewbieGuideUI::create();
    addChild(clipping, 0);
    addChild(ui, 1);
    clipping_ = clipping.get();
    ui_ = ui.get();
    clipping_->setClose([this] { close(); }, true);
}

void NewbieGuideLayer::close() {
    // Leaving the parent can drop the last other reference, so this one keeps the layer alive
    // until the call returns.
    eng::RefPtr<NewbieGuideLayer> keep(this);
    removeFromParent();
}

void NewbieGuideLayer::setLeadType(int type, const eng::Node* board) {
    leadType_ = type;
    ui_->setLeadType(type);
    clipping_->setClose([this] { close(); }, !tutorial::isHighlightGuide(type));
    const std::optional<eng::Vec2> cell = tutorial::leadCell(type);
    if (!cell) return;
    const eng::Vec2 at = CCCalculate::Enter_pos_Back_pos_with_this(*cell, board);
    // A visible width of 1100 gives cells of 100 and a stencil of 150 by 150.
    const float d = eng::Director::getInstance().getVisibleSize().width / 11.f * kHoleCells;
    clipping_->setStencil({d, d}, at);
    ui_->setArmaturePosition(at);
}

std::optional<NewbieGuideLayer::Hole> NewbieGuideLayer::hole() const {
    const eng::Rect& r = clipping_->getHole();
    if (r.size.width <= 0.f) return std::nullopt;
    return Hole{{r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2}, r.size.width / 2};
}
