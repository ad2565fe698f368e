/*
 * Passes the buttons' actions on to the social service and turns its raw friends answer into a
 * ranking on the screen. Awake loads the links and title that sharing, requests and invitations
 * send, so it has to run before them. A friends query goes from GetFriendsPlayingThisGame through
 * a callback to ShowFriends, which refills friends and gives them, with the player's own level, to
 * RankingText.
 */
#include "game/services/FacebookManager.h"

#include <algorithm>

#include "engine/core/Json.h"
#include "engine/services/Services.h"
#include "game/profile/GameDataController.h"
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
    // The answer may arrive after this component is gone, so the callback holds a Ref and tests it
    // instead of capturing a bare this.
    engine::Ref<FacebookManager> self(this);
    Social().GraphGet("/me/friends", [self](const std::string& raw) {
        if (self) self->ShowFriends(raw);
    });
}

void FacebookManager::ShowFriends(const std::string& raw) {
    auto json = engine::ParseJson(raw);
    if (!json || !json->is_object() || !json->contains("data") || !(*json)["data"].is_array())
        return;
    friends.clear();
    for (const auto& entry : (*json)["data"]) {
        // An entry without a text name is skipped alone; a missing or non-integer score leaves
        // that friend at 0.
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) continue;
        Friend f{entry["name"].get<std::string>(), 0};
        if (entry.contains("score") && entry["score"].is_number_integer())
            f.score = entry["score"].get<int64_t>();
        friends.push_back(std::move(f));
    }
    const int ownLevel = GameDataController::GetLevel();
    if (engine::Text* text = FriendsText.get()) text->text = RankingText(friends, ownLevel);
    if (engine::GameObject* none = noFriendsYet.get()) none->SetActive(friends.empty());
    if (engine::GameObject* some = withFriends.get()) some->SetActive(!friends.empty());
}

void FacebookManager::LogInAndShowFriends() {
    FacebookLogin();
    GetFriendsPlayingThisGame();
}

std::string FacebookManager::RankingText(const std::vector<Friend>& found, int ownLevel) const {
    const std::string you = youText ? youText() : std::string("You");
    // Rows point at names owned by found and you, which must outlive them. The address of you also
    // marks the player's row, so a friend with the same name is not mistaken for the player.
    struct Row {
        const std::string* name;
        int64_t score;
    };
    std::vector<Row> rows;
    // The player goes in first; the stable sort relies on this to keep them ahead at equal scores.
    rows.push_back({&you, ownLevel});
    for (const Friend& f : found) rows.push_back({&f.name, f.score});
    // By level; the player stands ahead of friends at the same level, friends keep the
    // order the network gave.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return a.score > b.score; });
    auto line = [&](size_t i) {
        return rowText ? rowText(i + 1, *rows[i].name, rows[i].score) : *rows[i].name;
    };
    // The panel holds kShown lines: the best, and the player's own place when it is lower.
    constexpr size_t kShown = 7;
    size_t own = 0;
    while (rows[own].name != &you) ++own;
    std::string text;
    for (size_t i = 0; i < rows.size() && i < kShown; ++i) {
        // With 10 rows and the player at index 8, places 1 to 6 are written, then the ellipsis and
        // place 9. At index 6 the player simply takes the seventh line.
        if (i == kShown - 1 && own > i) {
            text += "\n…\n" + line(own);
            break;
        }
        text += (i > 0 ? "\n" : "") + line(i);
    }
    return text;
}

}  // namespace leverleap
