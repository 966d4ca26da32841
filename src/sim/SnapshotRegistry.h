// The providers behind the state snapshot: the store section and further
// sections by key (e.g. "play"), written after the harness's own keys in
// the order they were added.
#pragma once

#include <rapidjson/document.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace sim {

class SnapshotRegistry {
public:
    using Allocator = rapidjson::Document::AllocatorType;
    // Returns the section's value; a null value leaves the key out.
    using Provider = std::function<rapidjson::Value(Allocator&)>;
    struct Section {
        std::string key;
        Provider provider;
    };

    // Every key of the store with its typed value (an empty object without one).
    void setStore(Provider provider) { store_ = std::move(provider); }
    const Provider& store() const { return store_; }
    // Replaces a section of the same key in place; new keys go last.
    void addSection(const std::string& key, Provider provider);
    const std::vector<Section>& sections() const { return sections_; }

private:
    Provider store_;
    std::vector<Section> sections_;
};

}  // namespace sim
