#pragma once
// A list of listeners a button calls: click, pointer-down, pointer-up.

#include <functional>
#include <vector>

namespace engine {

class ButtonEvent {
public:
    using Listener = std::function<void()>;

    /// Adds a listener after the others; the same one added twice runs twice.
    void AddListener(Listener listener) { m_listeners.push_back(std::move(listener)); }
    /// Drops every listener added so far.
    void RemoveAllListeners() { m_listeners.clear(); }
    /// How many listeners a call would run.
    int listenerCount() const { return static_cast<int>(m_listeners.size()); }
    /// Calls the listeners in the order they were added. A listener may add or remove
    /// listeners; the change counts from the next call.
    void Invoke() const {
        auto listeners = m_listeners;
        for (auto& listener : listeners) listener();
    }

private:
    std::vector<Listener> m_listeners;
};

}  // namespace engine
