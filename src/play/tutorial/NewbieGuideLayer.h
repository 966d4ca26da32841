// A guide over the play screen: the darkened screen with its hole, the
// speech panel and the pointer. It lives until its first accepted tap.
#pragma once

#include <optional>

#include "engine/scene/Scene.h"
#include "src/play/tutorial/ClippingLayer.h"
#include "src/play/tutorial/NewbieGuideUI.h"

class NewbieGuideLayer : public eng::Layer {
public:
    static constexpr const char* kName = "NewbieGuideLayer";
    static constexpr int kZOrder = 153;
    // The hole is this many cell widths across (a cell is a visible width / 11).
    static constexpr float kHoleCells = 1.5f;

    static eng::RefPtr<NewbieGuideLayer> create();

    // `board` is the board node whose cells the hole is placed on (null: the screen's origin).
    void setLeadType(int type, const eng::Node* board);
    // -1 until a type is set.
    int getLeadType() const { return leadType_; }
    NewbieGuideUI* getLeadUiLayer() const { return ui_; }
    ClippingLayer* getClippingLayer() const { return clipping_; }

    struct Hole {
        eng::Vec2 centre;
        float radius = 0.f;
    };
    // The hole, or nothing for a guide without one.
    std::optional<Hole> hole() const;

protected:
    NewbieGuideLayer() = default;

private:
    void build();
    void close();

    ClippingLayer* clipping_ = nullptr;
    NewbieGuideUI* ui_ = nullptr;
    int leadType_ = -1;
};
