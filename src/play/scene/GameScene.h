// The play screen: one layer per played level, alone in its scene. It owns
// the board built from the level record, the launcher queue, the HUD
// layouts, the pots and their physics, and runs the level's opening and the
// per-frame main loop of play.
//
// One class, split by concern; each file holds its methods and each concern
// keeps its state in its own small struct below:
//   GameScene.cpp           construction order, owned objects, listeners
//   board_build.cpp         the board from the level record, roof stars
//   board_scroll.cpp        board placement and the scroll
//   launcher_queue.cpp      the first launcher queue and its colour fix
//   launcher_character.cpp  the book, the cat and the witch
//   hud_layouts.cpp         the top HUD, booster bar and launcher layouts
//   opening.cpp             mode banner, gathering, launcher ready, start
//   frame_update.cpp        the per-frame update, the dimming masks
//   warm_up.cpp             the deferred pools built a few per frame
//   pot_host.cpp            what the pots' physics asks of the screen
//   rule_steps.cpp          named steps whose rules live in later files
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/action/FiniteTimeAction.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TextBMFont.h"
#include "src/common/PBGameSet.h"
#include "src/data/NormalObj.h"
#include "src/play/board/BoardGrid.h"
#include "src/play/board/Bubble.h"
#include "src/play/board/BubbleHost.h"
#include "src/play/board/BubbleMap.h"
#include "src/play/rules/GameBox2dNode.h"
#include "src/play/rules/GamePotAfter.h"
#include "src/play/rules/GamePotBefore.h"
#include "src/play/rules/PotHost.h"
#include "src/play/rules/ResultHost.h"
#include "src/play/rules/TheBatControl.h"
#include "src/play/scene/lineNode.h"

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
    eng::RefPtr<eng::Layer> top;     // GameTop
    eng::RefPtr<eng::Layer> bottom;  // GameBottom
    eng::RefPtr<GamePotAfter> potAfter;
    eng::RefPtr<GamePotBefore> potBefore;
    eng::RefPtr<eng::TouchListener> touch;
    eng::RefPtr<eng::KeyListener> keys;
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
    std::vector<eng::RefPtr<Bubble>> loose;      // cut-loose animal cells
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
    // The pool goes with the play screen.
    ~BatState() {
        if (control) control->clear_bat_pool();
    }
};

class GameScene : public eng::Layer, public PotHost, public BubbleHost, public ResultHost {
public:
    static constexpr int kSceneTag = 10;
    static constexpr int kWheelMode = 2;
    static constexpr int kBossMode = 3;
    static constexpr float kLauncherYFactor = 0.328125f;  // of H

    // Stores the five values as the hand-over in BubbleDataCenter and
    // returns a new scene holding a new play screen (z 0, tag 10).
    static eng::RefPtr<eng::Scene> scene(int level, int startItem, bool boost1, bool boost2, bool boost3);
    // A play screen for the hand-over values; the level file must have been
    // read (BubbleDataCenter::Readm_propslist).
    static eng::RefPtr<GameScene> create();
    // The play screen of the running scene, or null.
    static GameScene* running();
    ~GameScene() override;

    // Hears the name of every step of the per-frame update and of the
    // opening as it runs (tests follow the order with it).
    static void setStepObserver(std::function<void(const char*)> observer);

    void update(float dt) override;

    // ---- level start ----
    void init_data(int level);
    void init_Witch_cat();
    void init_Bubble();
    void init_ui();
    void init_top();
    void playBGmusic();
    void StartGame();
    void startGameBefore();

    // ---- board geometry and scroll ----
    // The board node's x at rest: half a cell in, with the wheel's column
    // offset, and half a cell more for boards whose even rows are shifted.
    float boardHomeX() const;
    void check_poplayer();
    // The time the scroll would take now (seconds; + 0.2 when above 0.5).
    float check_poplayer_times();
    float Enter_Y_Back_posY(int row) const;
    eng::Vec2 GetPosFromAngle(eng::Vec2 v) const;
    eng::Vec2 GetPosFromBackAngle(eng::Vec2 v) const;

    // ---- the opening ----
    void show_mode_banner();
    void Ready_game();
    void Cohesion_ball();
    void End_Cohesion_ball();
    void End_all_other_item();

    // ---- the launcher ----
    void update_shoot_color(bool withHalo);
    void show_ball();
    eng::Vec2 launcherPoint() const;
    eng::Vec2 slotPosition(int slot) const;

