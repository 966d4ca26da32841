// The fade of a pop's score label on its way to the score, under a HUD
// whose lower edge is at y 1160.
#include "src/play/scene/PopLabelFade.h"

#include <gtest/gtest.h>

namespace {

constexpr float kHudBottom = 1160.f;

TEST(PopLabelFadeTest, TheLabelIsGoneWhenItsTopReachesTheHud) {
    struct Case {
        const char* what;
        float fromY;
        float height;
        float flight;
        float start;
        float length;
    };
    // Flying to y 1240 in every case.
    for (const Case c : {
             // From 440 the top (20 up) reaches 1160 after 700 of 800 px.
             Case{"a long flight fades at its end", 440.f, 20.f, 0.8f, 0.7f - 0.15f, 0.15f},
             // From 1080 the top reaches 1160 after 60 of 160 px: less than a fade.
             Case{"a short flight fades from its start", 1080.f, 20.f, 0.16f, 0.f, 0.06f},
             Case{"a label already at the HUD is hidden at once", 1150.f, 20.f, 0.09f, 0.f, 0.f},
         }) {
        const PopLabelFade fade = PopLabelFade::of(c.fromY, 1240.f, c.height, kHudBottom, c.flight);
        EXPECT_NEAR(fade.start, c.start, 1e-4f) << c.what;
        EXPECT_NEAR(fade.length, c.length, 1e-4f) << c.what;
    }
}

TEST(PopLabelFadeTest, AFlightThatNeverRisesFadesAtItsEnd) {
    for (const float toY : {600.f, 300.f}) {
        const PopLabelFade fade = PopLabelFade::of(600.f, toY, 20.f, kHudBottom, 0.5f);
        EXPECT_NEAR(fade.start + fade.length, 0.5f, 1e-4f) << toY;
        EXPECT_NEAR(fade.length, PopLabelFade::kSeconds, 1e-4f) << toY;
    }
}

}  // namespace
