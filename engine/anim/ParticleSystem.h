// An emitter of small coloured quads, described by a particle file. It
// steps with the node's scheduled update (so headless runs see the same
// particles) and draws all its particles in one triangle batch, with the
// file's picture or a soft round dot. Its random draws come from its own
// seeded stream: the same seed and frames give the same particles.
// Required for: the game's effects (halo, pot splashes, score sparks).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/ParticleData.h"
#include "engine/anim/ParticleRandom.h"
#include "engine/render/Renderer.h"
#include "engine/res/Texture.h"
#include "engine/scene/Node.h"

namespace eng {

class ParticleSystem : public Node {
public:
    struct Particle {
        Vec2 origin;    // emitter point at emission, in the position type's space
        Vec2 offset;    // from the origin, same space
        Vec2 velocity;  // pixels per second
        float radialAccel = 0.f, tangentialAccel = 0.f;
        Color4F color, deltaColor;  // per second
        float size = 0.f, deltaSize = 0.f;
        float rotation = 0.f, deltaRotation = 0.f;  // degrees, clockwise
        float timeToLive = 0.f;                     // seconds
    };

    // Never null: a missing or malformed file gives a system that emits
    // nothing (logged once), so effects simply do not show.
    static RefPtr<ParticleSystem> create(const std::string& file);
    static RefPtr<ParticleSystem> createWithData(const ParticleData& data);

    // Starts emitting again from an empty system; stopSystem lets the live
    // particles finish their lives but emits no more.
    void resetSystem();
    void stopSystem();
    bool isActive() const { return active_; }
    // When finished (stopped and no particle left) it removes itself.
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }

    // Seconds of emission, ParticleData::kForever (-1) for no end.
    void setDuration(float seconds);
    float getDuration() const { return data_.duration; }
    // Clamped to 0..kMaxParticlesLimit; extra live particles are dropped.
    void setTotalParticles(int count);
    int getTotalParticles() const { return data_.maxParticles; }
    // Particles per second (non-negative).
    void setEmissionRate(float rate);
    float getEmissionRate() const { return data_.emissionRate; }
    size_t getParticleCount() const { return particles_.size(); }
    const std::vector<Particle>& particles() const { return particles_; }

    // Colours of particles emitted from now on (channels 0..1).
    void setStartColor(const Color4F& c) { data_.startColor = c; }
    const Color4F& getStartColor() const { return data_.startColor; }
    void setEndColor(const Color4F& c) { data_.endColor = c; }
    const Color4F& getEndColor() const { return data_.endColor; }
    void setStartColorVar(const Color4F& c) { data_.startColorVar = c; }
    const Color4F& getStartColorVar() const { return data_.startColorVar; }
    void setEndColorVar(const Color4F& c) { data_.endColorVar = c; }
    const Color4F& getEndColorVar() const { return data_.endColorVar; }

    void setPositionType(ParticlePositionType type) { data_.positionType = type; }
    ParticlePositionType getPositionType() const { return data_.positionType; }
    void setBlendAdditive(bool on) { data_.additive = on; }
    bool isBlendAdditive() const { return data_.additive; }
    // Null draws the soft dot.
    void setTexture(RefPtr<Texture> texture) { texture_ = std::move(texture); }
    const Texture* getTexture() const { return texture_.get(); }
    void setRandomSeed(uint32_t seed) { random_.setSeed(seed); }
    const ParticleData& data() const { return data_; }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& world) override;

protected:
    explicit ParticleSystem(const ParticleData& data);

private:
    void emit(float dt);
    void addParticle();
    void stepParticles(float dt);
    Vec2 emitterOrigin() const;
    // Maps a particle's stored point into this node's local space.
    AffineTransform storedToLocal(const AffineTransform& world) const;
    void appendQuad(const Particle& p, const AffineTransform& toLocal, const AffineTransform& world);

    ParticleData data_;
    RefPtr<Texture> texture_;
    ParticleRandom random_;
    std::vector<Particle> particles_;
    bool active_ = true;
    bool autoRemove_ = false;
    float elapsed_ = 0.f;
    float emitCounter_ = 0.f;
    // Kept between frames so that a steady frame allocates nothing.
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace eng
