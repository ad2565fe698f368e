// Reading scripts, and what their actions do to a running game.

#include <gmock/gmock.h>

#include "app/Script.h"
#include "app/ScriptPlayer.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/services/Services.h"
#include "engine/services/SimulatedAdNetwork.h"
#include "support/HeadlessTest.h"

namespace leverleap::testing {
namespace {

using Kind = ScriptAction::Kind;

// Fixes the file name to "s.jsonl", so an error from any test that uses this helper starts with
// "s.jsonl:" and the number of the line at fault.
std::optional<Script> Parse(const std::string& text, std::string& error) {
    return ParseScript(text, "s.jsonl", error);
}

// One script holds each form an action can take, and the result is checked by index. The order of
// the vector is therefore the order of the lines, and a line added in the middle moves the indexes
// below it.
TEST(ScriptParse, ReadsEveryKindOfAction) {
    std::string error;
    auto script = Parse(
        "{\"at\": 1.0, \"pointer\": \"down\", \"x\": 640, \"y\": 600}\n"
        "{\"at\": 1.0, \"pointer\": \"down\", \"target\": \"TapButton\"}\n"
        "{\"at\": 2.5, \"pointer\": \"up\"}\n"
        "{\"at\": 3.0, \"click\": \"OnResetClick\"}\n"
        "\r\n"
        "{\"at\": 4.0, \"key\": \"Escape\"}\n"
        "{\"at\": 5.0, \"app\": \"focus-lost\"}\n"
        "{\"at\": 6.0, \"clock\": \"-600\"}\n"
        "{\"at\": 6.5, \"clock\": \"2027-01-01T00:00:00\"}\n"
        "{\"at\": 8.0, \"dump\": \"mid.json\"}\n",
        error);
    // Both assertions are fatal because the code below them dereferences the optional and indexes
    // up to a[8].
    ASSERT_TRUE(script) << error;
    const auto& a = script->actions;
    ASSERT_EQ(a.size(), 9u);
    EXPECT_EQ(a[0].kind, Kind::PointerDown);
    EXPECT_EQ(a[0].point->y, 600);
    EXPECT_EQ(a[1].target, "TapButton");
    EXPECT_EQ(a[2].kind, Kind::PointerUp);
    // A release carries no position of its own, so the optional point stays empty instead of
    // defaulting to 0,0.
    EXPECT_FALSE(a[2].point);
    EXPECT_EQ(a[3].kind, Kind::Click);
    EXPECT_EQ(a[4].line, 6) << "lines are counted in the file, blank ones too";
    EXPECT_EQ(a[4].key, engine::KeyCode::Escape);
    EXPECT_EQ(a[5].app, ScriptAction::AppEvent::FocusLost);
    // The form of the string decides the kind: a signed number such as "-600" moves the clock by
    // that many seconds, and an ISO date sets it.
    EXPECT_EQ(a[6].kind, Kind::ClockShift);
    EXPECT_EQ(a[6].clockSeconds, -600);
    EXPECT_EQ(a[7].kind, Kind::ClockSet);
    EXPECT_EQ(a[7].clockTime.year, 2027);
    EXPECT_EQ(a[8].dumpFile, "mid.json");
}

// A single bad line makes ParseScript refuse the whole script, even when the line before it is
// good. The message must start with the file and line and contain a fragment of the reason, so the
// rest of the wording may change freely.
TEST(ScriptParse, ABadLineIsNamedWithItsReason) {
    struct Case {
        const char* line;
        const char* reason;
    };
    // Each entry breaks one rule. The numbers sit just outside the limits: x 1300 on a screen 1280
    // wide, and 23:59:59 on the last day of 1969. The last two entries are not valid JSON, so they
    // ask only for the file and line, not for a particular reason.
    const Case cases[] = {
        {"[1, 2]", "one JSON object"},
        {"{\"pointer\": \"down\", \"x\": 1, \"y\": 1}", "missing \"at\""},
        {"{\"at\": -1, \"key\": \"Escape\"}", "must not be negative"},
        {"{\"at\": 1}", "no action"},
        {"{\"at\": 1, \"key\": \"Escape\", \"click\": \"A\"}", "one action per line"},
        {"{\"at\": 1, \"pointer\": \"sideways\"}", "\"down\" or \"up\""},
        {"{\"at\": 1, \"pointer\": \"down\"}", "needs \"x\" and \"y\" or a \"target\""},
        {"{\"at\": 1, \"pointer\": \"down\", \"x\": 1}", "go together"},
        {"{\"at\": 1, \"pointer\": \"down\", \"x\": 1300, \"y\": 1}", "1280 x 720"},
        {"{\"at\": 1, \"pointer\": \"down\", \"x\": 1, \"y\": 1, \"target\": \"B\"}", "not both"},
        {"{\"at\": 1, \"key\": \"F13\"}", "unknown key"},
        {"{\"at\": 1, \"app\": \"sleep\"}", "\"app\" is pause"},
        {"{\"at\": 1, \"clock\": \"soon\"}", "\"clock\" is"},
        {"{\"at\": 1, \"clock\": 600}", "must be a string"},
        {"{\"at\": 1, \"clock\": \"1969-12-31T23:59:59\"}", "outside the years 1970 to 9999"},
        {"{\"at\": 1, \"ad\": \"skip\"}", "\"ad\" is \"finish\" or \"close\""},
        {"{\"at\": 1, \"key\": \"Escape\", \"extra\": 1}", "unexpected field \"extra\""},
        {"{\"at\": 1, \"key\": ", "s.jsonl:2:"},
        {"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[", "s.jsonl:2:"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto script =
            Parse(std::string("{\"at\": 0, \"key\": \"Space\"}\n") + c.line + "\n", error);
        EXPECT_FALSE(script) << c.line;
        // Finding the text at position 0 with rfind is a prefix test: the place must open the
        // message, not merely occur in it.
        EXPECT_EQ(error.rfind("s.jsonl:2: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.line << " -> " << error;
    }
}

class ScriptPlayTest : public HeadlessTest {
protected:
    // One "file@frame" entry for each dump action, recorded by the callback in Play in place of a
    // written file.
    std::vector<std::string> dumps;
    // Runs frames the way a headless run does: due actions first, then the frame.
    void Play(const std::string& text, int frames) {
        // A fatal assertion in here leaves Play only. The calling test still goes on to its own
        // checks.
        std::string error;
        auto script = ParseScript(text, "s.jsonl", error);
        ASSERT_TRUE(script) << error;
        ScriptPlayer player(*script, [&](const std::string& file, std::string&) {
            // Actions are applied before Step, so the frame count recorded here is that of the
            // last finished frame, not of the one about to run.
            dumps.push_back(file + "@" + std::to_string(engine::Time::frameCount));
            return true;
        });
        // Script time is f * 0.01 and starts again with each call of Play, whatever was stepped
        // before. An action at 0.05 is applied just before the fifth frame of this call.
        for (int f = 1; f <= frames; ++f) {
            ASSERT_TRUE(player.ApplyDue(f * 0.01, error)) << error;
            Step();
        }
    }
};

TEST_F(ScriptPlayTest, PointerPressesArriveInTheFrameOfTheirTime) {
    // Polls the input in Update, as a game component does, and notes the frame in which each edge
    // is seen. An edge that lasted two frames would show up twice in the list.
    struct Watch : engine::Component {
        std::vector<std::string> seen;
        void Update() override {
            auto frame = std::to_string(engine::Time::frameCount);
            if (engine::Input::GetMouseButtonDown(0)) {
                auto p = engine::Input::mousePosition();
                seen.push_back("down " + frame + " " + std::to_string(int(p.x)) + "," +
                               std::to_string(int(p.y)));
            }
            if (engine::Input::GetMouseButtonUp(0)) seen.push_back("up " + frame);
            if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) seen.push_back("esc " + frame);
            if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) seen.push_back("esc up " + frame);
        }
    };
    auto& watch = Make().AddComponent<Watch>();
    Play(
        "{\"at\": 0.05, \"pointer\": \"down\", \"x\": 640, \"y\": 600}\n"
        "{\"at\": 0.1, \"pointer\": \"up\"}\n"
        "{\"at\": 0.1, \"key\": \"Escape\"}\n"
        "{\"at\": 0.2, \"dump\": \"a.json\"}\n",
        30);
    // Time 0.05 falls due at f = 5 and 0.1 at f = 10. The script has no release for a key, yet
    // "esc up 11" is expected: a scripted key goes down for one frame and comes up in the next.
    EXPECT_EQ(watch.seen,
              (std::vector<std::string>{"down 5 640,600", "up 10", "esc 10", "esc up 11"}));
    // The dump at 0.2 is applied at f = 20, before that frame's Step, so the count still reads 19.
    EXPECT_EQ(dumps, (std::vector<std::string>{"a.json@19"}));
}

TEST_F(ScriptPlayTest, ClockJumpsAndApplicationEvents) {
    engine::Clock::SetNow(*engine::DateTime::Parse("2026-12-23T10:00:00"));
    Play(
        "{\"at\": 0.5, \"clock\": \"+600\"}\n"
        "{\"at\": 0.5, \"app\": \"pause\"}\n",
        100);
    // 10:00:00 plus 600 seconds gives 10:10:00, and 100 frames of 0.01 s add the last second. The
    // frames after the pause at 0.5 count too, so the simulated clock runs on while the
    // application is paused.
    EXPECT_EQ(engine::Clock::Now().ToIso(), "2026-12-23T10:10:01")
        << "one simulated second plus the ten-minute jump";
    EXPECT_TRUE(engine::Application::isPaused());
}

// Either action ends the video with OnAdClosed as the last event. Only "finish" brings
// OnAdRewarded before it.
TEST_F(ScriptPlayTest, AdActionsFinishOrCloseTheShowingVideo) {
    for (const char* action : {"finish", "close"}) {
        std::vector<std::string> events;
        auto ads = std::make_unique<engine::SimulatedAdNetwork>();
        ads->SetListener([&](engine::AdEvent e) { events.push_back(engine::AdEventName(e)); });
        // The reference is taken before the move, because the local pointer is empty once Services
        // owns the network.
        engine::SimulatedAdNetwork& network = *ads;
        engine::Services::SetAds(std::move(ads));
        network.LoadAd("unit");
        // The load gets 1.1 simulated seconds before Show asks for the video.
        StepSeconds(1.1);
        network.Show();
        Play(std::string("{\"at\": 0.1, \"ad\": \"") + action + "\"}\n", 20);
        EXPECT_EQ(events.back(), "OnAdClosed") << action;
        bool rewarded = std::find(events.begin(), events.end(), "OnAdRewarded") != events.end();
        EXPECT_EQ(rewarded, std::string(action) == "finish") << action;
    }
}

// A jump of the clock that would leave the years a profile's dates are read in stops the
// run with the line named, the clock where it was; one that stays within them is made.
TEST_F(ScriptPlayTest, AClockJumpOutsideTheYears1970To9999StopsTheRun) {
    // These parse, since the result depends on the clock at the moment they are applied, and
    // ApplyDue refuses them. From December 2026, 300000000000 seconds is about 9500 years forward,
    // beyond 9999, and -1800000000 is about 57 years back, landing in December 1969.
    const char* const refused[] = {"+1e300", "-1e300", "+300000000000", "-1800000000"};
    for (const char* jump : refused) {
        SCOPED_TRACE(jump);
        engine::Clock::SetNow(*engine::DateTime::Parse("2026-12-23T10:00:00"));
        std::string error;
        auto script = ParseScript(std::string("{\"at\": 0, \"clock\": \"") + jump + "\"}\n",
                                  "s.jsonl", error);
        ASSERT_TRUE(script) << error;
        ScriptPlayer player(*script, [](const std::string&, std::string&) { return true; });
        EXPECT_FALSE(player.ApplyDue(0.01, error));
        EXPECT_THAT(error, ::testing::StartsWith("s.jsonl:1: the clock moved by "));
        EXPECT_THAT(error, ::testing::HasSubstr("would leave the years 1970 to 9999"));
        // Written out digit by digit, 1e300 alone would take 301 characters, so the limit also
        // holds the message to a compact form of the number.
        EXPECT_LT(error.size(), 120u) << "one short line";
        EXPECT_EQ(engine::Clock::Now().ToIso(), "2026-12-23T10:00:00");
    }
    engine::Clock::SetNow(*engine::DateTime::Parse("2026-12-23T10:00:00"));
    Play("{\"at\": 0, \"clock\": \"+250000000000\"}\n", 1);
    // 250000000000 seconds is about 7922 years, which takes late 2026 to 9949, still inside the
    // range.
    EXPECT_EQ(engine::Clock::Now().year, 9949);
}

// The line is well formed and parses. Whether a video is showing is known only when the action
// falls due, so the refusal comes from ApplyDue, with the line number kept from parsing.
TEST_F(ScriptPlayTest, AnAdActionWithNoVideoShowingStopsTheRun) {
    std::string error;
    auto script = ParseScript("{\"at\": 0, \"ad\": \"finish\"}\n", "s.jsonl", error);
    ASSERT_TRUE(script) << error;
    ScriptPlayer player(*script, [](const std::string&, std::string&) { return true; });
    EXPECT_FALSE(player.ApplyDue(0.01, error));
    EXPECT_EQ(error, "s.jsonl:1: no video is showing");
}

}  // namespace
}  // namespace leverleap::testing
