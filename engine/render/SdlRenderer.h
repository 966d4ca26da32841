// Draws the node tree through SDL2's renderer, either into a window
// (accelerated when the machine has a GPU, software straight into the
// window's surface otherwise; see RendererChoice) or into an offscreen
// software surface that needs no display and no SDL video init.
//
// Design pixels (y up) are stretched to the output by exact fit: x and y
// scale independently. A letterboxed output keeps the design's shape
// instead: the design fills the largest centred rectangle of that shape
// and the bars around it are black.
//
// Consecutive triangles with the same texture and blend mode go to SDL in
// one call; on software backends textured rectangles (sprites, glyphs,
// particles) go as picture copies instead: onto the output by our own
// copies (BoxBlit along the axes, TurnedBlit turned), which a clip cuts
// without changing what is left; into a clip's targets through SDL.
// Statistics count the calls made into SDL and our copies. A clip whose
// stencil is one rectangle along the axes (a scroll view's box) is SDL's
// clip rectangle; any other draws the stencil and the clipped content into
// their own target textures and combines them with the background on the
// CPU, which favours being right on every backend over being fast.
// Software outputs keep their picture between frames, so a frame can be
// redrawn in part: from a backdrop saved part way through an earlier frame,
// inside one region (the clip rectangle), showing that region alone.
// Required for: windowed runs, screenshots, the renderer tests and bench.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/BoxBlit.h"
#include "engine/render/ClipComposite.h"
#include "engine/render/Renderer.h"
#include "engine/render/RendererChoice.h"
#include "engine/render/StencilRect.h"
#include "engine/res/Image.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
struct SDL_Vertex;

namespace eng {

class SdlTextureCache;
struct QuadCopy;

class SdlRenderer final : public Renderer {
public:
    // Null when SDL cannot make a renderer for the window. Software draws
    // straight into the window's surface; accelerated falls back to it.
    static std::unique_ptr<SdlRenderer> createForWindow(SDL_Window* window,
                                                        RendererChoice choice = RendererChoice::Automatic);
    // `width` x `height` real pixels; null for a non-positive size.
    static std::unique_ptr<SdlRenderer> createOffscreen(int width, int height);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // The design area mapped onto the output (720 x 1280 unless set).
    void setDesignSize(Size design);
    Size designSize() const { return design_; }
    // Off by default; takes effect with the next frame.
    void setLetterboxed(bool on) { letterboxed_ = on; }

    void beginFrame(Color4B clear) override;
    void endFrame() override;
    void drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount, BlendMode blend) override;
    void beginStencil(bool inverted, float alphaThreshold) override;
    void beginClipContent() override;
    void endClip() override;
    // The last finished frame, bars included; false before the first one,
    // while a frame is being drawn, and when it cannot be read back.
    bool readPixels(Image& out) override;
    // Software outputs keep their picture, so they redraw in part.
    bool redrawsInPart(OutputMapping& mapping, PixelBox& area) const override;
    void saveBackdrop() override;
    void beginFrameInside(const PixelBox& region) override;
    void showParts() override;
    // Offscreen and software outputs keep their last frame readable; an
    // accelerated window's frame only while kept (drawn through a texture,
    // which costs a copy a frame), from the next frame on.
    bool canReadBack() const;
    void setFrameKept(bool on) { keepFrame_ = on; }
    Size outputSize() const override;

    uint32_t drawCalls() const override { return lastDrawCalls_; }
    uint32_t triangles() const override { return lastTriangles_; }

