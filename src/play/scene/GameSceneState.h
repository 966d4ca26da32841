// The play screen's state, one small struct per concern; GameScene holds
// one of each and its files read and write them. Collaborators that live in
// other folders are only declared here, so the structs that hold them keep
// their special members in GameSceneState.cpp.
#pragma once

#include <array>
#include <deque>
#include <memory>
#include <set>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TextBMFont.h"
#include "src/data/NormalObj.h"
#include "src/play/board/BoardGrid.h"
#include "src/play/board/Bubble.h"
#include "src/play/board/BubbleMap.h"
#include "src/play/board/CellKey.h"
#include "src/play/rules/ResultHost.h"

class BatHost;
class GameBottom;
class GameBox2dNode;
class GamePotAfter;
class GamePotBefore;
class ItemLoader;
class ItemsHost;
class PBGameSet;
class TheBatControl;
class lineNode;

// What the level starts with: the hand-over values and the switches they set.
struct StartState {
    int level = 0;
    bool tutorial = false;
    bool extendedPreview = false;  // red potion: a third launcher bubble
    bool sparkRain = false;        // yellow potion: meteors, no fast opening scroll
    bool aimAssist = false;        // blue potion
    std::array<bool, 3> boosts{};  // ten-ball, lava, sprite
    float collisionDistance = 0.f;
    bool inputEnabled = false;
    bool playRunning = false;
    std::array<int, 5> colourTally{};
};

// The board: the level record, the board node and the lists built with it.
struct BoardState {
    NormalObj record;
    BoardGrid grid{0.f, 1, false};  // the level's, made with the board
    eng::RefPtr<eng::Sprite> background;
    eng::RefPtr<eng::Sprite> parent;  // "m_bubble_parent", origin of board coordinates
    BubbleMap map;
    std::vector<eng::RefPtr<Bubble>> reached;
    std::vector<eng::RefPtr<Bubble>> anchors;
    std::vector<eng::RefPtr<Bubble>> threeEyes;
    std::vector<eng::RefPtr<Bubble>> gears;
    std::vector<eng::RefPtr<eng::Sprite>> roofStars;  // by column
    std::vector<eng::RefPtr<Bubble>> surface;         // what a shot can touch (m_side_vt)
    int hubRow = 0;
    int lowestRow = 0;  // m_lowest_row
};

// The board's vertical scroll.
struct ScrollState {
    static constexpr float kSpeed = 600.f;  // pixels per second
    static constexpr float kOpeningSpeed = 1500.f;
    static constexpr float kSparkRainSpeed = 650.f;  // first scroll after the spark rain
    float speed = kSpeed;
    bool slowFirstScroll = false;
};

// The launcher: its queue (element 0 is the current bubble) and its widget.
struct LauncherState {
    std::vector<eng::RefPtr<Bubble>> queue;
    int shotCount = 0;
    bool outOfShots = false;
    bool swapReady = true;
    float idleTimer = 0.f;
    std::vector<int> presentColours;
    eng::RefPtr<eng::Layer> widget;     // ShootUI
    std::array<eng::Node*, 4> slots{};  // "Image_ball_0".."Image_ball_3"; null when missing
    eng::RefPtr<Bubble> lastShot;
};

// The witch, her cat and the book beside the launcher.
struct LauncherCharacter {
    eng::RefPtr<eng::Sprite> book;
    eng::RefPtr<eng::Armature> cat;
    eng::RefPtr<eng::Armature> witch;
};

// Everything the screen shows besides the board and the launcher.
struct ScreenParts {
    eng::RefPtr<eng::Node> receiver;  // RecieveFromAndroid
    eng::RefPtr<GameBox2dNode> physics;
    eng::RefPtr<PBGameSet> settings;
    std::array<eng::RefPtr<eng::Sprite>, 2> masks;  // opacity 65 and 165
    eng::RefPtr<eng::Node> halo;
    eng::RefPtr<eng::Layer> top;  // GameTop
    eng::RefPtr<GameBottom> bottom;
    eng::RefPtr<GamePotAfter> potAfter;
    eng::RefPtr<GamePotBefore> potBefore;
    eng::RefPtr<eng::TouchListener> touch;
    eng::RefPtr<eng::KeyListener> keys;
    ScreenParts();
    ~ScreenParts();
};

// The opening sequence from the first frame to open play.
struct OpeningState {
    eng::RefPtr<eng::Armature> banner;
    eng::RefPtr<eng::Armature> gathering;
};

// Per-frame bookkeeping of the main loop.
struct FrameState {
    float touchTimer = 0.f;  // seconds since the screen opened or the last shot resolved
    int darkening = 0;       // first mask shown while above 0
    int cutscenes = 0;       // second mask shown while above 0
    bool cutscenePlaying = false;
    bool effectsRunning = false;
    bool shotInFlight = false;
    bool afterShot = false;
    std::array<int, 4> counters{};  // bat hit, wall, bat flight, pot splash sound pacing
};

// The level's points and goal as the HUD shows them.
struct ScoreState {
    int score = 0;
    int stars = 0;
    int combo = 0;
    int progress = 0;
    bool goalReached = false;
    bool doubleScore = false;
};

// The pools of score labels and effects, built a few per frame from the start.
struct WarmUpState {
    static constexpr int kLastFrame = 221;
    int counter = 0;
    bool built = false;
    std::vector<eng::RefPtr<eng::ui::TextBMFont>> dropScore;    // m_dropScore_vt
    std::vector<eng::RefPtr<eng::ui::TextBMFont>> clearScore;   // m_ClearScore_vt
    std::vector<eng::RefPtr<eng::ui::TextBMFont>> goldenScore;  // m_YellowClearScore_vt
    std::vector<eng::RefPtr<eng::Armature>> waterLight;         // m_water_bw_vt
    std::vector<eng::RefPtr<eng::Armature>> comboDeaths;        // m_lianji_vt
};

