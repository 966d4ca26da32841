// Aiming with the keys: the keyboard's touch draws the line a finger's touch
// at the same point draws, Space fires a shot that lands, Tab swaps, and the
// keys rest while play is not in front.
#include "src/play/scene/KeyboardAim.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "play/aim/AimFixture.h"
#include "src/common/PauseLayer.h"

namespace {

using eng::KeyCode;

// Queued keys and touches wait here until a frame runs, so a test has to step frames between
// queueing an event and checking its effect.
eng::EventDispatcher& events() { return eng::Director::getInstance().getEventDispatcher(); }

// What the screen shows of an aim.
struct AimView {
    eng::Vec2 dir;
    CellKey target;
    std::vector<eng::Vec2> dots;
    eng::Vec2 end;
};

// Copies the values out of the live aim state, so a view taken of the finger's line can still be
// compared after the keys have drawn their own. The two checks do not stop the test; they mark a
// view taken while no line is shown or the line ends on no bubble.
AimView viewOf(const GameScene& play) {
    const AimState& aim = play.aimState();
    EXPECT_TRUE(aim.dots->shown);
    EXPECT_NE(aim.aimTarget, nullptr);
    AimView v{aim.aimDir, aim.aimTargetIt, {}, aim.dots->lastWalk().end};
    for (const AimWalk::Dot& d : aim.dots->lastWalk().dots) v.dots.push_back(d.at);
    return v;
}

// A point `reach` pixels from the launcher, `tenths` of a degree from the right.
eng::Vec2 onRay(const GameScene& play, int tenths, float reach) {
    // For example, 1000 tenths is 100 degrees, or about 1.745 radians: cosine -0.174 and sine
    // 0.985, a point up and slightly left of the launcher. 900 is straight up.
    const double a = tenths / 10.0 * std::numbers::pi / 180.0;
    return play.launcherPoint() + eng::Vec2{float(std::cos(a)), float(std::sin(a))} * reach;
}

class KeyAimTest : public AimTest {
protected:
    static constexpr int kColumnLevel = 101;  // two bubbles hanging at column 5: no shot pops or wins

