// The level's guide: the darkened screen with a hole over the bubble to hit,
// or a panel that explains the level's mode, shown once as play starts.
#include "src/play/board/Bubble.h"
#include "src/play/board/BubbleNum.h"
#include "src/play/scene/GameScene.h"
#include "src/play/tutorial/LeadType.h"
#include "src/play/tutorial/NewbieGuideLayer.h"

void GameScene::FBguide() {
    if (!start_.tutorial) return;
    start_.tutorial = false;
    eng::RefPtr<NewbieGuideLayer> guide = NewbieGuideLayer::create();
    addChild(guide, NewbieGuideLayer::kZOrder);
    const std::optional<int> type = tutorial::leadTypeOfLevel(start_.level);
    if (!type) return;
    // The first guide points at a red group: the first shot is red.
    if (*type == tutorial::kLeadFirst && !launcher_.queue.empty()) {
        launcher_.queue.front()->change_type(BubbleNum::Red);
        change_halo();
    }
    guide->setLeadType(*type, boardNode());
    // A mode guide's closing tap goes on to the screen, which lets it pass.
    if (!tutorial::isHighlightGuide(*type)) ignoreNextTouch();
}
