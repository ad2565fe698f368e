// The shipped skeletons, their skins and animations, and playing animations on tracks.

#include <set>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "game/scenes/GameContent.h"
#include "support/HeadlessTest.h"

namespace leverleap::testing {
namespace {

using engine::SkeletonAnimation;
using engine::SkeletonData;
using engine::Vec2;

// The shipped skeletons as the game registers them.
class ShippedSkeletons : public ::testing::Test {
protected:
    // Registration comes before any lookup, as FindSkeletonData gives null for a name it does not
    // know.
    ShippedSkeletons() { RegisterGameContent(); }
};

// The result is not checked for null, so the hero must have been registered before this is called.
const SkeletonData& Hero() {
    return *engine::FindSkeletonData("hero");
}

// The straight-line distance in red, green and blue, with alpha left out. Black to white gives
// about 1.73, so the 0.1 asked of two skins is a small but real difference.
float Distance(engine::Color a, engine::Color b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) +
                     (a.b - b.b) * (a.b - b.b));
}

TEST_F(ShippedSkeletons, EveryShippedSkeletonNamesOnlyBonesItHas) {
    for (const char* name : {"hero", "gift_box", "car"}) {
        SCOPED_TRACE(name);
        const SkeletonData* d = engine::FindSkeletonData(name);
        ASSERT_NE(d, nullptr);
        const int bones = static_cast<int>(d->bones.size());
        // With each parent at a lower index than its child, one pass through the list can place
        // every bone after its parent. Bone 0 must therefore have a negative parent, meaning none.
        for (size_t i = 0; i < d->bones.size(); ++i)
            EXPECT_LT(d->bones[i].parent, static_cast<int>(i)) << "parents come first";
        for (const engine::Skin& s : d->skins)
            for (const engine::Attachment& a : s.attachments) {
                EXPECT_GE(a.bone, 0) << s.name << "/" << a.name;
                EXPECT_LT(a.bone, bones);
            }
        for (const engine::Animation& a : d->animations) {
            EXPECT_GT(a.duration, 0) << a.name;
            for (const auto& tl : a.rotations) EXPECT_GE(tl.bone, 0) << a.name;
            for (const auto& tl : a.translations) EXPECT_GE(tl.bone, 0) << a.name;
        }
    }
    EXPECT_EQ(engine::FindSkeletonData("dragon"), nullptr);
}

TEST_F(ShippedSkeletons, TheHeroIsAStickFigureOfTwoSegmentLimbsWithFeet) {
    for (const char* bone :
         {"head", "neck", "torso", "upper_arm_l", "forearm_l", "upper_arm_r", "forearm_r",
          "thigh_l", "shin_l", "foot_l", "thigh_r", "shin_r", "foot_r"})
        EXPECT_GE(Hero().FindBone(bone), 0) << bone;
    // A pose made straight from the data, with no animation applied, stands in the setup pose.
    // FindBone on it gives a pointer to the bone, while on the data it gives an index.
    engine::Skeleton pose(Hero());
    const engine::Bone& head = *pose.FindBone("head");
    EXPECT_NEAR(head.worldEnd().y, 1.09f, 0.02f) << "about 1.1 units tall";
    EXPECT_NEAR(pose.FindBone("foot_l")->worldPosition.y, 0, 0.03f) << "stands on its root";
    EXPECT_GT(pose.FindBone("foot_l")->worldEnd().x, pose.FindBone("foot_l")->worldPosition.x)
        << "faces right";
}

TEST_F(ShippedSkeletons, TheHeroHasTwentyFourDistinctSkinsAndTheSkeletonLook) {
    std::vector<const engine::Skin*> chars;
    for (int id = 1; id <= 24; ++id) {
        const engine::Skin* s = Hero().FindSkin("Char" + std::to_string(id));
        ASSERT_NE(s, nullptr) << id;
        chars.push_back(s);
    }
    // Compares each pair once, 276 pairs for 24 skins. Both the body colour and the accessories
    // must differ; one of the two is not enough.
    for (size_t i = 0; i < chars.size(); ++i)
        for (size_t j = i + 1; j < chars.size(); ++j) {
            SCOPED_TRACE(chars[i]->name + " and " + chars[j]->name);
            EXPECT_GT(Distance(chars[i]->colors.body, chars[j]->colors.body), 0.1f);
            EXPECT_NE(chars[i]->accessories, chars[j]->accessories);
        }
    const engine::Skin* bones = Hero().FindSkin("bo xuong");
    ASSERT_NE(bones, nullptr);
    std::set<std::string> names;
    for (const engine::Attachment& a : bones->attachments) names.insert(a.name);
    EXPECT_TRUE(names.count("skull") && names.count("rib"));
    for (const engine::Skin* s : chars) {
        std::vector<int> orders;
        for (const engine::Attachment& a : s->attachments) orders.push_back(a.order);
        // Equal orders next to each other pass; only a step down fails.
        EXPECT_TRUE(std::is_sorted(orders.begin(), orders.end())) << s->name << " in drawing order";
    }
}

