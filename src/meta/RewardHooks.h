// Connects the rewards and the level gates to the screens that call them:
// the map's hooks and the play screen's online-reward dialog. Start-up
// calls it once.
#pragma once

void registerRewardHooks();
