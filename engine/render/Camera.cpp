/*
 * Chooses the main camera among the loaded scenes and converts points between world units and
 * screen pixels. Both conversions use the one scale from pixelsPerUnit and place the camera's
 * position at the middle of the screen with y flipped, so they undo each other in x and y.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"

namespace engine {

Camera* Camera::main() {
    Camera* any = nullptr;
    for (Scene* scene : SceneManager::LoadedScenes())
        for (auto& o : scene->objects()) {
            if (!o->activeInHierarchy() || o->isDestroying()) continue;
            for (Camera* c : o->GetComponents<Camera>()) {
                if (!c->IsEnabled()) continue;
                if (o->CompareTag(kMainCameraTag)) return c;
                // Only a fallback: the search goes on, since a tagged camera may still come in a
                // later object or scene.
                if (!any) any = c;
            }
        }
    return any;
}

float Camera::aspect() const {
    return Screen::height > 0
               ? static_cast<float>(Screen::width) / static_cast<float>(Screen::height)
               : 1.0f;
}

float Camera::pixelsPerUnit() const {
    // With a height of 720 and orthographicSize 5 this is 72; orthographicSize must not be 0.
    return static_cast<float>(Screen::height) / (2.0f * orthographicSize);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec3 eye = transform().position();
    float ppu = pixelsPerUnit();
    return {(world.x - eye.x) * ppu + static_cast<float>(Screen::width) * 0.5f,
            static_cast<float>(Screen::height) * 0.5f - (world.y - eye.y) * ppu, world.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Vec3 eye = transform().position();
    float ppu = pixelsPerUnit();
    return {(screen.x - static_cast<float>(Screen::width) * 0.5f) / ppu + eye.x,
            (static_cast<float>(Screen::height) * 0.5f - screen.y) / ppu + eye.y, eye.z + screen.z};
}

}  // namespace engine
