#include "game/level/WeightPrefab.h"

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/level/LevelLayout.h"
#include "game/level/Weight.h"
#include "game/scenes/PrefabParts.h"

namespace leverleap {

using namespace engine;

GameObject& BuildWeight(Scene& scene, int level) {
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
    return weightObject;
}

}  // namespace leverleap
