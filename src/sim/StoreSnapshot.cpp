/*
 * Turns the store's entries into one JSON object, choosing each JSON type from the type the entry
 * holds. Floats go through their shortest decimal text, because widening 0.1f directly would give
 * about 0.10000000149.
 */
#include "src/sim/StoreSnapshot.h"

#include <charconv>
#include <cstdlib>
#include <type_traits>

#include "engine/store/KeyValueStore.h"

namespace sim {

namespace {
// The double with the float's shortest decimal form, so 0.1f dumps as 0.1.
double shortestDouble(float v) {
    char buf[32];
    // One byte is held back for the terminator, which to_chars does not write and strtod needs.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf - 1, v);
    if (ec != std::errc()) return double(v);
    *end = '\0';
    return std::strtod(buf, nullptr);
}
}  // namespace

rapidjson::Value storeSnapshot(const eng::KeyValueStore& store, rapidjson::Document::AllocatorType& alloc) {
    rapidjson::Value out(rapidjson::kObjectType);
    for (const eng::KeyValueStore::Entry& entry : store.entries()) {
        rapidjson::Value value;
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // Texts are copied into the allocator; types other than text and float go straight
                // to rapidjson's own constructor.
                if constexpr (std::is_same_v<T, std::string>)
                    value.SetString(v.c_str(), rapidjson::SizeType(v.size()), alloc);
                else if constexpr (std::is_same_v<T, float>)
                    value.SetDouble(shortestDouble(v));
                else
                    value = rapidjson::Value(v);
            },
            entry.value);
        out.AddMember(rapidjson::Value(entry.key.c_str(), alloc), value, alloc);
    }
    return out;
}

}  // namespace sim
