#pragma once
// The persistent holder that survives every scene load: the rewarded-video broker and the
// flag that a video is on the screen.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace leverleap {

class VideoRewards;

class MainController : public engine::Component {
public:
    /// The live holder.
    static inline engine::Ref<MainController> instance;

    /// The rewarded-video broker on the holder's object.
    engine::Ref<VideoRewards> adsController;
    /// True from the moment a rewarded video is shown until it is closed.
    bool checkAd = false;

    /// Becomes the live holder, survives scene loads and calls Init.
    void Awake() override;
    void OnDestroy() override;
    /// Starts the rewarded-video broker.
    void Init();

    /// The live holder, made in the scene (with its broker and the SDK's first-frame
    /// initialisation) when there is none.
    static MainController& CreateIfMissing(engine::Scene& scene);
};

}  // namespace leverleap
