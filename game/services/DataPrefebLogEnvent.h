#pragma once
// The counters some analytics events carry, per session and per level, kept in the stored
// settings so that they survive the level scene's reloads.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/SceneContext.h"

namespace leverleap {

class DataPrefebLogEnvent : public engine::Component {
public:
    /// The newest one made.
    static inline engine::Ref<DataPrefebLogEnvent>& instance =
        sceneContext.parts.dataPrefebLogEnvent;

    void Awake() override { instance = this; }

    /// Deaths since the last session report ("die_count_session").
    int GetDieSession() const;
    void SetDieSession(int value);
    /// Revives since the last session report ("revive_count_session").
    int GetReviveSession() const;
    void SetReviveSession(int value);
    /// Deaths in the current level ("die_in_level").
    int GetDieCountInLevel() const;
    void SetDieCountInLevel(int value);
    /// Revives in the current level ("revive_in_level").
    int GetReviveCountInLevel() const;
    void SetReviveCountInLevel(int value);
    /// Hints used in the current level ("hint_in_level").
    int GetHintCountInLevel() const;
    void SetHintCountInLevel(int value);
};

}  // namespace leverleap
