// The play screen's side of the special bubbles: what their rules ask of the
// screen, and the rules' entry names where other steps call them.
#include <algorithm>
#include <memory>

#include "src/play/board/Bubble.h"
#include "src/play/board/BubbleNum.h"
#include "src/play/board/CCCalculate.h"
#include "src/play/scene/GameScene.h"
#include "src/play/specials/ColourChangers.h"
#include "src/play/specials/SpecialsHost.h"

namespace {
// Relies on the colour kinds being numbered without other kinds between Blue and Violet.
bool isColour(int kind) { return kind >= BubbleNum::Blue && kind <= BubbleNum::Violet; }
}  // namespace

// Lets the special rules act on the play screen through SpecialsHost, without depending on
// GameScene. Some calls forward to a scene method; others write straight into the scene's state,
// so their effect shows when a later step reads it.
class ScreenSpecialsHost : public SpecialsHost {
public:
    // Holds a plain reference, so the scene must outlive this host.
    explicit ScreenSpecialsHost(GameScene& play) : play_(play) {}

    // Hands out the live map, not a copy: what a rule changes in it changes the board.
    BubbleMap& specialsBoard() override { return play_.board_.map; }
    eng::Node* boardNode() override { return play_.board_.parent.get(); }
    eng::Node* playScreen() override { return &play_; }
    eng::Size visibleSize() const override { return play_.screenSize(); }
    int lowestRow() const override { return play_.board_.lowestRow; }
    bool wheelMode() const override { return play_.isWheel(); }
    void playSound(int id) override { play_.playSound(id); }
    // The cell is noted for erasing; the bubble is still on the board when this returns.
    void eraseLater(eng::Vec2 cell) override { play_.match_.erase.push_back(cell); }
    void detach(Bubble& b) override { play_.dropBall(&b); }
    void queueFall(Bubble& b) override { play_.drop_.fallQueue.emplace_back(&b); }
    void goalToken(const Bubble& b) override { play_.roofStarFly(b); }
    void clearOneFloor(int row, bool magic) override { play_.clearOneFloor(row, magic); }
    void darken(bool on) override { on ? play_.LightIngAll_black() : play_.LightIngAll_black_off(); }
    // Rules can raise this flag here but not lower it.
    void setEffectsRunning() override { play_.frame_.effectsRunning = true; }
    std::vector<int> presentColours() override { return play_.coloursOnBoard(); }
    bool besideAnchor(eng::Vec2 cell) const override { return play_.m_check_besideTarget(cell); }
    void batsReact() override { play_.batsReact(); }
    // countCombo reads this flag, so a rule that calls this keeps the streak alive for a shot that
    // matched nothing.
    void countAsHit() override { play_.match_.hit = true; }
    void addShots(int n, eng::Vec2 from) override { play_.add_ball(n, from); }
    eng::Vec2 onScreen(const Bubble& b) const override { return play_.screenPosOf(b); }
    void joinedBoard(const eng::RefPtr<Bubble>& b) override {
        play_.board_.reached.push_back(b);
        play_.board_.surface.push_back(b);
    }

private:
    GameScene& play_;
};

// The scene owns the rules and they are given the host, which refers back to the scene. This must
// run before the entries below, which use specials_ without a check.
void GameScene::createSpecials() {
    specials_ = std::make_unique<SpecialRules>(std::make_unique<ScreenSpecialsHost>(*this));
}

// Lists each colour once, in the order the map first yields it. The result is empty when the board
// holds no coloured bubble.
std::vector<int> GameScene::coloursOnBoard() const {
    std::vector<int> present;
    for (const auto& [key, b] : board_.map)
        if (isColour(b->kind) && std::find(present.begin(), present.end(), b->kind) == present.end())
            present.push_back(b->kind);
    return present;
}

void GameScene::Deley_Light_or_magic(int row, bool magic) {
    specials_->rows.Deley_Light_or_magic(row, magic);
}
void GameScene::Black_hole(eng::Vec2 cell, eng::Vec2 position) { specials_->hole.Black_hole(cell, position); }
void GameScene::check_lavapop() { specials_->lava.check_lavapop(); }
void GameScene::deley_drop_lava(eng::Node* node) { specials_->lava.deley_drop_lava(node); }
void GameScene::Check_ThreeEye() { specials_->monsters.Check_ThreeEye(board_.threeEyes, drop_.spawnCells); }
void GameScene::Add_Game_ball(const std::vector<eng::Vec2>& cells) {
    specials_->monsters.Add_Game_ball(cells);
}
// Called late in the after-shot step, after watchMonsters has already dealt with the same list.
void GameScene::ThreeEye_check_seen() { specials_->monsters.noteOnScreen(board_.threeEyes); }
void GameScene::Mouse_rotary(bool rotate) { specials_->gears.Mouse_rotary(board_.gears, rotate); }
void GameScene::fireLightning(Bubble& b) { specials_->touch.fireLightning(b); }

// Visibility is checked first, before drop_.visible is read. The colours offered come from the
// whole board, not just from its visible part.
void GameScene::change_DiscolorType() {
    Check_CanSee_bubble_vt();
    ColourChangers::step(drop_.visible, coloursOnBoard());
}

void GameScene::clearRound_cloud(eng::Vec2 cell) {
    // Neighbouring cells with no bubble in the map are passed over.
    for (eng::Vec2 n : CCCalculate::GetRoundPosVt(cell))
        if (auto it = board_.map.find(CellKey::of(n)); it != board_.map.end()) it->second->delete_cloud();
}

// The shot leaves the launcher and the flight ends before the hole takes
// it, so the after-shot step runs once and touch comes back.
void GameScene::swallowShot(Bubble& shot, Bubble& hole) {
    // Leaving the queue may release the last other reference to the shot, so this one keeps it
    // alive until the hole has taken it. The queue must not be empty, and the shot is expected at
    // its front.
    eng::RefPtr<Bubble> keep(&shot);
    launcher_.queue.erase(launcher_.queue.begin());
    frame_.shotInFlight = false;
    specials_->hole.swallow(shot, hole);
}

void GameScene::Check_Zombie(Bubble& shot) {
    // The shot changes kind before the virus rule looks at it, so the rule sees the changed
    // bubble.
    shot.change_to_Zombie();
    specials_->viruses.Check_Zombie(shot);
}

// Stays true until the after-shot step calls shotDone, which comes after turnGears and
// watchMonsters have asked.
bool GameScene::swallowedShot() const { return specials_->hole.swallowedThisShot(); }

// The after-shot steps of gears and monsters, skipped in part after a fire
// or booster ball.
void GameScene::turnGears() {
    if (board_.gears.empty()) return;
    // After a Fire or swallowed shot the gears are still visited, but with rotate false. Drops are
    // checked again just for a real turn.
    const bool rotate = flight_.shotKind != BubbleNum::Fire && !swallowedShot();
    Mouse_rotary(rotate);
    if (rotate) check_Drops();
}

void GameScene::watchMonsters() {
    // Runs after every shot, even one that skips the check below, and before the list is tested
    // for being empty.
    specials_->monsters.forgetGone(board_.threeEyes);
    if (!board_.threeEyes.empty() && flight_.shotKind != BubbleNum::Fire && !swallowedShot())
        Check_ThreeEye();
}
