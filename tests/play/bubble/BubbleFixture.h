// A running scene with a board node, the play state of a classic level and
// small stand-ins for the bubble pictures, frame animations and skeletons,
// so every kind can be built and every death timed frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/res/AnimationCache.h"
#include "engine/res/FileUtils.h"
#include "engine/res/SpriteFrameCache.h"
#include "engine/res/TextureCache.h"
#include "engine/scene/Scene.h"
#include "src/data/BubbleDataCenter.h"
#include "src/play/board/Bubble.h"
#include "src/play/board/BubbleHost.h"
#include "src/play/board/BubbleNum.h"
#include "support/EngineFixture.h"
#include "support/GameShutdown.h"
#include "support/ScratchFolder.h"

namespace bubbletest {

constexpr float kW = 720.f;
// 720 / 11, about 65.45, the width of one of eleven columns.
constexpr float kCell = kW / 11.f;
constexpr int kColourPixels = 66;    // colour picture files
constexpr int kFramePixels = 60;     // special-kind frames
constexpr int kDiscolorPixels = 70;  // "yellow_haima_end_0.png"

struct Movement {
    const char* name;
    int frames;  // at 40 fps, so frames are steps of 1/40 s
    bool loop;
};

struct Skeleton {
    const char* name;
    std::vector<Movement> movements;
};

// The movements the bubble plays, in the order the content files give them.
inline const std::vector<Skeleton>& skeletons() {
    // Built on the first call and shared afterwards. The effects from CHQ_Effect to hyq_siwang run
    // 20 to 26 frames, no two of them alike, so the frame on which one ends tells which it was.
    static const std::vector<Skeleton> all = {
        {"heidong", {{"shouji", 20, false}, {"daiji", 48, true}}},
        {"chilun", {{"shouji", 10, false}, {"daiji", 60, true}}},
        {"sanyanguai", {{"daiji", 40, true}, {"shouji", 20, false}}},
        {"binduqiu", {{"daiji", 40, true}, {"baozha", 24, false}}},
        {"shandianqiu_daiji", {{"daiji", 16, true}}},
        {"HYQ_DJ_Effect", {{"daiji", 16, true}}},
        {"MFQ_Effect", {{"daiji", 40, true}, {"xiaochu", 30, false}, {"baozha", 14, false}}},
        {"BuChongQiu_DaiJi_Effect", {{"daiji", 40, true}}},
        {"Ball_HBQ", {{"daiji", 24, true}}},
        {"baoqiu_bianfu", {{"daiji", 20, true}, {"shouji", 16, false}}},
        {"XC_lianxiao_Effect", {{"lianxiao4", 8, false}, {"lianxiao5", 10, false}, {"lianxiao6", 12, false}}},
        {"qiugaoguang", {{"shandian_gaoguang", 16, false}}},
        {"CHQ_Effect", {{"baozha", 20, false}}},
        {"huoyanqiu_baozha_", {{"baozha", 21, false}}},
        {"TY_SJ_Effect", {{"baozha", 22, false}}},
        {"TYH_SJ_Effect", {{"baozha", 23, false}}},
        {"BuChongQiu_ShouJi_Effect", {{"baozha", 24, false}}},
        {"heidong_shouji", {{"baozha", 25, false}}},
        {"hyq_siwang", {{"siwang", 26, false}}},
    };
    return all;
}

// Describes one armature with a single bone that shows fx.png, which is why loadContent registers
// that frame before the skeletons. At a frame rate of 40 a duration of 20 lasts half a second.
// Names go in unescaped, so they must not contain quotes or backslashes.
inline std::string skeletonJson(const Skeleton& s) {
    std::string json = R"({"frameRate": 40, "armatures": [{"name": ")" + std::string(s.name) +
                       R"(", "bones": [{"name": "core", "displays": ["fx.png"]}], "movements": [)";
    for (size_t i = 0; i < s.movements.size(); ++i) {
        const Movement& m = s.movements[i];
        // The comma goes before every movement but the first. One operand has to be a std::string,
        // since two character pointers cannot be added.
        json += (i ? "," : "") + std::string(R"({"name": ")") + m.name + R"(", "duration": )" +
                std::to_string(m.frames) + R"(, "loop": )" + (m.loop ? "true" : "false") + "}";
    }
    return json + "]}]}";
}

// Records what bubbles ask of the play screen; hands out pooled combos.
class FakeHost : public BubbleHost {
public:
    // Hands out the first pooled armature that has no parent and makes a new one when all are in
    // use. The caller has to attach what it gets, or the next request returns the same armature.
    // Two requests with the first still on a node leave a pool of two.
    eng::RefPtr<eng::Armature> comboEffect() override {
        // Counts requests, not armatures, so reuse shows as a count larger than the pool.
        ++comboRequests;
        for (auto& combo : pool)
            if (!combo->getParent()) return combo;
        pool.push_back(eng::Armature::create("XC_lianxiao_Effect"));
        return pool.back();
    }
    void blackHoleHurt(Bubble&) override { ++hurts; }
    void play_wall_sound(int n) override { wallSounds.push_back(n); }
    void fireTrail(Bubble&) override { ++trails; }

