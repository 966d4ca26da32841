// Where a landed Magic ball strikes: it glides onto the bubble it touched
// and clears that bubble's row; against the ceiling (outside the wheel) it
// clears row 0 where it stands.
#pragma once

class MagicBall {
public:
    static constexpr float kGlideSeconds = 0.04f;

    struct Strike {
        int row = 0;
        bool glide = false;
    };
    // The strike for a touched bubble in `touchedRow`.
    static Strike strike(int touchedRow, bool wheel);
};
