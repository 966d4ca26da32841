// A landed lava shot spreads: up to three bubbles in a chain, each a
// neighbour of the one before, turn into lava 0.1 s apart; then the shot
// and all it converted fall together.
#pragma once

#include <vector>

#include "engine/core/RefPtr.h"

namespace eng {
class Node;
}
class Bubble;
class SpecialsHost;

class LavaChain {
public:
    static constexpr int kLavaSound = 59;

    explicit LavaChain(SpecialsHost& host) : host_(host) {}

    // The landed shot is the chain's first lava bubble.
    void start(Bubble& shot);
    void check_lavapop();
    void deley_drop_lava(eng::Node*);

    const std::vector<eng::RefPtr<Bubble>>& lavaList() const { return list_; }

private:
    Bubble* nextVictim() const;
    void convert(Bubble& b);
    void recordCells();
    void dropAfter(float seconds);

    SpecialsHost& host_;
    std::vector<eng::RefPtr<Bubble>> list_;
    eng::RefPtr<Bubble> current_;
    int steps_ = 0;
    int chain_ = 1;
};
