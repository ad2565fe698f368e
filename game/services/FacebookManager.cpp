#include "game/services/FacebookManager.h"

#include "engine/core/Json.h"
#include "engine/services/Services.h"
#include "game/services/SocialNetworkStartUp.h"

namespace leverleap {

namespace {
engine::SocialNetworkService& Social() {
    return engine::Services::social();
}
}  // namespace

void FacebookManager::Awake() {
    m_settings = ServiceSettings::Load();
    StartSocialNetwork();
}

void FacebookManager::FacebookLogin() {
    Social().LogInWithReadPermissions({"public_profile", "email", "user_friends"});
}

void FacebookManager::FacebookLogout() {
    Social().LogOut();
}

void FacebookManager::FacebookShare() {
    Social().ShareLink(m_settings.shareLink, "Check it out!", "Good programming tutorials lol!",
                       m_settings.sharePictureLink);
}

void FacebookManager::FacebookGameRequest() {
    Social().AppRequest("Hey! Come and play this awesome game!", m_settings.requestTitle);
}

void FacebookManager::FacebookInvite() {
    Social().AppInvite(m_settings.inviteLink);
}

void FacebookManager::GetFriendsPlayingThisGame() {
    engine::Ref<FacebookManager> self(this);
    Social().GraphGet("/me/friends", [self](const std::string& raw) {
        if (self) self->ShowFriends(raw);
    });
}

void FacebookManager::ShowFriends(const std::string& raw) {
    auto json = engine::ParseJson(raw);
    if (!json || !json->is_object() || !json->contains("data") || !(*json)["data"].is_array())
        return;
    engine::Text* text = FriendsText.get();
    if (!text) return;
    text->text.clear();
    for (const auto& friendEntry : (*json)["data"])
        if (friendEntry.is_object() && friendEntry.contains("name") &&
            friendEntry["name"].is_string())
            text->text += friendEntry["name"].get<std::string>();
}

}  // namespace leverleap
