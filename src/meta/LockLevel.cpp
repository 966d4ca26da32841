/*
 * Adds three potion slots to the dialog that StartLevel builds, with stock counts and brew state
 * read from BubbleDataCenter. The slots share chosen_, an index or -1, which taps, the random
 * preselection and a finished brew all change; refreshPotion then redraws a slot from stock,
 * choice and brew state. update runs once a frame: it lets MagicBrew finish a brew that is due, or
 * otherwise redraws the clock of the one in progress. Slot indexes are 0..2 throughout, and
 * takeChosenPotion adds 1 when it hands the choice out.
 */
#include "src/meta/LockLevel.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/scene/ClippingNode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextBMFont.h"
#include "src/common/ButtonClick.h"
#include "src/common/DialogShell.h"
#include "src/common/GameUtil.h"
#include "src/data/BubbleDataCenter.h"
#include "src/meta/school/MagicBrew.h"
#include "src/meta/school/PotionTable.h"

namespace {

using eng::ui::TouchEventType;

constexpr int kBrewing = 1;
constexpr int kFinished = 2;
constexpr const char* kChosenBg = "UI_Layout/UI/Lock/magic_bg2.png";
constexpr const char* kAvailableBg = "UI_Layout/UI/Lock/magic_bg1.png";
constexpr const char* kEmptyBg = "UI_Layout/UI/Lock/magic_bg3.png";
// Triangles in a full turn of the brew clock's face.
constexpr int kClockSegments = 64;

struct PotionSlot {
    const char* colour;
    const char* button;
    const char* picture;
    const char* choice;
    const char* frame;
    const char* help;
    const char* inStockPicture;
    const char* emptyPicture;
};

const PotionSlot kSlots[LockLevel::kPotions] = {
    {"red", "red_magic", "red_image", "red_choice", "red_frame", "Button_red_help",
     "UI_Layout/UI/Lock/level_red.png", "UI_Layout/UI/bottle/Empty_red_image.png"},
    {"yellow", "yellow_magic", "yellow_Image", "yellow_choice", "yellow_frame", "Button_yellow_help",
     "UI_Layout/UI/Lock/level_yellow.png", "UI_Layout/UI/bottle/Empty_yellow_image.png"},
    {"blue", "blue_magic", "blue_Image", "blue_choice", "blue_frame", "Button_blue_help",
     "UI_Layout/UI/Lock/level_blue.png", "UI_Layout/UI/bottle/Empty_blue_image.png"},
};

// The maker lives in a function's static, so it is constructed on first use and can be registered
// at any time, even during static initialisation elsewhere. It starts out empty, which openExplain
// tests for.
LockLevel::ExplainMaker& explainMaker() {
    static LockLevel::ExplainMaker maker;
    return maker;
}

// Potions in stock, by slot: red, yellow, blue.
int potionCount(int index) {
    const BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    // An index outside 0..2 counts as nothing in stock, so callers treat it like an empty slot.
    switch (index) {
        case 0:
            return dc.getMagic1();
        case 1:
            return dc.getMagic2();
        case 2:
            return dc.getMagic3();
        default:
            return 0;
    }
}

void setPotionCount(int index, int n) {
    BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    switch (index) {
        case 0:
            dc.setMagic1(n);
            break;
        case 1:
            dc.setMagic2(n);
            break;
        case 2:
            dc.setMagic3(n);
            break;
        default:
            break;
    }
}

// The potion being brewed, or -1.
int brewingPotion() {
    const BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    const int item = dc.getItemMagic();
    // The item is checked as well as the state because callers use the result as an index into
    // potions_ and the potion table.
    if (dc.getMagicState() != kBrewing || item < 0 || item >= LockLevel::kPotions) return -1;
    return item;
}

void show(eng::Node* node, bool on) {
    if (node) node->setVisible(on);
}

std::string clockText(int64_t seconds) {
    char text[32];
    // Hours are not wrapped into days: 3661 seconds gives 01:01:01 and 90000 gives 25:00:00.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", int(seconds / 3600), int(seconds / 60 % 60),
                  int(seconds % 60));
    return text;
}

// A pie from twelve o'clock, clockwise over `fraction` of a turn.
void drawPie(eng::DrawNode& pie, eng::Vec2 centre, float radius, float fraction) {
    pie.clear();
    // Rounding up gives a thin slice at least one triangle: a fraction of 0.01 makes 1 step, 0.5
    // makes 32. The steps divide the fraction itself, so the edge of the pie is exact and does not
    // jump by 1/64 of a turn. A fraction of 0 makes no steps, which leaves the pie empty and
    // avoids dividing by zero below.
    const int steps = int(std::ceil(kClockSegments * fraction));
    const eng::Color4F white{1.f, 1.f, 1.f, 1.f};
    for (int i = 0; i < steps; ++i) {
        // Angles start at twelve o'clock and fall, which runs clockwise. For a fraction of 0.25
        // there are 16 steps, and the last a1 is pi/2 - pi/2 = 0, three o'clock.
        const float a0 = float(M_PI) / 2 - 2 * float(M_PI) * fraction * float(i) / float(steps);
        const float a1 = float(M_PI) / 2 - 2 * float(M_PI) * fraction * float(i + 1) / float(steps);
        const eng::Vec2 tri[3] = {centre,
                                  {centre.x + radius * std::cos(a0), centre.y + radius * std::sin(a0)},
                                  {centre.x + radius * std::cos(a1), centre.y + radius * std::sin(a1)}};
        pie.drawSolidPoly(tri, 3, white);
    }
}

}  // namespace

