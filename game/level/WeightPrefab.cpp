#include "game/level/WeightPrefab.h"

#include <algorithm>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "game/level/LevelLayout.h"
#include "game/level/Weight.h"
#include "game/scenes/PrefabParts.h"
#include "game/world/AimFraming.h"

namespace leverleap {

using namespace engine;

namespace {

// The rope from the hanging weight up to just under the top controls: its top is never
// drawn under the level, gem and score plates, whatever lever it hangs over.
class RopeUnderControls : public Component {
public:
    Ref<Transform> weight;

    void LateUpdate() override {
        Camera* camera = Camera::main();
        Transform* hook = transform().parent();
        if (!camera || !weight || !hook || hook->parent() != weight.get()) return;
        const float top =
            AimView{static_cast<float>(Screen::width), static_cast<float>(Screen::height),
                    camera->transform().position().y}
                .WeightTopLimit();
        const float bottom = weight->position().y + 0.25f;
        const float length = std::max(0.2f, top - bottom);
        // In the hook's space (the hook hangs above the weight, unturned).
        const float from = bottom - hook->position().y;
        transform().SetLocalPosition({0, from + length / 2, 0});
        transform().SetLocalScale({1, length, 1});
    }
};

}  // namespace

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
    auto& rope = GameObject::Create("Rope", &hook.transform());
    rope.transform().SetLocalPosition({0, -1.473f + 0.5f, 0});
    Draw(rope, Sprite::Rectangle("rope", {0.04f, 1.0f}), {0.15f, 0.15f, 0.15f, 1}, 4);
    rope.AddComponent<RopeUnderControls>().weight = weightObject.transform();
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
