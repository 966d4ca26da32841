/*
 * Turns the JSON text of a particle description into a ParticleData, filling gaps with defaults
 * and checking ranges. parse runs three helpers over the root object with one shared JsonFields,
 * so the first fault among them becomes the error text, and success is tested once after all
 * three. Results gather in a local value and reach the caller only if everything held. Within
 * readEmission the order counts, as the default rate is worked out from the particle count and
 * life read before it.
 */
#include "engine/anim/ParticleReader.h"

#include <algorithm>

#include "engine/anim/AssetPath.h"
#include "engine/anim/JsonFields.h"

namespace eng {

namespace {

using rapidjson::Value;

constexpr float kMaxDefaultRate = 1.0e6f;  // particles per second

// Goes through a temporary so that an absent or faulty list leaves the default in `out` whole.
// Exactly four values are needed: [1, 0, 0] fails.
void readColor(JsonFields& f, const Value& root, const char* key, Color4F& out) {
    float c[4];
    if (f.numbers(root, key, c, 4, {})) out = {c[0], c[1], c[2], c[3]};
}

void readVec(JsonFields& f, const Value& root, const char* key, Vec2& out) {
    float v[2];
    if (f.numbers(root, key, v, 2, {})) out = {v[0], v[1]};
}

void requireNonNegative(JsonFields& f, float value, const char* key) {
    if (!(value >= 0.f)) f.fail(key, "below 0");
}

void readEmission(JsonFields& f, const Value& root, ParticleData& d) {
    // Tested separately because integer() treats an absent member as 0 without complaint. That 0
    // then passes the range check, so "missing" is the only message.
    if (!root.HasMember("maxParticles")) f.fail("maxParticles", "missing");
    d.maxParticles = f.integer(root, "maxParticles", 0, {});
    if (d.maxParticles < 0 || d.maxParticles > ParticleData::kMaxParticlesLimit)
        f.fail("maxParticles", "not in 0..10000");
    if (!root.HasMember("life")) f.fail("life", "missing");
    d.life = f.number(root, "life", 0.f, {});
    requireNonNegative(f, d.life, "life");
    d.lifeVar = f.number(root, "lifeVar", 0.f, {});
    d.duration = f.number(root, "duration", ParticleData::kForever, {});
    // -1 is exact in float, so comparing with == works; it is the one negative value accepted, and
    // -0.5 fails.
    if (!(d.duration >= 0.f || d.duration == ParticleData::kForever)) f.fail("duration", "not -1 or above");
    // By default a full set of particles lives at any time (a near-zero
    // life would ask for an endless rate; the cap keeps it a number).
    const float fill = d.life > 0.f ? std::min(float(d.maxParticles) / d.life, kMaxDefaultRate) : 0.f;
    // The fallback applies only when the file gives no rate: 200 particles living 2 s make 100 per
    // second, and a life of 0 makes 0. With 500 particles and a life of 0.0001 s, about 5 million
    // is capped to 1 million. A rate written in the file is not capped.
    d.emissionRate = f.number(root, "emissionRate", fill, {});
    requireNonNegative(f, d.emissionRate, "emissionRate");
}

void readMotion(JsonFields& f, const Value& root, ParticleData& d) {
    d.angle = f.number(root, "angle", 90.f, {});
    d.angleVar = f.number(root, "angleVar", 0.f, {});
    d.speed = f.number(root, "speed", 0.f, {});
    d.speedVar = f.number(root, "speedVar", 0.f, {});
    readVec(f, root, "gravity", d.gravity);
    d.radialAccel = f.number(root, "radialAccel", 0.f, {});
    d.radialAccelVar = f.number(root, "radialAccelVar", 0.f, {});
    d.tangentialAccel = f.number(root, "tangentialAccel", 0.f, {});
    d.tangentialAccelVar = f.number(root, "tangentialAccelVar", 0.f, {});
    readVec(f, root, "positionVar", d.positionVar);
    // An absent type takes the same path as a written "free". The match is case-sensitive, so
    // "Free" fails.
    const std::string type = f.string(root, "positionType", "free", {});
    if (type == "free")
        d.positionType = ParticlePositionType::Free;
    else if (type == "relative")
        d.positionType = ParticlePositionType::Relative;
    else if (type == "grouped")
        d.positionType = ParticlePositionType::Grouped;
    else
        f.fail("positionType", "not free, relative or grouped");
}

void readLooks(JsonFields& f, const Value& root, const std::string& folder, ParticleData& d) {
    d.startSize = f.number(root, "startSize", 0.f, {});
    requireNonNegative(f, d.startSize, "startSize");
    d.startSizeVar = f.number(root, "startSizeVar", 0.f, {});
    d.endSize = f.number(root, "endSize", ParticleData::kSizeSameAsStart, {});
    // As with duration, -1 passes as a marker while other negative sizes are refused.
    if (!(d.endSize >= 0.f || d.endSize == ParticleData::kSizeSameAsStart))
        f.fail("endSize", "not -1 or above");
    d.endSizeVar = f.number(root, "endSizeVar", 0.f, {});
    readColor(f, root, "startColor", d.startColor);
    readColor(f, root, "startColorVar", d.startColorVar);
    readColor(f, root, "endColor", d.endColor);
    readColor(f, root, "endColorVar", d.endColorVar);
    d.startSpin = f.number(root, "startSpin", 0.f, {});
    d.startSpinVar = f.number(root, "startSpinVar", 0.f, {});
    d.endSpin = f.number(root, "endSpin", 0.f, {});
    d.endSpinVar = f.number(root, "endSpinVar", 0.f, {});
    // In folder "fx", "star.png" becomes "fx/star.png" and "/img/star.png" stays. An absent
    // texture stays empty instead of turning into the folder's path.
    d.texture = resolveAgainstFolder(folder, f.string(root, "texture", {}, {}));
    d.additive = f.boolean(root, "additive", false, {});
}

}  // namespace

bool ParticleReader::parse(std::string_view bytes, const std::string& folder, ParticleData& out,
                           std::string& error) {
    // Reset first, so each failing return leaves defaults in `out` and nothing from an earlier
    // parse.
    out = {};
    rapidjson::Document doc;
    if (!JsonFields::parseDocument(bytes, doc, error)) return false;
    // Has to precede the helpers: valid JSON may be a list or a bare number, on which member
    // lookup is not allowed.
    if (!doc.IsObject()) {
        error = "file: not an object";
        return false;
    }
    JsonFields f;
    ParticleData d;
    readEmission(f, doc, d);
    readMotion(f, doc, d);
    readLooks(f, doc, folder, d);
    if (!f.ok()) {
        error = f.error();
        return false;
    }
    out = std::move(d);
    return true;
}

}  // namespace eng
