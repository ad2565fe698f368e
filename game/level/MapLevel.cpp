/*
 * Turns two stored counters into what the player sees: the wave picks the layout that is built and
 * numbered, and the background id picks a set of sprites and colours. Both loaders take their
 * bounds from Limits and read the store through GameDataController, which must exist before either
 * runs. LoadBackGround also needs the renderer and sprite lists filled beforehand, and finishes by
 * handing the chosen set's colours to Paint.
 */
#include "game/level/MapLevel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "game/home/MainController.h"
#include "game/level/InitLever.h"
#include "game/level/LevelLayout.h"
#include "game/level/LevelPrefabs.h"
#include "game/profile/GameDataController.h"

namespace leverleap {

DataLevel MapLevel::Limits() {
    // A static read with no owner to name; the level's builder makes the holder first.
    if (MainController* main = MainController::instance.get()) return main->data;
    return DataLevel::Unread();
}

void MapLevel::LoadWave() {
    const DataLevel data = Limits();
    GameDataController& store = *GameDataController::dataController;
    int wave = store.GetWave();
    if (wave < 1) {
        // A damaged or hand-edited profile: there is no layout below the first.
        engine::Log::Warning("stored Wave " + std::to_string(wave) +
                             " is below 1; playing level 1");
        wave = 1;
        store.SetWave(wave);
    }
    // With maxLevel 30, a stored 35 plays level 30 and, when the limits came from content, is
    // stored as 30.
    if (wave >= data.maxLevel) {
        wave = data.maxLevel;
        if (data.fromContent) store.SetWave(wave);  // the stored level outlives broken content
    }
    std::string error;
    auto def = LoadLevelDef(wave, &error);
    if (!def) {
        // A content folder without levels (a tool's, a test's) is told apart from a
        // broken layout, which is a fault of the content.
        const std::string line = "level " + std::to_string(wave) + " cannot be loaded: " + error;
        if (engine::Resources::Exists("Level/Level" + std::to_string(wave)))
            engine::Log::Error(line);
        else
            engine::Log::Warning(line);
        return;
    }
    engine::GameObject& layout = BuildLevel(posMap.get(), *def, "Level" + std::to_string(wave));
    level = *def;
    // BuildLevel adds the lever units first and in order, so a lever's child index is also its
    // place in the row; reordering the children would renumber the units.
    const auto& children = layout.transform().children();
    for (size_t i = 0; i < children.size(); ++i)
        if (auto* init = children[i]->gameObject().GetComponent<InitLever>())
            init->Init(static_cast<int>(i), wave);
}

int MapLevel::BackgroundIndex(int n) {
    if (n < 7) return 0;
    // An exact multiple of six closes its group, hence the step back: 12 gives 12 / 6 - 1 = 1,
    // while 13 gives 13 / 6 = 2.
    return n % 6 == 0 ? n / 6 - 1 : n / 6;
}

void MapLevel::LoadBackGround() {
    const DataLevel data = Limits();
    int n = GameDataController::dataController->GetIdBg();
    engine::Log::Debug("bgId " + std::to_string(n) + "maxIdBg " + std::to_string(data.maxIdBg));
    // The bound itself is exclusive: with maxIdBg 19, 18 still shows index 2 and 19 falls back to
    // index 0. Only the local value wraps; the stored counter stays as it is.
    if (n >= data.maxIdBg) n = 1;
    const int k = BackgroundIndex(n);
    id = k;
    auto dress = [k](std::vector<engine::Ref<engine::SpriteRenderer>>& renderers, size_t count,
                     const std::vector<engine::Sprite>& sprites) {
        // A set without a sprite here leaves the renderers with the one they already show.
        if (k >= static_cast<int>(sprites.size())) return;
        for (size_t i = 0; i < count && i < renderers.size(); ++i)
            if (renderers[i]) renderers[i]->sprite = sprites[static_cast<size_t>(k)];
    };
    // The highest counter that survives the wrap is maxIdBg - 1, so 19 gives index 2 and calls for
    // three sets.
    const size_t reachable = static_cast<size_t>(BackgroundIndex(data.maxIdBg - 1)) + 1;
    if (spBg.size() < reachable)
        engine::Log::Warning("background sprites: " + std::to_string(spBg.size()) + " sets for " +
                             std::to_string(reachable) + " backgrounds");
    dress(bg, 3, spBg);
    // BuildLevelWorld fills three tiles per layer, so the size checks skip the fourth pass.
    for (size_t i = 0; i < 4; ++i) {
        if (i < layer0.size() && layer0[i] && k < static_cast<int>(spLayer0.size()))
            layer0[i]->sprite = spLayer0[static_cast<size_t>(k)];
        if (i < layer1.size() && layer1[i] && k < static_cast<int>(spLayer1.size()))
            layer1[i]->sprite = spLayer1[static_cast<size_t>(k)];
        if (i < layer2.size() && layer2[i] && k < static_cast<int>(spLayer2.size()))
            layer2[i]->sprite = spLayer2[static_cast<size_t>(k)];
    }
    dress(sun, 1, spSun);
    dress(grass, grass.size(), spGrass);
    if (k < static_cast<int>(colors.size())) Paint(colors[static_cast<size_t>(k)]);
}

void MapLevel::Paint(const BackgroundColors& c) {
    auto paint = [](std::vector<engine::Ref<engine::SpriteRenderer>>& renderers,
                    engine::Color colour) {
        for (auto& r : renderers)
            if (r) r->color = colour;
    };
    paint(bg, c.bg);
    paint(sun, c.sun);
    paint(layer0, c.layer0);
    paint(layer1, c.layer1);
    paint(layer2, c.layer2);
    paint(grass, c.grass);
    for (size_t i = 0; i < sky.size(); ++i)
        if (sky[i]) {
            // Of 40 bands, band 0 gets t = 0, band 13 gets 13 / 39, a third of the way, and band
            // 39 gets 1. A single band takes skyTop, which avoids dividing by zero.
            const float t =
                sky.size() > 1 ? static_cast<float>(i) / static_cast<float>(sky.size() - 1) : 0;
            sky[i]->color = engine::Color::Lerp(c.skyTop, c.skyHorizon, t);
        }
    if (engine::Camera* camera = engine::Camera::main()) camera->backgroundColor = c.skyTop;
}

}  // namespace leverleap
