/*
 * Lets each visible bubble take its colour step, given the colours present.
 */
#include "src/play/specials/ColourChangers.h"

#include "src/play/board/Bubble.h"

void ColourChangers::step(const std::vector<eng::RefPtr<Bubble>>& visible, const std::vector<int>& present) {
    for (const eng::RefPtr<Bubble>& b : visible) b->StepDiscolor(present);
}
