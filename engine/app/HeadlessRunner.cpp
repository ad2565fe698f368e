/*
 * Drives a FrameLoop with frames of constant length and resets the engine's shared state at both
 * ends.
 */
#include "engine/app/HeadlessRunner.h"

#include <cmath>

#include "engine/app/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"

namespace engine {

HeadlessRunner::HeadlessRunner() {
    ResetRuntime();
    m_loop.fixedStep = Physics2D::Step;
}
HeadlessRunner::~HeadlessRunner() {
    ResetRuntime();
}

void HeadlessRunner::Step(int frames) {
    for (int i = 0; i < frames && !m_loop.hasQuit(); ++i) m_loop.RunFrame(kFrameSeconds);
}

void HeadlessRunner::StepSeconds(double seconds) {
    Step(FramesFor(seconds));
}

double HeadlessRunner::seconds() const {
    return Time::realtimeSinceStartup;
}

int FramesFor(double seconds) {
    // Binary division can land just under a whole number, where the cast alone would drop a frame;
    // 0.256 seconds rounds to 26 frames.
    return static_cast<int>(std::llround(seconds / HeadlessRunner::kFrameSeconds));
}

}  // namespace engine
