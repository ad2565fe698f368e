#pragma once
// A small particle emitter: a burst when it starts, a steady rate while it plays, each
// particle living a while under gravity with its colour and size changing over its life.
//
// Particles cost nothing until something draws them: the emitter keeps only the scaled time
// of its last simulation, and the renderer brings it up to date before drawing. Headless
// runs never draw, so an emitter there never simulates a particle. Emission draws from the
// emitter's own generator, never from the game's, so drawing a frame or not cannot change
// the game's random sequence.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;
    float lifetime = 1;
};

class ParticleSystem : public Component {
public:
    // Emission.
    /// Particles per second while playing; 0 for bursts only.
    float rate = 20;
    /// Particles emitted at once when it starts playing.
    int burst = 0;
    /// Seconds it keeps emitting at `rate` after it starts; 0 for as long as it plays.
    float duration = 0;
    /// Emission restarts (burst included) every `duration` seconds.
    bool loop = false;
    /// Particles are born anywhere in this box around the emitter (world units).
    Vec2 shapeBox{0, 0};
    /// At most this many particles live at once; further births are skipped.
    int maxParticles = 256;

    // Motion.
    /// Seconds each particle lives: lifetime, give or take lifetimeSpread.
    float lifetime = 0.8f;
    float lifetimeSpread = 0.2f;
    /// Start speed along `direction` (degrees counter-clockwise from +x), give or take
    /// speedSpread, turned by up to spreadDegrees either way.
    float speed = 1;
    float speedSpread = 0.3f;
    float direction = 90;
    float spreadDegrees = 30;
    /// Units per second squared.
    Vec2 gravity{0, 0};
    /// Fraction of the velocity kept after one second (1 keeps it all).
    float drag = 1;
    /// Particles stay where they were born when the emitter moves (a trail); off, they
    /// move with it.
    bool worldSpace = true;

    // Look.
    Color startColor = Color::white();
    Color endColor = Color::clear();
    /// Diameter in world units at birth and at death.
    float startSize = 0.15f;
    float endSize = 0.05f;
    int sortingOrder = 5;

    /// Starts emitting when the object is shown.
    bool playOnEnable = true;
    /// Seeds the emitter's own generator.
    uint32_t seed = 1;

    /// Starts emitting from now: the burst, then the rate.
    void Play();
    /// Stops emitting; living particles fade out over their lifetime.
    void Stop();
    /// Removes every particle and stops.
    void Clear();
    /// Emitting right now.
    bool isEmitting() const { return m_playing; }

    /// Brings the particles up to the current scaled time. The renderer calls it before
    /// drawing; tests call it to look at the particles.
    void Simulate();
    /// The living particles as of the last Simulate.
    const std::vector<Particle>& particles() const { return m_particles; }
    /// Particles born since the emitter was made (for tests of rates and bursts).
    int emittedCount() const { return m_emitted; }
    /// Seconds of the life of a particle, as a fraction 0 to 1 of its lifetime.
    static float LifeFraction(const Particle& p) { return p.lifetime > 0 ? p.age / p.lifetime : 1; }
    Color ColorAt(float lifeFraction) const;
    float SizeAt(float lifeFraction) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Advance(float seconds, Vec2 from, Vec2 to);
    void Emit(int count, Vec2 at);
    float Random01();
    float RandomSigned() { return Random01() * 2 - 1; }
    // The emitter's world position, read again only when its transform (or one above it)
    // changed: a still emitter costs no walk of its parents' rotations each frame.
    Vec2 EmitterPosition();

    std::vector<Particle> m_particles;
    uint64_t m_placedAt = 0;  // Transform::changeCount() when m_placed was read
    bool m_hasPlaced = false;
    Vec2 m_placed;
    bool m_playing = false;
    double m_lastTime = 0;  // scaled time of the last simulation
    float m_playedFor = 0;  // seconds since Play or the last loop restart
    float m_carry = 0;      // fraction of a particle owed to the rate
    bool m_burstPending = false;
    Vec2 m_lastEmitter;  // world position of the emitter at the last simulation
    Vec2 m_lastLocal;    // for particles that move with the emitter
    int m_emitted = 0;
    uint32_t m_state = 0;
};

}  // namespace engine
