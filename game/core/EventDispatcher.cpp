/*
 * Runs the event bus and keeps a single dispatcher registered. Instance makes and registers one on
 * demand, Awake removes a later duplicate, and OnDestroy lets go of the registration. Callbacks
 * sit in one chain per event, which posting walks in order. The extension functions forward to
 * Instance and ignore the component passed in.
 */
#include "game/core/EventDispatcher.h"

#include "engine/core/GameObject.h"

namespace leverleap {

EventDispatcher& EventDispatcher::Instance() {
    if (EventDispatcher* registered = s_instance.get()) return *registered;
    engine::GameObject& holder = engine::GameObject::Create("Singleton - EventDispatcher");
    EventDispatcher& created = holder.AddComponent<EventDispatcher>();
    s_instance = &created;  // at once: inside a scene build its Awake waits for the build's end
    return created;
}

bool EventDispatcher::HasInstance() {
    return static_cast<bool>(s_instance);
}

// A dispatcher made by Instance is already registered when it wakes, so it finds itself and stays.
// Any other takes its whole object with it.
void EventDispatcher::Awake() {
    if (EventDispatcher* registered = s_instance.get(); registered && registered != this) {
        engine::Destroy(gameObject());
        return;
    }
    s_instance = this;
}

void EventDispatcher::OnDestroy() {
    // A removed duplicate must not unregister the live dispatcher.
    if (s_instance.get() != this) return;
    ClearAllListener();
    s_instance = nullptr;
}

void EventDispatcher::RegisterListener(EventID eventID, EventCallback callback) {
    _listeners[eventID].push_back(std::move(callback));
}

void EventDispatcher::PostEvent(EventID eventID, const EventPayload& payload) {
    // Looked up with find, so posting an unregistered event adds no entry.
    auto entry = _listeners.find(eventID);
    if (entry == _listeners.end()) return;
    if (entry->second.empty()) {
        _listeners.erase(entry);
        return;
    }
    // A copy: callbacks may register or remove while the post runs, for the next post.
    const std::vector<EventCallback> chain = entry->second;
    for (const EventCallback& callback : chain) callback(payload);
}

void EventDispatcher::RemoveListener(EventID eventID, const EventCallback& callback) {
    auto entry = _listeners.find(eventID);
    if (entry == _listeners.end()) return;
    auto& chain = entry->second;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (*it == callback) {
            // A reverse iterator's base is one past its element, hence the next: removing A from
            // {A, B, A} erases index 2 and leaves {A, B}. A chain emptied this way stays until the
            // next post.
            chain.erase(std::next(it).base());
            return;
        }
}

void EventDispatcher::ClearAllListener() {
    _listeners.clear();
}

namespace EventDispatcherExtension {

void RegisterListener(engine::Component&, EventID eventID, EventCallback callback) {
    EventDispatcher::Instance().RegisterListener(eventID, std::move(callback));
}

void PostEvent(engine::Component&, EventID eventID, const EventPayload& payload) {
    EventDispatcher::Instance().PostEvent(eventID, payload);
}

void PostEvent(engine::Component& component, EventID eventID) {
    // With an empty payload, PayloadInt returns the listener's fallback.
    PostEvent(component, eventID, EventPayload{});
}

void RemoveListener(engine::Component&, EventID eventID, const EventCallback& callback) {
    EventDispatcher::Instance().RemoveListener(eventID, callback);
}

}  // namespace EventDispatcherExtension

}  // namespace leverleap
