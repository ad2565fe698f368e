#pragma once
// The in-process publish/subscribe bus of a scene: a component registers a callback for an
// event, another posts the event, and every registered callback runs at once, inside the post.

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/EventCallback.h"
#include "game/core/EventID.h"
#include "game/core/SceneContext.h"

namespace leverleap {

class EventDispatcher : public engine::Component {
public:
    /// The registered dispatcher; one is made (on the object "Singleton - EventDispatcher")
    /// when the scene has none. Never null.
    static EventDispatcher& Instance();
    static bool HasInstance();

    /// Appends the callback to the event's chain; registering twice makes it run twice.
    void RegisterListener(EventID eventID, EventCallback callback);
    /// Runs the chain as it stands when the post begins, in registration order. An event
    /// nobody registered does nothing; an emptied chain is removed by the post.
    void PostEvent(EventID eventID, const EventPayload& payload = {});
    /// Removes the last-registered occurrence of the callback; anything else changes nothing.
    void RemoveListener(EventID eventID, const EventCallback& callback);
    void ClearAllListener();

    /// Whether the event has an entry (possibly with an empty chain); for tests and tools.
    bool HasEntry(EventID eventID) const { return _listeners.count(eventID) > 0; }

    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<EventDispatcher>& s_instance = sceneContext.parts.eventDispatcher;
    /// Each event's callbacks in the order registered; written by RegisterListener,
    /// RemoveListener and ClearAllListener, and by PostEvent, which drops an emptied chain.
    std::map<EventID, std::vector<EventCallback>> _listeners;
};

/// The bus as every component uses it: each call acts on EventDispatcher::Instance(), so the
/// first use in a scene makes the dispatcher. The component argument is who is calling.
namespace EventDispatcherExtension {
void RegisterListener(engine::Component& component, EventID eventID, EventCallback callback);
void PostEvent(engine::Component& component, EventID eventID, const EventPayload& payload);
void PostEvent(engine::Component& component, EventID eventID);
void RemoveListener(engine::Component& component, EventID eventID, const EventCallback& callback);
}  // namespace EventDispatcherExtension

}  // namespace leverleap
