#pragma once
// The level session: charging the weight on the swinging power bar, the release, the
// launch when the weight strikes, and what follows a landing, a death or the finish.

#include <optional>
#include <set>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/EventCallback.h"
#include "game/core/SceneContext.h"

namespace leverleap {

class HowToDie;
class Player;

class Game : public engine::Component {
public:
    /// The first Game made; null once it is destroyed.
    static inline engine::Ref<Game>& instance = sceneContext.parts.game;

    // Set by the scene builder.
    /// Hidden on the first frame.
    engine::Ref<engine::GameObject> StartPanel;
    /// The weight, with Weight and a 2D body.
    engine::Ref<engine::GameObject> weight;
    /// The power bar: its fill shows the charge.
    engine::Ref<engine::Image> powerBar;
    /// The hero; on the first frame the Player on the object tagged "Player".
    engine::Ref<Player> player;
    /// The hint button; hidden once the hint is applied.
    engine::Ref<engine::Button> btnHint;
    /// An indicator shown after each landing, hidden at the jump-out.
    engine::Ref<engine::Transform> posWeight;
    /// Shown 1.0 s after the scene starts.
    engine::Ref<engine::Transform> objWeight;
    /// The drop marker's holder ("PosWeigh", BuildWeight's objPosWeigh), shown 1.0 s after
    /// the scene starts.
    engine::Ref<engine::Transform> objPosWeigh;
    /// The finishers' props; its stone is hidden when the game-over screen comes.
    engine::Ref<HowToDie> howToDie;

    // State, written by Game unless said.
    /// The hero's body, fetched on the first frame.
    engine::Ref<engine::Rigidbody2D> playerBody;
    /// The weight's body, fetched on the first frame; given gravity and the charge as its
    /// mass at the release.
    engine::Ref<engine::Rigidbody2D> weightBody;
    /// The hero's arrow holder (Player::arrowHolder).
    engine::Ref<engine::GameObject> arrow;
    /// At least one charge step since the last release.
    bool isMouseDown = false;
    /// Charging is allowed: the hero stands ready on a lever.
    bool isAllowInitWeight = false;
    /// The hold button is pressed (its press and release handlers).
    bool isInitWeightHold = false;
    /// Seconds since the last charge step.
    float timeDropWeight = 0;
    /// The charge's lower bound, in mass (the weight's body's mass at the release); the bar
    /// turns back up there. Constant.
    float minMass = 5.0f;
    /// The charge's upper bound, in mass; the bar turns back down there. Constant.
    float maxMass = 10.0f;
    /// How much one charge step changes the charge, in mass (the steps come while the hold
    /// button is pressed, more than 0.04 s of game time apart). Constant.
    float massPerFrame = 0.06f;
    /// The current charge; starts at minMass.
    float mass = 5.0f;
    /// The power bar's direction, +1 or -1.
    int massDir = 1;
    /// Target levers reached in this scene run.
    int score = 0;
    /// The value the power text shows after a landing.
    float powerTextCount = 0;
    /// The hero's arrow angle taken at the release, in degrees.
    int forceAngleOnDropWeight = 45;
    /// Charging is locked by the tutorial: while the hero's arrow shows the first lesson, and
    /// once the tutorial's mass window is hit (LockCharging from the hero, then Game).
    bool isTutorialWeigh = false;
    /// The tutorial locks charging, or lets it go on.
    void LockCharging(bool locked) { isTutorialWeigh = locked; }
    /// The tutorial's mass window was hit.
    bool jump = false;
    /// The stored "hint_tutorial" read on the first frame: 1 once the tutorial is done.
    int tutoHint = 0;
    /// This scene run is a revive; read from the store on the first frame.
    bool isRevived = false;
    /// Extra left margin of the camera, in world units; grows by 0.1 (CameraMove).
    float disCamLeft = 0;
    /// The trajectory hint is applied.
    bool checkButtonHint = false;
    /// The launch coefficient on the hero's place: the launch speed's factor is
    /// b + a x ((d1 + d2) / d2). From the remote value "level_config_player" on the first
    /// frame; back to 0 when RefuseALevelConfigWithoutAWin refuses the value.
    float a = 0;
    /// The launch speed's constant factor, with a; 1 unless "level_config_player" sets it,
    /// back to 1 when the value is refused.
    float b = 1;
    /// The centre of the board part he stands on (Player::leverOnPlayer) less his x, in
    /// world units: how far short of its middle he stands; set by HintMath.
    float d1 = 0;
    /// Half the width of that board part, in world units (its sprite's bounds); set by
    /// HintMath.
    float d2 = 1;
    /// A copy of the stored "COUNT_DIELEVER": deaths since the last landing.
    int countLever = 0;
    /// Seconds of idling before the hero dances.
    float timeToDance = 5.0f;
    /// Seconds counted towards the hero's idle dance (TimeToDance); kNoIdleDance once the
    /// level is won or he has died.
    float timeNow = 0;
    /// What StopIdleDance sets timeNow to: far enough back that no dance comes.
    static constexpr float kNoIdleDance = -1000;
    /// No idle dance any more in this level: the hero has won or died.
    void StopIdleDance() { timeNow = kNoIdleDance; }
    /// The parent of the last lever the hero landed on: where a revive starts.
    engine::Ref<engine::GameObject> reviveLever;
    /// A revive was granted by the video in this scene run: set by Revive (just before the
    /// level reloads), read by ActionClose, which then leaves the declined revive alone.
    bool check = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// The hold button's press and release.
    void InitWeightPointerDown();
    void InitWeightPointerUp();

