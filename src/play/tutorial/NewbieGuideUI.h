// The talking part of a guide: the speech panel of "UI_Layout/LeadUi_1.json"
// with the lead type's picture, and the pointer animation that sits on the
// hole (hidden until placed).
#pragma once

#include "engine/anim/Armature.h"
#include "engine/scene/Scene.h"

class NewbieGuideUI : public eng::Layer {
public:
    static constexpr const char* kLayoutFile = "UI_Layout/LeadUi_1.json";
    static constexpr const char* kPointer = "UI_XSYD_Am";
    static constexpr int kPointerZ = 10;

    static eng::RefPtr<NewbieGuideUI> create();

    void setLeadType(int type);
    // Shows the pointer at full size on `position`.
    void setArmaturePosition(eng::Vec2 position);
    eng::Armature* getPointer() const { return pointer_; }

protected:
    NewbieGuideUI() = default;

private:
    void build();

    eng::Node* layout_ = nullptr;
    eng::Armature* pointer_ = nullptr;
    int leadType_ = -1;
};
