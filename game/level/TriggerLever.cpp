/*
 * Judges what the hero's foot has touched, by the tag of the part and by the foot's x against the
 * part's edges, and plays out the result. OnTriggerEnter2D sends the finish to LandOnFinish, and
 * from there perhaps to WinLevel, sends a lever's landing part to LandOnLever, and deals with the
 * weight end itself. The flag check closes the finish for good, while checkLerver shuts off the
 * weight end until NewFlight. A safe landing re-tags its part from Lever1 to Lever0, so it is not
 * judged again.
 */
#include "game/level/TriggerLever.h"
#include "game/core/Required.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/audio/AudioManager.h"
#include "game/core/EventDispatcher.h"
#include "game/core/Helper.h"
#include "game/core/Tags.h"
#include "game/effects/ParticleController.h"
#include "game/hero/AnimationController.h"
#include "game/hero/DiePlayer.h"
#include "game/hero/Player.h"
#include "game/level/Finish.h"
#include "game/level/Game.h"
#include "game/level/Lever.h"
#include "game/level/Weight.h"
#include "game/levelscreen/UIGameController.h"
#include "game/profile/GameDataController.h"
#include "game/services/DataPrefebLogEnvent.h"
#include "game/services/LogEventFireBase.h"
#include "game/services/UserProperties.h"

