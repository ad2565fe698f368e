#pragma once
// Animations played on tracks over a skeleton: each track plays one animation at a time,
// looping or once, crossfading from the one it replaces; higher tracks are applied over
// lower ones.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/Skeleton.h"

namespace engine {

/// One animation on a track. Owned by the state; valid until it is replaced or cleared.
struct TrackEntry {
    const Animation* animation = nullptr;
    bool loop = false;
    /// Seconds played; a non-looping animation holds its last pose past its end.
    float time = 0;
    /// Crossfade from the entry this one replaced, in seconds.
    float mixDuration = 0;
    /// Before this entry starts, when queued: seconds after the previous one started.
    float delay = 0;
    /// Runs each time the animation reaches its end (every loop when looping).
    std::function<void()> onComplete;

    /// Has reached its end at least once.
    bool IsComplete() const;
    float duration() const { return animation ? animation->duration : 0; }
};

class AnimationState {
public:
    /// Crossfade used when an animation replaces another; 0.1 s unless set.
    float defaultMix = 0.1f;

    /// Plays an animation now on a track, replacing what it played. nullptr (and a warning)
    /// for a name the skeleton does not have; the track then goes on as it was.
    TrackEntry* SetAnimation(int track, std::string_view name, bool loop, const SkeletonData& data);
    /// Plays an animation after the last one queued on the track: delay seconds after that
    /// one starts, or, with delay 0 or less, at its end plus delay.
    TrackEntry* AddAnimation(int track, std::string_view name, bool loop, float delay,
                             const SkeletonData& data);
    /// What a track plays now, or nullptr.
    TrackEntry* GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();

    /// Moves time on by dt seconds.
    void Update(float dt);
    /// Poses the skeleton's local values (from wherever they are: the setup pose, usually).
    void Apply(Skeleton& skeleton) const;

private:
    struct Track {
        std::unique_ptr<TrackEntry> current;
        std::unique_ptr<TrackEntry> from;  // fading out while current fades in
        float mixTime = 0;
        std::vector<std::unique_ptr<TrackEntry>> queue;
    };
    Track& TrackAt(int track);
    void Start(Track& track, std::unique_ptr<TrackEntry> entry);

    std::vector<Track> m_tracks;
};

}  // namespace engine
