// The data check (--check-data): loads every file the start-up and the
// title's preloading name (tables, layouts with the pictures and fonts they
// use, pictures, atlases, frame animations, skeletal animations, map
// decorations, sounds), every layout the game opens with the widgets it
// looks up there (LayoutWidgets), the 200 level files and every file and
// sheet frame of the asset manifest (assets.txt), and lists each one that is
// missing or malformed: a table cell that breaks its file's rules
// (TableRules) by file, line and cell. Needs the search paths set; runs
// without a scene.
#pragma once

#include <string>
#include <vector>

class DataCheck {
public:
    struct Report {
        // How many files were looked at.
        int checked = 0;
        // One line per problem: "missing NAME" or "malformed NAME: why"
        // (for a table cell, why is "line L, cell C: what").
        std::vector<std::string> problems;
        bool ok() const { return problems.empty(); }
    };

    static Report run();
};
