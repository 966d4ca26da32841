// The HUD layouts of the play screen: the top bar (level, goal, score,
// stars), the item bar at the bottom (its own layer), the launcher widget
// with its slots and shot counter, and the two pot rows. A missing layout leaves its layer
// empty and the level still plays.
#include <cstdio>

#include "engine/ui/LayoutReader.h"
#include "src/common/GameUtil.h"
#include "src/common/LabelText.h"
#include "src/play/board/Bubble.h"
#include "src/play/items/GameBottom.h"
#include "src/play/rules/GamePotAfter.h"
#include "src/play/rules/GamePotBefore.h"
#include "src/play/scene/GameScene.h"

namespace {

// Builds the fixed screen furniture around the board, in the order set by init_ui. Each loader
// finds widgets by name in a layout and fills them from the level record, the score and the
// launcher state, so those must be set before init_ui runs. The widgets found are then kept for
// later: bindTopHud stores those of the top bar in hud_, and launcher_.slots holds the bubble
// holders, the first of which also carries the halo. Lookups may come back null, and most steps
// here test for that.
constexpr const char* kTopLayout = "Vesperquill_gamelayer_1/Vesperquill_gamelayer_1.ExportJson";
constexpr const char* kLauncherLayout = "Layout/Vesperquill_shootui_1.json";
constexpr int kLauncherZ = 1;
constexpr int kTopZ = 5;
constexpr int kBottomZ = 6;
constexpr int kPotAfterZ = 2;
// ball_down puts falling bubbles into the scene at z 2, so this pot row at 4 is drawn over them.
constexpr int kPotBeforeZ = 4;
constexpr float kLevelImageRise = 15.f;
constexpr eng::Color3B kStarMarker{143, 211, 13};

// Goal icons of modes 0..3.
constexpr const char* kGoalIcons[] = {"Image_holes", "Image_save", "Image_ghost", "Image_hit"};
// Top HUD widgets that keep their shape when the bar is squeezed.
constexpr const char* kTopUnsqueezed[] = {
    "Image_level",   "Image_holes",       "Image_save",       "Image_ghost",
    "Image_hit",     "AtlasLabel_target", "AtlasLabel_scroe", "Button_star_1",
    "Button_star_2", "Button_star_3",     "Image_star_1_bg",  "Image_star_2_bg",
};
constexpr const char* kLauncherSlots[] = {"Image_ball_0", "Image_ball_1", "Image_ball_2", "Image_ball_3"};

// A null root gives null, so the result of one lookup can be passed on as the root of another.
eng::Node* find(eng::Node* root, const char* name) {
    return root ? root->findDescendantByName(name) : nullptr;
}

eng::RefPtr<eng::Node> loadLayout(const char* file) {
    return eng::ui::LayoutReader::createNodeWithFile(file);
}

void scaleX(eng::Node* node, float s) {
    if (node) node->setScaleX(s);
}

}  // namespace

void GameScene::init_ui() {
    loadTopHud();
    loadBottomBar();
    loadLauncherWidget();
    createPots();
    placeLauncherQueue();
    init_top();
}