TEST_F(ShippedSkeletons, TheGameFindsEveryAnimationItPlays) {
    for (const char* a :
         {"idle",    "idle3",  "jump_main", "action5",      "action6",  "action7", "action8",
          "action9", "sad6",   "sad7",      "charging",     "flying",   "landing", "dance",
          "walk",    "get_up", "die_break", "die_lighting", "die_trap", "die_head"})
        EXPECT_NE(Hero().FindAnimation(a), nullptr) << a;
    EXPECT_NE(engine::FindSkeletonData("gift_box")->FindAnimation("gift_box5"), nullptr);
    EXPECT_NE(engine::FindSkeletonData("car")->FindAnimation("impact"), nullptr);
    EXPECT_NE(engine::FindSkeletonData("car")->FindAnimation("run"), nullptr);
}

class SkeletonTest : public HeadlessTest {
protected:
    SkeletonAnimation& MakeHero(const char* skin = "Char20") {
        return Make("hero").AddComponent<SkeletonAnimation>("hero", skin);
    }
    /// How far a bone is turned from its setup pose, in (-180, 180].
    static float Turn(SkeletonAnimation& s, const char* bone) {
        // The setup angle is taken away so that the tests can state the turn an animation keys.
        // DeltaAngle takes the short way round: from 170 to -170 is +20, not -340. The bone must
        // exist, since an index of -1 would reach outside the list.
        float setup = Hero().bones[static_cast<size_t>(Hero().FindBone(bone))].rotation;
        return engine::Mathf::DeltaAngle(setup, s.skeleton().FindBone(bone)->rotation);
    }
};

TEST_F(SkeletonTest, SkinsArePutOnByNameAndAnUnknownOneIsRefused) {
    SkeletonAnimation& hero = MakeHero("Char3");
    EXPECT_EQ(hero.skinName(), "Char3");
    EXPECT_EQ(hero.initialSkinName, "Char3");
    EXPECT_TRUE(hero.SetSkin("bo xuong"));
    EXPECT_EQ(hero.skinName(), "bo xuong");
    EXPECT_FALSE(hero.SetSkin("Char99"));
    EXPECT_EQ(hero.skinName(), "bo xuong");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Char99"));
    // initialSkinName keeps the skin the component was made with; neither a later change nor a
    // refused one touches it.
    EXPECT_EQ(hero.initialSkinName, "Char3");
}

TEST_F(SkeletonTest, AnUnknownSkeletonIsAnErrorAndAFigureWithNoBones) {
    // Said beforehand, because the next line logs an error on purpose.
    ExpectErrors();
    auto& s = Make().AddComponent<SkeletonAnimation>("dragon");
    EXPECT_TRUE(s.skeleton().bones().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "dragon"));
    // Stepping shows that a figure with no bones can also be updated.
    Step(3);
}

TEST_F(SkeletonTest, ALoopingAnimationWrapsAndAOnceAnimationHoldsItsLastPose) {
    SkeletonAnimation& hero = MakeHero();
    // Without a mix, a new animation takes full hold at once and the angles read are its own keys,
    // not a blend with what played before.
    hero.state().defaultMix = 0;
    hero.SetAnimation(0, "walk", true);  // thigh_l: +25 at 0, -25 at 0.4, +25 at 0.8
    StepSeconds(1.0);                    // 0.2 s into the second loop: halfway to -25
    EXPECT_NEAR(Turn(hero, "thigh_l"), 0, 0.5f);
    // At 1.2 s the walk is 0.4 s into its second loop, right on the key at -25.
    StepSeconds(0.2);
    EXPECT_NEAR(Turn(hero, "thigh_l"), -25, 0.5f);

    engine::TrackEntry* fall = hero.SetAnimation(0, "die_break", false);  // thigh_l ends at +80
    StepSeconds(2);
    EXPECT_TRUE(fall->IsComplete());
    EXPECT_NEAR(Turn(hero, "thigh_l"), 80, 0.01f);
}

TEST_F(SkeletonTest, AHigherTrackOverridesOnlyTheBonesItKeys) {
    SkeletonAnimation& hero = MakeHero();
    hero.state().defaultMix = 0;
    hero.SetAnimation(0, "charging", true);  // legs and arms
    hero.SetAnimation(1, "action6", true);   // the front arm waves, the head nods
    StepSeconds(0.3);
    // Both tracks play at once. Track 1 keys this arm and wins it; it has no key for the thigh,
    // which stays with track 0.
    EXPECT_NEAR(Turn(hero, "upper_arm_l"), 160, 0.01f);
    EXPECT_NEAR(Turn(hero, "thigh_l"), 55, 0.5f) << "still charging";
}

