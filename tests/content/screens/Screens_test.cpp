// Screenshots for a person to look at, written into build/screenshots/: the
// title, the level map and the first level as the program shows them (run
// headless with a script), and two previews built here from the same
// assets: a play screen whose board is full of every kind of bubble, and the
// won dialog over it. Each must draw something.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/render/SdlRenderer.h"
#include "engine/res/FileUtils.h"
#include "engine/res/Image.h"
#include "engine/res/SpriteFrameCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ActionTimeline.h"
#include "engine/ui/LayoutReader.h"
#include "src/common/GameUtil.h"
#include "src/play/board/BoardGrid.h"
#include "src/play/rules/GamePotAfter.h"
#include "src/play/rules/GamePotBefore.h"
#include "src/play/rules/ResultDialog.h"
#include "support/EngineFixture.h"
#include "support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using eng::Vec2;

// The design size the preview code works in. The offscreen renderer is created with these numbers,
// and expectPicture asks the program's own screenshots for the same 720 by 1280.
constexpr float W = 720.f;
constexpr float H = 1280.f;

// Creates the folder on demand, so a test can ask for a path before anything has been written; an
// existing folder is left as it is.
fs::path shotPath(const std::string& name) {
    const fs::path dir = fs::path(OG_BUILD_DIR) / "screenshots";
    fs::create_directories(dir);
    return dir / (name + ".png");
}

// Distinct colours on a coarse grid: a blank or single-colour frame has 1 or 2.
size_t colourCount(const eng::Image& image) {
    // One sample every 16 pixels each way: a 720 by 1280 picture gives 45 x 80 = 3600 samples.
    // Detail that falls between the samples is not counted.
    std::set<uint32_t> colours;
    for (int y = 0; y < image.height(); y += 16)
        for (int x = 0; x < image.width(); x += 16) {
            const eng::Color4B p = image.pixel(x, y);
            // Packs red, green and blue into one integer so the set can compare them, for example
            // 1, 2, 3 becomes 0x010203. Alpha is left out, so pixels differing only in
            // transparency count as one colour.
            colours.insert(uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b);
        }
    return colours.size();
}

// --- the program's own screens ------------------------------------------------------