eng::RefPtr<LockLevel> LockLevel::createLevel(int level) {
    eng::RefPtr<LockLevel> dialog(new LockLevel());
    // The potions are set up after init has succeeded, since initPotions looks up its widgets in
    // the layout named here.
    if (!dialog->init(level, "LockLevel", kLayoutFile)) return nullptr;
    dialog->initPotions();
    return dialog;
}

void LockLevel::setExplainMaker(ExplainMaker maker) { explainMaker() = std::move(maker); }

int LockLevel::explainIndex(int index) {
    const BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    // When an empty slot is asked about during a brew, the brewing potion is explained instead:
    // with no red in stock and blue brewing, index 0 gives 2. A potion in stock explains itself.
    if (potionCount(index) == 0 && dc.getMagicState() == kBrewing) return dc.getItemMagic();
    return index;
}

const char* LockLevel::countLabelName(int slot) const {
    static const char* const names[kBoosters] = {"prop1_num_fnt", "prop2_num_fnt", "prop3_num_fnt"};
    return names[slot];
}

void LockLevel::initPotions() {
    for (int i = 0; i < kPotions; ++i) setUpPotion(i);
    // The preselection comes before the refresh so that the first drawing already shows the chosen
    // slot.
    preselectPotion();
    refreshPotions();
}

void LockLevel::setUpPotion(int index) {
    const PotionSlot& slotDef = kSlots[index];
    Potion& p = potions_[index];
    p.button = widget(slotDef.button);
    p.picture = widget(slotDef.picture);
    p.choice = widget(slotDef.choice);
    p.frame = widget(slotDef.frame);
    // Widgets are kept as plain nodes, and the code that uses them checks for null or casts
    // dynamically, so a layout lacking one of them loses just that part of the slot.
    p.brew = widget((std::string(slotDef.colour) + "_brew").c_str());
    if (p.brew) {
        p.pointer = eng::ui::Helper::seekNodeByName(p.brew, std::string(slotDef.colour) + "_brew_pointer");
        p.time = eng::ui::Helper::seekNodeByName(p.brew, std::string(slotDef.colour) + "_brew_time");
        setUpClock(p);
    }
    // The index is captured by value, so one handler serves all three slots.
    DialogShell::wireButton(p.button,
                            [this, index](eng::ui::Widget*, TouchEventType t) { touchPotion(index, t); });
    DialogShell::wireButton(widget(slotDef.help),
                            [this, index](eng::ui::Widget*, TouchEventType t) { touchHelp(index, t); });
}

// The clock face shows only the part of the brew still to go: the face is
// moved under a clipping node whose stencil is a pie redrawn each frame.
void LockLevel::setUpClock(Potion& p) {
    eng::Node* ring = nullptr;
    // The ring is found by the end of its name, as the start differs by colour. The tree is
    // changed after the loop, not inside it, because removing a child would disturb the list being
    // walked.
    for (const eng::RefPtr<eng::Node>& child : p.brew->getChildren())
        if (child->getName().ends_with("_brew_ring")) ring = child.get();
    if (!ring) return;
    eng::RefPtr<eng::DrawNode> pie = eng::DrawNode::create();
    eng::RefPtr<eng::ClippingNode> clip = eng::ClippingNode::create(pie);
    // This reference keeps the ring alive between leaving its old parent and joining the clipping
    // node; without it the removal could free the ring.
    eng::RefPtr<eng::Node> keep(ring);
    ring->removeFromParent(false);
    clip->addChild(keep);
    // The clipping node takes over the ring's z order, so the face stays at the same depth among
    // its neighbours.
    p.brew->addChild(clip, keep->getLocalZOrder());
    // clock and face are set together, and not at all when there is no ring. showBrew relies on
    // this: it tests clock and then uses face.
    p.clock = pie.get();
    p.face = ring;
    if (p.pointer) {
        // The hand turns about its foot at the centre of the face.
        p.pointer->setAnchorPoint({0.5f, 0.1f});
        p.pointer->setPosition(ring->getPosition());
    }
}

void LockLevel::preselectPotion() {
    if (!BubbleDataCenter::getInstance()->isLockMagic()) return;
    std::vector<int> candidates;
    for (int i = 0; i < kPotions; ++i)
        if (potionCount(i) > 0) candidates.push_back(i);
    // The random number picks among the potions in stock, not among all slots: with yellow and
    // blue held, candidates is {1, 2} and an odd number picks blue. With nothing in stock chosen_
    // stays as it was.
    if (!candidates.empty()) chosen_ = candidates[size_t(lrand48() % long(candidates.size()))];
}

