// A stone of the level, met by the hero in flight, ends the attempt as any other blow does.

#include "engine/physics/BoxCollider2D.h"
#include "game/core/Tags.h"
#include "support/GamePlayFixture.h"

namespace leverleap::testing {
namespace {

class StoneHazardTest : public GamePlayTest {};

TEST_F(StoneHazardTest, AStoneMetInFlightKnocksTheHeroDownAndTheAttemptEnds) {
    PastTheTutorial();
    LoadLevel();
    // A stone dropped right onto where he stands.
    engine::GameObject& stone = Make("LevelStone");
    stone.tag = tags::stone;
    const engine::Vec3 at = player().transform().position();
    stone.transform().SetPosition({at.x, at.y + 0.6f, 0});
    stone.AddComponent<engine::BoxCollider2D>().SetSize({0.6f, 0.6f});
    Step(3);
    ASSERT_TRUE(player().ragdoll);
    EXPECT_TRUE(player().ragdoll->applied) << "the stone knocked him down";
    EXPECT_FALSE(player().check) << "not yet on the ground";
    // Down, up again, and the finisher: the game-over screen comes.
    bool over = false;
    for (int frame = 0; frame < 1500 && !over; ++frame) {
        Step();
        engine::GameObject* panel = engine::GameObject::Find("GameOverPanel");
        over = panel && panel->activeInHierarchy();
    }
    EXPECT_TRUE(over) << "the attempt ended";
}

}  // namespace
}  // namespace leverleap::testing
