// Effect sheets: the frames that skeletal animations and particles name in
// the committed descriptions under res/ that carry no drawing hints of their
// own, drawn by what their names say (owl, witch, star, fire, lightning,
// swirl, cloud, jar, heart, coin) or as a glowing orb. Sheets the game loads
// that no description fills get one frame so they are valid. Whatever
// og_skelart draws from hints is left to it.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "tools/artgen/Assets.h"
#include "tools/artgen/Kit.h"

namespace art {

namespace {

// Gives a picture to names that would otherwise have none, by guessing a subject from the name
// itself. addEffects registers sheets, skeleton frames, loose files, particle textures and last
// the sheets that are still empty. For frames and loose files, themeOf picks the subject, sizeOf
// the side length and hueOf a colour, and themed paints the result. The catalog is the shared
// state: a name it already holds is skipped, so whatever was registered earlier stays and the
// order of the passes matters.
constexpr double kPi = 3.14159265358979323846;

enum class Theme { Owl, Witch, Star, Fire, Bolt, Swirl, Cloud, Jar, Heart, Coin, Orb };

// Searches for each key anywhere in the lower-cased text, and the first hit in table order wins,
// not the leftmost in the text: starlight is a Star because star is listed before light. Short
// keys also match inside longer words, so a new key can change the theme of existing names. No hit
// gives Orb.
Theme themeOf(std::string text) {
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char can have outside ASCII.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char ch) { return std::tolower(ch); });
    const struct {
        const char* key;
        Theme theme;
    } keys[] = {{"maotouying", Theme::Owl}, {"owl", Theme::Owl},       {"xiaomaonv", Theme::Witch},
                {"witch", Theme::Witch},    {"daiji/", Theme::Witch},  {"xingji", Theme::Star},
                {"star", Theme::Star},      {"xing", Theme::Star},     {"huo", Theme::Fire},
                {"fire", Theme::Fire},      {"hyq", Theme::Fire},      {"lava", Theme::Fire},
                {"hbq", Theme::Fire},       {"shandian", Theme::Bolt}, {"light", Theme::Bolt},
                {"sj_", Theme::Bolt},       {"heidong", Theme::Swirl}, {"hole", Theme::Swirl},
                {"mfq", Theme::Swirl},      {"yun", Theme::Cloud},     {"cloud", Theme::Cloud},
                {"smoke", Theme::Cloud},    {"guanzi", Theme::Jar},    {"jar", Theme::Jar},
                {"db_xx", Theme::Heart},    {"heart", Theme::Heart},   {"life", Theme::Heart},
                {"gold", Theme::Coin},      {"coin", Theme::Coin}};
    for (const auto& k : keys)
        if (text.find(k.key) != std::string::npos) return k.theme;
    return Theme::Orb;
}

Rgba hueOf(const std::string& name) {
    static const uint32_t hues[] = {0x7ad0ff, 0xff8af0, 0xffe070, 0x9dff6a, 0xb48aff, 0xff9a5a};
    // The colour follows from the name alone, so a name keeps its colour whichever sheet it is on.
    // The 6 is the length of hues and has to change with it.
    return hex(hues[seedOf(name) % 6]);
}

// Robe, head, hat and eyes overlap in that order. At 160 by 160 the head spans 46 to 88, so it
// covers the robe's top at 80, and the hat's brim at 53 hides the crown of the head.
void witch(cairo_t* cr, double w, double h) {
    const double cx = w / 2;
    cairo_move_to(cr, cx - w * 0.3, h * 0.95);
    cairo_line_to(cr, cx - w * 0.12, h * 0.5);
    cairo_line_to(cr, cx + w * 0.12, h * 0.5);
    cairo_line_to(cr, cx + w * 0.3, h * 0.95);
    cairo_close_path(cr);
    fillVertical(cr, h * 0.5, h, hex(0x6a3ad0), hex(0x2a1070));
    cairo_new_path(cr);
    cairo_arc(cr, cx, h * 0.42, w * 0.13, 0, 2 * kPi);
    setColor(cr, hex(0xffe0c8));
    cairo_fill(cr);
    cairo_move_to(cr, cx - w * 0.28, h * 0.33);
    cairo_line_to(cr, cx + w * 0.28, h * 0.33);
    cairo_line_to(cr, cx + w * 0.05, h * 0.04);
    cairo_close_path(cr);
    fillVertical(cr, 0, h * 0.33, hex(0x8a4cff), hex(0x3a1a8a));
    cairo_new_path(cr);
    starPath(cr, cx + w * 0.02, h * 0.22, w * 0.05, w * 0.022, 5);
    setColor(cr, palette::kGold);
    cairo_fill(cr);
    for (double s : {-1.0, 1.0}) {
        cairo_arc(cr, cx + s * w * 0.05, h * 0.42, w * 0.02, 0, 2 * kPi);
        setColor(cr, palette::kInk);
        cairo_fill(cr);
    }
}

