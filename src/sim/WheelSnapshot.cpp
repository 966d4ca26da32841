/*
 * Adds the wheel and elf objects to the play snapshot when the scene's mode rules are a WheelMode,
 * and leaves it untouched otherwise.
 */
#include "src/sim/WheelSnapshot.h"

#include "src/play/modes/WheelMode.h"
#include "src/play/scene/GameScene.h"

namespace sim {

void addWheelSnapshot(const GameScene& play, rapidjson::Value& out,
                      rapidjson::Document::AllocatorType& alloc) {
    const auto* wheel = dynamic_cast<const WheelMode*>(&play.modeRules());
    if (!wheel) return;
    const eng::Node* board = play.boardNode();
    rapidjson::Value turn(rapidjson::kObjectType);
    // Without a board node the rotation is 0 and turning is false.
    turn.AddMember("rotation", double(board ? board->getRotation() : 0.f), alloc);
    turn.AddMember("turning", board && board->getNumberOfRunningActions() > 0, alloc);
    turn.AddMember("wall_check", play.flightState().wallCheckArmed, alloc);
    out.AddMember("wheel", turn, alloc);
    rapidjson::Value elf(rapidjson::kObjectType);
    // All three flags compare the same enum value, so at most one of them is true.
    elf.AddMember("on_hub", wheel->elf() == WheelMode::Elf::OnHub, alloc);
    elf.AddMember("flying", wheel->elf() == WheelMode::Elf::Flying, alloc);
    elf.AddMember("freed", wheel->elf() == WheelMode::Elf::Freed, alloc);
    out.AddMember("elf", elf, alloc);
}

}  // namespace sim
