// The lost dialog "CGameOver": opened after the failure cutscene, or at once
// when the level is given up from the pause dialog. It stores nothing and
// banks no essences; it shows the level and the five colour counts.
// "Button_start" offers the same level again on the map, "Button_exit"
// just goes back to the map.
#pragma once

#include "src/play/rules/ResultDialog.h"

class CGameOver : public ResultDialog {
public:
    static constexpr const char* kName = "CGameOver";
    static constexpr const char* kLayoutFile = "UI_Layout/GameOver.json";
    static constexpr int kZOrder = 120;
    static constexpr int kLoseMusic = 1;
    static constexpr int kMapMusic = 3;
    static constexpr float kMapMusicDelay = 8.f;  // seconds

    // The dialog for the lost `level`; the caller adds it at kZOrder.
    static eng::RefPtr<CGameOver> createOver(int level, const ColourCounts& counts, ResultHost* host);

protected:
    CGameOver() = default;
    void start() override;

private:
    bool init(int level, const ColourCounts& counts, ResultHost* host);
};
