/*
 * Turns window events into queued input and application events. Handle is the entry point: it
 * filters out repeats and duplicates, then maps positions into the frame's pixels. Mouse points go
 * through ToPixels and then ToFrame, while finger fractions are multiplied up to drawing pixels
 * and go to ToFrame directly. The finger that holds the pointer and the minimized flag are
 * remembered between events.
 */
#include "engine/platform/PlatformEvents.h"

#include <map>

#include "engine/core/Application.h"

namespace engine {

void PlatformEvents::SetSizes(Vec2 windowPoints, Vec2 drawingPixels) {
    m_window = windowPoints;
    m_pixels = drawingPixels;
    // Replaces whatever SetFrame gave, so a frame with bars has to be set again after each call.
    m_frame = drawingPixels;
    m_placement = {0, 0, drawingPixels.x, drawingPixels.y};
}

void PlatformEvents::SetFrame(Vec2 frameSize, Rect placement) {
    m_frame = frameSize;
    m_placement = placement;
}

Vec2 PlatformEvents::ToPixels(Vec2 p) const {
    // A 1280 point window drawn 2560 pixels wide doubles x; a zero size falls back to 1 rather
    // than dividing by it.
    float sx = m_window.x > 0 ? m_pixels.x / m_window.x : 1;
    float sy = m_window.y > 0 ? m_pixels.y / m_window.y : 1;
    return ToFrame({p.x * sx, p.y * sy});
}

Vec2 PlatformEvents::ToFrame(Vec2 p) const {
    // With an 800 wide frame shown 1200 wide from x 100, a point at 700 becomes (700 - 100) * 800
    // / 1200 = 400.
    float sx = m_placement.width > 0 ? m_frame.x / m_placement.width : 1;
    float sy = m_placement.height > 0 ? m_frame.y / m_placement.height : 1;
    return {(p.x - m_placement.x) * sx, (p.y - m_placement.y) * sy};
}

std::optional<KeyCode> PlatformEvents::KeyFor(const std::string& name) {
    static const std::map<std::string, KeyCode> keys = {
        {"Escape", KeyCode::Escape},       {"AC Back", KeyCode::Escape},
        {"Space", KeyCode::Space},         {"Return", KeyCode::Return},
        {"Keypad Enter", KeyCode::Return}, {"Backspace", KeyCode::Backspace},
        {"Left", KeyCode::LeftArrow},      {"Right", KeyCode::RightArrow},
        {"Up", KeyCode::UpArrow},          {"Down", KeyCode::DownArrow},
    };
    auto it = keys.find(name);
    // Keys not in the table give nullopt, and Handle drops them.
    if (it == keys.end()) return std::nullopt;
    return it->second;
}

void PlatformEvents::Handle(const PlatformEvent& e) {
    using K = PlatformEvent::Kind;
    const Vec2 fingerAt = ToFrame({e.position.x * m_pixels.x, e.position.y * m_pixels.y});
    switch (e.kind) {
        case K::MouseDown:
        case K::MouseUp:
        case K::MouseMove:
            // A touch already moved the pointer; its made-up mouse twin must not again.
            if (e.fromTouch || m_finger) return;
            if (e.kind == K::MouseMove) {
                Input::QueuePointerMove(ToPixels(e.position));
            } else if (e.primaryButton) {
                if (e.kind == K::MouseDown)
                    Input::QueuePointerDown(ToPixels(e.position));
                else
                    Input::QueuePointerUp(ToPixels(e.position));
            }
            return;
        case K::FingerDown:
            if (m_finger) return;
            m_finger = e.finger;
            Input::QueuePointerDown(fingerAt);
            return;
        case K::FingerMove:
            // An empty m_finger equals no finger id, so moves with no finger held are dropped as
            // well.
            if (m_finger == e.finger) Input::QueuePointerMove(fingerAt);
            return;
        case K::FingerUp:
            if (m_finger != e.finger) return;
            // Frees the pointer for the next finger that goes down; one already resting on the
            // screen does not take over.
            m_finger.reset();
            Input::QueuePointerUp(fingerAt);
            return;
        case K::KeyDown:
        case K::KeyUp:
            if (e.repeat) return;
            if (auto key = KeyFor(e.key)) Input::QueueKey(*key, e.kind == K::KeyDown);
            return;
        case K::FocusGained:
            Application::QueueFocus(true);
            return;
        case K::FocusLost:
            Application::QueueFocus(false);
            return;
        case K::Minimized:
            // Pause and resume are queued in pairs: a second Minimized, or a Restored with no
            // Minimized before it, queues nothing.
            if (m_minimized) return;
            m_minimized = true;
            Application::QueuePause(true);
            return;
        case K::Restored:
            if (!m_minimized) return;
            m_minimized = false;
            Application::QueuePause(false);
            return;
        case K::Quit:
            Application::QueueQuit();
            return;
    }
}

}  // namespace engine
