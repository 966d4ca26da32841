// The drawing commands of one frame as the node tree issued them, kept so
// that the next frame can be compared with it and drawn later (or not at
// all). Textures are named by id, which no other texture ever takes, so a
// record stays comparable after its textures are gone; it is replayed only
// in the frame that made it, while they are alive.
// Commands can be compared one by one and a frame replayed in part, which
// lets a backend that keeps its picture redraw only what changed.
// Required for: UnchangedFrames.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/OutputPixels.h"
#include "engine/render/Renderer.h"

namespace eng {

class FrameRecord {
public:
    void begin(Color4B clear);
    void addTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                      int indexCount, BlendMode blend);
    void addBeginStencil(bool inverted, float alphaThreshold);
    void addBeginClipContent();
    void addEndClip();

    // Same commands with the same values, bit for bit.
    bool operator==(const FrameRecord& other) const;
    // Issues the whole frame, beginFrame to endFrame, into `renderer`; the
    // backend saves its picture just before command `saveAt` when that is
    // at most size().
    static constexpr size_t kNoSave = size_t(-1);
    void replay(Renderer& renderer, size_t saveAt = kNoSave) const;
    // Issues commands from `first` on into a frame begun inside `region`,
    // after opening again the clips open before `first`; drawings whose
    // boxes (under `mapping`) miss the region are left out.
    void replayPart(Renderer& renderer, size_t first, const PixelBox& region,
                    const OutputMapping& mapping) const;
    bool empty() const { return commands_.empty(); }
    size_t size() const { return commands_.size(); }
    Color4B clear() const { return clear_; }

    // Command `i` here and command `j` of `other`, vertices included.
    bool sameCommand(size_t i, const FrameRecord& other, size_t j) const;
    // The same, or pictures that a backend snapping pictures to whole pixels
    // (`mapping`) draws alike: along the axes, on the picture itself, the
    // same in all but corners that round to the same pixels.
    bool drawnAlike(size_t i, const FrameRecord& other, size_t j, const OutputMapping& mapping) const;
    // Triangles that land on the picture itself, not on a clip's stencil.
    bool drawsOnPicture(size_t i) const;
    // Command `i` starts a clip or draws on the picture, and no backend
    // batch can join it to the command before.
    bool cleanBreakBefore(size_t i) const;
    // The output pixels command `i` may touch (with a margin for rounding).
    PixelBox bounds(size_t i, const OutputMapping& mapping) const;
    // The same, piece by piece (each picture or triangle of the command),
    // added to `out`: tighter for a command of pieces spread apart.
    void pieceBounds(size_t i, const OutputMapping& mapping, std::vector<PixelBox>& out) const;
    // Command `i`'s triangles in output pixels, three corners each, added
    // to `out`; false (and `out` partly filled) for a command that is not
    // triangles or whose indices leave its vertices.
    bool outputTriangles(size_t i, const OutputMapping& mapping, std::vector<Vec2>& out) const;

private:
    enum class Kind : uint8_t { Triangles, BeginStencil, BeginClipContent, EndClip };
    struct Command {
        Kind kind = Kind::Triangles;
        BlendMode blend = BlendMode::Alpha;
        bool inverted = false;
        bool onStencil = false;
        // Clips open before this command.
        uint16_t depth = 0;
        float alphaThreshold = 1.f;
        uint64_t textureId = 0;
        const Texture* texture = nullptr;
        uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;

        bool sameAs(const Command& other) const;
    };

    void add(Command c);
    // Every pair of triangles of command `i` is a picture whose rows run
    // along x, at least half a pixel each way.
    bool straightPictures(size_t i, const OutputMapping& mapping) const;
    void issue(Renderer& renderer, const Command& c) const;

    Color4B clear_{0, 0, 0, 255};
    // Per open clip: whether its stencil is being drawn.
    std::vector<bool> open_;
    std::vector<Command> commands_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace eng