class ProgramScreens : public ::testing::Test {
protected:
    // Runs the program headless on a fresh save store with `script` (one
    // JSON object a line) and `extra` options; its exit code.
    int run(const std::vector<std::string>& script, const std::string& extra = "") {
        const fs::path scriptFile = dir_ / "script.jsonl";
        // The stream is a temporary, destroyed at the end of this statement. That flushes and
        // closes the script before the program is started to read it.
        std::ofstream(scriptFile) << [&] {
            std::string text;
            for (const std::string& line : script) text += line + "\n";
            return text;
        }();
        // The fixed seed and clock give each run the same starting conditions. The paths are
        // quoted for the shell, while `extra` is not, so it can carry several words such as
        // "--start-level 1". Error output joins the log because 2>&1 comes after the redirection
        // to the file.
        const std::string command = std::string("'") + OG_PROGRAM + "' --headless --data-dir '" +
                                    (dir_ / "data").string() + "' --seed 7 --clock 1800000000 --script '" +
                                    scriptFile.string() + "' " + extra + " > '" +
                                    (dir_ / "log.txt").string() + "' 2>&1";
        // Compare the result with 0 only: on POSIX std::system returns a wait status, in which
        // exit code 1 appears as 256.
        return std::system(command.c_str());
    }
    // Streamed into the assertions on run(), so it is read only when one of them fails. It returns
    // an empty string if the file cannot be opened.
    std::string log() const {
        std::ifstream in(dir_ / "log.txt");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Builds one script line by joining raw strings: /tmp/a.png gives {"screenshot":"/tmp/a.png"}.
    // The path goes in without JSON escaping, so it must not hold quotes or backslashes.
    static std::string screenshot(const fs::path& path) {
        return R"({"screenshot":")" + path.string() + R"("})";
    }

    // A failed ASSERT leaves only this helper, not the calling test, so a test with two pictures
    // still checks the second when the first does not load.
    static void expectPicture(const fs::path& path) {
        eng::Image image;
        ASSERT_TRUE(image.loadFromFile(path.string())) << path;
        EXPECT_EQ(image.width(), 720);
        EXPECT_EQ(image.height(), 1280);
        EXPECT_GT(colourCount(image), 20u) << path << " is nearly blank";
    }

    // GoogleTest constructs a new fixture object for each test, so the script, log and save data
    // of a run live in the folder made for that test.
    ogtest::ScratchFolder dir_{"og-screens"};
};

TEST_F(ProgramScreens, Title) {
    const fs::path shot = shotPath("title");
    // Removes the picture of an earlier run; otherwise the old file could satisfy expectPicture
    // although this run wrote none.
    fs::remove(shot);
    ASSERT_EQ(run({R"({"until":"visible:Button_start","max_frames":400})", screenshot(shot)}), 0) << log();
    expectPicture(shot);
}

TEST_F(ProgramScreens, LevelMap) {
    const fs::path shot = shotPath("level_map");
    fs::remove(shot);
    ASSERT_EQ(
        run({R"({"until":"visible:Button_start","max_frames":400})", R"({"tap":"Button_start"})",
             R"({"until":"scene:SelectLevel","max_frames":400})", R"({"frames":40})", screenshot(shot)}),
        0)
        << log();
    expectPicture(shot);
}

// The moment play opens, and three seconds later once the launcher's
// opening glow has faded.
TEST_F(ProgramScreens, FirstLevel) {
    const fs::path opened = shotPath("play_level_1");
    const fs::path settled = shotPath("play_level_1_settled");
    fs::remove(opened);
    fs::remove(settled);
    // The second shot comes 120 frames after the first, which is three seconds at 40 frames a
    // second.
    ASSERT_EQ(run({R"({"until":"input_enabled","max_frames":800})", screenshot(opened), R"({"frames":120})",
                   screenshot(settled)},
                  "--start-level 1"),
              0)
        << log();
    expectPicture(opened);
    expectPicture(settled);
}

// --- previews built from the assets ---------------------------------------------------

// Every picture a board cell can show: the five colours (files) and the
// special kinds and overlays (frames of the bubble sheet).
const char* const kColourFiles[] = {
    "UI_Layout/UI/bubble/win_blue.png",   "UI_Layout/UI/bubble/win_green.png",
    "UI_Layout/UI/bubble/win_red.png",    "UI_Layout/UI/bubble/win_yellow.png",
    "UI_Layout/UI/bubble/win_violet.png",
};
// These are names inside the bubble sheet, not files, so they resolve only after SetUp has loaded
// GameBubble.plist.
const char* const kSpecialFrames[] = {
    "14_lavaBubbleDown.png",
    "08_rainbowBubble.png",
    "02_bubbleBrightness.png",
    "Magic_ball.png",
    "Balllighting.png",
    "blackHole01.png",
    "00_blackBubble.png",
    "09_bubble_bomb_down.png",
    "bubbleCloud.png",
    "xiaohaima_lan.png",
    "cl_zsw0.png",
    "sanyanguai_jiluodiaoxia_qiu.png",
};

// Builds the screens in this process instead of starting the program. playPreview stacks the parts
// by z-order: background -1, figures and launcher 1, board and pots 2, rims 4, top bar 5, item bar
// 6. The won dialog adds its dimming layer at 100 and itself at 101, and shoot then runs, renders
// and saves the scene.
class PreviewScreens : public ogtest::EngineTest {
protected:
    void SetUp() override {
        // Must come before the sheet is loaded, since the asset names used here are relative to
        // this folder.
        eng::FileUtils::getInstance().setSearchPaths({OG_BUILD_RES_DIR});
        ASSERT_TRUE(eng::SpriteFrameCache::getInstance().addSpriteFramesWithFile("Bubble/GameBubble.plist",
                                                                                 "Bubble/GameBubble.png"));
        renderer_ = eng::SdlRenderer::createOffscreen(int(W), int(H));
        ASSERT_TRUE(renderer_);
    }

