// The store as a snapshot section: one member per key, typed as stored
// (bool, integer, float, text), in key order.
#pragma once

#include <rapidjson/document.h>

namespace eng {
class KeyValueStore;
}

namespace sim {

rapidjson::Value storeSnapshot(const eng::KeyValueStore& store, rapidjson::Document::AllocatorType& alloc);

}  // namespace sim
