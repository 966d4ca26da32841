#include "src/meta/school/SchoolButtons.h"

#include <vector>

#include "src/common/ButtonClick.h"
#include "src/data/BubbleDataCenter.h"
#include "src/meta/SelectLevel.h"
#include "src/meta/StartLevel.h"
#include "src/meta/school/MagicExplain.h"
#include "src/meta/school/MagicSchool.h"

namespace school {

bool pressed(eng::ui::Widget* button, eng::ui::TouchEventType type) {
    using eng::ui::TouchEventType;
    if (type == TouchEventType::MOVED) return false;
    if (button) {
        button->stopAllActions();
        button->setScale(type == TouchEventType::BEGAN ? kPressedScale : 1.f);
    }
    return ButtonClick::acts(type);
}

void openExplain(eng::Node* map, int index) {
    if (!map) return;
    if (eng::RefPtr<MagicExplain> explain = MagicExplain::CreateExplain(index)) map->addChild(explain);
}

MagicSchool* schoolOn(eng::Node* map) {
    return map ? dynamic_cast<MagicSchool*>(map->getChildByName(kSchoolName)) : nullptr;
}

void goToLevel(eng::Node* map) {
    auto* levels = dynamic_cast<SelectLevel*>(map);
    if (!levels) return;
    BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    // Leaving for a level counts as the school's first showing, so its own
    // close does not open a second pre-level dialog.
    if (MagicSchool* school = schoolOn(map)) {
        dc.setShowMagic(true);
        school->close();
    }
    while (eng::Node* explain = map->getChildByName(kExplainName)) explain->removeFromParent();
    // An explanation opened from a pre-level dialog replaces that dialog
    // rather than stacking a second one over it.
    std::vector<eng::RefPtr<eng::Node>> preLevel;
    for (const eng::RefPtr<eng::Node>& child : map->getChildren())
        if (dynamic_cast<StartLevel*>(child.get())) preLevel.push_back(child);
    for (const eng::RefPtr<eng::Node>& dialog : preLevel) dialog->removeFromParent();
    levels->Show_StartLevelByLevel(dc.getShowMapLevel());
}

}  // namespace school
