#include "game/level/LevelWorldPrefab.h"

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/core/Tags.h"
#include "game/level/MapLevel.h"
#include "game/scenes/PrefabParts.h"
#include "game/world/BGScaler.h"
#include "game/world/BackGroundMove.h"
#include "game/world/BackgroundSets.h"
#include "game/world/LevelCameraPrefab.h"

namespace leverleap {

using namespace engine;

namespace {

constexpr int kSkyBands = 40;
// The sky is laid out 18 wide for a 16:9 view; it is drawn twice as wide, so that a 2.4:1
// view zoomed out to frame a long hop still has sky to its edges (the clear colour showed).
constexpr float kSkyWidth = 36;

// A parallax layer: three tiles side by side, the middle one under the start of the view.
GameObject& Layer(Scene& scene, const std::string& name, float y, int order,
                  std::vector<Ref<SpriteRenderer>>& renderers, const Sprite& sprite) {
    GameObject& layer = scene.CreateObject(name);
    layer.transform().SetPosition({0, y, 0});
    for (int i = 0; i < 3; ++i) {
        GameObject& tile =
            GameObject::Create(name + "Tile" + std::to_string(i), &layer.transform());
        tile.transform().SetLocalPosition({kTileWidth * static_cast<float>(i - 1), 0, 0});
        renderers.emplace_back(Draw(tile, sprite, Color::white(), order));
    }
    return layer;
}

}  // namespace

LevelWorld BuildLevelWorld(Scene& scene, const LevelCamera& camera) {
    auto& map = scene.CreateObject("Map").AddComponent<MapLevel>();
    map.posMap = map.transform();
    const std::vector<BackgroundSet> sets = BackgroundSets();
    for (const BackgroundSet& set : sets) {
        map.spBg.push_back(set.cloud);
        map.spSun.push_back(set.sun);
        map.spLayer0.push_back(set.layer[0]);
        map.spLayer1.push_back(set.layer[1]);
        map.spLayer2.push_back(set.layer[2]);
        map.spGrass.push_back(set.grass);
        map.colors.push_back({set.skyTop, set.skyHorizon, set.cloudColor, set.sunColor,
                              set.layerColor[0], set.layerColor[1], set.layerColor[2],
                              set.grassColor});
    }
    const BackgroundSet& first = sets.front();

    // Backdrop: the sky, the sun and the clouds travel exactly with the camera.
    auto& backdrop = scene.CreateObject("BackGround");
    {
        const float top = 4.6f, bottom = -2.6f;
        const float band = (top - bottom) / kSkyBands;
        for (int i = 0; i < kSkyBands; ++i) {
            auto& strip = GameObject::Create("Sky" + std::to_string(i), &backdrop.transform());
            strip.transform().SetLocalPosition({0, top - band * (static_cast<float>(i) + 0.5f), 0});
            // A hair taller than the band, so that no seam shows between two.
            map.sky.emplace_back(Draw(strip, Sprite::Rectangle("sky", {kSkyWidth, band + 0.02f}),
                                      first.skyTop, -30));
        }
        auto& sun = GameObject::Create("Sun", &backdrop.transform());
        sun.transform().SetLocalPosition({3.3f, 1.75f, 0});
        auto& halo = GameObject::Create("Halo", &sun.transform());
        Draw(halo, Sprite::Circle("sun halo", 2.2f), {1, 1, 0.9f, 0.14f}, -22);
        map.sun.emplace_back(Draw(sun, first.sun, first.sunColor, -21));
        const Vec3 clouds[] = {{-3.4f, 2.0f, 0}, {0.6f, 2.25f, 0}, {5.2f, 1.7f, 0}};
        for (int i = 0; i < 3; ++i) {
            auto& cloud = GameObject::Create("Cloud" + std::to_string(i), &backdrop.transform());
            cloud.transform().SetLocalPosition(clouds[i]);
            map.bg.emplace_back(Draw(cloud, first.cloud, first.cloudColor, -20));
        }
    }

    // Scenery: three parallax layers, far to near, and the grass along the ground.
    GameObject& layer0 = Layer(scene, "Layer0", 0, -19, map.layer0, first.layer[0]);
    GameObject& layer1 = Layer(scene, "Layer1", 0, -18, map.layer1, first.layer[1]);
    GameObject& layer2 = Layer(scene, "Layer2", 0, -17, map.layer2, first.layer[2]);
    GameObject& grass = Layer(scene, "Grass", -2.2f, 2, map.grass, first.grass);
    {
        auto& move = scene.CreateObject("BackGroundMove").AddComponent<BackGroundMove>();
        move.cameraTransform = camera.camera.transform();
        move.hiddenOnTravel = camera.walls;
        move.staticLayer = backdrop;
        move.camSpeed = 6;
        move.speedLayer0 = 4.5f;
        move.speedLayer1 = 3.0f;
        move.speedLayer2 = 1.8f;
        move.layer0 = layer0;
        move.layer1 = layer1;
        move.layer2 = layer2;
        move.grass = grass;
    }
    // Ground: a fall onto it is fatal; its earth reaches below the bottom of any view.
    auto& ground = scene.CreateObject("Ground");
    ground.tag = tags::Ground;
    ground.transform().SetPosition({180, -2.6f, 0});
    ground.AddComponent<BoxCollider2D>().SetSize({420, 0.8f});
    Draw(ground, Sprite::Rectangle("ground", {420, 0.8f}), {0.45f, 0.32f, 0.2f, 1}, 1);
    auto& earth = GameObject::Create("Earth", &ground.transform());
    earth.transform().SetLocalPosition({0, -2.2f, 0});
    Draw(earth, Sprite::Rectangle("earth", {420, 3.8f}), {0.38f, 0.26f, 0.16f, 1}, 1);
    return {map, ground};
}

void FitSkyToView(LevelWorld& world) {
    Transform* backdrop = world.map.sky.empty() || !world.map.sky.front()
                              ? nullptr
                              : world.map.sky.front()->transform().parent();
    if (!backdrop) return;
    // Laid out for a 16:9 view: taller views stretch the sky, wider ones squeeze it.
    auto& sky = GameObject::Create("Sky", backdrop);
    Draw(sky, Sprite::Rectangle("sky fit", {18, 2 * 5.44f * 9 / 16}), {0, 0, 0, 0}, -31);
    sky.AddComponent<BGScaler>();
    for (auto& band : world.map.sky)
        if (band) band->transform().SetParent(&sky.transform(), true);
}

}  // namespace leverleap
