/*
 * Loads a particle effect from a property list, then emits, moves and draws its particles as
 * textured quads. create() reads the settings and the picture once; after that the update timer
 * runs emission, ageing and removal, and draw() only reads the particles. Amounts such as sizes
 * and speeds are held to fixed ranges on reading, and emit() turns them into per-particle values
 * and per-second rates that step() applies. Emission and live particles are separate: stopping
 * ends new ones while the rest live out their time, after which the system may remove itself.
 */
#include "scene/ParticleSystem.h"

#ifndef __EMSCRIPTEN__
#include <zlib.h>
#endif

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "director/Director.h"
#include "platform/FileUtils.h"
#include "platform/PropertyList.h"
#include "render/Image.h"
#include "render/Renderer.h"
#include "render/TextureCache.h"

namespace eng {

namespace {

constexpr float kDegToRad = float(M_PI) / 180.0f;
// A stalled frame must not release a whole second's worth of particles in one place.
constexpr int kMaxEmitsPerStep = 512;

std::string base64Decode(const std::string& in) {
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+' || c == '-') return 62;
        if (c == '/' || c == '_') return 63;
        return -1;
    };
    std::string out;
    out.reserve(in.size() * 3 / 4);
    unsigned acc = 0;
    int bits = 0;
    for (char c : in) {
        if (c == '=') break;
        const int v = value(c);
        if (v < 0) continue;  // line breaks and tabs in the XML text
        acc = (acc << 6) | unsigned(v);
        bits += 6;
        // Digits of value 19 and 22 make acc = 1238 with 12 bits; shifting by 4 gives the byte 77
        // and leaves 4 bits for the next one. At most 13 bits are ever pending, so bits that slide
        // out of acc have already been written, and bits left over at the end are dropped.
        if (bits >= 8) {
            bits -= 8;
            out.push_back(char((acc >> bits) & 0xff));
        }
    }
    return out;
}

// An embedded particle picture is a few kilobytes; a small file must not inflate to gigabytes.
[[maybe_unused]] constexpr size_t kMaxInflated = 8u << 20;

// gzip or zlib data inflated; anything else is returned as it is (raw PNG bytes). Empty when
// the data is damaged or inflates past kMaxInflated.
std::string inflateIfPacked(const std::string& in) {
    const auto* b = reinterpret_cast<const unsigned char*>(in.data());
    const bool gzip = in.size() > 2 && b[0] == 0x1f && b[1] == 0x8b;
    // A zlib header has 8 in the low four bits of its first byte and divides by 31 as a 16-bit
    // number: 0x78 0x9c is 30876 = 31 * 996. A PNG starts with 0x89, which fails both tests.
    const bool zlib = in.size() > 2 && (b[0] & 0x0f) == 8 && ((unsigned(b[0]) << 8 | b[1]) % 31) == 0;
    if (!gzip && !zlib) return in;
#ifdef __EMSCRIPTEN__
    // The browser inflated and decoded the packed picture while the page preloaded the
    // particle files; the picture decoder knows it by these packed bytes.
    return in;
#else
    z_stream zs{};
    if (inflateInit2(&zs, 15 + 32) != Z_OK) return {};  // +32: detect gzip or zlib header
    zs.next_in = const_cast<Bytef*>(b);
    zs.avail_in = uInt(in.size());
    std::string out;
    char buf[16384];
    int rc = Z_OK;
    while (rc == Z_OK) {
        zs.next_out = reinterpret_cast<Bytef*>(buf);
        zs.avail_out = sizeof buf;
        rc = inflate(&zs, Z_NO_FLUSH);
        out.append(buf, sizeof buf - zs.avail_out);
        if (rc == Z_BUF_ERROR && zs.avail_in == 0) break;  // truncated
        if (out.size() > kMaxInflated) break;              // a bomb
    }
    inflateEnd(&zs);
    // Only Z_STREAM_END counts as success, so output gathered from a broken or cut-off stream is
    // discarded.
    return rc == Z_STREAM_END ? out : std::string();
#endif
}

float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

uint8_t byte(float v) { return uint8_t(clamp01(v) * 255.0f + 0.5f); }

std::string dirOf(const std::string& path) {
    // Keeps the trailing slash so a file name can be appended directly: "fx/a.plist" gives "fx/",
    // and a bare name gives an empty string.
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

}  // namespace

// The timer is scheduled while the node is not running, so it waits for onEnter(). Removal with
// cleanup drops it, and a system put back afterwards needs scheduleUpdate() again.
ParticleSystem::ParticleSystem() { scheduleUpdate(); }

ParticleSystem::~ParticleSystem() = default;

// A node is returned even when the file is missing or rejected: the system then stays inactive,
// and update() returns at once.
ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    auto* ps = autoreleased(new ParticleSystem());
    ps->file_ = plistFile;
    const std::string path = Director::getInstance()->getFileUtils()->fullPathFor(plistFile);
    if (path.empty()) log("ParticleSystem: '%s' not found", plistFile.c_str());
    else ps->loaded_ = ps->load(path);
    ps->active_ = ps->loaded_;
    return ps;
}

