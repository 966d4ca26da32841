// When a pop's floating score label fades on its way to the score: it is
// gone before its top reaches the lower edge of the top HUD, so it never
// covers the score's digits. Heights are y-up screen positions.
#pragma once

struct PopLabelFade {
    // Seconds of the fade when the flight is long enough for all of it.
    static constexpr float kSeconds = 0.15f;

    float start = 0.f;   // seconds into the flight
    float length = 0.f;  // seconds; 0 hides the label at `start`

    // A label whose anchor moves from `fromY` to `toY` in `flight` seconds,
    // its top `height` above its anchor, under a HUD whose lower edge is at
    // `hudBottom`.
    static PopLabelFade of(float fromY, float toY, float height, float hudBottom, float flight);
};
