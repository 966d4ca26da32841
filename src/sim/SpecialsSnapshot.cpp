/*
 * Adds the special bubbles' state to a play section that the caller has begun, and registers the
 * condition a script can wait on until their effects are over.
 */
#include "src/sim/SpecialsSnapshot.h"

#include "src/play/board/Bubble.h"
#include "src/play/scene/GameScene.h"
#include "src/sim/HarnessHooks.h"

namespace sim {

void addSpecialsKeys(const GameScene& scene, rapidjson::Value& play,
                     rapidjson::Document::AllocatorType& alloc) {
    const FrameState& frame = scene.frameState();
    play.AddMember("effects_running", frame.effectsRunning, alloc);
    play.AddMember("darkening", frame.darkening, alloc);
    rapidjson::Value lava(rapidjson::kArrayType);
    for (const eng::RefPtr<Bubble>& b : scene.specials().lava.lavaList()) {
        const CellKey key = CellKey::of(b->get_m_pos());
        rapidjson::Value cell(rapidjson::kArrayType);
        cell.PushBack(key.col, alloc);
        cell.PushBack(key.row, alloc);
        lava.PushBack(cell, alloc);
    }
    play.AddMember("lava", lava, alloc);
    // The board array has to be in place before this call, or its cells get no extra keys.
    if (!play.HasMember("board")) return;
    rapidjson::Value& cells = play["board"];
    rapidjson::SizeType i = 0;
    // Cells are matched by position alone, so the array must follow the order of this map; the
    // size check stops at the shorter one.
    for (const auto& [key, b] : scene.board().map) {
        if (i >= cells.Size()) break;
        cells[i].AddMember("zombie", b->zombieTouched, alloc);
        cells[i].AddMember("three_eye", b->threeEyeCount, alloc);
        ++i;
    }
}

void registerSpecialsConditions(HarnessHooks& hooks) {
    hooks.conditions.add("effects_idle", [](const std::string&) {
        // Without a running game scene the condition is not met.
        const GameScene* play = GameScene::running();
        return play && !play->frameState().effectsRunning && play->frameState().darkening <= 0;
    });
}

}  // namespace sim
