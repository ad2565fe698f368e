// The foot's verdicts on every landing, the first landing and the re-tagging.

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Tags.h"
#include "game/profile/StoredKeys.h"
#include "support/GamePlayFixture.h"

namespace leverleap::testing {
namespace {

using engine::SettingsStore;

float HalfWidth(engine::GameObject& part) {
    return part.GetComponent<engine::SpriteRenderer>()->bounds().size.x / 2;
}

enum class Verdict { Safe, Dies, Wins };

struct LandCase {
    const char* what;
    bool finish;
    bool fromFarEnd;  // offset measured back from the far end, else on from the near edge
    float offset;
    Verdict expect;
    bool shifted = false;
};

class LandingTest : public GamePlayTest, public ::testing::WithParamInterface<LandCase> {};

// The foot comes down at a place on the next lever (or the finish) and is judged.
TEST_P(LandingTest, TheFootJudges) {
    const LandCase c = GetParam();
    PastTheTutorial();
    LoadLevel();
    engine::GameObject& part =
        c.finish ? Object("Map/" + LayoutName() + "/Finish/FinishPlatform") : LandPart(1);
    const float x = part.transform().position().x;
    const float footX =
        c.fromFarEnd ? x + HalfWidth(part) - c.offset : x - HalfWidth(part) + c.offset;
    Player& hero = player();
    hero.rb->SetPosition({footX, hero.rb->position().y});
    const engine::Vec2 offsetBefore = hero.boxPlayer->offset();
    GameDataController& store = *GameDataController::dataController;
    const int leversBefore = store.GetDailyQuestLeverValue();
    // The finish unit's flag and burst, hidden until the win.
    engine::Transform& unit = Object("Map/" + LayoutName() + "/Finish").transform();
    engine::GameObject* flag = &unit.Find("Flag")->gameObject();
    engine::GameObject* burst = &unit.Find("WinBurst")->gameObject();
    foot().OnTriggerEnter2D(*part.GetComponent<engine::BoxCollider2D>());
    Step();

    EXPECT_EQ(hero.ragdoll->applied, c.expect == Verdict::Dies) << c.what;
    // The levers quest counts the safe landings on a lever, nothing else.
    EXPECT_EQ(store.GetDailyQuestLeverValue() - leversBefore, c.expect == Verdict::Safe ? 1 : 0)
        << c.what;
    if (!c.finish) {
        EXPECT_EQ(part.tag, c.expect == Verdict::Safe ? tags::Lever0 : tags::Lever1) << c.what;
    }
    if (c.finish) {
        EXPECT_EQ(SettingsStore::GetInt(keys::Wave), c.expect == Verdict::Wins ? 3 : 2) << c.what;
        // The win raises the flag and bursts over the platform.
        EXPECT_EQ(flag->activeSelf(), c.expect == Verdict::Wins) << c.what;
        EXPECT_EQ(burst->activeSelf(), c.expect == Verdict::Wins) << c.what;
        const float shift = hero.boxPlayer->offset().x - offsetBefore.x;
        EXPECT_NEAR(shift, c.shifted ? -0.3f : 0.0f, 1e-5f) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Verdicts, LandingTest,
    ::testing::Values(LandCase{"0.05 past the near edge", false, false, 0.05f, Verdict::Safe},
                      LandCase{"0.03 past the near edge", false, false, 0.03f, Verdict::Dies},
                      LandCase{"0.19 from the far end", false, true, 0.19f, Verdict::Dies},
                      LandCase{"0.21 from the far end", false, true, 0.21f, Verdict::Safe},
                      LandCase{"finish 0.2 short", true, true, 0.2f, Verdict::Wins, true},
                      LandCase{"finish 0.4 short", true, true, 0.4f, Verdict::Wins, false},
                      LandCase{"finish 0.05 short", true, true, 0.05f, Verdict::Dies},
                      LandCase{"finish overshot", true, true, -0.05f, Verdict::Dies},
                      // A foot still short of the near edge came in from the side.
                      LandCase{"finish from its side", true, false, -0.05f, Verdict::Dies}));

TEST_F(GamePlayTest, TheHopOntoTheFirstLeverIsTheFirstLanding) {
    PastTheTutorial();
    LoadLevel();
    engine::GameObject& first = LandPart(0);
    EXPECT_TRUE(player().isFirstJumpDone);
    EXPECT_EQ(game().reviveLever.get(), &first.transform().parent()->gameObject());
    EXPECT_FLOAT_EQ(GameDataController::dataController->GetPlayerRevivePos().x,
                    first.transform().position().x);
    EXPECT_TRUE(game().arrow->activeSelf());
}

TEST_F(GamePlayTest, ASafeLandingRetagsTheLeverAndHangsTheWeightOverIt) {
    PastTheTutorial();
    LoadLevel();
    engine::GameObject& next = LandPart(1);
    player().rb->SetPosition({next.transform().position().x, player().rb->position().y});
    foot().OnTriggerEnter2D(*next.GetComponent<engine::BoxCollider2D>());
    StepSeconds(0.3);
    EXPECT_EQ(next.tag, tags::Lever0);
    EXPECT_EQ(LandPart(0).tag, tags::Lever0);
    EXPECT_EQ(game().score, 1);
    EXPECT_TRUE(game().isAllowInitWeight);
    const engine::Vec3 anchor = next.transform().parent()->GetChild(2)->position();
    EXPECT_NEAR(game().weight->transform().position().x, anchor.x, 1e-4f);
    EXPECT_NEAR(game().weight->transform().position().y, anchor.y + 2.4f, 1e-3f);
}

TEST_F(GamePlayTest, AfterTheWeightEndNoLeverIsJudgedAgain) {
    PastTheTutorial();
    LoadLevel();
    engine::GameObject& die = Object("Map/" + LayoutName() + "/LeverUnit1/Lever/LeverDie");
    foot().OnTriggerEnter2D(*die.GetComponent<engine::BoxCollider2D>());
    EXPECT_TRUE(player().checkContactLeverDie);
    foot().NewFlight();
    foot().OnTriggerEnter2D(*LandPart(1).GetComponent<engine::BoxCollider2D>());
    EXPECT_EQ(LandPart(1).tag, tags::Lever1);
}

// His body struck the finish with his foot past its far end (no blow from that side): the
// finish is lost, and his foot coming down on its winning span afterwards wins nothing.
TEST_F(GamePlayTest, AFinishStruckOutsideItsSpanIsNotWonAfterwards) {
    PastTheTutorial();
    LoadLevel();
    engine::GameObject& finish = Object("Map/" + LayoutName() + "/Finish/FinishPlatform");
    auto& box = *finish.GetComponent<engine::BoxCollider2D>();
    Player& hero = player();
    const float right = finish.transform().position().x + HalfWidth(finish);
    hero.rb->SetPosition({right + 0.1f, finish.transform().position().y - 0.3f});
    engine::Collision2D hit(box, *hero.boxPlayer, {}, {-3, 0});
    hero.OnCollisionEnter2D(hit);
    EXPECT_TRUE(foot().checkDieBefore);
    EXPECT_FALSE(hero.ragdoll->applied) << "past the far end the body takes no blow";

    hero.rb->SetPosition({right - 0.4f, hero.rb->position().y});
    foot().OnTriggerEnter2D(box);
    Step();
    EXPECT_EQ(SettingsStore::GetInt(keys::Wave), 2) << "the level is not won";
    engine::Transform& unit = Object("Map/" + LayoutName() + "/Finish").transform();
    EXPECT_FALSE(unit.Find("Flag")->gameObject().activeSelf());
}

}  // namespace
}  // namespace leverleap::testing
