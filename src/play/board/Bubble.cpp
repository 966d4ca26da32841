/*
 * Builds a bubble from its board record and turns one kind into another. Both paths settle the
 * kind and overlay first, then choose the picture, centre the overlay sprite, fit the picture to a
 * cell and add effects. The picture has to come before the centring and fitting, which measure it.
 * Cell changes go through setpos or just_setPos, which take the board position from CCCalculate.
 */
#include "src/play/board/Bubble.h"

#include <cstdlib>

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "src/data/BubbleDataCenter.h"
#include "src/play/board/BoardGrid.h"
#include "src/play/board/BubbleNum.h"
#include "src/play/board/CCCalculate.h"

namespace {

// Indexed directly by kind, so the order must match the colour values of BubbleNum.
constexpr const char* kColourFiles[] = {
    "UI_Layout/UI/bubble/win_blue.png",   "UI_Layout/UI/bubble/win_green.png",
    "UI_Layout/UI/bubble/win_red.png",    "UI_Layout/UI/bubble/win_yellow.png",
    "UI_Layout/UI/bubble/win_violet.png",
};
constexpr const char* kDiscolorFrame = "yellow_haima_end_0.png";
constexpr const char* kPlainFrame = "02_bubbleBrightness.png";
constexpr float kMoveSeconds = 0.25f;

bool isColour(int kind) { return kind >= BubbleNum::Blue && kind <= BubbleNum::Violet; }

// Kinds that only hold a cell for something larger, or anchor the board.
bool isInvisibleCell(int kind) {
    return kind == BubbleNum::Ceiling || kind == BubbleNum::BossPart || kind == BubbleNum::WheelHub ||
           kind == BubbleNum::AnimalPart;
}

const char* specialFrame(int kind) {
    switch (kind) {
        case BubbleNum::Lava:
            return "14_lavaBubbleDown.png";
        case BubbleNum::Rainbow:
            return "08_rainbowBubble.png";
        case BubbleNum::Magic:
            return "Magic_ball.png";
        case BubbleNum::Lightning:
        case BubbleNum::ThreeEye:
        case BubbleNum::Zombie:
        case BubbleNum::Gear:
            return "Balllighting.png";
        case BubbleNum::BlackHole:
            return "blackHole01.png";
        case BubbleNum::Black:
            return "00_blackBubble.png";
        case BubbleNum::Bomb:
            return "09_bubble_bomb_down.png";
        default:
            // Kinds without a frame of their own, such as Fire and AddThree, get the plain one
            // beneath their effect.
            return kPlainFrame;
    }
}

int randomColour() {
    int count = BubbleDataCenter::getInstance()->getColorCount();
    // A colour count of 5 gives 0 to 4. A count of zero or less is treated as 1, which avoids a
    // modulo by zero and gives colour 0.
    return static_cast<int>(lrand48() % (count > 0 ? count : 1));
}

// (W / 22) * 0.7 * 1.2 * 1.5, the 1.2 (and a fire ball's 1.1) held in single
// precision as the flight tuning always was.
int flightSteps(float width, int kind) {
    // A width of 640 gives a radius of about 29.09 and a product of about 36.65, cut to 36 steps;
    // a fire ball gets about 26.88, cut to 26.
    float radius = width / 22.f;
    double last = kind == BubbleNum::Fire ? static_cast<double>(1.1f) : 1.5;
    return static_cast<int>(radius * 0.7 * static_cast<double>(1.2f) * last);
}

}  // namespace

Bubble::Bubble() = default;

eng::RefPtr<Bubble> Bubble::create(const BallObj& ball) {
    eng::RefPtr<Bubble> bubble(new Bubble());
    bubble->init(ball);
    return bubble;
}

void Bubble::init(const BallObj& ball) {
    overlay_ = eng::Sprite::create();
    addChild(overlay_);

    eng::Size visible = eng::Director::getInstance().getVisibleSize();
    screenW = visible.width;
    screenH = visible.height;
    kind = ball.kind;
    steps = flightSteps(screenW, kind);

    overlay = ball.overlay;
    // For these overlays the record's kind is dropped and a random colour takes its place.
    if (overlay == Overlay::BatCarrier || overlay == Overlay::Discolor) kind = randomColour();
    // Cloud arrives as a kind but lives on as an overlay: the bubble beneath becomes an ordinary
    // random colour, and the overlay is what still marks it as clouded.
    if (kind == BubbleNum::Cloud) {
        overlay = Overlay::Cloud;
        addCloud();
        kind = randomColour();
    }
    // AnimalPart is also drawn invisible but does not get this mark.
    hiddenBig = kind == BubbleNum::Ceiling || kind == BubbleNum::BossPart || kind == BubbleNum::WheelHub;

    showKindPicture();
    overlay_->setPosition(centre());

    if (kind == BubbleNum::Fire) addFireEffect();
    if (kind == BubbleNum::BlackHole) addBlackHoleEffect();
    if (kind == BubbleNum::AddThree) addAddThreeEffect();
    if (kind == BubbleNum::ThreeEye) addThreeEyeEffect();
    if (kind == BubbleNum::Magic) addMagicEffect();
    if (overlay == Overlay::BatCarrier) addBat();
    if (overlay == Overlay::Discolor) playDiscolorStart();

    m_pos = {static_cast<float>(ball.col), static_cast<float>(ball.row)};
    fitToCell();

    if (kind == BubbleNum::Gear) addGearEffect();
    if (kind == BubbleNum::Lightning) addLightningEffect();
    if (kind == BubbleNum::Zombie) addZombieEffect();

    setpos(m_pos);
}