// ---- matching and dropping ----
// One landing's group search and the cells this shot takes off the board.
struct MatchState {
    std::vector<eng::RefPtr<Bubble>> frontier;  // to examine next; the landing starts it with the shot
    std::vector<eng::RefPtr<Bubble>> group;     // the shot first
    std::vector<eng::RefPtr<Bubble>> examined;
    std::vector<eng::Vec2> erase;  // m_erasr_vt: cells that leave the board after this shot
    float popWait = 0.f;           // seconds until this shot's last pop is over
    bool hit = false;              // this shot popped or erased something
};

// The walk from the anchors and what it cut loose.
struct DropState {
    std::vector<eng::RefPtr<Bubble>> frontier;
    std::vector<eng::Vec2> spawnCells;           // reached cells on screen, shuffled
    std::vector<eng::RefPtr<Bubble>> fallQueue;  // waiting for the physics
    std::vector<eng::RefPtr<Bubble>> carriers;   // left the board with their bat
    std::vector<eng::RefPtr<Bubble>> visible;    // board bubbles in the rows on screen
    bool dropping = false;                       // the fall queue is being released
};

// ---- aiming ----
// The finger's aim, the line's target and the halo's kind.
struct AimState {
    eng::Vec2 aimDir{0.f, 1.f};  // launcher point toward the finger
    bool aimAbove = true;        // direct aim; false: pull-back from below
    eng::RefPtr<Bubble> aimTarget;
    int aimTargetRow = -100;
    CellKey aimTargetIt;  // board entry of aimTarget
    int touchCount = 0;   // touch-began events since the last release
    int haloKind = -1;
    int touchKind = -1;     // the current bubble's kind when the touch began
    bool accepted = false;  // the last began aimed; only then may a move draw
    bool ignoreNextTouch = false;
    eng::RefPtr<lineNode> dots;  // "LineNode"
    AimState();
    ~AimState();
};

// ---- flight ----
// The shot from firing to landing, and what its landing leaves for the steps
// after it.
struct FlightState {
    eng::Vec2 collisionPoint;  // screen position where the shot stopped
    eng::Vec2 landingPos;      // board position of the landing cell
    int shotKind = -1;
    bool firstFrame = true;  // a fire ball's first frame in flight is still to come
    bool wallCheckArmed = false;
    // Bubbles that wore a cloud when the shot landed, before the landing blew
    // the clouds off: they join this shot's groups but do not spread them.
    std::set<CellKey> cloudedAtLanding;
};

// ---- launcher ----
// The launcher widget's parts that change during play and the counter's looks.
struct LauncherUiState {
    eng::ui::TextBMFont* counter = nullptr;  // "AtlasLabel_ball_number"
    eng::Node* hint = nullptr;               // "Image_change"
    bool redCounter = false;
    bool levelEnded = false;  // set when the goal is reached: the counter stays blue
};

// Shots flying in to the launcher.
struct AddShotsState {
    int onTheirWay = 0;  // bubbles sent by add_ball that have not arrived
    bool adding = false;
    bool continuing = false;  // a continue waits for its shots to re-open play
};

// ---- score ----
// The combo carried from shot to shot and its praise hints.
struct ComboState {
    bool counted = false;  // this shot already counted as a hit
    std::deque<int> hints;
    bool hintReady = true;
};

// The top HUD's widgets the score drives, found once when the HUD loads.
struct TopHudState {
    eng::Node* scoreLabel = nullptr;     // "AtlasLabel_scroe"
    eng::Node* goalCounter = nullptr;    // "AtlasLabel_target"
    eng::ui::LoadingBar* bar = nullptr;  // "ProgressBar_star"
    std::array<eng::ui::Widget*, 3> starButtons{};
    std::array<eng::Node*, 2> starMarkers{};
    std::array<eng::Node*, 4> goalIcons{};  // modes 0..3; all share the place of "Image_holes"
    bool goalLightPlaying = false;
    bool targetLightPlaying = false;
    eng::RefPtr<eng::ParticleSystem> edge;  // "jdt.plist" on the bar's leading edge
    float scale = 1.f;                      // the HUD's squeeze
    bool shaking = false;                   // m_is_shake: the score label pulses
    int barTarget = 0;                      // percent
};

// ---- end of level ----
// From the goal or the last shot to the result dialog.
struct EndLevelState {
    bool goalDoneOnce = false;    // the completion show has run
    bool noShotsPending = false;  // the out-of-shots test is scheduled
    bool revivePending = false;   // a revive waits for play to run again
    bool levelWon = false;        // which closing cutscene runs
    bool bonusShooting = false;   // m_has_shoot_allBall: the bonus shots are being thrown
    ColourCounts overCounts{};    // what the game-over dialog shows
};

// ---- bats ----
// The bumper bats' controller and the carriers on their way to a new cell.
struct BatState {
    std::unique_ptr<BatHost> host;  // what the controller asks of the screen
    eng::RefPtr<TheBatControl> control;
    BubbleMap targets;  // carriers in flight, by the cell they fly to
    BatState();
    // The pool goes with the play screen.
    ~BatState();
};

// ---- shot items ----
// The shot items' loader and what it asks of the screen.
struct ItemsState {
    std::unique_ptr<ItemsHost> host;
    std::unique_ptr<ItemLoader> loader;
    ItemsState();
    ~ItemsState();
};
