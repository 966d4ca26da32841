/*
 * Gathers the director's counters, the open dialogs, the store and the registered sections into
 * one JSON document and writes it as compact text. Keys come out in the order they are added here.
 * The document's allocator is handed to the providers, so the values they return live as long as
 * the document.
 */
#include "src/sim/Snapshot.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "src/sim/HarnessHooks.h"

namespace sim {

std::string mainLayerName(const eng::Scene* scene) {
    // Lets a snapshot be taken before any scene runs; "scene" is then an empty text.
    if (!scene) return {};
    for (const eng::RefPtr<eng::Node>& child : scene->getChildren())
        if (!child->getName().empty()) return child->getName();
    return scene->getName();
}

namespace {
// Passing the allocator makes rapidjson copy the characters. That is needed for temporaries such
// as mainLayerName's result, which are gone before the document is written.
rapidjson::Value text(const std::string& s, rapidjson::Document::AllocatorType& alloc) {
    return rapidjson::Value(s.c_str(), rapidjson::SizeType(s.size()), alloc);
}
}  // namespace

std::string snapshotJson(const HarnessHooks& hooks) {
    eng::Director& director = eng::Director::getInstance();
    const eng::Scene* scene = director.getRunningScene();
    rapidjson::Document doc(rapidjson::kObjectType);
    auto& alloc = doc.GetAllocator();
    doc.AddMember("frame", rapidjson::Value(uint64_t(director.getTotalFrames())), alloc);
    // Microsecond rounding hides the float sum's last bits (20.3, not 20.300000325).
    doc.AddMember("time", std::round(director.getTotalTime() * 1e6) / 1e6, alloc);
    doc.AddMember("scene", text(mainLayerName(scene), alloc), alloc);
    rapidjson::Value dialogs(rapidjson::kArrayType);
    for (const std::string& d : hooks.dialogs.openDialogs(scene)) dialogs.PushBack(text(d, alloc), alloc);
    doc.AddMember("dialogs", dialogs, alloc);
    const SnapshotRegistry& registry = hooks.snapshot;
    doc.AddMember("store",
                  registry.store() ? registry.store()(alloc) : rapidjson::Value(rapidjson::kObjectType),
                  alloc);
    for (const SnapshotRegistry::Section& section : registry.sections()) {
        rapidjson::Value value = section.provider(alloc);
        // The test has to come before AddMember, which moves the value out and leaves it null.
        if (!value.IsNull()) doc.AddMember(text(section.key, alloc), value, alloc);
    }
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    doc.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

}  // namespace sim
