#pragma once
// Position, rotation and scale of a game object, and its place in the object hierarchy.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;

/// Local values are relative to the parent; world values go through the parent chain. The
/// transform also holds the hierarchy: a parent and an ordered list of children, so that
/// "child 2" and "the first child" mean something.
class Transform : public Object {
public:
    explicit Transform(GameObject& owner) : m_gameObject(&owner) { Touch(); }
    ~Transform() override;

    GameObject& gameObject() const { return *m_gameObject; }

    Vec3 localPosition() const { return m_localPosition; }
    void SetLocalPosition(Vec3 p) {
        m_localPosition = p;
        Touch();
    }
    Quaternion localRotation() const { return m_localRotation; }
    void SetLocalRotation(Quaternion q) {
        m_localRotation = q;
        m_localEuler = q.eulerAngles();
        Touch();
    }
    Vec3 localEulerAngles() const { return m_localEuler; }
    void SetLocalEulerAngles(Vec3 degrees);
    Vec3 localScale() const { return m_localScale; }
    void SetLocalScale(Vec3 s) {
        m_localScale = s;
        Touch();
    }

    Vec3 position() const;
    void SetPosition(Vec3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    /// The world scale, exact while no parent combines rotation with uneven scale.
    Vec3 lossyScale() const;

    /// A point from this transform's local space to world space, and back.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    Transform* parent() const { return m_parent; }
    /// Moves this transform under another (or to the scene root with nullptr). With
    /// worldPositionStays the world position, rotation and scale are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    int childCount() const { return static_cast<int>(m_children.size()); }
    /// The child at an index, or nullptr when there is none.
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// A descendant by a path of child names, "BackGround/Text"; nullptr when there is none.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    const std::vector<Transform*>& children() const { return m_children; }

    /// Every change of a local position, rotation, scale or parent takes the next value of
    /// one process-wide count. Reading the count, then later asking ChangedSince with it,
    /// tells whether this transform's world placement may have moved in between.
    static uint64_t changeCount() { return s_changeCount; }
    /// True when this transform or one above it changed after `count` was read.
    bool ChangedSince(uint64_t count) const {
        for (const Transform* t = this; t; t = t->m_parent)
            if (t->m_changedAt > count) return true;
        return false;
    }

    /// While watched, every transform that changes is listed once until the next TakeMoved,
    /// so that a reader (the renderer's index of where things are drawn) learns what moved
    /// without visiting what did not. Unwatched (the default), nothing is listed.
    static void WatchMoves(bool on);
    /// Hands over the transforms changed since the last call (a change of one moves its
    /// children too) and starts a new list; a transform destroyed meanwhile reads nullptr.
    static void TakeMoved(std::vector<Transform*>& out);

    /// Marks this transform and every one above it (and, should it move under another
    /// parent, those above it there) so that each change of a marked transform lists it
    /// once until the next TakeWatchedChanges: a reader that cares about a few subtrees (the
    /// physics world's colliders) learns which of them changed without visiting the rest.
    /// A mark stays for the transform's life.
    void WatchChanges();
    bool watchesChanges() const { return m_watched; }
    /// Hands over the marked transforms changed since the last call, each once, and starts a
    /// new list; a transform destroyed meanwhile reads nullptr.
    static void TakeWatchedChanges(std::vector<Transform*>& out);

private:
    friend class GameObject;
    friend class Scene;
    void DetachFromParent();
    void Touch() {
        m_changedAt = ++s_changeCount;
        if (s_watchingMoves && m_movedSlot < 0) NoteMoved();
        if (m_watched && m_watchedSlot < 0) NoteWatchedChange();
    }
    void NoteMoved();
    void NoteWatchedChange();
    static inline uint64_t s_changeCount = 0;
    static inline bool s_watchingMoves = false;
    // Never freed: a transform may be destroyed after every static at exit.
    static std::vector<Transform*>& Moved();
    static std::vector<Transform*>& WatchedChanges();

    GameObject* m_gameObject;
    Vec3 m_localPosition;
    Quaternion m_localRotation;
    Vec3 m_localEuler;  // as last set, so 270 reads back as 270 and not -90
    Vec3 m_localScale = Vec3::one();
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    uint64_t m_changedAt = 0;
    int m_movedSlot = -1;    // where it stands in s_moved, -1 when not listed
    int m_watchedSlot = -1;  // likewise in the list of watched changes
    bool m_watched = false;
};

}  // namespace engine
