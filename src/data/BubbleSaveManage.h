// Typed access to the save store by BUBBLE_SAVE_ID. Every set writes
// through and flushes before it returns.
#pragma once

#include <string>

#include "src/data/BubbleSaveId.h"

class BubbleSaveManage {
public:
    static void createInstance();
    static BubbleSaveManage* getInstance();
    static void deleteInstance();

    int getIntSave(BUBBLE_SAVE_ID id, int def) const;
    void setIntSave(BUBBLE_SAVE_ID id, int value);
    float getFloatSave(BUBBLE_SAVE_ID id, float def) const;
    void setFloatSave(BUBBLE_SAVE_ID id, float value);
    bool getBoolSave(BUBBLE_SAVE_ID id, bool def) const;
    void setBoolSave(BUBBLE_SAVE_ID id, bool value);
    std::string getStringSave(BUBBLE_SAVE_ID id) const;
    void setStringSave(BUBBLE_SAVE_ID id, const std::string& text);

private:
    BubbleSaveManage() = default;
};