void LockLevel::refreshPotions() {
    for (int i = 0; i < kPotions; ++i) refreshPotion(i);
}

void LockLevel::refreshPotion(int index) {
    const PotionSlot& slotDef = kSlots[index];
    Potion& p = potions_[index];
    const bool held = potionCount(index) > 0;
    // Stock is checked along with the choice, so a slot that has run out is never drawn as chosen
    // even while chosen_ still names it.
    const bool chosen = held && chosen_ == index;
    const bool brewing = brewingPotion() == index;
    if (auto* button = dynamic_cast<eng::ui::Button*>(p.button))
        button->loadTextureNormal(!held ? kEmptyBg : chosen ? kChosenBg : kAvailableBg);
    // A brewing potion shows its empty bottle even when others of its kind are in stock; the
    // background still tells that some are held.
    if (auto* picture = dynamic_cast<eng::ui::ImageView*>(p.picture))
        picture->loadTexture(held && !brewing ? slotDef.inStockPicture : slotDef.emptyPicture);
    show(p.choice, chosen);
    show(p.frame, chosen);
    show(p.brew, brewing);
}

void LockLevel::choose(int index) {
    chosen_ = index;
    refreshPotions();
}

void LockLevel::update(float) {
    // One reading of the clock serves both calls, so the test for the end of the brew and the time
    // left agree.
    const int64_t now = GameUtil::getCurrentTime();
    if (school::MagicBrew::finishByTime(now))
        finishBrew();
    else if (const int brewing = brewingPotion(); brewing >= 0)
        showBrew(brewing, school::MagicBrew::remaining(now));
    const BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    const int last = dc.getItemMagic();
    // From here on the finished brew is chosen for the player, once per dialog. This also covers a
    // brew that had finished before the dialog opened, and it replaces the random preselection.
    // Without finishedShown_ the choice would come back each frame and the player could not undo
    // it.
    if (finishedShown_ || dc.getMagicState() != kFinished || last < 0 || last >= kPotions) return;
    // With none of that potion in stock the flag stays unset, so the test is made again next
    // frame.
    if (potionCount(last) <= 0) return;
    finishedShown_ = true;
    choose(last);
}

void LockLevel::showBrew(int index, int64_t remaining) {
    Potion& p = potions_[index];
    // The slot is refreshed just when its brew display is still hidden, such as when a brew begins
    // with the dialog open. Doing it each frame would reload the slot's textures for nothing.
    if (p.brew && !p.brew->isVisible()) refreshPotion(index);
    if (auto* label = dynamic_cast<eng::ui::TextBMFont*>(p.time)) label->setString(clockText(remaining));
    // The share of the brew still to go. With 900 seconds left of a 3600 second brew it is 0.25:
    // the hand stands at 90 degrees and a quarter of the face shows.
    const float fraction = float(std::llabs(remaining)) / float(school::kPotionTable[index].seconds);
    if (p.pointer) p.pointer->setRotation(360.f * fraction);
    if (!p.clock) return;
    const eng::Size s = p.face->getContentSize();
    // Half the diagonal of the scaled face, so the pie reaches the corners of the picture: a 30 by
    // 40 face gives 25.
    const float radius = 0.5f * std::hypot(s.width * p.face->getScaleX(), s.height * p.face->getScaleY());
    drawPie(*p.clock, p.face->getPosition(), radius, fraction);
}

void LockLevel::hideBrew() {
    for (Potion& p : potions_) show(p.brew, false);
}

void LockLevel::finishBrew() {
    // Hides all three clocks at once; the refresh then redraws the slots from the stock and state
    // as they are after the brew.
    hideBrew();
    refreshPotions();
}

void LockLevel::openExplain(int index) {
    if (!explainMaker() || !getParent()) return;
    // The explanation is added to the dialog's parent, so it is a sibling of this dialog and not
    // part of it. A maker that returns null opens nothing.
    if (eng::RefPtr<eng::Node> explain = explainMaker()(index)) getParent()->addChild(explain);
}

int LockLevel::takeChosenPotion() {
    // Stock is checked again here, since it may have changed after the potion was chosen. With
    // blue (index 2) chosen and 4 held, 3 remain and the result is 3; with nothing to take the
    // stock is untouched and the result is 0.
    if (chosen_ < 0 || potionCount(chosen_) <= 0) return 0;
    setPotionCount(chosen_, potionCount(chosen_) - 1);
    return chosen_ + 1;
}

void LockLevel::touchPotion(int index, TouchEventType type) {
    if (!ButtonClick::acts(type)) return;
    if (potionCount(index) <= 0) {
        openExplain(explainIndex(index));
        return;
    }
    // A tap on the chosen slot clears the choice, and a tap on another slot moves it there, so at
    // most one potion is chosen.
    choose(chosen_ == index ? -1 : index);
}

void LockLevel::touchHelp(int index, TouchEventType type) {
    if (ButtonClick::acts(type)) openExplain(explainIndex(index));
}
