// Every UI layout the game loads: it parses cleanly, holds the widgets the
// game looks up (by name, with the type the game casts to), the timelines
// the game plays with sensible lengths, and keeps what it shows on the
// 720 x 1280 design screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/Shutdown.h"
#include "engine/core/Log.h"
#include "engine/render/SdlRenderer.h"
#include "engine/res/FileUtils.h"
#include "engine/res/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutParser.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"
#include "src/common/GameUtil.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using eng::Vec2;
using eng::ui::WidgetDesc;
using T = eng::ui::WidgetType;

// The adjacent literals join at compile time, so OG_SOURCE_DIR has to expand to a string literal.
// The table's file names are relative to this folder, and the unlisted-layout check walks it.
const std::string kRes = OG_SOURCE_DIR "/res";
// Searched only by the on-screen tests, after kRes. The parameterised LayoutFile tests search kRes
// alone and so don't depend on this folder.
const std::string kBuildRes = OG_BUILD_RES_DIR;

// One widget a layout has to contain. findPath reads the path and the lookup test then compares
// the type.
struct Need {
    const char* path;  // "Name", or "Ancestor/Name" when it must lie inside another widget
    // Compared for equality with the type in the parsed description, so a related widget type
    // doesn't satisfy the entry.
    T type;
};

// A named timeline range and the length it may have. Both bounds are inclusive, and the length is
// worked out from the range's frames and the timeline's frame rate.
struct Anim {
    const char* name;
    float minSeconds, maxSeconds;
};

// One row of the table. The LayoutFile tests use the file, widgets and animations, while the
// on-screen tests use the file and rootAt.
struct Case {
    // Relative to kRes with forward slashes. The same string is the loader's argument, the source
    // of the test's name and the key matched against the files found on disk, so it has to be
    // spelled exactly like the file.
    const char* file;
    // Applied by place() after the tree is built, so it decides whether the off-screen check
    // passes. A layout drawn around its own origin needs an offset such as {360, 120}, where 360
    // is the middle of the 720 wide screen.
    Vec2 rootAt;  // where the game puts the layout's root
    std::vector<Need> widgets;
    std::vector<Anim> animations;
};

// The ranking panel is part of several layouts, so its entries are kept here and joined into each
// of those rows. A change here affects the pre-level, result, ranking and locked-level rows
// together.
std::vector<Need> rankingNeeds() {
    return {{"Ranking_bg", T::ImageView},
            {"Ranking_bg/PageView_rank_page", T::PageView},
            {"Ranking_bg/Button_left", T::Button},
            {"Ranking_bg/Button_right", T::Button}};
}