    void SetUp() override {
        AimTest::SetUp();
        ogtest::searchTestDataThenGame({"play/flight/data", "play/scene/data"});
        AudioManager::GetInstance()->init();
    }
    // The column level, open for aiming.
    GameScene& open() {
        GameScene& play = start(kColumnLevel);
        EXPECT_GE(framesUntilInput(play, 800), 0);
        frames(5);  // past the settling time after the screen opened
        return play;
    }
    // `times` presses of `key`, then the frames that dispatch them and the touches they queue.
    static void press(KeyCode key, int times = 1, bool shift = false) {
        // Each press is a key down followed by its key up, so 20 presses count as 20 separate
        // turns and not as one held key. They are all queued before the first frame runs.
        for (int i = 0; i < times; ++i) {
            events().queueKey(key, true, shift);
            events().queueKey(key, false, shift);
        }
        frames(2);
    }
};

struct Turn {
    KeyCode key;
    int presses;
    bool shift;
    int angle;  // tenths of a degree afterwards
};

class KeyboardAimLineTest : public KeyAimTest, public ::testing::WithParamInterface<Turn> {};

// The finger goes first and is fully released before the keys start, so both lines are drawn from
// the same board and launcher. The finger's point comes from the expected angle, not from the
// keyboard, which keeps the two sides independent.
TEST_P(KeyboardAimLineTest, DrawsTheLineAFingerDrawsAtTheSamePoint) {
    const Turn& turn = GetParam();
    GameScene& play = open();
    const eng::Vec2 point = onRay(play, turn.angle, KeyboardAim::kReach);
    ASSERT_TRUE(play.isAimTouch(point)) << "the clamp keeps the touch a valid aim";
    EXPECT_TRUE(eng::Rect(0, 0, 720, 1280).containsPoint(point));

    events().queueTouch(eng::TouchPhase::Began, 0, point);
    frames(1);
    const AimView finger = viewOf(play);
    events().queueTouch(eng::TouchPhase::Ended, 0, play.launcherPoint());  // inside the band: no shot
    frames(1);
    // If the finger's line were still up here, the later view could pass by reading that line
    // instead of the one the keys drew.
    ASSERT_FALSE(play.aimState().dots->shown);

    press(turn.key, turn.presses, turn.shift);
    EXPECT_EQ(play.keyboardAim().angle(), turn.angle);
    const AimView keys = viewOf(play);
    // The comparisons are exact, without a tolerance, so the keyboard's touch has to give the same
    // floats as the finger's. Even a change in how either side rounds its point shows up here.
    EXPECT_EQ(keys.dir, finger.dir);
    EXPECT_EQ(keys.target, finger.target);
    EXPECT_EQ(keys.dots, finger.dots);
    EXPECT_EQ(keys.end, finger.end);
    // The finger's touch has ended, so the one touch counted is the one the keys hold.
    EXPECT_EQ(play.aimState().touchCount, 1);
    EXPECT_EQ(play.flightState().shotKind, -1) << "aiming fires nothing";
}

// Turns start at 900, straight up. A plain press moves 5 tenths and one with shift 1 tenth: 20 to
// the left give 900 + 100 = 1000, and 37 to the right with shift give 900 - 37 = 863. 200 plain
// presses would go 1000 tenths, past the horizontal, so the last two cases end on the clamp at
// either side.
INSTANTIATE_TEST_SUITE_P(Turns, KeyboardAimLineTest,
                         ::testing::Values(Turn{KeyCode::Left, 20, false, 1000},
                                           Turn{KeyCode::Right, 37, true, 863},
                                           Turn{KeyCode::Right, 200, false, KeyboardAim::kLowest},
                                           Turn{KeyCode::Left, 200, false, 1800 - KeyboardAim::kLowest}));

// Ten plain presses to the left reach 950, and three with shift to the right come back to 947.
TEST_F(KeyAimTest, EachPressMovesTheHeldTouchAlongTheTurn) {
    GameScene& play = open();
    press(KeyCode::Left, 10);
    const eng::Vec2 first = play.aimState().aimDir;
    press(KeyCode::Right, 3, true);
    EXPECT_EQ(play.keyboardAim().angle(), 947);
    EXPECT_EQ(play.aimState().touchCount, 1) << "moved, not touched again";
    EXPECT_NE(play.aimState().aimDir, first);
    EXPECT_EQ(play.aimState().aimDir, (play.keyboardAim().touchPoint() - play.launcherPoint()).normalized());
}

TEST_F(KeyAimTest, SpaceFiresAShotThatLandsBesideTheBubbleTheLineEndedOn) {
    GameScene& play = open();
    const int shots = play.launcher().shotCount;
    // Taken before firing, and held by reference count, so the same bubble can be looked up on the
    // board after it has left the launcher.
    const eng::RefPtr<Bubble> fired = play.launcher().queue.front();
    press(KeyCode::Left, 8);
    // Has to be read while the line is still shown, before Space ends the aim.
    const CellKey aimed = play.aimState().aimTargetIt;
    press(KeyCode::Space);
    EXPECT_FALSE(play.aimState().dots->shown);
    EXPECT_EQ(play.flightState().shotKind, fired->kind);
    // The limit of 400 frames, 10 s at 1/40 s a frame, keeps a shot that never settles from
    // hanging the test.
    for (int i = 0; i < 400 && !play.shotSettled(); ++i) frames(1);
    ASSERT_TRUE(play.shotSettled());
    EXPECT_EQ(play.launcher().shotCount, shots - 1);
    const CellKey landed = CellKey::of(fired->get_m_pos());
    // The qualifier is needed because AimTest declares its own at(), which makes a touch and hides
    // the board lookup of the base class.
    EXPECT_EQ(SceneTest::at(play, landed.col, landed.row), fired.get()) << "on the board";
    // On the staggered grid the six neighbours of a cell differ from it by at most one row and one
    // column, so these bounds hold whichever free side the shot settles on.
    EXPECT_LE(std::abs(landed.row - aimed.row), 1);
    EXPECT_LE(std::abs(landed.col - aimed.col), 1);
}

class FireKeyTest : public KeyAimTest, public ::testing::WithParamInterface<KeyCode> {};

// With no earlier turn the shot takes the starting angle, which gives the direction (0, 1). No
// touch may stay held once the key has fired.
TEST_P(FireKeyTest, FiresStraightUpWithoutAnAimShownFirst) {
    GameScene& play = open();
    press(GetParam());
    EXPECT_NE(play.flightState().shotKind, -1);
    EXPECT_EQ(play.aimState().aimDir, (eng::Vec2{0.f, 1.f}));
    EXPECT_EQ(play.aimState().touchCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, FireKeyTest, ::testing::Values(KeyCode::Space, KeyCode::Enter, KeyCode::PadA));

// The press made during the flight shows no line but still turns the angle, from 900 to 905. The
// press after landing turns it to 910 and begins the only touch that counts.
TEST_F(KeyAimTest, AKeyPressedWhileAShotFliesAimsOnceTheShotIsDone) {
    GameScene& play = open();
    press(KeyCode::Space);
    press(KeyCode::Left);  // the screen sets this touch aside: a shot is in flight
    EXPECT_FALSE(play.aimState().dots->shown);
    for (int i = 0; i < 400 && !play.shotSettled(); ++i) frames(1);
    frames(10);
    press(KeyCode::Left);
    EXPECT_TRUE(play.aimState().dots->shown);
    EXPECT_EQ(play.aimState().touchCount, 1);
    EXPECT_EQ(play.keyboardAim().angle(), 910);
}

TEST_F(KeyAimTest, TabSwapsAsTheSwapButtonDoesButNotWhileAShotFlies) {
    GameScene& play = open();
    // Reads the queue anew at each call, so one helper serves before and after every swap.
    auto kinds = [&play] {
        return std::vector<int>{play.launcher().queue[0]->kind, play.launcher().queue[1]->kind};
    };
    const std::vector<int> before = kinds();
    const int swapSounds = played(0);
    for (KeyCode key : {KeyCode::Tab, KeyCode::PadX}) {
        press(key);
        EXPECT_EQ(kinds(), (std::vector<int>{before[1], before[0]}));
        frames(10);  // the swap is ready again once its slots are reached
        press(key);
        EXPECT_EQ(kinds(), before);
        frames(10);
    }
    // Two keys with two presses each make four swaps.
    EXPECT_EQ(played(0), swapSounds + 4) << "the swap sound each time";

    press(KeyCode::Space);
    // Read after the shot has left, so anything firing does to the queue is already included and
    // only Tab could cause a difference.
    const std::vector<int> flying = kinds();
    press(KeyCode::Tab);
    EXPECT_EQ(kinds(), flying);
}

// Keys pressed during the opening must leave no trace: the angle is still straight up, so nothing
// is saved up for when input opens. The second half asks the same under the dialog, where the shot
// count must also stay as it was.
TEST_F(KeyAimTest, TheKeysRestDuringTheOpeningAndUnderThePauseDialog) {
    GameScene& play = start(kColumnLevel);
    frames(1);
    press(KeyCode::Left);
    press(KeyCode::Space);
    EXPECT_FALSE(play.aimState().dots->shown);
    EXPECT_EQ(play.keyboardAim().angle(), KeyboardAim::kStraightUp);

    ASSERT_GE(framesUntilInput(play, 800), 0);
    frames(5);
    press(KeyCode::P);
    // Without the dialog up, the checks below would not be testing the pause at all.
    ASSERT_NE(play.pauseDialog(), nullptr);
    const int shots = play.launcher().shotCount;
    press(KeyCode::Left);
    press(KeyCode::Space);
    EXPECT_FALSE(play.aimState().dots->shown);
    EXPECT_EQ(play.launcher().shotCount, shots);
    EXPECT_EQ(play.flightState().shotKind, -1);
}

}  // namespace
