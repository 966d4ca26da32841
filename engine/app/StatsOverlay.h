// Frame statistics drawn over the finished frame: frames per second (real
// time, display only), draw calls of the frame and nodes in the running
// scene. Wraps the real renderer and draws in endFrame with a tiny built-in
// block font, so it needs no font file.
#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Renderer.h"

namespace eng {

class StatsOverlay : public Renderer {
public:
    explicit StatsOverlay(Renderer& inner) : inner_(inner) {}

    void setEnabled(bool on) { enabled_ = on; }
    bool enabled() const { return enabled_; }
    // The last line: which renderer draws ("SW", "GPU"); none when empty.
    void setRendererName(std::string name) { rendererName_ = std::move(name); }
    // The text lines shown ("FPS 40.0", "DC 12", "N 35", then the renderer).
    std::vector<std::string> lines() const;

    void beginFrame(Color4B clear) override { inner_.beginFrame(clear); }
    void endFrame() override;
    void drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount, BlendMode blend) override {
        inner_.drawTriangles(texture, vertices, vertexCount, indices, indexCount, blend);
    }
    void beginStencil(bool inverted, float alphaThreshold) override {
        inner_.beginStencil(inverted, alphaThreshold);
    }
    void beginClipContent() override { inner_.beginClipContent(); }
    void endClip() override { inner_.endClip(); }
    bool readPixels(Image& out) override { return inner_.readPixels(out); }
    Size outputSize() const override { return inner_.outputSize(); }
    uint32_t drawCalls() const override { return inner_.drawCalls(); }
    uint32_t triangles() const override { return inner_.triangles(); }

private:
    using Clock = std::chrono::steady_clock;
    void measure();
    void drawPanel();
    void drawText(const std::string& text, Vec2 origin, float pixel);
    void addQuad(Vec2 origin, Size size, Color4B color);

    Renderer& inner_;
    bool enabled_ = false;
    std::string rendererName_;
    Clock::time_point windowStart_ = Clock::now();
    int framesInWindow_ = 0;
    double fps_ = 0.0;
    uint32_t drawCalls_ = 0;
    size_t nodes_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace eng
