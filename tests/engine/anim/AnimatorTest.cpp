// The animator's state machine: parameters decide the transitions, and entering a state
// plays its animation on the skeleton.

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "support/HeadlessTest.h"

namespace leverleap::testing {
namespace {

using engine::Animator;
using engine::AnimatorController;
using engine::AnimatorParameterType;
using engine::ConditionMode;

// A small machine in the shape of the hero's: standing, charging, flying, falling, landing,
// a first-jump trigger and a skin number.
AnimatorController HeroMachine() {
    using T = AnimatorParameterType;
    AnimatorController c;
    // The type beside a name binds its setters: SetFloat on the Bool isPressWeight is warned about
    // and leaves it false.
    c.parameters = {{"isPressWeight", T::Bool},  {"isWeightCollision", T::Bool},
                    {"Velocity", T::Float},      {"isLanding", T::Bool},
                    {"isFirstJump", T::Trigger}, {"CharacterSkin", T::Int}};
    // The tests expect the machine to start in Idle, the first state listed. The two states given
    // false, Land and FirstJump, are also the two left by an exit time.
    c.states = {{"Idle", "idle"},    {"Charge", "charging"},     {"Fly", "flying"},
                {"Fall", "falling"}, {"Land", "landing", false}, {"FirstJump", "jump_main", false},
                {"Cheer", "action5"}};
    // An empty source name stands for whichever state is current. A number after the conditions is
    // the exit time as a share of the animation: 1.0 on Land, which lasts 0.4 s, holds the machine
    // there that long even if isLanding is already false. FirstJump has no condition, so time
    // alone ends it.
    c.transitions = {
        {"", "Land", {{"isLanding", ConditionMode::If}}},
        {"", "FirstJump", {{"isFirstJump", ConditionMode::If}}},
        {"Idle", "Charge", {{"isPressWeight", ConditionMode::If}}},
        {"Idle", "Cheer", {{"CharacterSkin", ConditionMode::Equals, 2}}},
        {"Charge", "Fly", {{"isWeightCollision", ConditionMode::If}}},
        {"Fly", "Fall", {{"Velocity", ConditionMode::Less, 0}}},
        {"Land", "Idle", {{"isLanding", ConditionMode::IfNot}}, 1.0f},
        {"FirstJump", "Idle", {}, 1.0f},
    };
    return c;
}

class AnimatorTest : public HeadlessTest {
protected:
    void SetUp() override {
        engine::GameObject& hero = Make("hero");
        skeleton = &hero.AddComponent<engine::SkeletonAnimation>("hero", "Char20");
        animator = &hero.AddComponent<Animator>(HeroMachine());
    }
    // The track entry is followed without a null check, so a Step must first have let a state
    // start its animation on track 0.
    std::string Playing() const { return skeleton->state().GetCurrent(0)->animation->name; }

    engine::SkeletonAnimation* skeleton = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TransitionsFollowTheirParameters) {
    Step();
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_EQ(Playing(), "idle");

    animator->SetBool("isPressWeight", true);
    Step();
    EXPECT_EQ(animator->currentState(), "Charge");
    EXPECT_EQ(Playing(), "charging");

    animator->SetFloat("Velocity", -1);  // no transition from Charge on Velocity
    Step();
    EXPECT_EQ(animator->currentState(), "Charge");

    // Velocity is still -1 from above, so Fly's own way out is open the moment it is entered. The
    // first Step must stop at Fly all the same, and the second goes on to Fall.
    animator->SetBool("isWeightCollision", true);
    Step();
    EXPECT_EQ(animator->currentState(), "Fly") << "one transition a frame";
    Step();
    EXPECT_EQ(animator->currentState(), "Fall");
    EXPECT_EQ(Playing(), "falling");
}

TEST_F(AnimatorTest, AnAnyStateTransitionWinsAndAnExitTimeWaitsForTheAnimationsEnd) {
    Step();
    animator->SetBool("isLanding", true);
    Step();
    EXPECT_EQ(animator->currentState(), "Land");
    // The any-state condition stays true for this whole second. Were Land entered again each
    // frame, its time would restart and the exit after the next 0.01 s could not happen.
    StepSeconds(1);
    EXPECT_EQ(animator->currentState(), "Land") << "not into itself, and isLanding holds it";

    animator->SetBool("isLanding", false);
    StepSeconds(0.01);
    EXPECT_EQ(animator->currentState(), "Idle") << "its 0.4 s have long passed";

    animator->SetBool("isLanding", true);
    Step();
    // Now the flag drops first and only the exit time holds the state: 0.3 s is short of 0.4 s,
    // and 0.11 s more makes 0.41 s.
    animator->SetBool("isLanding", false);
    StepSeconds(0.3);
    EXPECT_EQ(animator->currentState(), "Land") << "0.3 of 0.4 s played";
    StepSeconds(0.11);
    EXPECT_EQ(animator->currentState(), "Idle");
}

TEST_F(AnimatorTest, ATriggerFiresOnceAndIsUsedUp) {
    Step();
    animator->SetTrigger("isFirstJump");
    Step();
    EXPECT_EQ(animator->currentState(), "FirstJump");
    // The extra 0.05 s leaves frames in Idle, where a trigger still set would start FirstJump
    // again through its any-state transition.
    StepSeconds(1.25);  // jump_main lasts 1.2 s
    EXPECT_EQ(animator->currentState(), "Idle") << "the trigger did not fire again";
}

TEST_F(AnimatorTest, IntegerConditionsCompareWithTheirThreshold) {
    Step();
    animator->SetInteger("CharacterSkin", 1);
    Step();
    EXPECT_EQ(animator->currentState(), "Idle");
    animator->SetInteger("CharacterSkin", 2);
    Step();
    EXPECT_EQ(animator->currentState(), "Cheer");
    EXPECT_EQ(animator->GetInteger("CharacterSkin"), 2);
}

TEST_F(AnimatorTest, SpeedScalesThePlaybackOfTheSkeleton) {
    Step();
    animator->speed = 0.3f;
    StepSeconds(1);
    // One second at speed 0.3 adds 0.3 s to the 0.01 s from the first Step, taken before the speed
    // was changed.
    EXPECT_NEAR(skeleton->state().GetCurrent(0)->time, 0.3f + 0.01f, 0.005f);
    EXPECT_NEAR(animator->stateTime(), 0.3f + 0.01f, 0.005f);
}

TEST_F(AnimatorTest, ADisabledAnimatorDecidesNothing) {
    Step();
    animator->SetEnabled(false);
    // The value is stored while the animator is disabled, so the first Step after enabling acts on
    // it.
    animator->SetBool("isPressWeight", true);
    StepSeconds(0.5);
    EXPECT_EQ(animator->currentState(), "Idle");
    animator->SetEnabled(true);
    Step();
    EXPECT_EQ(animator->currentState(), "Charge");
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersAreWarnedAboutAndChangeNothing) {
    animator->SetBool("isFlying", true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "isFlying"));
    animator->SetFloat("isPressWeight", 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "isPressWeight"));
    EXPECT_FALSE(animator->GetBool("isPressWeight"));
    EXPECT_EQ(animator->GetFloat("nothing"), 0);
}

}  // namespace
}  // namespace leverleap::testing
