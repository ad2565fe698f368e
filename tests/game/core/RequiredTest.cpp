// A must-have part looked up with Required: a missing one is one error line naming the
// object and the part, so that a builder's forgotten wiring fails the headless tests.

#include "engine/physics/BoxCollider2D.h"
#include "game/core/Required.h"
#include "game/core/Tags.h"
#include "game/effects/GemInGame.h"
#include "game/profile/ProgressFixture.h"
#include "game/world/BackGroundMove.h"
#include "support/HeadlessTest.h"

namespace leverleap::testing {
namespace {

class Holder : public engine::Component {
public:
    engine::Ref<engine::GameObject> part;
};

class RequiredTest : public HeadlessTest {};

TEST_F(RequiredTest, AMissingPartIsOneErrorNamingTheObjectAndThePart) {
    auto& holder = Make("Finish").AddComponent<Holder>();
    auto& flag = Make("Flag");
    holder.part = flag;
    EXPECT_EQ(Required(holder, holder.part, "flag"), &flag);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << "a part that is there says nothing";

    ExpectErrors();
    for (const bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed ? "destroyed" : "never set");
        log.Clear();
        if (destroyed) {
            auto& gone = Make("Flag");
            holder.part = gone;
            engine::Destroy(gone);
            Step();
        } else {
            holder.part = nullptr;
        }
        EXPECT_EQ(Required(holder, holder.part, "flag"), nullptr);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Finish: its flag is not set"));
    }
}

// The level camera's travel hides its walls; a move built without them says so.
TEST_F(RequiredTest, ABackgroundMoveWithoutTheCamerasWallsSaysSoWhenItTravels) {
    auto& camera = Make("Main Camera");
    auto& move = Make("BackGroundMove").AddComponent<BackGroundMove>();
    move.cameraTransform = camera.transform();
    Step();
    ExpectErrors();
    move.CameraMoveInstantly(0, 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "BackGroundMove: its part hidden on travel is not set"));
}

class RequiredPartTest : public ProgressTest {};

// A gem of the level asks for the level's interface when it starts and again when it is
// taken; a scene built without the interface says so in one line, and the gem still pays.
TEST_F(RequiredPartTest, AGemInASceneWithoutTheLevelInterfaceSaysSoOnceAndStillPays) {
    GameDataController& store = Wake();
    const int before = store.GetDiamond();
    auto& gem = Make("Gem").AddComponent<GemInGame>();
    auto& hero = Make("Hero");
    hero.tag = tags::Player;
    auto& body = hero.AddComponent<engine::BoxCollider2D>();
    ExpectErrors();
    Step();
    gem.OnTriggerEnter2D(body);
    StepSeconds(0.6);

    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Gem: the scene has no UIGameController"));
    EXPECT_GT(store.GetDiamond(), before) << "the gem is paid without its counter";
}

}  // namespace
}  // namespace leverleap::testing
