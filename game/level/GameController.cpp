/*
 * Sets up the level scene on its first frame. Start has the map load its layout, dresses the hero
 * through LoadPlayer, then sizes the camera to the screen's shape and places the edge walls, the
 * weight's limit and the opening view from it. The layout must come first because the opening view
 * reads its first lever, and the camera's size must be set before a screen corner is turned into
 * world units. At the end Game::ResetRevive starts the run.
 */
#include "game/level/GameController.h"

#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/core/Required.h"
#include "game/core/Tags.h"
#include "game/hero/AnimationController.h"
#include "game/hero/Player.h"
#include "game/level/Game.h"
#include "game/level/MapLevel.h"
#include "game/level/Weight.h"
#include "game/profile/GameDataController.h"
#include "game/world/AimFraming.h"

namespace leverleap {

using namespace engine;

void GameController::Awake() {
    instance = this;
}

void GameController::OnDestroy() {
    // A controller made later may already hold instance, so only the current holder clears it.
    if (instance == this) instance = nullptr;
}

void GameController::LoadPlayer() {
    const int id = GameDataController::dataController->GetCharacterChoiced();
    if (player) player->SetSkin("Char" + std::to_string(id));
    if (Player* hero = Required<Player>(*this)) hero->id = id;
    if (AnimationController* anim = Required<AnimationController>(*this))
        if (player) anim->CheckCharacterSkin(player->initialSkinName);
}

void GameController::Start() {
    GameDataController& store = *GameDataController::dataController;
    if (map) map->LoadWave();
    LoadPlayer();
    if (map) map->LoadBackGround();

    const float aspect = static_cast<float>(Screen::width) / static_cast<float>(Screen::height);
    Camera* camera = Camera::main();
    if (aspect >= 1.9f) {
        // World units; an interface object moves by as much as the world does on screen.
        const float viewHeight = 2 * 5.44f / aspect;
        auto nudge = [viewHeight](Ref<Transform>& t, float dy) {
            if (!t) return;
            // At aspect 2 the view is 5.44 world units high, so on a canvas 1080 high a shift of
            // 0.2 becomes 0.2 x 1080 / 5.44, about 40 canvas units.
            if (Canvas* canvas = Canvas::Of(t->gameObject())) dy *= canvas->size().y / viewHeight;
            t->SetPosition(t->position() + Vec3{0, dy, 0});
        };
        nudge(Ground, 0.2f);
        nudge(posWeight, -0.2f);
        nudge(posPower, -0.2f);
    }
    if (!camera) return;
    // The size is half the view's height, so the half width stays 5.44 world units whatever the
    // aspect: aspect 2 gives 2.72.
    camera->orthographicSize = 5.44f / aspect;
    // The weight hangs under the level screen's top controls.
    if (Game* session = Required<Game>(*this); session && session->weight)
        if (auto* weight = session->weight->GetComponent<Weight>())
            weight->topLimit =
                AimView{static_cast<float>(Screen::width), static_cast<float>(Screen::height),
                        camera->transform().position().y}
                    .WeightTopLimit();
    const Vec3 corner = camera->ScreenToWorldPoint({static_cast<float>(Screen::width), 0, 0});
    if (boxRight) boxRight->SetPosition({corner.x + 0.71f, corner.y, 0});
    if (boxTop) boxTop->SetPosition({corner.x - 4, corner.y + 0.5f, 0});
    Game* game = Required<Game>(*this);
    const bool revive = game ? game->isRevived : store.GetIsRevived();
    if (!revive) {
        store.SetCountHint(0);
        if (GameObject* start = GameObject::FindWithTag(tags::start)) {
            const Vec3 at = camera->transform().position();
            // With the camera at x 0, corner.x is 5.44, so the view's left edge would sit 0.7 left
            // of the start marker.
            const float ruleX = corner.x + start->transform().position().x - 0.7f;
            // The first aim framed like every later one: the first lever and the second in
            // view, clear of the controls.
            float x = ruleX;
            if (map && map->level && !map->level->levers.empty()) {
                const LeverDef& first = map->level->levers.front();
                // The landing part reaches landWidth to the left of the pivot, so this is its
                // centre.
                const float land = first.x - first.landWidth / 2;
                x = Game::FramedCameraX(land, land, ruleX).value_or(ruleX);
            }
            camera->transform().SetPosition({x, at.y, -10});
            Game::KeepWallsAt(ruleX, x);
        }
    }
    if (game) game->ResetRevive();
    sizeCam = camera->orthographicSize;
    AudioListener::pause = false;
}

}  // namespace leverleap
