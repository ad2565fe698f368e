/*
 * World placement is never stored: each getter walks the parent chain, and each world setter
 * converts its value into the parent's space before storing it. Setters end in Touch, which stamps
 * the change and, where watching is on, adds the transform to the process-wide lists of changes. A
 * transform remembers its slot in each list, so it is listed once and can blank its entry when
 * destroyed. Reparenting ties these together, so the order of its steps matters.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

std::vector<Transform*>& Transform::Moved() {
    static auto* moved = new std::vector<Transform*>();
    return *moved;
}

std::vector<Transform*>& Transform::WatchedChanges() {
    static auto* changed = new std::vector<Transform*>();
    return *changed;
}

Transform::~Transform() {
    // Blanked rather than erased, because the later entries' slots are their indices and erasing
    // would shift them.
    if (m_movedSlot >= 0) Moved()[static_cast<size_t>(m_movedSlot)] = nullptr;
    if (m_watchedSlot >= 0) WatchedChanges()[static_cast<size_t>(m_watchedSlot)] = nullptr;
}

void Transform::NoteMoved() {
    m_movedSlot = static_cast<int>(Moved().size());
    Moved().push_back(this);
}

void Transform::WatchMoves(bool on) {
    s_watchingMoves = on;
}

void Transform::TakeMoved(std::vector<Transform*>& out) {
    out.clear();
    // Swapping gives the next list the caller's old storage, so a caller reusing one vector avoids
    // allocating each time.
    out.swap(Moved());
    // Without this reset Touch would take the transform as still listed and never report it again.
    for (Transform* t : out)
        if (t) t->m_movedSlot = -1;
}

void Transform::WatchChanges() {
    // Stopping at the first marked transform is enough: marks are set all the way up, and
    // SetParent extends them to new ancestors.
    for (Transform* t = this; t && !t->m_watched; t = t->m_parent) t->m_watched = true;
}

void Transform::NoteWatchedChange() {
    m_watchedSlot = static_cast<int>(WatchedChanges().size());
    WatchedChanges().push_back(this);
}

void Transform::TakeWatchedChanges(std::vector<Transform*>& out) {
    out.clear();
    out.swap(WatchedChanges());
    for (Transform* t : out)
        if (t) t->m_watchedSlot = -1;
}

void Transform::SetLocalEulerAngles(Vec3 degrees) {
    m_localEuler = degrees;
    m_localRotation = Quaternion::Euler(degrees);
    Touch();
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 p = local;
    // Scale, then rotate, then translate, from the innermost level out. With local scale 2 at the
    // origin, under an unscaled, unrotated parent at x = 5, local x = 1 becomes 2, then 7.
    for (const Transform* t = this; t; t = t->m_parent)
        p = t->m_localPosition + t->m_localRotation * Vec3::Scale(t->m_localScale, p);
    return p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    // The outermost parent is undone first, then each level in reverse order: translation,
    // rotation, scale. An axis with zero scale cannot be inverted and gives 0 instead of infinity.
    Vec3 p = m_parent ? m_parent->InverseTransformPoint(world) : world;
    p = m_localRotation.Inverse() * (p - m_localPosition);
    auto inv = [](float s) { return s != 0 ? 1.0f / s : 0.0f; };
    return {p.x * inv(m_localScale.x), p.y * inv(m_localScale.y), p.z * inv(m_localScale.z)};
}

Vec3 Transform::position() const {
    return m_parent ? m_parent->TransformPoint(m_localPosition) : m_localPosition;
}

void Transform::SetPosition(Vec3 p) {
    m_localPosition = m_parent ? m_parent->InverseTransformPoint(p) : p;
    Touch();
}

Quaternion Transform::rotation() const {
    return m_parent ? m_parent->rotation() * m_localRotation : m_localRotation;
}

void Transform::SetRotation(Quaternion q) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    m_localRotation = m_parent ? m_parent->rotation().Inverse() * q : q;
    m_localEuler = m_localRotation.eulerAngles();
    Touch();
}

Vec3 Transform::lossyScale() const {
    Vec3 s = m_localScale;
    return m_parent ? Vec3::Scale(m_parent->lossyScale(), s) : s;
}

void Transform::DetachFromParent() {
    if (!m_parent) return;
    auto& siblings = m_parent->m_children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    m_parent = nullptr;
    Touch();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_parent) return;
    if (parent && (parent == this || parent->IsChildOf(*this))) return;  // no cycles
    // World values and the active state are read while the old parent is still linked; after the
    // detach they would describe a root.
    Vec3 worldPos = position();
    Quaternion worldRot = rotation();
    Vec3 worldScale = lossyScale();
    bool wasActive = m_gameObject->activeInHierarchy();

    DetachFromParent();
    if (parent) {
        m_parent = parent;
        // The mark must reach the new ancestors too, or moving one of them would go unlisted
        // although it moves this transform.
        if (m_watched) parent->WatchChanges();
        Touch();
        parent->m_children.push_back(this);
        Scene::MoveSubtree(*m_gameObject, parent->gameObject().scene());
    }
    // When false, the local values stay as they are and the object takes its world placement from
    // the new parent.
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vec3 ps = m_parent ? m_parent->lossyScale() : Vec3::one();
        auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
        // World scale 6 under a parent of scale 2 becomes local 3; a zero parent scale gives 0.
        m_localScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
        Touch();
    }
    m_gameObject->OnHierarchyActiveChanged(wasActive);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->m_parent) t = t->m_parent;
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return m_children[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!m_parent) return m_gameObject->scene().RootIndexOf(*m_gameObject);
    auto& s = m_parent->m_children;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!m_parent) return;  // root order is creation order
    auto& s = m_parent->m_children;
    s.erase(std::find(s.begin(), s.end(), this));
    // The index counts the siblings left after removal. With three children, SetAsLastSibling
    // passes 3, which is clamped to 2, the end of the remaining two.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (m_parent) SetSiblingIndex(m_parent->childCount());
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    // An empty path returns this transform itself. For "A/B" the first pass takes "A" and leaves
    // "B". Only the first child with a matching name is followed, so a later namesake holding the
    // rest of the path is not tried.
    while (!path.empty() && at) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : at->m_children)
            if (c->m_gameObject->name == name) {
                next = c;
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // The walk starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->m_parent)
        if (t == &ancestor) return true;
    return false;
}

}  // namespace engine