    /// The charge step and the release, once a frame while charging is allowed.
    void InitWeight();
    /// Remembers the lever the hero now stands on as the revive point (lever1 is a lever
    /// that killed him, not kept).
    void SavePos(engine::GameObject* lever0, engine::GameObject* lever1);
    /// Travels the view so its left edge sits disCamLeft left of the landed lever's.
    void CameraMove(float posLeverX, float posLeverBoundSizeX);
    void CameraMoveInstantly(float posLeverX, float posLeverBoundSizeX);
    /// The start of a run: at the revive lever, or a hop onto the first lever.
    void ResetRevive();
    /// The hero's offset on his lever and the lever's half width, for the preview.
    void HintMath();
    /// Applies the trajectory hint.
    void ButtonHintSucces();
    engine::Routine TimeToDance();
    /// The tutorial's mass window (low, high] for its target mass: target + (0.4, 0.8],
    /// moved inside [minMass, maxMass] so the bar can always reach it.
    static std::pair<float, float> TutorialMassWindow(float target, float minMass, float maxMass);
    /// The tutorial's mass window for the shot the hero is about to take (the arrow's angle,
    /// his place on his lever, the launch coefficients), judged by the flight model the level
    /// checker uses: the formula's window (MassTutorialAddForce at 50 degrees) when the charge
    /// the bar freezes at in it lands him on a lever ahead or the finish, else a window that
    /// freezes the bar on the winning charge with the most room on its board.
    std::pair<float, float> TutorialWindow();
    /// Once the hero stands on his first lever: launch coefficients (other than the
    /// built-in 0,1) under which a lever of this level has no window of winning shots as wide
    /// as every shipped level's (FirstLeverWithoutAWin) are refused, with one warning naming
    /// the key, and the default stays for this and every later level of the run.
    void RefuseALevelConfigWithoutAWin();
    /// The values of "level_config_player" refused so far in this run.
    static std::set<std::string>& RefusedLevelConfigs();

    /// The revive button: asks for the revive video.
    void OnReviveClick();
    /// The revive video paid out: the level reloads in the revived state.
    void Revive();
    /// No revive video could be loaded: nothing here (the video broker reports it).
    void ReviveFail();
    /// The revive video closed: unless it paid out, the game resumes and the revive is
    /// declined 0.1 s later.
    void ActionClose();

    /// What follows a death 1.2 s later: the game-over interface (the revive offer or the
    /// retry), the hero's effects ended, the finisher's stone hidden. Once per death.
    void ShowGameOver();
    /// The blow that ends the attempt has come (the hero is a ragdoll, down, or dead).
    bool AttemptIsOver() const;
    /// How long a death runs before a tap may skip the rest of it.
    static constexpr float kSkipAfter = 1.0f;
    /// A tap once the death has run kSkipAfter: the rest of the finisher is not played, the
    /// death is posted when it was not yet, and the game-over interface comes at once, the
    /// same events in the same order as when the finisher plays out. False when too early
    /// or when the interface is already up.
    bool SkipFinisher();

    void JumpOutLever0(const EventPayload& payload);
    void LandOnLever1(const EventPayload& payload);
    void CheckPlayerDie(const EventPayload& payload);

private:
    /// Where the camera goes so that a lever's left edge sits at the view's left edge (less
    /// disCamLeft), and by how much it moves; nothing without a camera.
    std::optional<std::pair<float, float>> CameraTravelTo(float left) const;

public:
    /// The camera's x that frames the aim from the lever whose landing part is centred at
    /// posLeverX, the hero standing at heroX; nullopt when the layout is unknown.
    static std::optional<float> FramedCameraX(float posLeverX, float heroX, float fallbackX);
    /// Keeps the walls at the view's edges where a camera at ruleX would have them.
    static void KeepWallsAt(float ruleX, float cameraX);

private:
    /// The game-over interface came for this death; set by ShowGameOver, never cleared (a
    /// death ends the scene run).
    bool m_gameOverShown = false;
    /// Scaled seconds since the blow that ended the attempt.
    float m_overFor = 0;
    /// Buttons that already carry the click sound.
    std::set<int> m_buttonsWithClickSound;
    /// The last tutorial window, (low, high] in mass; set by TutorialWindow, dropped when a
    /// launch coefficient is refused.
    std::optional<std::pair<float, float>> m_tutorialWindow;
    /// The shot m_tutorialWindow was worked out for; set by TutorialWindow with it.
    struct {
        /// The hero's arrow angle, degrees.
        int angle = 0;
        /// The lever he stood on.
        const engine::Transform* lever = nullptr;
        /// His x, world units.
        float heroX = 0;
    } m_tutorialWindowFor;
};

}  // namespace leverleap