void swirl(cairo_t* cr, double w, double h, const Rgba& c) {
    const double cx = w / 2, cy = h / 2;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int arm = 0; arm < 4; ++arm) {
        // The path must be empty here: the first cairo_line_to of an arm then acts as a move.
        // Otherwise it would draw a line from wherever the path last ended.
        cairo_new_path(cr);
        for (int i = 0; i <= 24; ++i) {
            // Along an arm the distance grows evenly to 0.46w while the angle turns by 3.4
            // radians, about 195 degrees, in 24 short segments. At a width of 96 the arm ends 44.2
            // from the centre, and half the line width brings it to 47.5 of 48.
            double t = i / 24.0, a = arm * kPi / 2 + t * 3.4, d = w * 0.46 * t;
            cairo_line_to(cr, cx + d * std::cos(a), cy + d * std::sin(a));
        }
        cairo_set_line_width(cr, w * 0.07);
        setColor(cr, c.withAlpha(0.75));
        cairo_stroke(cr);
    }
    glow(cr, cx, cy, w * 0.25, {1, 1, 1, 0.8});
}

// r is 95% of half the shorter side, 45.6 for a 96 pixel frame, which leaves a thin clear margin.
// The colour c is used only by Orb; the other themes have fixed colours.
void themed(cairo_t* cr, double w, double h, Theme theme, const Rgba& c) {
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 * 0.95;
    switch (theme) {
        case Theme::Owl:
            drawOwl(cr, w, h);
            break;
        case Theme::Witch:
            witch(cr, w, h);
            break;
        case Theme::Star:
            glow(cr, cx, cy, r, hex(0xfff0a0, 0.6));
            drawStar(cr, cx, cy, r * 0.7, true);
            break;
        case Theme::Fire:
            glow(cr, cx, cy, r, hex(0xff7a2a, 0.8));
            glow(cr, cx, cy + r * 0.1, r * 0.55, hex(0xfff0a0, 0.9));
            break;
        case Theme::Bolt:
            glow(cr, cx, cy, r, hex(0x8ad0ff, 0.7));
            boltPath(cr, cx, cy, r * 1.6);
            setColor(cr, hex(0xfffbe0));
            cairo_fill(cr);
            break;
        case Theme::Swirl:
            swirl(cr, w, h, hex(0xb06cff));
            break;
        case Theme::Cloud:
            for (int i = 0; i < 4; ++i)
                glow(cr, cx + r * 0.35 * std::cos(i * 1.7), cy + r * 0.25 * std::sin(i * 1.7), r * 0.6,
                     {1, 1, 1, 0.6});
            break;
        case Theme::Jar:
            // The seed is a constant word, so all jars show the same bottle.
            drawBottle(cr, w, h, static_cast<int>(seedOf("jar") % 3), false);
            break;
        case Theme::Heart:
            drawHeart(cr, cx, cy, r * 0.6, hex(0xff3a5a));
            break;
        case Theme::Coin:
            drawCoin(cr, cx, cy, r * 0.7);
            break;
        case Theme::Orb:
            glow(cr, cx, cy, r, c.withAlpha(0.8));
            glow(cr, cx, cy, r * 0.4, {1, 1, 1, 0.9});
            sparkle(cr, cx + r * 0.3, cy - r * 0.3, r * 0.35, {1, 1, 1, 0.9});
            break;
    }
}

int sizeOf(Theme theme) {
    switch (theme) {
        case Theme::Owl:
        case Theme::Witch:
            return 160;
        case Theme::Jar:
            return 120;
        default:
            return 96;
    }
}

// A name is looked up across the catalog before anything is added, so a frame that exists already
// is left alone. context helps to choose the theme but not the colour. The space between context
// and name stops a key from matching across the join.
void addThemedFrame(Catalog& c, const std::string& plist, const std::string& name,
                    const std::string& context) {
    if (c.hasFrame(name)) return;
    const Theme theme = themeOf(context + " " + name);
    const Rgba col = hueOf(name);
    const int s = sizeOf(theme);
    c.frame(plist, name, s, s,
            [theme, col](cairo_t* cr, double w, double h) { themed(cr, w, h, theme, col); });
}

