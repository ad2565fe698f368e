/*
 * Runs one attempt at a level, from the opening through charge, launch and landing to death, the
 * game-over panel or a revive. Update grows the charge while the button is held; letting go drops
 * the weight, and the events for the jump, the landing and the death carry the attempt on.
 * isAllowInitWeight opens the charge and is closed by the drop and by a death, until CameraMove
 * opens it again for the next lever. A landing must refresh d1 and d2 before the next charge,
 * whose dotted line is computed from them. A revive loads the scene anew, so what it needs travels
 * through the profile store.
 */
#include "game/level/Game.h"
#include "game/core/Required.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "game/audio/AudioManager.h"
#include "game/core/EventDispatcher.h"
#include "game/core/Helper.h"
#include "game/core/Tags.h"
#include "game/effects/ParticleController.h"
#include "game/hero/AnimationController.h"
#include "game/hero/DiePlayer.h"
#include "game/hero/HowToDie.h"
#include "game/hero/Player.h"
#include "game/home/MainController.h"
#include "game/level/GameController.h"
#include "game/level/InitLever.h"
#include "game/level/MapLevel.h"
#include "game/level/ShotSimulator.h"
#include "game/level/Weight.h"
#include "game/levelscreen/LevelScreenTexts.h"
#include "game/levelscreen/PauseController.h"
#include "game/levelscreen/UIGameController.h"
#include "game/profile/GameDataController.h"
#include "game/services/DataPrefebLogEnvent.h"
#include "game/services/LogEventFireBase.h"
#include "game/services/TuloRemoteConfig.h"
#include "game/services/UserProperties.h"
#include "game/services/VideoRewards.h"
#include "game/tutorial/DottedLine.h"
#include "game/tutorial/LastShotPath.h"
#include "game/tutorial/TutorialHint.h"
#include "game/ui/AnimUI.h"
#include "game/world/AimFraming.h"
#include "game/world/BackGroundMove.h"

