#pragma once
// The camera's travel from lever to lever, with the backdrop that travels along.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace leverleap {

class BackGroundMove : public engine::Component {
public:
    /// The first one, from its first frame.
    static inline engine::Ref<BackGroundMove> instance;

    /// Travel speed in world units per second, before the 1.2 factor.
    float camSpeed = 6;
    /// The camera moved; its first child is hidden while it travels.
    engine::Ref<engine::Transform> cameraTransform;
    /// The backdrop that travels exactly with the camera.
    engine::Ref<engine::GameObject> staticLayer;

    void Start() override;

    /// Travels the camera to x = distance, dis away, in dis / (camSpeed x 1.2) seconds.
    void CameraMove(float distance, float dis);
    /// Jumps the camera by dis at once (0.01 s); distance is not used.
    void CameraMoveInstantly(float distance, float dis);
};

}  // namespace leverleap
