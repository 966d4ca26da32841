// The cost of drawing through the engine against drawing the same sprites
// with SDL directly: one 720 x 1280 offscreen frame, 300 sprites of one
// 64 x 64 picture, a third plain, a third scaled and a third turned.
// BM_EngineVsSdl alternates the two in each iteration, so both see the same
// machine state, and reports their ratio (the engine should stay <= 1.10).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "engine/app/Shutdown.h"
#include "engine/render/SdlRenderer.h"
#include "engine/res/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr int kSprites = 300;
constexpr int kPicture = 64;

// x and y are the sprite's centre in scene space, where y grows upward; degrees turn clockwise, as
// SDL counts them.
struct Placement {
    float x, y, scale, degrees;
};

// A soft disc with an outline: alpha edges like real game pictures.
eng::RefPtr<eng::Texture> makePicture() {
    eng::Image image(kPicture, kPicture);
    // With c = 32, d is a pixel centre's distance from the middle as a share of the radius: pixel
    // (0, 0) gives about 1.39 and is skipped, pixel (32, 32) about 0.02.
    float c = kPicture / 2.f;
    for (int y = 0; y < kPicture; ++y) {
        for (int x = 0; x < kPicture; ++x) {
            float d = std::hypot(float(x) + 0.5f - c, float(y) + 0.5f - c) / c;
            if (d > 1.f) continue;
            // Shade falls from about 255 in the middle to 102 at the rim. The other channels fit a
            // byte only while kPicture is at most 64, as 63 * 4 = 252.
            uint8_t shade = uint8_t(255.f * (1.f - 0.6f * d));
            image.setPixel(x, y,
                           {shade, uint8_t(x * 4), uint8_t(255 - y * 4), uint8_t(d > 0.9f ? 160 : 255)});
        }
    }
    return eng::Texture::create(image, "bench-disc");
}

std::vector<Placement> placements() {
    std::vector<Placement> out;
    for (int i = 0; i < kSprites; ++i) {
        // 97 shares no factor with 720, so no two of the 300 sprites get the same x, and the
        // layout is the same on every run.
        float x = float((i * 97) % kWidth);
        float y = float((i * 193 + 40) % kHeight);
        int kind = i % 3;
        // Turned sprites get 15 to 344 degrees, never an unturned 0: i = 2 gives 15 + 74 = 89.
        out.push_back({x, y, kind == 1 ? 1.5f : 1.f, kind == 2 ? float(15 + (i * 37) % 330) : 0.f});
    }
    return out;
}

class Fixture {
public:
    Fixture() : renderer_(eng::SdlRenderer::createOffscreen(kWidth, kHeight)), picture_(makePicture()) {
        scene_ = eng::Scene::create();
        for (const Placement& p : placements_) {
            auto sprite = eng::Sprite::createWithTexture(picture_);
            sprite->setPosition(p.x, p.y);
            sprite->setScale(p.scale);
            sprite->setRotation(p.degrees);
            scene_->addChild(sprite);
        }
        eng::Director::getInstance().runWithScene(scene_.get());
        // Upload outside the timed part, as a running game would have.
        sdlTexture_ = renderer_->sdlTexture(*picture_);
        // One untimed frame, so that work done only on the first draw stays out of the measured
        // loops.
        engineFrame();
    }
    ~Fixture() {
        // The fixture lets go of its scene before the engine shuts down; picture_ and then
        // renderer_ are destroyed only after this body ends.
        scene_.reset();
        eng::shutdown();
    }

    void engineFrame() { eng::Director::getInstance().render(*renderer_); }

    void sdlFrame() {
        SDL_Renderer* r = renderer_->sdlRenderer();
        SDL_SetRenderTarget(r, nullptr);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (const Placement& p : placements_) {
            float size = kPicture * p.scale;
            // SDL wants the top left corner with y growing downward, hence the flip and the
            // half-size shift. For i = 1, centre (97, 233) at scale 1.5 gives size 96 and corner
            // (49, 999).
            SDL_FRect dst{p.x - size / 2.f, float(kHeight) - p.y - size / 2.f, size, size};
            SDL_RenderCopyExF(r, sdlTexture_, nullptr, &dst, p.degrees, nullptr, SDL_FLIP_NONE);
        }
        // SDL may queue draw commands; without the flush their cost could slip past the end of
        // this frame's timing and into the next engine frame.
        SDL_RenderFlush(r);
    }

    const eng::SdlRenderer& renderer() const { return *renderer_; }

private:
    std::vector<Placement> placements_ = placements();
    std::unique_ptr<eng::SdlRenderer> renderer_;
    eng::RefPtr<eng::Texture> picture_;
    eng::RefPtr<eng::Scene> scene_;
    SDL_Texture* sdlTexture_ = nullptr;
};

void BM_EngineSprites(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) f.engineFrame();
    state.counters["draw_calls"] = f.renderer().drawCalls();
}
BENCHMARK(BM_EngineSprites)->Unit(benchmark::kMillisecond);

void BM_SdlSprites(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) f.sdlFrame();
}
BENCHMARK(BM_SdlSprites)->Unit(benchmark::kMillisecond);

void BM_EngineVsSdl(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Fixture f;
    // The braces matter: a duration declared without them starts with an indeterminate value.
    Clock::duration engine{}, sdl{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        f.engineFrame();
        // t1 both ends the engine's span and starts SDL's, so the two spans meet without a gap.
        auto t1 = Clock::now();
        f.sdlFrame();
        auto t2 = Clock::now();
        engine += t1 - t0;
        sdl += t2 - t1;
    }
    double frames = double(state.iterations());
    state.counters["engine_ms"] = std::chrono::duration<double, std::milli>(engine).count() / frames;
    state.counters["sdl_ms"] = std::chrono::duration<double, std::milli>(sdl).count() / frames;
    // Both sums cover the same number of frames, so the totals divide directly: 11 ms against 10
    // ms gives 1.10.
    state.counters["ratio"] = double(engine.count()) / double(sdl.count());
}
BENCHMARK(BM_EngineVsSdl)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
