// A must-have part looked up with Required: a missing one is one error line naming the
// object and the part, so that a builder's forgotten wiring fails the headless tests.

#include "game/core/Required.h"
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

}  // namespace
}  // namespace leverleap::testing
