// The interface tweens: the wobble and the pulse on their shared budget, the revive
// button's endless pulse, the panel pop-up, the level caption's flight, and the typed
// caption.

#include <cmath>

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/ui/AnimUI.h"
#include "game/ui/TeleType.h"
#include "support/HeadlessTest.h"

namespace leverleap::testing {
namespace {

// Checks the interface tweens on a stepped clock: a test starts a routine or makes a call,
// advances the frames by a known time and compares angles, scales or positions with what that
// moment should show. The fixture makes one AnimUI and steps once, because a new one becomes the
// shared instance only on its first frame. The wobble and the hint pulse both draw on the same
// timer, so their tests set it first to fix how many turns are left. The typed-caption tests at
// the end use no AnimUI and build their own Text and TeleType.
class AnimUITest : public HeadlessTest {
protected:
    void SetUp() override {
        anim = &Make("AnimUI").AddComponent<AnimUI>();
        Step();
    }
    /// How many times obj turned to +5 degrees, and its angle at the end.
    int CountWobbles(engine::Transform& obj, double seconds) {
        int wobbles = 0;
        bool atTop = false;
        for (int frame = 0; frame < static_cast<int>(seconds * 100); ++frame) {
            Step();
            const float z = obj.localEulerAngles().z;
            const bool top = std::fabs(z - 5) < 0.01f;
            // Counts only the frame that arrives at +5 degrees; without atTop, a top held for
            // several frames would count as several wobbles.
            if (top && !atTop) ++wobbles;
            atTop = top;
        }
        return wobbles;
    }
    AnimUI* anim = nullptr;
};

TEST_F(AnimUITest, IsTheNewestOnFromItsFirstFrame) {
    EXPECT_EQ(AnimUI::instance.get(), anim);
    auto& second = Make("AnimUI2").AddComponent<AnimUI>();
    EXPECT_EQ(AnimUI::instance.get(), anim);
    Step();
    EXPECT_EQ(AnimUI::instance.get(), &second);
}

TEST_F(AnimUITest, TheWobbleRunsOnTheBudgetThenLeavesTheButtonUpright) {
    auto& button = Make("btnVideo").transform();
    anim->timer = 0;
    anim->StartRoutine(anim->ShakeUIWatchVideo(button));
    // Each turn spends one frame's time of the 0.07 budget: at 100 frames a second, as
    // many turns as float sums of 0.01 take to reach it (8), where 60 would give 5.
    int turns = 0;
    for (float spent = 0; spent < 0.07f; spent += 0.01f) ++turns;
    ASSERT_GE(turns, 7);
    // The watch allows 0.6 s a turn and a second to spare: 8 turns give about 5.8 s, or 580
    // frames.
    EXPECT_EQ(CountWobbles(button, 0.6 * turns + 1), turns);
    EXPECT_EQ(anim->runningRoutineCount(), 0);
    EXPECT_NEAR(button.localEulerAngles().z, 0, 1e-4f);
}

TEST_F(AnimUITest, AWobbleWithItsBudgetSpentOnlyStraightensTheButton) {
    auto& button = Make("btnVideo").transform();
    button.SetLocalEulerAngles({0, 0, 12});
    anim->timer = 0.07f;
    anim->StartRoutine(anim->ShakeUIWatchVideo(button));
    // No frame is stepped after the start, so a spent budget must end the routine inside
    // StartRoutine itself.
    EXPECT_EQ(anim->runningRoutineCount(), 0);
    EXPECT_NEAR(button.localEulerAngles().z, 0, 1e-4f);
    EXPECT_EQ(engine::tween::ActiveCount(), 0);
}

TEST_F(AnimUITest, TheHintPulseSharesTheBudgetWithTheWobble) {
    auto& hint = Make("btnHint").transform();
    anim->timer = 0.15f;  // a wobble spent most of it
    anim->StartRoutine(anim->AnimBtnHint(hint));
    StepSeconds(0.2);
    EXPECT_NEAR(hint.localScale().x, 1.1f, 1e-3f);
    StepSeconds(0.2);
    EXPECT_NEAR(hint.localScale().x, 1.0f, 1e-3f);
    // The remaining 0.05 is five turns of 0.01; time for six is stepped because float sums can
    // fall just short of 0.2 and let one more turn in.
    StepSeconds(0.6 * 6);
    EXPECT_EQ(anim->runningRoutineCount(), 0) << "five turns of 0.01 used up the rest";
    EXPECT_GE(anim->timer, 0.2f);
}

TEST_F(AnimUITest, TheRevivePulseGoesOnAfterItsCallerIsGone) {
    auto& revButt = Make("revButt").transform();
    auto& bigGlow = Make("bigGlow").transform();
    bigGlow.SetLocalScale({2, 2, 1});
    auto& caller = Make("ObjectAutoScaler").AddComponent<AnimUI>();
    // The caller runs the first cycle, while the routine itself belongs to anim. Half a cycle
    // takes 0.75 s, so the checks fall just past the top at 0.76 s and just past the return at
    // 1.51 s.
    caller.StartRoutine(anim->AnimReviveButton(revButt, bigGlow));
    StepSeconds(0.76);
    EXPECT_NEAR(revButt.localScale().x, 1.1f, 1e-3f);
    // The glow starts at scale 2 and peaks at 2.2, so it grows by a tenth of its own scale rather
    // than to a fixed 1.1.
    EXPECT_NEAR(bigGlow.localScale().x, 2.2f, 1e-3f);
    StepSeconds(0.75);
    EXPECT_NEAR(revButt.localScale().x, 1.0f, 1e-3f);
    engine::Destroy(caller.gameObject());
    StepSeconds(0.77);
    EXPECT_NEAR(revButt.localScale().x, 1.1f, 1e-2f) << "the second cycle is AnimUI's own";
    EXPECT_EQ(anim->runningRoutineCount(), 1);
}

TEST_F(AnimUITest, APanelGrowsOpenInHalfASecond) {
    auto& panel = Make("panelRanking").transform();
    panel.SetLocalScale({0, 0, 1});
    // This tween would run for 5 s towards 0.5, so if it survived the opening it would still be
    // pulling at the scale when the final 1.0 is checked.
    engine::tween::Scale(panel, 0.5f, 5);  // killed by the opening
    anim->OpenPanel(panel);
    StepSeconds(0.25);
    EXPECT_GT(panel.localScale().x, 0.2f);
    EXPECT_LT(panel.localScale().x, 1.0f);
    StepSeconds(0.26);
    EXPECT_EQ(panel.localScale().x, 1.0f);
    EXPECT_EQ(panel.localScale().z, 1.0f);
}

TEST_F(AnimUITest, TheLevelCaptionPullsBackThenFliesUp) {
    auto& caption = Make("txtLevel").transform();
    caption.SetPosition({1, 2, 0});
    anim->txtLevel = caption;
    anim->ShowLevel();
    StepSeconds(0.2);
    EXPECT_LT(caption.position().y, 2.0f) << "the in-back ease pulls back first";
    StepSeconds(0.81);
    EXPECT_NEAR(caption.position().y, 5.5f, 1e-4f);
    EXPECT_EQ(caption.position().x, 1.0f);
}

class TeleTypeTest : public HeadlessTest {};

TEST_F(TeleTypeTest, TwentyCharactersAreTypedInOneSecondAndTheRoutineEndsLater) {
    auto& object = Make("Talk");
    auto& text = object.AddComponent<engine::Text>();
    text.text = "Hold to charge, go!!";  // 20 characters
    auto& type = object.AddComponent<TeleType>();
    Step();  // the first frame: typing starts, nothing shown
    EXPECT_EQ(text.text, "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, "text Hold to charge, go!!total :20"));
    // Twenty characters in one second is 0.05 s each, so half a second shows the first ten, spaces
    // included.
    StepSeconds(0.5);
    EXPECT_EQ(text.text, "Hold to ch");
    StepSeconds(0.5);
    EXPECT_EQ(text.text, "Hold to charge, go!!");
    EXPECT_EQ(type.runningRoutineCount(), 1);
    // The routine outlives the typing by about a second: it still runs 2.04 s after the first
    // frame and has ended by 2.06 s.
    StepSeconds(1.04);
    EXPECT_EQ(type.runningRoutineCount(), 1);
    StepSeconds(0.02);
    EXPECT_EQ(type.runningRoutineCount(), 0);
    EXPECT_EQ(text.text, "Hold to charge, go!!") << "it stays shown";
}

TEST_F(TeleTypeTest, ShownAgainItTypesTheWholeCaptionAgain) {
    auto& object = Make("Talk");
    auto& text = object.AddComponent<engine::Text>();
    text.text = "Well done";
    object.AddComponent<TeleType>();
    StepSeconds(0.2);
    object.SetActive(false);  // hidden halfway
    object.SetActive(true);
    Step();
    // The text held only part of the caption when it was hidden, so the full wording has to come
    // from what TeleType kept. Nine characters at 0.05 s need 0.45 s, within the 0.5 s stepped
    // next.
    EXPECT_LT(text.text.size(), 3u);
    StepSeconds(0.5);
    EXPECT_EQ(text.text, "Well done");
}

}  // namespace
}  // namespace leverleap::testing