    bool isSoftware() const { return software_; }
    // "software", or "accelerated (SDL's driver, the GL driver)" for a window.
    const std::string& description() const { return description_; }
    // The SDL objects underneath (benchmarks compare against raw SDL).
    SDL_Renderer* sdlRenderer() const { return renderer_; }
    // The SDL copy of `texture`, uploaded on first use; null if SDL refuses.
    SDL_Texture* sdlTexture(const Texture& texture);

private:
    struct Bounds {
        float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
        void add(float x, float y);
    };
    struct StencilDraw {
        const Texture* texture;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        BlendMode blend;
    };
    struct ClipLevel {
        ClipRule rule;
        // While its stencil is drawn, until it is known to be a rectangle
        // or not, the stencil's draws wait here.
        bool deciding = true;
        std::vector<StencilDraw> pending;
        // A rectangle: content goes straight on, inside `box` (output pixels).
        bool rect = false;
        PixelBox box;
        bool passthrough = false;  // no targets: content unclipped
        bool drawingStencil = true;
        Bounds stencilBounds;
        Bounds contentBounds;
    };
    struct ClipTargets {
        SDL_Texture* stencil = nullptr;
        SDL_Texture* content = nullptr;
    };
    struct PixelRect {
        int x = 0, y = 0, w = 0, h = 0;
    };

    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, bool software);
    bool appendIndices(const int* indices, int count, int vertexCount);
    bool appendVertices(const Vertex* vertices, int count, bool shapeOnly);
    // Software backends: the draw just added goes quad by quad, each as a
    // picture copy where it is one (our own onto the output), as triangles
    // where not.
    void drawPictureQuads(const Texture& picture, bool ontoOutput);
    // False when the output's pixels are out of reach.
    bool blitOwn(const Texture& picture, const QuadCopy& q);
    void copyQuad(SDL_Texture* texture, const QuadCopy& q);
    // Where the output may be drawn now: the clip rectangles and the part.
    PixelBox drawableBox() const;
    // The design area's pixels when our own copies can reach them.
    PixelPlane outputPlane() const;
    void flush();
    void startFrame();
    void selectTarget();
    void placeDesignArea();
    void present();
    // The design area's picture inside black bars of the whole output.
    Image withBars(Image picture) const;
    // The innermost clip that has targets; `discard` is set when the draw
    // belongs to a stencil that has none.
    ClipLevel* activeClip(bool& discard);
    // Where levels below `depth` draw (the frame when there are none).
    SDL_Texture* targetBelow(size_t depth) const;
    void clearTarget();
    // Sets the target, a window's design area as its viewport and, on the
    // frame itself, the clip rectangle of the rectangular clips.
    void setTarget(SDL_Texture* target);
    // True when the top clip, its stencil drawn, is a rectangle (and now
    // clips by the clip rectangle).
    bool clipAsRectangle(ClipLevel& level);
    // Gives the top clip its targets and draws its waiting stencil there.
    void useClipTargets(ClipLevel& level);
    bool insideEmptyRectangle() const;
    bool ensureClipTargets(size_t depth);
    void releaseTargets();
    PixelRect clipRegion(const ClipLevel& level) const;
    bool readRegion(SDL_Texture* target, const PixelRect& r, std::vector<uint32_t>& out);
    void writeRegion(SDL_Texture* target, const PixelRect& r, const std::vector<uint32_t>& pixels);
    // Returns the output region it changed.
    PixelRect compositeTopLevel();

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;  // offscreen output, owned; null for a window
    bool software_;
    bool targetsSupported_;
    std::string description_ = "software";
    std::unique_ptr<SdlTextureCache> textures_;
    Size design_{720.f, 1280.f};
    bool letterboxed_ = false;
    // The whole output, and the design area in it (what draws see).
    int fullW_ = 0, fullH_ = 0;
    PixelRect area_;
    int outW_ = 0, outH_ = 0;
    float scaleX_ = 1.f, scaleY_ = 1.f;

    // Kept accelerated windows draw into this texture so a finished frame
    // can be read back after it was presented.
    SDL_Texture* frame_ = nullptr;
    bool keepFrame_ = false;
    // The picture saved part way through a frame, in the output's format,
    // and the only region a part frame draws and shows.
    SDL_Texture* backdrop_ = nullptr;
    bool backdropSaved_ = false;
    std::optional<PixelBox> part_;
    // Window pixels of the part frames not shown yet.
    std::vector<PixelRect> unshown_;
    // Per clip depth, sized to the output; kept between frames.
    std::vector<ClipTargets> clipTargets_;
    SDL_Texture* scratch_ = nullptr;
    std::vector<ClipLevel> clips_;
    std::vector<uint32_t> stencilPixels_, contentPixels_, backgroundPixels_;

    PixelPlane plane_;
    std::vector<SDL_Vertex> quadVertices_;
    std::vector<int> quadIndices_;
    std::vector<SDL_Vertex> batchVertices_;
    std::vector<int> batchIndices_;
    SDL_Texture* batchTexture_ = nullptr;
    int batchBlend_ = 0;

    bool inFrame_ = false;
    bool hasFrame_ = false;
    uint32_t drawCalls_ = 0, triangles_ = 0;
    uint32_t lastDrawCalls_ = 0, lastTriangles_ = 0;
};

}  // namespace eng
