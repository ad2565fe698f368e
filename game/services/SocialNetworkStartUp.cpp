/*
 * Starts the social SDK or, when it is already up, only reports activation, so several components
 * may call it in any order.
 */
#include "game/services/SocialNetworkStartUp.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/Services.h"

namespace leverleap {

void StartSocialNetwork() {
    engine::SocialNetworkService& social = engine::Services::social();
    if (social.IsInitialized()) {
        social.ActivateApp();
        return;
    }
    social.Init(
        [] {
            engine::SocialNetworkService& sdk = engine::Services::social();
            // The callback running does not prove success, so the state is asked again.
            if (sdk.IsInitialized())
                sdk.ActivateApp();
            else
                engine::Log::Error("Couldn't initialize");
        },
        [](bool isGameShown) { engine::Time::timeScale = isGameShown ? 1.0f : 0.0f; });
}

}  // namespace leverleap
