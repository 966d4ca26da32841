// The three potions the magic school brews: what each needs, how long it
// brews, what finishing it at once costs and the pictures of its
// explanation. Index 0 red, 1 yellow, 2 blue; the play screen numbers them
// from 1.
#pragma once

namespace school {

inline constexpr int kPotions = 3;

struct PotionRow {
    const char* colour;
    int need;     // ingredient bubbles of the potion's colour
    int seconds;  // brewing time
    int price;    // coins to finish a running brew at once
    const char* pricePicture;
    const char* shortPricePicture;  // the price when the coins do not reach it
    // The explanation's pictures: title, formula, time, effect text, effect, potion.
    const char* explainPictures[6];
};

inline constexpr PotionRow kPotionTable[kPotions] = {
    {"red",
     80,
     1800,
     2000,
     "UI_Layout/UI/MagicSchool2000.png",
     "UI_Layout/UI/UI_mofaxueyuan_jiage_2.png",
     {"UI_Layout/UI/formula/red_formula_title.png", "UI_Layout/UI/formula/red_formula.png",
      "UI_Layout/UI/formula/formula_thirty_minutes.png", "UI_Layout/UI/perspective_magic_text.png",
      "UI_Layout/UI/perspective_magic.png", "UI_Layout/UI/magic_red_ball.png"}},
    {"yellow",
     160,
     3600,
     3000,
     "UI_Layout/UI/MagicSchool3000.png",
     "UI_Layout/UI/UI_mofaxueyuan_jiage_3.png",
     {"UI_Layout/UI/formula/yellow_formula_title.png", "UI_Layout/UI/formula/yellow_formula.png",
      "UI_Layout/UI/formula/one_Fifteen.png", "UI_Layout/UI/flash_magic_text.png",
      "UI_Layout/UI/flash_magic.png", "UI_Layout/UI/magic_yellow_ball.png"}},
    {"blue",
     200,
     5400,
     4000,
     "UI_Layout/UI/MagicSchool4000.png",
     "UI_Layout/UI/UI_mofaxueyuan_jiage_4.png",
     {"UI_Layout/UI/formula/blue_formula_title.png", "UI_Layout/UI/formula/blue_formula.png",
      "UI_Layout/UI/formula/one_Thirty.png", "UI_Layout/UI/track_magic_text.png",
      "UI_Layout/UI/track_magic.png", "UI_Layout/UI/magic_blue_ball.png"}},
};

// Pictures shared by the school's and the explanation's buttons.
inline constexpr const char* kUsePicture = "UI_Layout/UI/shiyong.png";
inline constexpr const char* kBrewPicture = "UI_Layout/UI/shengchan.png";
inline constexpr const char* kGreyBrewPicture = "UI_Layout/UI/production_gray.png";
inline constexpr const char* kHurryPicture = "UI_Layout/UI/jiasu.png";
inline constexpr const char* kShortOfCoinsPicture = "UI_Layout/UI/dialog/MagicSchool_Buy.png";

}  // namespace school
