#pragma once
// The social network's start-up in the home scene, and the actions its buttons offer.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/services/ServiceSettings.h"

namespace leverleap {

class FacebookManager : public engine::Component {
public:
    /// A friend who plays, as the social network answers: a name and the level reached (its
    /// score; 0 when it sends none).
    struct Friend {
        /// The name the network sends, shown as it comes; set by ShowFriends.
        std::string name;
        /// The level reached, from the answer's "score"; set by ShowFriends.
        int64_t score = 0;
    };

    /// Receives the ranking: the friends who play and the player, best first, one a line.
    engine::Ref<engine::Text> FriendsText;
    /// Shown while no friend plays (beside the log-in button), hidden once one does.
    engine::Ref<engine::GameObject> noFriendsYet;
    /// Shown once a friend plays.
    engine::Ref<engine::GameObject> withFriends;
    /// The friends of the last answer.
    std::vector<Friend> friends;
    /// How the ranking names the player and writes a line (the screen's own texts).
    std::function<std::string()> youText = [] { return std::string("You"); };
    /// One ranking line from its place (from 1), name and level; set by BuildRanking to the
    /// player's language, this English one otherwise.
    std::function<std::string(size_t place, const std::string& name, int64_t level)> rowText =
        [](size_t place, const std::string& name, int64_t level) {
            return std::to_string(place) + ".  " + name + "  —  level " + std::to_string(level);
        };

    /// Starts the SDK, or only reports the activation when it has started already.
    void Awake() override;

    void FacebookLogin();
    void FacebookLogout();
    void FacebookShare();
    void FacebookGameRequest();
    void FacebookInvite();
    /// Asks for the friends who play; they and the player fill FriendsText, ranked.
    void GetFriendsPlayingThisGame();
    /// Ranks a raw friends answer into FriendsText; an answer without a "data" list leaves
    /// everything as it was.
    void ShowFriends(const std::string& raw);
    /// Logs in, then asks again for the friends who play.
    void LogInAndShowFriends();

    /// The ranking's lines: the friends and the player (with ownLevel), by level, the player
    /// ahead of friends at the same level; places from 1. Names are shown as they come, so
    /// the text they go into must not read markup.
    std::string RankingText(const std::vector<Friend>& found, int ownLevel) const;

private:
    /// The share, request and invite links and texts; loaded by Awake.
    ServiceSettings m_settings;
};

}  // namespace leverleap