void GameScene::loadTopHud() {
    parts_.top = eng::Layer::create();
    addChild(parts_.top, kTopZ);
    eng::RefPtr<eng::Node> root = loadLayout(kTopLayout);
    // Leaving here also skips bindTopHud, so no widgets are stored in hud_.
    if (!root) return;
    parts_.top->addChild(root);
    adjustLayoutPostion(root.get());
    root->setPosition(W_ / 2.f, H_);

    if (eng::Node* bg = find(root.get(), "Image_top_bg"); bg && bg->getContentSize().height > 0.f) {
        // Only the height is fitted to the screen. The root's vertical scale also squeezes its
        // children, so the listed widgets get the same factor across: at 0.8 they end up 0.8 wide
        // and 0.8 high, smaller but in proportion.
        float s = kTopHudFactor * H_ / bg->getContentSize().height;
        root->setScaleY(s);
        for (const char* name : kTopUnsqueezed) scaleX(find(root.get(), name), s);
    }
    if (eng::Node* level = find(root.get(), "Image_level")) {
        level->setPositionY(level->getPositionY() + kLevelImageRise);
        eng::Size size = level->getContentSize();
        if (eng::Node* number = find(level, "AtlasLabel_num")) {
            number->setPosition(size.width / 2.f - 22.f, -size.height / 2.f - 3.f);
            setLabelText(number, std::to_string(start_.level));
        }
    }
    const int mode = board_.record.mode;
    // A mode outside 0 to 3 turns no icon on.
    if (mode >= 0 && mode < int(std::size(kGoalIcons)))
        if (eng::Node* icon = find(root.get(), kGoalIcons[mode])) icon->setVisible(true);
    // Gives text such as 3:10. Two 32-bit numbers need at most 11 characters each, so with the
    // colon and the terminator 24 of the 32 bytes are used.
    char goal[32];
    std::snprintf(goal, sizeof goal, "%d:%d", score_.progress, board_.record.goalCount);
    setLabelText(find(root.get(), "AtlasLabel_target"), goal);
    setLabelText(find(root.get(), "AtlasLabel_scroe"), std::to_string(score_.score));

    // The star slots sit on the bar where their scores fall.
    if (eng::Node* bar = find(root.get(), "ProgressBar_star"); bar && board_.record.starScore3 > 0) {
        float width = bar->getContentSize().width;
        // The left edge, taking the bar's position as its centre.
        float x0 = bar->getPositionX() - width / 2.f;
        const int stars[] = {board_.record.starScore1, board_.record.starScore2};
        for (int i = 0; i < 2; ++i) {
            // With a bar 200 wide centred at 300 and a third star at 10000, a star at 2500 sits at
            // 200 + 200 * 0.25 = 250. The third slot is not moved, since its score is the full
            // width. The starScore3 test above keeps the divisor from being zero.
            float x = x0 + width * float(stars[i]) / float(board_.record.starScore3);
            std::string n = std::to_string(i + 1);
            if (eng::Node* star = find(root.get(), ("Button_star_" + n).c_str())) star->setPositionX(x);
            if (eng::Node* marker = find(root.get(), ("Image_star_" + n + "_bg").c_str())) {
                marker->setPositionX(x);
                marker->setColor(kStarMarker);
            }
        }
    }
    // Comes after the scaling because bindTopHud reads the horizontal scale back from the score
    // label.
    bindTopHud(root.get());
}

void GameScene::loadBottomBar() {
    parts_.bottom = GameBottom::create({W_, H_});
    addChild(parts_.bottom, kBottomZ);
}

void GameScene::loadLauncherWidget() {
    launcher_.widget = eng::Layer::create();
    addChild(launcher_.widget, kLauncherZ);
    eng::RefPtr<eng::Node> root = loadLayout(kLauncherLayout);
    if (!root) return;
    launcher_.widget->addChild(root);
    root->setPosition(W_ / 2.f, kLauncherYFactor * H_);
    adjustLayoutPostion(root.get());
    // Slots are matched to names by index, so there can be no more slots than names here or flags
    // in showLauncherSlots. A holder absent from the layout leaves a null slot, which users must
    // test for.
    for (size_t i = 0; i < launcher_.slots.size(); ++i)
        launcher_.slots[i] = find(root.get(), kLauncherSlots[i]);
    showLauncherSlots(false);
    if (eng::Node* hint = find(root.get(), "Image_change")) hint->setVisible(false);
    setLabelText(find(root.get(), "AtlasLabel_ball_number"), std::to_string(launcher_.shotCount));
    bindLauncherWidget(root.get());
}

// The empty holders wait hidden until the bubbles gather into them. The
// extended preview waits in slots 1 and 2; the normal layout in slot 3.
void GameScene::showLauncherSlots(bool shown) {
    const bool extended = start_.extendedPreview;
    // Shown, the extended preview gives slots 0, 1 and 2, and the normal layout gives 0 and 3;
    // with shown false all four are hidden.
    const bool visible[] = {shown, shown && extended, shown && extended, shown && !extended};
    for (size_t i = 0; i < launcher_.slots.size(); ++i)
        if (launcher_.slots[i]) launcher_.slots[i]->setVisible(visible[i]);
}

void GameScene::createPots() {
    parts_.potAfter = GamePotAfter::create({W_, H_});
    // A pot row that could not be created is skipped; the frame update tests potBefore again
    // before using it.
    if (parts_.potAfter) addChild(parts_.potAfter, kPotAfterZ);
    parts_.potBefore = GamePotBefore::create({W_, H_});
    if (parts_.potBefore) addChild(parts_.potBefore, kPotBeforeZ);
}
