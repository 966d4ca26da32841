// What the mode rules ask of the play screen.
#include <algorithm>
#include <cstdio>

#include "src/common/LabelText.h"
#include "src/play/scene/GameScene.h"

int GameScene::bubblesInRow(int row) const {
    return int(std::count_if(board_.map.begin(), board_.map.end(),
                             [row](const auto& entry) { return entry.first.row == row; }));
}

void GameScene::showGoalProgress(int progress) {
    score_.progress = progress;
    char text[32];
    std::snprintf(text, sizeof text, "%d:%d", progress, board_.record.goalCount);
    setLabelText(hud_.goalCounter, text);
}

// A board that starts complete is judged once play is open.
void GameScene::reachGoal() {
    if (!end_.goalDoneOnce && start_.playRunning) completeGoal();
}
