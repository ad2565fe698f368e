/*
 * Swings the hero's aim, launches him from the lever and decides how a contact ends him. Update
 * moves the angle through AimAngle until JumpPlayer stops the arrow and turns the angle, his place
 * on the lever and the weight's mass into a velocity. The collision and trigger callbacks then
 * sort contacts by tag and hand him to DiePlayer, with sound, particles and sometimes a throw of
 * the ragdoll's root. A landing on the ground sets check, which shuts out the spike and ground
 * rows and turns a stone from a mid-flight hit into the finisher.
 */
#include "game/hero/Player.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/audio/AudioManager.h"
#include "game/core/EventDispatcher.h"
#include "game/core/Helper.h"
#include "game/core/Required.h"
#include "game/core/Tags.h"
#include "game/effects/ParticleController.h"
#include "game/hero/AnimationController.h"
#include "game/hero/DiePlayer.h"
#include "game/hero/HowToDie.h"
#include "game/level/Game.h"
#include "game/level/Lever.h"
#include "game/level/TriggerLever.h"
#include "game/levelscreen/UIGameController.h"
#include "game/profile/GameDataController.h"
#include "game/services/TuloRemoteConfig.h"
#include "game/tutorial/TutorialHint.h"
#include "game/world/CameraZoom.h"
#include "game/world/RagdollFraming.h"

