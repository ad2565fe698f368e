/*
 * Builds the fixed surroundings of the level scene: the map object, the sun and hills behind it,
 * the mover that ties them to the camera, and the ground. The renderers and the sprite sets are
 * handed to MapLevel, which can then swap the look without searching the scene.
 */
#include "game/scenes/LevelWorldPrefab.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/scenes/PrefabParts.h"
#include "game/world/BackGroundMove.h"
#include "game/world/DataLevel.h"
#include "game/world/MapLevel.h"

namespace leverleap {

using namespace engine;

namespace {

// The background sets, one per background index: the hills change shape every six levels.
std::vector<Sprite> HillSets() {
    return {Sprite::Ellipse("hills 0", {9, 3}), Sprite::Triangle("hills 1", {8, 3.5f}),
            Sprite::RoundedRectangle("hills 2", {8, 2.5f}, 1.2f),
            Sprite::Ellipse("hills 3", {11, 2.2f})};
}

}  // namespace

LevelWorld BuildLevelWorld(Scene& scene, Transform& camera) {
    // Backdrop: travels with the camera; the map dresses its renderers.
    auto& map = scene.CreateObject("Map").AddComponent<MapLevel>();
    map.posMap = map.transform();
    {
        auto& backdrop = scene.CreateObject("BackGround");
        auto& sun = GameObject::Create("Sun", &backdrop.transform());
        sun.transform().SetLocalPosition({3.6f, 2.1f, 0});
        map.sun.emplace_back(Draw(sun, Sprite::Circle("sun", 0.9f), {1, 0.9f, 0.45f, 1}, -9));
        for (int i = 0; i < 3; ++i) {
            auto& hills = GameObject::Create("Hills" + std::to_string(i), &backdrop.transform());
            // Three copies stand side by side, at x -6, 0 and 6.
            hills.transform().SetLocalPosition({-6.0f + 6.0f * static_cast<float>(i), -1.6f, 0});
            // Starts with set 0.
            map.bg.emplace_back(Draw(hills, HillSets()[0], {0.55f, 0.75f, 0.5f, 1}, -8));
        }
        // Both lists hold four sprites, so one background index fits either; extend them together.
        map.spBg = HillSets();
        map.spSun = {Sprite::Circle("sun 0", 0.9f), Sprite::Circle("sun 1", 0.7f),
                     Sprite::Circle("sun 2", 1.1f), Sprite::Circle("sun 3", 0.8f)};
        auto& move = scene.CreateObject("BackGroundMove").AddComponent<BackGroundMove>();
        move.cameraTransform = camera;
        move.staticLayer = backdrop;
    }
    std::string error;
    // When loading fails, map.data keeps what it was constructed with and the scene is still
    // built.
    if (auto data = DataLevel::Load(&error))
        map.data = *data;
    else
        Log::Warning(error + "; playing level 1 only");

    auto& ground = scene.CreateObject("Ground");
    ground.tag = "Ground";
    // Centred at 180 with a width of 420, the ground runs from x -30 to 390. Its top lies at -2.6
    // + 0.4 = -2.2.
    ground.transform().SetPosition({180, -2.6f, 0});
    ground.AddComponent<BoxCollider2D>().SetSize({420, 0.8f});
    Draw(ground, Sprite::Rectangle("ground", {420, 0.8f}), {0.42f, 0.3f, 0.2f, 1}, 1);
    return {map, ground};
}

}  // namespace leverleap
