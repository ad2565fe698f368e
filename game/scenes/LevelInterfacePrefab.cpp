/*
 * Builds the level's screen controls under the canvas and connects them to the two objects that
 * act on them. Presses on the play area and the revive button go to Game, while "No thanks" and
 * "Retry" go to UIGameController. In the other direction, the widgets that change during play are
 * stored in fields of those two, so both must exist before this runs. The game-over parts and the
 * video notice are built in full and then switched off, ready to be shown later.
 */
#include "game/scenes/LevelInterfacePrefab.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/gameplay/Game.h"
#include "game/scenes/PrefabParts.h"
#include "game/ui/UIGameController.h"

namespace leverleap {

using namespace engine;

void BuildLevelInterface(Transform& canvas, UIGameController& ui, Game& game) {
    {
        // Created first so that the widgets added later lie over it. Its image is fully
        // transparent but still gives the button a screen-wide area to receive presses.
        auto& tap = GameObject::Create("TapButton", &canvas).AddComponent<RectTransform>();
        tap.Stretch();
        tap.gameObject().AddComponent<Image>().color = {1, 1, 1, 0};
        auto& button = tap.gameObject().AddComponent<Button>();
        // The listeners outlive this call, so they hold a Ref and test it before use instead of
        // capturing the reference parameter.
        Ref<Game> session = game;
        button.onPointerDown.AddListener([session] {
            if (session) session->InitWeightPointerDown();
        });
        button.onPointerUp.AddListener([session] {
            if (session) session->InitWeightPointerUp();
        });
    }
    {
        auto& bar = Widget("PowerBar", canvas, {0.5f, 0}, {0, 60}, {420, 34});
        auto& back = bar.gameObject().AddComponent<Image>();
        back.sprite = Sprite::RoundedRectangle("bar", {420, 34}, 17);
        back.color = {0, 0, 0, 0.45f};
        // The bar and its fill ignore pointer hits, so a press on them still reaches the tap
        // button underneath.
        back.raycastTarget = false;
        // 410 by 24 inside 420 by 34 leaves a rim of 5 on every side, and each corner radius is
        // half its height, which makes both ends round. The fill starts empty; a fillAmount of 0.5
        // would show 205 of the 410.
        auto& fillRect = Widget("Fill", bar.transform(), {0.5f, 0.5f}, {0, 0}, {410, 24});
        auto& fill = fillRect.gameObject().AddComponent<Image>();
        fill.sprite = Sprite::RoundedRectangle("bar fill", {410, 24}, 12);
        fill.type = ImageType::Filled;
        fill.fillMethod = FillMethod::Horizontal;
        fill.fillAmount = 0;
        fill.color = {0.95f, 0.55f, 0.15f, 1};
        fill.raycastTarget = false;
        game.powerBar = fill;
        ui.powerText =
            Caption(Widget("powerText", canvas, {0.5f, 0}, {0, 110}, {200, 50}), "0", 34);
        ui.scoreText =
            Caption(Widget("scoreText", canvas, {0.5f, 1}, {0, -50}, {200, 70}), "0", 56);
    }

    // Game over: the revive offer with its countdown and revive button, and the retry.
    {
        auto& panel = GameObject::Create("GameOverPanel", &canvas).AddComponent<RectTransform>();
        panel.Stretch();
        panel.gameObject().AddComponent<Image>().color = {0, 0, 0, 0.45f};
        ui.GameOverPanel = panel.gameObject();
        ui.endScore = Caption(
            Widget("endScore", panel.transform(), {0.5f, 0.5f}, {0, 170}, {600, 80}), "1", 52);

        // Revive and retry panels share the same centre, so only one of them should be active at a
        // time.
        auto& revive =
            Widget("reviveButtonPanel", panel.transform(), {0.5f, 0.5f}, {0, 0}, {420, 260});
        ui.reviveButtonPanel = revive.gameObject();
        auto& ring =
            Widget("reviveLoadingImage", revive.transform(), {0.5f, 0.5f}, {0, 40}, {130, 130});
        auto& fill = ring.gameObject().AddComponent<Image>();
        fill.sprite = Sprite::Circle("ring", 130);
        fill.type = ImageType::Filled;
        fill.fillMethod = FillMethod::Radial360;
        fill.fillOrigin = 2;
        fill.color = {0.35f, 0.85f, 0.4f, 1};
        // The ring is purely a display for the countdown; the clicks belong to revButt, which is
        // laid over it.
        fill.raycastTarget = false;
        ui.reviveLoadingImage = fill;
        auto& noThanks =
            Widget("NoThanksButtonClick", revive.transform(), {0.5f, 0.5f}, {0, -85}, {260, 64});
        noThanks.gameObject().AddComponent<Image>().sprite =
            Sprite::RoundedRectangle("no thanks", {260, 64}, 20);
        Caption(Widget("Label", noThanks.transform(), {0.5f, 0.5f}, {0, 0}, {260, 64}), "No thanks",
                30)
            .color = {0.1f, 0.1f, 0.12f, 1};
        Ref<UIGameController> screen = ui;
        // Shares the ring's centre but is 150 wide against 130, so the touch area extends 10 past
        // the ring on each side. It covers -35 to 115 vertically, clear of "No thanks", which
        // covers -117 to -53.
        auto& revButt = Widget("revButt", revive.transform(), {0.5f, 0.5f}, {0, 40}, {150, 150});
        revButt.gameObject().AddComponent<Image>().color = {1, 1, 1, 0};
        Caption(Widget("Label", revButt.transform(), {0.5f, 0.5f}, {0, 0}, {150, 150}), "Revive",
                30);
        Ref<Game> session = game;
        revButt.gameObject().AddComponent<Button>().onClick.AddListener([session] {
            if (session) session->OnReviveClick();
        });
        ui.revButt = revButt.transform();
        noThanks.gameObject().AddComponent<Button>().onClick.AddListener([screen] {
            if (screen) screen->NoThanksButtonClick();
        });
        // Both choices are switched off separately from their parent, so activating GameOverPanel
        // alone shows just the dimmed backdrop and the score; the revive or retry panel has to be
        // activated as well.
        revive.gameObject().SetActive(false);

        auto& retry =
            Widget("retryButtonPanel", panel.transform(), {0.5f, 0.5f}, {0, 0}, {420, 200});
        ui.retryButtonPanel = retry.gameObject();
        auto& reset = Widget("OnResetClick", retry.transform(), {0.5f, 0.5f}, {0, 0}, {280, 90});
        auto& resetImage = reset.gameObject().AddComponent<Image>();
        resetImage.sprite = Sprite::RoundedRectangle("retry", {280, 90}, 26);
        resetImage.color = {0.95f, 0.55f, 0.15f, 1};
        Caption(Widget("Label", reset.transform(), {0.5f, 0.5f}, {0, 0}, {280, 90}), "Retry", 38)
            .color = {0.1f, 0.1f, 0.12f, 1};
        reset.gameObject().AddComponent<Button>().onClick.AddListener([screen] {
            if (screen) screen->OnResetClick();
        });
        retry.gameObject().SetActive(false);
        panel.gameObject().SetActive(false);
    }
    {
        // A child of the canvas and not of GameOverPanel, so its visibility does not depend on
        // that panel, and being made later it lies above it.
        auto& caption =
            Caption(Widget("videoNotAvailableText", canvas, {0.5f, 0.5f}, {0, -200}, {700, 70}),
                    "No video available right now", 36);
        ui.videoNotAvailableText = caption;
        caption.gameObject().SetActive(false);
    }
}

}  // namespace leverleap