namespace leverleap {

using namespace engine;

namespace {

AnimationController* Anim(const Component& owner) {
    return Required<AnimationController>(owner);
}

// Dereferenced without a test, so the profile controller must exist before any Game method that
// reads the store runs.
GameDataController& Store() {
    return *GameDataController::dataController;
}

// Back from a video: the game runs at full speed again and the music comes back.
void GameResumeCloseAd(const Component& owner) {
    // Without a pause controller the time scale is still put back to 1, so the game does not stay
    // frozen after the video.
    if (PauseController* pause = Required<PauseController>(owner))
        pause->GameResumeCloseAd();
    else
        Time::timeScale = 1;
}

UIGameController* LevelScreen(const Component& owner) {
    return Required<UIGameController>(owner);
}

void SetPowerText(const Component& owner, float value) {
    if (UIGameController* ui = Required<UIGameController>(owner))
        if (ui->powerText) {
            char text[32];
            std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
            ui->powerText->text = text;
        }
}

}  // namespace

// Finds the lever by place, not by index: posLeverX must lie within 0.02 of its x less half its
// landWidth, so a lever at x 10 with landWidth 2 answers to 9. With no match, no level or no
// camera the result is nullopt, and the camera moves below fall back on the plain rule's x.
std::optional<float> Game::FramedCameraX(float posLeverX, float heroX, float fallbackX) {
    // Also asked by the tools' shot simulation, of a scene that may have no controller.
    GameController* controller = GameController::instance.get();
    MapLevel* map = controller ? controller->map.get() : nullptr;
    Camera* camera = Camera::main();
    if (!map || !map->level || !camera) return std::nullopt;
    const LevelDef& level = *map->level;
    for (size_t i = 0; i < level.levers.size(); ++i) {
        const LeverDef& lever = level.levers[i];
        if (std::fabs(lever.x - lever.landWidth / 2 - posLeverX) > 0.02f) continue;
        // The first level's tutorial shows its widgets over every aim until it is done.
        const AimView view{static_cast<float>(Screen::width), static_cast<float>(Screen::height),
                           camera->transform().position().y, Store().GetTutorialHint() == 0};
        return FrameAim(AimFrom(level, i, heroX, view.WeightTopLimit()), view, fallbackX);
    }
    return std::nullopt;
}

void Game::KeepWallsAt(float ruleX, float cameraX) {
    // The walls at the view's edges stay where the plain rule (the lever's left edge at the
    // view's left edge) puts them, wherever the framing takes the camera: where a flight
    // meets them is part of the level's design.
    if (Camera* camera = Camera::main())
        if (Transform* walls = camera->transform().Find("Walls")) {
            const Vec3 at = walls->localPosition();
            // The walls are a child of the camera, so the offset undoes the framing: with ruleX 12
            // and cameraX 10.5 they sit 1.5 to the right of the camera, at 12 again.
            walls->SetLocalPosition({ruleX - cameraX, at.y, at.z});
        }
}

void Game::Awake() {
    // The first Game to wake keeps the slot; OnDestroy empties it only for the Game that holds it,
    // so a second one going away does not unset the first.
    if (!instance) instance = this;
}

void Game::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void Game::InitWeightPointerDown() {
    // The pointer events only set this flag; the charge itself grows in InitWeight, which Update
    // calls.
    isInitWeightHold = true;
}

void Game::InitWeightPointerUp() {
    isInitWeightHold = false;
}

void Game::Start() {
    GameDataController& store = Store();
    isRevived = store.GetIsRevived();
    if (GameObject* hero = GameObject::FindWithTag(tags::Player))
        if (auto* found = hero->GetComponent<Player>()) player = found;
    mass = minMass;
    if (player) {
        playerBody = player->rb;
        arrow = player->arrowHolder;
    }
    if (weight) weightBody = weight->GetComponent<Rigidbody2D>();

    // Comes before the delayed actions and TimeToDance are started, since it would stop them too.
    StopAllRoutines();
    EventDispatcherExtension::RegisterListener(*this, EventID::OnPlayerDie,
                                               EventCallback(this, &Game::CheckPlayerDie));
    EventDispatcherExtension::RegisterListener(*this, EventID::OnPlayerJumpOutLever0,
                                               EventCallback(this, &Game::JumpOutLever0));
    EventDispatcherExtension::RegisterListener(*this, EventID::OnPlayerLandOnLever1,
                                               EventCallback(this, &Game::LandOnLever1));
    if (AnimationController* anim = Anim(*this)) anim->CheckFirstJump();

    // The charge opens at 1.3 s, after the aim below has opened at 1.0 s. HintMath runs here as
    // well, so d1 and d2 are measured before a charge can draw its line.
    StartRoutine(Helper::StartAction(
        [this] {
            if (AudioManager* audio = AudioManager::instance.get()) audio->ShowEffectJumpImpact();
            isAllowInitWeight = true;
            HintMath();
            RefuseALevelConfigWithoutAWin();
        },
        1.3f));
    StartRoutine(Helper::StartAction(
        [this] {
            if (player) player->AimingStarts();
            if (objPosWeigh) objPosWeigh->gameObject().SetActive(true);
            if (objWeight) objWeight->gameObject().SetActive(true);
        },
        1.0f));
    if (arrow) arrow->SetActive(false);
    if (StartPanel) StartPanel->SetActive(false);
    if (AudioManager* audio = AudioManager::instance.get()) audio->ShowEffectTransitionMenu();
    StartRoutine(TimeToDance());

    // Deaths counted since the last landing: CheckPlayerDie adds to the stored number and
    // LandOnLever1 sets it back to 0. More than 2 means at least the third in a row.
    countLever = store.GetCountleverDie();
    if (countLever > 2 &&
        store.GetCountHint() < TuloRemoteConfig::GetConfig("hint_limited").LongValue() && btnHint)
        if (AnimUI* anim = Required<AnimUI>(*this))
            anim->StartRoutine(anim->AnimBtnHint(btnHint->transform()));
    ButtonHintSucces();
    auto [configA, configB] = Player::LevelConfig();
    a = configA;
    b = configB;
    // A text refused earlier is recognised by its whole string, and a 0 with b 1 makes the launch
    // factor 1 wherever he stands. RefuseALevelConfigWithoutAWin then returns at once instead of
    // judging it again.
    if (RefusedLevelConfigs().count(
            TuloRemoteConfig::GetConfig("level_config_player").StringValue())) {
        a = 0;
        b = 1;
    }
    tutoHint = store.GetTutorialHint();
}

void Game::Update() {
    timeDropWeight += Time::deltaTime;
    if (isAllowInitWeight) InitWeight();

    // A death is a show, never a wait: once it has run kSkipAfter, a tap anywhere but on a
    // button brings the game-over panel.
    if (AttemptIsOver()) {
        m_overFor += Time::deltaTime;
        // Nothing is aimed any more.
        if (arrow && arrow->activeSelf()) arrow->SetActive(false);
        if (Input::GetMouseButtonDown(0)) {
            GameObject* pressed = EventSystem::currentSelected.get();
            // The hold button does not count as a button here, so a tap on it skips the finisher
            // like a tap on empty screen.
            const bool onButton =
                pressed && pressed->name != "TapButton" && pressed->GetComponent<Button>();
            if (!onButton) SkipFinisher();
        }
    }

    // Every button but the hold button clicks audibly; it is given the sound once.
    if (Input::GetMouseButtonDown(0))
        if (GameObject* selected = EventSystem::currentSelected.get();
            selected && selected->name != "TapButton")
            if (auto* button = selected->GetComponent<Button>();
                button && m_buttonsWithClickSound.insert(button->GetInstanceID()).second)
                button->onClick.AddListener([] {
                    if (AudioManager* audio = AudioManager::instance.get())
                        audio->ShowEffectButton();
                });
}

// Charges while the button is held and drops the weight on release. The charge moves at most one
// step per call and only after more than 0.04 s: at 60 frames a second that is every third frame,
// when the timer reads 0.05.
void Game::InitWeight() {
    if (timeDropWeight > 0.04f && isInitWeightHold && !isTutorialWeigh) {
        isMouseDown = true;
        mass += massPerFrame * static_cast<float>(massDir);
        // Turns the charge round at either end, so it swings up and down for as long as the button
        // is held. With bounds 5 and 10 a mass of 7.5 fills half the bar.
        if (mass >= maxMass || mass <= minMass) massDir = -massDir;
        if (powerBar) powerBar->fillAmount = (mass - minMass) / (maxMass - minMass);
        if (player && player->arrow) player->arrow->SetActive(false);

        const float theta = player ? player->angle : 0;
        // The fraction tells where he stands on the lever: 2 at its left edge, 1 at its centre, 0
        // at its right edge. Half a unit left of the centre of a lever 2 wide gives 1.5, so a 0.2
        // and b 1 make k 1.3.
        const float k = b + a * ((d1 + d2) / d2);
        // The charge doubles as the launch speed: k scales it, and the angle, in radians, splits
        // it into its two parts.
        const Vec3 v{mass * std::cos(theta) * k, mass * std::sin(theta) * k, 0};
        if (DottedLine* line = Required(*this, DottedLine::Instance, "dotted line")) {
            line->numOfTrajectoryPoints = 20;
            if (player && player->arrow)
                line->setTrajectoryPoints(player->arrow->transform().position(), v);
        }

        // In the tutorial the bar freezes at the first step inside the window: isTutorialWeigh
        // shuts the charging branch above, and jump lets the release through. The window leaves
        // out its low end and includes its high one.
        if (player && player->runWeigh) {
            const auto [low, high] = TutorialWindow();
            if (low < mass && mass <= high) {
                jump = true;
                if (UIGameController* ui = LevelScreen(*this)) {
                    ui->CloseTutorialAngle();
                    ui->ShowTutorialMass();
                }
                isTutorialWeigh = true;
                // The pointer may already be up when the bar freezes; the prompt is then closed at
                // once.
                if (!Input::GetMouseButton(0))
                    if (UIGameController* ui = LevelScreen(*this)) ui->CloseTutorialMass();
            } else if (mass < 7.75f || (mass > 8.0f && !Input::GetMouseButton(0))) {
                jump = false;
            }
        }
        SetPowerText(*this, mass);
        timeDropWeight = 0;
        if (AnimationController* anim = Anim(*this)) anim->IsPressWeight(true);
    }

    // isMouseDown says that at least one step was charged. Until the tutorial is done, a release
    // without jump does nothing: the mass is not reset, so the next hold goes on from where this
    // one stopped.
    if (isMouseDown && !isInitWeightHold && (jump || tutoHint == 1)) {
        if (AnimationController* anim = Anim(*this))
            anim->CheckAngle(player ? player->forceAngle : forceAngleOnDropWeight);
        if (weightBody) {
            // The weight must take the charged mass before the lines below set it back to minMass
            // for the next hold.
            weightBody->SetGravityScale(2);
            weightBody->SetMass(mass);
        }
        isMouseDown = false;
        mass = minMass;
        massDir = 1;
        // Stops Update from calling InitWeight, so nothing can be charged during the flight;
        // CameraMove opens it again.
        isAllowInitWeight = false;
        // Kept from the moment of the drop, because JumpOutLever0 launches him later, on an event,
        // and must use the angle he had aimed.
        forceAngleOnDropWeight = player ? player->forceAngle : forceAngleOnDropWeight;
        // The arrow and the readout keep the angle of the launch until the next aim.
        if (player) player->HoldLaunchAngle();
        if (UIGameController* ui = LevelScreen(*this)) ui->ShowAngle(forceAngleOnDropWeight);
        if (arrow) arrow->SetActive(false);
        if (weight)
            if (auto* w = weight->GetComponent<Weight>()) w->DoMoveUpHook();
        if (UIGameController* ui = LevelScreen(*this)) ui->CloseTutorialMass();
    }
}

std::set<std::string>& Game::RefusedLevelConfigs() {
    // Kept outside this component, so the Start of a later Game finds what an earlier one refused.
    return sceneContext.run.refusedLevelConfigs;
}

void Game::RefuseALevelConfigWithoutAWin() {
    if (a == 0 && b == 1) return;  // the built-in value, which every level is checked with
    const int lever = FirstLeverWithoutAWin(a, b);
    // A negative answer means that every lever has a winning shot, and the configured values stay.
    if (lever < 0) return;
    const std::string text = TuloRemoteConfig::GetConfig("level_config_player").StringValue();
    Log::Warning("level_config_player \"" + text + "\" refused: lever " + std::to_string(lever) +
                 " of level " + std::to_string(Store().GetWave()) +
                 " has no winning shot a player can hit under it; the default 0,1 stays");
    RefusedLevelConfigs().insert(text);
    a = 0;
    b = 1;
    // The cached window was worked out with the refused a and b, and its key holds only angle,
    // lever and heroX, so it would not notice the change.
    m_tutorialWindow.reset();
}

// Gives the charges at which the tutorial freezes the bar. InitWeight asks at each charging step,
// so the answer is kept until the angle or the lever changes or he has moved 0.01 or more;
// otherwise the flights would be simulated again every time.
std::pair<float, float> Game::TutorialWindow() {
    const Transform* lever = player ? player->leverOnPlayer.get() : nullptr;
    const int angle = player ? player->forceAngle : 50;
    const float heroX = player ? player->transform().position().x : 0;
    if (m_tutorialWindow && m_tutorialWindowFor.angle == angle &&
        m_tutorialWindowFor.lever == lever && std::fabs(m_tutorialWindowFor.heroX - heroX) < 0.01f)
        return *m_tutorialWindow;
    // The window the launch formula gives, and the charge the bar would freeze at in it.
    const std::pair<float, float> formula =
        TutorialMassWindow(player ? player->MassTutorialAddForce(50, a, b) : 7, minMass, maxMass);
    const std::vector<float> masses = ChargeMasses(minMass, maxMass, massPerFrame);
    std::pair<float, float> window = formula;
    if (player && lever) {
        // The flight model the level checker uses judges each charge at this angle from where
        // he stands; the formula's charge stays when it lands him safely on a lever ahead.
        const Transform* unit = LayoutUnitOf(lever);
        // Without a unit this is -1, so a landing on any unit counts as ahead of him.
        const int standing = unit ? unit->GetSiblingIndex() : -1;
        const ShotWorld world = ShotWorldFromScene(unit);
        float half = 0;
        if (auto* sprite = lever->gameObject().GetComponent<SpriteRenderer>())
            half = sprite->bounds().size.x / 2;
        // Measures him against the lever as HintMath does. With no sprite to give a half width,
        // only the constant b remains.
        const float k =
            half > 0 ? Player::LaunchFactor(lever->position().x - heroX, half, a, b) : b;
        const Vec2 from = player->transform().position().xy();
        // The charge the bar freezes at in the formula's window: the first one inside it.
        const auto frozen =
            std::find_if(masses.begin(), masses.end(), [&](float m) { return m > formula.first; });
        // A charge wins when it finishes the level or lands him on a unit further on; coming down
        // again on the unit he stands on does not count.
        const auto wins = [&](float m, ShotOutcome* outcome) {
            const ShotOutcome shot = SimulateShot(world, from, LaunchVelocity(angle, m, k));
            if (outcome) *outcome = shot;
            return shot.verdict == ShotOutcome::Verdict::Won ||
                   (shot.verdict == ShotOutcome::Verdict::Landed && shot.unit > standing);
        };
        // The formula's charge is tried alone first: when it wins, the window is the
        // formula's whatever the other charges do, and the frame pays one flight, not one
        // per charge.
        const bool formulaWins =
            frozen != masses.end() && *frozen <= formula.second && wins(*frozen, nullptr);
        // The -1 means that no winning charge has been found yet. The strict comparison below
        // keeps the first of several charges with equal margins.
        float bestMargin = -1, best = 0;
        if (!formulaWins)
            for (float m : masses) {
                ShotOutcome shot;
                if (!wins(m, &shot)) continue;
                if (shot.margin > bestMargin) {
                    bestMargin = shot.margin;
                    best = m;
                }
            }
        if (!formulaWins && bestMargin >= 0) {
            // The bar freezes on the safest winning charge.
            const float low = best - massPerFrame / 2;
            // Half a step below the best charge, so the step before it falls outside: with steps
            // of 0.2 and a best of 6.0 the window is 5.9 to 6.3, which passes over 5.8 and freezes
            // at 6.0.
            window = {low, low + 0.4f};
        } else if (!formulaWins) {
            // The formula's window stays in use then, so the bar still has somewhere to freeze.
            Log::Warning("tutorial: no charge lands the hero from here at " +
                         std::to_string(angle) + " degrees");
        }
    }
    // Stored even when no charge wins, so the search and its warning are not repeated at every
    // step.
    m_tutorialWindow = window;
    m_tutorialWindowFor = {angle, lever, heroX};
    return window;
}

// Opens a window 0.4 wide that starts 0.4 above target, moved inside the bar where needed. With
// bounds 5 and 10, a target of 7 gives 7.4 to 7.8, 9.8 gives 9.6 to 10, and 2 gives 5 to 5.4. The
// lower bound is applied last, so it wins on a bar narrower than the window.
std::pair<float, float> Game::TutorialMassWindow(float target, float minMass, float maxMass) {
    // With other launch coefficients the target can lie off the bar; a window the bar never
    // reaches would leave a new player stuck on the first level.
    constexpr float kWidth = 0.4f;
    float low = target + 0.4f;
    if (low + kWidth > maxMass) low = maxMass - kWidth;
    if (low < minMass) low = minMass;
    return {low, low + kWidth};
}

void Game::JumpOutLever0(const EventPayload&) {
    if (posWeight) posWeight->gameObject().SetActive(false);
    if (LastShotPath* path = Required<LastShotPath>(*this))
        path->Launched(player && player->leverOnPlayer ? player->leverOnPlayer->position().x : 0);
    // Launches at the angle kept at the drop, not at whatever the aim reads now.
    if (player && (jump || Store().GetNewPlayer() == 1)) player->JumpPlayer(forceAngleOnDropWeight);
    if (DottedLine* line = Required(*this, DottedLine::Instance, "dotted line")) line->Clear();
    if (AnimationController* anim = Anim(*this)) anim->IsWeightCollision(true);
    // With no lever under him there is no collider to switch off.
    if (player && player->leverOnPlayer)
        if (auto* box = player->leverOnPlayer->gameObject().GetComponent<BoxCollider2D>())
            box->SetEnabled(false);
    if (btnHint) btnHint->gameObject().SetActive(false);
}

// Takes up the next lever: HintMath measures it first, then the aim, the score, the effects and
// the bar are made ready. Charging stays closed here; CameraMove opens it.
void Game::LandOnLever1(const EventPayload&) {
    if (LastShotPath* path = Required<LastShotPath>(*this)) path->Landed();
    HintMath();
    ButtonHintSucces();
    if (TutorialHint* tutorial = Required<TutorialHint>(*this)) tutorial->CheckTutorialHint();
    GameDataController& store = Store();
    if (player && player->arrow) player->arrow->SetActive(true);
    if (posWeight) posWeight->gameObject().SetActive(true);
    // On the landing after a revive the flag must still be set, so that the lever he already had
    // is not counted twice. CameraMove is what clears it.
    const bool scored = !store.GetIsRevived();
    if (scored) score += 1;
    if (UIGameController* ui = Required<UIGameController>(*this)) {
        ui->ShowScore(score);
        // The landing's own cue: a chime and the point rising over him.
        if (scored && player) {
            if (AudioManager* audio = AudioManager::instance.get()) audio->ShowEffectLanded();
            ui->PopUp(player->transform().position() + Vec3{0, 1.6f, 0}, texts::kLanded,
                      {1, 0.92f, 0.45f, 1});
        }
    }
    if (player) {
        // Read after CheckTutorialHint, so a change made there already counts for this landing.
        const bool teaching = store.GetTutorialHint() == 0;
        player->ReadyForTheNextShot(teaching);
        // Lets the bar move again after a tutorial freeze; while the tutorial is still teaching,
        // this line leaves it frozen.
        if (!teaching) isTutorialWeigh = false;
    }
    if (ParticleController* effects = player ? player->particle.get() : nullptr) {
        effects->PauseParticleTrail();
        effects->PlayParticleJump();
        // The delayed action holds its own Ref and tests it, since the effects may be gone a
        // second later.
        Ref<ParticleController> dust = effects;
        StartRoutine(Helper::StartAction(
            [dust] {
                if (dust) dust->PauseParticleJump();
            },
            1.0f));
    }
    if (powerBar) powerBar->fillAmount = 0;
    powerTextCount = 0;
    if (UIGameController* ui = Required<UIGameController>(*this))
        if (ui->powerText) ui->powerText->text = "0";
    if (AnimationController* anim = Anim(*this)) anim->CheckWaitingTime(0);
    timeNow = 0;
    // A landing ends the run of deaths that Start looks at.
    store.SetCountleverDie(0);
}

// Gives the camera x that puts left at disCamLeft inside the view's left edge, and the distance to
// it. With the camera at 0, an orthographic size of 5 and a 1600 by 1000 screen, the view starts
// at -8; for left 2 and disCamLeft 0.5 both results are 9.5, and the view then starts at 1.5.
std::optional<std::pair<float, float>> Game::CameraTravelTo(float left) const {
    Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    const float x = camera->transform().position().x;
    const float viewLeft = x - camera->orthographicSize * static_cast<float>(Screen::width) /
                                   static_cast<float>(Screen::height);
    const float delta = left - viewLeft - disCamLeft;
    return std::pair{x + delta, delta};
}

void Game::CameraMove(float posLeverX, float posLeverBoundSizeX) {
    if (!player || player->stopCamera) return;
    if (player->arrow)
        if (Transform* holder = player->arrow->transform().parent())
            holder->gameObject().SetActive(true);
    const float left = posLeverX - posLeverBoundSizeX / 2;
    // When he stands less than 0.23 from the lever's left edge the view leaves 0.1 more room
    // beside it. The sum is kept in the field, so it also applies to the levers after this one.
    if (std::fabs(left - player->transform().position().x) < 0.23f) disCamLeft += 0.1f;
    if (auto travel = CameraTravelTo(left))
        if (BackGroundMove* move = Required<BackGroundMove>(*this)) {
            // The first value less the second is where the camera is now. The distance passed on
            // is taken from the framed x: from 4, with 10 by the plain rule and 11 by the framing,
            // the move is 7 and the walls get an offset of -1.
            const float from = travel->first - travel->second;
            const float to =
                FramedCameraX(posLeverX, player->transform().position().x, travel->first)
                    .value_or(travel->first);
            KeepWallsAt(travel->first, to);
            move->CameraMove(to, to - from);
        }
    GameDataController& store = Store();
    if (store.GetIsRevived()) {
        // The flag has served the landing by now. Charging is not opened on this path, because
        // Start's delayed action does that in the reloaded scene.
        store.SetIsRevived(false);
    } else {
        isAllowInitWeight = true;
        Log::Debug("hoi sinh");
    }
    if (arrow) arrow->SetActive(true);
}

// The jump cut for a revive. He is not on the lever yet, so the framing gets the lever's middle as
// his place, not his current position.
void Game::CameraMoveInstantly(float posLeverX, float posLeverBoundSizeX) {
    const float left = posLeverX - posLeverBoundSizeX / 2;
    if (auto travel = CameraTravelTo(left))
        if (BackGroundMove* move = Required<BackGroundMove>(*this)) {
            const float from = travel->first - travel->second;
            // He comes down on the lever's safe middle.
            const float heroX = left + posLeverBoundSizeX / 2;
            const float to = FramedCameraX(posLeverX, heroX, travel->first).value_or(travel->first);
            KeepWallsAt(travel->first, to);
            move->CameraMoveInstantly(to, to - from);
        }
}

// Puts a revived hero back over the lever SavePos recorded, or sends a new attempt off with a
// leap. The camera moves before he is placed, using the stored position and width.
void Game::ResetRevive() {
    GameDataController& store = Store();
    if (store.GetIsRevived()) {
        const Vec2 pos = store.GetPlayerRevivePos();
        CameraMoveInstantly(pos.x, store.GetPlayerReviveBound());
        // The levers he had reached: the landing on the revive lever adds nothing, so the
        // count goes on from here and a death reports the lever he died on.
        score = store.GetPlayerReviveScore();
        if (UIGameController* ui = LevelScreen(*this)) ui->ShowScore(score);
        if (player) {
            // Two units above the saved lever, so that he falls onto it and the landing takes its
            // usual course. The body is moved where there is one, the transform otherwise.
            if (player->rb)
                player->rb->SetPosition({pos.x, pos.y + 2});
            else
                player->transform().SetPosition({pos.x, pos.y + 2, 0});
        }
    } else if (player && player->rb) {
        player->rb->SetVelocity({5, 5});
    }
}

// Records where a revive brings him back: the lever's position and width go to the store, which
// outlives the scene, while its parent is kept here for CheckPlayerDie. Without a sprite the width
// is 0, and the camera then takes the position itself as the left edge.
void Game::SavePos(GameObject* lever0, GameObject* /*lever1*/) {
    if (!lever0) return;
    GameDataController& store = Store();
    const Vec3 p = lever0->transform().position();
    store.SetPlayerRevivePos({p.x, p.y});
    float width = 0;
    if (auto* sprite = lever0->GetComponent<SpriteRenderer>()) width = sprite->bounds().size.x;
    store.SetPlayerReviveBound(width);
    if (Transform* parent = lever0->transform().parent()) reviveLever = parent->gameObject();
}

// Measures his place on the lever for the launch factor. With the lever at 10 and 3 wide, and him
// at 9, d1 is 1 and d2 is 1.5; d1 turns negative once he is right of the centre. Without a lever
// or its sprite the earlier values stay.
void Game::HintMath() {
    Transform* lever = player ? player->leverOnPlayer.get() : nullptr;
    auto* sprite = lever ? lever->gameObject().GetComponent<SpriteRenderer>() : nullptr;
    if (!sprite) {
        Log::Debug("hint math error " +
                   std::string(lever ? "the lever has no sprite" : "no lever under the hero"));
        return;
    }
    d1 = lever->position().x - player->transform().position().x;
    d2 = sprite->bounds().size.x / 2;
}

// Start and each landing call this, so both hint counts rise by one for every lever he aims from.
void Game::ButtonHintSucces() {
    checkButtonHint = true;
    if (btnHint) btnHint->gameObject().SetActive(false);
    if (player && player->arrow)
        if (GameObject* marker = Required(*player, player->hintMarker, "hint marker"))
            marker->SetActive(true);
    GameDataController& store = Store();
    store.SetCountHint(store.GetCountHint() + 1);
    if (DataPrefebLogEnvent* counters = Required<DataPrefebLogEnvent>(*this))
        counters->SetHintCountInLevel(counters->GetHintCountInLevel() + 1);
    // The hint is free here (no video is shown for it), so no watched video is reported.
}

Routine Game::TimeToDance() {
    while (timeNow < timeToDance) {
        co_await WaitForSeconds(1);
        timeNow += 1;
        // Every fifth second in a row without a landing plays the waiting animation and counts
        // afresh; LandOnLever1 sets the same counter to 0. With timeToDance at 5 or more, this
        // reset comes before the loop's own end could.
        if (timeNow >= 5) {
            if (AnimationController* anim = Anim(*this)) anim->CheckWaitingTime(6);
            timeNow = 0;
        }
    }
}

// Does the bookkeeping of a death and calls for the panel 1.2 s later. An event that arrives once
// isDie is set is turned away, so the counters do not rise twice.
void Game::CheckPlayerDie(const EventPayload&) {
    if (!player || player->isDie) return;
    player->DeathHandled();
    GameDataController& store = Store();
    if (AudioManager* audio = AudioManager::instance.get()) audio->ShowEffectDieGrass();
    if (GameObject* holder = Required(*player, player->arrowHolder, "arrow holder"))
        holder->SetActive(false);
    store.SetDailyQuestDieValue(1);
    isAllowInitWeight = false;
    StartRoutine(Helper::StartAction([this] { ShowGameOver(); }, 1.2f));
    // Deaths are logged and counted only once SavePos has recorded a lever; the panel comes either
    // way. The level id is read from the InitLever on the parent of the recorded object, and stays
    // 0 without one.
    if (GameObject* lever = reviveLever.get()) {
        int idLevel = 0;
        if (Transform* unit = lever->transform().parent())
            if (auto* init = unit->gameObject().GetComponent<InitLever>()) idLevel = init->idLevel;
        const int idCharacter = store.GetCharacterChoiced();
        LogEventFireBase::LogPlayerDeath(score, idLevel, idCharacter);
        Log::Debug("score " + std::to_string(score) + "idLevel " + std::to_string(idLevel) +
                   "idCharacter " + std::to_string(idCharacter));
        store.SetDieCount(1);
        UserProperties::SetDieCount();
        store.SetCountleverDie(store.GetCountleverDie() + 1);
        countLever += 1;
        if (DataPrefebLogEnvent* counters = Required<DataPrefebLogEnvent>(*this)) {
            counters->SetDieSession(counters->GetDieSession() + 1);
            counters->SetDieCountInLevel(counters->GetDieCountInLevel() + 1);
        }
    }
}

void Game::ShowGameOver() {
    // Once per death: when a tap skipped the finisher, the delayed call finds it done.
    if (m_gameOverShown) return;
    // Set before the panel is opened, and read by SkipFinisher too, so later taps do nothing more.
    m_gameOverShown = true;
    if (UIGameController* ui = Required<UIGameController>(*this))
        ui->CheckReviveButtonOnGameOver(score);
    if (ParticleController* effects = player ? player->particle.get() : nullptr)
        effects->PauseParticle();
    if (howToDie && howToDie->stone) howToDie->stone->SetActive(false);
}

// Any one of the three flags is enough. stopCamera or check can be set while isDie is not, which
// is why SkipFinisher may still have to post the death itself.
bool Game::AttemptIsOver() const {
    return player && (player->stopCamera || player->check || player->isDie);
}

// Cuts the finisher short and returns whether it did. It refuses while the attempt goes on, once
// the panel is up, before kSkipAfter has passed, and while the game is paused at time scale 0.
bool Game::SkipFinisher() {
    if (!AttemptIsOver() || m_gameOverShown || m_overFor < kSkipAfter || Time::timeScale <= 0)
        return false;
    // The rest of the staging is not played: the blows, sounds and camera moves still
    // pending would come behind the panel.
    if (player) {
        player->StopAllRoutines();
        if (auto* die = player->gameObject().GetComponent<DiePlayer>()) die->StopAllRoutines();
    }
    if (AnimationController* anim = Anim(*this)) anim->StopAllRoutines();
    // The death as the finisher would have posted it, then at once what follows it.
    if (player && !player->isDie) EventDispatcherExtension::PostEvent(*this, EventID::OnPlayerDie);
    ShowGameOver();
    return true;
}

void Game::OnReviveClick() {
    LogEventFireBase::LogButtonClick("Revive", "GamePlay");
    MainController* main = Required<MainController>(*this);
    VideoRewards* ads = main ? main->adsController.get() : nullptr;
    if (!ads) return;
    // The video's callbacks may come after this Game is gone, so each one tests the Ref before
    // calling back.
    Ref<Game> self = this;
    ads->ShowVideoReward(
        [self] {
            if (Game* game = self.get()) game->Revive();
        },
        [self] {
            if (Game* game = self.get()) game->ReviveFail();
        },
        [self] {
            if (Game* game = self.get()) game->ActionClose();
        },
        this);
}

// Handles the reward by reloading the scene. The revived flag and the score must be stored before
// LoadScene, because the new Game reads them back in Start and ResetRevive.
void Game::Revive() {
    Log::Debug("action Rewards");
    if (DataPrefebLogEnvent* counters = Required<DataPrefebLogEnvent>(*this)) {
        counters->SetReviveSession(counters->GetReviveSession() + 1);
        counters->SetReviveCountInLevel(counters->GetReviveCountInLevel() + 1);
    }
    GameResumeCloseAd(*this);
    // Tells ActionClose that the reward was earned, so a close reported afterwards does not act as
    // a refusal.
    check = true;
    isRevived = true;
    GameDataController& store = Store();
    store.SetIsRevived(true);
    store.SetPlayerReviveScore(score);
    SceneManager::LoadScene("GamePlayScreen");
    LogEventFireBase::LogWatchRewardAds("revive", 0, true);
}

void Game::ReviveFail() {}

void Game::ActionClose() {
    Log::Debug("action Close1");
    if (check) return;
    GameResumeCloseAd(*this);
    // Closing without the reward counts as declining: the game resumes first, and 0.1 s later the
    // same step runs as for the "no thanks" button.
    StartRoutine(Helper::StartAction(
        [this] {
            if (UIGameController* ui = Required<UIGameController>(*this)) ui->NoThanksButtonClick();
        },
        0.1f));
}

}  // namespace leverleap
