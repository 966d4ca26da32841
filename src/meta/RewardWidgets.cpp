/*
 * Helpers for dialogs that look up their widgets by name. find may return null, and setPicture and
 * spin do nothing with null, so results can be passed straight on without a check.
 */
#include "src/meta/RewardWidgets.h"

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateBy.h"
#include "engine/action/Sequence.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "src/meta/GetItem.h"

namespace RewardWidgets {

eng::Node* find(eng::Node* root, const std::string& name) {
    return root ? eng::ui::Helper::seekNodeByName(root, name) : nullptr;
}

// Tries the three types in turn; a node of another type keeps its look.
void setPicture(eng::Node* node, const std::string& picture) {
    if (auto* image = dynamic_cast<eng::ui::ImageView*>(node))
        image->loadTexture(picture);
    else if (auto* button = dynamic_cast<eng::ui::Button*>(node))
        button->loadTextures(picture, picture, picture);
    else if (auto* sprite = dynamic_cast<eng::Sprite*>(node))
        sprite->setTexture(picture);
}

void spin(eng::Node* node, float seconds) {
    if (node) node->runAction(eng::RepeatForever::create(eng::RotateBy::create(seconds, 360.f)));
}

void showPopUps(eng::Node& screen, const std::vector<int>& kinds) {
    eng::Node* on = &screen;
    for (size_t i = 0; i < kinds.size(); ++i) {
        const int kind = kinds[i];
        // Takes kind by value, since the caller's list may be a temporary that is gone by the time
        // a delayed pop-up is added.
        auto add = [on, kind] {
            if (eng::RefPtr<GetItem> popUp = GetItem::CreateProps(kind, 1)) on->addChild(popUp, kPopUpZ);
        };
        // Three kinds appear at 0, 2.1 and 4.2 s. The delays are actions of the screen itself, so
        // they do not outlast the node they add to.
        if (i == 0)
            add();
        else
            screen.runAction(eng::Sequence::create(eng::DelayTime::create(kPopUpGap * float(i)),
                                                   eng::CallFunc::create(add)));
    }
}

}  // namespace RewardWidgets
