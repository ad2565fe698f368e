#include "game/level/WeightPrefab.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/level/LevelLayout.h"
#include "game/level/Weight.h"
#include "game/scenes/PrefabParts.h"

namespace leverleap {

using namespace engine;

LevelWeight BuildWeight(Scene& scene, int level) {
    auto& weightObject = scene.CreateObject("Weight");
    auto& weight = weightObject.AddComponent<Weight>();
    Vec2 hangOver{0.55f, -1.3f};
    if (auto layout = LoadLevelDef(level)) {
        const LeverDef& first = layout->levers.front();
        hangOver = {first.x + first.dieWidth / 2, first.y + first.thickness};
    }
    weightObject.transform().SetPosition({hangOver.x, hangOver.y + weight.distance, 0});
    Draw(weightObject, Sprite::RoundedRectangle("weight", {0.55f, 0.5f}, 0.08f),
         {0.25f, 0.25f, 0.3f, 1}, 5);
    auto& weightBody = weightObject.AddComponent<Rigidbody2D>();
    weightBody.SetGravityScale(0);
    weightBody.SetFreezeRotation(true);
    auto& box = weightObject.AddComponent<BoxCollider2D>();
    box.SetSize({0.55f, 0.5f});
    box.SetTrigger(true);
    auto& hook = GameObject::Create("Hook", &weightObject.transform());
    hook.transform().SetLocalPosition({0.01f, 1.723f, 0});
    Draw(hook, Sprite::Rectangle("rope", {0.04f, 3.0f}), {0.15f, 0.15f, 0.15f, 1}, 4);
    weight.hook = hook.transform();
    // Shown by the session a second into the level, with the drop marker.
    weightObject.SetActive(false);

    // The drop marker: two chevrons over the lever's weight end, under the hanging weight.
    auto& holder = scene.CreateObject("PosWeigh");
    holder.transform().SetPosition({hangOver.x, hangOver.y, 0});
    auto& marker = GameObject::Create("posWeight", &holder.transform());
    marker.transform().SetLocalPosition({0, 0.62f, 0});
    const Color chevron{1, 0.86f, 0.25f, 0.95f};
    for (int i = 0; i < 2; ++i) {
        auto& stroke = GameObject::Create("Chevron" + std::to_string(i), &marker.transform());
        stroke.transform().SetLocalPosition({0, 0.26f * static_cast<float>(i), 0});
        Draw(
            stroke,
            Sprite::Polyline("drop chevron", {{-0.17f, 0.12f}, {0, -0.04f}, {0.17f, 0.12f}}, 0.07f),
            i == 0 ? chevron : Color{chevron.r, chevron.g, chevron.b, 0.55f}, 4);
    }
    weight.dropMark = holder.transform();
    holder.SetActive(false);
    return {weightObject, holder.transform(), marker.transform()};
}

}  // namespace leverleap
