/*
 * Reads the outside services' settings from a content resource, section by section, and masks
 * secrets for display. Loading is all or nothing: one reader serves every section, and its state
 * at the end decides whether the filled settings or empty ones are returned.
 */
#include "game/services/ServiceSettings.h"

#include "game/profile/ContentReader.h"

namespace leverleap {

ServiceSettings ServiceSettings::Load(std::string_view resource) {
    ServiceSettings settings;
    auto json = ContentReader::Load(resource);
    if (!json) return settings;
    ContentReader reader{std::string(resource)};
    // Static because section returns a reference, which must stay valid after the lambda returns.
    static const nlohmann::json empty = nlohmann::json::object();
    auto section = [&](const char* name) -> const nlohmann::json& {
        if (!json->contains(name)) return empty;
        return reader.IsObject((*json)[name], name) ? (*json)[name] : empty;
    };
    const nlohmann::json& attribution = section("attribution");
    reader.Read(attribution, "developerKey", "attribution", settings.attributionDeveloperKey);
    reader.Read(attribution, "applicationIdentifier", "attribution",
                settings.applicationIdentifier);
    reader.Read(attribution, "callbackObject", "attribution", settings.attributionCallbackObject);
    const nlohmann::json& social = section("social");
    reader.Read(social, "shareLink", "social", settings.shareLink);
    reader.Read(social, "sharePictureLink", "social", settings.sharePictureLink);
    reader.Read(social, "inviteLink", "social", settings.inviteLink);
    reader.Read(social, "requestTitle", "social", settings.requestTitle);
    const nlohmann::json& ads = section("ads");
    reader.Read(ads, "applicationIdentifier", "ads", settings.adsApplicationIdentifier);
    reader.Read(ads, "rewardApplicationIdentifier", "ads", settings.adsRewardApplicationIdentifier);
    reader.Read(ads, "rewardedVideoAdUnitId", "ads", settings.rewardedVideoAdUnitId);
    // Tested once after all the reads, so a single bad field discards the good ones too instead of
    // leaving a half-filled set.
    if (!reader.ok()) {
        reader.ReportProblem();
        return {};
    }
    return settings;
}

std::string MaskSecret(const std::string& secret) {
    // Four characters or fewer are hidden whole, and the unsigned subtraction below cannot wrap.
    // "abcd" gives "****" and "abcdefg" gives "***defg".
    if (secret.size() <= 4) return std::string(secret.size(), '*');
    return std::string(secret.size() - 4, '*') + secret.substr(secret.size() - 4);
}

}  // namespace leverleap
