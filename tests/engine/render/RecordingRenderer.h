// A renderer that keeps every call, so tests can look at the exact
// vertices and clip commands a node tree produced.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/res/Image.h"

namespace ogtest {

// Calls land in two lists: events holds the order of all drawing, clip and frame calls as text,
// draws holds the geometry. Neither is emptied by beginFrame, so a test that reuses a recorder
// clears the list it reads.
class RecordingRenderer : public eng::Renderer {
public:
    struct Draw {
        // Borrowed pointer, kept for comparing identity; the recorder does not keep the texture
        // alive.
        const eng::Texture* texture;
        std::vector<eng::Vertex> vertices;
        std::vector<int> indices;
        eng::BlendMode blend;
    };

    void beginFrame(eng::Color4B) override { events.push_back("begin"); }
    void endFrame() override { events.push_back("end"); }
    void drawTriangles(const eng::Texture* texture, const eng::Vertex* v, int vertexCount, const int* idx,
                       int indexCount, eng::BlendMode blend) override {
        // Copies both arrays, so a test can read them after the caller's buffers are gone. The
        // counts are used as given and must fit the arrays.
        draws.push_back({texture, {v, v + vertexCount}, {idx, idx + indexCount}, blend});
        events.push_back("draw");
    }
    void beginStencil(bool inverted, float threshold) override {
        events.push_back(std::string("stencil ") + (inverted ? "inverted " : "") + std::to_string(threshold));
    }
    void beginClipContent() override { events.push_back("content"); }
    void endClip() override { events.push_back("endclip"); }
    // There are no pixels to give back, so the image stays untouched.
    bool readPixels(eng::Image&) override { return false; }
    eng::Size outputSize() const override { return {720.f, 1280.f}; }

    std::vector<Draw> draws;
    std::vector<std::string> events;
};

}  // namespace ogtest
