// The game's tuning values: defaults, the start-up fetch, and what reads see when.

#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/services/LocalRemoteConfig.h"
#include "engine/services/Services.h"
#include "engine/store/SettingsStore.h"
#include "game/profile/StoredKeys.h"
#include "game/services/LevelConfigCheck.h"
#include "game/services/ServicesFixture.h"

namespace leverleap::testing {
namespace {

using engine::Services;

// Runs the game's config wrapper against a local service whose server answer is a JSON file the
// test writes. A test installs the service with UseServer, then StartWrapperAndFetch adds the
// component and steps past the answer's delay, and static GetConfig reads show what is in force.
// The isInit flag and the stored record of activated values both outlive a component. A new start
// is therefore imitated by clearing isInit and installing a fresh service, in that order and
// before the first read.
class TuloRemoteConfigTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // The levels' shots, which a server's launch coefficients are judged against.
        engine::Resources::SetRoot(LEVERLEAP_TEST_CONTENT_DIR);
    }
    // An empty json gives the service no file, which the tests use as a start whose fetch fails. A
    // throttleLimit of 0 makes the very first fetch count as throttled.
    engine::LocalRemoteConfig& UseServer(const std::string& json, int throttleLimit = 5) {
        auto service = std::make_unique<engine::LocalRemoteConfig>(
            json.empty() ? "" : dir.Write("cfg.json", json), throttleLimit, 3600);
        auto& ref = *service;
        Services::SetRemoteConfig(std::move(service));
        return ref;
    }
    // Starts a wrapper component and runs until its fetch has come back.
    void StartWrapperAndFetch() {
        Make("RemoteConfig").AddComponent<TuloRemoteConfig>();
        Step();  // first frame: defaults, fetch, notification settings
        // The small extra over the latency makes sure the answer has arrived when the helper
        // returns, so callers can read fetched values straight away.
        StepSeconds(engine::LocalRemoteConfig::kLatencySeconds + 0.01);  // the answer arrives
    }
};

TEST_F(TuloRemoteConfigTest, AnOfflineFirstStartReadsEveryDefault) {
    // The server does offer hint_limited 5, so reading the default 2 below shows that the fetch
    // brought nothing, not that there was nothing to bring.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    UseServer(R"({"hint_limited": 5})");
    StartWrapperAndFetch();
    // Walks the wrapper's own table, so a newly added default is covered without touching this
    // loop.
    for (const auto& [key, value] : TuloRemoteConfig::Defaults()) {
        auto read = TuloRemoteConfig::GetConfig(key);
        // A default is either an int64_t or a string. get_if returns null for the string ones,
        // which sends them to the else branch.
        if (auto* n = std::get_if<int64_t>(&value))
            EXPECT_EQ(read.LongValue(), *n) << key;
        else
            EXPECT_EQ(read.StringValue(), std::get<std::string>(value)) << key;
    }
    EXPECT_EQ(TuloRemoteConfig::GetConfig("push_text").StringValue(),
              "Gems are fully loaded. Collect them now.");
    auto push = Events("sdk");
    ASSERT_EQ(push.size(), 1u);
    EXPECT_EQ(push[0]["service"], "local_notification");
    EXPECT_EQ(push[0]["call"], "updateConfig");
    EXPECT_EQ(push[0]["args"], nlohmann::json::parse(R"({"pushTime": 28800000,
        "pushText": "Gems are fully loaded. Collect them now.", "timeFromOpen": 28800000,
        "pushInterval": 86400000})"));
    // Pins the size and the first entry of the table, so adding or removing a default means
    // changing this number as well.
    EXPECT_EQ(TuloRemoteConfig::Defaults().size(), 17u);
    EXPECT_EQ(TuloRemoteConfig::Defaults().front().first, "daily_reward_limit");
}

// The first frame starts the fetch and reads push_text at once, while the answer is still
// kLatencySeconds away. The notification thus keeps the default text, and reads made after the
// answer see "Come back!".
TEST_F(TuloRemoteConfigTest, AFetchChangesLaterReadsButNotEarlierOnes) {
    UseServer(R"({"hint_limited": 5, "push_text": "Come back!"})");
    StartWrapperAndFetch();
    EXPECT_EQ(Events("sdk")[0]["args"]["pushText"], "Gems are fully loaded. Collect them now.")
        << "the notification settings were read right after the fetch started";
    EXPECT_EQ(TuloRemoteConfig::GetConfig("hint_limited").LongValue(), 5);
    EXPECT_EQ(TuloRemoteConfig::GetConfig("push_text").StringValue(), "Come back!");
}