// Takes the first list by value and appends to that copy, so the caller's list stays as it was and
// the result has to be assigned or returned. Entries are not checked for duplicates; a repeated
// one is simply looked up twice.
std::vector<Need> join(std::vector<Need> a, const std::vector<Need>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Builds the entries for the three boosters, one Prop_Layer entry plus six for each booster, 19 in
// all. bitmapCounts picks how the counts are drawn: the first booster's is Layer_AddBall/prop1_num
// as a TextAtlas, or Layer_AddBall/prop1_num_fnt as a TextBMFont.
std::vector<Need> boosterNeeds(bool bitmapCounts) {
    std::vector<Need> out = {{"Prop_Layer", T::Layout}};
    // The three arrays run in parallel: index k has to mean the same booster in each. The names
    // are matched exactly against the layout, so even a spelling such as MAIGC has to stay equal
    // to the one in the file.
    const char* buttons[] = {"add_ball", "fire_ball", "magic_ball"};
    const char* counts[] = {"Layer_AddBall", "Layer_FireBall", "Layer_MagicBall"};
    const char* empties[] = {"Layer_No_BALL", "Layer_No_FIRE", "Layer_No_MAIGC"};
    static std::vector<std::string> names;  // keeps the composed paths alive
    for (int k = 0; k < 3; ++k) {
        // The arrays count from 0 but the numbered widgets count from 1, so k = 0 gives
        // lock_prop1, Layer_PropChoice1/prop1_choice and the prop1 count.
        const std::string n = std::to_string(k + 1);
        names.push_back(std::string("Prop_Layer/") + buttons[k]);
        out.push_back({names.back().c_str(), T::Button});
        names.push_back(std::string("Prop_Layer/") + counts[k]);
        out.push_back({names.back().c_str(), T::Layout});
        names.push_back(std::string("Prop_Layer/") + empties[k]);
        out.push_back({names.back().c_str(), T::Layout});
        names.push_back("Prop_Layer/lock_prop" + n);
        out.push_back({names.back().c_str(), T::ImageView});
        names.push_back("Layer_PropChoice" + n + "/prop" + n + "_choice");
        out.push_back({names.back().c_str(), T::ImageView});
        names.push_back(std::string(counts[k]) + "/prop" + n + (bitmapCounts ? "_num_fnt" : "_num"));
        out.push_back({names.back().c_str(), bitmapCounts ? T::TextBMFont : T::TextAtlas});
    }
    return out;
}

// The two pre-level layouts share the first 30 entries: 7 here, 19 for the boosters and 4 for the
// ranking panel. With potions set, 17 more are added for the potion widgets, making 47.
std::vector<Need> preLevelNeeds(bool potions) {
    std::vector<Need> out = {{"close", T::Button},
                             {"star_button", T::Button},
                             {"title/level_num", T::TextAtlas},
                             {"difficult_light", T::ImageView},
                             {"star1", T::ImageView},
                             {"star2", T::ImageView},
                             {"star3", T::ImageView}};
    // The potions flag goes on to boosterNeeds as bitmapCounts, so the layout with potions is also
    // the one whose booster counts have to be bitmap fonts.
    out = join(join(out, boosterNeeds(potions)), rankingNeeds());
    if (potions)
        out = join(out, {{"red_magic", T::Button},
                         {"yellow_magic", T::Button},
                         {"blue_magic", T::Button},
                         {"red_image", T::ImageView},
                         {"yellow_Image", T::ImageView},
                         {"blue_Image", T::ImageView},
                         {"red_choice", T::ImageView},
                         {"yellow_choice", T::ImageView},
                         {"blue_choice", T::ImageView},
                         {"red_frame", T::ImageView},
                         {"yellow_frame", T::ImageView},
                         {"blue_frame", T::ImageView},
                         {"Button_red_help", T::Button},
                         {"Button_yellow_help", T::Button},
                         {"Button_blue_help", T::Button},
                         {"red_brew/red_brew_time", T::TextBMFont},
                         {"yellow_brew/yellow_brew_ring", T::ImageView}});
    return out;
}

// Entries common to the win and game-over layouts. Each colour gives a row and a number inside it,
// so red adds Bubble_Layer/red_Layer and red_Layer/red_num. With 5 fixed entries, 10 for the
// colours and 4 for the ranking panel the list has 19.
std::vector<Need> resultNeeds() {
    std::vector<Need> out = {{"Button_exit", T::Button},
                             {"Button_start", T::Button},
                             {"title/level_num", T::TextAtlas},
                             {"bg_light2", T::ImageView},
                             {"Bubble_Layer", T::Layout}};
    const char* colours[] = {"red", "yellow", "blue", "green", "violet"};
    static std::vector<std::string> names;
    // The number's path starts at the colour row, not at Bubble_Layer, because findPath
    // understands a single ancestor only. The row's own entry is what ties it to Bubble_Layer.
    for (const char* c : colours) {
        names.push_back(std::string("Bubble_Layer/") + c + "_Layer");
        out.push_back({names.back().c_str(), T::Layout});
        names.push_back(std::string(c) + "_Layer/" + c + "_num");
        out.push_back({names.back().c_str(), T::TextAtlas});
    }
    return join(out, rankingNeeds());
}

// The one table behind both the parameterised tests and the loops over all layouts. It is a static
// inside a function, built on the first call, so it doesn't depend on the initialisation order of
// other globals.
const std::vector<Case>& cases() {
    // A new layout needs a row here. Empty lists are allowed: the widget lookups then have nothing
    // to check, but the file is still parsed, tested for repeated names and unknown track nodes,
    // measured against the screen and rendered.
    static const std::vector<Case> all = {
        {"Start/Main_1.json",
         {0, 0},
         {{"Button_start", T::Button},
          {"ProgressBar_8", T::LoadingBar},
          {"Image_BarBg", T::ImageView},
          {"Button_zireRovu_moregame", T::Button},
          {"Button_zireRovu_about", T::Button}},
         {}},
        {"Layout/Music_Setting_1.json",
         {0, 0},
         {{"Image_set_button", T::ImageView},
          {"Image_setButton_bg", T::ImageView},
          {"Image_setButton_bg/Button_music", T::Button},
          {"Image_setButton_bg/Button_sound", T::Button},
          {"Image_setButton_bg/Button_exit", T::Button},
          {"Button_music/Image_logo", T::ImageView},
          {"Button_sound/Image_logo", T::ImageView}},
         {{"open", 0.2f, 0.45f}, {"close", 0.15f, 0.35f}}},
        {"UI_Layout/Vesperquill_pause_1.json",
         {0, 0},
         {{"Panel_1", T::Layout}, {"Button_Resume", T::Button}, {"Button_exit", T::Button}},
         {}},
        {"UI_Layout/ExitGame_1.json",
         {0, 0},
         {{"Panel_1", T::Layout}, {"Button_exit_yes", T::Button}, {"Button_exit_no", T::Button}},
         {}},
        {"UI_Layout/ZireRovu_1.json", {0, 0}, {{"Button_exit", T::Button}}, {}},
        {"Vesperquill_gamelayer_1/Vesperquill_gamelayer_1.ExportJson",
         {360, 1280},
         {{"Image_level/AtlasLabel_num", T::TextAtlas},
          {"Image_top_bg", T::ImageView},
          {"Image_progressbg", T::ImageView},
          {"Image_star_bg", T::ImageView},
          {"ProgressBar_star", T::LoadingBar},
          {"Button_star_1", T::Button},
          {"Button_star_2", T::Button},
          {"Button_star_3", T::Button},
          {"Image_star_1_bg", T::ImageView},
          {"Image_star_2_bg", T::ImageView},
          {"Image_holes", T::ImageView},
          {"Image_save", T::ImageView},
          {"Image_ghost", T::ImageView},
          {"Image_hit", T::ImageView},
          {"AtlasLabel_target", T::TextAtlas},
          {"AtlasLabel_scroe", T::TextBMFont},
          {"Image_collect_all", T::ImageView},
          {"Image_roof", T::ImageView}},
         {}},
        {"Vesperquill_gamelayer_item_1/Vesperquill_gamelayer_item_1.ExportJson",
         {0, 0},
         {{"Image_dowm_blue_bg", T::ImageView},
          {"Button_rainbow", T::Button},
          {"Button_fire", T::Button},
          {"Button_magic", T::Button},
          {"AtlasLabel_number_rainbow", T::TextAtlas},
          {"AtlasLabel_number_fire", T::TextAtlas},
          {"AtlasLabel_number_magic", T::TextAtlas},
          {"Image_number_rainbow", T::ImageView},
          {"Image_number_fire", T::ImageView},
          {"Image_number_magic", T::ImageView},
          {"Button_Buy_rianbow", T::Button},
          {"Button_Buy_fire", T::Button},
          {"Button_Buy_magic", T::Button},
          {"Image_lock_0", T::ImageView},
          {"Image_lock_1", T::ImageView},
          {"Image_lock_2", T::ImageView},
          {"Image_lock_0_day", T::ImageView},
          {"Image_lock_1_day", T::ImageView},
          {"Image_lock_3_day", T::ImageView},
          {"Image_rainbow_gold_num", T::ImageView},
          {"Image_fire_gold_num", T::ImageView},
          {"Image_magic_gold_num", T::ImageView}},
         {}},
        {"Layout/Vesperquill_shootui_1.json",
         {360, 420},
         {{"Image_ball_0", T::ImageView},
          {"Image_ball_1", T::ImageView},
          {"Image_ball_2", T::ImageView},
          {"Image_ball_3", T::ImageView},
          {"Image_change", T::ImageView},
          {"Image_shoot", T::ImageView},
          {"AtlasLabel_ball_number", T::TextBMFont}},
         {}},
        {"Layout/Vesperquill_poton_1.json", {360, 120}, {}, {{"daiji", 1.f, 3.f}, {"Animation0", 0.5f, 2.f}}},
        {"Layout/Vesperquill_pot_1.json",
         {360, 120},
         {{"Panel_drop_score", T::Layout}, {"Panel_drop_score_double", T::Layout}},
         {{"daiji_1", 1.f, 3.f}, {"Animation0", 0.5f, 2.f}}},
        {"UI_Layout/GameWin_1.json",
         {0, 0},
         join(resultNeeds(), {{"Panel_32", T::Layout},
                              {"Label_Score", T::Text},
                              {"star1", T::ImageView},
                              {"star2", T::ImageView},
                              {"star3", T::ImageView}}),
         {{"Animation1", 0.4f, 1.f}, {"Animation3", 1.f, 4.f}}},
        {"UI_Layout/GameOver.json",
         {0, 0},
         join(resultNeeds(), {{"Panel_65", T::Layout}, {"Image_Xin", T::ImageView}}),
         {}},
        {"UI_Layout/RankingUi.json", {0, 0}, rankingNeeds(), {}},
        {"Map/MapLevel_1.json",
         {0, 0},
         {{"ScrollView_Select", T::ScrollView},
          {"ScrollView_Select/bg0", T::ImageView},
          {"ScrollView_Select/bg7", T::ImageView},
          {"ScrollView_Select/Button_difficulty1", T::Button},
          {"ScrollView_Select/Button_difficulty10", T::Button},
          {"Panel_Top", T::Layout},
          {"Life/AtlasLabel_Life_num", T::TextAtlas},
          {"Panel_Top/Full", T::Text},
          {"Panel_Top/AtlasLabel_minute", T::TextAtlas},
          {"Panel_Top/Colon", T::TextAtlas},
          {"Panel_Top/AtlasLabel_Sec", T::TextAtlas},
          {"Panel_Top/adLife_Button", T::Button},
          {"Panel_Top/Life_Light", T::ImageView},
          {"Panel_Top/Image_64", T::ImageView},
          {"Panel_Top/BitmapLabel_62", T::TextBMFont},
          {"Panel_Top/addGold_Button", T::Button},
          {"magic_school", T::Button},
          {"Button_Pets", T::Button},
          {"Button_Login", T::Button},
          {"Button_Level_reward", T::Button},
          {"Button_Limit", T::Button},
          {"Button_xianshi", T::Button},
          {"Image_level_rewad", T::ImageView},
          {"Image_level_Login", T::ImageView},
          {"Image_limit", T::ImageView},
          {"CountDown_Limit", T::TextAtlas}},
         {}},
        {"UI_Layout/start_Level_1.json", {0, 0}, preLevelNeeds(false), {}},
        {"UI_Layout/start_Level_2.json", {0, 0}, preLevelNeeds(true), {}},
        {"UI_Layout/AddLife_1.json", {0, 0}, {}, {}},
        {"UI_Layout/DailyReward_1.json",
         {0, 0},
         {{"Button_sign_confirm", T::Button},
          {"Button_reward_close", T::Button},
          {"Image_confirm_text", T::ImageView},
          {"Layer_one_day/Image_reward_one_uncheck", T::ImageView},
          {"Layer_two_day/Image_two_day_bg", T::ImageView},
          {"Layer_three_day/Image_lava_ball", T::ImageView},
          {"Layer_four_day/Image_four_bg", T::ImageView},
          {"Layer_five_day/Image_firee_ball", T::ImageView},
          {"Layer_six_day/Image_magic_ball", T::ImageView},
          {"Image_one_day_bg", T::ImageView},
          {"Image_three_day_bg", T::ImageView},
          {"Image_five_bg", T::ImageView},
          {"Image_six_bg", T::ImageView},
          {"Image_rainbow_ball", T::ImageView},
          {"Image_add_ball", T::ImageView},
          {"Image_sprite_ball", T::ImageView},
          {"Image_reward_two_uncheck", T::ImageView},
          {"Image_reward_three_uncheck", T::ImageView},
          {"Image_reward_four_uncheck", T::ImageView},
          {"Image_reward_five_uncheck", T::ImageView},
          {"Image_reward_six_uncheck", T::ImageView},
          {"Layer_seven_day/Image_seven_bg", T::ImageView},
          {"Layer_seven_day/Image_reward_seven1_uncheck", T::ImageView},
          {"Layer_seven_day/Image_seven_magic", T::ImageView},
          {"Layer_seven_day/Image_seven_add_ball", T::ImageView},
          {"Layer_seven_day/Image_seven_sprite_ball", T::ImageView}},
         {}},
        {"UI_Layout/OnLine_1.json",
         {0, 0},
         {{"Button_close", T::Button},
          {"time_fnt", T::TextBMFont},
          {"Button_get_reward1", T::Button},
          {"Button_get_reward2", T::Button},
          {"Button_get_reward3", T::Button},
          {"Button_get_reward4", T::Button},
          {"Image_get_prop1", T::ImageView},
          {"Image_get_prop2", T::ImageView},
          {"Image_get_prop3", T::ImageView},
          {"Image_get_prop4_2", T::ImageView},
          {"Image_time_text1", T::ImageView},
          {"Image_time_text4", T::ImageView},
          {"Image_show_num1", T::ImageView},
          {"Image_show_num2", T::ImageView},
          {"Image_show_num3", T::ImageView},
          {"Image_show_num4_2", T::ImageView},
          {"Image_get_reward_text1", T::ImageView},
          {"Image_get_reward_text4", T::ImageView},
          {"Image_time_bg1", T::ImageView},
          {"Image_time_bg4", T::ImageView}},
         {}},
        {"UI_Layout/LevelReward_1.json",
         {0, 0},
         {{"Image_level_reward_light", T::ImageView},
          {"Image_ward_name", T::ImageView},
          {"Image_level_num", T::ImageView},
          {"Image_reward_element", T::ImageView},
          {"Image_level_text", T::ImageView},
          {"level_reward_text_num", T::ImageView},
          {"Button_Level_Reward_Close", T::Button},
          {"Button_reward_confirm", T::Button}},
         {}},
        {"GetProp/ShowProp_Light_1.json",
         {0, 0},
         {{"Image_light", T::ImageView}, {"Image_fire_ball", T::ImageView}, {"Label_Get_Num", T::Text}},
         {}},
        {"UI_Layout/Buy_Gold_1.json", {0, 0}, {}, {}},
        {"UI_Layout/shop_Dj.json", {0, 0}, {}, {}},
        {"UI_Layout/MagicSchool_1.json",
         {0, 0},
         {{"close", T::Button},
          {"red_button", T::Button},
          {"yellow_button", T::Button},
          {"blue_button", T::Button},
          {"potion_item1", T::Button},
          {"potion_item2", T::Button},
          {"potion_item3", T::Button},
          {"red_Num", T::TextAtlas},
          {"yellow_Num", T::TextAtlas},
          {"blue_Num", T::TextAtlas},
          {"red_count", T::TextAtlas},
          {"item_rongqi1", T::ImageView},
          {"item_rongqi2", T::ImageView},
          {"item_rongqi3", T::ImageView},
          {"red_get", T::ImageView},
          {"red_no", T::ImageView},
          {"yellow_get", T::ImageView},
          {"yellow_no", T::ImageView},
          {"blue_get", T::ImageView},
          {"blue_no", T::ImageView},
          {"potion_layer", T::Layout},
          {"potion_layer/magicTimeFnt", T::TextBMFont},
          {"potion_layer/ProgressBar", T::LoadingBar},
          {"potion_layer/Fast_win", T::Button},
          {"Fast_win/win_text", T::ImageView},
          {"potion_layer/Image_33", T::ImageView},
          {"potion_layer/potion_title", T::ImageView}},
         {}},
        {"UI_Layout/MagicSchool_5.json",
         {0, 0},
         {{"explain_title", T::ImageView},
          {"Image_magic_id", T::ImageView},
          {"Image_magic_text", T::ImageView},
          {"Image_magic_shuo", T::ImageView},
          {"explain_Time", T::ImageView},
          {"Image_time_num", T::ImageView},
          {"Production_num_bubble", T::TextAtlas},
          {"Panel_timeless", T::Layout},
          {"Panel_timeless/BitmapLabel_timeless", T::TextBMFont},
          {"Panel_timeless/ProgressBar_time", T::LoadingBar},
          {"Image_red_gold", T::ImageView},
          {"Image_yellow_gold", T::ImageView},
          {"Image_blue_gold", T::ImageView},
          {"close", T::Button},
          {"red_button_5/Image_SC", T::ImageView},
          {"yellow_button/Image_SC", T::ImageView},
          {"blue_button/Image_SC", T::ImageView}},
         {}},
        {"UI_Layout/LockMagic_1.json",
         {0, 0},
         {{"Button_lock_magic_yes", T::Button}, {"lock_magic_Close", T::Button}},
         {}},
        {"UI_Layout/LeadUi_1.json",
         {0, 0},
         {{"change_world", T::ImageView}, {"Image_talkBg", T::ImageView}},
         {}},
        {"UI_Layout/LcokLevel_1.json",
         {0, 0},
         join({{"Button_lock_close", T::Button},
               {"Button_share", T::Button},
               {"Image_share_text", T::ImageView},
               {"Panel_1/Image_lock_jar", T::ImageView},
               {"Label_hour", T::Text},
               {"Label_min", T::Text},
               {"Label_sec", T::Text}},
              rankingNeeds()),
         {}},
    };
    return all;
}

// Binary mode keeps the bytes as they are on disk, with no newline translation. A file that can't
// be opened gives an empty string rather than an error, since the stream's iterator is then at its
// end from the start.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Depth-first search that tests a widget before its children and returns the first exact match,
// the starting widget included. When a name is repeated, the later ones can't be reached this way.
// The pointer leads into the caller's tree and is valid only as long as that tree.
const WidgetDesc* findDesc(const WidgetDesc& d, const std::string& name) {
    if (d.name == name) return &d;
    for (const WidgetDesc& c : d.children)
        if (const WidgetDesc* f = findDesc(c, name)) return f;
    return nullptr;
}

// "Ancestor/Name": Name below Ancestor; "Name": anywhere.
const WidgetDesc* findPath(const WidgetDesc& root, const std::string& path) {
    // Only the first slash splits the path. For A/B/C the search inside A would be for a widget
    // literally named B/C, so entries can give one ancestor at most.
    const size_t slash = path.find('/');
    if (slash == std::string::npos) return findDesc(root, path);
    // This takes the first widget with the ancestor's name and doesn't try another if the child is
    // missing below it, so the ancestor's name should be unique in the layout.
    const WidgetDesc* above = findDesc(root, path.substr(0, slash));
    if (!above) return nullptr;
    // The search starts at the children so that the ancestor can't match itself. It goes to any
    // depth, so Panel_Top/Full is found even when other widgets lie between the two.
    for (const WidgetDesc& c : above->children)
        if (const WidgetDesc* f = findDesc(c, path.substr(slash + 1))) return f;
    return nullptr;
}

// Runs each test once per table row, on the parsed description only; no nodes are built here.
// SetUp loads the row's layout into data for the test bodies.
class LayoutFile : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        eng::FileUtils::getInstance().setSearchPaths({kRes});
        data = eng::ui::LayoutReader::loadData(GetParam().file);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the bodies can use data
        // without a null check. TearDown still runs in that case.
        ASSERT_TRUE(data) << GetParam().file;
    }
    void TearDown() override { eng::shutdown(); }
    std::shared_ptr<const eng::ui::LayoutData> data;
};