    std::vector<eng::RefPtr<eng::Armature>> pool;
    int comboRequests = 0;
    int hurts = 0;
    std::vector<int> wallSounds;
    int trails = 0;
};

class BubbleTest : public ogtest::EngineTest {
protected:
    void SetUp() override {
        BubbleDataCenter* state = BubbleDataCenter::getInstance();
        state->setbubbleposPY(1);
        state->setMode(0);
        state->setColorCount(5);
        // A fixed seed makes draws from this generator the same in every run.
        srand48(7);
        loadContent();
        scene_ = eng::Scene::create();
        eng::Director::getInstance().runWithScene(scene_.get());
        board_ = eng::Node::create();
        scene_->addChild(board_, 2);
    }

    // The host and the fixture's references to combos, board and scene are given up before the
    // game shuts down, so none of them keeps a node alive beyond that point.
    void TearDown() override {
        BubbleHost::uninstall(&host_);
        host_.pool.clear();
        board_.reset();
        scene_.reset();
        ogtest::shutDownGame();
    }

    // A bubble of that record on the board node.
    Bubble* place(int kind, int overlay = 0, int col = 3, int row = 2) {
        eng::RefPtr<Bubble> bubble = Bubble::create(BallObj(kind, overlay, col, row, 0));
        board_->addChild(bubble);
        // The board node keeps the bubble alive once the local reference ends. A test that lets
        // the bubble die and leave the board needs its own reference to go on reading it.
        return bubble.get();
    }

    static eng::RefPtr<eng::SpriteFrame> frame(const std::string& name) {
        return eng::SpriteFrameCache::getInstance().getSpriteFrameByName(name);
    }
    static bool shows(const eng::Sprite& sprite, const std::string& frameName) {
        return sprite.isFrameDisplayed(frame(frameName).get());
    }
    static eng::Armature* armature(const eng::Node& node, const std::string& name) {
        // Gives null both when no child has that name and when the child is not an armature.
        return dynamic_cast<eng::Armature*>(node.getChildByName(name));
    }
    // Armatures directly under `node` made from that skeleton.
    static std::vector<eng::Armature*> effectsOf(const eng::Node& node, const std::string& skeleton) {
        std::vector<eng::Armature*> found;
        for (const auto& child : node.getChildren()) {
            auto* a = dynamic_cast<eng::Armature*>(child.get());
            // Matches the skeleton an armature was made from, not its node name, so several
            // running copies of one effect are all found.
            if (a && a->getArmatureData().name == skeleton) found.push_back(a);
        }
        return found;
    }
    // Steps frames until `done` holds; the number of the frame it first held
    // on (1 = the next frame), or 0 if it never did within `limit`.
    template <class Pred>
    static int frameWhen(Pred done, int limit = 200) {
        // Steps first and asks afterwards, so a condition that already held before the call gives
        // 1, not 0. Dividing the result by 40 gives seconds.
        for (int n = 1; n <= limit; ++n) {
            frames(1);
            if (done()) return n;
        }
        return 0;
    }

