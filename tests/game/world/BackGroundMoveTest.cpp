// The camera's travel with its backdrop and parallax layers, and the endless tiles.

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Tags.h"
#include "game/world/BackGroundMove.h"
#include "support/HeadlessTest.h"

namespace leverleap::testing {
namespace {

// Moves the camera through BackGroundMove and checks where the camera, the still backdrop and the
// parallax layers end up, and when. The fixture builds a small scene at x 0: a camera with a Walls
// child, a backdrop, and four layers of three tiles each. Tile recycling shows up as a change in
// the order of a layer's children, so the tests compare the tile names in that order as well as
// positions.
class BackGroundMoveTest : public HeadlessTest {
protected:
    void SetUp() override {
        auto& cameraObject = Make("Main Camera");
        cameraObject.tag = tags::MainCamera;
        cameraObject.AddComponent<engine::Camera>();
        cameraObject.transform().SetPosition({0, 0, -10});
        walls = &Make("Walls", &cameraObject.transform());
        move = &Make("BackGroundMove").AddComponent<BackGroundMove>();
        // Only the ratios to camSpeed matter for the distances: 2.5, 5 and 7.5 over 5 make the
        // layers travel 0.5, 1 and 1.5 times as far as the camera.
        move->camSpeed = 5;
        move->speedLayer0 = 2.5f;
        move->speedLayer1 = 5;
        move->speedLayer2 = 7.5f;
        move->cameraTransform = cameraObject.transform();
        move->hiddenOnTravel = *walls;
        move->staticLayer = Make("BackGround");
        move->layer0 = Layer("Layer0");
        move->layer1 = Layer("Layer1");
        move->layer2 = Layer("Layer2");
        move->grass = Layer("Grass");
        Step();
    }
    // Three tiles 12 wide, centred at -12, 0 and 12.
    engine::GameObject& Layer(const std::string& name) {
        auto& layer = Make(name);
        for (int i = 0; i < 3; ++i) {
            auto& tile = Make(name + std::to_string(i), &layer.transform());
            // The index less one, times the tile width, gives -12, 0 and 12, so the tiles touch
            // without a gap.
            tile.transform().SetLocalPosition({12.0f * static_cast<float>(i - 1), 0, 0});
            tile.AddComponent<engine::SpriteRenderer>().sprite =
                engine::Sprite::Rectangle("tile", {12, 2});
        }
        return layer;
    }
    float X(const engine::Ref<engine::GameObject>& o) const { return o->transform().position().x; }
    float CameraX() const { return move->cameraTransform->position().x; }
    // Joins the child names in hierarchy order, each followed by a space, so the expected strings
    // end in a space too.
    std::string Names(engine::GameObject& layer) const {
        std::string names;
        for (auto* t : layer.transform().children()) names += t->gameObject().name + " ";
        return names;
    }

    engine::GameObject* walls = nullptr;
    BackGroundMove* move = nullptr;
};

TEST_F(BackGroundMoveTest, TheCameraTakesOneSecondForSixUnitsAndALayerOneFifthLonger) {
    move->CameraMove(6, 6);
    StepSeconds(0.9);
    EXPECT_LT(CameraX(), 6);
    EXPECT_LT(X(move->staticLayer), 6);
    EXPECT_FALSE(walls->activeSelf()) << "the camera's first child is hidden on the way";
    // The steps add up to 1.01 s, just past the camera's one second but short of the layers' 1.2
    // s; the next 0.2 s takes them past that.
    StepSeconds(0.11);
    EXPECT_FLOAT_EQ(CameraX(), 6);
    EXPECT_FLOAT_EQ(X(move->staticLayer), 6);
    EXPECT_TRUE(walls->activeSelf());
    EXPECT_LT(X(move->layer0), 3) << "the layers are not there yet";
    StepSeconds(0.2);
    // A layer moves by speedLayer / camSpeed of the travel, in 1.2 s.
    EXPECT_FLOAT_EQ(X(move->layer0), 3);
    EXPECT_FLOAT_EQ(X(move->layer1), 6);
    EXPECT_FLOAT_EQ(X(move->layer2), 9);
    EXPECT_FLOAT_EQ(X(move->grass), 9) << "the grass moves with the nearest layer";
}

TEST_F(BackGroundMoveTest, ATravelOfNothingMovesNothingAndShowsTheChildOnTheNextFrame) {
    move->CameraMove(0, 0);
    // Even a travel of zero length hides the walls during the call, and they come back only once a
    // frame has run.
    EXPECT_FALSE(walls->activeSelf());
    Step();
    EXPECT_TRUE(walls->activeSelf());
    Step(10);
    EXPECT_EQ(CameraX(), 0);
    for (auto* layer : {&move->layer0, &move->layer1, &move->layer2, &move->grass})
        EXPECT_EQ(X(*layer), 0);
}

TEST_F(BackGroundMoveTest, ATileIsRecycledAtMostOncePerCall) {
    // The third tile (x 12) is left of the target 20: the first goes after it, once.
    move->CheckBackGround(20);
    for (auto* layer : {&move->layer0, &move->layer1, &move->layer2, &move->grass}) {
        engine::Transform& tiles = (*layer)->transform();
        const std::string name = (*layer)->name;
        EXPECT_EQ(Names(**layer), name + "1 " + name + "2 " + name + "0 ");
        // The recycled tile lands one tile width past the old last one: 12 + 12 = 24.
        EXPECT_FLOAT_EQ(tiles.GetChild(2)->position().x, 24);
    }
    // Now the third tile is at 24, right of 20: nothing more moves.
    move->CheckBackGround(20);
    EXPECT_EQ(Names(*move->layer0), "Layer01 Layer02 Layer00 ");
    // A target past it moves one tile again, and only one.
    move->CheckBackGround(100);
    EXPECT_EQ(Names(*move->layer0), "Layer02 Layer00 Layer01 ");
    // The new last tile is at 24 + 12 = 36, still far short of 100, which shows that a call does
    // not loop until the target is covered.
    EXPECT_FLOAT_EQ(move->layer0->transform().GetChild(2)->position().x, 36);
}

TEST_F(BackGroundMoveTest, ATravelRecyclesBeforeItMoves) {
    move->CameraMove(15, 15);
    // No frame has been stepped yet, so the reordering happens inside CameraMove itself. The
    // target 15 lies past the last tile at 12, which is what triggers it.
    EXPECT_EQ(Names(*move->grass), "Grass1 Grass2 Grass0 ");
}

TEST_F(BackGroundMoveTest, AnInstantJumpMovesEverythingByTheSameAmount) {
    // Everything shifts by the second argument, 4. The first, 123, is far past the last tile, yet
    // it recycles nothing, unlike a normal travel.
    move->CameraMoveInstantly(123, 4);
    Step(3);
    EXPECT_FLOAT_EQ(CameraX(), 4);
    for (auto* layer :
         {&move->staticLayer, &move->layer0, &move->layer1, &move->layer2, &move->grass})
        EXPECT_FLOAT_EQ(X(*layer), 4);
    EXPECT_EQ(Names(*move->layer0), "Layer00 Layer01 Layer02 ") << "no recycling";
}

}  // namespace
}  // namespace leverleap::testing
