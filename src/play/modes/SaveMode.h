// The save mode: animals trapped in cages that hang in the board, each
// covering a block of 1, 3 or 7 animal cells. A shot against an animal
// shakes its cage; when one of its cells is cut or blown loose, the whole
// animal is freed at the end of the shot: every cell leaves the board and
// falls into the pots, and its picture flies to the goal icon. The goal is
// met when every animal is free. Blocks of another size are no animal:
// their cells fall like any bubble once loose.
#pragma once

#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/scene/Sprite.h"
#include "src/play/modes/CellBlocks.h"
#include "src/play/modes/ModeRules.h"

class SaveMode : public ModeRules {
public:
    struct Animal {
        CellBlock cells;
        eng::RefPtr<eng::Sprite> cage;
    };

    explicit SaveMode(ModeHost& host) : ModeRules(host) {}

    // Finds the animals and makes their cages.
    void setUp() override;
    // The goal count minus the animals still trapped.
    int countGoal() const override;
    void blockTouched(Bubble& cell) override { Animal_move(cell); }
    void blockLoose(Bubble& cell) override;
    void beforeLastRemoval() override { check_animal_drop(); }

    // The cage of the animal holding `cell` shakes.
    void Animal_move(Bubble& cell);
    // Frees every animal with a cell in the loose list, one after another.
    void check_animal_drop();

    // ---- reading ----
    const std::vector<Animal>& animals() const { return animals_; }
    const CellBlock& looseCells() const { return loose_; }
    // The animal holding `cell`, or -1.
    int animalOf(const Bubble& cell) const;

private:
    void freeAnimal(Animal animal);
    void showFreeing(const Animal& animal);
    bool isFreed(const Bubble& cell) const { return holds(freed_, cell); }

    std::vector<Animal> animals_;  // groups and their cages, in step
    CellBlock loose_;              // cells cut loose, their animal not yet freed
    CellBlock freed_;              // cells of freed animals (and of no animal): they fall
};
