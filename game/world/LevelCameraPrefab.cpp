#include "game/world/LevelCameraPrefab.h"

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "game/core/Tags.h"
#include "game/level/CollisionGroups.h"
#include "game/world/CameraZoom.h"
#include "game/world/RagdollFraming.h"

namespace leverleap {

using namespace engine;

LevelCamera BuildLevelCamera(Scene& scene) {
    auto& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.tag = tags::MainCamera;
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.orthographicSize = 5.44f * 9.0f / 16.0f;
    camera.backgroundColor = {0.55f, 0.78f, 0.93f, 1};
    cameraObject.transform().SetPosition({0, 0, -10});
    auto& walls = GameObject::Create("Walls", &cameraObject.transform());
    auto& boxRight = GameObject::Create("boxRight", &walls.transform());
    boxRight.tag = tags::right;
    auto& rightWall = boxRight.AddComponent<BoxCollider2D>();
    rightWall.SetSize({1, 14});
    rightWall.SetCollisionGroup(kScreenEdgeGroup);
    auto& boxTop = GameObject::Create("boxTop", &walls.transform());
    auto& ceiling = boxTop.AddComponent<BoxCollider2D>();
    ceiling.SetSize({14, 1});
    ceiling.SetCollisionGroup(kScreenEdgeGroup);
    // Built where the level's start puts them (at the view's right edge and above its top),
    // never across the hero's start point: a physics step before that start would shove him.
    boxRight.transform().SetLocalPosition({6.15f, 3.06f, 0});
    boxTop.transform().SetLocalPosition({1.44f, 3.56f, 0});
    auto& zoom = cameraObject.AddComponent<CameraZoom>();
    zoom.boxRight = boxRight.GetComponent<BoxCollider2D>();
    // The finisher plays in the middle of the view, the hero's whole height in sight.
    zoom.zoomAboveHero = 0.6f;
    cameraObject.AddComponent<RagdollFraming>();
    return {cameraObject, walls, boxRight.transform(), boxTop.transform()};
}

}  // namespace leverleap
