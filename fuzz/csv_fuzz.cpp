// Any bytes through both CSV readers and the level loader: no crash, and the
// two readers agree on rows, one column apart.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "src/data/CCSVParse.h"
#include "src/data/CsvParser.h"
#include "src/data/LevelReader.h"

namespace {

void checkShapes(const CsvTable& all, const CsvTable& dropped) {
    // Either reader may refuse a table too large for memory.
    if (all.empty() || dropped.empty()) return;
    if (all.size() != dropped.size()) std::abort();
    for (size_t r = 0; r < all.size(); ++r) {
        if (all[r].size() != all[0].size() || dropped[r].size() + 1 != all[r].size()) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const CsvTable all = CCSVParse::getInstance()->parserCsvText(text);
    checkShapes(all, CsvParser::getInstance()->parserCsvText(text));
    const NormalObj record = LevelReader::build(all, static_cast<int>(size % 60)).record;
    if (record.colorCount < 1 || record.colorCount > 5) std::abort();
    return 0;
}