    // Uses EXPECT because GoogleTest's ASSERT macros work only in functions returning void. On
    // failure the result is null, so callers test it before use.
    static eng::RefPtr<eng::Node> layout(const char* file) {
        eng::RefPtr<eng::Node> root = eng::ui::LayoutReader::createNodeWithFile(file);
        EXPECT_TRUE(root) << file;
        if (root) GameUtil::adjustLayoutPostion(root.get());
        return root;
    }

    static void addBoard(eng::Scene& scene) {
        const BoardGrid grid(W, 1, false);
        eng::RefPtr<eng::Node> board = eng::Node::create();
        board->setPosition(grid.cell() / 2.f, grid.topLine(H));
        scene.addChild(board, 2);
        // Counts cells across all rows, so the pattern runs on from row to row. Cells 2, 5, 8 take
        // special frames 0, 1, 2, and cell 38 wraps back to frame 0, so 36 cells show all twelve.
        // In between, cells 0, 1, 4, 7 and 10 already give colours 0, 2, 4, 1 and 3.
        int n = 0;
        for (int row = 0; row <= 10; ++row)
            for (int col = 0; col < grid.columnCount(row); ++col, ++n) {
                // Mostly colours, with a special kind every third cell.
                eng::RefPtr<eng::Sprite> bubble =
                    n % 3 == 2 ? eng::Sprite::createWithSpriteFrameName(
                                     kSpecialFrames[(n / 3) % std::size(kSpecialFrames)])
                               : eng::Sprite::create(kColourFiles[(n * 7 / 3) % std::size(kColourFiles)]);
                ASSERT_TRUE(bubble) << "cell " << col << "," << row;
                const float width = bubble->getContentSize().width;
                // Fits the picture less 2 pixels to the cell: a 66 wide picture in a 64 wide cell
                // keeps scale 1 and is drawn 2 wider than the cell. The test keeps the divisor
                // above zero.
                if (width > 2.f) bubble->setScale(grid.cell() / (width - 2.f));
                bubble->setPosition(grid.position(Vec2(float(col), float(row))));
                board->addChild(bubble);
            }
    }

    static void addHud(eng::Scene& scene) {
        if (eng::RefPtr<eng::Node> top =
                layout("Vesperquill_gamelayer_1/Vesperquill_gamelayer_1.ExportJson")) {
            top->setPosition(W / 2.f, H);
            // Stretches the whole bar vertically until its background is 0.09375 x 1280 = 120
            // high; a background of 160 gives 0.75. Without a background of known height the bar
            // keeps its own scale.
            if (eng::Node* bg = top->findDescendantByName("Image_top_bg");
                bg && bg->getContentSize().height > 0)
                top->setScaleY(0.09375f * H / bg->getContentSize().height);
            scene.addChild(top, 5);
        }
        if (eng::RefPtr<eng::Node> bottom =
                layout("Vesperquill_gamelayer_item_1/Vesperquill_gamelayer_item_1.ExportJson"))
            scene.addChild(bottom, 6);
        if (eng::RefPtr<eng::Node> launcher = layout("Layout/Vesperquill_shootui_1.json")) {
            launcher->setPosition(W / 2.f, 0.328125f * H);
            scene.addChild(launcher, 1);
        }
        if (eng::RefPtr<GamePotAfter> pots = GamePotAfter::create({W, H})) scene.addChild(pots, 2);
        if (eng::RefPtr<GamePotBefore> rims = GamePotBefore::create({W, H})) scene.addChild(rims, 4);
    }

