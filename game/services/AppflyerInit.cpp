#include "game/services/AppflyerInit.h"

#include "engine/services/SdkCalls.h"
#include "game/services/ServiceSettings.h"

namespace leverleap {

void AppflyerInit::Start() {
    ServiceSettings settings = ServiceSettings::Load();
    // The key is a secret of the build: the record keeps only its tail.
    std::string key = MaskSecret(settings.attributionDeveloperKey);
    engine::RecordSdkCall("attribution", "setAppsFlyerKey", {{"devKey", key}});
    engine::RecordSdkCall("attribution", "setAppID", {{"appId", settings.applicationIdentifier}});
    engine::RecordSdkCall(
        "attribution", "initSDK",
        {{"devKey", key}, {"callbackObject", settings.attributionCallbackObject}});
}

}  // namespace leverleap