    // ---- dimming ----
    void updateAllBlack();
    void LightIngAll_black();
    void LightIngAll_black_off();

    // ---- score ----
    void addScore(int points);
    void change_m_is_shake() { hud_.shaking = false; }
    // A floating pop label at `position` (screen), shown after `delay`, and the points at once.
    void show_add_score(bool, eng::Vec2 position, int points, float delay, bool);
    // A rising pot label on `potNode` (the sum while one still shows), and the points at once.
    void show_water_score_Node(eng::Node* potNode, int points);
    // The pot label's rise on `label`, from scale s0 after a wait of d, ending in Score_self.
    eng::RefPtr<eng::FiniteTimeAction> Add_moveAction(eng::Node* label, float s0, float d);
    void Score_self(eng::Node* label);
    // The finished shot: a hit when it popped something or was a Rainbow, Fire or Magic shot.
    void countCombo();
    // The badge of a group of `count` members worth `points`.
    eng::RefPtr<eng::Node> Comb_effect(int count, int points);
    // The badge of a popped group over its landing cell (board position), kept on screen.
    void showComboBadge(int members, eng::Vec2 landing);
    // A new shot may count as a hit again.
    void comboShotFired() { combo_.counted = false; }
    void comb();
    void comb_false();
    void show_comb_by_tag(int tag);
    void Hot_animationEvent(eng::Armature* hint, eng::MovementEventType type, const std::string&);
    // Enters (true) or leaves (false) double-score mode.
    void pat_shake(bool on);
    void All_white(eng::Node* flash);
    void pat_shake_deley_close();
    void updataStarBar();
    void collect_star(int n);
    void collect_star_end(eng::Node* flight);
    // Drop the pools' references (the level is closing).
    void clear_m_dropScore_vt() { warmUp_.dropScore.clear(); }
    void clear_m_ClearScore_vt() { warmUp_.clearScore.clear(); }
    void clear_m_YellowClearScore_vt() { warmUp_.goldenScore.clear(); }
    void clear_m_water_bw_vt() { warmUp_.waterLight.clear(); }
    void clear_m_lianji_vt() { warmUp_.comboDeaths.clear(); }
    // A goal token flies from `from` (screen) to the goal icon.
    void show_topStarFly(eng::Vec2 from);
    void collect_light();
    // Classic mode: a bubble of row 0 leaving sends its column's roof star to the HUD.
    void roofStarFly(const Bubble& b);
    // Star n's flight has landed on its button.
    void starCollected(int n);
    const ComboState& comboState() const { return combo_; }
    const TopHudState& topHud() const { return hud_; }

    // ---- matching and dropping ----
    // The group search from the frontier, wave by wave, then the pop.
    void check_pop();
    // The size of the group a bubble standing at `shot` would join, with
    // nothing marked or popped (the search alone).
    size_t searchGroup(Bubble* shot);
    // Pops the six cells around b.
    void pop_round(Bubble* b);
    // Takes the cells of m_erasr_vt off the board; false when none was listed.
    bool Check_m_erasr_vt();
    // Forgets one board entry; the bubble itself is left as it is.
    void EraseBubble(CellKey cell);
    void check_drop();
    // Sends a bubble cut loose (or blown up) to its fate.
    void dropBall(Bubble* b);
    void clearOneFloor(int row, bool magic);
    void dropOneFloor(int row);
    void drop_round(Bubble* b);
    void Check_CanSee_bubble_vt();
    // Board to screen, then into the physics; the second throws a bonus shot.
    void ball_down(Bubble* b);
    void dropBall_last(Bubble* b);
    // A landed shot starts a group search of its own and runs it.
    void matchFrom(Bubble* shot);
    // The row effects: lightning and magic sweeps, the lightning burst.
    void Lighting_effect(int row);
    void Magic_effect(int row);
    void LightingDie_effect();
    const MatchState& matchState() const { return match_; }
    const DropState& dropState() const { return drop_; }

