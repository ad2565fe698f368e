#include "game/home/HomeShopAndRewards.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/effects/CoinFly.h"
#include "game/effects/CoinFlyPrefab.h"
#include "game/heroes/ButtonDailyShop.h"
#include "game/heroes/HeroesPrefab.h"
#include "game/heroes/HeroesScreenController.h"
#include "game/heroes/ItemShop.h"
#include "game/heroes/ShopMainHomeController.h"
#include "game/home/MainController.h"
#include "game/home/MainHomeController.h"
#include "game/home/MenuScreenController.h"
#include "game/rewards/DailyQuestController.h"
#include "game/rewards/DailyRewardController.h"
#include "game/rewards/OfflineRewardController.h"
#include "game/rewards/RewardPanelsPrefab.h"
#include "game/scenes/PrefabParts.h"
#include "game/ui/AnimUI.h"

namespace leverleap {

using namespace engine;

namespace {

// The hooks below run for whichever home screen is live; none between two scenes.
MenuScreenController* Home() {
    return MenuScreenController::instance.get();
}

// The hero table's record for a hero id (ids count from 1), if there is one.
const PackShop* HeroRecord(int id) {
    MainController* main = MainController::instance.get();
    if (!main || id < 1 || id > static_cast<int>(main->infoPack.dataShop.lstPackShop.size()))
        return nullptr;
    return &main->infoPack.dataShop.lstPackShop[static_cast<size_t>(id - 1)];
}

}  // namespace

void BuildHomeShopAndRewards(Transform& canvas, MainHomeController& home,
                             MenuScreenController& screen) {
    MainController& main = MainController::CreateIfMissing(canvas.gameObject().scene());

    HeroesScreen heroes = BuildHeroesScreen(canvas, main.infoPack, main.dataViewReward);
    home.shopMainHomeController = heroes.shop;
    screen.panleShop = heroes.screen.panleShop;
    // Opening the collection widens the strip's end cards: the row starts so that the widened
    // first card, at its place, keeps its face where the strip's padding put it.
    ShopMainHomeController& strip = heroes.shop;
    screen.shopStrip = strip.contentCharacter;
    strip.rowStart = strip.paddingLeft - MenuScreenController::kShopFirstPosition.x -
                     (MenuScreenController::kShopEndWidth - strip.faceWidth);
    if (GameObject* button = GameObject::Find("Canvas/HeroesButtonlick")) {
        // The dot that tells of a hero who can be had or is new.
        // On the corner itself, as the quests' badge is, clear of a long label.
        auto& dot = Widget("imgNotiHeroes", button->transform(), {1, 1}, {-6, -6}, {26, 26});
        dot.pivot = {0.5f, 0.5f};
        auto& image = dot.gameObject().AddComponent<Image>();
        image.sprite = Sprite::Circle("dot", 13);
        image.color = {0.95f, 0.2f, 0.2f, 1};
        image.raycastTarget = false;
        heroes.shop.imgNotiHeroes = image;
    }

    GameObject* questButton = GameObject::Find("Canvas/QuestButtonClick");
    DailyQuestController& quests =
        BuildDailyQuestPanel(canvas, questButton ? &questButton->transform() : nullptr);
    DailyRewardController& calendar = BuildDailyRewardPanel(canvas);
    OfflineRewardController& offline = BuildOfflineRewardPanel(canvas);
    // Over the heroes screen and the reward panels, whose claims send it to the balance.
    // While the heroes screen hides the home screen's balance, they fly into its own.
    if (GameObject* icon = GameObject::Find("Canvas/Gems/GemIcon"))
        BuildCoinFly(canvas, *icon).coveringCounters.emplace_back(heroes.gemIcon);
    screen.dailyQuestPanel = quests.dailyQuestPanel;
    screen.dailyRewardPanel = calendar.dailyRewardPanel;
    screen.offlineRewardPanel = offline.offlineRewardPanel;

    // What the panels ask of the home screen, whichever home screen is alive.
    HeroesScreenController::showHomeDiamond = [](int value) {
        if (MenuScreenController* h = Home()) h->ShowDiamond(value);
    };
    HeroesScreenController::closeHomePopup = [] {
        if (MenuScreenController* h = Home()) h->PopupClosed();
    };
    HeroesScreenController::dressHomeHero = [](const std::string& skin) {
        if (MenuScreenController* h = Home(); h && h->playerStart) h->playerStart->SetSkin(skin);
    };
    HeroesScreenController::shakeWatchVideo = [](GameObject& button) -> Routine {
        AnimUI* anim = AnimUI::instance.get();
        if (!anim) return Routine{};
        anim->timer = 0;
        return anim->ShakeUIWatchVideo(button.transform());
    };
    ButtonDailyShop::dailyButtonShop = [] {
        if (MenuScreenController* h = Home()) h->DailyButtonShop();
    };
    DailyRewardController::heroName = [](int id) {
        const PackShop* record = HeroRecord(id);
        return record ? record->namePack : std::string();
    };
    DailyRewardController::refreshHeroCard = [](int id) {
        const PackShop* record = HeroRecord(id);
        MainHomeController* live = MainHomeController::instance.get();
        ShopMainHomeController* shop = live ? live->shopMainHomeController.get() : nullptr;
        if (!record || !shop || id > static_cast<int>(shop->lstItemShop.size())) return;
        if (ItemShop* card = shop->lstItemShop[static_cast<size_t>(id - 1)].get())
            card->Init(*record);
    };
}

}  // namespace leverleap
