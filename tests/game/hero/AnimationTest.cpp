// The hero's animation states: the parameters the level's events set, the tilt in flight,
// and the states a player sees through a jump, a wait, and the finish.

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/hero/AnimationController.h"
#include "game/profile/StoredKeys.h"
#include "game/ui/AnimUI.h"
#include "support/GamePlayFixture.h"

namespace leverleap::testing {
namespace {

// Drives the hero's AnimationController both by calling it directly and by playing real jumps,
// then reads the animator's parameters and state back. The level has to be loaded before anim() or
// animator() is used, as both dereference AnimationController::instance. StatesOver() records the
// run of states while time passes, and Has() asks whether one of them came up, in whatever place;
// the jump test walks the list itself to check the order. Stored settings such as the chosen hero
// are written before the load.
class AnimationTest : public GamePlayTest {
protected:
    AnimationController& anim() { return *AnimationController::instance; }
    engine::Animator& animator() { return *anim().animator; }
    /// The states the animator passes through in the next seconds, each once in a row.
    std::vector<std::string> StatesOver(double seconds) {
        std::vector<std::string> seen;
        // A hundred frames stand for a second, so 2.5 seconds make 250 steps.
        for (int frame = 0; frame < static_cast<int>(seconds * 100); ++frame) {
            Step();
            // Only a change is recorded: idle, idle, jump, idle gives idle, jump, idle. A state
            // left again within one frame is not seen.
            if (seen.empty() || seen.back() != animator().currentState())
                seen.push_back(animator().currentState());
        }
        return seen;
    }
    static bool Has(const std::vector<std::string>& states, const std::string& state) {
        for (const auto& s : states)
            if (s == state) return true;
        return false;
    }
};

// The border lies between 40 and 41: above it the tilt is 30, up to it 40. All four angles go
// through FlightTilt alone, and then the two next to the border are flown.
TEST_F(AnimationTest, AReleaseAt41TiltsTheFallingHeroTo30AndAt40To40) {
    const struct {
        int angle;
        float tilt;
    } cases[] = {{41, 30}, {75, 30}, {40, 40}, {20, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        EXPECT_EQ(AnimationController::FlightTilt(c.angle), c.tilt);
    }
    PastTheTutorial();
    LoadLevel();
    for (const auto& c : {cases[0], cases[2]}) {
        SCOPED_TRACE(c.angle);
        anim().CheckAngle(c.angle);
        anim().IsWeightCollision(true);
        // Six units up and at rest, he has height to fall through while the tilt sets in.
        player().rb->SetPosition(player().rb->position() + engine::Vec2{0, 6});
        player().rb->SetVelocity({0, 0});
        StepSeconds(0.62);
        EXPECT_NEAR(player().transform().localEulerAngles().z, c.tilt, 0.5f);
        EXPECT_FALSE(animator().GetBool("isWeightCollision")) << "once a flight";
        anim().IsLanding(true);
        StepSeconds(0.55);
        EXPECT_NEAR(player().transform().localEulerAngles().z, 0, 0.5f) << "upright on landing";
        StepSeconds(1);
    }
}

TEST_F(AnimationTest, CharacterSkinIsOneForChar1TwoForChar2AndZeroForAnyOther) {
    PastTheTutorial();
    LoadLevel();
    const struct {
        const char* skin;
        int value;
    } cases[] = {{"Char1", 1}, {"Char2", 2}, {"Char3", 0}, {"Char20", 0}, {"bo xuong", 0}, {"", 0}};
    // The order matters: Char3 follows Char2, so its 0 has to be written over a 2. Char20 shows
    // that the whole name is compared, not just its start.
    for (const auto& c : cases) {
        anim().CheckCharacterSkin(c.skin);
        EXPECT_EQ(animator().GetInteger("CharacterSkin"), c.value) << c.skin;
    }
}

TEST_F(AnimationTest, TheChosenHeroOneWaitsInHisOwnIdle) {
    PastTheTutorial();
    // Both settings for hero 1 are stored before the load, because skin and idle are checked right
    // after it, with no further frame stepped here.
    engine::SettingsStore::SetInt(keys::CHARACTER_CHOICED, 1);
    engine::SettingsStore::SetInt(keys::PerHero(keys::IS_MINE, 1), 1);
    LoadLevel();
    EXPECT_EQ(player().skeleton->skinName(), "Char1");
    EXPECT_EQ(player().skeleton->initialSkinName, "Char1");
    EXPECT_EQ(animator().GetInteger("CharacterSkin"), 1);
    EXPECT_EQ(animator().currentState(), "idle_char1");
}

TEST_F(AnimationTest, AJumpShowsTheChargeTheFlightTheFallAndTheLanding) {
    PastTheTutorial();
    engine::SceneManager::LoadSceneNow(kGamePlayScreen);
    // The first jump of level 2 as the level tests play it: held from 2.95 s to 6.17 s.
    const auto hop = StatesOver(2.95);
    EXPECT_TRUE(Has(hop, "jump")) << "the first hop onto the lever";
    EXPECT_TRUE(Has(hop, "landing"));
    Hold();
    // The hold is split after 1 s to look at the state in the middle of it; the two parts make
    // 3.21 s.
    StepSeconds(1.0);
    EXPECT_EQ(animator().currentState(), "charging");
    EXPECT_TRUE(animator().GetBool("isPressWeight"));
    StepSeconds(2.21);
    Release();
    const auto flight = StatesOver(4);
    const std::vector<std::string> expected = {"jump", "flying", "falling", "landing", "idle"};
    size_t next = 0;
    // next moves on only when the awaited state turns up, so other states may come between.
    // Without "falling" it would stop at 2 and miss the expected 5.
    for (const auto& state : flight)
        if (next < expected.size() && state == expected[next]) ++next;
    EXPECT_EQ(next, expected.size()) << "in this order";
    EXPECT_EQ(game().score, 1) << "a safe landing";
    EXPECT_EQ(animator().GetInteger("Angle"), game().forceAngleOnDropWeight);
}

TEST_F(AnimationTest, FiveIdleSecondsStartTheDanceAndALandingEndsIt) {
    PastTheTutorial();
    LoadLevel();
    const auto waiting = StatesOver(5);
    EXPECT_TRUE(Has(waiting, "dance"));
    EXPECT_EQ(animator().GetFloat("WaitingTime"), 6);
    // The wait is set back by hand here, in place of a landing, and the dance gives way to idle
    // within three frames.
    anim().CheckWaitingTime(0);
    Step(3);
    EXPECT_EQ(animator().currentState(), "idle");
    anim().ResetAll();
    EXPECT_FALSE(animator().GetBool("isPressWeight"));
}

// The landing clip ends in the hero's idle: the flags of the flight are cleared then
// (ResetAll), so a landing leaves nothing set behind it.
TEST_F(AnimationTest, BackInHisIdleAfterALandingTheFlightsFlagsAreCleared) {
    PastTheTutorial();
    engine::SceneManager::LoadSceneNow(kGamePlayScreen);
    const auto states = StatesOver(2.5);  // the hop onto the first lever
    ASSERT_TRUE(Has(states, "landing"));
    // rfind with position 0 can match only at the start, so idle_char1 passes as well as idle.
    EXPECT_EQ(animator().currentState().rfind("idle", 0), 0u) << animator().currentState();
    EXPECT_FALSE(animator().GetBool("isLanding"));
    EXPECT_FALSE(animator().GetBool("isWeightCollision"));
    EXPECT_EQ(animator().GetFloat("WaitingTime"), 0);
}

TEST_F(AnimationTest, AtTheFinishHeWalksAndLeapsOffToTheRight) {
    PastTheTutorial();
    LoadLevel();
    auto& finish = Make("finish");
    auto& platform = Make("Platform");
    finish.transform().SetParent(&platform.transform(), false);
    finish.transform().SetPosition(player().transform().position() + engine::Vec3{0.4f, 0, 0});
    const float platformY = platform.transform().position().y;
    ASSERT_TRUE(anim().animUI && anim().animUI->txtLevel);
    engine::Transform& caption = *anim().animUI->txtLevel;
    const float captionY = caption.position().y;
    // From here the times add up: walking at 0.2 s, at the finish with the right wall off by 1.4
    // s, leaping at 2.0 s, the platform 0.8 higher at 2.5 s, and in flight to the right by 2.8 s.
    anim().SetWalk(finish.transform());
    anim().SetJumpMain();
    const auto walk = StatesOver(0.2);
    EXPECT_EQ(walk.back(), "walk");
    EXPECT_EQ(caption.position().y, captionY) << "the level caption waits a second";
    StepSeconds(1.2);
    EXPECT_NEAR(player().transform().position().x, finish.transform().position().x, 0.05f);
    EXPECT_FALSE(anim().boxRight->IsEnabled()) << "the right wall lets him out";
    StepSeconds(0.6);
    EXPECT_EQ(animator().currentState(), "jump_main");
    EXPECT_GT(caption.position().y, captionY + 1) << "and has flown up out of the way";
    StepSeconds(0.5);
    EXPECT_NEAR(platform.transform().position().y, platformY + 0.8f, 0.05f);
    const auto leap = StatesOver(0.3);
    EXPECT_TRUE(Has(leap, "flying"));
    EXPECT_FALSE(player().boxPlayer->IsEnabled());
    EXPECT_GT(player().rb->velocity().x, 5) << "off to the right";
}

}  // namespace
}  // namespace leverleap::testing