namespace leverleap {

using namespace engine;

namespace {

// An object without a sprite counts as having no width; JumpPlayer tests for that before it
// divides by the result.
float HalfSpriteWidth(const GameObject& object) {
    if (auto* sprite = object.GetComponent<SpriteRenderer>()) return sprite->bounds().size.x / 2;
    return 0;
}

AudioManager* Audio() {
    return AudioManager::instance.get();
}

// Parses "a,b" strictly: two finite decimal numbers and nothing else.
bool ParsePair(const std::string& text, float& a, float& b) {
    const size_t comma = text.find(',');
    if (comma == std::string::npos) return false;
    // Spaces around a number are accepted, but any other leftover fails: "1 , 2" passes, while
    // "1x,2" stops at the x and "1,2,3" at the second comma.
    auto parse = [](const std::string& part, float& out) {
        if (part.empty()) return false;
        char* end = nullptr;
        const float value = std::strtof(part.c_str(), &end);
        while (end && (*end == ' ')) ++end;
        if (end == part.c_str() || (end && *end != '\0') || !std::isfinite(value)) return false;
        out = value;
        return true;
    };
    return parse(text.substr(0, comma), a) && parse(text.substr(comma + 1), b);
}

}  // namespace

std::pair<float, float> Player::LevelConfig() {
    return LevelConfig(TuloRemoteConfig::GetConfig("level_config_player").StringValue());
}

std::optional<std::pair<float, float>> Player::ParseLevelConfig(const std::string& text) {
    float a = 0, b = 1;
    if (!ParsePair(text, a, b)) return std::nullopt;
    return std::pair{a, b};
}

std::pair<float, float> Player::LevelConfig(const std::string& text) {
    if (auto pair = ParseLevelConfig(text)) return *pair;
    // Read at every level's start: warn once per bad value, not at every level.
    static std::optional<std::string> warned;  // an empty value warns too
    // An empty optional differs from every string, so the first bad value warns whatever it is.
    // Only the latest one is remembered: "x", "x", "y", "x" gives three warnings.
    if (warned != text) {
        warned = text;
        Log::Warning("level_config_player \"" + text + "\" is not two numbers; using 0,1");
    }
    return {0.0f, 1.0f};
}

float Player::LaunchFactor(float dx, float half, float a, float b) {
    if (std::fabs(dx) > std::fabs(half)) dx = -half;
    return ((half + dx) / half) * a + b;
}

void Player::Awake() {
    if (!instance) instance = this;
    // The whole-degree angle and its fractional twin start equal; AimAngle then advances the
    // fraction and lets the whole number follow.
    forceAngle = 25;
    forceAngleFake = 25.0f;
    rb = GetComponent<Rigidbody2D>();
    diePlayer = GetComponent<DiePlayer>();
}

// Clears the shared pointer only if it is this hero's, so destroying a second Player leaves the
// first one registered.
void Player::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// Until a tutorial hint has been stored, the arrow stands still and charging is locked. ShowArrow
// releases the arrow after a second; charging stays locked until AimAngle reaches one of the
// tutorial's stops.
void Player::Start() {
    if (GameDataController::dataController->GetTutorialHint() == 0) {
        isTutorial = true;
        stopArrow = true;
        if (Game* game = Required<Game>(*this)) game->LockCharging(true);
        StartRoutine(Helper::StartAction([this] { ShowArrow(); }, 1.0f));
    }
}

void Player::ShowArrow() {
    if (arrow)
        if (Transform* holder = arrow->transform().parent()) holder->gameObject().SetActive(true);
    stopArrow = false;
}

// Pressing the button with startAngle set freezes the swing, except in the tutorial, where it goes
// on every frame. Otherwise one step is taken per 0.016 s at most: every frame at 60 frames a
// second, every second frame at 120. The excess time is dropped, so slow frames slow the swing
// instead of making it jump.
void Player::Update() {
    timer += Time::deltaTime;
    if (Input::GetMouseButton(0) && startAngle) {
        angle = static_cast<float>(forceAngle) * 3.14f / 180.0f;
        if (isTutorial) AimAngle();
    } else if (timer >= 0.016f) {
        AimAngle();
        timer = 0;
    }
}

// A second call must not copy again: by then m_swingAngle has moved on by itself, and forceAngle
// holds the launch angle.
void Player::HoldLaunchAngle() {
    if (m_launchAngleHeld) return;
    m_launchAngleHeld = true;
    m_swingAngle = forceAngle;
}

void Player::AimAgain() {
    if (!m_launchAngleHeld) return;
    m_launchAngleHeld = false;
    // The arrow rejoins the swing where it has got to meanwhile, in step with forceAngleFake,
    // which never stopped.
    forceAngle = m_swingAngle;
}

void Player::AimAngle() {
    if (stopArrow) return;
    step += 1;
    // Held at the launch angle, the arrow stays still and the swing runs on in its stead.
    int& swing = m_launchAngleHeld ? m_swingAngle : forceAngle;
    if (arrow && !m_launchAngleHeld) arrow->transform().SetLocalEulerAngles({0, 0, forceAngleFake});
    forceAngleFake += anglePerFrame * static_cast<float>(angleDir);
    // The cast drops the fraction, so the whole angle moves only once the fraction is a full
    // degree away. From 25, a fraction of 25.5 adds nothing and 26.0 adds 1; on the way down it
    // trails in the same manner.
    swing += static_cast<int>(forceAngleFake - static_cast<float>(swing));
    if (UIGameController* ui = Required<UIGameController>(*this)) ui->ShowAngle(forceAngle);
    // After a turn, at least one degree's worth of steps must pass before the next. With
    // anglePerFrame 0.5 and maxAngle 60, the first step back gives 59.5 while swing is still 60;
    // without the step count it would turn again at once and stick at the limit.
    if (static_cast<float>(step) >= 1.0f / anglePerFrame &&
        (swing >= maxAngle || swing <= minAngle)) {
        step = 0;
        angleDir = -angleDir;
    }
    if (m_launchAngleHeld) return;

    // The tutorial's stops.
    GameDataController& store = *GameDataController::dataController;
    // Ends the tutorial's swing and undoes the charging lock set in Start.
    auto stop = [this] {
        isTutorial = false;
        runWeigh = true;
        stopArrow = true;
        if (Game* game = Required<Game>(*this)) game->LockCharging(false);
        if (UIGameController* ui = Required<UIGameController>(*this)) ui->ShowTutorialAngle();
    };
    TutorialHint* tutorial = Required<TutorialHint>(*this);
    const bool returning = store.GetNewPlayer() != 0 && store.GetTutorialHint() != 0;
    // A returning player, or one whose checkHintVideo is set, is stopped only while checkTutAngel
    // is set and the angle is within 40 to 50. Anyone else is stopped on the first upward pass at
    // 50, and the new-player flag is then stored.
    if (returning || (tutorial && tutorial->checkHintVideo)) {
        if (tutorial && tutorial->checkTutAngel && forceAngle >= 40 && forceAngle <= 50) stop();
    } else if (forceAngle >= 50 && angleDir > 0) {
        stop();
        store.SetNewPlayer(1);
    }
}

// A level flight covers v² sin(2θ) / g, so the root is the speed that carries 5.7 units at this
// angle; the divisor takes out a launch factor. At 45 degrees with g = 9.81, a = 0 and b = 1, the
// speed is about 7.48 and the result about 6.8. The angle must lie strictly between 0 and 90, or
// the root has no finite value.
float Player::MassTutorialAddForce(float angleDegrees, float a, float b) {
    const float g = Physics2D::gravity3D;
    return std::sqrt(g * 5.7f / std::sin(2 * angleDegrees * 3.14159265f / 180.0f)) /
           ((a * 1.076875f + b) * 1.1f);
}

void Player::JumpPlayer(int force) {
    // Comes before the early return, so the arrow stops even when no launch follows.
    stopArrow = true;
    // The ragdoll owns the hero until he is back on his feet, and his own body is out of
    // the world from the blow on: no launch then, nor its trail, its sound or a foot made
    // ready to judge a landing again.
    Rigidbody2D* body = rb.get();
    if (!body || (ragdoll && ragdoll->applied)) return;
    // The level's launch factors, read when it started: the aim line was drawn with them.
    Game* game = Required<Game>(*this);
    const auto [a, b] = game ? std::pair{game->a, game->b} : LevelConfig();
    float k = b;
    // With no lever under him (a blow came while the weight fell) the factor is b alone.
    if (Transform* lever = leverOnPlayer.get()) {
        const float half = HalfSpriteWidth(lever->gameObject());
        // Positive when the hero stands left of the lever's centre, which raises the factor.
        const float dx = lever->position().x - transform().position().x;
        if (half > 0) k = LaunchFactor(dx, half, a, b);
    }
    const float theta = static_cast<float>(force) * 3.14159265f / 180.0f;
    // Without a weight the mass stays 0, and so does the launch speed.
    float m = 0;
    if (game && game->weight)
        if (auto* weightBody = game->weight->GetComponent<Rigidbody2D>()) m = weightBody->mass();
    // The speed is k * m * 1.5, split by the angle: k = 1 and m = 5 at 45 degrees give 7.5, or
    // about 5.3 along each axis.
    body->SetVelocity({k * m * 1.5f * std::cos(theta), k * m * 1.5f * std::sin(theta)});
    if (particle) particle->PlayParticleTrail();
    if (leftFoot) leftFoot->NewFlight();
    if (AudioManager* audio = Audio()) audio->ShowEffectJump();
}

// As a trigger the collider no longer blocks, so he passes through whatever he would have rested
// on.
void Player::PlayerDown() {
    if (boxPlayer) boxPlayer->SetTrigger(true);
    EventDispatcherExtension::PostEvent(*this, EventID::OnPlayerDie);
}

// RagDoll comes first, because the throw goes to the ragdoll's root and not to the hero's own
// body.
void Player::applySetLighting() {
    if (diePlayer) diePlayer->RagDoll();
    // Flung up by the bolt, as high as the view lets him be seen.
    if (ragdoll)
        if (Rigidbody2D* root = ragdoll->RootRigidbody())
            root->SetVelocity(RagdollFraming::ThrowInView(root->position(), {2, 45}));
    if (particle) AttachToBone(particle->ariLighting.get(), boneHead.get(), 1);
}

// Refreshed while the contact lasts, so that JumpPlayer can measure where on the lever he stands.
void Player::OnCollisionStay2D(Collision2D& collision) {
    if (collision.gameObject().CompareTag(tags::Lever0)) leverOnPlayer = collision.transform();
}

// The order of the rows matters. The first three return and are open only while check is false;
// the later ones are tested in turn. A missing leftFoot counts as a foot whose flags are not set,
// so the rows that ask for it still apply.
void Player::OnCollisionEnter2D(Collision2D& collision) {
    GameObject& other = collision.gameObject();
    if (other.CompareTag(tags::spike) && !check) {
        Log::Debug("die1");
        if (diePlayer) diePlayer->RagDollAfterDie();
        if (particle) particle->PlayImpactLeverDie();
        if (rb) rb->SetBodyType(RigidbodyType2D::Kinematic);
        return;
    }
    if (other.CompareTag(tags::Ground) && !check) {
        Log::Debug("die2");
        AnimationController* anim = Required<AnimationController>(*this);
        if (anim) anim->CheckWaitingTime(0);
        if (Game* game = Required<Game>(*this)) game->StopIdleDance();
        if (particle) particle->PauseParticleTrail();
        if (AudioManager* audio = Audio()) audio->ShowEffectDieGrass();
        if (anim) anim->IsLanding(true);
        if (howToDie) howToDie->AvtiveFaleLeverOnDie();
        if (anim) anim->IsPressWeight(false);
        if (diePlayer) diePlayer->RandomDie();
        StartRoutine(Helper::StartAction(
            [this] {
                if (cam) cam->CamZoom();
            },
            0.5f));
        // The death is announced 2.6 s after the landing, which leaves the chosen finisher time to
        // play.
        StartRoutine(Helper::StartAction(
            [this] { EventDispatcherExtension::PostEvent(*this, EventID::OnPlayerDie); }, 2.6f));
        // Later touches of spikes or ground are now ignored, and a stone takes the finisher's row.
        check = true;
        return;
    }
    if (other.CompareTag(tags::stone) && !check) {
        // A stone of the level, met in flight: the finisher's row below assumes a hero
        // already down, and would leave this one drifting with no end to the attempt.
        if (cam) StartRoutine(cam->Shake(1, 0.8f));
        if (AudioManager* audio = Audio()) {
            audio->ShowEffectHurtHuman();
            audio->ShowEffectDieWood();
        }
        if (particle) particle->PlayImpactBlood();
        if (diePlayer) diePlayer->RagDollAfterDie();
        return;
    }
    // Reached only with check set, since the row above returns otherwise.
    if (other.CompareTag(tags::stone)) {
        if (AnimationController* anim = Required<AnimationController>(*this)) anim->SetDieBreak();
        if (cam) StartRoutine(cam->Shake(1, 0.8f));
        if (AudioManager* audio = Audio()) audio->ShowEffectDieWood();
        if (particle) {
            particle->PlayImpactBlood();
            particle->PauseStone();
        }
        // Trigger and kinematic together keep him where the stone struck: nothing pushes him and
        // gravity no longer acts on him.
        if (boxPlayer) boxPlayer->SetTrigger(true);
        if (rb) rb->SetBodyType(RigidbodyType2D::Kinematic);
    }
    if (other.CompareTag(tags::car)) {
        if (howToDie && howToDie->objCar) {
            GameObject& car = *howToDie->objCar;
            // The tween from MoveCar would otherwise go on moving the car through the impact.
            tween::Kill(car.transform());
            if (auto* carSkeleton = car.GetComponent<SkeletonAnimation>())
                carSkeleton->SetAnimation(0, "impact", false);
        }
        StartRoutine(Helper::StartAction(
            [this] {
                if (cam) StartRoutine(cam->Shake(0.5f, 0.1f));
            },
            0.2f));
        if (particle) particle->PlayDieCar();
        if (diePlayer) diePlayer->RagDoll();
        // Thrown by the car, as far as the view lets him be seen.
        if (ragdoll)
            if (Rigidbody2D* root = ragdoll->RootRigidbody())
                root->SetVelocity(RagdollFraming::ThrowInView(root->position(), {25, 40}));
    }
    if (other.CompareTag(tags::right) && !(leftFoot && leftFoot->check)) {
        if (AudioManager* audio = Audio()) {
            audio->ShowEffectImpactBody();
            audio->ShowEffectHurtHuman();
        }
        PlayTopBlood(posFoot ? posFoot->position() : transform().position());
        if (diePlayer) diePlayer->RagDoll();
    }
    if (other.CompareTag(tags::LeverDie) && !(leftFoot && leftFoot->checkLerver)) {
        if (AudioManager* audio = Audio()) {
            audio->ShowEffectHurtHuman();
            audio->ShowEffectDieWood();
        }
        if (particle) particle->PlayImpactLeverDie();
        // The collider is a child of the lever, so the Lever component is looked up on its parent.
        if (Transform* parent = other.transform().parent())
            if (Lever* lever = parent->gameObject().GetComponent<Lever>())
                lever->LeverRotateRight();
        if (diePlayer) diePlayer->RagDollAfterDie();
    }
    if (other.CompareTag(tags::Lever1) && !(leftFoot && leftFoot->checkLerver))
        SideHitCheck(collision, false);
    else if (other.CompareTag(tags::finish) && !(leftFoot && leftFoot->check))
        SideHitCheck(collision, true);
}

// Tells a blow against the block's left side from a landing on it. For a block from 9 to 11, a
// foot at 10 is no blow. At 8 it is one, and on the finish it is also reported as a miss. At 12
// the finish is still missed, but no blow follows. A foot exactly at 9 counts as a blow.
void Player::SideHitCheck(Collision2D& collision, bool isFinish) {
    GameObject& other = collision.gameObject();
    const float half = HalfSpriteWidth(other);
    const float left = other.transform().position().x - half;
    const float right = other.transform().position().x + half;
    const float footX = leftFoot ? leftFoot->transform().position().x : transform().position().x;
    if (isFinish) {
        if (left < footX && footX < right) return;
        if (leftFoot) leftFoot->MissedTheFinish();
    }
    Log::Debug("dis " + std::to_string(transform().position().x - left));
    if (left < footX) return;
    if (AudioManager* audio = Audio()) {
        audio->ShowEffectHurtHuman();
        audio->ShowEffectDieWood();
    }
    if (leftFoot) leftFoot->gameObject().SetActive(false);
    const Vec2 from = other.transform().position().xy();
    // The box is swept left from the block's centre, towards the hero, to find where he was
    // touched; other colliders in its path are skipped.
    for (const RaycastHit2D& hit : Physics2D::BoxCastAll(from, {0.3f, 0.35f}, 0, {-1, 0})) {
        const std::string& tag = hit.collider->gameObject().tag;
        if (tag != tags::Player && tag != tags::foot) continue;
        if (particle) particle->PlayImpactLever(hit.point);
        Log::Debug("hit" + tag);
    }
    if (diePlayer) diePlayer->RagDollAfterDie();
    if (particle) AttachToBone(particle->blood_impactLever.get(), boneBody.get(), 0.4f);
    // The x speed is negative, so he is thrown back to the left, away from the block.
    if (ragdoll)
        if (Rigidbody2D* root = ragdoll->RootRigidbody())
            root->SetVelocity({static_cast<float>(Random::Range(-9, -4)), 10});
}

// Either pointer may be null, so callers can pass unset references. The scale is set after the
// parent, which makes it relative to the bone.
void Player::AttachToBone(GameObject* effect, Transform* bone, float scale) {
    if (!effect || !bone) return;
    effect->transform().SetParent(bone, true);
    effect->transform().SetLocalScale({scale, scale, scale});
}

void Player::OnTriggerEnter2D(Collider2D& other) {
    GameObject& object = other.gameObject();
    if (object.CompareTag(tags::Wood)) {
        if (AudioManager* audio = Audio()) {
            audio->ShowEffectHurtHuman();
            audio->ShowEffectDieWood();
        }
        if (particle) particle->PlayImpactWood(WoodHitPoint(object));
        if (diePlayer) diePlayer->RagDollAfterDie();
    } else if (object.CompareTag(tags::box)) {
        // Posted at once, unlike the ground's delayed event.
        EventDispatcherExtension::PostEvent(*this, EventID::OnPlayerDie);
        if (AudioManager* audio = Audio()) {
            audio->ShowEffectImpactHead();
            audio->ShowEffectHurtHuman();
        }
        if (diePlayer) diePlayer->RagDoll();
        // With no child named "head", the blood starts 1.05 above his origin, near the top of a
        // figure about 1.1 tall.
        const Transform* head = transform().Find("head");
        PlayTopBlood(head ? head->position() : transform().position() + Vec3{0, 1.05f, 0});
    }
}

// The effect is moved before it is played, so the burst starts at the wound.
void Player::PlayTopBlood(Vec3 at) {
    if (!particle || !particle->blood_top) return;
    particle->blood_top->transform().SetPosition(at);
    particle->PlayImpactTop();
}

Vec2 Player::WoodHitPoint(const GameObject& wood) const {
    // Two rays to the left from the block's top and bottom edges: the first that met the
    // hero marks the blow; with neither, the body.
    const Vec3 at = wood.transform().position();
    float half = 0;
    if (auto* sprite = wood.GetComponent<SpriteRenderer>()) half = sprite->bounds().size.y / 2;
    // Each ray is 1 unit long: a block at (4, 2) with a height of 1 casts from (4, 2.5) and (4,
    // 1.5) as far as x = 3.
    const RaycastHit2D top = Physics2D::Raycast({at.x, at.y + half}, {-1, 0}, 1);
    const RaycastHit2D bottom = Physics2D::Raycast({at.x, at.y - half}, {-1, 0}, 1);
    // The bottom ray counts only when the top one met nothing. If the chosen hit is not the hero,
    // or there is no hit and posBody is unset, the point is 0.5 above his origin.
    const RaycastHit2D& hit = top.collider ? top : bottom;
    if (hit.collider) {
        const std::string& tag = hit.collider->gameObject().tag;
        if (tag == tags::Player || tag == tags::foot) return hit.point;
    } else if (posBody) {
        return posBody->position().xy();
    }
    return transform().position().xy() + Vec2{0, 0.5f};
}

}  // namespace leverleap
