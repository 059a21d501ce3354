// ParticleSystem: an emitter node loaded from the particle property-list format that particle
// editors write (gravity and radius modes, life, speed, angle, gravity, radial and tangential
// acceleration, start and finish colour, size and spin with their variances, duration with -1
// for endless, blend function, a named or an embedded texture).
//
// Emission: maxParticles / particleLifespan particles a second while active, never more than
// maxParticles alive. A finite system stops emitting after `duration` seconds; once its last
// particle died it removes itself if autoRemoveOnFinish is set. It steps through the node's
// update timer, so it runs exactly while it is in the running scene.
//
// Movement is "free" by default (positionType 0): a particle is born where the emitter is and
// then keeps its place in the emitter's parent, so moving the emitter leaves the live
// particles behind. positionType 1 or 2 makes them move with the emitter. The emitter's scale
// and rotation apply to every particle, as to any child. Parking the node far outside the
// window changes nothing but where the particles are: an endless system keeps emitting there.
//
// Randomness comes from the director's seeded random source, so runs repeat exactly.
// Textures are premultiplied in this engine: the editors' (SRC_ALPHA, X) blends are drawn as
// (ONE, X) with premultiplied particle colours, which looks the same.
//
// A missing or broken file gives an empty system (no particles, nothing drawn) and a log line.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "render/Texture.h"
#include "scene/Node.h"

namespace eng {

class PropertyList;

class ParticleSystem : public Node {
public:
    enum class Mode { Gravity = 0, Radius = 1 };
    static constexpr float kEndless = -1;

    // Through the search paths. Never null.
    static ParticleSystem* create(const std::string& plistFile);

    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }
    void stopSystem();   // no more emission; live particles finish their lives
    void resetSystem();  // starts over: no particles, emitting from time 0
    bool isActive() const { return active_; }
    bool isLoaded() const { return loaded_; }

    int getParticleCount() const { return int(particles_.size()); }
    int getTotalParticles() const { return total_; }
    float getEmissionRate() const { return emissionRate_; }
    float getDuration() const { return duration_; }
    Mode getEmitterMode() const { return mode_; }
    BlendFunc getBlendFunc() const { return blend_; }
    void setBlendFunc(BlendFunc b) { blend_ = b; }
    Texture* getTexture() const { return texture_.get(); }
    // Where the live particles are, in the emitter's parent's space.
    std::vector<Vec2> particlePositions() const;

    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& world) override;
    const char* engineClass() const override { return "ParticleSystem"; }
    std::string pictureFile() const override { return file_; }

protected:
    ParticleSystem();
    ~ParticleSystem() override;

private:
    struct Particle {
        Vec2 pos;          // in the emitter's own axes, from `origin`
        Vec2 origin;       // the emitter's position in its parent when the particle was born
        Color4F color, deltaColor;
        float size, deltaSize, rotation, deltaRotation, life;
        // gravity mode
        Vec2 dir;
        float radialAccel, tangentialAccel;
        // radius mode
        float angle, degreesPerSecond, radius, deltaRadius;
    };
    bool load(const std::string& path);
    void readSettings(const PropertyList& plist);
    void loadTexture(const PropertyList& plist, const std::string& plistDir);
    void emit();
    void step(Particle& p, float dt) const;
    // `value` if it lies in lo..hi; else kept to the range (NaN: the fallback) with a log line.
    float ranged(const std::string& key, float value, float lo, float hi, float fallback) const;
    float rand11();  // uniform in [-1, 1]
    Affine particleFrame(const Particle& p, const Affine& parentWorld) const;

    std::string file_;
    bool loaded_ = false, active_ = false, autoRemove_ = false, relative_ = false;
    std::vector<Particle> particles_;
    float elapsed_ = 0, emitCounter_ = 0;
    RefPtr<Texture> texture_;
    BlendFunc blend_ = blend::PREMULTIPLIED;

    // Settings, as the file names them.
    int total_ = 0;
    float emissionRate_ = 0, duration_ = kEndless;
    Mode mode_ = Mode::Gravity;
    float angle_ = 0, angleVar_ = 0, life_ = 0, lifeVar_ = 0;
    Vec2 posVar_;
    Color4F startColor_, startColorVar_, endColor_, endColorVar_;
    float startSize_ = 0, startSizeVar_ = 0, endSize_ = -1, endSizeVar_ = 0;
    float startSpin_ = 0, startSpinVar_ = 0, endSpin_ = 0, endSpinVar_ = 0;
    Vec2 gravity_;
    float speed_ = 0, speedVar_ = 0, radialAccel_ = 0, radialAccelVar_ = 0;
    float tangentialAccel_ = 0, tangentialAccelVar_ = 0;
    float maxRadius_ = 0, maxRadiusVar_ = 0, minRadius_ = 0, minRadiusVar_ = 0;
    float rotatePerSecond_ = 0, rotatePerSecondVar_ = 0;
};

}  // namespace eng