// Calls the parser directly on the file's bytes, because its result carries the error text and the
// count of skipped parts. A parse can succeed and still have left parts out, so ok and
// skippedParts are checked separately.
TEST_P(LayoutFile, ParsesWithNothingLeftOut) {
    const std::string bytes = readFile(kRes + "/" + GetParam().file);
    eng::ui::LayoutData parsed;
    const eng::ui::LayoutParseResult r = eng::ui::LayoutParser::parse(bytes.data(), bytes.size(), parsed);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.skippedParts, 0) << "first part left out: " << r.firstSkipped;
}

TEST_P(LayoutFile, LoadingLogsNoMissingAsset) {
    // SetUp has already loaded this file. Without the purge the second load could be answered from
    // the cache and would say nothing about missing assets.
    eng::ui::LayoutReader::purgeCache();
    // The counter is compared with its own earlier value, not with zero, so whatever was counted
    // before this load doesn't matter.
    const size_t before = eng::log::missingAssetCount();
    EXPECT_TRUE(eng::ui::LayoutReader::loadData(GetParam().file));
    EXPECT_EQ(eng::log::missingAssetCount(), before);
}

TEST_P(LayoutFile, HoldsTheWidgetsTheGameLooksUp) {
    for (const Need& need : GetParam().widgets) {
        const WidgetDesc* w = findPath(data->root, need.path);
        // Has to be fatal because the next line reads through w. The test therefore stops at the
        // first missing widget, while a wrong type is reported and the loop goes on.
        ASSERT_NE(w, nullptr) << need.path;
        // Cast to int so that a mismatch is printed as two plain numbers.
        EXPECT_EQ(static_cast<int>(w->type), static_cast<int>(need.type)) << need.path;
    }
}

