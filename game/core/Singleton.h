#pragma once
// A component type with one live instance: found in the scenes or made on first use, and a
// later copy removes itself.

#include <string>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"

namespace leverleap {

template <class T>
class Singleton : public engine::Component {
public:
    /// Keeps the instance's object across scene loads (set before it wakes).
    bool dontDestroy = false;

    /// The registered instance; when there is none, the first live, active T in the
    /// scenes, or else a new object named after T carrying a new T.
    static T& Intance();

    /// Registers this one, or, when another is registered, removes this one's object.
    /// Subclasses extending Awake call this first.
    void Awake() override;

protected:
    static inline engine::Ref<T> _instance;
};

template <class T>
T& Singleton<T>::Intance() {
    if (T* registered = _instance.get()) return *registered;
    if (T* found = engine::FindObjectOfType<T>()) {
        _instance = found;
        return *found;
    }
    engine::GameObject& holder = engine::GameObject::Create("");
    T& created = holder.template AddComponent<T>();
    std::string name = created.typeName();
    holder.name = name.substr(name.rfind(':') == std::string::npos ? 0 : name.rfind(':') + 1);
    _instance = &created;
    return created;
}

template <class T>
void Singleton<T>::Awake() {
    T* self = static_cast<T*>(this);
    if (T* registered = _instance.get(); registered && registered != self) {
        engine::Destroy(gameObject());
        return;
    }
    _instance = self;
    if (dontDestroy) {
        transform().SetParent(nullptr);
        engine::DontDestroyOnLoad(gameObject());
    }
}

}  // namespace leverleap
