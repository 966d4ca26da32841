// What a level file can hold: the allowed values of each of the nine level
// values of its key line and of the four cells of each bubble line.
//
// The ranges come from the grid and the play rules: 11 columns (0..10);
// rows within 100 of the top either way (the deepest real level reaches
// row 20, the deepest test board 86; a row above the ceiling is dropped
// outside the wheel mode); offsets
// within the grid's width and depth either way; 1..99 shots (one launcher
// bubble each; the opening shows three, but fewer still end the level); a
// goal of at most one unit per cell of the grid; star scores of 1..999 999
// (the richest real level asks 71 900 for three stars); the kind codes and
// overlays a level file may name. The level reader reads a number its rule
// does not hold as 0, the way it reads a cell that holds no number; the
// colour count alone is clamped to 1..5 instead, since colours are drawn
// modulo it.
// Required for: LevelReader (the numbers it takes) and TableRules (the
// checks that name each break).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "src/data/CsvTable.h"
#include "src/data/TableProblem.h"

class LevelRules {
public:
    // The nine level values, by their cell in the key line.
    enum Value : size_t { Mode, Shots, Colours, Goal, Star1, Star2, Star3, ColOffset, RowOffset, kValues };
    // The cells of a bubble line.
    enum Cell : size_t { Kind, Column, Row, Overlay, kCells };

    // The number the reader takes from a key-line cell.
    static int value(Value v, const std::string& text);
    // The number the reader takes from a cell of a bubble line.
    static int cell(Cell c, const std::string& text);

    // Every break of these rules in a parsed level file with rows: a cell
    // that is no whole number or a number outside its range.
    static std::vector<TableProblem> problems(const CsvTable& table);
};