void Bubble::change_type(int k) {
    setRotation(0.f);
    // A colour-changing bubble keeps its overlay and running actions when it steps to another
    // colour. For other bubbles stopAllActions also cancels a pending Deley_change_type or an
    // unfinished slide to a cell.
    if (overlay != Overlay::Discolor) {
        overlay = Overlay::None;
        overlay_->setVisible(false);
        stopAllActions();
    }
    // Kinds past the colours cannot carry a colour change, so Discolor ends here too, though its
    // running actions are not stopped.
    if (k > BubbleNum::Violet) {
        overlay = Overlay::None;
        overlay_->setVisible(false);
    }
    // The old kind's effects go before the new ones are added, or the two would overlap.
    Clear_all_effect();

    kind = k;
    // Flight steps and lives follow the kind as they do when a bubble is made
    // (a Fire ball takes fewer steps a frame and lasts two walls).
    steps = flightSteps(screenW, k);
    // A bubble already at 0 lives stays there, so changing its kind does not revive it; turning
    // into a black hole is the exception and sets 3 regardless.
    if (lives > 0) lives = 1;
    if (k == BubbleNum::BlackHole) lives = 3;
    if (k == BubbleNum::Ceiling || k == BubbleNum::WheelHub) hiddenBig = true;

    showKindPicture();
    overlay_->setPosition(centre());
    fitToCell();

    if (k == BubbleNum::Fire) addFireEffect();
    if (k == BubbleNum::AddThree) addAddThreeEffect();
    if (k == BubbleNum::Magic) addMagicEffect();
    if (k == BubbleNum::Lava) addLavaEffect();
    if (k == BubbleNum::Zombie) addZombieEffect();
    if (k == BubbleNum::Lightning) addLightningEffect();
}

void Bubble::Deley_change_type(int k, float delay) {
    // The wait is an action on the bubble itself, so stopping its actions in the meantime drops
    // the change.
    runAction(eng::Sequence::create(eng::DelayTime::create(delay),
                                    eng::CallFunc::create([this, k] { change_type(k); })));
}

void Bubble::change_to_Zombie() { change_type(BubbleNum::Zombie); }

void Bubble::setpos(eng::Vec2 cell) {
    m_pos = cell;
    setPosition(CCCalculate::Enter_pos_Back_pos(cell));
}

// The cell changes at once even while the picture is still sliding. Without animate the node does
// not move, and the caller has to place it at the returned point.
eng::Vec2 Bubble::just_setPos(eng::Vec2 cell, bool animate) {
    m_pos = cell;
    setLocalZOrder(1);
    eng::Vec2 target = CCCalculate::Enter_pos_Back_pos(cell);
    if (animate) runAction(eng::MoveTo::create(kMoveSeconds, target));
    return target;
}

void Bubble::showKindPicture() {
    if (!isColour(kind)) {
        setSpriteFrame(specialFrame(kind));
        if (isInvisibleCell(kind)) setVisible(false);
    } else if (overlay == Overlay::Discolor) {
        // One frame serves all colours here; the child sprite plays the colour-changing animation.
        setSpriteFrame(kDiscolorFrame);
    } else {
        setTexture(kColourFiles[kind]);
    }
}

// On a screen 660 wide a cell is 60, so a colour picture 50 wide loses its 2 pixels of rim and is
// scaled by 60 / 48 = 1.25.
void Bubble::fitToCell() {
    // Colour pictures carry a one-pixel rim on each side that cells overlap.
    float rim = kind <= BubbleNum::Violet ? 2.f : 0.f;
    eng::Size size = getContentSize();
    float sx = 1.f;
    float sy = 1.f;
    // A missing picture has no size; it keeps scale 1 rather than a wild one.
    if (size.width - rim > 0.f && size.height - rim > 0.f) {
        sx = cellSize() / (size.width - rim);
        sy = cellSize() / (size.height - rim);
    }
    setScaleX(sx);
    setScaleY(sy);
    // Discolor is shown at its own size, while baseScale below still records the fitted scale.
    if (overlay == Overlay::Discolor) setScale(1.f);
    baseScale = sx;
}

float Bubble::cellSize() const { return screenW / static_cast<float>(BoardGrid::kColumns); }

// Uses the unscaled size of the current picture, so it has to be asked again after each picture
// change.
eng::Vec2 Bubble::centre() const {
    eng::Size size = getContentSize();
    return {size.width / 2.f, size.height / 2.f};
}

void Bubble::raiseZ() { setLocalZOrder(getLocalZOrder() + 1); }
