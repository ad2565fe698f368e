// The game killed with SIGKILL at random moments of scripted home-screen sessions: the
// offline reward taken, the calendar's day claimed, quest steps claimed, a hero bought with
// gems, one chosen, videos watched for gems and toward a hero, the random box opened. Each
// session is a day after the last on the same profile (a fresh one every few sessions, so
// that there is always something left to buy). After every kill the profile passes SQLite's
// integrity check, opens in the game without a word, and keeps its books: the gems are the
// credits less the costs of exactly the operations it holds, each claim stored with its
// gems and each purchase with its hero and its price, none stored twice, and nothing lost
// that was on disk before the kill.
//
// LEVERLEAP_HOME_KILL_POINTS sets how many kills (200 unless set; 16 in sanitizer builds, to
// keep the whole suite within a minute and a half on two cores there).

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "game/profile/StoredKeys.h"
#include "reliability/HomeSession.h"
#include "reliability/ReliabilitySupport.h"
#include "support/TempDir.h"

namespace leverleap::testing {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

int KillPoints() {
    if (const char* set = std::getenv("LEVERLEAP_HOME_KILL_POINTS"))
        return std::max(1, std::atoi(set));
#if defined(LEVERLEAP_SANITIZED)
    return 16;
#else
    return 200;
#endif
}

constexpr int kSessionsPerProfile = 10;

/// The frame of an event line, or -1.
int FrameOf(const std::string& line) {
    const auto at = line.find("\"frame\":");
    return at == std::string::npos ? -1 : std::atoi(line.c_str() + at + 8);
}

/// True once the event log holds a whole line with marker from frame minFrame on.
bool Logged(const fs::path& events, const std::string& marker, int minFrame) {
    auto text = engine::ReadTextFile(events);
    if (!text) return false;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line.back() == '}' && line.find(marker) != std::string::npos &&
            FrameOf(line) >= minFrame)
            return true;
    return false;
}

/// The first frame an operation's event may come in: a script line runs in the frame whose
/// time reaches it, which the sum of frame times may reach a frame early.
int OpFrame(const HomePlan::Op& op) {
    return static_cast<int>(op.at * 100 + 0.5) - 2;
}

class HomeKillTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SettingsStore::Reset();
        content = HomeContent::Load(LEVERLEAP_TEST_CONTENT_DIR);
        ASSERT_TRUE(content.loaded()) << "the shipped content cannot be read";
    }
    void TearDown() override { engine::SettingsStore::Reset(); }

    /// The profile on disk as a store, or an empty one when there is none.
    StoreJson OnDisk(std::string& error) {
        if (!fs::exists(profile / "profile.db")) return StoreJson::object();
        auto values = ReadProfile(profile / "profile.db", error);
        return values ? StoreOf(*values) : StoreJson();
    }

    struct Session {
        HomePlan plan;
        fs::path events;
        std::vector<std::string> args;
    };

    Session Prepare(int number, const StoreJson& before, const engine::DateTime& clock) {
        Session s;
        const std::string name = "h" + std::to_string(number);
        s.plan = PlanHomeSession(content, before, clock, dir / (name + "-checkpoint"));
        s.events = dir.path() / (name + ".ndjson");
        const std::string script = dir.Write(name + ".jsonl", s.plan.script);
        s.args = {"--headless",
                  "--ads",
                  "fill",
                  "--seconds",
                  std::to_string(s.plan.seconds),
                  "--clock",
                  clock.ToIso(),
                  "--profile",
                  profile.string(),
                  "--events",
                  s.events.string(),
                  "--script",
                  script};
        return s;
    }

    /// The latest state dump of the session that reached the disk whole.
    static std::optional<StoreJson> LatestCheckpoint(const HomePlan& plan) {
        std::optional<StoreJson> latest;
        for (const std::string& file : plan.checkpoints)
            if (auto dump = engine::ReadJsonFile(file); dump && dump->contains("store"))
                latest = (*dump)["store"];
        return latest;
    }

    HomeContent content;
    TempDir dir;
    fs::path profile = dir.path() / "profile0";
};

