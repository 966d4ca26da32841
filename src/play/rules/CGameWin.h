// The won dialog "CGameWin", opened by the play screen once the closing
// cutscene of a won level ends. Building it stores the win: the best score
// and stars of the level (never lowered), the next level unlocked when the
// won level was the highest, and the life the level took given back. It
// shows the stars with their flowers, counts the score up from 0 and the
// five colour counts; "Button_start" offers the next level on the map and
// "Button_exit" just goes back to the map.
#pragma once

#include "src/play/rules/ResultDialog.h"

class CGameWin : public ResultDialog {
public:
    static constexpr const char* kName = "CGameWin";
    static constexpr const char* kLayoutFile = "UI_Layout/GameWin_1.json";
    static constexpr const char* kFlowerFile = "Particle/Win/UI_XJ_Effect.ExportJson";
    static constexpr const char* kFlowerName = "UI_XJ_Effect";
    static constexpr int kZOrder = 120;
    static constexpr int kFlowerZ = 10;
    static constexpr int kFlowerSound = 57;
    static constexpr int kMapMusic = 3;
    static constexpr float kMapMusicDelay = 6.f;  // seconds
    static constexpr float kFirstStarDelay = 0.9f;
    static constexpr float kNextStarDelay = 0.5f;
    static constexpr float kFlowerLift = 35.f;  // pixels above the star
    static constexpr float kCountDelay = 1.5f;
    static constexpr float kCountInterval = 0.05f;
    static constexpr int kCountSteps = 15;

    // The dialog for a win of `level` with `score` points and `stars`
    // (0..3); stores the win at once. The caller adds it at kZOrder.
    static eng::RefPtr<CGameWin> createWin(int level, int score, int stars, const ColourCounts& counts,
                                           ResultHost* host);
    // The score counter's next value on its way up to `score`: a fifteenth
    // of the score a step (at least 1), never past the score.
    static int nextShownScore(int shown, int score);

    int getScore() const { return score_; }
    int getStars() const { return stars_; }
    int getShownScore() const { return shown_; }
    bool isCounting() const;

protected:
    CGameWin() = default;
    void start() override;

private:
    bool init(int level, int score, int stars, const ColourCounts& counts, ResultHost* host);
    void storeWin() const;
    void showStars();
    void Flower(int star);
    void shake();
    void startCount();
    void countStep();
    void playTimelines();

    int score_ = 0;
    int stars_ = 0;
    int shown_ = 0;
};
