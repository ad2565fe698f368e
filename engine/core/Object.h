#pragma once
// The base of everything a scene owns, and Ref<T>: the non-owning handle that reads null once
// its target is destroyed.

#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

/// Identity and liveness shared by game objects, transforms and components. Not copyable: a
/// scene or an object owns it through a unique_ptr (or by value), and others hold a Ref.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// A number unique among every object the process has made.
    int GetInstanceID() const { return m_id; }

private:
    template <class T>
    friend class Ref;
    std::shared_ptr<bool> m_alive;
    int m_id;
};

/// Thrown when a null or destroyed Ref is dereferenced: the engine's "null reference".
class NullReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// A reference to an object owned elsewhere. It never keeps the target alive and never
/// dangles: once the target is destroyed, get() returns nullptr and the Ref compares to null.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_ptr(target), m_alive(target ? target->Object::m_alive : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    /// The target, or nullptr once it is destroyed.
    T* get() const { return m_alive && *m_alive ? m_ptr : nullptr; }
    T* operator->() const { return &Deref(); }
    T& operator*() const { return Deref(); }
    explicit operator bool() const { return get() != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T& Deref() const {
        T* target = get();
        if (!target) throw NullReference("dereferenced a null or destroyed reference");
        return *target;
    }
    T* m_ptr = nullptr;
    std::shared_ptr<bool> m_alive;
};

}  // namespace engine