// ---- loading ------------------------------------------------------------------------------

bool ParticleSystem::load(const std::string& path) {
    PropertyList plist;
    std::string why;
    if (!plist.load(path, &why)) {
        log("ParticleSystem: '%s' is not a particle file (%s)", file_.c_str(), why.c_str());
        return false;
    }
    if (!plist.has("maxParticles")) {
        log("ParticleSystem: '%s' has no maxParticles", file_.c_str());
        return false;
    }
    readSettings(plist);
    loadTexture(plist, dirOf(path));
    return true;
}

namespace {

// What a particle file may ask for. Values from outside are kept to these ranges (with a log
// line): a NaN or an infinity cast to an integer is undefined, and a huge size would make every
// particle a quad larger than the screen.
constexpr float kMaxParticles = 5000, kMaxSeconds = 3600, kMaxSize = 512;
constexpr float kMaxDistance = 1e5f;  // points, points per second, degrees: far past any effect

// The blend factors GL ES 2 knows; anything else falls back to the default.
bool isBlendFactor(float f) {
    static const uint32_t kFactors[] = {0, 1, 0x300, 0x301, 0x302, 0x303, 0x304, 0x305, 0x306,
                                        0x307, 0x308, 0x8001, 0x8002, 0x8003, 0x8004};
    // These values are exact in a float, so equality is enough. NaN equals none of them, which
    // keeps it from the integer cast in the caller.
    for (uint32_t k : kFactors)
        if (f == float(k)) return true;
    return false;
}

}  // namespace

float ParticleSystem::ranged(const std::string& key, float value, float lo, float hi, float fallback) const {
    // NaN is caught first because it fails both range comparisons and would pass through
    // std::clamp unchanged. An infinity is clamped like a large number, so maxParticles of 20000
    // or infinity both become 5000.
    if (std::isnan(value)) {
        log("ParticleSystem: '%s' has %s = nan; using %g", file_.c_str(), key.c_str(), double(fallback));
        return fallback;
    }
    if (value >= lo && value <= hi) return value;
    const float kept = std::clamp(value, lo, hi);
    log("ParticleSystem: '%s' has %s = %g; kept to %g", file_.c_str(), key.c_str(), double(value), double(kept));
    return kept;
}

