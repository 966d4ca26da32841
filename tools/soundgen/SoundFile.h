// One generated file: its name under the output folder and the recipe that
// renders it. Recipes are pure functions, so the list can be rendered in any order.
#pragma once

#include <string>
#include <vector>

#include "tools/soundgen/Synth.h"

namespace soundgen {

struct SoundFile {
    std::string name;  // relative to the output folder, e.g. "music/Game_scene.mp3"
    Samples (*render)();
    int kbps;
};

// The 71 distinct effect files the game plays by number.
std::vector<SoundFile> effectFiles();
// The four music tracks under "music/".
std::vector<SoundFile> musicFiles();

}  // namespace soundgen
