#pragma once
// A bus callback that can be compared, so that it can be removed again: two callbacks are
// the same when they call the same method on the same object, or carry the same key.

#include <any>
#include <array>
#include <cstring>
#include <functional>

namespace leverleap {

/// What a post carries: nothing, or one value (a hero id, an int).
using EventPayload = std::any;

/// The payload as an integer, or fallback when it is empty or holds something else.
int PayloadInt(const EventPayload& payload, int fallback = 0);

class EventCallback {
public:
    using Function = std::function<void(const EventPayload&)>;

    /// A callback to a method of an object; equal to any other made from the same pair.
    template <class Owner>
    EventCallback(Owner* owner, void (Owner::*method)(const EventPayload&))
        : m_function([owner, method](const EventPayload& p) { (owner->*method)(p); }),
          m_owner(owner) {
        static_assert(sizeof(method) <= sizeof(m_method));
        std::memcpy(m_method.data(), &method, sizeof(method));
    }
    /// A callback from any callable; equal to another only when both carry the same non-null
    /// key (a lambda has no identity of its own).
    explicit EventCallback(Function function, const void* key = nullptr)
        : m_function(std::move(function)), m_owner(key) {}

    void operator()(const EventPayload& payload) const { m_function(payload); }
    bool operator==(const EventCallback& other) const {
        return m_owner != nullptr && m_owner == other.m_owner && m_method == other.m_method;
    }

private:
    /// What a call runs; set by the constructor.
    Function m_function;
    /// The object (or key) the callback belongs to, null for an anonymous callable; with m_method,
    /// what equality compares; set by the constructor.
    const void* m_owner = nullptr;
    /// The bytes of the method pointer, zero for a callable; set by the constructor.
    std::array<char, 2 * sizeof(void*)> m_method{};
};

}  // namespace leverleap
