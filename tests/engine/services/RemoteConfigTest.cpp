// The local remote-configuration service: defaults, fetches, activation, throttling.

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/services/LocalRemoteConfig.h"
#include "support/HeadlessTest.h"
#include "support/TempDir.h"

namespace leverleap::testing {
namespace {

using engine::ConfigValue;
using engine::LastFetchStatus;
using engine::LocalRemoteConfig;

// Runs a file-backed configuration service through its cycle: defaults are set, a fetch reads the
// file, its outcome arrives after a fixed latency, and fetched values count only once activated.
// The fixture holds the clock setting, a temporary folder for the files and a typed set of
// defaults shared by the tests. Its helper starts a fetch and steps the frames until the
// completion has run, so tests can look at the status straight afterwards.
class RemoteConfigTest : public HeadlessTest {
protected:
    void SetUp() override {
        // A set clock makes fetch and throttle times exact enough to compare as text.
        engine::Clock::SetNow(*engine::DateTime::Parse("2026-12-23T10:00:00"));
    }
    TempDir dir;
    // The type of a default decides how a fetched value is read: a whole number for the first key,
    // text for the other two.
    std::map<std::string, engine::ConfigDefault> defaults{
        {"hint_limited", int64_t{2}},
        {"push_text", std::string("Gems are ready.")},
        {"level_config_player", std::string("0,1")}};

    // Fetches, lets the completion reach the main thread, and says how often it ran.
    int FetchAndWait(LocalRemoteConfig& config, double cache = 0) {
        int completions = 0;
        config.FetchAsync(cache, [&](const engine::FetchTask&) { ++completions; });
        // The step must outlast the latency: the callback holds the local counter by reference,
        // and a completion after the return would write to a dead variable.
        StepSeconds(LocalRemoteConfig::kLatencySeconds + 0.01);
        return completions;
    }
};

TEST_F(RemoteConfigTest, DefaultsHoldUntilAFetchIsActivated) {
    LocalRemoteConfig config(dir.Write("cfg.json", R"({"hint_limited": 5, "extra": "x"})"));
    config.SetDefaults(defaults);
    EXPECT_EQ(config.GetValue("hint_limited").LongValue(), 2);
    EXPECT_EQ(config.GetValue("push_text").StringValue(), "Gems are ready.");
    // A key with neither a default nor a fetched value still gives a value, marked by its source
    // as static.
    EXPECT_EQ(config.GetValue("nobody").source(), ConfigValue::Source::Static);

    EXPECT_EQ(FetchAndWait(config), 1);
    EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_EQ(config.GetValue("hint_limited").LongValue(), 2) << "fetched, not yet active";
    EXPECT_TRUE(config.ActivateFetched());
    EXPECT_EQ(config.GetValue("hint_limited").LongValue(), 5);
    EXPECT_EQ(config.GetValue("hint_limited").source(), ConfigValue::Source::Remote);
    EXPECT_EQ(config.GetValue("extra").StringValue(), "x");
    EXPECT_EQ(config.Info().fetchTime.ToIso(), "2026-12-23T10:00:00");
}

TEST_F(RemoteConfigTest, FetchesFailWithoutAServerANetworkOrAUsableFile) {
    std::string deep(200, '[');
    struct Case {
        const char* name;
        std::string file;
        bool offline;
    };
    const Case cases[] = {
        {"no server", "", false},
        {"offline", dir.Write("ok.json", R"({"hint_limited": 5})"), true},
        {"missing file", dir / "missing.json", false},
        {"not JSON", dir.Write("bad.json", "{hint"), false},
        {"not an object", dir.Write("list.json", "[1, 2]"), false},
        {"nested too deep", dir.Write("deep.json", "{\"a\": " + deep + "}"), false},
    };
    // Reachability is set on every pass, so the offline row does not spill into the rows after it.
    // The new service in each pass starts with nothing fetched, which is why activation must
    // return false.
    for (const Case& c : cases) {
        engine::Application::SetInternetReachability(
            c.offline ? engine::NetworkReachability::NotReachable
                      : engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        LocalRemoteConfig config(c.file);
        config.SetDefaults(defaults);
        EXPECT_EQ(FetchAndWait(config), 1) << c.name << ": the completion runs whatever happens";
        EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Failure) << c.name;
        EXPECT_FALSE(config.ActivateFetched()) << c.name;
        EXPECT_EQ(config.GetValue("hint_limited").LongValue(), 2) << c.name;
    }
}

TEST_F(RemoteConfigTest, AValueThatDoesNotFitItsKeyKeepsTheDefault) {
    LocalRemoteConfig config(dir.Write(
        "cfg.json",
        R"({"hint_limited": "many", "push_text": 12, "level_config_player": "fast", "offline": "30"})"));
    // This must be added before the defaults are handed over: the whole-number default is what
    // turns the fetched text \"30\" into 30.
    defaults["offline"] = int64_t{120};
    config.SetDefaults(defaults);
    // The validator may take the string out of the variant directly because this key's default is
    // text. \"fast\" has no comma and is turned down, so \"0,1\" stays.
    config.SetValidator("level_config_player", [](const engine::ConfigDefault& v) {
        return std::get<std::string>(v).find(',') != std::string::npos;
    });
    FetchAndWait(config);
    config.ActivateFetched();
    EXPECT_EQ(config.GetValue("hint_limited").LongValue(), 2);
    EXPECT_EQ(config.GetValue("hint_limited").source(), ConfigValue::Source::Default);
    EXPECT_EQ(config.GetValue("level_config_player").StringValue(), "0,1");
    EXPECT_EQ(config.GetValue("push_text").StringValue(), "12");
    EXPECT_EQ(config.GetValue("offline").LongValue(), 30) << "a number written as text is a number";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'hint_limited' is not a whole number"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'level_config_player'"));
}