    static void addFrame(const std::string& name, int pixels) {
        // A plain white square whose size is what matters; the frame covers the whole texture.
        auto texture = eng::Texture::create(eng::Image(pixels, pixels, {255, 255, 255, 255}), name);
        eng::SpriteFrameCache::getInstance().addSpriteFrame(eng::SpriteFrame::create(texture), name);
    }

    eng::RefPtr<eng::Scene> scene_;
    eng::RefPtr<eng::Node> board_;
    FakeHost host_;

private:
    // Order matters: frames come first, because addAnimation looks them up by name and the
    // skeletons display one of them. ASSERT_TRUE leaves this function alone on failure, so SetUp
    // would carry on with the content only partly loaded.
    void loadContent() {
        for (const char* name : {"14_lavaBubbleDown.png",
                                 "08_rainbowBubble.png",
                                 "02_bubbleBrightness.png",
                                 "Magic_ball.png",
                                 "Balllighting.png",
                                 "blackHole01.png",
                                 "00_blackBubble.png",
                                 "09_bubble_bomb_down.png",
                                 "11_extraBubbleFall.png",
                                 "11_extraBubbleFall_addthree.png",
                                 "cl_zsw0.png",
                                 "cl_zsw1.png",
                                 "bubbleCloud.png",
                                 "bubbleCloudRotating.png",
                                 "sanyanguai_jiluodiaoxia_qiu.png",
                                 "game_BallEnergy.png",
                                 "xiaohaima_lan.png",
                                 "xiaohaima_lv.png",
                                 "xiaohaima_hong.png",
                                 "xiaohaima_huang.png",
                                 "xiaohaima_zi.png",
                                 "fx.png",
                                 "BallDie_0.png",
                                 "BallDie_1.png"})
            addFrame(name, kFramePixels);
        addFrame("yellow_haima_end_0.png", kDiscolorPixels);
        addAnimation("BallDie", {"BallDie_0.png", "BallDie_1.png"}, 0.06f);
        for (const char* colour : {"blue", "green", "red", "yellow", "purple"}) {
            for (const char* phase : {"start", "end"}) {
                // Makes names such as blue_haima_start, with frames _0.png and _1.png. Five
                // colours and two phases give ten animations of 2 x 0.07 = 0.14 s.
                std::string prefix = std::string(colour) + "_haima_" + phase;
                addFrame(prefix + "_0.png", kDiscolorPixels);
                addFrame(prefix + "_1.png", kDiscolorPixels);
                addAnimation(prefix, {prefix + "_0.png", prefix + "_1.png"}, 0.07f);
            }
        }
        for (const Skeleton& s : skeletons()) {
            ASSERT_TRUE(eng::ArmatureDataManager::getInstance().addArmatureFileData(
                skeletonJson(s), std::string(s.name) + "/" + s.name + ".ExportJson"));
        }
        // The folder must exist before the pictures are saved into it.
        std::filesystem::create_directories(dir_ / "UI_Layout/UI/bubble");
        // The fifth colour is called violet here but purple in the animation names above. All five
        // pictures have the same fill, so their pixels cannot tell the colours apart.
        for (const char* colour : {"blue", "green", "red", "yellow", "violet"}) {
            eng::Image picture(kColourPixels, kColourPixels, {40, 80, 200, 255});
            ASSERT_TRUE(picture.savePng(
                (dir_ / "UI_Layout/UI/bubble" / ("win_" + std::string(colour) + ".png")).string()));
        }
        eng::FileUtils::getInstance().addSearchPath(dir_.string(), true);
    }

    static void addAnimation(const std::string& name, const std::vector<std::string>& frameNames,
                             float delay) {
        std::vector<eng::RefPtr<eng::SpriteFrame>> frames;
        // The frames must already be in the cache under these names.
        for (const auto& n : frameNames) frames.push_back(frame(n));
        eng::AnimationCache::getInstance().addAnimation(eng::Animation::create(frames, delay), name);
    }

    // Belongs to the fixture because the search path points into it: the picture files have to
    // last as long as the test.
    ogtest::ScratchFolder dir_{"og-bubble"};
};

}  // namespace bubbletest
