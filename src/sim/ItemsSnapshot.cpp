/*
 * Adds the item part of the play snapshot to an object the caller already has: stocks and
 * introduced flags come from ItemStock, the loaded kind from the scene's loader.
 */
#include "src/sim/ItemsSnapshot.h"

#include "src/play/items/ItemLoader.h"
#include "src/play/items/ItemStock.h"
#include "src/play/scene/GameScene.h"

namespace sim {

void addItemsSnapshot(const GameScene& play, rapidjson::Value& out,
                      rapidjson::Document::AllocatorType& alloc) {
    rapidjson::Value stocks(rapidjson::kArrayType);
    rapidjson::Value introduced(rapidjson::kArrayType);
    for (int tag = 0; tag < ItemStock::kTags; ++tag) {
        stocks.PushBack(ItemStock::stock(tag), alloc);
        introduced.PushBack(ItemStock::introduced(tag), alloc);
    }
    out.AddMember("items", stocks, alloc);
    const ItemLoader* loader = play.itemLoader();
    // A scene without a loader counts as kNoItem, so both cases write an explicit null and the
    // "loaded_item" key stays present.
    const int loaded = loader ? loader->loadedKind() : ItemStock::kNoItem;
    out.AddMember("loaded_item", loaded == ItemStock::kNoItem ? rapidjson::Value() : rapidjson::Value(loaded),
                  alloc);
    out.AddMember("introduced", introduced, alloc);
}

}  // namespace sim
