// The play screen of a level written for a benchmark: a board of full rows
// (11 columns, odd rows one less) whose colours a benchmark chooses, set up
// as the scene tests do and with the opening played out. Level 2 keeps the
// colours of its file and has no tutorial.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/NullAudioEngine.h"
#include "engine/res/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "src/app/GameStart.h"
#include "src/common/AudioManager.h"
#include "src/common/GameUtil.h"
#include "src/data/BubbleDataCenter.h"
#include "src/data/GameStore.h"
#include "src/play/scene/GameScene.h"
#include "tests/support/GameShutdown.h"

namespace benchsupport {

class FullBoardScreen {
public:
    static constexpr int kLevel = 2;
    static constexpr int kColumns = 11;
    static constexpr float kDt = 1.f / 40.f;
    using KindAt = std::function<int(int col, int row)>;

    // `header` is the level file's second line (mode, shots, colours, goal, stars, offsets).
    FullBoardScreen(const std::string& name, int rows, const std::string& header, const KindAt& kindAt)
        : dir_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(dir_);
        writeLevel(rows, header, kindAt);
        GameStore::open((dir_ / "store").string());
        eng::AudioEngine::install(std::make_unique<eng::NullAudioEngine>());
        eng::FileUtils::getInstance().setSearchPaths({(dir_ / "res").string(),
                                                      (sourceDir() / "tests/play/scene/data").string(),
                                                      (sourceDir() / "res").string(), OG_BUILD_RES_DIR});
        GameStart::appStart();
        GameUtil::setFixedSeed(7);
        AudioManager::GetInstance()->init();
        BubbleDataCenter::getInstance()->Readm_propslist(kLevel);
        eng::RefPtr<eng::Scene> scene = GameScene::scene(kLevel, 0, false, false, false);
        eng::Director::getInstance().runWithScene(scene.get());
        play_ = GameScene::running();
        for (int n = 0; play_ && !play_->isInputEnabled() && n < kOpeningLimit; ++n) frame();
    }
    ~FullBoardScreen() {
        ogtest::shutDownGame();
        std::filesystem::remove_all(dir_);
    }
    FullBoardScreen(const FullBoardScreen&) = delete;
    FullBoardScreen& operator=(const FullBoardScreen&) = delete;

    // Null unless the screen runs and its opening is over.
    GameScene* play() const { return play_ && play_->isInputEnabled() ? play_ : nullptr; }
    static void frame() { eng::Director::getInstance().stepFrame(kDt); }

    Bubble* at(int col, int row) const {
        auto it = play_->board().map.find({col, row});
        return it == play_->board().map.end() ? nullptr : it->second.get();
    }

private:
    static constexpr int kOpeningLimit = 2000;  // frames the opening may take

    static std::filesystem::path sourceDir() {
        return std::filesystem::path(__FILE__).parent_path().parent_path();
    }

    void writeLevel(int rows, const std::string& header, const KindAt& kindAt) const {
        std::filesystem::create_directories(dir_ / "res" / "LevelData");
        std::ofstream out(dir_ / "res" / "LevelData" / "Level_002.csv");
        out << "Full board\n" << header << "\nkind,column,row,overlay\n";
        for (int row = 0; row < rows; ++row)
            for (int col = 0; col < kColumns - row % 2; ++col)
                out << kindAt(col, row) << ',' << col << ',' << row << ",0\n";
    }

    std::filesystem::path dir_;
    GameScene* play_ = nullptr;
};

}  // namespace benchsupport
