/*
 * Builds the lost dialog on the ResultDialog layout, then starts the lose music and a keyed timer
 * on the dialog that changes to the map music eight seconds later.
 */
#include "src/play/rules/CGameOver.h"

#include "src/common/AudioManager.h"
#include "src/data/BubbleDataCenter.h"

namespace {
constexpr const char* kMusicKey = "CGameOver_music";
}  // namespace

eng::RefPtr<CGameOver> CGameOver::createOver(int level, const ColourCounts& counts, ResultHost* host) {
    eng::RefPtr<CGameOver> dialog(new CGameOver());
    return dialog->init(level, counts, host) ? dialog : nullptr;
}

// When initDialog fails, it returns before any music changes, and createOver hands back null.
bool CGameOver::init(int level, const ColourCounts& counts, ResultHost* host) {
    if (!initDialog(kName, kLayoutFile, level, counts, host)) return false;
    AudioManager::GetInstance()->playMusicByID(kLoseMusic);
    scheduleOnce([](float) { AudioManager::GetInstance()->playMusicByID(kMapMusic); }, kMapMusicDelay,
                 kMusicKey);
    return true;
}

void CGameOver::start() {
    // The current level stays: the map offers the same level again.
    BubbleDataCenter::getInstance()->setShowStart(true);
    leaveToMap();
}