namespace leverleap {

using namespace engine;

namespace {

// Without a sprite the width is 0 and both edges fall on the centre, so neither a win nor a safe
// landing is possible on that part.
float HalfWidth(const GameObject& object) {
    if (auto* sprite = object.GetComponent<SpriteRenderer>()) return sprite->bounds().size.x / 2;
    return 0;
}

// The Lever component is looked for on the part's parent; with no parent or no Lever there,
// nothing tips.
void Tip(GameObject& part) {
    if (Transform* parent = part.transform().parent())
        if (Lever* lever = parent->gameObject().GetComponent<Lever>()) lever->LeverRotateRight();
}

ParticleController* Effects(const Ref<Player>& player) {
    return player ? player->particle.get() : nullptr;
}

AnimationController* Anim(const Component& owner) {
    return Required<AnimationController>(owner);
}

void KnockDown(Player* player) {
    if (player && player->diePlayer) player->diePlayer->RagDollAfterDie();
}

}  // namespace

void TriggerLever::OnTriggerEnter2D(Collider2D& other) {
    GameObject& part = other.gameObject();
    AudioManager* audio = AudioManager::instance.get();
    if (part.CompareTag(tags::finish)) {
        if (!check && !checkDieBefore) LandOnFinish(part);
    } else if (part.CompareTag(tags::Lever1)) {
        if (player && !player->checkContactLeverDie) LandOnLever(part);
    } else if (part.CompareTag(tags::LeverDie) && !checkLerver) {
        // Reached only while checkLerver is clear: a foot that has already come down on the lever
        // in this flight can touch the weight end without being knocked down by it.
        if (player) player->FootTouchedLeverDie();
        checkLerver = true;
        Log::Debug("die1");
        if (audio) {
            audio->ShowEffectDieWood();
            audio->ShowEffectHurtHuman();
            audio->ShowStab();
        }
        if (ParticleController* effects = Effects(player)) effects->PlayImpactLeverDie();
        Tip(part);
        KnockDown(player.get());
        if (Game* game = Required<Game>(*this)) game->SavePos(nullptr, &part);
    }

    // The first landing of the run; a safe landing above has just re-tagged its part.
    if (part.CompareTag(tags::Lever0) && player && !player->isFirstJumpDone) {
        if (Game* game = Required<Game>(*this)) {
            game->SavePos(&part, nullptr);
            if (game->arrow) game->arrow->SetActive(true);
        }
        if (AnimationController* anim = Anim(*this)) anim->IsLanding(true);
        player->LandedOnFirstLever();
        if (ParticleController* effects = Effects(player)) {
            effects->PlayParticleJump();
            // The routine runs a second later, when the particles may be gone, so it holds a Ref
            // it can test rather than the raw pointer.
            Ref<ParticleController> dust = effects;
            StartRoutine(Helper::StartAction(
                [dust] {
                    if (dust) dust->PauseParticleJump();
                },
                1.0f));
        }
    }
}

void TriggerLever::LandOnFinish(GameObject& finish) {
    // Set before the verdict, so a second touch can't turn a death into a win or count a win
    // twice.
    check = true;
    // The foot must be right of the left edge and at least 0.1 short of the right one. With a
    // centre of 10 and a half width of 1 the edges are 9 and 11: 10.8 wins, while 8.9 and 10.95
    // are deaths.
    const float half = HalfWidth(finish);
    const float left = finish.transform().position().x - half;
    const float right = finish.transform().position().x + half;
    const float footX = transform().position().x;
    // A foot that reached the platform from its side (not over it) has not landed on it.
    if (footX + 0.1f <= right && footX > left) {
        WinLevel(finish);
        return;
    }
    if (ParticleController* effects = Effects(player); effects && effects->blood_top) {
        effects->blood_top->transform().SetPosition(transform().position());
        effects->PlayImpactTop();
    }
    KnockDown(player.get());
    Log::Debug("check4");
}

// Needs dataController to exist. The order of the steps matters: the banner and the analytics read
// GetLevel before IncreaseLevel, the delayed start of the next level after it.
void TriggerLever::WinLevel(GameObject& finish) {
    GameDataController& store = *GameDataController::dataController;
    const float right = finish.transform().position().x + HalfWidth(finish);
    const float footX = transform().position().x;
    Log::Debug("check");
    // LandOnFinish has already ruled out the last 0.1, so this picks the strip from 0.3 to 0.1
    // before the right edge. With the edge at 11, a foot at 10.8 has the player's box shifted 0.3
    // to the left; one at 10.5 does not.
    if (std::fabs(footX - right) < 0.3f) {
        Log::Debug("check3");
        if (player && player->boxPlayer)
            player->boxPlayer->SetOffset(player->boxPlayer->offset() - Vec2{0.3f, 0});
    }
    store.SetTutorialHint(1);
    AnimationController* anim = Anim(*this);
    if (anim) anim->CheckWaitingTime(0);
    Game* game = Required<Game>(*this);
    if (game) game->StopIdleDance();
    if (ParticleController* effects = Effects(player)) effects->PauseParticleTrail();
    AudioManager* audio = AudioManager::instance.get();
    if (audio) audio->ShowEffectComplete();

    // Camera: after 0.25 s to the finish's x over 0.5 s.
    const float finishX = finish.transform().position().x;
    if (Camera* camera = Camera::main()) {
        // The routine gets a Ref it can test and the finish's x as a plain number, so it does not
        // depend on the finish object.
        Ref<Transform> view = camera->transform();
        StartRoutine(Helper::StartAction(
            [view, finishX] {
                if (view) tween::MoveX(*view, finishX, 0.5f);
            },
            0.25f));
    }
    // The moment of the win: the banner, and a burst over the finish.
    if (UIGameController* ui = Required<UIGameController>(*this))
        ui->ShowLevelComplete(store.GetLevel());
    Transform* finishParent = finish.transform().parent();
    Finish* unit = finishParent ? finishParent->gameObject().GetComponent<Finish>() : nullptr;
    if (!unit) Log::Error(finish.name + ": its unit has no Finish");
    if (unit)
        if (GameObject* burst = Required(*unit, unit->winBurst, "win burst"))
            burst->SetActive(true);
    if (anim) anim->SetWalk(finish.transform());
    if (unit)
        if (GameObject* flag = Required(*unit, unit->flag, "flag")) flag->SetActive(true);
    // Keeps the weight-end branch of OnTriggerEnter2D from knocking him down after the win.
    checkLerver = true;
    if (audio) audio->ShowEffectJumpImpact();
    if (anim) anim->IsLanding(true);

    // Analytics, then the per-level counters start again.
    DataPrefebLogEnvent* counters = Required<DataPrefebLogEnvent>(*this);
    const int deaths = counters ? counters->GetDieCountInLevel() : 0;
    const int revives = counters ? counters->GetReviveCountInLevel() : 0;
    const int hints = counters ? counters->GetHintCountInLevel() : 0;
    // The level has not been raised yet: winning level 7 sends 8 here and 7 in the next call.
    LogEventFireBase::LogLevelUp(store.GetLevel() + 1, deaths, revives, hints);
    LogEventFireBase::LogLevelFinished(store.GetLevel(), store.GetCharacterChoiced(), true);
    if (counters) {
        counters->SetDieCountInLevel(0);
        counters->SetReviveCountInLevel(0);
        counters->SetHintCountInLevel(0);
    }
    store.SetWave(store.GetWave() + 1);
    store.AddIdBg(1);
    if (finishParent) transform().SetParent(finishParent, true);
    if (anim) anim->SetJumpMain();
    store.IncreaseLevel(1);

    store.SetCountHint(0);
    store.SetDailyQuestPointValue(1);
    store.SetRateBoxIsShow(false);
    // The 3.6 s leave room for the camera, which is done after about 0.75 s (0.25 s wait and 0.5 s
    // move).
    StartRoutine(Helper::StartAction(
        [] {
            GameDataController& s = *GameDataController::dataController;
            LogEventFireBase::LogStartLevel(s.GetLevel(), s.GetCharacterChoiced());
            UserProperties::SetLevelNow(s.GetLevel());
            SceneManager::LoadScene("GamePlayScreen");
        },
        3.6f));
}

// Three outcomes by where the foot is. For a part centred on 5 with a half width of 1 the edges
// are 4 and 6: left of 4.04 is the near edge, right of 5.8 the far end, and between them a safe
// landing. A part narrower than 0.24 has no safe place.
void TriggerLever::LandOnLever(GameObject& part) {
    // Set for all three outcomes, so the weight end cannot add a second death in this flight.
    checkLerver = true;
    const float half = HalfWidth(part);
    const float left = part.transform().position().x - half;
    const float right = part.transform().position().x + half;
    const float footX = transform().position().x;
    AudioManager* audio = AudioManager::instance.get();
    if (footX - 0.04f < left) {
        // Down on the near edge.
        if (audio) {
            audio->ShowEffectHurtHuman();
            audio->ShowEffectDieWood();
        }
        if (ParticleController* effects = Effects(player))
            effects->PlayImpactLever(transform().position().xy());
        KnockDown(player.get());
        if (ParticleController* effects = Effects(player))
            Player::AttachToBone(effects->blood_impactLever.get(), player->boneFoot.get(), 0.4f);
        // Only a foot short of the edge itself is thrown back: with the edge at 4, a foot at 3.9
        // gets the push, while one at 4.02, inside the 0.04 margin, does not.
        if (left > footX && player && player->ragdoll)
            if (Rigidbody2D* root = player->ragdoll->RootRigidbody()) root->SetVelocity({-10, 5});
        return;
    }
    Log::Debug("DIS " + std::to_string(right - footX));
    // Also true for a foot past the end, where the difference is negative.
    if (right - footX < 0.2f) {
        // Too close to the far end: the lever tips and throws him.
        Log::Debug("DIS1 " + std::to_string(right - footX));
        if (audio) {
            audio->ShowEffectDieWood();
            audio->ShowEffectHurtHuman();
        }
        Tip(part);
        if (ParticleController* effects = Effects(player)) effects->PlayImpactLeverDie();
        KnockDown(player.get());
        return;
    }

    // A safe landing.
    if (audio) audio->ShowEffectJumpImpact();
    if (AnimationController* anim = Anim(*this)) anim->IsLanding(true);
    Transform* board = part.transform().parent();
    const Lever* lever = board ? board->gameObject().GetComponent<Lever>() : nullptr;
    const Vec3 anchor = lever && lever->weightAnchor ? lever->weightAnchor->position()
                                                     : part.transform().position();
    // Plain copies for the delayed camera move, which then does not need the part.
    const float partX = part.transform().position().x;
    const float partWidth = 2 * half;
    StartRoutine(Helper::StartAction(
        [this, partX, partWidth] {
            if (Game* game = Required<Game>(*this)) game->CameraMove(partX, partWidth);
        },
        0.1f));
    if (Game* game = Required<Game>(*this)) {
        // The weight hides itself when it strikes; ResetPosWeigh shows it again, at rest, over
        // this lever.
        if (game->weight)
            if (auto* weight = game->weight->GetComponent<Weight>())
                weight->ResetPosWeigh(anchor.xy());
        game->SavePos(&part, nullptr);
    }
    // From here on a touch of this part no longer reaches LandOnLever, and the first-landing check
    // in OnTriggerEnter2D, which runs next, can match it.
    part.tag = tags::Lever0;
    Log::Debug("live");
    if (GameDataController* store = GameDataController::dataController.get())
        store->SetDailyQuestLeverValue(1);  // the levers quest
    EventDispatcherExtension::PostEvent(*this, EventID::OnPlayerLandOnLever1);
}

}  // namespace leverleap