// Drops the folder and the extension: SJDBXX/SJDBXX1.plist becomes SJDBXX1. Without a dot, rfind
// gives npos and the whole base name is kept.
std::string stemOf(const std::string& path) {
    auto slash = path.rfind('/');
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    return base.substr(0, base.rfind('.'));
}

// Keeps the folder, unlike stemOf: JJXJL/JJXJL1.plist becomes JJXJL/JJXJL1.png.
std::string withPng(const std::string& plist) { return plist.substr(0, plist.rfind('.')) + ".png"; }

}  // namespace

void addEffects(Catalog& c, const Inputs& in) {
    // Pages named by the preload table win over the default beside the description.
    for (const auto& e : in.effects)
        if (!in.isDrawnFromHints(e.atlas)) c.sheet(e.atlas, e.picture);
    for (const auto& sk : in.skeletons) {
        for (const auto& a : sk.atlases)
            if (!c.hasSheet(a)) c.sheet(a, withPng(a));
        // A skeleton without atlases puts its frames on the bubble sheet. When it has atlases this
        // string stays empty and is not used.
        const std::string target = sk.atlases.empty() ? std::string(kBubbleSheet) : "";
        for (size_t i = 0; i < sk.frames.size(); ++i) {
            // Frames are dealt out to the atlases in turn: with two atlases, frames 0, 2 and 4 go
            // to the first and 1 and 3 to the second. Testing for an empty list first also
            // prevents a modulo by zero.
            const std::string& plist = sk.atlases.empty() ? target : sk.atlases[i % sk.atlases.size()];
            addThemedFrame(c, plist, sk.frames[i], sk.path);
        }
        for (const auto& f : sk.files) {
            if (c.hasFile(f)) continue;
            // The skeleton's path takes part in the match, so a file with a plain name still gets
            // the subject its folder suggests.
            const Theme theme = themeOf(sk.path + " " + f);
            const Rgba col = hueOf(f);
            const int s = sizeOf(theme);
            c.file(f, s, s, [theme, col](cairo_t* cr, double w, double h) { themed(cr, w, h, theme, col); });
        }
    }
    for (const auto& tex : in.particleTextures) {
        if (c.hasFile(tex)) continue;
        // Only star or not star matters for particles. Any other theme, even Fire or Heart,
        // becomes a soft round glow.
        const bool star = themeOf(tex) == Theme::Star;
        c.file(tex, 32, 32, [star](cairo_t* cr, double w, double h) {
            // White, so the emitter's colours tint it.
            if (star) {
                sparkle(cr, w / 2, h / 2, w / 2, {1, 1, 1, 1});
            } else {
                glow(cr, w / 2, h / 2, w / 2, {1, 1, 1, 1});
            }
        });
    }

    // Sheets the game loads by name; each needs at least one frame to be a valid sheet.
    const char* named[] = {"SJDBXX/SJDBXX1.plist",
                           "JJXJL/JJXJL1.plist",
                           "UI_CGCG/UI_CGCG1.plist",
                           "MFQ_Effect/MFQ_Effect1.plist",
                           "MFQ_Effect/MFQ_Effect2.plist",
                           "MFQ_Effect/MFQ_Effect3.plist",
                           "MFQ_Effect/MFQ_Effect4.plist",
                           "Particle/Win/UI_xingji_Effect1.plist",
                           "Particle/LevelLock/guanzi_ui0.plist",
                           "Particle/Level_guanzi/guanzi0.plist",
                           "Particle/guankai/guanka0.plist",
                           "Particle/xiaomaonv/xiaomaonv0.plist",
                           "UI_XSYD_Am/UI_XSYD_Am0.plist",
                           "UI_maotouying/UI_maotouying0.plist"};
    // Runs last, so that a sheet already filled by a skeleton above is seen as filled and gets no
    // extra frame.
    for (const char* plist : named) {
        if (in.isDrawnFromHints(plist)) continue;
        if (!c.hasSheet(plist)) c.sheet(plist, withPng(plist));
        // at throws for an unknown key, so the line before has to register the sheet first. An
        // empty SJDBXX/SJDBXX1.plist gets a frame called SJDBXX1.png; no key matches it, so it is
        // a 96 pixel orb.
        if (c.sheets().at(plist).frames.empty()) addThemedFrame(c, plist, stemOf(plist) + ".png", plist);
    }
}

}  // namespace art
