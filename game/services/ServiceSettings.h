#pragma once
// The build's settings for the outside services, read from the content file "Services": the
// attribution key and identifiers, the social network's links and texts, the advertising
// identifiers. None is written into the code.

#include <string>
#include <string_view>

namespace leverleap {

struct ServiceSettings {
    std::string attributionDeveloperKey;
    std::string applicationIdentifier;
    std::string attributionCallbackObject;
    std::string shareLink;
    std::string sharePictureLink;
    std::string inviteLink;
    std::string requestTitle;
    /// The advertising application identifier the SDK is first initialised with.
    std::string adsApplicationIdentifier;
    /// The second advertising application identifier, used when the rewarded video starts.
    std::string adsRewardApplicationIdentifier;
    /// The rewarded-video ad unit.
    std::string rewardedVideoAdUnitId;

    /// Loads the resource; empty settings, with one error line, when missing or malformed.
    static ServiceSettings Load(std::string_view resource = "Services");
};

/// A secret as the logs and records may show it: its length and last four characters.
std::string MaskSecret(const std::string& secret);

}  // namespace leverleap
