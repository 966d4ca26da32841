/*
 * Adds or replaces snapshot sections by key, with a linear search that keeps their order.
 */
#include "src/sim/SnapshotRegistry.h"

namespace sim {

void SnapshotRegistry::addSection(const std::string& key, Provider provider) {
    for (Section& s : sections_) {
        if (s.key == key) {
            s.provider = std::move(provider);
            return;
        }
    }
    sections_.push_back({key, std::move(provider)});
}

}  // namespace sim
