// The drawing commands of one frame as the node tree issued them, kept so
// that the next frame can be compared with it and drawn later (or not at
// all). Textures are named by id, which no other texture ever takes, so a
// record stays comparable after its textures are gone; it is replayed only
// in the frame that made it, while they are alive.
// Required for: UnchangedFrames.
#pragma once

#include <cstdint>
#include <vector>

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
    // Issues the whole frame, beginFrame to endFrame, into `renderer`.
    void replay(Renderer& renderer) const;
    bool empty() const { return commands_.empty(); }

private:
    enum class Kind : uint8_t { Triangles, BeginStencil, BeginClipContent, EndClip };
    struct Command {
        Kind kind = Kind::Triangles;
        BlendMode blend = BlendMode::Alpha;
        bool inverted = false;
        float alphaThreshold = 1.f;
        uint64_t textureId = 0;
        const Texture* texture = nullptr;
        uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;

        bool sameAs(const Command& other) const;
    };

    Color4B clear_{0, 0, 0, 255};
    std::vector<Command> commands_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace eng