void ParticleSystem::readSettings(const PropertyList& p) {
    auto num = [&](const std::string& key, float lo, float hi, float fallback = 0) {
        return ranged(key, p.number(key, fallback), lo, hi, fallback);
    };
    auto any = [&](const std::string& key, float fallback = 0) { return num(key, -kMaxDistance, kMaxDistance, fallback); };
    auto unit = [&](const std::string& key) { return num(key, 0, 1); };
    auto blendFactor = [&](const char* key, uint32_t fallback) {
        const float f = p.number(key, float(fallback));
        if (isBlendFactor(f)) return uint32_t(f);
        log("ParticleSystem: '%s' has %s = %g, not a blend factor; using 0x%x", file_.c_str(), key, double(f), fallback);
        return fallback;
    };

    total_ = int(num("maxParticles", 0, kMaxParticles));
    duration_ = num("duration", -kMaxSeconds, kMaxSeconds, kEndless);
    if (duration_ < 0) duration_ = kEndless;
    mode_ = p.number("emitterType") == 1 ? Mode::Radius : Mode::Gravity;
    relative_ = p.number("positionType") != 0;  // NaN is not 0: relative, harmlessly
    angle_ = any("angle");
    angleVar_ = any("angleVariance");
    life_ = num("particleLifespan", 0, kMaxSeconds);
    lifeVar_ = num("particleLifespanVariance", 0, kMaxSeconds);
    // Chosen so that a full set can live at once: 200 particles with a 4 second life are emitted
    // at 50 per second. A life of 0 gives rate 0, and update() then emits nothing.
    emissionRate_ = life_ > 0 ? float(total_) / life_ : 0;
    // The file sets the node's own position, so a caller who wants another place must set it after
    // create().
    setPosition(any("sourcePositionx"), any("sourcePositiony"));
    posVar_ = {any("sourcePositionVariancex"), any("sourcePositionVariancey")};
    auto color = [&](const std::string& prefix) {
        return Color4F{unit(prefix + "Red"), unit(prefix + "Green"), unit(prefix + "Blue"), unit(prefix + "Alpha")};
    };
    startColor_ = color("startColor");
    startColorVar_ = color("startColorVariance");
    endColor_ = color("finishColor");
    endColorVar_ = color("finishColorVariance");
    startSize_ = num("startParticleSize", 0, kMaxSize);
    startSizeVar_ = num("startParticleSizeVariance", 0, kMaxSize);
    // Values below -1 are clamped to -1 and so also mean no change; one between -1 and 0 is a real
    // end size, which emit() clamps to at least 0.
    endSize_ = num("finishParticleSize", -1, kMaxSize, -1);  // -1: the size does not change
    endSizeVar_ = num("finishParticleSizeVariance", 0, kMaxSize);
    startSpin_ = any("rotationStart");
    startSpinVar_ = any("rotationStartVariance");
    endSpin_ = any("rotationEnd");
    endSpinVar_ = any("rotationEndVariance");
    gravity_ = {any("gravityx"), any("gravityy")};
    speed_ = any("speed");
    speedVar_ = any("speedVariance");
    radialAccel_ = any("radialAcceleration");
    radialAccelVar_ = ranged("radialAccelVariance", p.number("radialAccelVariance", "radialAccelerationVariance", 0),
                             -kMaxDistance, kMaxDistance, 0);
    tangentialAccel_ = any("tangentialAcceleration");
    tangentialAccelVar_ = ranged("tangentialAccelVariance",
                                 p.number("tangentialAccelVariance", "tangentialAccelerationVariance", 0),
                                 -kMaxDistance, kMaxDistance, 0);
    maxRadius_ = any("maxRadius");
    maxRadiusVar_ = any("maxRadiusVariance");
    minRadius_ = any("minRadius");
    minRadiusVar_ = any("minRadiusVariance");
    rotatePerSecond_ = any("rotatePerSecond");
    rotatePerSecondVar_ = any("rotatePerSecondVariance");

    BlendFunc b{blendFactor("blendFuncSource", blend::SRC_ALPHA),
                blendFactor("blendFuncDestination", blend::ONE_MINUS_SRC_ALPHA)};
    // Our textures are premultiplied: SRC_ALPHA would weigh the colour by alpha twice.
    if (b.src == blend::SRC_ALPHA) b.src = blend::ONE;
    // draw() takes a source factor of ONE as the sign to multiply the vertex colour by alpha, so
    // this choice and that test must change together.
    blend_ = b;
    particles_.reserve(size_t(total_));
}

