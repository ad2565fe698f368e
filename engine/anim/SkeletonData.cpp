/*
 * Keeps a process-wide table of named skeleton builders, looks parts of a skeleton up by name, and
 * supplies the helpers a builder uses to fill its data. A builder waits in the table until the
 * first lookup, whose result is cached and handed out by pointer from then on. Inside a builder
 * the order matters: bones go in first, because animations and attachments turn bone names into
 * indices the moment they are written.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/anim/SkeletonAuthoring.h"
#include "engine/core/Log.h"

namespace engine {

int SkeletonData::FindBone(std::string_view bone) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == bone) return static_cast<int>(i);
    return -1;
}

// The pointer aims into the skins vector, so adding a skin afterwards may leave it dangling; among
// duplicate names the first wins.
const Skin* SkeletonData::FindSkin(std::string_view skin) const {
    for (const Skin& s : skins)
        if (s.name == skin) return &s;
    return nullptr;
}

const Animation* SkeletonData::FindAnimation(std::string_view animation) const {
    for (const Animation& a : animations)
        if (a.name == animation) return &a;
    return nullptr;
}

namespace {
struct RegisteredSkeleton {
    std::function<SkeletonData()> build;
    std::unique_ptr<SkeletonData> built;  // once asked for; stable while the process lives
};
std::map<std::string, RegisteredSkeleton, std::less<>>& Registry() {
    // Created on the first call, so a registration made during static initialisation already finds
    // a live map.
    static std::map<std::string, RegisteredSkeleton, std::less<>> registry;
    return registry;
}
}  // namespace

void RegisterSkeletonData(const std::string& name, std::function<SkeletonData()> build) {
    Registry().try_emplace(name, RegisteredSkeleton{std::move(build), nullptr});
}

const SkeletonData* FindSkeletonData(std::string_view name) {
    auto it = Registry().find(name);
    if (it == Registry().end()) return nullptr;
    RegisteredSkeleton& entry = it->second;
    // If the builder throws, built stays null and the next lookup runs it again.
    if (!entry.built) entry.built = std::make_unique<SkeletonData>(entry.build());
    return entry.built.get();
}

namespace authoring {

int AddBone(SkeletonData& data, const char* name, const char* parent, Vec2 position, float rotation,
            float length) {
    // A null parent makes a root; a named one must have been added earlier, which also keeps the
    // list parents first.
    int p = parent ? data.FindBone(parent) : -1;
    data.bones.push_back({name, p, position, rotation, length});
    return static_cast<int>(data.bones.size()) - 1;
}

AnimationWriter::AnimationWriter(SkeletonData& data, const char* name, float duration)
    : m_data(data) {
    m_animation.name = name;
    m_animation.duration = duration;
}

// The animation joins the data only here, so FindAnimation cannot see it while its writer is
// alive, and the data must outlive the writer.
AnimationWriter::~AnimationWriter() {
    m_data.animations.push_back(std::move(m_animation));
}

AnimationWriter& AnimationWriter::Turn(const char* bone,
                                       std::initializer_list<std::pair<float, float>> keys) {
    Timeline<float> tl;
    tl.bone = m_data.FindBone(bone);
    // Keys are stored in the order given, not sorted; Sample relies on rising times.
    for (auto [t, v] : keys) tl.keys.push_back({t, v});
    m_animation.rotations.push_back(std::move(tl));
    return *this;
}

AnimationWriter& AnimationWriter::Move(const char* bone,
                                       std::initializer_list<std::pair<float, Vec2>> keys) {
    Timeline<Vec2> tl;
    tl.bone = m_data.FindBone(bone);
    for (auto [t, v] : keys) tl.keys.push_back({t, v});
    m_animation.translations.push_back(std::move(tl));
    return *this;
}

Attachment Shape(const SkeletonData& data, const char* name, const char* bone, ShapeKind kind,
                 Vec2 center, Vec2 size, Color color, int order, float rotation) {
    Attachment a;
    a.name = name;
    a.bone = data.FindBone(bone);
    a.shape = kind;
    a.center = center;
    a.size = size;
    a.rotation = rotation;
    a.color = color;
    a.order = order;
    return a;
}

Attachment Line(const SkeletonData& data, const char* name, const char* bone,
                std::vector<Vec2> points, float width, Color color, int order) {
    // Poly leaves lineWidth at 0, so the width is filled in afterwards.
    Attachment a = Poly(data, name, bone, ShapeKind::Polyline, std::move(points), color, order);
    a.lineWidth = width;
    return a;
}

Attachment Poly(const SkeletonData& data, const char* name, const char* bone, ShapeKind kind,
                std::vector<Vec2> points, Color color, int order) {
    Attachment a;
    a.name = name;
    a.bone = data.FindBone(bone);
    a.shape = kind;
    a.points = std::move(points);
    a.color = color;
    a.order = order;
    return a;
}

}  // namespace authoring
}  // namespace engine
