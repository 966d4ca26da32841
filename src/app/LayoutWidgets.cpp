/*
 * Holds a table that pairs each layout file with widget names, and checks a parsed widget tree
 * against one row of it. makeTable puts the rows together from literal lists and from small
 * helpers that generate families of similar names; table() keeps the result for the rest of the
 * process. missing() asks has() about each name of a row, and has() splits the name at its slashes
 * and lets seek() find one part after another. No layout is opened here: the caller brings the
 * parsed root and the matching row. Names are compared exactly, so the spelling and letter case in
 * these lists count as they stand.
 */
#include "src/app/LayoutWidgets.h"

#include <string_view>

#include "engine/ui/LayoutData.h"
#include "src/app/CAboutLayer.h"
#include "src/app/ExitGame.h"
#include "src/app/StartLayer.h"
#include "src/common/PBGameSet.h"
#include "src/common/PauseLayer.h"
#include "src/meta/AndroidLockLevel.h"
#include "src/meta/BuyCoin.h"
#include "src/meta/GetItem.h"
#include "src/meta/HeartLayer.h"
#include "src/meta/LevelReward.h"
#include "src/meta/LockLevel.h"
#include "src/meta/LoginReward.h"
#include "src/meta/OnlineLayer.h"
#include "src/meta/SelectLevel.h"
#include "src/meta/StartLevel.h"
#include "src/meta/school/MagicExplain.h"
#include "src/meta/school/MagicLock.h"
#include "src/meta/school/MagicSchool.h"
#include "src/play/rules/CGameOver.h"
#include "src/play/rules/CGameWin.h"
#include "src/play/rules/GamePotAfter.h"
#include "src/play/rules/GamePotBefore.h"
#include "src/play/rules/ResultDialog.h"
#include "src/play/tutorial/NewbieGuideUI.h"