TEST_F(RemoteConfigTest, FetchesBeyondTheLimitAreThrottledAndTheCacheServesRecentOnes) {
    std::string file = dir.Write("cfg.json", R"({"hint_limited": 5})");
    // Allows two fetches in 600 s, so the third one below is refused.
    LocalRemoteConfig config(file, 2, 600);
    config.SetDefaults(defaults);
    FetchAndWait(config);
    FetchAndWait(config);
    EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Success);
    FetchAndWait(config);
    EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(config.Info().lastFetchFailureReason, engine::FetchFailureReason::Throttled);
    // 10:00:00 plus the 600 s window is 10:10:00. The three fetches take under a second together,
    // which the whole-second text does not show.
    EXPECT_EQ(config.Info().throttledEndTime.ToIso(), "2026-12-23T10:10:00");

    // Within the cache time nothing reaches the server, so nothing is throttled either.
    dir.Write("cfg.json", R"({"hint_limited": 9})");
    // The last good fetch is less than a second old, well within 1800 s, so it is served again.
    // The status returns to success, yet activation gives 5 although the file already says 9.
    FetchAndWait(config, 1800);
    EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Success);
    config.ActivateFetched();
    EXPECT_EQ(config.GetValue("hint_limited").LongValue(), 5);

    // 601 s is just past the 600 s window, so a fetch with no cache time reaches the file again
    // and brings the 9.
    engine::Clock::Advance(601);
    FetchAndWait(config);
    config.ActivateFetched();
    EXPECT_EQ(config.GetValue("hint_limited").LongValue(), 9);
}

TEST_F(RemoteConfigTest, TheOutcomeArrivesAFixedTimeAfterTheFetchHoweverFastTheRead) {
    LocalRemoteConfig config(dir.Write("cfg.json", R"({"hint_limited": 5})"));
    config.SetDefaults(defaults);
    Step(10);
    int completedAt = -1;
    config.FetchAsync(0, [&](const engine::FetchTask&) { completedAt = engine::Time::frameCount; });
    config.WaitForFetches();  // the file is long read; the answer still waits its turn
    // Forty frames leave room beyond the expected one: at 100 frames a second, 0.25 s is 25
    // frames, so the completion should note 10 + 25 = 35.
    Step(40);
    // Run at the start of the first frame 0.25 s on, before that frame counts itself.
    EXPECT_EQ(completedAt, 10 + static_cast<int>(LocalRemoteConfig::kLatencySeconds * 100));
}

TEST_F(RemoteConfigTest, ACompletionAfterTheServiceIsGoneIsDropped) {
    bool ran = false;
    {
        LocalRemoteConfig config(dir.Write("cfg.json", R"({"hint_limited": 5})"));
        // The flag is declared outside the block so that it outlives the service. The block ends
        // before any frame is stepped, so the answer is still pending when the service is
        // destroyed.
        config.FetchAsync(0, [&](const engine::FetchTask&) { ran = true; });
    }
    StepSeconds(1);
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace leverleap::testing
