// The special members of the state structs that hold collaborators the
// header only declares.
#include "src/play/scene/GameSceneState.h"

#include "src/common/PBGameSet.h"
#include "src/play/items/GameBottom.h"
#include "src/play/items/ItemLoader.h"
#include "src/play/items/ItemsHost.h"
#include "src/play/rules/BatHost.h"
#include "src/play/rules/GameBox2dNode.h"
#include "src/play/rules/GamePotAfter.h"
#include "src/play/rules/GamePotBefore.h"
#include "src/play/rules/TheBatControl.h"
#include "src/play/scene/lineNode.h"

// Defaulted here, where the includes complete the collaborator types, since a unique_ptr can't
// delete an incomplete type; only BatState's destructor adds a step.
ScreenParts::ScreenParts() = default;
ScreenParts::~ScreenParts() = default;

AimState::AimState() = default;
AimState::~AimState() = default;

BatState::BatState() = default;
BatState::~BatState() {
    // Runs before the members are destroyed, so host still exists; control may be null.
    if (control) control->clear_bat_pool();
}

ItemsState::ItemsState() = default;
// Members die in reverse order: loader first, while host still exists.
ItemsState::~ItemsState() = default;