// Goes through four starts in one test: a fetch brings 5, a failed fetch keeps 5, a good fetch
// replaces it with 7, and a last start finds 7 kept.
TEST_F(TuloRemoteConfigTest,
       TheLastActivatedValuesAreInForceFromTheNextStartUntilAFetchReplacesThem) {
    UseServer(R"({"hint_limited": 5, "push_text": "Come back!"})");
    StartWrapperAndFetch();

    // The next start has no network: no fetch succeeds, the kept values are read from the
    // first read on, the notification settings included.
    TuloRemoteConfig::isInit = false;
    // This service is new and has fetched nothing, so the 5 read next can only come from the
    // record stored by the previous start.
    UseServer("");
    EXPECT_EQ(TuloRemoteConfig::GetConfig("hint_limited").LongValue(), 5) << "before any fetch";
    // Kept values report themselves as remote ones, so a caller cannot mistake them for defaults.
    EXPECT_EQ(TuloRemoteConfig::GetConfig("hint_limited").source(),
              engine::ConfigValue::Source::Remote);
    StartWrapperAndFetch();
    // The event log runs on through all the starts of a test, so this start's notification
    // settings are the second entry, at index 1.
    ASSERT_EQ(Events("sdk").size(), 2u);
    EXPECT_EQ(Events("sdk")[1]["args"]["pushText"], "Come back!");
    EXPECT_EQ(TuloRemoteConfig::GetConfig("hint_limited").LongValue(), 5) << "after its failure";

    // A start whose fetch succeeds: the new values replace the kept ones, every key of them.
    TuloRemoteConfig::isInit = false;
    UseServer(R"({"hint_limited": 7})");
    // The server already holds 7, but until its answer is activated the kept 5 stays in force.
    EXPECT_EQ(TuloRemoteConfig::GetConfig("hint_limited").LongValue(), 5);
    StartWrapperAndFetch();
    EXPECT_EQ(TuloRemoteConfig::GetConfig("hint_limited").LongValue(), 7);
    // Activation replaces the whole set and does not merge: "Come back!" was kept until now, and
    // falls back to the default because the new answer lacks the key.
    EXPECT_EQ(TuloRemoteConfig::GetConfig("push_text").StringValue(),
              "Gems are fully loaded. Collect them now.")
        << "the server no longer sends it";
    TuloRemoteConfig::isInit = false;
    UseServer("");
    // Read with no fetch in this start, so it shows that the stored record was replaced too, not
    // just the values in memory.
    EXPECT_EQ(TuloRemoteConfig::GetConfig("hint_limited").LongValue(), 7);
    EXPECT_EQ(TuloRemoteConfig::GetConfig("push_text").StringValue(),
              "Gems are fully loaded. Collect them now.");
}

// Puts the record into the store by hand and reads with no wrapper and no frame, so the first
// GetConfig has to load and check it. A wrong type costs that key its value. Text cut off before
// its closing brace, or an array in place of an object, costs the whole record, so hint_limited
// reads 2.
TEST_F(TuloRemoteConfigTest, KeptValuesAreCheckedAsFetchedOnesAndADamagedRecordKeepsTheDefaults) {
    const struct {
        const char* kept;
        int64_t hint;
        const char* level;
        bool warns;
    } cases[] = {
        // (A launch value is in force only once judged against the levels: see
        // LevelConfigCheckTest.)
        {R"({"hint_limited": 4, "level_config_player": "0.5,1"})", 4, "0,1", false},
        {R"({"hint_limited": "lots", "level_config_player": "fast"})", 2, "0,1", true},
        {R"({"hint_limited": 4)", 2, "0,1", true},
        {R"([1, 2])", 2, "0,1", true},
    };
    for (const auto& c : cases) {
        engine::SettingsStore::SetString(keys::RemoteConfigValues, c.kept);
        TuloRemoteConfig::isInit = false;
        UseServer("");
        // Cleared after the set-up and before the first read, so the warnings counted below belong
        // to this case alone.
        log.Clear();
        EXPECT_EQ(TuloRemoteConfig::GetConfig("hint_limited").LongValue(), c.hint) << c.kept;
        EXPECT_EQ(TuloRemoteConfig::GetConfig("level_config_player").StringValue(), c.level)
            << c.kept;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning) > 0, c.warns) << c.kept;
    }
    log.Clear();
}

