// The level buttons: about sixty around the focus level at once, the rest
// one every 0.02 s in both directions so the map shows without a pause.
#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/TextBMFont.h"
#include "src/common/AdPlayer.h"
#include "src/data/BubbleDataCenter.h"
#include "src/data/LevelHeaders.h"
#include "src/meta/MapGeometry.h"
#include "src/meta/MapHooks.h"
#include "src/meta/SelectLevel.h"

namespace {

constexpr float kButtonScale = 0.6f;
constexpr int kButtonZ = 1;
constexpr int kLabelZ = 3;
constexpr float kIconScale = 1.6f;
constexpr float kIconDrop = 25.f;
// Added to the button's position in the scroll view, not to a point inside the button.
constexpr eng::Vec2 kStarOffset{-2.5f, 39.f};
constexpr float kNumberScale = 0.9f;
constexpr float kNumberGap = 7.f;
constexpr int kMagicSchoolLevel = 35;

constexpr const char* kWonPicture = "Map/level_win.png";
constexpr const char* kPlayPicture = "Map/level_play.png";
constexpr const char* kClosedPicture = "Map/n_level.png";
constexpr const char* kMagicSchoolIcon = "Map/icon/magischool_icon.png";
constexpr const char* kModeIcons[] = {"Map/classic.png", "Map/save.png", "Map/wheel.png", "Map/hit.png"};

// The item a level introduces, shown while it is the unlocked level.
struct ItemIcon {
    // Compared with the level number, which starts at 1, not with the button index.
    int level;
    const char* picture;
};
constexpr ItemIcon kItemIcons[] = {
    {2, "Map/icon/ball/rainbow_icon.png"}, {5, "Map/icon/ball/fire_icon.png"},
    {8, "Map/icon/ball/magic_icon.png"},   {10, "Map/icon/ball/add_ball_icon.png"},
    {15, "Map/icon/ball/lava_icon.png"},   {25, "Map/icon/ball/spirite.png"},
};

// A short row gives an empty cell instead of reading past its end.
std::string cellOf(const CsvRow& row, size_t column) { return column < row.size() ? row[column].second : ""; }

// Level 35 keeps its own icon whether or not it is passed. An item icon lasts only while its level
// is the unlocked one: level 5 shows the fire icon at unlocked level 5 and its mode icon from 6
// on. Null means no picture for the mode.
const char* iconPicture(int level, int unlocked) {
    if (level == kMagicSchoolLevel) return kMagicSchoolIcon;
    if (level == unlocked)
        for (const ItemIcon& item : kItemIcons)
            if (item.level == level) return item.picture;
    const int mode = LevelHeaders::getInstance()->modeAt(size_t(level - 1));
    return mode >= 0 && mode < int(std::size(kModeIcons)) ? kModeIcons[mode] : nullptr;
}

}  // namespace

void SelectLevel::buildLevelButtons(int focus) {
    BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    // A map opened without the title (tests, the harness) reads its table here.
    if (dc.getButtonList().empty()) dc.ReadButtonList();
    MapButtonsState& b = buttons_;
    b.rows = dc.getButtonList();
    // At least 1, so that index unlocked - 1 below is never negative.
    b.unlocked = std::max(dc.getLevelLock(), 1);
    b.revealed = dc.getShowMapLevel();
    b.placeholder = eng::ui::Button::create();
    b.placeholder->setVisible(false);
    // The placeholder marks entries not yet built. The list holds plain pointers, so b.placeholder
    // has to keep that button alive.
    b.list.assign(size_t(b.unlocked + 1), b.placeholder.get());
    // Without a scroll view the list stays full of placeholders, and getLevelButton() answers null
    // for each level.
    if (!scroll_) return;

    const MapGeometry::Range range = MapGeometry::immediateRange(focus, b.unlocked);
    b.first = range.first;
    b.last = range.last;
    for (int i = range.first; i < range.last; ++i)
        if (i != b.unlocked - 1) buildButton(i);
    // The unlocked level's button is built last and even when it lies outside the range, because
    // building it also places the avatar.
    buildButton(b.unlocked - 1);
    // With U = 200 and a range of [100, 160), the downward run covers 99 to 0 and the upward run
    // 160 to 198; index 199 is already built.
    b.nextDown = range.first - 1;
    b.nextUp = range.last;
    if (b.nextDown >= 0 || b.nextUp <= b.unlocked - 2)
        schedule([this](float) { buildDeferredButtons(); }, "deferred_buttons", kCoinTick);
}

void SelectLevel::buildDeferredButtons() {
    MapButtonsState& b = buttons_;
    // The index moves on even if buildButton() builds nothing, so a missing table row cannot keep
    // the schedule running forever.
    if (b.nextDown >= 0) buildButton(b.nextDown--);
    if (b.nextUp <= b.unlocked - 2) buildButton(b.nextUp++);
    if (b.nextDown < 0 && b.nextUp > b.unlocked - 2) unschedule("deferred_buttons");
}