// A search from the root that stops at the first match, like findDesc, can't tell two widgets of
// the same name apart. This test counts every name in the tree, not just those in the table.
TEST_P(LayoutFile, NamesAreUniqueWhereTheGameSeeksFromTheRoot) {
    // Repeated names are allowed only for pictures looked up inside their own
    // button (switch logos, production marks) and the colour-count rows.
    const std::set<std::string> allowed = {"Image_logo", "Image_SC"};
    std::multiset<std::string> seen;
    // An explicit stack walks the whole tree, root included. The order doesn't matter because
    // names are only counted, and the pointers hold because the tree isn't changed meanwhile.
    std::vector<const WidgetDesc*> todo = {&data->root};
    while (!todo.empty()) {
        const WidgetDesc* d = todo.back();
        todo.pop_back();
        // Widgets without a name can't be looked up by one, so any number of them is fine.
        if (!d->name.empty()) seen.insert(d->name);
        for (const WidgetDesc& c : d->children) todo.push_back(&c);
    }
    // Going through a set of the distinct names reports a repeated name once, with its count,
    // instead of once per copy.
    for (const std::string& name : std::set<std::string>(seen.begin(), seen.end())) {
        if (allowed.count(name)) continue;
        EXPECT_EQ(seen.count(name), 1u) << name;
    }
}

