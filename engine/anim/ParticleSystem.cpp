/*
 * Emits, moves and draws particles. An update first adds new particles and then steps all live
 * ones by the same dt, so a particle already moves in the frame that made it. Each particle keeps
 * its start point and its offset from that point apart; the position type decides in which space
 * they are stored, and emission and drawing must agree on it. Stopping, by call or by running out
 * of duration, only ends emission, and later updates let the live particles run out.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/ParticleReader.h"
#include "engine/core/Log.h"
#include "engine/res/FileUtils.h"
#include "engine/res/Image.h"
#include "engine/res/TextureCache.h"

namespace eng {

namespace {

// Systems made in the same order get the same seeds, run after run.
uint32_t nextSeed() {
    static uint32_t serial = 0;
    // Raised before use, so the first seed is the constant itself and not 0; the unsigned product
    // wraps around.
    return 0x2545f491u * ++serial;
}

// White with alpha falling off from the centre: the picture of a particle
// file that names none.
const Texture* softDot() {
    static Texture* dot = [] {
        constexpr int kSize = 32;
        Image image(kSize, kSize);
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                // Pixel centres map to -1..1: column 0 gives 0.5 / 32 * 2 - 1 = -0.969 and column
                // 31 gives 0.969. Corners lie farther than 1 from the centre, so their fall-off is
                // cut at 0.
                const float dx = (x + 0.5f) / kSize * 2.f - 1.f, dy = (y + 0.5f) / kSize * 2.f - 1.f;
                const float fall = std::max(0.f, 1.f - std::sqrt(dx * dx + dy * dy));
                image.setPixel(x, y, {255, 255, 255, uint8_t(std::lround(fall * fall * 255.f))});
            }
        }
        RefPtr<Texture> t = Texture::create(std::move(image), "<particle dot>");
        t->retain();  // lives for the whole process
        return t.get();
    }();
    return dot;
}

// NaN fails the comparison and becomes 0.
float clamp01(float v) { return v > 0.f ? std::min(v, 1.f) : 0.f; }

// Each channel has its own draw. A braced list is evaluated left to right, so the draws are taken
// in the order r, g, b, a and a seed keeps its colours.
Color4F varied(const Color4F& base, const Color4F& var, ParticleRandom& r) {
    return {clamp01(base.r + var.r * r.minusOneToOne()), clamp01(base.g + var.g * r.minusOneToOne()),
            clamp01(base.b + var.b * r.minusOneToOne()), clamp01(base.a + var.a * r.minusOneToOne())};
}

}  // namespace

RefPtr<ParticleSystem> ParticleSystem::create(const std::string& file) {
    ParticleData data;
    const std::string bytes = FileUtils::getInstance().getStringFromFile(file);
    std::string error;
    if (bytes.empty())
        log::missingAsset(file, "missing or empty");
    else if (!ParticleReader::parse(bytes, FileUtils::directoryOf(file), data, error))
        log::missingAsset(file, ("malformed: " + error).c_str());
    return createWithData(data);
}

RefPtr<ParticleSystem> ParticleSystem::createWithData(const ParticleData& data) {
    return RefPtr<ParticleSystem>(new ParticleSystem(data));
}

ParticleSystem::ParticleSystem(const ParticleData& data) : data_(data), random_(nextSeed()) {
    if (!data_.texture.empty()) texture_ = TextureCache::getInstance().addImage(data_.texture);
    // Takes the room up front so that emission need not grow the vector step by step.
    particles_.reserve(size_t(std::clamp(data_.maxParticles, 0, ParticleData::kMaxParticlesLimit)));
}

// The random stream is not reseeded, so a restart goes on with new draws.
void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0.f;
    emitCounter_ = 0.f;
    particles_.clear();
}

void ParticleSystem::stopSystem() {
    active_ = false;
    emitCounter_ = 0.f;
}

// NaN and negatives other than kForever are ignored. Time already elapsed counts: setting 2 after
// 3 seconds stops emission at the end of the next emit.
void ParticleSystem::setDuration(float seconds) {
    if (seconds >= 0.f || seconds == ParticleData::kForever) data_.duration = seconds;
}

void ParticleSystem::setTotalParticles(int count) {
    data_.maxParticles = std::clamp(count, 0, ParticleData::kMaxParticlesLimit);
    // Cuts from the back of the vector, which need not hold the youngest particles because
    // swap-removal mixes the order.
    if (particles_.size() > size_t(data_.maxParticles)) particles_.resize(size_t(data_.maxParticles));
}

void ParticleSystem::setEmissionRate(float rate) {
    if (rate >= 0.f && std::isfinite(rate)) data_.emissionRate = rate;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::update(float dt) {
    // The negated test also catches NaN.
    if (!(dt > 0.f) || !std::isfinite(dt)) return;
    RefPtr<ParticleSystem> keep(this);  // removal below must not free us mid-call
    if (active_) emit(dt);
    stepParticles(dt);
    // Checked after the step, so a stopped system leaves in the same frame in which its last
    // particle dies.
    if (!active_ && particles_.empty() && autoRemove_ && getParent()) removeFromParent();
}

void ParticleSystem::emit(float dt) {
    const size_t total = size_t(data_.maxParticles);
    if (data_.emissionRate > 0.f && particles_.size() < total) {
        // The fraction carries over between frames: 48 per second with a dt of 1/32 s adds 1.5,
        // which makes one particle and leaves 0.5; the next frame reaches 2 and makes two.
        emitCounter_ += dt * data_.emissionRate;
        while (particles_.size() < total && emitCounter_ >= 1.f) {
            addParticle();
            emitCounter_ -= 1.f;
        }
        // A full system does not save up particles for later.
        if (particles_.size() >= total) emitCounter_ = 0.f;
    }
    // Counted after emitting, so even a duration of 0 emits for one frame.
    elapsed_ += dt;
    if (data_.duration != ParticleData::kForever && elapsed_ >= data_.duration) stopSystem();
}

// Must match storedToLocal. Free stores world points, so particles stay behind when the node
// moves; Relative stores points in the parent's space; Grouped starts at the node's own zero, so
// particles move with it.
Vec2 ParticleSystem::emitterOrigin() const {
    switch (data_.positionType) {
        case ParticlePositionType::Free:
            return convertToWorldSpace({});
        case ParticlePositionType::Relative:
            return getPosition();
        case ParticlePositionType::Grouped:
            break;
    }
    return {};
}

// The order of the random draws is part of the result: adding or moving one changes all later
// particles of a given seed.
void ParticleSystem::addParticle() {
    ParticleRandom& r = random_;
    Particle p;
    // A life cut to 0 still adds a particle, which the step in the same update removes.
    p.timeToLive = std::max(0.f, data_.life + data_.lifeVar * r.minusOneToOne());
    p.origin = emitterOrigin();
    p.offset = {data_.positionVar.x * r.minusOneToOne(), data_.positionVar.y * r.minusOneToOne()};
    const float angle = degToRad(data_.angle + data_.angleVar * r.minusOneToOne());
    p.velocity = Vec2::forAngle(angle) * (data_.speed + data_.speedVar * r.minusOneToOne());
    p.radialAccel = data_.radialAccel + data_.radialAccelVar * r.minusOneToOne();
    p.tangentialAccel = data_.tangentialAccel + data_.tangentialAccelVar * r.minusOneToOne();

    p.color = varied(data_.startColor, data_.startColorVar, r);
    const Color4F end = varied(data_.endColor, data_.endColorVar, r);
    p.size = std::max(0.f, data_.startSize + data_.startSizeVar * r.minusOneToOne());
    // The marker reuses this particle's varied start size and takes no random draw.
    const float endSize = data_.endSize == ParticleData::kSizeSameAsStart
                              ? p.size
                              : std::max(0.f, data_.endSize + data_.endSizeVar * r.minusOneToOne());
    p.rotation = data_.startSpin + data_.startSpinVar * r.minusOneToOne();
    const float endSpin = data_.endSpin + data_.endSpinVar * r.minusOneToOne();
    // Rates are the whole change divided by the life: size 10 to 30 over 2 seconds grows by 10 per
    // second. With no life the division is skipped, and the size and rotation rates keep their
    // default 0.
    if (p.timeToLive > 0.f) {
        const float inv = 1.f / p.timeToLive;
        p.deltaColor = {(end.r - p.color.r) * inv, (end.g - p.color.g) * inv, (end.b - p.color.b) * inv,
                        (end.a - p.color.a) * inv};
        p.deltaSize = (endSize - p.size) * inv;
        p.deltaRotation = (endSpin - p.rotation) * inv;
    } else {
        p.deltaColor = {0.f, 0.f, 0.f, 0.f};
    }
    particles_.push_back(p);
}

void ParticleSystem::stepParticles(float dt) {
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        // After a removal `i` stays put, because the particle moved into this slot has not been
        // stepped yet.
        if (p.timeToLive <= 0.f) {
            p = particles_.back();  // swap-remove: particles keep no draw order
            particles_.pop_back();
            continue;
        }
        const Vec2 radial = p.offset.normalized();
        const Vec2 tangential{-radial.y, radial.x};
        const Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + data_.gravity;
        // Velocity changes first and the move uses the new value: from rest, an acceleration of
        // 100 over 0.1 s gives velocity 10 and a move of 1.
        p.velocity += accel * dt;
        p.offset += p.velocity * dt;
        p.color = {clamp01(p.color.r + p.deltaColor.r * dt), clamp01(p.color.g + p.deltaColor.g * dt),
                   clamp01(p.color.b + p.deltaColor.b * dt), clamp01(p.color.a + p.deltaColor.a * dt)};
        p.size = std::max(0.f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }
}

// Uses the position type at drawing time, so changing it reinterprets the points of live
// particles.
AffineTransform ParticleSystem::storedToLocal(const AffineTransform& world) const {
    switch (data_.positionType) {
        case ParticlePositionType::Free:
            return world.inverted();
        case ParticlePositionType::Relative:
            return nodeToParentTransform().inverted();
        case ParticlePositionType::Grouped:
            break;
    }
    return AffineTransform::identity();
}

void ParticleSystem::appendQuad(const Particle& p, const AffineTransform& toLocal,
                                const AffineTransform& world) {
    // Corners are added in local space before `world` is applied, so the node's scale and rotation
    // shape the quad even when Free keeps its centre fixed in the world.
    const Vec2 centre = toLocal.apply(p.origin + p.offset);
    const float half = p.size * 0.5f;
    const float a = -degToRad(p.rotation);  // clockwise on screen
    const Vec2 ax = Vec2::forAngle(a) * half, ay = Vec2::forAngle(a + kPi * 0.5f) * half;
    const Color3B tint = getDisplayedColor();
    const float alpha = getDisplayedOpacity() / 255.f;
    const Color4B c = Color4F{p.color.r * tint.r / 255.f, p.color.g * tint.g / 255.f,
                              p.color.b * tint.b / 255.f, p.color.a * alpha}
                          .toColor4B();
    const int base = int(vertices_.size());
    vertices_.push_back({world.apply(centre - ax + ay), c, {0.f, 0.f}});
    vertices_.push_back({world.apply(centre + ax + ay), c, {1.f, 0.f}});
    vertices_.push_back({world.apply(centre + ax - ay), c, {1.f, 1.f}});
    vertices_.push_back({world.apply(centre - ax - ay), c, {0.f, 1.f}});
    // Two triangles share corners 0 and 2; the second particle has base 4 and uses 4, 5, 6, 4, 6,
    // 7.
    for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& world) {
    if (particles_.empty()) return;
    vertices_.clear();
    indices_.clear();
    const AffineTransform toLocal = storedToLocal(world);
    for (const Particle& p : particles_) appendQuad(p, toLocal, world);
    renderer.drawTriangles(texture_ ? texture_.get() : softDot(), vertices_.data(), int(vertices_.size()),
                           indices_.data(), int(indices_.size()),
                           data_.additive ? BlendMode::Additive : BlendMode::Alpha);
}

}  // namespace eng