TEST_F(HomeKillTest, EveryKillKeepsTheGemsAndWhatTheyBoughtInStep) {
    const int kills = KillPoints();
    std::mt19937 random(20261224);
    const engine::DateTime start = *engine::DateTime::Parse("2026-12-01T09:00:00");
    int day = 0;  // sessions on this profile so far
    auto nextClock = [&] { return start.AddDays(day).AddSeconds(600.0 * day); };

    // How long a whole session runs here, from the first session of a profile played to
    // its end.
    std::string error;
    Session calibration = Prepare(0, StoreJson::object(), nextClock());
    const auto began = Clock::now();
    {
        ProgramProcess whole(calibration.args, nullptr, dir / "h0.err");
        ASSERT_TRUE(whole.started());
        ASSERT_EQ(whole.Wait(), 0) << engine::ReadTextFile(dir / "h0.err").value_or("");
    }
    const double sessionMicros =
        std::chrono::duration<double, std::micro>(Clock::now() - began).count();
    ++day;
    StoreJson before = OnDisk(error);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_TRUE(LedgerFaults(content, before).empty());
    ASSERT_EQ(StoreInt(before, keys::DAILY_LOGIN_GEM), content.days[0].gems)
        << "the first session no longer claims the calendar";

    std::map<std::string, int> operations;  // operations stored, by kind
    auto tally = [&](const StoreJson& was, const StoreJson& is) {
        const auto a = Progress(content, was), b = Progress(content, is);
        auto grew = [&](const std::string& what) { return b.at(what) - a.at(what); };
        operations["offline reward"] += grew(keys::OFFLINE_REWARD_GEM) > 0;
        operations["calendar day"] += grew("calendar days claimed");
        // The day's gem videos start again from 0 on a new day: the session's videos are
        // the count it left, less the count before it on the same day; each paid its gems.
        const bool sameDay = was.value(keys::COUNT_VIEWBUTTON_REWARD_DAY, std::string()) ==
                             is.value(keys::COUNT_VIEWBUTTON_REWARD_DAY, std::string());
        const int videos = StoreInt(is, keys::COUNT_VIEWBUTTON_REWARD) -
                           (sameDay ? StoreInt(was, keys::COUNT_VIEWBUTTON_REWARD) : 0);
        EXPECT_EQ(StoreInt(is, keys::WATCH_ADS_GEM) - StoreInt(was, keys::WATCH_ADS_GEM),
                  content.gemReward * videos)
            << "video gems out of step with the day's count";
        operations["gem video"] += videos;
        operations["quest claim"] += grew(keys::QUEST_GEM) > 0;
        operations["hero"] += grew(keys::COLLECTED_CHARACTER);
        operations["hero choice"] +=
            StoreInt(is, keys::CHARACTER_CHOICED, 20) != StoreInt(was, keys::CHARACTER_CHOICED, 20);
    };
    tally(StoreJson::object(), before);  // the first session's, played whole
    int killed = 0, afterOperation = 0, sessions = 1;
    int profiles = 1;
    for (int kill = 1; killed < kills && kill <= 2 * kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill) + " of " + std::to_string(kills) +
                     ", profile " + std::to_string(profiles) + ", day " + std::to_string(day));
        if (day == kSessionsPerProfile) {
            profile = dir.path() / ("profile" + std::to_string(profiles++));
            day = 0;
            before = StoreJson::object();
        }
        Session session = Prepare(kill, before, nextClock());
        ++day;
        ++sessions;
        const std::string err = dir / ("h" + std::to_string(kill) + ".err");
        ProgramProcess game(session.args, nullptr, err);
        ASSERT_TRUE(game.started());
        // Half the kills at any moment of the session; half just after one of its operations
        // was logged, while that frame's changes are on their way to the disk.
        const auto& ops = session.plan.ops;
        if (kill % 2 || ops.empty()) {
            std::uniform_real_distribution<double> at(0.0, sessionMicros);
            std::this_thread::sleep_for(std::chrono::microseconds(static_cast<int>(at(random))));
        } else {
            const auto& op = ops[std::uniform_int_distribution<size_t>(0, ops.size() - 1)(random)];
            const auto deadline =
                Clock::now() + std::chrono::microseconds(static_cast<int>(sessionMicros * 3));
            while (!Logged(session.events, op.marker, OpFrame(op)) && game.running() &&
                   Clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            std::this_thread::sleep_for(
                std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(random)));
            ++afterOperation;
        }
        const bool whole = !game.Kill();
        if (whole) {
            // Its end came first: then it did all it planned, which shows that the plans
            // still match the home screen.
            ASSERT_EQ(game.Wait(), 0) << engine::ReadTextFile(err).value_or("");
            for (const HomePlan::Op& op : ops)
                EXPECT_TRUE(Logged(session.events, op.marker, OpFrame(op)))
                    << op.marker << " at " << op.at << " never logged";
        } else {
            ++killed;
        }

        const fs::path db = profile / "profile.db";
        ASSERT_EQ(IntegrityCheck(db), "ok");
        {
            engine::Log::Capture log;
            ASSERT_TRUE(engine::SettingsStore::Open(db, error)) << error;
            EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << "the game would complain";
            EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
            engine::SettingsStore::Close();
        }
        StoreJson now = OnDisk(error);
        ASSERT_TRUE(error.empty()) << error;

        // The books balance, whatever was stored.
        for (const std::string& fault : LedgerFaults(content, now)) ADD_FAILURE() << fault;

        // Nothing lost that was stored before the session or before its last trip to the
        // background; nothing gained that the session did not do.
        const auto was = Progress(content, before), is = Progress(content, now);
        for (const auto& [what, value] : was)
            EXPECT_GE(is.at(what), value) << what << ": stored before this session, lost";
        if (auto checkpoint = LatestCheckpoint(session.plan)) {
            for (const auto& [what, value] : Progress(content, *checkpoint))
                EXPECT_GE(is.at(what), value) << what << ": on disk before the kill, lost";
            if (StoreInt(*checkpoint, keys::CHARACTER_CHOICED, 20) !=
                StoreInt(before, keys::CHARACTER_CHOICED, 20)) {
                EXPECT_EQ(StoreInt(now, keys::CHARACTER_CHOICED, 20),
                          StoreInt(*checkpoint, keys::CHARACTER_CHOICED, 20))
                    << "a hero choice on disk before the kill was lost";
            }
        }
        const HomePlan& plan = session.plan;
        auto grew = [&](const std::string& what) { return is.at(what) - was.at(what); };
        auto once = [&](const std::string& what, int amount) {
            const int by = grew(what);
            EXPECT_TRUE(by == amount || (by == 0 && !whole))
                << what << " grew by " << by << ", the session's operation pays " << amount;
        };
        once(keys::OFFLINE_REWARD_GEM, plan.offlineGems);
        once(keys::DAILY_LOGIN_GEM, plan.calendarGems);
        once("calendar days claimed", plan.calendarDays);
        once(keys::WATCH_ADS_GEM, plan.videoGems);
        once(keys::QUEST_GEM, plan.questGems);
        int boxHeroes = 0;
        for (const HomeContent::Hero& h : content.heroes) {
            // The starter heroes are the first start's, owned at every start.
            if (!grew("hero " + std::to_string(h.id) + " owned") ||
                h.typeBuy == HomeContent::kStarter)
                continue;
            EXPECT_TRUE(plan.newHeroes.count(h.id)) << "hero " << h.id << " came from nowhere";
            boxHeroes += h.typeBuy == HomeContent::kOpenRandom;
        }
        EXPECT_LE(boxHeroes, 1) << "one box opened, more heroes won";
        const int selected = StoreInt(now, keys::CHARACTER_CHOICED, 20);
        EXPECT_TRUE(selected == StoreInt(before, keys::CHARACTER_CHOICED, 20) ||
                    selected == plan.choice)
            << "hero " << selected << " selected, the session chose " << plan.choice;
        tally(before, now);
        before = std::move(now);
        if (::testing::Test::HasFatalFailure()) return;
    }
    EXPECT_EQ(killed, kills) << "too many sessions ended before their kill";
    for (const char* what :
         {"offline reward", "calendar day", "gem video", "quest claim", "hero", "hero choice"})
        EXPECT_GT(operations[what], 0) << "no session stored a " << what;
    RecordProperty("kills", killed);
    std::printf(
        "%d kills survived in %d sessions on %d profiles, %d just after an operation;"
        " operations stored:",
        killed, sessions, profiles, afterOperation);
    for (const auto& [what, count] : operations) std::printf(" %s %d,", what.c_str(), count);
    std::printf("\n");
}