    // ---- flight ----
    // Fires the current launcher bubble along the aim, or along `direction`.
    void gamelayer_shoot() { gamelayer_shoot(aim_.aimDir); }
    void gamelayer_shoot(eng::Vec2 direction);
    void check_collision();
    // The landing routine: contact with the surface, the cell, the hand-over.
    void check_by_side();
    // The free neighbour of `hit` nearest to the point 40 px back along the
    // shot's path from `shotPos`; nothing when `hit` has no free neighbour.
    std::optional<eng::Vec2> Straighten_pos(const Bubble& hit, const Bubble& shot, eng::Vec2 shotPos) const;
    bool check_ball_around();
    void play_wall_sound(int n) override;
    // ---- bubble host ----
    void onEnter() override;
    void onExit() override;
    eng::RefPtr<eng::Armature> comboEffect() override;
    void blackHoleHurt(Bubble& hole) override;
    void fireTrail(Bubble& ball) override;
    // The bubble a shot at `boardPos` (board coordinates) touches: the last
    // in key order of the candidates (the collision surface, or the whole
    // board on the wheel) within the collision distance; null for none.
    // Check_Side_Vt() rebuilds the surface it reads.
    Bubble* surfaceHitAt(eng::Vec2 boardPos) const;
    // The wheel's wall check, armed around each turn of the wheel.
    void start_check_Hitwall() { flight_.wallCheckArmed = true; }
    void end_check_Hitwall();
    void Check_hitWalls();
    // The bubble at `boardPos` has been carried beyond the play area.
    bool Check_hit_wall(eng::Vec2 boardPos) const;
    // No shot flies, the after-shot step has run and nothing is falling.
    bool shotSettled() const;
    const FlightState& flightState() const { return flight_; }

    // ---- rule steps whose rules live in later files (rule_steps.cpp) ----
    bool onTouchBegan(eng::Touch& touch);
    void onTouchMoved(eng::Touch& touch);
    void onTouchEnded(eng::Touch& touch);
    void onKeyReleased(eng::KeyCode key);
    void init_line_node();
    void init_bat_control();
    void init_Item_ui();
    void init_animal();
    void init_Boss();
    void init_ghost();
    void check_target();
    void change_halo();
    void Item_unlock_presentation();
    void use_lave();
    void use_Sparksrain();
    void use_addtenball();
    void use_addten();
    void Start_Oracle();
    void Start_aim();
    void Start_ButterflyElf();
    void ThreeEye_check_seen();
    void add_ball(int n, eng::Vec2 from);
    void show_tutorial_hints();
    void place_boss();
    void check_Drops();
    void End_shoot_check();
    void Check_Side_Vt();
    void bats_take_places();
    void init_bat_pool();
    void Countdown(float dt);
    void Item_rand_shake(float dt);
    void Tishi_change_ball_action(float dt);
    void Update_Score_bar();
    void Unite_Fall_ball();
    void AfterUnite_Fall_ball();
    void limit_comb();
    void Check_Ghost_is_gameover();
    void Check_is_gameOver();
    void Check_Flying_bat();
    void Check_hit();
    void Check_hitWall();
    void Check_After_shoot();

    // ---- PotHost (pot_host.cpp) ----
    void playSound(int id) override;
    bool isDoubleScore() const override { return score_.doubleScore; }
    void onBatHit(eng::Node* bat) override;
    void Ball_touch_pot(eng::Vec2 position, int colour) override;
    void show_waterFlower(eng::Vec2 position, int pot) override;
    void show_water_score(int pot, int points) override;
    void retireFallen(eng::Node* bubble, bool stuck) override;

    // ---- aiming ----
    void auxiliaryLine(eng::Vec2 touchPoint);
    void shoot_lizi(eng::Vec2 dir);
    // A touch aims when it is 50 pixels beyond the launcher point on the
    // side its touch began, and outside the swap hint's box.
    bool isAimTouch(eng::Vec2 p) const;
    // The direction a shot flies: the aim turned upward.
    eng::Vec2 shotDirection() const;
    // What the aim line can stop at.
    const std::vector<eng::RefPtr<Bubble>>& aimCandidates() const;
    AimPath aimPath() const;
    void clearAimTarget();
    // The line reached b: it is the target; a Magic shot lights b's row.
    void aimReached(Bubble& b);
    void clearMagicRow(int row);
    // The next touch began is ignored (a dialog closing under the finger).
    void ignoreNextTouch() { aim_.ignoreNextTouch = true; }
    const AimState& aimState() const { return aim_; }

