#pragma once
// The build's settings for the outside services, read from the content file "Services": the
// attribution key and identifiers, the social network's links and texts, the advertising
// identifiers. None is written into the code.

#include <string>
#include <string_view>

namespace leverleap {

/// Every field is read by Load from the resource; empty when the file lacks it.
struct ServiceSettings {
    /// The attribution SDK's developer key, a secret (logged masked); "attribution"."developerKey".
    std::string attributionDeveloperKey;
    /// The store's application identifier, for attribution and the rate box's store link;
    /// "attribution"."applicationIdentifier".
    std::string applicationIdentifier;
    /// The object the attribution SDK calls back; "attribution"."callbackObject".
    std::string attributionCallbackObject;
    /// The link the social share posts; "social"."shareLink".
    std::string shareLink;
    /// The picture the social share shows; "social"."sharePictureLink".
    std::string sharePictureLink;
    /// The link an invitation carries; "social"."inviteLink".
    std::string inviteLink;
    /// The title of a game request to friends; "social"."requestTitle".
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
