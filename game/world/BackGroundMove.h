#pragma once
// The camera's travel from lever to lever, with the backdrop that travels along, three
// scenery layers and the grass moving by their own amounts (parallax), each kept endless by
// moving its leftmost tile to its right end before the view runs out of scenery.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/SceneContext.h"

namespace leverleap {

class BackGroundMove : public engine::Component {
public:
    /// The first one, from its first frame.
    static inline engine::Ref<BackGroundMove>& instance = sceneContext.parts.backGroundMove;

    /// Travel speed in world units per second, before the 1.2 factor.
    float camSpeed = 6;
    /// Parallax factors: a layer moves by speedLayer / camSpeed of the camera's travel.
    /// The far layer's, in world units per second; BuildLevelWorld sets 4.5.
    float speedLayer0 = 4.8f;
    /// The middle layer's, in world units per second; BuildLevelWorld sets 3.0.
    float speedLayer1 = 3.6f;
    /// The near layer's and the grass's, in world units per second; BuildLevelWorld sets 1.8.
    float speedLayer2 = 2.4f;
    /// The camera moved.
    engine::Ref<engine::Transform> cameraTransform;
    /// What of the camera is hidden while it travels: the level camera's screen-edge walls.
    engine::Ref<engine::GameObject> hiddenOnTravel;
    /// The backdrop that travels exactly with the camera.
    engine::Ref<engine::GameObject> staticLayer;
    /// The parallax layers and the grass: each holds at least three tiles of equal width
    /// in left-to-right child order; the order is the ring CheckBackGround turns.
    engine::Ref<engine::GameObject> layer0, layer1, layer2, grass;

    void Start() override;
    void OnDestroy() override;

    /// Travels the camera to x = distance, dis away, in dis / (camSpeed x 1.2) seconds; the
    /// layers take 1.2 times as long.
    void CameraMove(float distance, float dis);
    /// Jumps the camera and every layer by dis at once (0.01 s), without parallax;
    /// distance is not used.
    void CameraMoveInstantly(float distance, float dis);
    /// Moves, in each layer whose third tile is left of the camera's target x, the first
    /// tile after the third; at most one tile per layer.
    void CheckBackGround(float dis);

    /// The rendered width of a tile: its own sprite's, else the first one under it.
    static float TileWidth(const engine::Transform& tile);

private:
    void HideCameraChildFor(float seconds);
};

}  // namespace leverleap
