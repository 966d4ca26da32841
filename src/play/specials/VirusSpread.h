// Viruses: a shot that settled beside a virus without popping turns virus
// itself; the connected viruses around it are found wave by wave, and five
// or more of them burst together.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/RefPtr.h"

class Bubble;
class BubbleMap;
class SpecialsHost;

class VirusSpread {
public:
    static constexpr int kStaySound = 45;
    static constexpr size_t kBurstAt = 5;

    explicit VirusSpread(SpecialsHost& host) : host_(host) {}

    // `start` has just turned virus.
    void Check_Zombie(Bubble& start);

    // The connected viruses from `start` (itself first), every flag left clear.
    static std::vector<eng::RefPtr<Bubble>> groupOf(const BubbleMap& board, Bubble& start);

private:
    void burst(const std::vector<eng::RefPtr<Bubble>>& group);

    SpecialsHost& host_;
};
