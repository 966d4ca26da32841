/*
 * Copies the state of a running play screen into one JSON object. playSnapshot reads the board,
 * score, launcher and aim state through the scene's const accessors and writes the plain values
 * itself; small helpers turn points, cells, falling bodies and bats into arrays. The sections for
 * boosters, items, specials, blocks and the wheel are appended to the same object by their own
 * functions. Nested values take their memory from the caller's allocator, so it must outlive the
 * result.
 */
#include "src/sim/PlaySnapshot.h"

#include <charconv>
#include <cstdlib>

#include "src/play/board/Bubble.h"
#include "src/play/rules/GameBox2dNode.h"
#include "src/play/rules/TheBat.h"
#include "src/play/rules/TheBatControl.h"
#include "src/play/scene/GameScene.h"
#include "src/sim/BlockSnapshot.h"
#include "src/sim/BoosterSnapshot.h"
#include "src/sim/GuideSnapshot.h"
#include "src/sim/ItemsSnapshot.h"
#include "src/sim/SpecialsSnapshot.h"
#include "src/sim/WheelSnapshot.h"

namespace sim {

namespace {

using Allocator = rapidjson::Document::AllocatorType;

// The float's shortest decimal form, so positions dump as the game holds them.
double shortest(float v) {
    // Widening a float directly shows digits it never had: 0.1f would dump as 0.10000000149011612.
    // Printing the shortest text that reads back as the same float, here "0.1", and parsing that
    // as a double gives 0.1.
    char buf[32];
    // to_chars writes no terminator, so one byte is held back for the '\0' that strtod needs.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf - 1, v);
    if (ec != std::errc()) return double(v);
    *end = '\0';
    return std::strtod(buf, nullptr);
}

rapidjson::Value point(eng::Vec2 p, Allocator& alloc) {
    rapidjson::Value out(rapidjson::kArrayType);
    out.PushBack(shortest(p.x), alloc);
    out.PushBack(shortest(p.y), alloc);
    return out;
}

rapidjson::Value cellOf(const Bubble& b, Allocator& alloc) {
    // Goes through CellKey so that these pairs use the same col and row numbering as the "board"
    // cells and can be matched against them.
    CellKey key = CellKey::of(b.get_m_pos());
    rapidjson::Value out(rapidjson::kArrayType);
    out.PushBack(key.col, alloc);
    out.PushBack(key.row, alloc);
    return out;
}

rapidjson::Value boardCells(const BubbleMap& map, Allocator& alloc) {
    rapidjson::Value out(rapidjson::kArrayType);
    // Follows the map's own iteration order, so the dump's cell order changes if the map's
    // ordering does.
    for (const auto& [key, bubble] : map) {
        rapidjson::Value cell(rapidjson::kObjectType);
        cell.AddMember("col", key.col, alloc);
        cell.AddMember("row", key.row, alloc);
        cell.AddMember("kind", bubble->kind, alloc);
        cell.AddMember("overlay", bubble->overlay, alloc);
        cell.AddMember("lives", bubble->lives, alloc);
        // PushBack moves the value and leaves cell null, so nothing may be added to it after this.
        out.PushBack(cell, alloc);
    }
    return out;
}

rapidjson::Value falling(const GameBox2dNode* physics, Allocator& alloc) {
    rapidjson::Value out(rapidjson::kArrayType);
    // The null test sits in the loop condition, so a scene without physics gives an empty array.
    for (size_t i = 0; physics && i < physics->fallingCount(); ++i) {
        const PhysicsBody& body = physics->fallingAt(i);
        rapidjson::Value b(rapidjson::kObjectType);
        b.AddMember("kind", body.kind, alloc);
        // A body without a node is still listed, at 0,0, which keeps the array's length equal to
        // fallingCount().
        eng::Vec2 at = body.node ? body.node->getPosition() : eng::Vec2{};
        b.AddMember("x", shortest(at.x), alloc);
        b.AddMember("y", shortest(at.y), alloc);
        out.PushBack(b, alloc);
    }
    return out;
}

rapidjson::Value bats(const TheBatControl* control, Allocator& alloc) {
    rapidjson::Value out(rapidjson::kArrayType);
    // No control gives an empty array, so readers find the same type with or without bats.
    if (!control) return out;
    for (const eng::RefPtr<TheBat>& bat : control->activeBats()) {
        rapidjson::Value b(rapidjson::kObjectType);
        b.AddMember("level", bat->level(), alloc);
        b.AddMember("x", shortest(bat->getPositionX()), alloc);
        b.AddMember("y", shortest(bat->getPositionY()), alloc);
        out.PushBack(b, alloc);
    }
    return out;
}

}  // namespace

rapidjson::Value playSnapshot(const GameScene* play, Allocator& alloc) {
    // The null value tells the caller that no play screen is running; the code below relies on
    // play being set.
    if (!play) return rapidjson::Value();
    const BoardState& board = play->board();
    const ScoreState& score = play->scoreState();
    const LauncherState& launcher = play->launcher();
    rapidjson::Value out(rapidjson::kObjectType);
    // The keys are string literals, which RapidJSON refers to without copying. A key built at run
    // time would have to be copied into the allocator.
    out.AddMember("level", play->startState().level, alloc);
    out.AddMember("mode", board.record.mode, alloc);
    out.AddMember("running", play->isPlayRunning(), alloc);
    out.AddMember("input_enabled", play->isInputEnabled(), alloc);
    out.AddMember("goal_reached", score.goalReached, alloc);
    out.AddMember("score", score.score, alloc);
    out.AddMember("stars", score.stars, alloc);
    out.AddMember("shots", launcher.shotCount, alloc);
    out.AddMember("adding_shots", play->isAddingShots(), alloc);
    out.AddMember("progress", score.progress, alloc);
    out.AddMember("goal", board.record.goalCount, alloc);
    out.AddMember("combo", score.combo, alloc);
    rapidjson::Value kinds(rapidjson::kArrayType);
    for (const eng::RefPtr<Bubble>& b : launcher.queue) kinds.PushBack(b->kind, alloc);
    out.AddMember("launcher", kinds, alloc);
    out.AddMember("launcher_point", point(play->launcherPoint(), alloc), alloc);
    const eng::Node* node = play->boardNode();
    // Without a board node the position falls back to 0,0 and the rotation to 0, so both keys are
    // still written.
    out.AddMember("board_pos", point(node ? node->getPosition() : eng::Vec2{}, alloc), alloc);
    out.AddMember("board_rotation", shortest(node ? node->getRotation() : 0.f), alloc);
    out.AddMember("lowest_row", board.lowestRow, alloc);
    rapidjson::Value surface(rapidjson::kArrayType);
    for (const eng::RefPtr<Bubble>& b : board.surface) surface.PushBack(cellOf(*b, alloc), alloc);
    out.AddMember("surface", surface, alloc);
    const AimState& aim = play->aimState();
    // An explicit null means that nothing is aimed at; otherwise this is a [col, row] pair like
    // those in "surface".
    out.AddMember("aim_target", aim.aimTarget ? cellOf(*aim.aimTarget, alloc) : rapidjson::Value(), alloc);
    out.AddMember("falling", falling(play->parts().physics.get(), alloc), alloc);
    rapidjson::Value tallies(rapidjson::kArrayType);
    // Without physics the array stays empty instead of holding zeros.
    if (const GameBox2dNode* physics = play->parts().physics.get())
        for (int n : physics->colourTallies()) tallies.PushBack(n, alloc);
    out.AddMember("tallies", tallies, alloc);
    out.AddMember("board", boardCells(board.map, alloc), alloc);
    out.AddMember("bats", bats(play->batState().control.get(), alloc), alloc);
    // Only the number of carriers is dumped, cast to the size type RapidJSON uses.
    out.AddMember("carriers", rapidjson::SizeType(play->dropState().carriers.size()), alloc);
    // AddMember appends, so the order of these calls sets the key order in the dump. These helpers
    // write into out themselves, while guideSnapshot returns a value to be added here.
    addBoosterKeys(*play, out, alloc);
    addItemsSnapshot(*play, out, alloc);
    out.AddMember("guide", guideSnapshot(play, alloc), alloc);
    addSpecialsKeys(*play, out, alloc);
    addBlockKeys(*play, out, alloc);
    addWheelSnapshot(*play, out, alloc);
    return out;
}

}  // namespace sim