// Sources are tried in order: the named file, the same name beside the plist, the embedded data,
// and last an empty texture.
void ParticleSystem::loadTexture(const PropertyList& p, const std::string& plistDir) {
    const std::string name = p.string("textureFileName");
    FileUtils* files = Director::getInstance()->getFileUtils();
    std::string path = name.empty() ? "" : files->fullPathFor(name);
    if (path.empty() && !name.empty() && FileUtils::exists(plistDir + name)) path = plistDir + name;
    if (!path.empty()) {
        texture_ = Director::getInstance()->getTextureCache()->addImage(path);
        if (!texture_->empty()) return;
    }
    const std::string data = p.string("textureImageData");
    if (!data.empty()) {
        const std::string png = inflateIfPacked(base64Decode(data));
        std::string why;
        Image img = png.empty() ? Image{} : Image::decode(reinterpret_cast<const uint8_t*>(png.data()),
                                                          png.size(), &why);
        if (!img.empty()) {
            texture_ = Texture::createFromImage(img);  // restored with every live texture
            return;
        }
        log("ParticleSystem: '%s' has unreadable embedded texture data (%s)", file_.c_str(),
            png.empty() ? "not base64 of a gzip'd or plain picture, or larger than 8 MiB inflated" : why.c_str());
    } else {
        log("ParticleSystem: '%s' names texture '%s', which cannot be loaded", file_.c_str(), name.c_str());
    }
    // An empty texture makes draw() return early, while update() still runs the particles.
    texture_ = Texture::createEmpty();
}

// ---- running ------------------------------------------------------------------------------

void ParticleSystem::stopSystem() {
    // Live particles are left to finish; resetSystem() is the call that clears them.
    active_ = false;
    elapsed_ = duration_;
    emitCounter_ = 0;
}

void ParticleSystem::resetSystem() {
    active_ = loaded_;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
}

// emit() takes its numbers in a fixed sequence from the Director's generator, so adding or moving
// a call there shifts the values that later properties receive.
float ParticleSystem::rand11() { return Director::getInstance()->getRandom().uniform11(); }

