// The rewarded-video broker: what a request does with a loaded video and without one, the
// order of its callbacks, the frozen game while a video plays, the preload after each close.

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/services/Services.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/home/MainController.h"
#include "game/levelscreen/UIGameController.h"
#include "game/profile/GameDataController.h"
#include "game/services/ServiceSettings.h"
#include "game/services/VideoRewards.h"
#include "support/HeadlessTest.h"
#include "support/TempDir.h"

namespace leverleap::testing {
namespace {

using engine::AdEvent;

// An SDK whose video loads and plays only when the test says so.
class ScriptedAds : public engine::RewardedVideoService {
public:
    // One entry per SDK call, the name followed by its argument, in the order made. The tests
    // compare it whole, by index or by its last entry.
    std::vector<std::string> calls;
    // Set by the test alone. LoadAd leaves it as it is, so a requested load does not make a video
    // available.
    bool loaded = false;

    void Initialize(const std::string& appId) override { calls.push_back("Initialize " + appId); }
    void SetListener(std::function<void(AdEvent)> listener) override {
        m_listener = std::move(listener);
    }
    void LoadAd(const std::string& adUnitId) override { calls.push_back("LoadAd " + adUnitId); }
    bool IsLoaded() const override { return loaded; }
    // Uses up the loaded video before reporting anything, so one load serves one showing. Opening
    // and Started are sent from inside the call, so the broker has handled both by the time
    // ShowVideoReward returns. Rewarded and Closed are left for the test to send.
    void Show() override {
        calls.push_back("Show");
        loaded = false;
        Emit(AdEvent::Opening);
        Emit(AdEvent::Started);
    }
    // Does nothing until a listener has been set.
    void Emit(AdEvent event) {
        if (m_listener) m_listener(event);
    }
    int Loads() const {
        int count = 0;
        // rfind with position 0 can match only at the start of the string, so this is a prefix
        // test and does not scan the whole entry.
        for (const std::string& call : calls) count += call.rfind("LoadAd ", 0) == 0 ? 1 : 0;
        return count;
    }

private:
    std::function<void(AdEvent)> m_listener;
};

// Plays the SDK's part for the broker: a test starts it, sets ads->loaded, makes a request and
// emits the events an SDK would send. What the broker did shows in ads->calls, and which callbacks
// ran shows in heard.
class VideoRewardsTest : public HeadlessTest {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(LEVERLEAP_TEST_CONTENT_DIR);
        // Loaded from the same content the broker uses, so expected identifiers are compared
        // without being written into the tests. The root must be set first.
        settings = ServiceSettings::Load();
        auto owned = std::make_unique<ScriptedAds>();
        // A plain pointer kept for the test; engine::Services owns the object after the move, so
        // it must not be deleted here.
        ads = owned.get();
        engine::Services::SetAds(std::move(owned));
    }
    // The broker initialises the SDK and asks for its first video inside this call, so the
    // scripted service, and the network state if a test changes it, must be in place beforehand.
    VideoRewards& Start() {
        MainController& main = MainController::CreateIfMissing(scene());
        return *main.adsController;
    }
    /// A request whose callbacks write their names into heard.
    void Request(VideoRewards& rewards) {
        // No owner is passed, so these callbacks are not tied to the life of any game object.
        rewards.ShowVideoReward([this] { heard.push_back("reward"); },
                                [this] { heard.push_back("not loaded"); },
                                [this] { heard.push_back("close"); });
    }

