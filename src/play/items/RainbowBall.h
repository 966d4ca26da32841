// What a Rainbow ball does beyond joining any colour group: a black hole
// that swallows it loses all its lives at once.
#pragma once

class RainbowBall {
public:
    static constexpr int kBlackHoleLives = 3;

    // The lives a black hole loses by swallowing a shot of `kind`.
    static int blackHoleBite(int kind);
};