void ParticleSystem::emit() {
    Particle p{};
    p.life = std::max(0.0f, life_ + lifeVar_ * rand11());
    // A particle with no life is not stored, and the rates below can divide by p.life. The caller
    // still takes this attempt off its emission counter.
    if (p.life <= 0) return;
    p.pos = {posVar_.x * rand11(), posVar_.y * rand11()};
    const Affine toParent = nodeToParentTransform();
    // Where the system's origin lay in the parent's space at birth; particleFrame() uses it for
    // particles that do not follow the system.
    p.origin = {toParent.tx, toParent.ty};

    auto vary = [&](const Color4F& c, const Color4F& v) {
        return Color4F{clamp01(c.r + v.r * rand11()), clamp01(c.g + v.g * rand11()),
                       clamp01(c.b + v.b * rand11()), clamp01(c.a + v.a * rand11())};
    };
    const Color4F start = vary(startColor_, startColorVar_);
    const Color4F end = vary(endColor_, endColorVar_);
    p.color = start;
    // Rates are per second over the whole life: going from 1 to 0 in 2 seconds gives -0.5.
    p.deltaColor = {(end.r - start.r) / p.life, (end.g - start.g) / p.life, (end.b - start.b) / p.life,
                    (end.a - start.a) / p.life};
    const float startSize = std::clamp(startSize_ + startSizeVar_ * rand11(), 0.0f, kMaxSize);
    p.size = startSize;
    if (endSize_ == -1) {
        p.deltaSize = 0;
    } else {
        const float endSize = std::clamp(endSize_ + endSizeVar_ * rand11(), 0.0f, kMaxSize);
        p.deltaSize = (endSize - startSize) / p.life;
    }
    const float startSpin = startSpin_ + startSpinVar_ * rand11();
    const float endSpin = endSpin_ + endSpinVar_ * rand11();
    p.rotation = startSpin;
    p.deltaRotation = (endSpin - startSpin) / p.life;

    const float a = (angle_ + angleVar_ * rand11()) * kDegToRad;
    if (mode_ == Mode::Gravity) {
        const float speed = speed_ + speedVar_ * rand11();
        p.dir = Vec2{std::cos(a), std::sin(a)} * speed;
        p.radialAccel = radialAccel_ + radialAccelVar_ * rand11();
        p.tangentialAccel = tangentialAccel_ + tangentialAccelVar_ * rand11();
    } else {
        const float startRadius = maxRadius_ + maxRadiusVar_ * rand11();
        const float endRadius = minRadius_ + minRadiusVar_ * rand11();
        p.radius = startRadius;
        p.deltaRadius = (endRadius - startRadius) / p.life;
        p.angle = a;
        // Despite the field's name the stored value is radians per second, to match p.angle in
        // step().
        p.degreesPerSecond = (rotatePerSecond_ + rotatePerSecondVar_ * rand11()) * kDegToRad;
        // Replaces the scattered start position set above: in this mode the place follows from
        // angle and radius alone. Angle 0 and radius 50 give (-50, 0).
        p.pos = {-std::cos(a) * startRadius, -std::sin(a) * startRadius};
    }
    particles_.push_back(p);
}

void ParticleSystem::step(Particle& p, float dt) const {
    if (mode_ == Mode::Gravity) {
        // Radial pushes away from the birth point, tangential turns around it.
        Vec2 radial;
        const float len = p.pos.length();
        // At the origin there is no direction to push in, and the test avoids dividing by a zero
        // length.
        if (len > 0) radial = p.pos * (1.0f / len);
        const Vec2 tangential{-radial.y, radial.x};
        const Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + gravity_;
        p.dir = p.dir + accel * dt;
        p.pos = p.pos + p.dir * dt;
    } else {
        p.angle += p.degreesPerSecond * dt;
        p.radius += p.deltaRadius * dt;
        p.pos = {-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius};
    }
    p.color = {p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt,
               p.color.b + p.deltaColor.b * dt, p.color.a + p.deltaColor.a * dt};
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
}

void ParticleSystem::update(float dt) {
    if (!loaded_ || dt <= 0) return;
    if (active_ && emissionRate_ > 0) {
        // This is the time between two particles, in spite of the name. With 50 per second it is
        // 0.02: a dt of 0.05 on an empty counter emits two and leaves 0.01.
        const float rate = 1.0f / emissionRate_;
        emitCounter_ += dt;
        int emitted = 0;
        while (int(particles_.size()) < total_ && emitCounter_ > rate && emitted++ < kMaxEmitsPerStep) {
            emit();
            emitCounter_ -= rate;
        }
        // A full system does not save up particles to release in a burst later.
        if (emitCounter_ > rate) emitCounter_ = std::fmod(emitCounter_, rate);
        elapsed_ += dt;
        if (duration_ != kEndless && elapsed_ > duration_) stopSystem();
    }
    // Age, move, and drop the dead by swapping the last one into their place.
    for (size_t i = 0; i < particles_.size();) {
        // New particles are aged by the same dt in the frame that emits them.
        Particle& p = particles_[i];
        p.life -= dt;
        if (p.life > 0) {
            step(p, dt);
            ++i;
        } else {
            // i stays put so that the moved particle is handled next; storage order is therefore
            // not age order.
            p = particles_.back();
            particles_.pop_back();
        }
    }
    // Emission must have ended too, because an active system can be empty between two particles.
    if (!active_ && particles_.empty() && autoRemove_ && getParent()) {
        // The parent may hold the last reference: stay alive until this frame is over.
        retain();
        autorelease();
        removeFromParent(true);
    }
}