namespace {

using Names = std::vector<std::string>;

// Takes the first list by value and appends to that copy, so neither argument of the caller
// changes. The order is a, then b, and duplicates stay.
Names joined(Names a, const Names& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The play screen's HUD layouts (their owner keeps the names to itself).
constexpr const char* kTopHud = "Vesperquill_gamelayer_1/Vesperquill_gamelayer_1.ExportJson";
constexpr const char* kBottomBar = "Vesperquill_gamelayer_item_1/Vesperquill_gamelayer_item_1.ExportJson";
constexpr const char* kLauncher = "Layout/Vesperquill_shootui_1.json";

// The index of an item also numbers its lock picture, so the order of the items matters: "rainbow"
// goes with "Image_lock_0", "fire" with "Image_lock_1" and "magic" with "Image_lock_2".
Names bottomBar() {
    Names names = {"Image_dowm_blue_bg"};
    const char* items[] = {"rainbow", "fire", "magic"};
    for (int i = 0; i < 3; ++i) {
        const std::string item = items[i];
        names.insert(names.end(), {"Button_" + item, "Image_number_" + item, "AtlasLabel_number_" + item,
                                   "Image_" + item + "_gold_num", "Image_lock_" + std::to_string(i)});
    }
    return names;
}

// The slash form asks for the page view and both buttons below "Ranking_bg"; widgets with those
// names elsewhere in the layout do not satisfy it.
Names ranking() {
    return {"Ranking_bg", "Ranking_bg/PageView_rank_page", "Ranking_bg/Button_left",
            "Ranking_bg/Button_right"};
}

// What the won and the lost dialog share.
Names resultDialog() {
    Names names =
        joined(ranking(), {"title/level_num", "bg_light2", "Bubble_Layer", "Button_exit", "Button_start"});
    // Each colour gives a path of three parts, such as "Bubble_Layer/red_Layer/red_num", and each
    // part is sought inside the widget found for the part before it.
    for (const char* colour : {"red", "yellow", "blue", "green", "violet"})
        names.push_back("Bubble_Layer/" + std::string(colour) + "_Layer/" + colour + "_num");
    return names;
}

// The pre-level dialogs; the potion dialog names its booster counts "_fnt".
Names preLevel(const std::string& countSuffix) {
    // Only the three count labels take the suffix; the other names are the same for both dialogs
    // that use this list.
    Names names = joined(
        ranking(), {"close", "star_button", "title/level_num", "difficult_light", "star1", "star2", "star3"});
    // Each row spells one booster in three ways: the complete first name, the ending after
    // "Layer_" and the ending after "Layer_No_". They differ in case and underscores, so none can
    // be derived from another.
    const char* slots[][3] = {{"add_ball", "AddBall", "BALL"},
                              {"fire_ball", "FireBall", "FIRE"},
                              {"magic_ball", "MagicBall", "MAIGC"}};
    for (int i = 0; i < 3; ++i) {
        // Widget numbers start at 1 while the rows start at 0. With the suffix "_fnt", row 0 gives
        // "lock_prop1" and "Layer_AddBall/prop1_num_fnt".
        const std::string n = std::to_string(i + 1);
        const std::string count = std::string("Layer_") + slots[i][1];
        names.insert(names.end(), {slots[i][0], count, std::string("Layer_No_") + slots[i][2],
                                   "lock_prop" + n, "Layer_PropChoice" + n, "prop" + n + "_choice",
                                   count + "/prop" + n + "_num" + countSuffix});
    }
    return names;
}

Names potions() {
    Names names;
    for (const char* c : {"red", "yellow", "blue"}) {
        const std::string colour = c;
        // The red potion's picture is spelled in lower case.
        const std::string picture = colour == "red" ? "red_image" : colour + "_Image";
        // The brew name serves as parent and as prefix: red gives "red_brew" itself and then
        // "red_brew/red_brew_pointer", "red_brew/red_brew_time" and "red_brew/red_brew_ring".
        const std::string brew = colour + "_brew";
        names.insert(names.end(), {colour + "_magic", picture, colour + "_choice", colour + "_frame",
                                   "Button_" + colour + "_help", brew, brew + "/" + brew + "_pointer",
                                   brew + "/" + brew + "_time", brew + "/" + brew + "_ring"});
    }
    return names;
}

Names magicSchool() {
    Names names = {"close",    "potion_layer", "potion_layer/magicTimeFnt", "potion_layer/ProgressBar",
                   "Fast_win", "win_text",     "potion_layer/Image_33",     "potion_layer/potion_title"};
    // Runs along with the colours, because some names carry a number and others the colour: red
    // goes with 1, yellow with 2, blue with 3. Reordering the colours would change these pairs.
    int k = 1;
    for (const char* c : {"red", "yellow", "blue"}) {
        const std::string colour = c;
        const std::string n = std::to_string(k++);
        names.insert(names.end(), {colour + "_button", "potion_item" + n, "item_rongqi" + n,
                                   colour + "_count", colour + "_Num", colour + "_get", colour + "_no"});
    }
    return names;
}

Names magicExplain() {
    return {"close",
            "explain_title",
            "Image_magic_id",
            "Image_magic_text",
            "Image_magic_shuo",
            "explain_Time",
            "Image_time_num",
            "Production_num_bubble",
            "Panel_timeless",
            "BitmapLabel_timeless",
            "ProgressBar_time",
            "Image_red_gold",
            "Image_yellow_gold",
            "Image_blue_gold",
            "red_button_5",
            "yellow_button",
            "blue_button",
            "red_button_5/Image_SC"};
}

Names levelMap() {
    Names names = {"Life_Light",
                   "Panel_Top",
                   "AtlasLabel_Life_num",
                   "Full",
                   "AtlasLabel_minute",
                   "Colon",
                   "AtlasLabel_Sec",
                   "adLife_Button",
                   "Image_64",
                   "BitmapLabel_62",
                   "addGold_Button",
                   "CountDown_Limit",
                   "Button_Limit",
                   "Image_level_Login",
                   "Image_limit",
                   "Image_level_rewad",
                   "magic_school",
                   "Button_Pets",
                   "Button_Login",
                   "Button_Level_reward",
                   "Button_xianshi",
                   SelectLevel::kScrollViewName};
    // Backgrounds count from 0, "bg0" to "bg7", and must lie below the scroll view. The difficulty
    // buttons after them count from 1 to 10 and may lie anywhere in the layout.
    for (int k = 0; k < 8; ++k)
        names.push_back(std::string(SelectLevel::kScrollViewName) + "/bg" + std::to_string(k));
    for (int gate = 1; gate <= 10; ++gate) names.push_back("Button_difficulty" + std::to_string(gate));
    return names;
}

Names loginReward() {
    Names names = {"Button_sign_confirm", "Button_reward_close",  "Image_confirm_text",
                   "Image_rainbow_ball",  "Image_add_ball",       "Image_lava_ball",
                   "Image_sprite_ball",   "Image_firee_ball",     "Image_magic_ball",
                   "Image_seven_magic",   "Image_seven_add_ball", "Image_seven_sprite_ball"};
    for (const char* day : {"one", "two", "three", "four", "five", "six", "seven"})
        names.push_back(std::string("Layer_") + day + "_day");
    // The days are written out again because the endings differ between the lists: here the last
    // one is "seven1", which gives "Image_reward_seven1_uncheck".
    for (const char* mark : {"one", "two", "three", "four", "five", "six", "seven1"})
        names.push_back(std::string("Image_reward_") + mark + "_uncheck");
    // Given in full, since only the first three names contain "_day".
    for (const char* bg : {"Image_one_day_bg", "Image_two_day_bg", "Image_three_day_bg", "Image_four_bg",
                           "Image_five_bg", "Image_six_bg", "Image_seven_bg"})
        names.push_back(bg);
    return names;
}

Names onlineReward() {
    Names names = {"time_fnt", "Button_close", "Image_get_prop4_2", "Image_show_num4_2"};
    for (int row = 1; row <= 4; ++row) {
        const std::string n = std::to_string(row);
        names.insert(names.end(),
                     {"Button_get_reward" + n, "Image_time_text" + n, "Image_get_reward_text" + n});
        // Row 4 is left out because its two pictures have names of their own, "Image_get_prop4_2"
        // and "Image_show_num4_2", already in the list above.
        if (row < 4) names.insert(names.end(), {"Image_get_prop" + n, "Image_show_num" + n});
    }
    return names;
}

// File names come from the constants of the screen classes where there is one, so a changed path
// there carries over to the table. A row with an empty name list still records that the layout
// belongs to the game; missing() returns nothing for it.
std::vector<LayoutWidgets::Entry> makeTable() {
    return {
        {StartLayer::kLayoutFile,
         {"Button_start", "ProgressBar_8", "Image_BarBg", "Button_zireRovu_moregame",
          "Button_zireRovu_about"}},
        {CAboutLayer::kLayoutFile, {"Button_exit"}},
        {ExitGame::kLayoutFile, {"Button_exit_yes", "Button_exit_no"}},
        {PBGameSet::kLayoutFile,
         {"Image_set_button", "Image_setButton_bg", "Image_setButton_bg/Button_music",
          "Image_setButton_bg/Button_sound", "Image_setButton_bg/Button_exit", "Button_music/Image_logo",
          "Button_sound/Image_logo"}},
        {PauseLayer::kLayoutFile, {"Button_Resume", "Button_exit"}},
        {SelectLevel::kLayoutFile, levelMap()},
        {StartLevel::kLayoutFile, preLevel("")},
        {LockLevel::kLayoutFile, joined(preLevel("_fnt"), potions())},
        {StartLevel::kRankingFile, {}},
        {HeartLayer::kLayoutFile, {}},
        {BuyCoin::kLayoutFile, {}},
        {LoginReward::kLayoutFile, loginReward()},
        {onlineLayer::kLayoutFile, onlineReward()},
        {LevelReward::kLayoutFile,
         {"Image_ward_name", "Image_level_reward_light", "Image_reward_element", "Image_level_num",
          "Image_level_text", "level_reward_text_num", "Button_reward_confirm", "Button_Level_Reward_Close"}},
        {GetItem::kLayoutFile, {"Image_light", "Image_fire_ball", "Label_Get_Num"}},
        {AndroidLockLevel::kLayoutFile,
         {"Panel_1", "Image_lock_jar", "Label_hour", "Label_min", "Label_sec", "Button_share",
          "Image_share_text", "Button_lock_close", "Ranking_bg", "PageView_rank_page", "Button_left",
          "Button_right"}},
        {AndroidLockLevel::kRankingFile, {}},
        {MagicSchool::kLayoutFile, magicSchool()},
        {MagicExplain::kLayoutFile, magicExplain()},
        {MagicLock::kLayoutFile, {"Button_lock_magic_yes", "lock_magic_Close"}},
        {NewbieGuideUI::kLayoutFile, {"change_world", "Image_talkBg"}},
        {kTopHud,
         {"Image_top_bg", "Image_level", "Image_level/AtlasLabel_num", "Image_holes", "Image_save",
          "Image_ghost", "Image_hit", "AtlasLabel_target", "AtlasLabel_scroe", "ProgressBar_star",
          "Button_star_1", "Button_star_2", "Button_star_3", "Image_star_1_bg", "Image_star_2_bg",
          "Image_collect_all", "Image_roof"}},
        {kBottomBar, bottomBar()},
        {kLauncher,
         {"Image_ball_0", "Image_ball_1", "Image_ball_2", "Image_ball_3", "Image_change",
          "AtlasLabel_ball_number", "Image_shoot"}},
        {GamePotBefore::kLayoutFile, {"Panel_drop_score", "Panel_drop_score_double"}},
        {GamePotAfter::kLayoutFile, {}},
        {CGameWin::kLayoutFile, joined(resultDialog(), {"Label_Score", "star1", "star2", "star3"})},
        {CGameOver::kLayoutFile, resultDialog()},
    };
}

// The first widget named `name` in the tree of `w`, itself included, in the
// order a name lookup walks it.
const eng::ui::WidgetDesc* seek(const eng::ui::WidgetDesc& w, std::string_view name) {
    // A widget is tested before its children, and each child's whole subtree before the next
    // child, so the first match in that order wins. The pointer leads into the caller's tree and
    // is valid only as long as that tree.
    if (w.name == name) return &w;
    for (const eng::ui::WidgetDesc& child : w.children)
        if (const eng::ui::WidgetDesc* found = seek(child, name)) return found;
    return nullptr;
}

// Follows a path one part at a time. For "Ranking_bg/Button_left" the first slash is at 10, so
// "Ranking_bg" is sought from the root; start becomes 11 and "Button_left" is sought below the
// widget found. Then end is 22, the length, and start becomes 23, which ends the loop.
bool has(const eng::ui::WidgetDesc& root, std::string_view path) {
    const eng::ui::WidgetDesc* at = &root;
    // The test of `at` ends the walk at the first part that is not found, before the next round
    // would dereference null.
    for (size_t start = 0; at && start <= path.size();) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        // Only the first widget with a part's name is followed; the walk does not come back to try
        // a later one of the same name. Levels in between may be skipped, as seek() searches the
        // whole subtree.
        at = seek(*at, path.substr(start, end - start));
        start = end + 1;
    }
    return at != nullptr;
}

}  // namespace

const std::vector<LayoutWidgets::Entry>& LayoutWidgets::table() {
    // Built on the first call and kept until the process ends, so the returned reference and the
    // rows in it stay valid between calls.
    static const std::vector<Entry> entries = makeTable();
    return entries;
}

// The result keeps the order of the row and gives the names as written there, with their parent
// path. Only presence is checked, not the kind of widget; an empty result means that all names
// were found.
std::vector<std::string> LayoutWidgets::missing(const eng::ui::WidgetDesc& root, const Entry& entry) {
    std::vector<std::string> out;
    for (const std::string& name : entry.names)
        if (!has(root, name)) out.push_back(name);
    return out;
}