    static void addFigures(eng::Scene& scene) {
        eng::RefPtr<eng::Sprite> book = eng::Sprite::create("Book.png");
        ASSERT_TRUE(book);
        book->setPosition(590.f, 220.f);
        scene.addChild(book, 1);
        // The description has to be registered before Armature::create can find the armature by
        // name.
        eng::ArmatureDataManager::getInstance().addArmatureFileInfo("Cat/Cat.ExportJson");
        eng::RefPtr<eng::Armature> cat = eng::Armature::create("Cat");
        ASSERT_TRUE(cat);
        cat->setPosition(590.f, 275.f);
        scene.addChild(cat, 1);
        cat->getAnimation()->play("Idle");
        eng::ArmatureDataManager::getInstance().addArmatureFileInfo("daiji/daiji.ExportJson");
        eng::RefPtr<eng::Armature> witch = eng::Armature::create("daiji");
        ASSERT_TRUE(witch);
        if (witch->getContentSize().height > 0)
            witch->setScale(0.384375f * H / witch->getContentSize().height);
        witch->setPosition(0.1458f * W, 0.09375f * H);
        scene.addChild(witch, 1);
        witch->getAnimation()->play("daiji");
    }

    // The ASSERTs in addFigures and addBoard end only those helpers, so a scene is returned even
    // after a failure. Callers check HasFatalFailure() before using it.
    static eng::RefPtr<eng::Scene> playPreview() {
        eng::RefPtr<eng::Scene> scene = eng::Scene::create();
        eng::RefPtr<eng::Sprite> background = eng::Sprite::create("bg_xiaochujiemian_01.jpg");
        EXPECT_TRUE(background);
        if (background) {
            background->setPosition(W / 2.f, H / 2.f);
            if (background->getContentSize().height > 0)
                background->setScale(H / background->getContentSize().height);
            scene->addChild(background, -1);
        }
        addFigures(*scene);
        addBoard(*scene);
        addHud(*scene);
        return scene;
    }

    // Shows `scene`, steps `frameCount` frames, renders and saves it.
    void shoot(const eng::RefPtr<eng::Scene>& scene, int frameCount, const std::string& name) {
        eng::Director::getInstance().runWithScene(scene.get());
        // The frames run before the render so that the animations started during building have
        // moved on from their first pose.
        frames(frameCount);
        eng::Director::getInstance().render(*renderer_);
        eng::Image image;
        ASSERT_TRUE(renderer_->readPixels(image));
        ASSERT_TRUE(image.savePng(shotPath(name).string()));
        EXPECT_GT(colourCount(image), 20u) << name << " is nearly blank";
    }

    std::unique_ptr<eng::SdlRenderer> renderer_;
};

TEST_F(PreviewScreens, PlayScreenWithAFullBoard) {
    eng::RefPtr<eng::Scene> scene = playPreview();
    if (HasFatalFailure()) return;
    shoot(scene, 20, "preview_play_full_board");
}

TEST_F(PreviewScreens, WonDialogOverThePlayScreen) {
    eng::RefPtr<eng::Scene> scene = playPreview();
    if (HasFatalFailure()) return;
    scene->addChild(eng::ColorLayer::create(eng::Color4B{0, 0, 0, ResultDialog::kBackdropOpacity}), 100);
    eng::RefPtr<eng::Node> dialog = layout("UI_Layout/GameWin_1.json");
    ASSERT_TRUE(dialog);
    // The dialog moves the level number beside its caption.
    if (eng::Node* number = dialog->findDescendantByName("level_num")) {
        // Anchors the number at its left edge, so its position marks where the text begins however
        // many digits it has.
        number->setAnchorPoint({0.f, 0.5f});
        number->setPositionX(number->getPositionX() + ResultDialog::kLevelNumberShift);
    }
    scene->addChild(dialog, 101);
    eng::RefPtr<eng::ui::ActionTimeline> opening =
        eng::ui::LayoutReader::createTimeline("UI_Layout/GameWin_1.json");
    ASSERT_TRUE(opening);
    // The timeline is loaded apart from the layout, though from the same file, and has to be
    // attached to the dialog whose nodes it moves.
    dialog->runAction(opening.get());
    ASSERT_TRUE(opening->play("Animation1", false));
    // The opening lasts 40 timeline frames; two seconds covers it at any rate.
    shoot(scene, 80, "preview_won_dialog");
}

}  // namespace
