// Registers the magic school's dialogs with the level map (the school, its
// locked notice) and with the pre-level dialog (the potion explanations).
#pragma once

namespace school {

void registerSchoolDialogs();

}  // namespace school
