#pragma once
// Finding components anywhere in the loaded scenes.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

/// The first component of type T in the loaded scenes (the kept scene first, then in
/// creation order) that is not being destroyed; unless includeInactive, only an enabled one
/// on an active object.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (Scene* scene : SceneManager::LoadedScenes())
        for (auto& object : scene->objects()) {
            if (object->isDestroying() || (!includeInactive && !object->activeInHierarchy()))
                continue;
            for (T* t : object->template GetComponents<T>())
                if (includeInactive || t->IsEnabled()) return t;
        }
    return nullptr;
}

}  // namespace engine
