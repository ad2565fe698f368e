/*
 * Plays animations on numbered tracks and blends them into a skeleton's local bone values. New
 * entries start at once or wait in their track's queue; Update moves the clocks, ends crossfades,
 * runs onComplete and starts queued entries. Apply changes no clock, so a frame calls Update
 * first, then Apply on a skeleton already in the pose to blend from. World poses are left to
 * Skeleton::UpdateWorldTransform.
 */
#include "engine/anim/AnimationState.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
// Where in its animation an entry is, looping or holding its last pose.
float PlayTime(const TrackEntry& e) {
    float d = e.duration();
    // Returns early because fmod by 0 gives NaN. With a duration of 2 and a time of 5, a loop is
    // at 1 and a single play holds at 2.
    if (d <= 0) return 0;
    return e.loop ? std::fmod(e.time, d) : std::min(e.time, d);
}

float LerpAngle(float from, float to, float alpha) {
    return from + Mathf::DeltaAngle(from, to) * alpha;
}

// Sampled values are offsets from the setup pose, blended from the bone's present local value:
// setup 30, sample 10, bone at 20 and alpha 0.25 give 25. Bones without a timeline stay untouched.
// Bone indices are unchecked, so animation and skeleton must share the same data.
void ApplyEntry(const TrackEntry& e, Skeleton& skeleton, float alpha) {
    if (!e.animation || alpha <= 0) return;
    float t = PlayTime(e);
    auto& bones = skeleton.bones();
    for (const Timeline<float>& tl : e.animation->rotations) {
        Bone& b = bones[static_cast<size_t>(tl.bone)];
        b.rotation = LerpAngle(b.rotation, b.data->rotation + tl.Sample(t), alpha);
    }
    for (const Timeline<Vec2>& tl : e.animation->translations) {
        Bone& b = bones[static_cast<size_t>(tl.bone)];
        Vec2 to = b.data->position + tl.Sample(t);
        b.position = b.position + (to - b.position) * alpha;
    }
}

std::unique_ptr<TrackEntry> MakeEntry(std::string_view name, bool loop, const SkeletonData& data) {
    const Animation* animation = data.FindAnimation(name);
    if (!animation) {
        Log::Warning("animation '" + std::string(name) + "' not found in skeleton '" + data.name +
                     "'");
        return nullptr;
    }
    auto entry = std::make_unique<TrackEntry>();
    entry->animation = animation;
    entry->loop = loop;
    return entry;
}
}  // namespace

bool TrackEntry::IsComplete() const {
    return time >= duration();
}

// Callers rule out negative tracks first, since the cast would make them huge. Growing may move
// the Track objects, so a Track reference does not outlive it, but entries stay where they are on
// the heap.
AnimationState::Track& AnimationState::TrackAt(int track) {
    if (static_cast<size_t>(track) >= m_tracks.size())
        m_tracks.resize(static_cast<size_t>(track) + 1);
    return m_tracks[static_cast<size_t>(track)];
}

void AnimationState::Start(Track& track, std::unique_ptr<TrackEntry> entry) {
    // At most two entries blend: starting another during a crossfade drops the older from and
    // fades out of the entry that was fading in.
    if (track.current && entry->mixDuration > 0) {
        track.from = std::move(track.current);
        track.mixTime = 0;
    } else {
        track.from.reset();
    }
    track.current = std::move(entry);
}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view name, bool loop,
                                         const SkeletonData& data) {
    auto entry = MakeEntry(name, loop, data);
    if (!entry || track < 0) return nullptr;
    entry->mixDuration = defaultMix;
    TrackEntry* e = entry.get();
    Track& t = TrackAt(track);
    t.queue.clear();
    Start(t, std::move(entry));
    return e;
}

TrackEntry* AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay,
                                         const SkeletonData& data) {
    auto entry = MakeEntry(name, loop, data);
    if (!entry || track < 0) return nullptr;
    Track& t = TrackAt(track);
    entry->mixDuration = defaultMix;
    TrackEntry* last = t.queue.empty() ? t.current.get() : t.queue.back().get();
    // Turns a delay relative to the last entry's end into one relative to its start: a duration of
    // 0.8 and a delay of -0.2 give 0.6. A looping entry counts as one pass.
    if (delay <= 0 && last) delay += last->duration();
    entry->delay = std::max(delay, 0.0f);
    TrackEntry* e = entry.get();
    if (!t.current) {
        entry->mixDuration = 0;
        Start(t, std::move(entry));
    } else {
        t.queue.push_back(std::move(entry));
    }
    return e;
}

TrackEntry* AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= m_tracks.size()) return nullptr;
    return m_tracks[static_cast<size_t>(track)].current.get();
}

void AnimationState::ClearTrack(int track) {
    if (track >= 0 && static_cast<size_t>(track) < m_tracks.size())
        m_tracks[static_cast<size_t>(track)] = Track{};
}

void AnimationState::ClearTracks() {
    m_tracks.clear();
}

void AnimationState::Update(float dt) {
    for (Track& t : m_tracks) {
        if (!t.current) continue;
        TrackEntry& e = *t.current;
        float d = e.duration();
        float before = e.time;
        e.time += dt;
        if (t.from) {
            t.from->time += dt;
            t.mixTime += dt;
            if (t.mixTime >= e.mixDuration) t.from.reset();
        }
        // Ends reached during this advance: every loop's, or the one end of a single play.
        if (d > 0 && e.onComplete) {
            auto cycles = [&](float time) { return static_cast<long>(std::floor(time / d)); };
            // For a loop of 0.5 s, a step from 0.4 to 0.6 raises the count from 0 to 1. A single
            // play fires only on the step that crosses d, not while holding its last pose.
            if (e.loop ? cycles(e.time) > cycles(before) : (before < d && e.time >= d)) {
                auto complete = e.onComplete;  // it may replace this very entry
                complete();
            }
        }
        // Looks at t.current afresh because the callback may have replaced or cleared the entry e
        // refers to. At most one queued entry starts per track and update, with its clock at 0.
        if (!t.queue.empty() && t.current && t.current->time >= t.queue.front()->delay) {
            auto next = std::move(t.queue.front());
            t.queue.erase(t.queue.begin());
            Start(t, std::move(next));
        }
    }
}

void AnimationState::Apply(Skeleton& skeleton) const {
    for (const Track& t : m_tracks) {
        if (!t.current) continue;
        if (t.from) {
            ApplyEntry(*t.from, skeleton, 1);
            ApplyEntry(*t.current, skeleton, Mathf::Clamp01(t.mixTime / t.current->mixDuration));
        } else {
            ApplyEntry(*t.current, skeleton, 1);
        }
    }
}

}  // namespace engine
