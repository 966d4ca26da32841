// og_gallery_sheet OUT.png SHOT.png...: the contact sheet of the gallery.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/gallery/GallerySheet.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: og_gallery_sheet OUT.png SHOT.png...\n");
        return 2;
    }
    const std::vector<std::string> shots(argv + 2, argv + argc);
    return gallery::writeSheet(shots, argv[1]) ? 0 : 1;
}
