/*
 * Steps an emitter's particles forward on demand. Play only resets the clocks and marks a burst as
 * pending; Simulate later measures the scaled time since its last call, cuts a long gap short and
 * hands the rest to Advance. Advance splits that time into small steps, each of which emits, moves
 * and then removes particles. m_lastTime and m_lastEmitter link one call to the next, so each path
 * through Simulate updates both.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
// Long enough for smooth arcs, short enough that one frame's catch-up stays cheap.
constexpr float kStep = 1.0f / 60.0f;
}  // namespace

// Zero is a fixed point of xorshift, so a zero state is replaced before use. The top 24 bits fit a
// float exactly, which keeps the result below 1.
float ParticleSystem::Random01() {
    // xorshift32: the emitter's own sequence, the same in every run.
    if (m_state == 0) m_state = seed ? seed : 0x9e3779b9u;
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return static_cast<float>(m_state >> 8) / static_cast<float>(1u << 24);
}

Color ParticleSystem::ColorAt(float t) const {
    return Color::Lerp(startColor, endColor, t);
}

float ParticleSystem::SizeAt(float t) const {
    return Mathf::Lerp(startSize, endSize, t);
}

void ParticleSystem::Play() {
    m_playing = true;
    m_playedFor = 0;
    m_carry = 0;
    // The burst's size is read when it comes out: a builder may set it after showing.
    m_burstPending = true;
    m_lastTime = Time::time;
    m_lastEmitter = transform().position().xy();
}

void ParticleSystem::Stop() {
    m_playing = false;
    m_burstPending = false;
}

void ParticleSystem::Clear() {
    Stop();
    m_particles.clear();
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Clear();
}

Vec2 ParticleSystem::EmitterPosition() {
    if (!m_hasPlaced || transform().ChangedSince(m_placedAt)) {
        m_placedAt = Transform::changeCount();
        m_placed = transform().position().xy();
        m_hasPlaced = true;
    }
    return m_placed;
}

void ParticleSystem::Simulate() {
    const Vec2 now = EmitterPosition();
    float dt = static_cast<float>(Time::time - m_lastTime);
    m_lastTime = Time::time;
    // Also catches a clock that went backwards; a zero dt still reaches Advance, so a pending
    // burst comes out.
    if (!(dt > 0)) dt = 0;
    if (!m_playing && m_particles.empty()) {
        m_lastEmitter = now;
        return;
    }
    if (!worldSpace)
        for (Particle& p : m_particles) p.position += now - m_lastEmitter;
    // Whatever is older than the longest life is gone: only the last lifetime matters.
    const float longest = lifetime + std::fabs(lifetimeSpread);
    // With lifetime 0.8 and spread 0.2, a 5 s gap skips 4 s of play time and simulates the last 1
    // s.
    if (dt > longest + kStep) {
        m_particles.clear();
        const float skipped = dt - longest;
        m_playedFor += skipped;
        if (loop && duration > 0) {
            m_playedFor = std::fmod(m_playedFor, duration);
        } else {
            m_burstPending = false;
        }
        dt = longest;
    }
    // In world space births are spread along the emitter's path; otherwise living particles were
    // already shifted, so births use the current place.
    Advance(dt, worldSpace ? m_lastEmitter : now, now);
    m_lastEmitter = now;
}

void ParticleSystem::Advance(float seconds, Vec2 from, Vec2 to) {
    // Rounding up keeps h within kStep: 0.04 s gives 3 steps. The minimum of 1 avoids dividing by
    // zero.
    const int steps = std::max(1, static_cast<int>(std::ceil(seconds / kStep)));
    const float h = seconds / static_cast<float>(steps);
    // A power of h makes the damping independent of step size: drag 0.25 keeps half the velocity
    // after 0.5 s.
    const float keep = drag >= 1 ? 1 : std::pow(std::max(drag, 0.0f), h);
    for (int s = 0; s < steps; ++s) {
        const float t = static_cast<float>(s + 1) / static_cast<float>(steps);
        const Vec2 at = from + (to - from) * t;
        if (m_playing) {
            if (m_burstPending) {
                m_burstPending = false;
                Emit(std::max(0, burst), at);
            }
            if (duration <= 0 || m_playedFor < duration) {
                // At rate 20 and h 0.01 each step adds 0.2, so about every fifth step emits one.
                m_carry += rate * h;
                const int n = static_cast<int>(m_carry);
                m_carry -= static_cast<float>(n);
                Emit(n, at);
            }
            m_playedFor += h;
            if (loop && duration > 0 && m_playedFor >= duration) {
                // Subtracting instead of zeroing carries the overshoot into the next cycle.
                m_playedFor -= duration;
                m_burstPending = true;
            }
        }
        for (Particle& p : m_particles) {
            p.age += h;
            p.velocity += gravity * h;
            p.velocity = p.velocity * keep;
            p.position += p.velocity * h;
        }
        std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    }
}

void ParticleSystem::Emit(int count, Vec2 at) {
    for (int i = 0; i < count; ++i) {
        // Births over the cap are dropped, not owed for later.
        if (static_cast<int>(m_particles.size()) >= maxParticles) return;
        Particle p;
        p.position = at + Vec2{RandomSigned() * shapeBox.x / 2, RandomSigned() * shapeBox.y / 2};
        const float angle = (direction + RandomSigned() * spreadDegrees) * Mathf::Deg2Rad;
        // Clamped so that a large spread cannot reverse the direction.
        const float v = std::max(0.0f, speed + RandomSigned() * speedSpread);
        p.velocity = {std::cos(angle) * v, std::sin(angle) * v};
        p.lifetime = std::max(0.05f, lifetime + RandomSigned() * lifetimeSpread);
        m_particles.push_back(p);
        ++m_emitted;
    }
}

}  // namespace engine
