// A lightning bubble's or a Magic ball's row clearance: the screen darkens
// and flashes, the row leaves the board, and the darkening lifts 1.2 s later.
// While any clearance runs, the lost-level test waits.
#pragma once

class SpecialsHost;

class RowClearance {
public:
    explicit RowClearance(SpecialsHost& host) : host_(host) {}

    void Deley_Light_or_magic(int row, bool magic);

private:
    void flash();

    SpecialsHost& host_;
};