TEST_P(LayoutFile, PlaysTheTimelinesTheGameNames) {
    const eng::ui::TimelineDesc& tl = data->timeline;
    for (const Anim& a : GetParam().animations) {
        const eng::ui::AnimationRange* range = tl.findAnimation(a.name);
        ASSERT_NE(range, nullptr) << a.name;
        // Frames divided by frames per second. At a frame rate of 60, a range from 0 to 18 lasts
        // 0.3 seconds, which fits the 0.2 to 0.45 allowed for the settings menu's open.
        const float seconds = static_cast<float>(range->end - range->start) / tl.frameRate;
        EXPECT_GE(seconds, a.minSeconds) << a.name;
        EXPECT_LE(seconds, a.maxSeconds) << a.name;
    }
    // Runs for every layout, even one with no animations listed. A track names its target widget,
    // so renaming a widget without its track shows up here.
    for (const eng::ui::Track& track : tl.tracks)
        EXPECT_NE(findDesc(data->root, track.node), nullptr) << "track of unknown node " << track.node;
}

INSTANTIATE_TEST_SUITE_P(Every, LayoutFile, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter name, and the names must differ from each other.
                             // Start/Main_1.json becomes Start_Main_1_json, so two files that
                             // differ only in punctuation would clash.
                             std::string n = info.param.file;
                             std::replace_if(
                                 n.begin(), n.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return n;
                         });

