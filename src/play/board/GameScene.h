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
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/TextBMFont.h"
#include "src/app/PBGameSet.h"
#include "src/data/NormalObj.h"
#include "src/play/board/Bubble.h"
#include "src/play/board/BubbleMap.h"
#include "src/play/rules/GameBox2dNode.h"
#include "src/play/rules/GamePotAfter.h"
#include "src/play/rules/GamePotBefore.h"
#include "src/play/rules/PotHost.h"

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
};

class GameScene : public eng::Layer, public PotHost {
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
    float boardTopLine() const;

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
};