    // ---- launcher ----
    // Animates queue element `index` into `slot` (0..3); the swap is ready again at its end.
    void ball_change(size_t index, int slot);
    // Moves the waiting bubbles on after element 0 was fired, and recounts.
    void advance_launcher();
    // Swaps the current bubble with the next (rotates three with the extended preview).
    void change_ball();
    // The swap button's touch: swaps on touch down while no shot flies and input is on.
    void change_ball(eng::ui::Widget* button, eng::ui::TouchEventType type);
    // The swap as a scheduled step: sound 0, then the swap.
    void Change_ball();
    void update_shoot_num();
    void Change_shoot_num(int n);
    // Plays the swap hint on "Image_change".
    void change_ball_action();
    // One arrived shot: a new random bubble at the back of the queue.
    void updataBall();
    // The counter never turns red again (the goal is reached).
    void lockShotCounter();
    // A continue: play re-opens when the shots sent from now on have all arrived.
    void awaitContinueShots() { addShots_.continuing = true; }
    bool isAddingShots() const { return addShots_.adding; }
    const LauncherUiState& launcherUi() const { return launcherUi_; }
    const AddShotsState& addShots() const { return addShots_; }

    // ---- end of level ----
    // The node-callback form of check_target.
    void check_target(eng::Node*) { check_target(); }
    void Check_no_shoot_ball(eng::Node*);
    void delay_show_revive(eng::Node*);
    void add_five_ball_and_lava() override;
    void cancle_revive(const ColourCounts& counts) override;
    void goToMap() override;
    // The closing cutscene of a won or lost level, and its end.
    void EndCustscenes();
    void EndCutscenes_end();
    void show_gamewin();
    void delay_show_gamewin(eng::Node*) { show_gamewin(); }
    // The pause dialog's give-up: the game-over dialog without a cutscene.
    void show_gameover();
    // Analytics: a level's result (0 given up, 1 won, 2 the highest unlocked
    // level after a win) and an item used (1..3 the potions, 9 a continue,
    // 11..13 the start boosters).
    void Report_Level(int level, int result) const;
    void Report_Item(int item) const;
    // The bonus shots after the goal: every launcher bubble thrown into the pots.
    void shoot_all_balls();
    void shoot_allBall(eng::Node*);
    void has_shoot_all_balls(eng::Node*);
    void shoot_allBall_light();
    const EndLevelState& endLevel() const { return end_; }

    // ---- bats ----
    // The hit's points go to the score and to the bat's rising label.
    void Bat_add_score(TheBat* bat, int points);
    // The flapping, at most once every 60 frames.
    void Bat_fly_sound();
    // Waiting carriers fly to free cells beside `cells`, last carrier first.
    void FlyingBatBall(std::vector<eng::Vec2> cells);
    void BatBall_Fly(Bubble* bubble, eng::Vec2 cell);
    // A carrier arrived: it joins the board, or waits again when the cell is taken or alone.
    void FlyingBatBall_EndAction(Bubble* bubble);
    // A freed bat flies off the screen from `position` (board coordinates).
    void BatBall_FlyAway(eng::Vec2 position);
    // The wheel's boundary: no bat carries a bubble there.
    bool Check_bat_fly_out(eng::Vec2 cell) const;
    // The cell touches an anchor (the ceiling, a boss, the hub).
    bool m_check_besideTarget(eng::Vec2 cell) const;
    // A good shot: one bat flies in from where the shot stopped.
    void batsReact();
    // After a shot settled: the board is walked again and waiting carriers fly.
    void Check_carrier_bats();
    // Waiting carriers fly to the cells the last walk listed (not once the goal is reached).
    void batsFlyToSpawnCells();
    // A carrier leaves the board at `cell`: its bat flies off, its flight is forgotten.
    void releaseCarrierBat(CellKey cell, Bubble& bubble);
    // The wheel brought these carriers to its wall: their bats take them.
    void batsTakeFromWall(const std::vector<CellKey>& cells);
    const BatState& batState() const { return bats_; }

    // ---- reading ----
    const StartState& startState() const { return start_; }
    const BoardState& board() const { return board_; }
    const LauncherState& launcher() const { return launcher_; }
    const LauncherCharacter& character() const { return character_; }
    const ScreenParts& parts() const { return parts_; }
    const FrameState& frameState() const { return frame_; }
    const ScoreState& scoreState() const { return score_; }
    const WarmUpState& warmUp() const { return warmUp_; }
    const ScrollState& scroll() const { return scroll_; }
    eng::Sprite* boardNode() const { return board_.parent.get(); }
    bool isInputEnabled() const { return start_.inputEnabled; }
    bool isPlayRunning() const { return start_.playRunning; }
    bool isWheel() const { return board_.record.mode == kWheelMode; }
    float cell() const { return W_ / 11.f; }
    eng::Size screenSize() const { return {W_, H_}; }
    float boardTopLine() const;

