#pragma once
// The social network's start-up in the home scene, and the actions its buttons offer.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/services/ServiceSettings.h"

namespace leverleap {

class FacebookManager : public engine::Component {
public:
    /// Receives the friends' names (set in the editor).
    engine::Ref<engine::Text> FriendsText;

    /// Starts the SDK, or only reports the activation when it has started already.
    void Awake() override;

    void FacebookLogin();
    void FacebookLogout();
    void FacebookShare();
    void FacebookGameRequest();
    void FacebookInvite();
    /// Asks for the friends who play; their names fill FriendsText, one after another.
    void GetFriendsPlayingThisGame();
    /// Fills FriendsText from a raw friends answer; an answer without a "data" list leaves it.
    void ShowFriends(const std::string& raw);

private:
    ServiceSettings m_settings;
};

}  // namespace leverleap