// ---- drawing ------------------------------------------------------------------------------

Affine ParticleSystem::particleFrame(const Particle& p, const Affine& parentWorld) const {
    Affine toParent = nodeToParentTransform();
    if (!relative_) {
        // Just the translation is frozen at birth; rotation and scale are still the system's
        // current ones. For a particle born with the system at x = 100, the frame stays at 100
        // after the system moves to 300.
        toParent.tx = p.origin.x;
        toParent.ty = p.origin.y;
    }
    return parentWorld * toParent;
}

std::vector<Vec2> ParticleSystem::particlePositions() const {
    std::vector<Vec2> out;
    out.reserve(particles_.size());
    // With identity as the parent's transform the results are in the parent's space, for following
    // and free particles alike.
    for (const Particle& p : particles_) out.push_back(particleFrame(p, Affine::identity()).apply(p.pos));
    return out;
}

void ParticleSystem::draw(Renderer& renderer, const Affine& world) {
    if (particles_.empty() || !texture_ || texture_->empty()) return;
    // world = parent's world * ours; the free particles need the parent's part alone.
    const Affine parentWorld = world * nodeToParentTransform().inverse();
    const bool pre = blend_.src == blend::ONE;
    const uint8_t opacity = opacity_;
    // A trimmed or packed particle picture: its kept piece, where it sits in the whole square.
    TexturePart part;
    if (!texture_->part(Rect(0, 0, texture_->contentSize().width, texture_->contentSize().height), part)) return;
    // Maps the kept piece from 0..1 of the whole square to -1..1 around its centre, with y flipped
    // because picture rows run down. x0 = 0.25 and x1 = 0.75 give -0.5 and 0.5; at size 32 and no
    // spin these edges lie 8 points to either side of the centre.
    const float left = 2 * part.x0 - 1, right = 2 * part.x1 - 1;
    const float top = 1 - 2 * part.y0, bottom = 1 - 2 * part.y1;
    for (const Particle& p : particles_) {
        if (p.size <= 0) continue;
        const Affine f = particleFrame(p, parentWorld);
        const float h = p.size / 2;
        // Clockwise spin in a y-up space, as for nodes.
        const float rad = -p.rotation * kDegToRad;
        const float c = std::cos(rad) * h, s = std::sin(rad) * h;
        auto corner = [&](float dx, float dy) {
            return f.apply({p.pos.x + dx * c - dy * s, p.pos.y + dx * s + dy * c});
        };
        const Vec2 bl = corner(left, bottom), br = corner(right, bottom), tl = corner(left, top),
                   tr = corner(right, top);
        const float a = clamp01(p.color.a) * (float(opacity) / 255.0f);
        // With premultiplied blending the colour is scaled by alpha as well: an untinted red of 1
        // at alpha 0.5 is sent as 128, with alpha 128.
        const float k = pre ? a : 1.0f;
        const uint8_t r = byte(p.color.r * (color_.r / 255.0f) * k);
        const uint8_t g = byte(p.color.g * (color_.g / 255.0f) * k);
        const uint8_t b = byte(p.color.b * (color_.b / 255.0f) * k);
        const uint8_t al = byte(a);
        // Vertex order is bottom left, bottom right, top left, top right; v1 goes with the bottom
        // edge.
        const QuadVertex v[4] = {{bl.x, bl.y, part.u0, part.v1, r, g, b, al},
                                 {br.x, br.y, part.u1, part.v1, r, g, b, al},
                                 {tl.x, tl.y, part.u0, part.v0, r, g, b, al},
                                 {tr.x, tr.y, part.u1, part.v0, r, g, b, al}};
        renderer.drawQuad(texture_.get(), v, blend_);
    }
}

}  // namespace eng
