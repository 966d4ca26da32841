#include "engine/render/FrameRecord.h"

#include <algorithm>
#include <cstring>

#include "engine/res/Texture.h"

namespace eng {

namespace {

bool sameColor(Color4B a, Color4B b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Bit for bit, so a NaN compares equal to itself and -0 differs from 0:
// what matters is whether the backend would be given the same input.
template <typename T>
bool sameBits(const std::vector<T>& a, size_t first, const std::vector<T>& b, size_t otherFirst,
              size_t count) {
    return count == 0 || std::memcmp(a.data() + first, b.data() + otherFirst, count * sizeof(T)) == 0;
}

}  // namespace

void FrameRecord::begin(Color4B clear) {
    clear_ = clear;
    commands_.clear();
    vertices_.clear();
    indices_.clear();
}

void FrameRecord::addTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount, BlendMode blend) {
    if (!vertices || !indices || vertexCount <= 0 || indexCount <= 0) return;
    Command c;
    c.blend = blend;
    c.texture = texture;
    c.textureId = texture ? texture->id() : 0;
    c.firstVertex = uint32_t(vertices_.size());
    c.vertexCount = uint32_t(vertexCount);
    c.firstIndex = uint32_t(indices_.size());
    c.indexCount = uint32_t(indexCount);
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    indices_.insert(indices_.end(), indices, indices + indexCount);
    commands_.push_back(c);
}

void FrameRecord::addBeginStencil(bool inverted, float alphaThreshold) {
    Command c;
    c.kind = Kind::BeginStencil;
    c.inverted = inverted;
    c.alphaThreshold = alphaThreshold;
    commands_.push_back(c);
}

void FrameRecord::addBeginClipContent() {
    Command c;
    c.kind = Kind::BeginClipContent;
    commands_.push_back(c);
}

void FrameRecord::addEndClip() {
    Command c;
    c.kind = Kind::EndClip;
    commands_.push_back(c);
}

bool FrameRecord::Command::sameAs(const Command& o) const {
    return kind == o.kind && blend == o.blend && inverted == o.inverted &&
           std::memcmp(&alphaThreshold, &o.alphaThreshold, sizeof alphaThreshold) == 0 &&
           textureId == o.textureId && vertexCount == o.vertexCount && indexCount == o.indexCount;
}

bool FrameRecord::operator==(const FrameRecord& other) const {
    if (!sameColor(clear_, other.clear_) || commands_.size() != other.commands_.size() ||
        vertices_.size() != other.vertices_.size() || indices_.size() != other.indices_.size())
        return false;
    for (size_t i = 0; i < commands_.size(); ++i)
        if (!commands_[i].sameAs(other.commands_[i])) return false;
    return sameBits(vertices_, 0, other.vertices_, 0, vertices_.size()) &&
           sameBits(indices_, 0, other.indices_, 0, indices_.size());
}

void FrameRecord::replay(Renderer& renderer) const {
    renderer.beginFrame(clear_);
    for (const Command& c : commands_) {
        switch (c.kind) {
            case Kind::Triangles:
                renderer.drawTriangles(c.texture, vertices_.data() + c.firstVertex, int(c.vertexCount),
                                       indices_.data() + c.firstIndex, int(c.indexCount), c.blend);
                break;
            case Kind::BeginStencil:
                renderer.beginStencil(c.inverted, c.alphaThreshold);
                break;
            case Kind::BeginClipContent:
                renderer.beginClipContent();
                break;
            case Kind::EndClip:
                renderer.endClip();
                break;
        }
    }
    renderer.endFrame();
}

}  // namespace eng