// Compares the table with the disk both ways: a .json file in res must have a row, and a row's
// file must exist.
TEST(LayoutFiles, EveryLayoutInResIsChecked) {
    std::set<std::string> listed;
    for (const Case& c : cases()) listed.insert(c.file);
    for (const auto& entry : fs::recursive_directory_iterator(kRes)) {
        // The match is exact, so files ending in .ExportJson are passed over here. Those in the
        // table are still covered by the existence check at the end.
        if (entry.path().extension() != ".json") continue;
        // generic_string gives forward slashes on every platform, as the table has them.
        const std::string rel = fs::relative(entry.path(), kRes).generic_string();
        // Compared with the path relative to res, so only the file at the top of the folder is
        // exempt.
        if (rel == "levelHeaders.json") continue;
        EXPECT_TRUE(listed.count(rel)) << rel << " is not in the table";
    }
    for (const std::string& file : listed) EXPECT_TRUE(fs::exists(kRes + "/" + file)) << file;
}

// --- built trees on the screen ---------------------------------------------------

bool isPicture(const eng::Node& n) {
    return dynamic_cast<const eng::ui::Widget*>(&n) && !dynamic_cast<const eng::ui::Layout*>(&n);
}

// Builds real node trees from the same table, which brings in what the parsed descriptions can't
// show: final positions, visibility and drawing.
class LayoutOnScreen : public ogtest::EngineTest {
protected:
    void SetUp() override {
        // The committed layouts first, the generated pictures after them.
        eng::FileUtils::getInstance().setSearchPaths({kRes, kBuildRes});
    }

