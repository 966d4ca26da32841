/*
 * Draws triangles through an SDL renderer into a window or an offscreen surface. Between the start
 * and end of a frame, vertices are turned into output pixels and gathered in a batch, which
 * flush() must hand over before the target, clip or blend state changes. On software renderers
 * textured rectangles become picture copies instead. Open clips form a stack that decides where
 * drawing lands: a plain rectangle only narrows the clip box, while other stencils draw into
 * textures of their own that are mixed on the CPU when the clip ends.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Letterbox.h"
#include "engine/render/SdlQuadCopy.h"
#include "engine/render/SdlTextureCache.h"
#include "engine/render/TurnedBlit.h"
#include "engine/res/Texture.h"

namespace eng {

namespace {

SDL_BlendMode toSdl(BlendMode mode) {
    return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

SDL_Texture* makeTarget(SDL_Renderer* renderer, int w, int h, SDL_TextureAccess access,
                        Uint32 format = SDL_PIXELFORMAT_ARGB8888) {
    // Unblended, so copying such a texture replaces what is below it, alpha included. The result
    // is null when SDL cannot make it.
    SDL_Texture* t = SDL_CreateTexture(renderer, format, access, w, h);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    return t;
}

// NaN goes to 0 as well.
float unitClamp(float v) { return v > 0.f ? (v < 1.f ? v : 1.f) : 0.f; }

// What the GL driver under an OpenGL renderer calls itself; empty for
// other renderers.
std::string graphicsDriverName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // Comparing six letters lets "opengl", "opengles" and "opengles2" all through.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return {};
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? std::string(reinterpret_cast<const char*>(name)) : std::string();
}

void destroy(SDL_Texture*& t) {
    if (t) SDL_DestroyTexture(t);
    // A nulled pointer is what tells the frame and clip code to make the texture again when next
    // needed.
    t = nullptr;
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::createForWindow(SDL_Window* window, RendererChoice choice) {
    if (!window) return nullptr;
    SDL_Renderer* r = nullptr;
    std::string driver;
    // An explicit Accelerated choice skips this test and the driver test below; only the automatic
    // choice is steered to software.
    if (choice == RendererChoice::Automatic && !gpuDevicePresent()) {
        log::debug("renderer: no GPU device, so the window draws in software");
        choice = RendererChoice::Software;
    }
    if (choice != RendererChoice::Software) {
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        // The driver can be asked its name only once a renderer exists, so the automatic choice
        // may have to destroy the one just made. If creation failed, `r` is null and the software
        // path below takes over.
        driver = r ? graphicsDriverName(r) : std::string();
        if (r && choice == RendererChoice::Automatic && isCpuRasteriser(driver)) {
            log::debug("renderer: %s draws on the CPU, so the window draws in software", driver.c_str());
            SDL_DestroyRenderer(r);
            r = nullptr;
        }
    }
    if (!r) {
        // Straight into the window system's own buffer: SDL would otherwise
        // show the software picture through a GL texture, that is through
        // the very rasteriser left out.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!r) {
        log::warn("no renderer for the window: %s", SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(r, &info);
    // Read from the renderer itself rather than from `choice`, because a failed accelerated
    // creation ends in software too.
    bool software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    auto renderer = std::unique_ptr<SdlRenderer>(new SdlRenderer(r, nullptr, software));
    renderer->description_ =
        software ? "software"
                 : "accelerated (" + std::string(info.name) + (driver.empty() ? "" : ", " + driver) + ")";
    log::debug("renderer: %s", renderer->description_.c_str());
    return renderer;
}

std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreen(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    // The renderer draws into the surface without owning it, so the surface is freed here on
    // failure and otherwise passes to the new object.
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    if (!r) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(r, surface, true));
}

// Takes ownership of both handles. A null `surface` is how the rest of the class knows that it
// draws to a window.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, bool software)
    : renderer_(renderer),
      surface_(surface),
      software_(software),
      targetsSupported_(SDL_RenderTargetSupported(renderer) == SDL_TRUE),
      textures_(std::make_unique<SdlTextureCache>(renderer, !software, software)) {}

SdlRenderer::~SdlRenderer() {
    // Textures go before the renderer they belong to, since SDL_DestroyRenderer frees what is left
    // and later calls would touch dead handles. The surface goes last, as a software renderer
    // draws into it.
    textures_.reset();
    releaseTargets();
    SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

// A size that is not finite and positive is ignored and the former one stays, because startFrame()
// divides by both sides.
void SdlRenderer::setDesignSize(Size design) {
    if (std::isfinite(design.width) && std::isfinite(design.height) && design.width > 0.f &&
        design.height > 0.f)
        design_ = design;
}

Size SdlRenderer::outputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {float(w), float(h)};
}

SDL_Texture* SdlRenderer::sdlTexture(const Texture& texture) { return textures_->get(texture); }

// Drops every texture that has the size of the design area. The saved flag falls with the
// backdrop, so no part frame is offered without one.
void SdlRenderer::releaseTargets() {
    destroy(frame_);
    destroy(scratch_);
    destroy(backdrop_);
    backdropSaved_ = false;
    for (ClipTargets& t : clipTargets_) {
        destroy(t.stencil);
        destroy(t.content);
    }
    clipTargets_.clear();
}

// ---- frame ------------------------------------------------------------------

void SdlRenderer::startFrame() {
    textures_->sweep();
    // Must come before placeDesignArea(): while a texture is the target, SDL reports that
    // texture's size as the output size.
    SDL_SetRenderTarget(renderer_, nullptr);
    placeDesignArea();
    // Output pixels for one design pixel: 1280 across a 640 wide design gives 2. The two axes may
    // differ.
    scaleX_ = float(outW_) / design_.width;
    scaleY_ = float(outH_) / design_.height;
    // An accelerated window's shown buffer cannot be read back, so while a
    // frame is to be kept it is drawn into a texture that stays readable; a
    // software window's surface keeps it by itself.
    bool wantFrame = keepFrame_ && !surface_ && !software_ && targetsSupported_;
    if (!wantFrame) destroy(frame_);
    if (wantFrame && !frame_ && outW_ > 0 && outH_ > 0)
        frame_ = makeTarget(renderer_, outW_, outH_, SDL_TEXTUREACCESS_TARGET);

    // Fetched anew for each frame, since SDL replaces a window's surface when the window is
    // resized.
    plane_ = software_ ? outputPlane() : PixelPlane{};
    clips_.clear();
    batchVertices_.clear();
    batchIndices_.clear();
    drawCalls_ = triangles_ = 0;
    inFrame_ = true;
}

void SdlRenderer::beginFrame(Color4B clear) {
    // Reset before selectTarget(), which would otherwise cut the whole frame to the last part.
    part_.reset();
    // The whole frame shows them too.
    unshown_.clear();
    startFrame();
    selectTarget();
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);
}

bool SdlRenderer::redrawsInPart(OutputMapping& mapping, PixelBox& area) const {
    // Only our own copies cut a scaled picture as the whole one is drawn.
    if (!software_ || !backdropSaved_ || frame_ || !plane_.pixels) return false;
    mapping = {{scaleX_, scaleY_}, float(outH_), true};
    // Counted from the corner of the design area, so bars around it are not part of these
    // coordinates.
    area = {0, 0, outW_, outH_};
    return true;
}

// Read straight into the streaming texture's own pixels.
void SdlRenderer::saveBackdrop() {
    // Cleared first, so that each early return below leaves part frames switched off.
    backdropSaved_ = false;
    if (!inFrame_ || !software_ || outW_ <= 0 || outH_ <= 0) return;
    // Only a clip rectangle can be set up again without its content.
    for (const ClipLevel& level : clips_)
        if (!level.rect || level.drawingStencil) return;
    // Triangles still in the batch belong to the picture being saved.
    flush();
    Uint32 format =
        surface_ ? surface_->format->format : SDL_GetWindowPixelFormat(SDL_RenderGetWindow(renderer_));
    if (!backdrop_) backdrop_ = makeTarget(renderer_, outW_, outH_, SDL_TEXTUREACCESS_STREAMING, format);
    void* pixels = nullptr;
    int pitch = 0;
    backdropSaved_ = backdrop_ && SDL_LockTexture(backdrop_, nullptr, &pixels, &pitch) == 0;
    if (!backdropSaved_) return;
    // With no rectangle given SDL reads the viewport, which is the design area and so fits the
    // backdrop. The texture is unlocked even when the read fails, and the flag then stays false.
    backdropSaved_ = SDL_RenderReadPixels(renderer_, nullptr, format, pixels, pitch) == 0;
    SDL_UnlockTexture(backdrop_);
}

void SdlRenderer::beginFrameInside(const PixelBox& region) {
    if (!backdropSaved_) return;
    startFrame();
    // Set after startFrame(), which may change the output size used here, and before
    // selectTarget(), which clips to it.
    part_ = region.intersect({0, 0, outW_, outH_});
    selectTarget();
    SDL_Rect box{part_->x, part_->y, part_->w, part_->h};
    // The same box serves on both sides: the backdrop holds the design area alone, and the
    // viewport puts it in place within a window.
    SDL_RenderCopy(renderer_, backdrop_, &box, &box);
}

void SdlRenderer::endFrame() {
    if (!inFrame_) return;
    while (!clips_.empty()) endClip();
    flush();
    // No SDL_RenderPresent follows for these frames, so SDL's queued commands are carried out here
    // to get the pixels into the surface.
    if (surface_ || part_) SDL_RenderFlush(renderer_);
    // Kept in window pixels for showParts(): a part at (10,20) in a design area at (100,0) is
    // stored at (110,20).
    if (!surface_ && part_ && !part_->empty())
        unshown_.push_back({area_.x + part_->x, area_.y + part_->y, part_->w, part_->h});
    if (!surface_ && !part_) present();
    lastDrawCalls_ = drawCalls_;
    lastTriangles_ = triangles_;
    inFrame_ = false;
    hasFrame_ = true;
}

bool SdlRenderer::canReadBack() const { return surface_ || software_ || frame_; }

// Refused during a frame, before the first one has ended, and where the output cannot be read
// back. `out` is changed only on success.
bool SdlRenderer::readPixels(Image& out) {
    if (!hasFrame_ || inFrame_ || !canReadBack() || outW_ <= 0 || outH_ <= 0) return false;
    Image frame(outW_, outH_);
    // A null frame_ selects the output itself, with the viewport on the design area, so either way
    // outW_ x outH_ pixels are read.
    setTarget(frame_);
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, frame.pixels().data(),
                                   outW_ * 4) == 0;
    SDL_SetRenderTarget(renderer_, nullptr);
    if (ok) out = withBars(std::move(frame));
    return ok;
}

void SdlRenderer::placeDesignArea() {
    SDL_GetRendererOutputSize(renderer_, &fullW_, &fullH_);
    PixelRect area{0, 0, fullW_, fullH_};
    if (letterboxed_) {
        Rect box = letterbox({float(fullW_), float(fullH_)}, design_);
        area = {int(box.minX()), int(box.minY()), int(box.size.width), int(box.size.height)};
    }
    // Only a change of size drops the textures. An area that merely moves keeps them, since they
    // hold its pixels and not its position.
    if (area.w != outW_ || area.h != outH_) {
        releaseTargets();
        outW_ = area.w;
        outH_ = area.h;
    }
    area_ = area;
}

// Gives direct access to the output's memory, or an empty plane when that is impossible; blitOwn()
// then declines and pictures go through SDL.
PixelPlane SdlRenderer::outputPlane() const {
    SDL_Surface* s = surface_ ? surface_ : SDL_GetWindowSurface(SDL_RenderGetWindow(renderer_));
    if (!s || SDL_MUSTLOCK(s) || !s->pixels || outW_ <= 0 || outH_ <= 0) return {};
    Uint32 format = s->format->format;
    // Both formats keep red, green and blue in the same bits; the second leaves the top byte
    // unused.
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) return {};
    // An offscreen surface is the design area; a window holds it at area_.
    int x = surface_ ? 0 : area_.x, y = surface_ ? 0 : area_.y;
    if (x < 0 || y < 0 || x + outW_ > s->w || y + outH_ > s->h) return {};
    // SDL counts a row in bytes, the plane in 32-bit words: 5120 bytes are 1280 words.
    int pitch = s->pitch / 4;
    return {static_cast<uint32_t*>(s->pixels) + size_t(y) * size_t(pitch) + size_t(x), outW_, outH_, pitch};
}

void SdlRenderer::present() {
    SDL_SetRenderTarget(renderer_, nullptr);
    if (frame_) {
        // Back to the whole window, so that the clear blackens the bars and `box` is measured from
        // the window's corner instead of being shifted twice.
        SDL_RenderSetViewport(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_Rect box{area_.x, area_.y, area_.w, area_.h};
        SDL_RenderCopy(renderer_, frame_, nullptr, &box);
    }
    SDL_RenderPresent(renderer_);
}

void SdlRenderer::showParts() {
    if (unshown_.empty()) return;
    std::vector<SDL_Rect> shown;
    for (const PixelRect& r : unshown_) shown.push_back({r.x, r.y, r.w, r.h});
    unshown_.clear();
    // Puts just the changed rectangles on screen, in one call, where SDL_RenderPresent would show
    // the whole window. Offscreen frames add nothing to the list, so for them the method returns
    // at the top.
    SDL_UpdateWindowSurfaceRects(SDL_RenderGetWindow(renderer_), shown.data(), int(shown.size()));
}

Image SdlRenderer::withBars(Image picture) const {
    if (area_.w == fullW_ && area_.h == fullH_) return picture;
    // The bars come out opaque black, as present() paints them.
    Image whole(fullW_, fullH_, {0, 0, 0, 255});
    const size_t rowBytes = size_t(area_.w) * 4;
    for (int y = 0; y < area_.h; ++y) {
        const uint8_t* from = picture.pixels().data() + size_t(y) * rowBytes;
        // Target rows are fullW_ pixels long and start area_.x in: with the area at (240,0), row 0
        // begins at byte 960.
        uint8_t* to = whole.pixels().data() + (size_t(area_.y + y) * size_t(fullW_) + size_t(area_.x)) * 4;
        std::copy(from, from + rowBytes, to);
    }
    return whole;
}

// ---- triangles --------------------------------------------------------------

void SdlRenderer::Bounds::add(float x, float y) {
    minX = std::min(minX, x);
    minY = std::min(minY, y);
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
}

void SdlRenderer::drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                                const int* indices, int indexCount, BlendMode blend) {
    if (!inFrame_ || !vertices || !indices || vertexCount <= 0 || indexCount < 3) return;
    if (!clips_.empty() && clips_.back().deciding) {
        // Vertices and indices are copied, as the caller's arrays may be gone when the stencil is
        // settled. The texture is held by pointer only and must live until then.
        clips_.back().pending.push_back(
            {texture, {vertices, vertices + vertexCount}, {indices, indices + indexCount}, blend});
        return;
    }
    if (insideEmptyRectangle()) return;
    bool discard = false;
    ClipLevel* clip = activeClip(discard);
    if (discard) return;
    // A stencil at threshold 1 counts the drawn shape, transparent texels
    // included, so its triangles are filled plain white.
    bool shapeOnly = clip && clip->drawingStencil && !(clip->rule.alphaThreshold < 1.f);
    const Texture* picture = texture && !shapeOnly ? texture : nullptr;
    // A software renderer's pictures are drawn quad by quad below.
    SDL_Texture* sdlTex = nullptr;
    if (picture && !software_) {
        sdlTex = textures_->get(*picture);
        if (!sdlTex) return;
    }
    // Stencil draws blend normally whatever `blend` asks, because SDL's additive mode leaves the
    // target's alpha alone and alpha is what the clip rule reads.
    int mode = clip && clip->drawingStencil ? SDL_BLENDMODE_BLEND : toSdl(blend);
    // SDL's software filler takes pairs of triangles that make a box as a
    // box, so a draw joins the batch only on a pair boundary, and looks the
    // same whatever was drawn before it; pictures go alone.
    bool apart = software_ && (picture || batchIndices_.size() % 6 != 0);
    // flush() draws with the old batch texture and blend mode, so it has to run before the two
    // assignments below.
    if (apart || (!batchIndices_.empty() && (sdlTex != batchTexture_ || mode != batchBlend_))) flush();
    batchTexture_ = sdlTex;
    batchBlend_ = mode;

    // Both appends may fail after pushing some entries; these marks cut the batch back to what it
    // held before this draw.
    size_t indexMark = batchIndices_.size(), vertexMark = batchVertices_.size();
    indexCount -= indexCount % 3;
    // Indices go first: appendIndices() takes the present vertex count as its base, so the new
    // vertices must not be in the batch yet.
    if (!appendIndices(indices, indexCount, vertexCount) ||
        !appendVertices(vertices, vertexCount, shapeOnly)) {
        batchIndices_.resize(indexMark);
        batchVertices_.resize(vertexMark);
        return;
    }
    if (clip) {
        Bounds& bounds = clip->drawingStencil ? clip->stencilBounds : clip->contentBounds;
        // Every vertex passed counts, used by an index or not, so the bounds may be wider than the
        // drawn shape but not narrower.
        for (size_t i = vertexMark; i < batchVertices_.size(); ++i)
            bounds.add(batchVertices_[i].position.x, batchVertices_[i].position.y);
    }
    triangles_ += uint32_t(indexCount / 3);
    // Our own copies write to the output plane, so they are allowed only when no clip texture is
    // the target.
    if (software_ && picture) drawPictureQuads(*picture, clip == nullptr);
}

void SdlRenderer::drawPictureQuads(const Texture& picture, bool ontoOutput) {
    // The flush above emptied the batch, so it holds this draw alone. Swapping it out leaves the
    // batch free for the triangles that cannot be copied.
    std::swap(batchVertices_, quadVertices_);
    std::swap(batchIndices_, quadIndices_);
    batchVertices_.clear();
    batchIndices_.clear();
    // SDL turns a copy through a temporary picture of the box's size, so
    // huge boxes stay triangles.
    float limit = 2.f * float(std::max(outW_, outH_));
    bool quads = quadIndices_.size() % 6 == 0;
    // 18 indices are tried as three quads, while 9 cannot pair up and go as one run of plain
    // triangles.
    size_t run = quads ? 6 : quadIndices_.size();
    for (size_t first = 0; first < quadIndices_.size(); first += run) {
        QuadCopy q;
        bool copy = quads && matchQuadCopy(quadVertices_.data(), quadIndices_.data() + first,
                                           picture.pixelsWide(), picture.pixelsHigh(), q);
        if (copy && ontoOutput && blitOwn(picture, q)) continue;
        SDL_Texture* sdl = textures_->get(picture);
        if (!sdl) return;
        if (copy && q.box.w <= limit && q.box.h <= limit) {
            // Triangles left from earlier runs must land before this copy to keep the drawing
            // order.
            flush();
            copyQuad(sdl, q);
            continue;
        }
        batchTexture_ = sdl;
        for (size_t k = first; k < first + run; ++k) {
            // Each index gets a vertex of its own, corners shared by two triangles included,
            // because the numbering starts afresh in this batch.
            batchIndices_.push_back(int(batchVertices_.size()));
            batchVertices_.push_back(quadVertices_[size_t(quadIndices_[k])]);
        }
    }
}

// Copies the quad straight into the output's memory. It returns false without drawing when the
// plane or the picture's texels are not at hand, and the caller then lets SDL do it.
bool SdlRenderer::blitOwn(const Texture& picture, const QuadCopy& q) {
    if (!plane_.pixels) return false;
    PictureView view = textures_->pixels(picture);
    if (!view.pixels) return false;
    // What SDL still holds lands first.
    SDL_RenderFlush(renderer_);
    PixelBox source{q.source.x, q.source.y, q.source.w, q.source.h};
    Color4B tint{q.color.r, q.color.g, q.color.b, q.color.a};
    BlendMode mode = batchBlend_ == SDL_BLENDMODE_ADD ? BlendMode::Additive : BlendMode::Alpha;
    if (q.straight) {
        // The corners as given, so that corners rounding alike draw alike.
        BoxCopy c{source,
                  std::min(q.origin.x, q.rowEnd.x),
                  std::min(q.origin.y, q.columnEnd.y),
                  std::max(q.origin.x, q.rowEnd.x),
                  std::max(q.origin.y, q.columnEnd.y),
                  q.mirrorX,
                  q.mirrorY,
                  tint,
                  mode};
        blitBox(view, c, plane_, drawableBox());
    } else {
        // The edges go as vectors from the picture's top-left corner, so mirroring needs no flag:
        // the vectors already point the other way.
        TurnedCopy c{source,
                     q.origin.x,
                     q.origin.y,
                     double(q.rowEnd.x) - q.origin.x,
                     double(q.rowEnd.y) - q.origin.y,
                     double(q.columnEnd.x) - q.origin.x,
                     double(q.columnEnd.y) - q.origin.y,
                     tint,
                     mode};
        blitTurned(view, c, plane_, drawableBox());
    }
    ++drawCalls_;
    return true;
}

void SdlRenderer::copyQuad(SDL_Texture* texture, const QuadCopy& q) {
    SDL_SetTextureBlendMode(texture, SDL_BlendMode(batchBlend_));
    SDL_SetTextureColorMod(texture, q.color.r, q.color.g, q.color.b);
    SDL_SetTextureAlphaMod(texture, q.color.a);
    // SDL samples a scaled copy cut by the clip rectangle from the cut on,
    // so a copy into a clip's target, cut to a part, goes whole.
    SDL_Rect cut;
    bool uncut = part_ && SDL_RenderIsClipEnabled(renderer_) && SDL_GetRenderTarget(renderer_);
    if (uncut) {
        SDL_RenderGetClipRect(renderer_, &cut);
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    // With a null centre SDL turns the box about its middle, the point that matchQuadCopy() laid
    // the box around.
    SDL_RenderCopyExF(renderer_, texture, &q.source, &q.box, q.degrees, nullptr,
                      q.flipVertical ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    // Put back because the next draw into this target does not select it again and relies on the
    // clip still being set.
    if (uncut) SDL_RenderSetClipRect(renderer_, &cut);
    ++drawCalls_;
}

bool SdlRenderer::appendIndices(const int* indices, int count, int vertexCount) {
    // Indices count from the caller's first vertex, and the batch may already hold others: with 4
    // vertices there, index 1 becomes 5.
    int base = int(batchVertices_.size());
    for (int i = 0; i < count; ++i) {
        int index = indices[i];
        if (index < 0 || index >= vertexCount) return false;
        batchIndices_.push_back(base + index);
    }
    return true;
}

// False for a draw to leave out: a position that is not finite or so far
// off that SDL's fixed-point filler would overflow, or nothing but
// transparent vertices (touch-blocking layers, faded nodes), which would
// cost a software blend of every pixel and change nothing.
bool SdlRenderer::appendVertices(const Vertex* vertices, int count, bool shapeOnly) {
    constexpr float kFarthest = float(1 << 22);
    float flipY = float(outH_);
    uint8_t alphaSeen = 0;
    for (int i = 0; i < count; ++i) {
        const Vertex& v = vertices[i];
        SDL_Vertex out;
        // Design y grows upwards and output y downwards: with 720 rows and a scale of 2, design y
        // 100 lands at 520.
        out.position = {v.pos.x * scaleX_, flipY - v.pos.y * scaleY_};
        // Written as a negated "less than" so that NaN, which fails every comparison, is turned
        // away too.
        if (!(std::fabs(out.position.x) < kFarthest && std::fabs(out.position.y) < kFarthest)) return false;
        out.color =
            shapeOnly ? SDL_Color{255, 255, 255, 255} : SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a};
        // SDL rejects a whole call for one coordinate outside 0..1.
        out.tex_coord = {unitClamp(v.uv.x), unitClamp(v.uv.y)};
        batchVertices_.push_back(out);
        // Stays zero only if every vertex is fully transparent. A shape-only stencil has alpha 255
        // throughout, so it is not dropped for faded colours.
        alphaSeen |= out.color.a;
    }
    return alphaSeen != 0;
}

void SdlRenderer::flush() {
    // An empty batch costs nothing, so callers flush ahead of a state change without checking
    // first.
    if (batchIndices_.empty()) return;
    if (batchTexture_) {
        // Vertex colours tint geometry; a tint left from a copy must not.
        SDL_SetTextureBlendMode(batchTexture_, SDL_BlendMode(batchBlend_));
        SDL_SetTextureColorMod(batchTexture_, 255, 255, 255);
        SDL_SetTextureAlphaMod(batchTexture_, 255);
    } else
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BlendMode(batchBlend_));
    SDL_RenderGeometry(renderer_, batchTexture_, batchVertices_.data(), int(batchVertices_.size()),
                       batchIndices_.data(), int(batchIndices_.size()));
    ++drawCalls_;
    batchVertices_.clear();
    batchIndices_.clear();
}

// ---- clipping ---------------------------------------------------------------

SdlRenderer::ClipLevel* SdlRenderer::activeClip(bool& discard) {
    // Finds the innermost clip that draws into its own textures, from the top of the stack down.
    // Rectangles and passthrough levels redirect nothing and are skipped; null means that drawing
    // goes to the frame.
    for (size_t i = clips_.size(); i-- > 0;) {
        ClipLevel& level = clips_[i];
        if (level.rect) continue;
        if (!level.passthrough) return &level;
        // A stencil that cannot be kept is not drawn at all.
        if (level.drawingStencil) discard = true;
    }
    return nullptr;
}

// Gives the target in force when only the first `depth` levels count. The full stack size yields
// the current target, and one less yields what the top clip will be mixed onto. A null result is
// the output itself.
SDL_Texture* SdlRenderer::targetBelow(size_t depth) const {
    while (depth-- > 0) {
        const ClipLevel& level = clips_[depth];
        if (level.passthrough || level.rect) continue;
        return level.drawingStencil ? clipTargets_[depth].stencil : clipTargets_[depth].content;
    }
    return frame_;
}

void SdlRenderer::selectTarget() { setTarget(targetBelow(clips_.size())); }

void SdlRenderer::setTarget(SDL_Texture* target) {
    SDL_SetRenderTarget(renderer_, target);
    // A window without a frame texture is drawn into directly: its design
    // area is the viewport (the clear still covers the bars).
    if (!target && !surface_) {
        SDL_Rect area{area_.x, area_.y, area_.w, area_.h};
        SDL_RenderSetViewport(renderer_, &area);
    }
    bool clipped = part_.has_value();
    for (const ClipLevel& level : clips_) clipped |= level.rect;
    // A clip's own targets are cut to the part only.
    if (target == frame_ ? clipped : part_.has_value()) {
        // SDL measures the clip rectangle from the viewport's corner, so area_ is not added here.
        PixelBox within = target == frame_ ? drawableBox() : *part_;
        SDL_Rect box{within.x, within.y, within.w, within.h};
        SDL_RenderSetClipRect(renderer_, &box);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
}

// Rectangular clips sit only under each other, so the innermost one holds
// them all.
PixelBox SdlRenderer::drawableBox() const {
    PixelBox within{0, 0, outW_, outH_};
    for (const ClipLevel& level : clips_)
        if (level.rect) within = level.box;
    return part_ ? within.intersect(*part_) : within;
}

// Lets drawTriangles() drop a draw that cannot show a pixel, either because nested rectangles do
// not meet or because they miss the part being redrawn.
bool SdlRenderer::insideEmptyRectangle() const {
    for (const ClipLevel& level : clips_)
        if (level.rect && (level.box.empty() || (part_ && !level.box.overlaps(*part_)))) return true;
    return false;
}

// Each nesting depth has its own stencil and content pair, made on first use and kept for later
// frames until the output size changes. The scratch texture is shared by all depths.
bool SdlRenderer::ensureClipTargets(size_t depth) {
    if (!targetsSupported_ || outW_ <= 0 || outH_ <= 0) return false;
    if (clipTargets_.size() <= depth) clipTargets_.resize(depth + 1);
    // Taken after the resize, which may move the entries.
    ClipTargets& t = clipTargets_[depth];
    if (!t.stencil) t.stencil = makeTarget(renderer_, outW_, outH_, SDL_TEXTUREACCESS_TARGET);
    if (!t.content) t.content = makeTarget(renderer_, outW_, outH_, SDL_TEXTUREACCESS_TARGET);
    if (!scratch_) scratch_ = makeTarget(renderer_, outW_, outH_, SDL_TEXTUREACCESS_STREAMING);
    return t.stencil && t.content && scratch_;
}

void SdlRenderer::beginStencil(bool inverted, float alphaThreshold) {
    if (!inFrame_) return;
    flush();
    // A clip inside a stencil makes that stencil more than a rectangle.
    if (!clips_.empty() && clips_.back().deciding) useClipTargets(clips_.back());
    ClipLevel level;
    level.rule = ClipRule{inverted, alphaThreshold};
    // No target is selected yet. Draws wait in `pending` until beginClipContent() or a nested
    // stencil settles how this clip is done.
    clips_.push_back(std::move(level));
}

bool SdlRenderer::clipAsRectangle(ClipLevel& level) {
    // A clip box acts on the output only, so each clip around this one must be a rectangle as
    // well.
    for (size_t i = 0; i + 1 < clips_.size(); ++i)
        if (!clips_[i].rect) return false;
    // Several draws could form any shape, and none leaves nothing to measure; both cases take the
    // textures.
    if (level.pending.size() != 1) return false;
    const StencilDraw& d = level.pending.front();
    std::optional<PixelBox> box =
        rectangleStencil(d.vertices.data(), int(d.vertices.size()), d.indices.data(), int(d.indices.size()),
                         d.texture != nullptr, level.rule, {{scaleX_, scaleY_}, float(outH_)});
    if (!box) return false;
    PixelBox within = clips_.size() > 1 ? clips_[clips_.size() - 2].box : PixelBox{0, 0, outW_, outH_};
    // Cut to the clip around it, so the innermost box already accounts for all the others:
    // {50,50,100,100} inside {0,0,100,100} becomes {50,50,50,50}.
    level.box = box->intersect(within);
    level.rect = true;
    level.deciding = false;
    // The stencil's draw is not needed again, as the box replaces its pixels.
    level.pending.clear();
    return true;
}

// Expects `level` to be the top of the stack, since the depth of its textures and the target to
// clear are taken from there.
void SdlRenderer::useClipTargets(ClipLevel& level) {
    // Cleared before the replay below; otherwise drawTriangles() would put each draw back into
    // `pending`.
    level.deciding = false;
    // Without render targets the content is drawn unclipped and the
    // stencil dropped: the picture stays readable.
    level.passthrough = !ensureClipTargets(clips_.size() - 1);
    if (level.passthrough) log::missingAsset("render targets", "clipping unavailable on this renderer");
    clearTarget();
    std::vector<StencilDraw> pending = std::move(level.pending);
    level.pending.clear();
    for (const StencilDraw& d : pending)
        drawTriangles(d.texture, d.vertices.data(), int(d.vertices.size()), d.indices.data(),
                      int(d.indices.size()), d.blend);
}

void SdlRenderer::clearTarget() {
    selectTarget();
    // Such a level has no textures, and clearing would wipe the picture it draws onto.
    if (clips_.back().passthrough) return;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    if (!part_) {
        SDL_RenderClear(renderer_);
        return;
    }
    // SDL_RenderClear ignores the clip rectangle, so a part frame fills its box instead. Blending
    // must be off, or the transparent fill would change nothing.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_Rect box{part_->x, part_->y, part_->w, part_->h};
    SDL_RenderFillRect(renderer_, &box);
}

void SdlRenderer::beginClipContent() {
    if (clips_.empty() || !clips_.back().drawingStencil) return;
    ClipLevel& level = clips_.back();
    if (level.deciding && !clipAsRectangle(level)) useClipTargets(level);
    // The last stencil triangles must reach the stencil texture while it is still the target.
    flush();
    // Changed before a target is selected, because targetBelow() picks stencil or content by this
    // flag.
    level.drawingStencil = false;
    if (level.rect)
        selectTarget();
    else
        clearTarget();
}

void SdlRenderer::endClip() {
    if (clips_.empty()) return;
    // Done while the clip's target and clip rectangle are still in place, as the batch belongs
    // inside them.
    flush();
    // A rectangle has already cut its content, and an undecided clip never reached any. Neither
    // leaves anything to mix, and draws still pending go with the level.
    if (clips_.back().rect || clips_.back().deciding) {
        clips_.pop_back();
        selectTarget();
        return;
    }
    PixelRect changed;
    // Runs before the pop, as compositing reads the top level's rule, bounds and depth.
    if (!clips_.back().drawingStencil && !clips_.back().passthrough) changed = compositeTopLevel();
    clips_.pop_back();
    selectTarget();
    // What a nested clip drew is content (or stencil) of the one around it.
    bool discard = false;
    ClipLevel* outer = activeClip(discard);
    if (outer && changed.w > 0) {
        Bounds& bounds = outer->drawingStencil ? outer->stencilBounds : outer->contentBounds;
        // Two opposite corners are enough: a change of 30 x 40 at (10,20) adds (10,20) and
        // (40,60).
        bounds.add(float(changed.x), float(changed.y));
        bounds.add(float(changed.x + changed.w), float(changed.y + changed.h));
    }
}

SdlRenderer::PixelRect SdlRenderer::clipRegion(const ClipLevel& level) const {
    Bounds b = level.contentBounds;
    // An inverted clip shows content away from the stencil, so the stencil's bounds may not limit
    // it.
    if (!level.rule.inverted) {
        b.minX = std::max(b.minX, level.stencilBounds.minX);
        b.minY = std::max(b.minY, level.stencilBounds.minY);
        b.maxX = std::min(b.maxX, level.stencilBounds.maxX);
        b.maxY = std::min(b.maxY, level.stencilBounds.maxY);
    }
    // Rounded outwards so that partly covered pixels are included: 10.3 to 20.2 becomes 10 to 21.
    int x0 = std::max(0, int(std::floor(std::max(b.minX, -1.f))));
    int y0 = std::max(0, int(std::floor(std::max(b.minY, -1.f))));
    int x1 = std::min(outW_, int(std::ceil(std::min(b.maxX, float(outW_)))));
    int y1 = std::min(outH_, int(std::ceil(std::min(b.maxY, float(outH_)))));
    PixelBox r = PixelBox{x0, y0, x1 - x0, y1 - y0}.intersect(part_ ? *part_ : PixelBox{0, 0, outW_, outH_});
    if (r.empty()) return {};
    return {r.x, r.y, r.w, r.h};
}

// Copies a region into tightly packed rows, r.w words each. It leaves `target` selected, so
// endClip() selects the proper one again after compositing.
bool SdlRenderer::readRegion(SDL_Texture* target, const PixelRect& r, std::vector<uint32_t>& out) {
    out.resize(size_t(r.w) * size_t(r.h));
    setTarget(target);
    SDL_Rect rect{r.x, r.y, r.w, r.h};
    return SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_ARGB8888, out.data(), r.w * 4) == 0;
}

void SdlRenderer::writeRegion(SDL_Texture* target, const PixelRect& r, const std::vector<uint32_t>& pixels) {
    setTarget(target);
    SDL_Rect rect{r.x, r.y, r.w, r.h};
    SDL_UpdateTexture(scratch_, &rect, pixels.data(), r.w * 4);
    // The region keeps its place in the scratch texture, which is unblended, so the mixed pixels
    // replace the old ones instead of being blended a second time.
    SDL_RenderCopy(renderer_, scratch_, &rect, &rect);
    ++drawCalls_;
}

// Nothing outside the content's bounds changes (and, unless inverted,
// nothing outside the stencil's), so only that region goes through the CPU.
SdlRenderer::PixelRect SdlRenderer::compositeTopLevel() {
    const ClipLevel& level = clips_.back();
    PixelRect r = clipRegion(level);
    if (r.w == 0) return {};
    size_t depth = clips_.size() - 1;
    // For a nested clip this is the stencil or content texture of the clip around it, otherwise
    // the frame.
    SDL_Texture* background = targetBelow(depth);
    // If a read fails the background stays untouched, and the empty result keeps the outer clip's
    // bounds from growing.
    if (!readRegion(clipTargets_[depth].stencil, r, stencilPixels_) ||
        !readRegion(clipTargets_[depth].content, r, contentPixels_) ||
        !readRegion(background, r, backgroundPixels_))
        return {};
    // The result is left in backgroundPixels_, which is then written back over the region it was
    // read from.
    compositeClip(level.rule, stencilPixels_.data(), contentPixels_.data(), backgroundPixels_.data(),
                  backgroundPixels_.size());
    writeRegion(background, r, backgroundPixels_);
    return r;
}

}  // namespace eng
