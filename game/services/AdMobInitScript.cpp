/*
 * Passes the advertising application identifier from the service settings to the ads service at
 * start.
 */
#include "game/services/AdMobInitScript.h"

#include "engine/services/Services.h"
#include "game/services/ServiceSettings.h"

namespace leverleap {

void AdMobInitScript::Start() {
    engine::Services::ads().Initialize(ServiceSettings::Load().adsApplicationIdentifier);
}

}  // namespace leverleap
