#pragma once
// Draws an emitter's particles as small discs, brought up to date first. Particles are
// grouped by age so that a whole emitter takes a handful of draw calls.

namespace engine {

class Camera;
class ParticleSystem;
class Renderer;

class ParticleRenderer {
public:
    /// Simulates the emitter up to now and draws what lives, through the camera.
    static void Draw(Renderer& renderer, ParticleSystem& system, const Camera& camera);
};

}  // namespace engine
