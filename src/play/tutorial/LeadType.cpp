/*
 * Holds two fixed tables, one from level to guide type and one from type to picture and
 * highlighted cell. The lookups check their input, so an unknown type or level gives a null
 * pointer or an empty optional.
 */
#include "src/play/tutorial/LeadType.h"

namespace tutorial {

namespace {

struct LeadRow {
    const char* picture;
    bool highlights;
    // Read only when `highlights` is true.
    eng::Vec2 cell;
};

// The guide type is the index here, so the rows must stay in the order of the type numbers.
constexpr LeadRow kLeads[kLeadTypes] = {
    {"UI_Layout/UI/Lead/lead_first_0.png", true, {6.f, 4.f}},
    {"UI_Layout/UI/Lead/lead_rainbow.png", true, {9.f, 5.f}},
    {"UI_Layout/UI/Lead/lead_fire.png", true, {3.f, 20.f}},
    {"UI_Layout/UI/Lead/lead_magic.png", true, {0.f, 16.f}},
    {"UI_Layout/UI/Lead/lead_save.png", false, {}},
    {"UI_Layout/UI/Lead/lead_ghost.png", false, {}},
    {"UI_Layout/UI/Lead/lead_boss.png", false, {}},
};

struct LevelLead {
    int level;
    int type;
};

constexpr LevelLead kLevelLeads[] = {
    {1, kLeadFirst}, {2, kLeadRainbow}, {5, kLeadFire},  {8, kLeadMagic},
    {4, kLeadGhost}, {11, kLeadSave},   {21, kLeadBoss},
};

bool known(int type) { return type >= 0 && type < kLeadTypes; }

}  // namespace

const char* leadPicture(int type) { return known(type) ? kLeads[type].picture : nullptr; }

std::optional<eng::Vec2> leadCell(int type) {
    if (!known(type) || !kLeads[type].highlights) return std::nullopt;
    return kLeads[type].cell;
}

bool isHighlightGuide(int type) { return leadCell(type).has_value(); }

std::optional<int> leadTypeOfLevel(int level) {
    // Searched by level, so the order of the rows does not matter; level 3, for one, has no guide.
    for (const LevelLead& l : kLevelLeads)
        if (l.level == level) return l.type;
    return std::nullopt;
}

}  // namespace tutorial