    // The tree as the game shows it: loaded, shifted, put in place.
    static eng::RefPtr<eng::Node> place(const Case& c) {
        eng::RefPtr<eng::Node> root = eng::ui::LayoutReader::createNodeWithFile(c.file);
        // A failed load is passed on as null, which both callers turn into a fatal failure naming
        // the file.
        if (!root) return root;
        GameUtil::adjustLayoutPostion(root.get());
        // Set last, so the root ends up at rootAt whatever the adjustment did to its position.
        root->setPosition(c.rootAt);
        return root;
    }

    // Visible pictures and labels whose box leaves the screen by more than
    // `bleed` pixels; scrolled and paged content is left out.
    static void offScreen(const eng::Node& n, float bleed, std::vector<std::string>& out) {
        // Leaving here drops the whole subtree, since the children of a hidden node aren't shown
        // either. Widgets hidden when the layout loads are therefore not measured.
        if (!n.isVisible()) return;
        if (isPicture(n)) {
            const eng::Size s = n.getContentSize();
            // Position, scale and rotation of the node and its ancestors are all in this
            // transform, so the four corners have to be mapped one by one. If all four are inside
            // the screen's rectangle, so is the whole box.
            const eng::AffineTransform t = n.nodeToWorldTransform();
            for (Vec2 corner : {Vec2(0, 0), Vec2(s.width, 0), Vec2(0, s.height), Vec2(s.width, s.height)}) {
                const Vec2 p = t.apply(corner);
                // With a bleed of 24, x may run from -24 to 744 and y from -24 to 1304. One corner
                // outside is enough.
                if (p.x < -bleed || p.x > 720 + bleed || p.y < -bleed || p.y > 1280 + bleed) {
                    out.push_back(n.getName());
                    // Stops after the first bad corner so that a node is listed once, not up to
                    // four times.
                    break;
                }
            }
        }
        // Comes after the measurement, so only the content of a scrolling or paged view is left
        // out.
        if (dynamic_cast<const eng::ui::ScrollView*>(&n) || dynamic_cast<const eng::ui::PageView*>(&n))
            return;
        for (const auto& c : n.getChildren()) offScreen(*c, bleed, out);
    }
};

