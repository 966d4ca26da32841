/*
 * Gives the map and the pre-level dialog functions that build a new dialog on each call, so
 * registration has to come before either one needs a dialog.
 */
#include "src/meta/school/SchoolHooks.h"

#include "src/meta/LockLevel.h"
#include "src/meta/MapHooks.h"
#include "src/meta/school/MagicExplain.h"
#include "src/meta/school/MagicLock.h"
#include "src/meta/school/MagicSchool.h"

namespace school {

void registerSchoolDialogs() {
    MapHooks& hooks = MapHooks::get();
    hooks.magicSchool = []() -> eng::RefPtr<eng::Node> { return MagicSchool::create(); };
    hooks.magicLock = []() -> eng::RefPtr<eng::Node> { return MagicLock::create(); };
    // The index is the potion's, counted from 0.
    LockLevel::setExplainMaker(
        [](int index) -> eng::RefPtr<eng::Node> { return MagicExplain::CreateExplain(index); });
}

}  // namespace school