    ServiceSettings settings;
    ScriptedAds* ads = nullptr;
    std::vector<std::string> heard;
};

TEST_F(VideoRewardsTest, StartingInitialisesWithTheSecondIdentifierThenLoadsTheAdUnit) {
    ASSERT_FALSE(settings.adsRewardApplicationIdentifier.empty());
    ASSERT_FALSE(settings.rewardedVideoAdUnitId.empty());
    // If the two identifiers were equal, the checks below could not tell which one each Initialize
    // call used.
    ASSERT_NE(settings.adsApplicationIdentifier, settings.adsRewardApplicationIdentifier);
    Start();
    EXPECT_EQ(ads->calls,
              (std::vector<std::string>{"Initialize " + settings.adsRewardApplicationIdentifier,
                                        "LoadAd " + settings.rewardedVideoAdUnitId}));
    // The second Initialize, with the other identifier, comes only with the first frame, after the
    // ad unit's load has been asked for.
    Step();
    ASSERT_EQ(ads->calls.size(), 3u);
    EXPECT_EQ(ads->calls[2], "Initialize " + settings.adsApplicationIdentifier);
}

// Without a network the start and the request both skip the load. The request's "not loaded"
// callback stays silent too, since no load was tried that could fail.
TEST_F(VideoRewardsTest, WithNoNetworkNoLoadIsAttempted) {
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    VideoRewards& rewards = Start();
    Request(rewards);
    EXPECT_EQ(ads->Loads(), 0);
    EXPECT_TRUE(heard.empty());
}

TEST_F(VideoRewardsTest, TheHolderIsMadeOnceAndKeptAcrossSceneLoads) {
    MainController& first = MainController::CreateIfMissing(scene());
    // Comparing addresses shows that the second call hands back the same object and does not make
    // an equal one.
    EXPECT_EQ(&MainController::CreateIfMissing(scene()), &first);
    EXPECT_EQ(MainController::instance.get(), &first);
    // The persistent scene is not unloaded with the others, which is what carries the holder
    // through scene changes.
    EXPECT_EQ(&first.gameObject().scene(), &engine::SceneManager::PersistentScene());
}

// One way a video can end. heard must name at least one callback, because the test reads its
// front() to decide whether the quest should count.
struct Outcome {
    const char* name;
    std::vector<AdEvent> events;  // what the SDK reports after Started
    std::vector<std::string> heard;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in failure messages in
// place of the raw bytes.
void PrintTo(const Outcome& outcome, std::ostream* out) {
    *out << outcome.name;
}

class VideoOutcome : public VideoRewardsTest, public ::testing::WithParamInterface<Outcome> {};

TEST_P(VideoOutcome, CallsTheRequestsCallbacksInOrderThenPreloadsTheNextVideo) {
    GameDataController& store = GameDataController::CreateOrWake(scene());
    VideoRewards& rewards = Start();
    ads->loaded = true;
    // Compared as a difference, so the test does not depend on the count the store starts with.
    const int watchedBefore = store.GetDailyQuestVideoValue();
    Request(rewards);
    for (AdEvent event : GetParam().events) {
        if (event == AdEvent::Closed) {
            // The one load so far is the one made by Start. The next may come only from the close,
            // which is why the total is 2 after the loop.
            EXPECT_EQ(ads->Loads(), 1) << "a load before the close";
        }
        ads->Emit(event);
    }
    EXPECT_EQ(heard, GetParam().heard);
    // The videos quest counts a video watched to the end, whoever asked for it.
    EXPECT_EQ(store.GetDailyQuestVideoValue() - watchedBefore,
              GetParam().heard.front() == "reward" ? 1 : 0);
    EXPECT_EQ(ads->Loads(), 2);
    // The close has to undo the freeze; a scale left at 0 would keep the game stopped after the
    // video.
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_FALSE(MainController::instance->checkAd);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, VideoOutcome,
                         ::testing::Values(Outcome{"WatchedToTheEnd",
                                                   {AdEvent::Rewarded, AdEvent::Closed},
                                                   {"reward", "close"}},
                                           Outcome{"ClosedEarly", {AdEvent::Closed}, {"close"}}),
                         [](const ::testing::TestParamInfo<Outcome>& param) {
                             // Becomes part of the test's name, so it must be unique and hold only
                             // letters, digits and underscores.
                             return std::string(param.param.name);
                         });

TEST_F(VideoRewardsTest, WhileTheVideoPlaysTheGameIsFrozenAndTheAdFlagIsUp) {
    VideoRewards& rewards = Start();
    ads->loaded = true;
    EXPECT_FALSE(MainController::instance->checkAd);
    Request(rewards);
    EXPECT_EQ(ads->calls.back(), "Show");
    EXPECT_TRUE(MainController::instance->checkAd);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    // No Closed event has been sent, so running frames must not thaw the game by themselves.
    Step(5);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_TRUE(heard.empty());
}

TEST_F(VideoRewardsTest, TheMusicPausesOneFrameAfterTheVideoStarts) {
    auto& sound = Make("AudioManager");
    auto& audio = sound.AddComponent<AudioManager>();
    auto& music = sound.AddComponent<engine::AudioSource>();
    music.clip = engine::AudioClip::MusicLoop("music", {60, 64, 67}, 0.5f);
    // Looping, so the music cannot simply reach its end during the test, and silence afterwards
    // can come only from the pause.
    music.loop = true;
    audio.audioSourceBG = music;
    Step();
    music.Play();
    VideoRewards& rewards = Start();
    ads->loaded = true;
    Request(rewards);
    // Still playing straight after the request, although Started has already been sent: the pause
    // waits for frames to run.
    EXPECT_TRUE(music.isPlaying());
    Step(2);
    EXPECT_FALSE(music.isPlaying());
}

TEST_F(VideoRewardsTest, WithNoVideoLoadedARequestLoadsAgainAndTheLevelScreenSaysSo) {
    auto& canvas = Make("Canvas");
    auto& ui = canvas.AddComponent<UIGameController>();
    auto& caption = Make("videoNotAvailableText", &canvas.transform());
    ui.videoNotAvailableText = caption.AddComponent<engine::Text>();
    // Hidden to begin with, so finding it active later shows that the request turned it on.
    caption.SetActive(false);
    VideoRewards& rewards = Start();
    Request(rewards);
    // One load from Start and one from the request that found no video.
    EXPECT_EQ(ads->Loads(), 2);
    EXPECT_TRUE(caption.activeSelf());
    // Being without a video does not call "not loaded" at once; that callback waits for the SDK to
    // report FailedToLoad.
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(MainController::instance->checkAd);
    EXPECT_EQ(ads->calls.back(), "LoadAd " + settings.rewardedVideoAdUnitId);
}

// With no UIGameController in the scene there is no caption to show, and the request must manage
// without one.
TEST_F(VideoRewardsTest, OffTheLevelScreenARequestWithNoVideoOnlyLoadsAgain) {
    VideoRewards& rewards = Start();
    Request(rewards);
    EXPECT_EQ(ads->Loads(), 2);
    EXPECT_TRUE(heard.empty());
}

// Neither request finds a video, and the second replaces the callbacks of the first, so the single
// failure is told to the latest asker alone.
TEST_F(VideoRewardsTest, AFailedLoadCallsTheLoadFailureCallbackOfTheLatestRequest) {
    VideoRewards& rewards = Start();
    rewards.ShowVideoReward(
        nullptr, [this] { heard.push_back("first"); }, nullptr);
    Request(rewards);
    ads->Emit(AdEvent::FailedToLoad);
    EXPECT_EQ(heard, (std::vector<std::string>{"not loaded"}));
}

// The close empties all three stored callbacks. Without that, the failed preload would call "not
// loaded" for a request already served, and later events would repeat its reward and close.
TEST_F(VideoRewardsTest, AServedRequestIsForgottenOnceItsVideoHasClosed) {
    VideoRewards& rewards = Start();
    ads->loaded = true;
    Request(rewards);
    ads->Emit(AdEvent::Closed);
    ads->Emit(AdEvent::FailedToLoad);  // the preload after the close
    ads->Emit(AdEvent::Rewarded);
    ads->Emit(AdEvent::Closed);
    EXPECT_EQ(heard, (std::vector<std::string>{"close"}));
    EXPECT_FALSE(rewards.actionClose);
    EXPECT_FALSE(rewards.actionRewardVideo);
    EXPECT_FALSE(rewards.actionNotLoadedVideo);
}

TEST_F(VideoRewardsTest, ARequestMadeByTheCloseCallbackKeepsItsCallbacks) {
    VideoRewards& rewards = Start();
    ads->loaded = true;
    // The callback makes a new request while the broker is still handling the close. The old
    // callbacks must therefore be cleared before this one is called; clearing them afterwards
    // would wipe the new request's, and heard would stay empty.
    rewards.ShowVideoReward(nullptr, nullptr, [&] { Request(rewards); });
    ads->Emit(AdEvent::Closed);  // the close asks again, with no video loaded
    ads->Emit(AdEvent::FailedToLoad);
    EXPECT_EQ(heard, (std::vector<std::string>{"not loaded"}));
}

TEST_F(VideoRewardsTest, CallbacksWhoseOwnerIsGoneAreDropped) {
    VideoRewards& rewards = Start();
    auto& owner = Make("Requester");
    ads->loaded = true;
    // The last argument names the owner whose life the callbacks depend on.
    rewards.ShowVideoReward([this] { heard.push_back("reward"); },
                            [this] { heard.push_back("not loaded"); },
                            [this] { heard.push_back("close"); }, &owner);
    engine::Destroy(owner);
    Step();  // the destroy takes effect at the end of the frame
    // Neither event reaches the destroyed owner's callbacks, yet the close still restores the time
    // scale and lowers the ad flag.
    ads->Emit(AdEvent::Rewarded);
    ads->Emit(AdEvent::Closed);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(engine::Time::timeScale, 1.0f) << "the broker's own work still happens";
    EXPECT_FALSE(MainController::instance->checkAd);

    // A live owner hears its callbacks.
    auto& live = Make("Requester2");
    // Show used up the earlier video, so the flag must be raised again before the next request.
    ads->loaded = true;
    rewards.ShowVideoReward([this] { heard.push_back("reward"); }, nullptr,
                            [this] { heard.push_back("close"); }, &live);
    ads->Emit(AdEvent::Rewarded);
    ads->Emit(AdEvent::Closed);
    EXPECT_EQ(heard, (std::vector<std::string>{"reward", "close"}));
}

// The second request comes while the first video plays and finds none loaded. It takes over the
// close callback but not the reward, so the player is given what the shown video promised: "shown
// reward" from the first request, then "close" from the second.
TEST_F(VideoRewardsTest, ARequestWithNoVideoKeepsTheRewardOfTheLastShownOne) {
    VideoRewards& rewards = Start();
    ads->loaded = true;
    rewards.ShowVideoReward([this] { heard.push_back("shown reward"); }, nullptr, nullptr);
    Request(rewards);  // no video now: its reward is not taken
    ads->Emit(AdEvent::Rewarded);
    ads->Emit(AdEvent::Closed);
    EXPECT_EQ(heard, (std::vector<std::string>{"shown reward", "close"}));
}

struct BadAds {
    const char* services;
};

void PrintTo(const BadAds& bad, std::ostream* out) {
    *out << bad.services;
}

// Stands apart from VideoRewardsTest because each case brings its own content folder and needs no
// ad service.
class BadAdSettings : public HeadlessTest, public ::testing::WithParamInterface<BadAds> {};

// One unusable entry empties all three ad settings, the good ones included: two of the rows hold a
// valid applicationIdentifier "a" beside a wrong type, and it still reads back as empty. The
// problem is reported once, not once per field.
TEST_P(BadAdSettings, LeaveEverySettingEmptyWithOneErrorLine) {
    ExpectErrors();
    TempDir content;
    content.Write("Services.json", GetParam().services);
    // The folder holds nothing but the malformed Services.json, so the settings can come from
    // nowhere else.
    engine::Resources::SetRoot(content.path());
    ServiceSettings settings = ServiceSettings::Load();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ads"));
    EXPECT_EQ(settings.adsApplicationIdentifier, "");
    EXPECT_EQ(settings.adsRewardApplicationIdentifier, "");
    EXPECT_EQ(settings.rewardedVideoAdUnitId, "");
}

INSTANTIATE_TEST_SUITE_P(
    Malformed, BadAdSettings,
    ::testing::Values(
        BadAds{R"({"ads": []})"}, BadAds{R"({"ads": {"applicationIdentifier": 5}})"},
        BadAds{R"({"ads": {"applicationIdentifier": "a", "rewardApplicationIdentifier": true}})"},
        BadAds{R"({"ads": {"applicationIdentifier": "a", "rewardedVideoAdUnitId": 1}})"}));

}  // namespace
}  // namespace leverleap::testing
