// The gem pick-up and the line drawn with the finger.

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "game/hazards/FallingRock.h"
#include "game/tutorial/DrawHint.h"
#include "support/GamePlayFixture.h"

namespace leverleap::testing {
namespace {

// Checks two small behaviours built by hand inside a loaded level: a trigger that gives gems to
// the hero alone, and a line that grows as the pointer moves. Each test adds its objects after the
// level has loaded, then steps frames so that physics or input reaches them.
TEST_F(GamePlayTest, TheHeroPassingThroughAPickUpTakesItsGemsOnce) {
    PastTheTutorial();
    LoadLevel();
    const int gems = GameDataController::dataController->GetDiamond();
    const engine::Vec3 hero = player().transform().position();
    auto& rock = Make("Gem");
    rock.transform().SetPosition(hero + engine::Vec3{0, 4, 0});
    // As a trigger it reports contacts without blocking, so the crate can fall through it.
    rock.AddComponent<engine::BoxCollider2D>().SetTrigger(true);
    rock.GetComponent<engine::BoxCollider2D>()->SetSize({0.6f, 0.6f});
    rock.AddComponent<FallingRock>();
    // Something else falling through it takes nothing.
    auto& crate = Make("Crate");
    crate.transform().SetPosition(hero + engine::Vec3{0, 4.8f, 0});
    crate.AddComponent<engine::Rigidbody2D>();
    crate.AddComponent<engine::BoxCollider2D>().SetSize({0.2f, 0.2f});
    StepSeconds(0.5);
    // The gem's box spans 3.7 to 4.3 above the hero. With its centre below 3.5 the crate's top is
    // below 3.6, so it has passed right through.
    ASSERT_LT(crate.transform().position().y, hero.y + 3.5f) << "the crate went through";
    EXPECT_EQ(GameDataController::dataController->GetDiamond(), gems);
    ASSERT_NE(engine::GameObject::Find("Gem"), nullptr);
    // Removed so that it cannot fall on to the hero and disturb the second half.
    engine::Destroy(crate);
    rock.transform().SetPosition(hero + engine::Vec3{0, 0.5f, 0});
    player().rb->WakeUp();  // at rest on his lever he touches nothing new
    StepSeconds(0.2);
    EXPECT_EQ(GameDataController::dataController->GetDiamond(), gems + 5);
    EXPECT_TRUE(log.Contains("Pick a Coin!"));
    EXPECT_EQ(engine::GameObject::Find("Gem"), nullptr) << "gone once taken";
}

TEST_F(GamePlayTest, TheFingerDrawsALineWithAPointEveryFifthOfAUnit) {
    PastTheTutorial();
    LoadLevel();
    auto& holder = Make("DrawHint");
    auto& line = holder.AddComponent<engine::LineRenderer>();
    auto& draw = holder.AddComponent<DrawHint>();
    // Assigned by hand before the first frame, as no scene data fills it here.
    draw.lineRenderer = line;
    engine::Camera& camera = *engine::Camera::main();
    auto screen = [&](engine::Vec2 world) {
        return camera.WorldToScreenPoint({world.x, world.y, 0}).xy();
    };
    // The middle of the camera's view, so the strokes stay on screen.
    const engine::Vec2 start = camera.transform().position().xy();
    PointerDown(screen(start));
    Step();
    ASSERT_EQ(draw.lstPos.size(), 2u) << "the first point, twice";
    EXPECT_EQ(line.positionCount(), 2);
    // Moves of 0.1 are too short; each 0.25 on adds a point.
    const float moves[] = {0.1f, 0.25f, 0.35f, 0.6f, 0.85f};
    // Distance is measured from the last point kept, not from the last pointer position: 0.25
    // counts although the pointer came from 0.1. Then 0.35 is only 0.1 on and is skipped, while
    // 0.6 and 0.85 count, giving 2 + 3 = 5 points.
    for (float dx : moves) {
        engine::Input::QueuePointerMove(screen(start + engine::Vec2{dx, 0}));
        Step();
    }
    EXPECT_EQ(draw.lstPos.size(), 5u);
    EXPECT_EQ(line.positionCount(), 5);
    EXPECT_NEAR(line.positions.back().x, start.x + 0.85f, 0.02f);
    PointerUp();
    Step();
    PointerDown(screen(start + engine::Vec2{0, 1}));
    Step();
    // The new stroke also begins with its first point twice, so 5 + 2 = 7.
    EXPECT_EQ(draw.lstPos.size(), 7u) << "a second stroke keeps the first";
}

}  // namespace
}  // namespace leverleap::testing
