/*
 * Writes the blocks of the current mode into the play snapshot as JSON. addBlockKeys() tests the
 * scene's rules object for each of the two classes and hands it to the matching helper, which
 * builds its values from the inside out through cells() and point(). The allocator must belong to
 * the document that receives `out`, because rapidjson moves the finished values into their parents
 * instead of copying them.
 */
#include "src/sim/BlockSnapshot.h"

#include "src/play/modes/HitMode.h"
#include "src/play/modes/SaveMode.h"
#include "src/play/scene/GameScene.h"

namespace sim {

namespace {

using Allocator = rapidjson::Document::AllocatorType;

rapidjson::Value point(eng::Vec2 p, Allocator& alloc) {
    rapidjson::Value out(rapidjson::kArrayType);
    out.PushBack(double(p.x), alloc);
    out.PushBack(double(p.y), alloc);
    return out;
}

// Takes the cells from the bubbles' own positions, in block order. A bubble whose key has column 3
// and row 5 becomes [3, 5], and an empty block becomes an empty array.
rapidjson::Value cells(const CellBlock& block, Allocator& alloc) {
    rapidjson::Value out(rapidjson::kArrayType);
    for (const eng::RefPtr<Bubble>& b : block) {
        const CellKey key = CellKey::of(b->get_m_pos());
        rapidjson::Value cell(rapidjson::kArrayType);
        cell.PushBack(key.col, alloc);
        cell.PushBack(key.row, alloc);
        out.PushBack(cell, alloc);
    }
    return out;
}

void addBosses(const HitMode& hit, rapidjson::Value& out, Allocator& alloc) {
    rapidjson::Value bosses(rapidjson::kArrayType);
    for (const HitMode::Boss& boss : hit.bosses()) {
        rapidjson::Value b(rapidjson::kObjectType);
        b.AddMember("cells", cells(boss.cells, alloc), alloc);
        b.AddMember("colour", boss.colour, alloc);
        // Activity is not stored apart: it follows from the colour differing from the kInactive
        // marker.
        b.AddMember("active", boss.colour != HitMode::kInactive, alloc);
        bosses.PushBack(b, alloc);
    }
    out.AddMember("bosses", bosses, alloc);
    rapidjson::Value fairy(rapidjson::kObjectType);
    // Without a fairy the default position is written, so the key is present in either case.
    fairy.AddMember("position", point(hit.fairy() ? hit.fairy()->getPosition() : eng::Vec2{}, alloc), alloc);
    fairy.AddMember("flying", hit.fairyFlying(), alloc);
    out.AddMember("fairy", fairy, alloc);
}

void addAnimals(const SaveMode& save, rapidjson::Value& out, Allocator& alloc) {
    rapidjson::Value animals(rapidjson::kArrayType);
    for (const SaveMode::Animal& animal : save.animals()) {
        rapidjson::Value a(rapidjson::kObjectType);
        // The cast picks one of rapidjson's number constructors, which a plain size_t can leave
        // ambiguous on some platforms.
        a.AddMember("size", rapidjson::SizeType(animal.cells.size()), alloc);
        a.AddMember("cells", cells(animal.cells, alloc), alloc);
        a.AddMember("cage", point(animal.cage->getPosition(), alloc), alloc);
        animals.PushBack(a, alloc);
    }
    out.AddMember("animals", animals, alloc);
}

}  // namespace

void addBlockKeys(const GameScene& play, rapidjson::Value& out, Allocator& alloc) {
    if (const auto* hit = dynamic_cast<const HitMode*>(&play.modeRules())) addBosses(*hit, out, alloc);
    if (const auto* save = dynamic_cast<const SaveMode*>(&play.modeRules())) addAnimals(*save, out, alloc);
}

}  // namespace sim
