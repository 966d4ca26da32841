// Any bytes as the level-header file: no crash, entries only appended, every
// mode one of the four.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "src/data/LevelHeaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    LevelHeaders::createInstance();
    LevelHeaders* headers = LevelHeaders::getInstance();
    headers->readJsonText(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const LevelData& entry : headers->list()) {
        if (entry.mode < 0 || entry.mode > 3) std::abort();
    }
    if (headers->modeAt(headers->list().size()) != 0) std::abort();
    LevelHeaders::deleteInstance();
    return 0;
}
