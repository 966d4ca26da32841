// The play screen: one layer per played level, alone in its scene. It owns
// the board built from the level record, the launcher queue, the HUD
// layouts, the pots and their physics, and runs the level's opening and the
// per-frame main loop of play.
//
// One class, split by concern; each file holds its methods and each concern
// keeps its state in its own small struct (GameSceneState.h):
//   GameScene.h             this class: the steps others call, then the screen's own
//   GameSceneState.h        the state structs, one per concern
//   GameSceneState.cpp      their special members where they hold declared-only types
//   PlayEntry.h             the one entry a screen outside play/ may call
//   lineNode.h              the aim line's dots and the walk of a shot's path
//   KeyboardAim.h           the keys' and a pad's aim (its own class), played as touches
//   GameScene.cpp           construction order, owned objects, listeners
//   aim.cpp                 touches, the aim direction, what the aim line can reach
//   aim_line.cpp            the aim line's dots and its walk
//   analytics.cpp           what the platform's analytics hook hears
//   bats.cpp                the bumper bats and the carrier bats
//   blocks.cpp              the bosses' and animals' entries, and what their modes ask
//   board_build.cpp         the board from the level record, roof stars
//   board_scroll.cpp        board placement and the scroll
//   bubble_host.cpp         what the bubbles ask of the screen
//   collision_surface.cpp   the board bubbles a shot can touch
//   desktop_keys.cpp        the desktop's keys: pause, and the aim beside the mouse
//   dropping.cpp            the walk from the anchors and what it cut loose
//   end_goal.cpp            the goal count, the completion show, the bonus shots
//   end_result.cpp          win, out of shots, revive, closing cutscenes, result dialogs
//   guide.cpp               the level's guide, shown as play starts
//   fall_queue.cpp          detached bubbles handed to the physics a few per frame
//   flight.cpp              firing, the collision check in flight, the wheel's wall check
//   frame_update.cpp        the per-frame update, the dimming masks
//   halo.cpp                the launcher halo and its turn toward the aim
//   hud_layouts.cpp         the top HUD, item bar, launcher and pot layouts
//   hud_top.cpp             the star bar and the stars earned on the way
//   items.cpp               the shot items: the bar's taps, loading, paying, Fire and Magic balls
//   items_intro.cpp         the items' introductions on their levels
//   landing.cpp             a shot's landing cell and its hand-over to the board
//   launcher_add.cpp        shots added during play
//   launcher_character.cpp  the book, the cat and the witch
//   launcher_hint.cpp       the shot counter and the idle swap hint
//   launcher_queue.cpp      the first launcher queue, its slots and its colour fix
//   launcher_swap.cpp       the advance after a shot and the swap
//   matching.cpp            the group search and the pop
//   mode_host.cpp           what the mode rules ask of the screen
//   wheel_host.cpp          what the wheel asks of the screen
//   opening.cpp             mode banner, gathering, launcher ready, start
//   pot_host.cpp            what the pots' physics asks of the screen
//   removal.cpp             erased cells, area pops, row clearance and drop
//   score_badge.cpp         the combo badge over a large pop
//   score_combo.cpp         the combo, its praise hints and double-score mode
//   score_points.cpp        the score entry and the floating score labels
//   shot_end.cpp            the after-shot step
//   start_boosters.cpp      the start boosters' and potions' entries and what they ask of the screen
//   specials.cpp            the special bubbles' host and entry names
//   warm_up.cpp             the deferred pools built a few per frame
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/action/FiniteTimeAction.h"
#include "engine/anim/Armature.h"
#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"
#include "src/data/LevelMode.h"
#include "src/play/board/Bubble.h"
#include "src/play/board/BubbleHost.h"
#include "src/play/board/CellKey.h"
#include "src/play/items/BoosterHost.h"
#include "src/play/modes/ModeHost.h"
#include "src/play/modes/WheelHost.h"
#include "src/play/rules/PotHost.h"
#include "src/play/rules/ResultHost.h"
#include "src/play/scene/GameSceneState.h"
#include "src/play/specials/SpecialRules.h"

