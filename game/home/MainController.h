#pragma once
// The persistent holder that survives every scene load: the content the menus and the level
// share (hero table, video limits, level data), the rewarded-video broker and the flag that a
// video is on the screen.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/core/SceneContext.h"
#include "game/heroes/DataHeros.h"
#include "game/level/DataLevel.h"
#include "game/rewards/DataViewReward.h"

namespace leverleap {

class VideoRewards;

class MainController : public engine::Component {
public:
    /// The live holder.
    static inline engine::Ref<MainController>& instance = sceneContext.kept.mainController;

    /// The rewarded-video broker on the holder's object.
    engine::Ref<VideoRewards> adsController;
    /// Limits and amounts of the heroes screen's videos and random box ("DataViewReward").
    DataViewReward dataViewReward;
    /// The hero table ("Heroes").
    DataHeros infoPack;
    /// The bounds of the level map and of the background counter ("DataLevel").
    DataLevel data;
    /// True from the moment a rewarded video is shown until it is closed.
    bool checkAd = false;

    /// Becomes the live holder, survives scene loads and calls Init.
    void Awake() override;
    void OnDestroy() override;
    /// Starts the rewarded-video broker.
    void Init();

    /// The prefab "MainController": a holder object in scene with its broker, the SDK's
    /// first-frame initialisation and its three content assets read from the content
    /// folder. A missing or unreadable asset gives one warning and the record's defaults.
    static MainController& Instantiate(engine::Scene& scene);
    /// The live holder, instantiated from the prefab when there is none.
    static MainController& CreateIfMissing(engine::Scene& scene);

    /// The content assets as the prefab reads them; each tells the log about a problem once.
    static DataViewReward LoadDataViewReward(std::string_view resource = "DataViewReward");
    static DataHeros LoadHeroes(std::string_view resource = "Heroes");
    static DataLevel LoadDataLevel();
};

}  // namespace leverleap