TEST_F(TuloRemoteConfigTest, AThrottledFetchActivatesNothing) {
    // With a limit of 0 the first fetch is already refused, so the server's 5 never arrives and
    // the default 2 stays.
    auto& service = UseServer(R"({"hint_limited": 5})", 0);
    StartWrapperAndFetch();
    EXPECT_EQ(service.Info().lastFetchFailureReason, engine::FetchFailureReason::Throttled);
    EXPECT_EQ(TuloRemoteConfig::GetConfig("hint_limited").LongValue(), 2);
}

// Values are judged key by key: the two unusable ones keep their defaults with a warning each,
// while the 3 in the same answer still comes into force.
TEST_F(TuloRemoteConfigTest, AValueTheGameCannotUseKeepsItsDefaultWithAWarning) {
    UseServer(R"({"level_config_player": "fast", "hint_limited": "lots",
                                  "offline_reward_gems_per_block": 3})");
    StartWrapperAndFetch();
    EXPECT_EQ(TuloRemoteConfig::GetConfig("level_config_player").StringValue(), "0,1");
    EXPECT_EQ(TuloRemoteConfig::GetConfig("hint_limited").LongValue(), 2);
    EXPECT_EQ(TuloRemoteConfig::GetConfig("offline_reward_gems_per_block").LongValue(), 3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'level_config_player'"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'hint_limited'"));
}

// Numbers the launch formula's floats cannot hold are no launch coefficients: refused as
// the server sends them, with the service's one warning, and never judged against levels.
TEST_F(TuloRemoteConfigTest, LaunchCoefficientsThatAreNotFiniteAreRefusedAsTheyCome) {
    // Tries infinity, not-a-number and overflow, with the bad number in either place. 1e39 fits a
    // double but not a float, whose largest value is about 3.4e38, so checking it as a double
    // alone would let it through.
    for (const char* value : {"inf,1", "1,nan", "1e39,1", "1,-1e39"}) {
        SCOPED_TRACE(value);
        // Each value needs a start of its own; the flag is cleared before the new service goes in,
        // so the defaults are registered with that service.
        TuloRemoteConfig::isInit = false;
        log.Clear();
        UseServer(std::string(R"({"level_config_player": ")") + value + R"("})");
        StartWrapperAndFetch();
        EXPECT_EQ(TuloRemoteConfig::GetConfig("level_config_player").StringValue(), "0,1");
        // Nothing waits to be judged, so the refusal happened on arrival and not in the later
        // check against the levels.
        EXPECT_FALSE(LevelConfigCheck::Pending());
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'level_config_player'"));
    }
}

// Counts what the wrapper asks of the service.
struct CountingService : engine::LocalRemoteConfig {
    // Both overrides count and then pass the call on, so the service still behaves as its base
    // class does.
    int defaultsSet = 0, fetches = 0;
    void SetDefaults(const std::map<std::string, engine::ConfigDefault>& d) override {
        ++defaultsSet;
        LocalRemoteConfig::SetDefaults(d);
    }
    void FetchAsync(double cache, std::function<void(const engine::FetchTask&)> done) override {
        ++fetches;
        LocalRemoteConfig::FetchAsync(cache, std::move(done));
    }
};

// The early read and both wrappers share one registration of the defaults, which isInit guards, so
// SetDefaults is counted once. Fetching is not shared: each wrapper starts its own, which gives
// two.
TEST_F(TuloRemoteConfigTest, TwoWrappersRegisterTheDefaultsOnceAndFetchTwice) {
    auto service = std::make_unique<CountingService>();
    CountingService& counting = *service;
    Services::SetRemoteConfig(std::move(service));
    EXPECT_EQ(TuloRemoteConfig::GetConfig("hint_limited").LongValue(), 2)
        << "a read before any wrapper starts still sees the default";
    Make("A").AddComponent<TuloRemoteConfig>();
    Make("B").AddComponent<TuloRemoteConfig>();
    Step(2);
    EXPECT_EQ(counting.defaultsSet, 1);
    EXPECT_EQ(counting.fetches, 2);
}

}  // namespace
}  // namespace leverleap::testing