// A session killed once its offline reward was taken and on disk: the next start, ten
// minutes on, must offer only those ten minutes, not the time the claim already paid for
// (the claim restarts the offline clock in its own frame).
TEST_F(HomeKillTest, AKilledOfflineClaimIsNotPaidAgain) {
    const engine::DateTime first = *engine::DateTime::Parse("2026-12-01T09:00:00");
    std::string error;
    // A first start sets the offline clock going.
    Session fresh = Prepare(0, StoreJson::object(), first);
    {
        ProgramProcess run(fresh.args);
        ASSERT_EQ(run.Wait(), 0);
    }
    // A day on, the reward is taken; the game dies as soon as the claim is on disk.
    const engine::DateTime claimAt = first.AddDays(1).AddSeconds(3600);
    Session claim = Prepare(1, OnDisk(error), claimAt);
    ASSERT_EQ(claim.plan.offlineGems, HomeContent::kOfflineCap);
    {
        ProgramProcess run(claim.args);
        const auto deadline = Clock::now() + std::chrono::seconds(30);
        while (StoreInt(OnDisk(error), keys::OFFLINE_REWARD_GEM) == 0 && run.running() &&
               Clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        ASSERT_TRUE(run.Kill()) << "the session ended before the kill";
    }
    StoreJson afterKill = OnDisk(error);
    ASSERT_EQ(StoreInt(afterKill, keys::OFFLINE_REWARD_GEM), HomeContent::kOfflineCap);
    ASSERT_EQ(StoreInt(afterKill, keys::OfflineRewardReward), 0);
    // Ten minutes later: five blocks of 120 s away since the claim, at most.
    TempDir later;
    const std::string dump = later / "dump.json";
    ProgramProcess next({"--headless", "--seconds", "0.05", "--clock",
                         claimAt.AddSeconds(600).ToIso(), "--profile", profile.string(), "--events",
                         later / "events.ndjson", "--dump-state", dump});
    ASSERT_EQ(next.Wait(), 0);
    auto state = engine::ReadJsonFile(dump);
    ASSERT_TRUE(state);
    EXPECT_LE(StoreInt((*state)["store"], keys::OfflineRewardReward),
              600 / HomeContent::kOfflineBlock + 1)
        << "the day the killed claim paid for is offered again";
}

}  // namespace
}  // namespace leverleap::testing
