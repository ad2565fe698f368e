// The staged deaths: the fatal fall draws one of five finishers, each plays out with its
// props, and each ends in the posted death. With LEVERLEAP_SHOTS set to a folder, every
// case also writes a screenshot of its finisher midway (offscreen).

#include <cstdlib>
#include <string>

#include <vector>

#include "app/WindowRun.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "game/effects/ParticleController.h"
#include "game/hero/AnimationController.h"
#include "game/hero/HowToDie.h"
#include "support/GamePlayFixture.h"

namespace leverleap::testing {
namespace {

using Finisher = DiePlayer::Finisher;

// A seed whose first draw of the finisher range is r.
uint64_t SeedDrawing(int r) {
    // Seeds are tried from 1 upwards until one draws r, so r must be a value the range can give, 0
    // to 25: the loop has no other end. The trial uses up the seed's first draw, so the caller has
    // to seed again with the result.
    for (uint64_t seed = 1;; ++seed) {
        engine::Random::InitState(seed);
        if (engine::Random::Range(0, 26) == r) return seed;
    }
}

// Plays a chosen finisher from a known moment. FallToGroundDrawing sets the draw and steps until
// the hero lands; the tests then count their seconds from that landing, at 100 steps a second, and
// look at the props, the effects, the sounds and the camera through the helpers here.
class FinisherTest : public GamePlayTest {
protected:
    /// The hero, standing on the first lever, loses it and drops onto the ground; the
    /// fall draws r. Returns once he has touched the ground.
    void FallToGroundDrawing(int r) {
        PastTheTutorial();
        LoadLevel();
        ASSERT_TRUE(player().howToDie);
        // As after a launch: the arrow is put away and the weight has fallen.
        if (game().arrow) game().arrow->SetActive(false);
        if (game().weight) game().weight->SetActive(false);
        player().howToDie->AvtiveFaleLeverOnDie();
        // Seeded only after the level has loaded, so that draws made while loading cannot use up
        // the one wanted. The finisher's draw has to be the first from here on; another draw
        // before it would pick some other finisher.
        engine::Random::InitState(SeedDrawing(r));
        // Stops in the frame that sets check, which is time zero for the callers. The limit of 300
        // frames, 3 s, turns a hero who never lands into a failure instead of an endless loop.
        for (int frame = 0; frame < 300 && !player().check; ++frame) Step();
        // A failed ASSERT leaves only this helper, not the test that called it, which is why the
        // callers wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(player().check) << "the hero never reached the ground";
    }
    engine::Animator& animator() { return *AnimationController::instance->animator; }
    ParticleController& effects() { return *player().particle; }
    /// The death sounds played so far, by clip.
    static std::vector<std::string> DeathSounds() {
        std::vector<std::string> clips;
        // The null device keeps a record of what was played. Filtering by source leaves out the
        // other sounds of the fall, and the record goes back to the last ClearPlays, not to the
        // start of the finisher.
        for (const auto& play : engine::Audio::nullDevice()->plays())
            if (play.source == "AudioDieManager") clips.push_back(play.clip);
        return clips;
    }
    /// Steps for seconds and returns the moments (seconds from now) at which the camera
    /// began to move after standing still: the starts of its shakes and of its zoom.
    std::vector<double> CameraMoveStarts(double seconds) {
        std::vector<double> starts;
        engine::Transform& view = engine::Camera::main()->transform();
        engine::Vec3 last = view.localPosition();
        // Starting at three still frames lets a move in the very first step count as a start.
        int still = 3;
        // Adding a half rounds to the nearest frame: 1.17 s times 100 may come out just under 117
        // and would otherwise be cut to 116.
        const int frames = static_cast<int>(seconds * 100 + 0.5);
        for (int frame = 1; frame <= frames; ++frame) {
            Step();
            const engine::Vec3 now = view.localPosition();
            const bool moved = now.x != last.x || now.y != last.y;
            // A start needs three still frames before it, so a shake that rests for a frame or two
            // between swings is still one shake. The first step is reported as 0.01 s.
            if (moved && still >= 3) starts.push_back(frame / 100.0);
            still = moved ? 0 : still + 1;
            last = now;
        }
        return starts;
    }
    // The tolerance is three frames either way: for a moment of 1.2 s, starts from 1.17 to 1.23
    // match, while 1.16 and 1.24 do not.
    static bool Near(const std::vector<double>& starts, double at) {
        for (double s : starts)
            if (s > at - 0.035 && s < at + 0.035) return true;
        return false;
    }
    HowToDie& props() { return *player().howToDie; }
    // A null reference counts as not shown, and so does an active object under an inactive parent.
    bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->activeInHierarchy();
    }
    /// With LEVERLEAP_SHOTS set, draws the scene as it is now into that folder.
    void Shot(const std::string& name) {
        const char* folder = std::getenv("LEVERLEAP_SHOTS");
        if (!folder) return;
        std::string error;
        auto window = OpenScreenshotWindow(error);
        ASSERT_TRUE(window) << error;
        EXPECT_TRUE(WriteScreenshot(*window, std::string(folder) + "/" + name + ".png", error))
            << error;
        // The window is destroyed before the shutdown, so that none is left open when the window
        // system goes.
        window.reset();
        engine::Window::ShutDown();
    }
};

// The cases are both ends of each finisher's range, so a boundary moved by one fails here. Of the
// 26 draws, the stone has 3 (0 to 2), the lightning 12 (3 to 14), the ground trap 3, the head trap
// 3 and the car 5.
TEST(FinisherDraw, EachDrawPicksItsFinisher) {
    const struct {
        int r;
        Finisher finisher;
    } cases[] = {{0, Finisher::Stone},      {2, Finisher::Stone},       {3, Finisher::Lightning},
                 {14, Finisher::Lightning}, {15, Finisher::GroundTrap}, {17, Finisher::GroundTrap},
                 {18, Finisher::HeadTrap},  {20, Finisher::HeadTrap},   {21, Finisher::Car},
                 {25, Finisher::Car}};
    for (const auto& c : cases) EXPECT_EQ(DiePlayer::FinisherFor(c.r), c.finisher) << c.r;
}

TEST_F(FinisherTest, TwoStagesTheStoneThatFallsOnTheHeroAndBreaksHim) {
    ASSERT_NO_FATAL_FAILURE(FallToGroundDrawing(2));
    StepSeconds(0.95);
    EXPECT_FALSE(Shown(props().stone)) << "the stone waits for a second";
    // The checks at 0.95 s and 1.05 s close in on the stone's appearance from both sides.
    StepSeconds(0.1);
    ASSERT_TRUE(Shown(props().stone));
    for (const auto& light : {effects().lightingStone, effects().glowStone}) {
        ASSERT_TRUE(light);
        EXPECT_EQ(light->transform().parent(), &props().stone->transform()) << "it falls lit";
        EXPECT_TRUE(light->activeInHierarchy());
    }
    auto* stoneBody = props().stone->GetComponent<engine::Rigidbody2D>();
    ASSERT_NE(stoneBody, nullptr);
    // The stone has to be non-kinematic for gravity to pull it down, and top, being a trigger,
    // does not hold a body up.
    EXPECT_FALSE(stoneBody->isKinematic());
    EXPECT_TRUE(props().top->isTrigger());
    StepSeconds(0.28);
    Shot("finisher_stone");
    StepSeconds(0.6);
    EXPECT_TRUE(animator().GetBool("DieBreak")) << "the stone hit him";
    EXPECT_FALSE(effects().glowStone->activeSelf()) << "the blow puts its light out";
    EXPECT_FALSE(effects().lightingStone->activeSelf());
    EXPECT_EQ(animator().currentState(), "die_break");
    StepSeconds(1.0);
    EXPECT_TRUE(player().isDie);
    StepSeconds(1.3);
    EXPECT_FALSE(Shown(props().stone)) << "hidden as the game-over screen comes";
}

TEST_F(FinisherTest, ThreeStagesTheLightningThatBurnsHimToTheBonesAndThrowsHim) {
    ASSERT_NO_FATAL_FAILURE(FallToGroundDrawing(3));
    int flashes = 0;
    bool lit = false;
    for (int frame = 0; frame < 300; ++frame) {
        Step();
        const bool now = Shown(props().lightning);
        // Only the change from dark to lit counts, so a bolt that stays for several frames is one
        // flash.
        if (now && !lit) ++flashes;
        if (now) {
            int bolts = 0;
            for (engine::Transform* bolt : props().lightning->transform().children())
                bolts += bolt->gameObject().activeSelf();
            EXPECT_EQ(bolts, 1) << "one bolt of the three strikes at a time";
        }
        lit = now;
        // Frames count from 0 and the step comes first, so frame 104 is seen 1.05 s after the
        // landing and frame 95 after 0.96 s.
        if (frame == 104) Shot("finisher_lightning");
        if (frame == 95) {
            EXPECT_EQ(player().skeleton->skinName(), "bo xuong");
            EXPECT_TRUE(animator().GetBool("DieLighting"));
        }
    }
    EXPECT_GE(flashes, 5) << "bolt after bolt";
    EXPECT_TRUE(player().ragdoll->applied) << "the last bolt throws him";
    EXPECT_TRUE(player().isDie);
}

TEST_F(FinisherTest, FifteenSnapsTheGroundTrapShutRoundHisLegs) {
    ASSERT_NO_FATAL_FAILURE(FallToGroundDrawing(15));
    StepSeconds(1.05);
    EXPECT_EQ(animator().currentState(), "die_trap");
    EXPECT_FALSE(Shown(props().groundTrap)) << "it springs 0.2 s after the call";
    // Now 1.55 s after the landing: the trap sprang at about 1.2 s and its jaws have had time to
    // close.
    StepSeconds(0.5);
    Shot("finisher_ground_trap");
    ASSERT_TRUE(Shown(props().groundTrap));
    auto* jaw = props().groundTrap->transform().Find("JawLeft");
    ASSERT_NE(jaw, nullptr);
    EXPECT_NEAR(jaw->eulerAngles().z, 0, 1) << "the jaws have shut";
    EXPECT_NEAR(props().groundTrap->transform().position().y, player().transform().position().y,
                0.05f);
    StepSeconds(1.5);
    EXPECT_TRUE(player().isDie) << "the fall posts the death 2.6 s on";
}

TEST_F(FinisherTest, EighteenDropsTheHeadTrapOnHisHeadAtOnePointFourSeconds) {
    ASSERT_NO_FATAL_FAILURE(FallToGroundDrawing(18));
    StepSeconds(1.05);
    EXPECT_EQ(animator().currentState(), "die_head");
    // At 2.25 s the trap is on its way down; it lands at 2.4 s, which is 1.4 s after the death
    // animation's call at about one second. The next check, at 2.45 s, finds it at rest 0.8 above
    // his feet.
    StepSeconds(1.2);
    Shot("finisher_head_trap");
    ASSERT_TRUE(Shown(props().headTrap));
    const float feet = player().transform().position().y;
    EXPECT_GT(props().headTrap->transform().position().y, feet + 1.0f) << "still falling";
    StepSeconds(0.2);
    EXPECT_NEAR(props().headTrap->transform().position().y, feet + 0.8f, 0.02f)
        << "down on his head";
    StepSeconds(0.5);
    EXPECT_TRUE(player().isDie) << "the fall posts the death 2.6 s on";
}

TEST_F(FinisherTest, TwentyFiveDrivesTheCarIntoHim) {
    ASSERT_NO_FATAL_FAILURE(FallToGroundDrawing(25));
    StepSeconds(1.05);
    ASSERT_TRUE(Shown(props().objCar));
    // Read before the blow, while he still stands where he landed. The car starts about 5 units to
    // his left.
    const float heroX = player().transform().position().x;
    EXPECT_NEAR(props().objCar->transform().position().x, heroX - 5, 0.5f);
    StepSeconds(0.45);
    Shot("finisher_car");
    StepSeconds(0.4);
    EXPECT_TRUE(player().ragdoll->applied) << "the car hit him";
    EXPECT_TRUE(player().isDie);
    auto* car = props().objCar->GetComponent<engine::SkeletonAnimation>();
    ASSERT_NE(car, nullptr);
    ASSERT_NE(car->state().GetCurrent(0), nullptr);
    EXPECT_EQ(car->state().GetCurrent(0)->animation->name, "impact");
}

// No seed is set here, so the finisher may be any of the five, and the last check accepts
// whichever was drawn.
TEST_F(FinisherTest, AKnockedDownHeroGetsUpFallsToTheGroundAndMeetsHisFinisher) {
    PastTheTutorial();
    LoadLevel();
    if (game().arrow) game().arrow->SetActive(false);
    player().diePlayer->RagDollAfterDie();
    StepSeconds(2.6);
    EXPECT_EQ(animator().currentState(), "get_up");
    Shot("get_up");
    for (int frame = 0; frame < 300 && !player().check; ++frame) Step();
    ASSERT_TRUE(player().check) << "with the levers gone he drops to the ground";
    // He finishes getting up, stands, and never goes back to getting up.
    bool stood = false, upAgain = false;
    for (int frame = 0; frame < 300; ++frame) {
        Step();
        const std::string& state = animator().currentState();
        if (state == "after_landing" || state == "after_idle") stood = true;
        // Getting up counts against him only once he has stood, since he may still be in get_up
        // when this loop begins.
        if (stood && state == "get_up") upAgain = true;
    }
    EXPECT_TRUE(stood);
    EXPECT_FALSE(upAgain);
    EXPECT_TRUE(player().isDie);
    // The lightning is recognised by the animator's flag because its bolts come in flashes and may
    // be dark in this very frame; the other four are recognised by their props.
    const bool staged = Shown(props().stone) || Shown(props().objCar) ||
                        Shown(props().groundTrap) || Shown(props().headTrap) ||
                        animator().GetBool("DieLighting");
    EXPECT_TRUE(staged) << "one of the five finishers";
}

TEST_F(FinisherTest, EachFinisherPlaysItsOwnDeathSoundAtItsMoment) {
    const struct {
        int r;
        const char* clip;
        double delay;
    } cases[] = {{2, "rumble", 0},
                 {3, "thunder", 0.2},
                 {15, "trap", 0},
                 {18, "trap_head", 0},
                 {25, "horn", 0.6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clip);
        // The record outlives a level, so the last case's sound would otherwise be counted in this
        // one.
        engine::Audio::nullDevice()->ClearPlays();
        ASSERT_NO_FATAL_FAILURE(FallToGroundDrawing(c.r));
        if (c.delay > 0) {
            // A delayed sound is checked 0.05 s before and after its moment: for the horn at 0.55
            // s and 0.65 s. A sound with no delay must already have been played in the landing's
            // frame.
            StepSeconds(c.delay - 0.05);
            EXPECT_TRUE(DeathSounds().empty()) << "it waits " << c.delay << " s";
            StepSeconds(0.1);
        }
        EXPECT_EQ(DeathSounds(), std::vector<std::string>{c.clip});
        StepSeconds(2);
        EXPECT_EQ(DeathSounds().size(), 1u) << "one sound per finisher";
    }
}

// The traps strike twice, each blow shaking the camera; the lightning's bolt strikes at
// once and shakes the camera 0.2 s later.
TEST_F(FinisherTest, TheTrapsAndTheLightningShakeTheCameraAndShowTheirEffectsAsTheyStrike) {
    using Effect = engine::Ref<engine::GameObject> ParticleController::*;
    // Times are seconds from the landing. The effects of a case must stand in rising order,
    // because the loop below only steps forward from one to the next.
    const struct {
        int r;
        std::vector<double> shakes;
        std::vector<std::pair<double, Effect>> effects;  // shown from that moment
    } cases[] = {
        {15, {1.2, 2.3}, {{1.2, &ParticleController::blood_trap}}},
        {18,
         {1.2, 2.4},
         {{1.2, &ParticleController::blood_trap}, {2.4, &ParticleController::blood_head}}},
        {3, {0.9}, {{0.7, &ParticleController::lighting}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.r);
        ASSERT_NO_FATAL_FAILURE(FallToGroundDrawing(c.r));
        double now = 0;
        std::vector<double> starts;
        for (const auto& [at, effect] : c.effects) {
            // CameraMoveStarts counts from its own call, so the time already stepped is added. For
            // draw 18 the calls cover 0 to 1.17, to 1.23, to 2.37, to 2.43 and to 2.5 s. A shake
            // under way at a seam may be reported twice, which does no harm: only the presence of
            // the expected starts is checked.
            for (double s : CameraMoveStarts(at - 0.03 - now)) starts.push_back(s + now);
            EXPECT_FALSE(Shown(effects().*effect)) << "not before " << at << " s";
            for (double s : CameraMoveStarts(0.06)) starts.push_back(s + at - 0.03);
            EXPECT_TRUE(Shown(effects().*effect)) << "from " << at << " s";
            now = at + 0.03;
        }
        for (double s : CameraMoveStarts(2.5 - now)) starts.push_back(s + now);
        for (double shake : c.shakes) EXPECT_TRUE(Near(starts, shake)) << "a shake at " << shake;
    }
}

TEST_F(FinisherTest, TheCarBloodiesAndShakesAsItStrikesAndDrivesOnOnceHeIsGone) {
    ASSERT_NO_FATAL_FAILURE(FallToGroundDrawing(25));
    int frame = 0;
    while (!player().ragdoll->applied && frame++ < 300) Step();
    ASSERT_TRUE(player().ragdoll->applied) << "the car hit him";
    EXPECT_TRUE(Shown(effects().blood_car));
    // The loop above stopped in the blow's frame, so these starts are measured from the blow and
    // not from the landing.
    const std::vector<double> starts = CameraMoveStarts(0.4);
    EXPECT_TRUE(Near(starts, 0.2)) << "the shake comes 0.2 s after the blow";
    StepSeconds(1.0);
    EXPECT_FALSE(player().gameObject().activeSelf()) << "the death sequence has ended";
    auto* car = props().objCar->GetComponent<engine::SkeletonAnimation>();
    ASSERT_NE(car->state().GetCurrent(0), nullptr);
    EXPECT_EQ(car->state().GetCurrent(0)->animation->name, "run");
    EXPECT_TRUE(car->state().GetCurrent(0)->loop);
}

TEST_F(FinisherTest, AThrownHeroLeavesNoTrail) {
    PastTheTutorial();
    LoadLevel();
    // The trail is lit first, so that its absence afterwards is the throw's doing. No step lies
    // between: the throw itself must put it out.
    effects().PlayParticleTrail();
    ASSERT_TRUE(Shown(effects().trail));
    player().diePlayer->RagDollAfterDie();
    EXPECT_FALSE(Shown(effects().trail));
}

}  // namespace
}  // namespace leverleap::testing
