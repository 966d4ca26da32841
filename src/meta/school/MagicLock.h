// The notice "MagicLock" that the magic school opens at level 35, shown by
// the map's school button before then.
#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "src/common/GameDialog.h"

class MagicLock : public eng::Layer, public GameDialog {
public:
    static constexpr const char* kLayoutFile = "UI_Layout/LockMagic_1.json";

    static eng::RefPtr<MagicLock> create();

    void onExit() override;

protected:
    MagicLock() = default;

private:
    bool init();
    void touchClose(eng::ui::TouchEventType type);
};