    // ---- reading for the player ----
    // What a shot's landing asks of the board beyond the collision surface.
    bool shotPastCeiling(eng::Vec2 boardPos) const { return pastCeiling(boardPos); }
    const Bubble* ceilingCellAbove(eng::Vec2 boardPos) const { return ceilingAbove(boardPos); }

protected:
    GameScene();

private:
    bool GameLayerInit();
    void setDefaults();
    void createOwnedObjects();
    void createHalo();
    void readHandOver();
    void listenForInput();
    void openingScroll();
    void endOpeningScroll();
    void afterBanner();
    void launcherReady();
    // The settings dialog's buttons respond only while on.
    void setSettingsTouch(bool on);

    // board_build.cpp
    void addBoardBubble(const eng::RefPtr<Bubble>& bubble);
    void buildCeiling();
    void buildBalls();

    // launcher_queue.cpp
    void createLauncherQueue();
    void placeLauncherQueue();
    // The slot a waiting queue element sits in, and its scale factor.
    int slotOf(size_t index) const;
    float slotScale(size_t index) const;

    // hud_layouts.cpp
    void loadTopHud();
    void loadBottomBar();
    void loadLauncherWidget();
    void createPots();
    // ---- score ----
    // hud_top.cpp: finds the widgets the score drives.
    void bindTopHud(eng::Node* root);
    // Sets the text of a label widget (bitmap font, atlas or plain text).
    static void setWidgetText(eng::Node* widget, const std::string& text);

    // warm_up.cpp
    void warmUpPools();
    void make_drop_score_label();
    void make_clear_score_label();
    void make_golden_score_label();
    void make_water_light();

    // frame_update.cpp
    void runningSteps(float dt);
    static void step(const char* name);

    // ---- flight ----
    // landing.cpp
    void landShot(Bubble& shot, Bubble& hit, eng::Vec2 screenPos);
    // A shot this far above the top line has slipped past the ceiling row.
    bool pastCeiling(eng::Vec2 boardPos) const;
    // The ceiling cell nearest above `boardPos` with a free cell under it.
    Bubble* ceilingAbove(eng::Vec2 boardPos) const;
    // shot_end.cpp
    void settleShot();

    // ---- matching and dropping ----
    // matching.cpp
    bool spreadsGroup(const Bubble& c) const;
    void growGroup();
    void popGroup();
    // removal.cpp
    void showRowEffect(const char* name, int movement, int z, int row);
    void afterRowGone();
    // fall_queue.cpp: where a board bubble is on the play screen.
    eng::Vec2 screenPosOf(const Bubble& b) const;

    // ---- launcher ----
    // Finds the parts of the launcher layout and wires the swap button.
    void bindLauncherWidget(eng::Node* root);
    // The scale factor of a slot (of the bubble's base scale).
    static float slotFactor(int slot);
    // Puts b on the play screen (if it is not there) in `slot` at `factor` of its base scale, shown.
    void showInSlot(Bubble& b, int slot, float factor);
    // Sends one bubble from `from` to the shot counter; it arrives after `delay`.
    void sendShot(eng::Vec2 from, float delay);
    void shotArrived();

    // ---- end of level ----
    void completeGoal();
    // Play stops: no per-frame rules, no touch, the settings locked.
    void stopPlay();
    void animationEvent_after_shengli(eng::Armature*, eng::MovementEventType type, const std::string& name);
    void animationEvent_after_chongci(eng::Armature*, eng::MovementEventType type, const std::string& name);
    void playWitch(const char* movement);

    float W_ = 0.f;
    float H_ = 0.f;
    StartState start_;
    BoardState board_;
    ScrollState scroll_;
    LauncherState launcher_;
    LauncherCharacter character_;
    ScreenParts parts_;
    OpeningState opening_;
    FrameState frame_;
    ScoreState score_;
    WarmUpState warmUp_;
    // ---- flight ----
    FlightState flight_;
    // ---- matching and dropping ----
    MatchState match_;
    DropState drop_;
    // ---- aiming ----
    AimState aim_;
    // ---- launcher ----
    LauncherUiState launcherUi_;
    AddShotsState addShots_;
    // ---- score ----
    ComboState combo_;
    TopHudState hud_;
    // ---- end of level ----
    EndLevelState end_;
    // ---- bats ----
    BatState bats_;
};
