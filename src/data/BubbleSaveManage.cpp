/*
 * Reads and writes single save values by id: an accessor turns the id into its key string through
 * BubbleSaveMapping and passes that to the process-wide GameStore. The object holds no values of
 * its own, so deleting and recreating it loses nothing. Callers pick the accessor that matches the
 * id's type in the mapping, since no check is made here.
 */
#include "src/data/BubbleSaveManage.h"

#include "engine/core/Log.h"
#include "src/data/BubbleSaveMapping.h"
#include "src/data/GameStore.h"

namespace {
BubbleSaveManage* gInstance = nullptr;
}

void BubbleSaveManage::createInstance() {
    if (!gInstance) gInstance = new BubbleSaveManage();
}

BubbleSaveManage* BubbleSaveManage::getInstance() {
    createInstance();
    return gInstance;
}

void BubbleSaveManage::deleteInstance() {
    // Deleting null does nothing, so a repeated call has no effect. Clearing the pointer lets the
    // next getInstance build a new object; pointers handed out earlier dangle.
    delete gInstance;
    gInstance = nullptr;
}

int BubbleSaveManage::getIntSave(BUBBLE_SAVE_ID id, int def) const {
    return GameStore::get().getInt(BubbleSaveMapping::getSaveKey(id), def);
}

void BubbleSaveManage::setIntSave(BUBBLE_SAVE_ID id, int value) {
    GameStore::get().setInt(BubbleSaveMapping::getSaveKey(id), value);
    GameStore::get().flush();
}

float BubbleSaveManage::getFloatSave(BUBBLE_SAVE_ID id, float def) const {
    eng::log::debug("BUBBLE_SAVE_ID==%d", static_cast<int>(id));
    return GameStore::get().getFloat(BubbleSaveMapping::getSaveKey(id), def);
}

void BubbleSaveManage::setFloatSave(BUBBLE_SAVE_ID id, float value) {
    GameStore::get().setFloat(BubbleSaveMapping::getSaveKey(id), value);
    GameStore::get().flush();
}

bool BubbleSaveManage::getBoolSave(BUBBLE_SAVE_ID id, bool def) const {
    return GameStore::get().getBool(BubbleSaveMapping::getSaveKey(id), def);
}

void BubbleSaveManage::setBoolSave(BUBBLE_SAVE_ID id, bool value) {
    GameStore::get().setBool(BubbleSaveMapping::getSaveKey(id), value);
    GameStore::get().flush();
}

std::string BubbleSaveManage::getStringSave(BUBBLE_SAVE_ID id) const {
    return GameStore::get().getString(BubbleSaveMapping::getSaveKey(id), "");
}

void BubbleSaveManage::setStringSave(BUBBLE_SAVE_ID id, const std::string& text) {
    GameStore::get().setString(BubbleSaveMapping::getSaveKey(id), text);
    GameStore::get().flush();
}
