/*
 * Builds a cut-down home screen in code: the store and services, then the camera and canvas, the
 * gem counter and three buttons, and last the reward panels. The daily and offline buttons open
 * nothing themselves; they call static hooks on GameDataController, filled in here with the
 * conditions for showing each panel, so other callers of the hooks meet the same checks. The quest
 * button opens its panel directly. The counter, hooks and panels are tied together through the
 * store, which is looked up afresh at each use.
 */
#include "testscenes/RewardPanelsTestScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/Tags.h"
#include "game/effects/CoinFlyPrefab.h"
#include "game/home/MainController.h"
#include "game/profile/GameDataController.h"
#include "game/profile/StoredKeys.h"
#include "game/rewards/DailyQuestController.h"
#include "game/rewards/DailyRewardController.h"
#include "game/rewards/OfflineRewardController.h"
#include "game/rewards/RewardPanelsPrefab.h"
#include "game/scenes/PrefabParts.h"
#include "game/services/LogEventFireBase.h"
#include "game/services/TuloRemoteConfig.h"

namespace leverleap {

using namespace engine;

namespace {

constexpr Color kInk{0.1f, 0.1f, 0.12f, 1};

// The balance as the home screen shows it.
class GemCounterText : public Component {
public:
    // Filled in by the builder just after the component is added, so Update has to accept an empty
    // reference.
    Ref<Text> diamondText;
    // Reads the balance every frame, so a claim shows without any notification; with no store the
    // last text stays.
    void Update() override {
        if (GameDataController* store = GameDataController::dataController.get())
            if (diamondText) diamondText->text = std::to_string(store->GetDiamond());
    }
};

// The callers place buttons 340 apart, which at a width of 300 leaves a gap of 40 between
// neighbours.
Button& HomeButton(const std::string& name, Transform& canvas, float x, const std::string& caption,
                   Color colour) {
    auto& rect = Widget(name, canvas, {0.5f, 0}, {x, 40}, {300, 100});
    auto& image = rect.gameObject().AddComponent<Image>();
    image.sprite = Sprite::RoundedRectangle(name, {300, 100}, 30);
    image.color = colour;
    Caption(Widget("Label", rect.transform(), {0.5f, 0.5f}, {0, 0}, {300, 100}), caption, 34)
        .color = kInk;
    return rect.gameObject().AddComponent<Button>();
}

}  // namespace

void BuildRewardPanelsTestScene(Scene& scene) {
    GameDataController::CreateOrWake(scene);
    scene.CreateObject("TuloRemoteConfig").AddComponent<TuloRemoteConfig>();
    scene.CreateObject("LogEventFireBase").AddComponent<LogEventFireBase>();
    MainController::CreateIfMissing(scene);
    {
        auto& camera = scene.CreateObject("Main Camera");
        camera.tag = tags::MainCamera;
        camera.AddComponent<Camera>().backgroundColor = {0.36f, 0.62f, 0.86f, 1};
    }
    auto& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<Canvas>();
    Transform& canvas = canvasObject.transform();

    // The home screen's gem counter and buttons.
    auto& counter = Widget("GemCounter", canvas, {1, 1}, {-30, -24}, {220, 64});
    {
        auto& back = counter.gameObject().AddComponent<Image>();
        back.sprite = Sprite::RoundedRectangle("counter", {220, 64}, 32);
        back.color = {0, 0, 0, 0.4f};
        // The names Canvas, GemCounter and Gem form the path looked up below for the gem burst; if
        // one is renamed alone, the lookup finds nothing and the burst is silently left out.
        auto& gem = Widget("Gem", counter.transform(), {0, 0.5f}, {14, 0}, {40, 40});
        auto& gemImage = gem.gameObject().AddComponent<Image>();
        gemImage.sprite = Sprite::Polygon(
            "gem", {{-0.5f, 0.15f}, {-0.25f, 0.45f}, {0.25f, 0.45f}, {0.5f, 0.15f}, {0, -0.5f}});
        gemImage.color = {0.42f, 0.9f, 1, 1};
        auto& text = Caption(
            Widget("diamondText", counter.transform(), {0, 0.5f}, {66, 0}, {140, 56}), "0", 36);
        text.alignment = TextAnchor::MiddleLeft;
        counter.gameObject().AddComponent<GemCounterText>().diamondText = text;
    }
    // Made before the quest panel, whose builder takes this button's transform.
    Button& questButton =
        HomeButton("QuestButtonClick", canvas, -340, "Quests", {0.98f, 0.8f, 0.3f, 1});
    Button& dailyButton =
        HomeButton("DailyRewardButtonClick", canvas, 0, "Daily reward", {0.32f, 0.8f, 0.42f, 1});
    Button& offlineButton = HomeButton("OfflineRewardButtonClick", canvas, 340, "Offline reward",
                                       {0.97f, 0.6f, 0.17f, 1});

    // The panels, over the buttons.
    DailyQuestController& quests = BuildDailyQuestPanel(canvas, &questButton.transform());
    DailyRewardController& calendar = BuildDailyRewardPanel(canvas);
    OfflineRewardController& offline = BuildOfflineRewardPanel(canvas);
    // The claims' gem burst, over the panels, into the counter's gem.
    if (GameObject* gem = GameObject::Find("Canvas/GemCounter/Gem")) BuildCoinFly(canvas, *gem);

    // What the home screen does with them: the offline reward opens when gems are pending
    // and has the floor until it is taken; the calendar opens while today's reward is due.
    Ref<GameObject> questPanel = quests.dailyQuestPanel;
    Ref<GameObject> calendarPanel = calendar.dailyRewardPanel;
    Ref<GameObject> offlinePanel = offline.offlineRewardPanel;
    // The hook is static and stays set after this function returns, so it captures Refs by value
    // and tests them before use.
    GameDataController::offlineRewardButtonClick = [offlinePanel] {
        GameDataController* store = GameDataController::dataController.get();
        if (!store || !offlinePanel) return;
        // With 5 gems pending the panel opens; with 0 or -3 the stored amount becomes 0 and the
        // panel is hidden.
        if (store->GetOfflineRewardReward() <= 0) {
            store->SetOfflineRewardReward(0);
            offlinePanel->SetActive(false);
            return;
        }
        offlinePanel->SetActive(true);
    };
    // A refused call is not remembered, so the calendar needs another call once the offline reward
    // is taken.
    GameDataController::dailyRewardButtonClick = [offlinePanel, calendarPanel] {
        GameDataController* store = GameDataController::dataController.get();
        if (!store || !calendarPanel) return;
        // An offline panel still showing after its claim no longer holds the calendar back, nor
        // does a missing one.
        const bool offlineHasTheFloor = offlinePanel && offlinePanel->activeInHierarchy() &&
                                        !store->GetOfflineRewardIsClaimed();
        if (!offlineHasTheFloor && SettingsStore::GetFloat(keys::claim_daily) == 0)
            calendarPanel->SetActive(true);
    };
    questButton.onClick.AddListener([questPanel] {
        if (questPanel) questPanel->SetActive(true);
    });
    // The hook is read at click time, so a later replacement takes effect; the test matters
    // because calling an empty std::function throws.
    dailyButton.onClick.AddListener([] {
        if (GameDataController::dailyRewardButtonClick)
            GameDataController::dailyRewardButtonClick();
    });
    offlineButton.onClick.AddListener([] {
        if (GameDataController::offlineRewardButtonClick)
            GameDataController::offlineRewardButtonClick();
    });
}

}  // namespace leverleap