TEST_F(LayoutOnScreen, WhatEachLayoutShowsStaysOnTheScreen) {
    for (const Case& c : cases()) {
        eng::RefPtr<eng::Node> root = place(c);
        ASSERT_TRUE(root) << c.file;
        std::vector<std::string> out;
        // The root has no parent here, so world coordinates are those of the design screen.
        offScreen(*root, 24.f, out);
        // Non-fatal, so one run lists every stray widget of every layout.
        for (const std::string& name : out) ADD_FAILURE() << c.file << ": " << name << " leaves the screen";
    }
}

// Renders each layout offscreen into build/layout_shots/ for a look, and
// checks that something was drawn. Needs the generated pictures.
TEST_F(LayoutOnScreen, RendersEveryLayout) {
    // One generated picture stands for the whole set: if it is absent the test is skipped, not
    // failed.
    if (!fs::exists(kBuildRes + "/ui/panel_large.png"))
        GTEST_SKIP() << "no generated pictures in " << kBuildRes;
    // Half the design size in each direction, which keeps the 720 x 1280 proportions.
    auto renderer = eng::SdlRenderer::createOffscreen(360, 640);
    ASSERT_TRUE(renderer);
    const fs::path shots = fs::path(OG_BUILD_DIR) / "layout_shots";
    fs::create_directories(shots);
    for (const Case& c : cases()) {
        eng::RefPtr<eng::Scene> scene = eng::Scene::create();
        eng::RefPtr<eng::Node> root = place(c);
        ASSERT_TRUE(root) << c.file;
        scene->addChild(root.get());
        eng::Director& director = eng::Director::getInstance();
        // The first layout has to start the director unless a scene is already running; the later
        // ones replace the scene before them.
        if (director.getRunningScene())
            director.replaceScene(scene.get());
        else
            director.runWithScene(scene.get());
        frames(1);
        eng::Director::getInstance().render(*renderer);
        eng::Image image;
        ASSERT_TRUE(renderer->readPixels(image)) << c.file;
        std::string name = c.file;
        // Puts all shots flat in one folder. Start/Main_1.json is saved as Start_Main_1.json.png.
        std::replace(name.begin(), name.end(), '/', '_');
        image.savePng((shots / (name + ".png")).string());
        std::set<uint32_t> colours;
        // Samples a grid of every 16th pixel, 23 by 40 points for a 360 x 640 image, which is
        // enough to tell a drawn screen from a blank one. Details smaller than the grid may be
        // missed.
        for (int y = 0; y < image.height(); y += 16)
            for (int x = 0; x < image.width(); x += 16) {
                const eng::Color4B p = image.pixel(x, y);
                // Packs the three channels into one number, so 255, 128, 0 becomes 0xFF8000. Alpha
                // is left out, so pixels that differ only in alpha count as one colour.
                colours.insert(uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b);
            }
        // A blank frame gives a single colour. At least three are asked for, so a plain background
        // with one flat shape on it doesn't pass either.
        EXPECT_GT(colours.size(), 2u) << c.file << " draws nothing";
    }
}

}  // namespace
