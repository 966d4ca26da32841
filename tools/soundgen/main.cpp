// og_soundgen --out DIR: writes every sound effect and music track the game
// plays, as MP3, under DIR (effects at the top, tracks in DIR/music).
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "tools/soundgen/Mp3Writer.h"
#include "tools/soundgen/SoundFile.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: og_soundgen --out DIR\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || std::strcmp(argv[1], "--out") != 0) return usage();
    std::filesystem::path out = argv[2];
    std::vector<soundgen::SoundFile> files = soundgen::effectFiles();
    for (soundgen::SoundFile& track : soundgen::musicFiles()) files.push_back(track);
    uintmax_t total = 0;
    for (const soundgen::SoundFile& file : files) {
        std::filesystem::path path = out / file.name;
        if (!soundgen::Mp3Writer(file.kbps).write(path, file.render())) {
            std::fprintf(stderr, "og_soundgen: cannot write %s\n", path.c_str());
            return 1;
        }
        total += std::filesystem::file_size(path);
    }
    std::printf("og_soundgen: %zu files, %ju bytes in %s\n", files.size(), total, out.c_str());
    return 0;
}