class GameBottom;
class ItemLoader;
class KeyboardAim;
class ModeRules;
class PauseLayer;
class StartBoosters;
class TheBat;
struct AimPath;

class GameScene : public eng::Layer,
                  public PotHost,
                  public BubbleHost,
                  public ResultHost,
                  public ModeHost,
                  public BoosterHost,
                  public WheelHost {
public:
    static constexpr int kSceneTag = 10;

    // ---- construction (GameScene.cpp) ----
    // Stores the five values as the hand-over in BubbleDataCenter and
    // returns a new scene holding a new play screen (z 0, tag 10).
    static eng::RefPtr<eng::Scene> scene(int level, int startItem, bool boost1, bool boost2, bool boost3);
    // The play screen of the running scene, or null.
    static GameScene* running();
    ~GameScene() override;

    // ---- per-frame update and dimming (frame_update.cpp) ----
    // Hears the name of every step of the per-frame update and of the
    // opening as it runs (tests follow the order with it).
    static void setStepObserver(std::function<void(const char*)> observer);
    void update(float dt) override;
    void LightIngAll_black();
    void LightIngAll_black_off();

    // ---- bubble host (bubble_host.cpp, flight.cpp) ----
    void onEnter() override;
    void onExit() override;
    eng::RefPtr<eng::Armature> comboEffect() override;
    void blackHoleHurt(Bubble& hole) override;
    void fireTrail(Bubble& ball) override;
    void play_wall_sound(int n) override;

    // ---- pot host (pot_host.cpp, bats.cpp, score_points.cpp) ----
    void playSound(int id) override;
    bool isDoubleScore() const override { return score_.doubleScore; }
    void onBatHit(eng::Node* bat) override;
    void Ball_touch_pot(eng::Vec2 position, int colour) override;
    void show_waterFlower(eng::Vec2 position, int pot) override;
    void show_water_score(int pot, int points) override;
    void retireFallen(eng::Node* bubble, bool stuck) override;

    // ---- result host (end_result.cpp) ----
    void add_five_ball_and_lava() override;
    void cancle_revive(const ColourCounts& counts) override;

    // ---- mode host (mode_host.cpp, board_build.cpp) ----
    int goalCount() const override { return board_.record.goalCount; }
    int goalProgress() const override { return score_.progress; }
    int bubblesInRow(int row) const override;
    void showGoalProgress(int progress) override;
    void reachGoal() override;
    void dropRestOfBoard() override { dropOneFloor(0); }
    void placeRoofStars() override;
    void goToMap() override;
    // The boss and animal modes' asks (blocks.cpp).
    const BubbleMap& boardCells() const override { return board_.map; }
    eng::Node* boardLayer() const override { return board_.parent.get(); }
    eng::Node* screenLayer() override { return this; }
    float visibleWidth() const override { return W_; }
    int colourCount() const override { return board_.record.colorCount; }
    int currentShotKind() const override;
    bool isPlayOpen() const override { return start_.playRunning; }
    void setTouchOn(bool on) override { start_.inputEnabled = on; }
    void forgetAnchor(const Bubble& cell) override;
    void eraseWithShot(const Bubble& cell) override;
    void dropAround(Bubble& cell) override { drop_round(&cell); }
    void dropCell(Bubble& cell) override { dropBall(&cell); }
    void fallIntoPots(Bubble& cell) override;
    void scrollBoard() override { check_poplayer(); }
    void sendGoalToken(eng::Vec2 screenPos) override { show_topStarFly(screenPos); }
    void lightGoalIcon() override { collect_light(); }
    eng::Vec2 goalIconPlace() const override;
    void magicBombBurst(eng::Vec2 boardPos) override;

    // ---- bosses and animals (blocks.cpp) ----
    // A shot strikes the boss cell b (once per shot at most; a Fire ball on
    // its way calls it for every boss cell it burns).
    void hit_boss(Bubble* b);
    // The boss cell b was cut loose.
    void dropboss(Bubble* b);
    // A shot met the animal cell b: its cage shakes.
    void Animal_move(Bubble* b);
    // Frees the animals whose cells were cut loose.
    void check_animal_drop();
    const ModeRules& modeRules() const { return *modeRules_; }

    // ---- booster host (start_boosters.cpp) ----
    eng::Node& boosterScreen() override { return *this; }
    eng::Node& boosterBoardNode() override { return *board_.parent; }
    eng::Node* boosterSwapButton() override;
    eng::Vec2 boosterTurned(eng::Vec2 v) const override { return GetPosFromAngle(v); }
    bool boosterWheel() const override { return isWheel(); }
    void boosterDarken(bool on) override;
    std::vector<eng::RefPtr<Bubble>>& boosterQueue() override { return launcher_.queue; }
    bool shotItemInFront() const override;
    void boosterRestoreSlot(size_t index) override;
    void boosterAddShots(int n) override { add_ball(n, {0.f, 0.f}); }
    void boosterSwap() override { Change_ball(); }
    const BubbleMap& boosterBoard() const override { return board_.map; }
    bool flyingWithBat(const Bubble& b) const override;
    void boosterPopAround(Bubble& b) override { pop_round(&b); }
    void boosterErase(eng::Vec2 cell) override { match_.erase.push_back(cell); }
    void boosterRemoveAndDrop() override;
    void boosterRemove() override { Check_m_erasr_vt(); }
    void boosterScroll() override { check_poplayer(); }
    void boosterGather() override { Cohesion_ball(); }
    void boosterOpenPlay() override { End_all_other_item(); }
    void boosterInput(bool on) override;
    bool boosterGoalOpen() const override { return !score_.goalReached; }
    const StartBoosters& startBoosters() const { return *boosters_; }

    WheelHost& wheelHost() override { return *this; }

    // ---- wheel host (wheel_host.cpp) ----
    eng::Node* wheelNode() override;
    float wheelCell() const override { return cell(); }
    void wheelSound(int id) override { playSound(id); }
    void armWallCheck() override { start_check_Hitwall(); }
    void disarmWallCheck() override { end_check_Hitwall(); }
    void forEachWheelBubble(const std::function<void(Bubble&)>& visit) override;
    int boardEntries() const override { return int(board_.map.size()); }
    bool goalOpen() const override { return !score_.goalReached; }
    bool addingShots() const override { return addShots_.adding; }
    eng::Node* goalHud() override { return parts_.top.get(); }
    eng::Vec2 goalIconInHud() const override;
    void goalLight() override { collect_light(); }

    // ---- aiming (aim.cpp, halo.cpp) ----
    bool onTouchBegan(eng::Touch& touch);
    void onTouchMoved(eng::Touch& touch);
    void onTouchEnded(eng::Touch& touch);
    void auxiliaryLine(eng::Vec2 touchPoint);
    // A touch aims when it is 50 pixels beyond the launcher point on the
    // side its touch began, and outside the swap hint's box.
    bool isAimTouch(eng::Vec2 p) const;
    // The direction a shot flies: the aim turned upward.
    eng::Vec2 shotDirection() const;
    // What the aim line walks (its own header holds the walk).
    AimPath aimPath() const;
    void clearAimTarget();
    // The line reached b: it is the target; a Magic shot lights b's row.
    void aimReached(Bubble& b);
    void change_halo();
    const AimState& aimState() const { return aim_; }

    // ---- desktop keys (desktop_keys.cpp) ----
    // Back (Escape, a pad's B), P and a pad's Start open the pause dialog as
    // the settings' exit button does and close it as its resume button does;
    // the arrows, Space, Enter and Tab (a pad's stick, A and X) aim, fire
    // and swap (KeyboardAim).
    void onKeyPressed(eng::KeyCode key);
    void onKeyReleased(eng::KeyCode key);
    // Opens the pause dialog as the settings' exit button does, while play
    // runs with no dialog over it; false when it did not open.
    bool pauseFromDesktop();
    // The pause dialog, while it is open; else null.
    PauseLayer* pauseDialog() const;
    // Play runs and nothing covers it: no dialog but the settings, folded in.
    bool isPlayInFront() const;
    const KeyboardAim& keyboardAim() const { return *keyboardAim_; }

    // ---- flight (flight.cpp, landing.cpp, collision_surface.cpp) ----
    // Fires the current launcher bubble along `direction`.
    void gamelayer_shoot(eng::Vec2 direction);
    // The free neighbour of `hit` nearest to the point 40 px back along the
    // shot's path from `shotPos`; nothing when `hit` has no free neighbour.
    std::optional<eng::Vec2> Straighten_pos(const Bubble& hit, const Bubble& shot, eng::Vec2 shotPos) const;
    void Check_Side_Vt();
    // The bubble a shot at `boardPos` (board coordinates) touches: the last
    // in key order of the candidates (the collision surface, or the whole
    // board on the wheel) within the collision distance; null for none.
    // Check_Side_Vt() rebuilds the surface it reads.
    Bubble* surfaceHitAt(eng::Vec2 boardPos) const;
    // The wheel's wall check, armed around each turn of the wheel.
    void start_check_Hitwall() { flight_.wallCheckArmed = true; }
    void Check_hitWalls();
    // The bubble at `boardPos` has been carried beyond the play area.
    bool Check_hit_wall(eng::Vec2 boardPos) const;
    // No shot flies, the after-shot step has run and nothing is falling.
    bool shotSettled() const;
    const FlightState& flightState() const { return flight_; }

    // ---- matching and dropping (matching.cpp, removal.cpp, dropping.cpp, fall_queue.cpp) ----
    // A landed shot starts a group search of its own and runs it.
    void matchFrom(Bubble* shot);
    // The size of the group a bubble standing at `shot` would join, with
    // nothing marked or popped (the search alone).
    size_t searchGroup(Bubble* shot);
    // Pops the six cells around b.
    void pop_round(Bubble* b);
    // Takes the cells of m_erasr_vt off the board; false when none was listed.
    bool Check_m_erasr_vt();
    void clearOneFloor(int row, bool magic);
    void dropOneFloor(int row);
    void check_Drops();
    // Sends a bubble cut loose (or blown up) to its fate.
    void dropBall(Bubble* b);
    void drop_round(Bubble* b);
    void Check_CanSee_bubble_vt();
    void Unite_Fall_ball();
    void AfterUnite_Fall_ball();
    const MatchState& matchState() const { return match_; }
    const DropState& dropState() const { return drop_; }

    // ---- launcher (launcher_queue.cpp, launcher_swap.cpp, launcher_hint.cpp, launcher_add.cpp) ----
    void update_shoot_color(bool withHalo);
    eng::Vec2 launcherPoint() const;
    eng::Vec2 slotPosition(int slot) const;
    // Moves the waiting bubbles on after element 0 was fired, and recounts.
    void advance_launcher();
    // The waiting bubbles move one place toward the launcher; element 0 is leaving.
    void moveQueueForward();
    // Swaps the current bubble with the next (rotates three with the extended preview).
    void change_ball();
    // The swap button's touch: swaps on touch down while no shot flies and input is on.
    void change_ball(eng::ui::Widget* button, eng::ui::TouchEventType type);
    void Change_shoot_num(int n);
    // The counter never turns red again (the goal is reached).
    void lockShotCounter();
    void add_ball(int n, eng::Vec2 from);
    // A continue: play re-opens when the shots sent from now on have all arrived.
    void awaitContinueShots() { addShots_.continuing = true; }
    bool isAddingShots() const { return addShots_.adding; }
    const LauncherUiState& launcherUi() const { return launcherUi_; }
    const AddShotsState& addShots() const { return addShots_; }

    // ---- score (score_points.cpp, score_combo.cpp, hud_top.cpp) ----
    void addScore(int points);
    // A new shot may count as a hit again.
    void comboShotFired() { combo_.counted = false; }
    void comb();
    void comb_false();
    void limit_comb();
    // Enters (true) or leaves (false) double-score mode.
    void pat_shake(bool on);
    void Update_Score_bar();
    // A goal token flies from `from` (screen) to the goal icon.
    void show_topStarFly(eng::Vec2 from);
    const ComboState& comboState() const { return combo_; }
    const TopHudState& topHud() const { return hud_; }

    // ---- end of level (end_goal.cpp, end_result.cpp) ----
    void check_target();
    // The pause dialog's give-up: the game-over dialog without a cutscene.
    void show_gameover();
    const EndLevelState& endLevel() const { return end_; }

    // ---- bats (bats.cpp) ----
    // A freed bat flies off the screen from `position` (board coordinates).
    void BatBall_FlyAway(eng::Vec2 position);
    // The cell touches an anchor (the ceiling, a boss, the hub).
    bool m_check_besideTarget(eng::Vec2 cell) const;
    // After a shot settled: the board is walked again and waiting carriers fly.
    void Check_carrier_bats();
    void Check_Flying_bat();
    const BatState& batState() const { return bats_; }

    // ---- shot items (items.cpp, items_intro.cpp) ----
    // The tap rule for the bar button of `tag` (0 rainbow, 1 fire, 2 magic).
    void Buy_GameLayer_item(int tag, bool afterPurchase);
    // Puts a shot item of `kind` in front of the launcher: one shot more.
    void Use_item_ball(int kind);
    // Takes a loaded shot item back out of the launcher.
    void back_use_item_ball();
    // The item shop granted the item of `tag`: it is loaded.
    void Item_Buy_action(int tag);
    // The current bubble can be fired: no item, or one that can be paid.
    bool check_noMoneyUseItem() const;
    void show_windows_buy_Gold();
    void show_add_ball_light();
    const ItemLoader* itemLoader() const { return items_.loader.get(); }
    GameBottom* gameBottom() const { return parts_.bottom.get(); }
    // ---- special bubbles (specials.cpp) ----
    void Deley_Light_or_magic(int row, bool magic);
    void Black_hole(eng::Vec2 cell, eng::Vec2 position);
    void check_lavapop();
    void deley_drop_lava(eng::Node*);
    // The settled shot turns virus and its virus group is searched.
    void Check_Zombie(Bubble& shot);
    void Check_ThreeEye();
    void Add_Game_ball(const std::vector<eng::Vec2>& cells);
    void Mouse_rotary(bool rotate);
    void change_DiscolorType();
    void clearRound_cloud(eng::Vec2 cell);
    // A lightning bubble goes off: it dies and its row clears.
    void fireLightning(Bubble& b);
    const SpecialRules& specials() const { return *specials_; }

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
    bool isWheel() const { return board_.record.mode == LevelMode::Wheel; }
    float cell() const { return W_ / 11.f; }
    eng::Size screenSize() const { return {W_, H_}; }
    float boardTopLine() const;
    // The y (up) of the top HUD's lower edge.
    float topHudBottom() const { return H_ - kTopHudFactor * H_; }

    // ---- reading for the player ----
    // `v` turned by the board node's rotation (the wheel's turn).
    eng::Vec2 GetPosFromAngle(eng::Vec2 v) const;
    // What a shot's landing asks of the board beyond the collision surface.
    bool shotPastCeiling(eng::Vec2 boardPos) const { return pastCeiling(boardPos); }
    const Bubble* ceilingCellAbove(eng::Vec2 boardPos) const { return ceilingAbove(boardPos); }

protected:
    GameScene();

private:
    static constexpr float kLauncherYFactor = 0.328125f;  // of H
    static constexpr float kTopHudFactor = 0.09375f;      // the top HUD's height, of H

    // ---- construction (GameScene.cpp) ----
    // A play screen for the hand-over values; the level file must have been
    // read (BubbleDataCenter::Readm_propslist).
    static eng::RefPtr<GameScene> create();
    bool GameLayerInit();
    void setDefaults();
    void createOwnedObjects();
    void createHalo();
    void listenForInput();
    // The settings dialog's buttons respond only while on.
    void setSettingsTouch(bool on);
    void init_data(int level);

    // ---- building the level (board_build.cpp, launcher_character.cpp, hud_layouts.cpp) ----
    void init_Bubble();
    void addBoardBubble(const eng::RefPtr<Bubble>& bubble);
    void buildCeiling();
    void buildBalls();
    void init_top();
    void init_Witch_cat();
    void init_ui();
    void loadTopHud();
    void loadBottomBar();
    void loadLauncherWidget();
    void showLauncherSlots(bool shown);
    void createPots();

    // ---- board geometry and scroll (board_scroll.cpp) ----
    // The board node's x at rest: half a cell in, with the wheel's column
    // offset, and half a cell more for boards whose even rows are shifted.
    float boardHomeX() const;
    void check_poplayer();
    // The time the scroll would take now (seconds; + 0.2 when above 0.5).
    float check_poplayer_times();
    float Enter_Y_Back_posY(int row) const;
    eng::Vec2 GetPosFromBackAngle(eng::Vec2 v) const;

    // ---- the opening (opening.cpp) ----
    void playBGmusic();
    void openingScroll();
    void endOpeningScroll();
    void show_mode_banner();
    void afterBanner();
    void Ready_game();
    void Cohesion_ball();
    void End_Cohesion_ball();
    void launcherReady();
    void End_all_other_item();
    void startGameBefore();
    void StartGame();

    // ---- per-frame update and warm-up (frame_update.cpp, warm_up.cpp) ----
    void runningSteps(float dt);
    static void step(const char* name);
    void updateAllBlack();
    void warmUpPools();
    void make_drop_score_label();
    void make_clear_score_label();
    void make_golden_score_label();
    void make_water_light();
    // Drop the pools' references (the level is closing).
    void clear_m_dropScore_vt() { warmUp_.dropScore.clear(); }
    void clear_m_ClearScore_vt() { warmUp_.clearScore.clear(); }
    void clear_m_YellowClearScore_vt() { warmUp_.goldenScore.clear(); }
    void clear_m_water_bw_vt() { warmUp_.waterLight.clear(); }
    void clear_m_lianji_vt() { warmUp_.comboDeaths.clear(); }

    // ---- bosses (blocks.cpp) ----
    // The fairy flies to the first boss.
    void place_boss();

    // ---- desktop keys (desktop_keys.cpp) ----
    // A dialog other than the settings is open on the screen.
    bool dialogOverPlay() const;

    // ---- per-frame steps of other rules (frame_update.cpp, end_goal.cpp) ----
    void Countdown(float dt);
    void Check_Ghost_is_gameover();

    // ---- start boosters and potions (start_boosters.cpp) ----
    void init_start_boosters();
    void use_lave();
    void use_Sparksrain();
    void use_addtenball();
    void Start_Oracle();
    // The blue potion's banner and burst beside its aim demonstration.
    void aimExplanation();
    void Start_ButterflyElf();
    // After a settled shot: the butterfly may come back.
    void butterflyAfterShot();
    // ---- the tutorial (guide.cpp) ----
    // Shows the level's guide when one is pending.
    void FBguide();

    // ---- special bubbles (specials.cpp) ----
    friend class ScreenSpecialsHost;
    void createSpecials();
    std::vector<int> coloursOnBoard() const;
    void ThreeEye_check_seen();
    // A black hole takes the shot: it leaves the launcher and its flight ends.
    void swallowShot(Bubble& shot, Bubble& hole);
    // This shot went into a black hole: it counts as a booster ball.
    bool swallowedShot() const;
    void turnGears();
    void watchMonsters();

    // ---- aiming (aim.cpp, aim_line.cpp, halo.cpp) ----
    void init_line_node();
    void Start_aim();
    void shoot_lizi(eng::Vec2 dir);
    // What the aim line can stop at.
    const std::vector<eng::RefPtr<Bubble>>& aimCandidates() const;
    void clearMagicRow(int row);
    // The next touch began is ignored (a dialog closing under the finger).
    void ignoreNextTouch() { aim_.ignoreNextTouch = true; }

    // ---- flight (flight.cpp, landing.cpp, shot_end.cpp) ----
    // Fires the current launcher bubble along the aim.
    void gamelayer_shoot() { gamelayer_shoot(aim_.aimDir); }
    void check_collision();
    void Check_hit();
    void Check_hitWall();
    void end_check_Hitwall();
    // The landing routine: contact with the surface, the cell, the hand-over.
    void check_by_side();
    bool check_ball_around();
    void landShot(Bubble& shot, Bubble& hit, eng::Vec2 screenPos);
    // A shot this far above the top line has slipped past the ceiling row.
    bool pastCeiling(eng::Vec2 boardPos) const;
    // The ceiling cell nearest above `boardPos` with a free cell under it.
    Bubble* ceilingAbove(eng::Vec2 boardPos) const;
    void Check_After_shoot();
    void settleShot();
    void End_shoot_check();

    // ---- matching and dropping (matching.cpp, removal.cpp, dropping.cpp, fall_queue.cpp) ----
    // The group search from the frontier, wave by wave, then the pop.
    void check_pop();
    bool spreadsGroup(const Bubble& c) const;
    void growGroup();
    void popGroup();
    // Forgets one board entry; the bubble itself is left as it is.
    void EraseBubble(CellKey cell);
    void showRowEffect(const char* name, int movement, int z, int row);
    // The row effects: lightning and magic sweeps, the lightning burst.
    void Lighting_effect(int row);
    void Magic_effect(int row);
    void LightingDie_effect();
    void afterRowGone();
    void check_drop();
    // Where a board bubble is on the play screen.
    eng::Vec2 screenPosOf(const Bubble& b) const;
    // Board to screen, then into the physics; the second throws a bonus shot.
    void ball_down(Bubble* b);
    void dropBall_last(Bubble* b);

    // ---- launcher (launcher_queue.cpp, launcher_swap.cpp, launcher_hint.cpp, launcher_add.cpp) ----
    void createLauncherQueue();
    void placeLauncherQueue();
    // The slot a waiting queue element sits in, and its scale factor.
    int slotOf(size_t index) const;
    float slotScale(size_t index) const;
    // The scale factor of a slot (of the bubble's base scale).
    static float slotFactor(int slot);
    // Puts b on the play screen (if it is not there) in `slot` at `factor` of its base scale, shown.
    void showInSlot(Bubble& b, int slot, float factor);
    void show_ball();
    void update_shoot_num();
    // Finds the parts of the launcher layout and wires the swap button.
    void bindLauncherWidget(eng::Node* root);
    // Animates queue element `index` into `slot` (0..3); the swap is ready again at its end.
    void ball_change(size_t index, int slot);
    // The swap as a scheduled step: sound 0, then the swap.
    void Change_ball();
    void Tishi_change_ball_action(float dt);
    // Plays the swap hint on "Image_change".
    void change_ball_action();
    // Sends one bubble from `from` to the shot counter; it arrives after `delay`.
    void sendShot(eng::Vec2 from, float delay);
    void shotArrived();
    // One arrived shot: a new random bubble at the back of the queue.
    void updataBall();
    void offerPresentColour(Bubble& b) const;

    // ---- score (score_points.cpp, score_combo.cpp, score_badge.cpp, hud_top.cpp) ----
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
    void show_comb_by_tag(int tag);
    void Hot_animationEvent(eng::Armature* hint, eng::MovementEventType type, const std::string&);
    void All_white(eng::Node* flash);
    void pat_shake_deley_close();
    // The badge of a group of `count` members worth `points`.
    eng::RefPtr<eng::Node> Comb_effect(int count, int points);
    // The badge of a popped group over its landing cell (board position), kept on screen.
    void showComboBadge(int members, eng::Vec2 landing);
    float textDrop(const eng::Node& text, float landingY) const;
    // Finds the widgets the score drives.
    void bindTopHud(eng::Node* root);
    void updataStarBar();
    void collect_star(int n);
    void collect_star_end(eng::Node* flight);
    // Star n's flight has landed on its button.
    void starCollected(int n);
    void collect_light();
    // Classic mode: a bubble of row 0 leaving sends its column's roof star to the HUD.
    void roofStarFly(const Bubble& b);

    // ---- end of level (end_goal.cpp, end_result.cpp, analytics.cpp) ----
    // The node-callback form of check_target.
    void check_target(eng::Node*) { check_target(); }
    void completeGoal();
    void playWitch(const char* movement);
    // The bonus shots after the goal: every launcher bubble thrown into the pots.
    void shoot_all_balls();
    void shoot_allBall(eng::Node*);
    void has_shoot_all_balls(eng::Node*);
    void shoot_allBall_light();
    void Check_is_gameOver();
    // Play stops: no per-frame rules, no touch, the settings locked.
    void stopPlay();
    void animationEvent_after_shengli(eng::Armature*, eng::MovementEventType type, const std::string& name);
    void animationEvent_after_chongci(eng::Armature*, eng::MovementEventType type, const std::string& name);
    void Check_no_shoot_ball(eng::Node*);
    void delay_show_revive(eng::Node*);
    // The closing cutscene of a won or lost level, and its end.
    void EndCustscenes();
    void EndCutscenes_end();
    void show_gamewin();
    void delay_show_gamewin(eng::Node*) { show_gamewin(); }
    // A won or game-over dialog over the screen at `z`.
    void showResultDialog(eng::RefPtr<eng::Node> dialog, int z);
    // Analytics: a level's result (0 given up, 1 won, 2 the highest unlocked
    // level after a win) and an item used (1..3 the potions, 6..8 the shot
    // items by kind, 9 a continue, 11..13 the start boosters).
    void Report_Level(int level, int result) const;
    void Report_Item(int item) const;

    // ---- shot items (items.cpp, items_intro.cpp) ----
    friend class ScreenItemsHost;
    // The bar, its handler and the loader.
    void init_Item_ui();
    // The level's item introduction, or Ready_game at once.
    void Item_unlock_presentation();
    // The bar's idle wiggle.
    void Item_rand_shake(float dt);
    // The launcher's side of loading and unloading a shot item.
    void pushItemBall(int kind);
    void popItemBall();
    // The Fire ball's burning, each frame of its flight.
    void check_normal();
    // A Fire ball's flight ended without landing.
    void fireBallDied();
    // A landed Magic ball strikes the row of the bubble it touched.
    void magicBallLanded(Bubble& ball, const Bubble& touched);
    void Item_unlock_Arm(int tag);
    void Item_unlock(int tag);
    // The end of an introduction: the item is introduced and put to use, and play goes on.
    void YD_item_use(int tag);

    // ---- bats (bats.cpp) ----
    void init_bat_control();
    void bats_take_places();
    void init_bat_pool();
    // A good shot: one bat flies in from where the shot stopped.
    void batsReact();
    // The hit's points go to the score and to the bat's rising label.
    void Bat_add_score(TheBat* bat, int points);
    // The flapping, at most once every 60 frames.
    void Bat_fly_sound();
    // Waiting carriers fly to free cells beside `cells`, last carrier first.
    void FlyingBatBall(std::vector<eng::Vec2> cells);
    void BatBall_Fly(Bubble* bubble, eng::Vec2 cell);
    // A carrier arrived: it joins the board, or waits again when the cell is taken or alone.
    void FlyingBatBall_EndAction(Bubble* bubble);
    // The wheel's boundary: no bat carries a bubble there.
    bool Check_bat_fly_out(eng::Vec2 cell) const;
    // Waiting carriers fly to the cells the last walk listed (not once the goal is reached).
    void batsFlyToSpawnCells();
    // A carrier leaves the board at `cell`: its bat flies off, its flight is forgotten.
    void releaseCarrierBat(CellKey cell, Bubble& bubble);
    // The wheel brought these carriers to its wall: their bats take them.
    void batsTakeFromWall(const std::vector<CellKey>& cells);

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
    // ---- shot items ----
    ItemsState items_;
    // ---- mode rules ----
    std::unique_ptr<ModeRules> modeRules_;  // chosen by the level's mode
    // ---- start boosters and potions ----
    eng::RefPtr<StartBoosters> boosters_;
    // ---- desktop keys ----
    std::unique_ptr<KeyboardAim> keyboardAim_;
    // ---- special bubbles ----
    std::unique_ptr<SpecialRules> specials_;
};