void SelectLevel::buildButton(int index) {
    MapButtonsState& b = buttons_;
    // An entry that no longer holds the placeholder is already built; building it again would put
    // a second button on the same spot.
    if (index < 0 || index >= b.unlocked || b.list[size_t(index)] != b.placeholder.get()) return;
    if (size_t(index) >= b.rows.size()) {
        eng::log::missingAsset("CSV/LevelMapData.csv row " + std::to_string(index + 1), "no map spot");
        return;
    }
    const CsvRow& row = b.rows[size_t(index)];
    const eng::Vec2 at = MapGeometry::buttonPosition(index, csvToFloat(cellOf(row, 1)),
                                                     csvToFloat(cellOf(row, 2)), csvToInt(cellOf(row, 3)));
    const int level = index + 1;
    const std::string picture = buttonPicture(level);
    eng::RefPtr<eng::ui::Button> button = eng::ui::Button::create(picture, picture, picture);
    button->setPosition(at);
    button->setScale(kButtonScale);
    // touchLevelButton() gets the level back from this tag by subtracting 10: index 0 has tag 11
    // and gives level 1.
    button->setTag(index + kButtonTagBase);
    button->setTouchEnabled(true);
    button->addTouchEventListener(
        [this](eng::ui::Widget* w, eng::ui::TouchEventType t) { touchLevelButton(w, t); });
    scroll_->addChild(button, kButtonZ);
    addButtonIcon(button.get(), level);
    addButtonLabels(button.get(), level);

    // Stored before placeAvatar() is called, so getLevelButton() already finds the unlocked
    // level's button by then.
    b.list[size_t(index)] = button.get();
    if (level == b.unlocked) {
        b.list[size_t(b.unlocked)] = button.get();
        placeAvatar();
    }
}

std::string SelectLevel::buttonPicture(int level) const {
    const MapButtonsState& b = buttons_;
    if (level < b.unlocked) return kWonPicture;
    const bool gate = MapGeometry::gateOf(level) != 0;
    // A gate level depends on its gate alone. Any other unlocked level looks closed until it is
    // revealed: with unlocked 12 and revealed 11, button 12 starts with the closed picture.
    if ((gate && isGateClosed(level)) || (!gate && b.unlocked != b.revealed)) return kClosedPicture;
    return kPlayPicture;
}

void SelectLevel::addButtonIcon(eng::ui::Button* button, int level) const {
    const char* picture = iconPicture(level, buttons_.unlocked);
    // Without a picture an empty sprite is still added, so each button has an icon child.
    eng::RefPtr<eng::Sprite> icon = picture ? eng::Sprite::create(picture) : eng::Sprite::create();
    const eng::Size size = button->getContentSize();
    icon->setPosition(size.width / 2, size.height - kIconDrop);
    // The icon is a child of the button and shares its 0.6 scale, so it appears at 1.6 * 0.6 =
    // 0.96 of its own size.
    icon->setScale(kIconScale);
    button->addChild(icon);
}

void SelectLevel::addButtonLabels(eng::ui::Button* button, int level) {
    const eng::Vec2 at = button->getPosition();
    const int stars = BubbleDataCenter::getInstance()->getLevelStar(level);
    // Other values get no star sprite, which keeps the frame name within map_star1 to map_star3.
    if (stars >= 1 && stars <= 3) {
        char frame[32];
        std::snprintf(frame, sizeof frame, "map_star%d.png", stars);
        eng::RefPtr<eng::Sprite> star = eng::Sprite::createWithSpriteFrameName(frame);
        star->setPosition(at + kStarOffset);
        // Star and number go into the scroll view beside the button, so its scale does not shrink
        // them and their higher z keeps them above all buttons.
        scroll_->addChild(star, kLabelZ);
    }
    eng::RefPtr<eng::ui::TextBMFont> number = eng::ui::TextBMFont::create(std::to_string(level), kNumberFont);
    number->setScale(kNumberScale);
    const float half = number->getContentSize().height * kNumberScale / 2.f;
    // A number 40 points high has a scaled half height of 18 and so sits 18 + 7 = 25 below the
    // button's position.
    number->setPosition(at.x, at.y - half - kNumberGap);
    scroll_->addChild(number, kLabelZ);
}

void SelectLevel::scrollToLevel(int level) {
    eng::ui::Button* button = getLevelButton(level);
    // Does nothing for a level whose button is still waiting to be built, so the target must be in
    // the immediate range or be the unlocked level.
    if (!scroll_ || !button) return;
    scroll_->jumpToPercentVertical(MapGeometry::focusScrollPercent(
        button->getPositionY(), eng::Director::getInstance().getVisibleSize().width));
}

void SelectLevel::touchLevelButton(eng::ui::Widget* sender, eng::ui::TouchEventType type) {
    if (type != eng::ui::TouchEventType::ENDED) return;
    AdPlayer::showIntersAd();
    Show_StartLevelByLevel(sender->getTag() - 10);
}

bool SelectLevel::isGateClosed(int level) const {
    const MapHooks& hooks = MapHooks::get();
    // A level without a gate, or a gateClosed hook that is not set, counts as open.
    return MapGeometry::gateOf(level) != 0 && hooks.gateClosed && hooks.gateClosed(level);
}

eng::ui::Button* SelectLevel::getLevelButton(int level) const {
    const MapButtonsState& b = buttons_;
    // The size test covers calls made before buildLevelButtons(), when the list is still empty.
    if (level < 1 || level > b.unlocked || size_t(level) > b.list.size()) return nullptr;
    eng::ui::Button* button = b.list[size_t(level - 1)];
    return button == b.placeholder.get() ? nullptr : button;
}

int SelectLevel::getBuiltButtonCount() const {
    int n = 0;
    // Goes by level rather than by list entry, so the repeated last entry is not counted twice.
    for (int level = 1; level <= buttons_.unlocked; ++level) n += getLevelButton(level) != nullptr;
    return n;
}