TEST_F(SkeletonTest, AReplacedAnimationFadesOutOverTheMix) {
    SkeletonAnimation& hero = MakeHero();
    // The mix is set on the entry before the next step, so this animation holds the arm at +130
    // from the start and the fade below begins from a known angle.
    hero.SetAnimation(0, "sad7", true)->mixDuration = 0;  // upper_arm_l at +130
    StepSeconds(0.5);
    hero.SetAnimation(0, "action6", true)->mixDuration = 0.2f;  // upper_arm_l at +160
    StepSeconds(0.1);
    // Halfway through the 0.2 s mix: 130 + 0.5 x (160 - 130) = 145. By the next check 0.3 s have
    // passed, the mix is over and only the new angle is left.
    EXPECT_NEAR(Turn(hero, "upper_arm_l"), 145, 1);
    StepSeconds(0.2);
    EXPECT_NEAR(Turn(hero, "upper_arm_l"), 160, 0.01f);
}

TEST_F(SkeletonTest, AQueuedAnimationStartsWhenThePreviousEnds) {
    SkeletonAnimation& car = Make("car").AddComponent<SkeletonAnimation>("car");
    int completed = 0;
    car.SetAnimation(0, "impact", false)->onComplete = [&] { ++completed; };
    // Queued behind impact, not started: it takes the track when impact ends, which the two checks
    // place between 0.4 s and 0.6 s.
    car.AddAnimation(0, "run", true);
    StepSeconds(0.4);
    EXPECT_EQ(car.state().GetCurrent(0)->animation->name, "impact");
    StepSeconds(0.2);
    EXPECT_EQ(car.state().GetCurrent(0)->animation->name, "run");
    EXPECT_EQ(completed, 1);
}

TEST_F(SkeletonTest, ALoopingAnimationCompletesEveryLoop) {
    SkeletonAnimation& car = Make("car").AddComponent<SkeletonAnimation>("car");
    int loops = 0;
    car.SetAnimation(0, "run", true)->onComplete = [&] { ++loops; };  // 0.4 s a loop
    StepSeconds(1.0);
    // One second holds two and a half loops of 0.4 s; the completions come at 0.4 s and 0.8 s, and
    // the unfinished third does not count.
    EXPECT_EQ(loops, 2);
}

TEST_F(SkeletonTest, TheGiftBoxOpensAndTheCarsWheelsTurn) {
    auto& box = Make("gift").AddComponent<engine::SkeletonGraphic>("gift_box");
    auto& car = Make("car").AddComponent<SkeletonAnimation>("car");
    float lidBefore = box.skeleton().FindBone("lid")->worldPosition.y;
    box.SetAnimation(0, "gift_box5", false);
    car.SetAnimation(0, "run", true);
    StepSeconds(0.1);
    // Read a quarter of the way through the 0.4 s loop, before the wrap can bring the angle back
    // to where it began.
    float wheel = car.skeleton().FindBone("wheel_front")->rotation;
    EXPECT_LT(wheel, -30) << "turning forward (clockwise)";
    StepSeconds(1.9);
    // The box's animation does not loop, so after 2 s the lid is held in its last pose, open.
    EXPECT_GT(box.skeleton().FindBone("lid")->worldPosition.y, lidBefore + 0.5f);
}

TEST_F(SkeletonTest, BoneWorldPosesFollowTheObjectsTransform) {
    SkeletonAnimation& hero = MakeHero();
    int head = hero.data().FindBone("head");
    hero.transform().SetPosition({3, 1, 0});
    hero.transform().SetLocalScale({2, 2, 1});
    // No step is taken after the transform changes: the world pose is expected to follow at once.
    // The head's end, 1.09 up in the skeleton, lands at 1 + 2 x 1.09 = 3.18.
    Vec2 end = hero.BoneWorldEnd(head);
    EXPECT_NEAR(end.x, 3, 0.01f);
    EXPECT_NEAR(end.y, 1 + 2 * 1.09f, 0.04f);
    EXPECT_NEAR(hero.BoneWorldAngle(head), 90, 0.01f);
    hero.transform().SetEulerAngles({0, 0, -90});  // lying on its face
    EXPECT_NEAR(hero.BoneWorldAngle(head), 0, 0.01f);
    // The offset is given along the bone, and 0.22 reaches the head's end. Turned by -90 degrees,
    // the hero's height runs along x, so the point lies at 3 + 2 x 1.09 = 5.18.
    EXPECT_NEAR(hero.BoneToWorld(head, {0.22f, 0}).x, 3 + 2 * 1.09f, 0.04f);
}

}  // namespace
}  // namespace leverleap::testing
