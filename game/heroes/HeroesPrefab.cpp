#include "game/heroes/HeroesPrefab.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/heroes/ButtonDailyShop.h"
#include "game/heroes/ConveyorController.h"
#include "game/heroes/HeroesScreenController.h"
#include "game/heroes/ItemShopCharacter.h"
#include "game/heroes/ShopMainHomeController.h"
#include "game/home/GearController.h"
#include "game/scenes/PrefabParts.h"

namespace leverleap {

using namespace engine;

namespace {

constexpr Color kInk{0.1f, 0.1f, 0.12f, 1};
constexpr Color kGem{0.45f, 0.85f, 1, 1};
constexpr Vec2 kCardSize{380, 400};
constexpr float kFigureX = 200;  // the hero stands 2 world units right of the card's pivot
constexpr float kFeetY = 130;    // above the card's bottom, on the belt
constexpr float kStripHeight = 440;
constexpr float kStripY = 20;  // the strip's centre above the panel's
constexpr float kBeltY = kStripY - kCardSize.y / 2 + kFeetY - 20;

Image& Fill(RectTransform& rect, Color colour, float radius = 0) {
    auto& image = rect.gameObject().AddComponent<Image>();
    if (radius > 0)
        image.sprite = Sprite::RoundedRectangle(rect.gameObject().name, rect.size(), radius);
    image.color = colour;
    return image;
}

RectTransform& Stretched(const std::string& name, Transform& parent) {
    auto& rect = GameObject::Create(name, &parent).AddComponent<RectTransform>();
    rect.Stretch();
    return rect;
}

/// A button with a rounded face and a caption.
Button& MakeButton(const std::string& name, Transform& parent, Vec2 anchor, Vec2 position,
                   Vec2 size, Color face, const TextSource& caption, int fontSize = 30) {
    auto& rect = Widget(name, parent, anchor, position, size);
    Fill(rect, face, size.y / 3);
    // The words keep clear of the rounded ends.
    const float inset = std::min(24.0f, size.x * 0.1f);
    Caption(Widget("Label", rect.transform(), {0.5f, 0.5f}, {0, 0}, {size.x - 2 * inset, size.y}),
            caption, fontSize)
        .color = kInk;
    return rect.gameObject().AddComponent<Button>();
}

/// A message that fades out by itself: white words on a dark panel edged in red, in the
/// middle of the screen where the player looks. The message's own picture only carries the
/// fade: it is not drawn.
Image& MakeMessage(const std::string& name, Transform& parent, Vec2 position,
                   const TextSource& caption) {
    auto& rect = Widget(name, parent, {0.5f, 0.5f}, position, {720, 100});
    auto& holder = rect.gameObject().AddComponent<Image>();
    holder.raycastTarget = false;
    holder.SetEnabled(false);
    auto& edge = Stretched("Edge", rect.transform());
    Fill(edge, {0.85f, 0.2f, 0.22f, 1}, 30).raycastTarget = false;
    auto& panel = Widget("Panel", rect.transform(), {0.5f, 0.5f}, {0, 0}, {708, 88});
    Fill(panel, {0.08f, 0.09f, 0.14f, 1}, 26).raycastTarget = false;
    Caption(Widget("Text", rect.transform(), {0.5f, 0.5f}, {0, 0}, {680, 80}), caption, 36).color =
        Color::white();
    rect.gameObject().SetActive(false);
    return holder;
}

template <class Handler>
void OnClick(Button& button, Ref<HeroesScreenController> screen, Handler handler) {
    button.onClick.AddListener([screen, handler] {
        if (HeroesScreenController* s = screen.get()) (s->*handler)();
    });
}

std::vector<Vec2> GearPoints(float radius, int teeth) {
    std::vector<Vec2> points;
    for (int i = 0; i < teeth * 2; ++i) {
        float a = static_cast<float>(i) / static_cast<float>(teeth * 2) * 2 * Mathf::PI;
        float r = i % 2 ? radius * 0.78f : radius;
        points.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return points;
}

}  // namespace

// --- the card templates ----------------------------------------------------------------------

ItemShop* BuildHeroCard(const std::string& templateName, Transform& parent) {
    if (templateName != "ElementFrist" && templateName != "Element" &&
        templateName != "ElementFinal") {
        Log::Error("no hero card template \"" + templateName + "\"");
        return nullptr;
    }
    auto& card = GameObject::Create(templateName, &parent).AddComponent<RectTransform>();
    card.Place({0, 0.5f}, {0, 0}, kCardSize);
    card.pivot = {0, 0.5f};
    auto& item = card.gameObject().AddComponent<ItemShopCharacter>();
    // The strip's end cards may be widened (the home screen does, to carry the strip's ends):
    // what a card shows stays one card wide, on its inner side, the first card's at its right
    // end, the others' at their left.
    const float side = templateName == "ElementFrist" ? 1.0f : 0.0f;
    auto onFace = [side](RectTransform& rect) {
        const float was = rect.anchorMin.x;
        rect.anchorMin.x = rect.anchorMax.x = side;
        const Vec2 at = rect.anchoredPosition();
        rect.SetAnchoredPosition({at.x + (was - side) * kCardSize.x, at.y});
    };
    {
        // The card's face, with the hero standing on the belt at its pivot; the
        // frame is drawn first, under everything on the card.
        auto& figureRect =
            Widget("iconPack", card.transform(), {0, 0}, {kFigureX, kFeetY}, kCardSize);
        figureRect.pivot = {kFigureX / kCardSize.x, kFeetY / kCardSize.y};
        onFace(figureRect);
        auto& frame = figureRect.gameObject().AddComponent<Image>();
        frame.sprite = Sprite::RoundedRectangle("card", kCardSize, 28);
        // A light card, so that every hero's skin, the darkest too, stands out on it.
        frame.color = {0.86f, 0.9f, 0.97f, 0.92f};
        auto& figure = figureRect.gameObject().AddComponent<SkeletonGraphic>("hero", "Char20");
        figure.scale = 150;
        figure.SetAnimation(0, "idle3", true);
        item.iconPack = figure;
    }
    // The name, under the row of chips (the new mark, the starter or calendar chip)
    // and above the hero's head.
    {
        auto& name = Widget("namePack", card.transform(), {0.5f, 1}, {0, -40}, {340, 40});
        onFace(name);
        item.namePack = Caption(name, "", 30);
        item.namePack->color = kInk;
    }
    {
        // The controls, on the face of the buy button: gem price, video progress,
        // set button, new mark, in-use mark.
        auto& controls = Widget("Controls", card.transform(), {0.5f, 0}, {10, 12}, {300, 72});
        onFace(controls);
        item.imgBtnBuy = Fill(controls, {0.5f, 0.5f, 0.55f, 1}, 24);
        Transform& c = controls.transform();

        auto& gem = Stretched("infoDiamond", c);
        item.infoDiamond = gem.gameObject();
        auto& buyGem = Stretched("btnBuyDiamond", gem.transform());
        Fill(buyGem, {1, 1, 1, 0});
        item.btnBuyDiamond = buyGem.gameObject().AddComponent<Button>();
        item.txtPrice = Caption(Stretched("txtPrice", buyGem.transform()), "", 34);
        gem.gameObject().SetActive(false);

        auto& video = Stretched("infoVideo", c);
        item.infoVideo = video.gameObject();
        auto& buyVideo = Stretched("btnBuyVideo", video.transform());
        Fill(buyVideo, {1, 1, 1, 0});
        item.btnBuyVideo = buyVideo.gameObject().AddComponent<Button>();
        // What the count is, over the count of videos still to watch.
        Caption(Widget("Caption", buyVideo.transform(), {0.5f, 1}, {0, -5}, {290, 28}),
                Tr("card.videos_caption"), 22)
            .color = kInk;
        item.countView = Caption(
            Widget("countView", buyVideo.transform(), {0.5f, 0}, {0, 3}, {290, 38}), "", 30);
        item.countView->color = kInk;
        video.gameObject().SetActive(false);

        auto& set = Stretched("imgSET", c);
        item.imgSET = Fill(set, {0.35f, 0.82f, 0.4f, 1}, 24);
        set.gameObject().AddComponent<Button>();
        Caption(Stretched("Label", set.transform()), Tr("card.select"), 32).color = kInk;
        set.gameObject().SetActive(false);

        // The new mark keeps to the card's top-left corner, clear of the name.
        auto& fresh = Widget("imgNew", c, {0, 1}, {-36, 308}, {120, 28});
        item.imgNew = Fill(fresh, {0.92f, 0.18f, 0.22f, 1}, 14);
        item.imgNew->raycastTarget = false;
        Caption(Stretched("Label", fresh.transform()), Tr("card.new"), 22);
        fresh.gameObject().SetActive(false);

        auto& used = Stretched("imgUsing", c);
        item.imgUsing = Fill(used, {0.98f, 0.82f, 0.25f, 1}, 24);
        Caption(Stretched("Label", used.transform()), Tr("card.selected"), 32).color = kInk;
        used.gameObject().SetActive(false);

        // After the five: what a face that sells nothing says (a daily or a sealed hero).
        item.txtButtonInfo = Caption(Stretched("txtButtonInfo", c), "", 28);
        item.txtButtonInfo->color = kInk;
        item.txtButtonInfo->gameObject().SetActive(false);
    }
    {
        // The badge of the starter heroes, and the daily reward group.
        auto& badge = Widget("btnStarter", card.transform(), {1, 1}, {-14, -8}, {190, 28});
        onFace(badge);
        Fill(badge, {0.62f, 0.62f, 0.66f, 1}, 12);
        Caption(Stretched("Label", badge.transform()), Tr("card.starter"), 22).color = kInk;
        item.btnStarter = badge.gameObject().AddComponent<Button>();
        badge.gameObject().SetActive(false);

        auto& daily = Widget("infoDaily", card.transform(), {1, 1}, {-14, -8}, {190, 28});
        onFace(daily);
        item.infoDaily = daily.gameObject();
        auto& open = Stretched("ButtonDailyShop", daily.transform());
        Fill(open, {0.98f, 0.62f, 0.18f, 1}, 12);
        item.txtDailyDay = Caption(Stretched("Label", open.transform()), "", 22);
        item.txtDailyDay->color = kInk;
        auto& opener = open.gameObject().AddComponent<ButtonDailyShop>();
        Ref<ButtonDailyShop> ref = opener;
        open.gameObject().AddComponent<Button>().onClick.AddListener([ref] {
            if (ref) ref->DailyButtonClick();
        });
        daily.gameObject().SetActive(false);
    }
    return &item;
}

// --- the strip -------------------------------------------------------------------------------

ShopMainHomeController& BuildHomeShopStrip(Transform& parent, Transform& content,
                                           float viewportWidth, const DataHeros& heroes,
                                           const DataViewReward& limits) {
    auto& shop = GameObject::Create("ShopMainHomeController", &parent)
                     .AddComponent<ShopMainHomeController>();
    shop.contentCharacter = content;
    shop.infoPack = heroes;
    shop.dataViewReward = limits;
    shop.cardTemplates = BuildHeroCard;
    shop.paddingLeft = viewportWidth / 2 - kFigureX;
    shop.paddingRight = viewportWidth / 2 - (kCardSize.x - kFigureX);
    shop.spacing = 20;
    shop.faceWidth = kCardSize.x;
    return shop;
}

// --- the heroes screen -----------------------------------------------------------------------

HeroesScreen BuildHeroesScreen(Transform& canvas, const DataHeros& heroes,
                               const DataViewReward& limits) {
    auto& panel = GameObject::Create("panleShop", &canvas).AddComponent<RectTransform>();
    panel.Stretch();
    // Hidden before anything wakes: the screen's components start when it is first shown.
    panel.gameObject().SetActive(false);
    Fill(panel, {0.13f, 0.15f, 0.24f, 1});
    Transform& p = panel.transform();
    auto& screen = panel.gameObject().AddComponent<HeroesScreenController>();
    Ref<HeroesScreenController> self = screen;
    screen.panleShop = panel.gameObject();
    screen.infoPack = heroes;
    screen.dataViewReward = limits;

    // Top bar: back, title, balance.
    GameObject* gemIcon = nullptr;
    {
        OnClick(MakeButton("BackButtonClick", p, {0, 1}, {100, -50}, {150, 64},
                           {0.9f, 0.9f, 0.92f, 1}, Tr("heroes.back")),
                self, &HeroesScreenController::BackButtonClick);
        Caption(Widget("Title", p, {0.5f, 1}, {0, -50}, {500, 70}), Tr("heroes.title"), 52);
        auto& gems = Widget("Gems", p, {1, 1}, {-180, -50}, {200, 60});
        Fill(gems, {0, 0, 0, 0.35f}, 20);
        gemIcon = &Caption(Widget("Icon", gems.transform(), {0, 0.5f}, {34, 0}, {40, 40}), "◆", 34)
                       .gameObject();
        gemIcon->GetComponent<Text>()->color = kGem;
        screen.diamondText = Caption(
            Widget("diamondText", gems.transform(), {0.5f, 0.5f}, {20, 0}, {140, 60}), "0", 34);
    }

    // The "+" beside the balance offers a video for gems.
    auto& more = MakeButton("ShowSuggestWatchAds", p, {1, 1}, {-40, -50}, {56, 56},
                            {0.35f, 0.82f, 0.4f, 1}, "+", 40);

    // The belt: spotlight behind, the moving strip of cards, the rollers and the gears.
    auto& light = Widget("posLight", p, {0.5f, 0.5f}, {0, kBeltY + 110}, {10, 10});
    screen.posLight = light;
    Image* cone = nullptr;
    {
        const float top = kStripY + kCardSize.y / 2 - 10, bottom = kBeltY;
        auto& beam =
            Widget("lighting", p, {0.5f, 0.5f}, {0, (top + bottom) / 2}, {380, top - bottom});
        cone = &Fill(beam, {1, 0.95f, 0.65f, 0});
        const float h = (top - bottom) / 2;
        cone->sprite = Sprite::Polygon("cone", {{-30, h}, {30, h}, {190, -h}, {-190, -h}});
        cone->raycastTarget = false;
        beam.gameObject().SetActive(false);
    }
    {
        auto& belt = Widget("Belt", p, {0.5f, 0.5f}, {0, kBeltY}, {1500, 40});
        Fill(belt, {0.2f, 0.2f, 0.23f, 1}, 20).raycastTarget = false;
        for (int i = 0; i < 16; ++i) {
            auto& roller = Widget("Roller", belt.transform(), {0, 0.5f},
                                  {45 + 95 * static_cast<float>(i), 0}, {26, 26});
            auto& image = roller.gameObject().AddComponent<Image>();
            image.sprite = Sprite::Circle("roller", 26);
            image.color = {0.45f, 0.45f, 0.5f, 1};
            image.raycastTarget = false;
        }
    }
    auto& stripRect = Widget("scrollView", p, {0.5f, 0.5f}, {0, kStripY}, {1280, kStripHeight});
    Fill(stripRect, {1, 1, 1, 0});
    auto& strip = stripRect.gameObject().AddComponent<ScrollRect>();
    strip.vertical = false;
    strip.clip = false;  // the belt runs on off the screen's edges
    auto& content =
        Widget("scrollContent", stripRect.transform(), {0, 0.5f}, {0, 0}, {1280, kStripHeight});
    content.pivot = {0, 0.5f};
    strip.content = content;
    screen.scrollView = strip;
    screen.scrollContent = content;
    // The cards' row inside the content: its start may lie in from the content's left edge,
    // so that a first card widened to the left keeps its face where it was.
    auto& row = Widget("row", content.transform(), {0, 0.5f}, {0, 0}, {0, kStripHeight});
    for (float x : {-600.0f, 600.0f}) {
        auto& gear = Widget("Gear", p, {0.5f, 0.5f}, {x, kBeltY}, {90, 90});
        auto& image = gear.gameObject().AddComponent<Image>();
        image.sprite = Sprite::Polygon("gear", GearPoints(45, 10));
        image.color = {0.62f, 0.55f, 0.4f, 1};
        image.raycastTarget = false;
        gear.gameObject().AddComponent<GearController>().shopScrollRect = strip;
    }
    auto& sparkles =
        Widget("particleLighting", p, {0.5f, 0.5f}, light.anchoredPosition(), {10, 10});
    for (Vec2 at : {Vec2{-90, 40}, Vec2{80, 90}, Vec2{-40, 170}, Vec2{100, 150}, Vec2{-110, 140},
                    Vec2{30, 10}}) {
        auto& dot = Widget("Sparkle", sparkles.transform(), {0.5f, 0.5f}, at, {12, 12});
        auto& image = dot.gameObject().AddComponent<Image>();
        image.sprite = Sprite::Circle("sparkle", 12);
        image.color = {1, 0.95f, 0.6f, 0.9f};
        image.raycastTarget = false;
    }
    sparkles.gameObject().SetActive(false);
    auto& conveyor =
        GameObject::Create("ConveyorController", &p).AddComponent<ConveyorController>();
    conveyor.shopScrollRect = strip;
    conveyor.content = row.transform();
    conveyor.scollView = content;
    conveyor.posLighting = light.transform();
    conveyor.lighting = *cone;
    conveyor.particleLighting = sparkles.gameObject();

    // Bottom bar: the random box and the gem video.
    {
        auto& box = MakeButton("OpenRandomButtonClick", p, {0.5f, 0}, {-190, 70}, {340, 84},
                               {0.98f, 0.62f, 0.18f, 1},
                               Tr("heroes.random", {std::to_string(limits.gemRandom)}), 32);
        OnClick(box, self, &HeroesScreenController::OpenRandomButtonClick);
        auto& video = MakeButton("OnClickVideoReward", p, {0.5f, 0}, {190, 70}, {340, 84},
                                 {0.35f, 0.82f, 0.4f, 1},
                                 Tr("heroes.video", {std::to_string(limits.gemReward)}), 32);
        OnClick(video, self, &HeroesScreenController::OnClickVideoReward);
        screen.watchAdsController = video.gameObject();
    }

    // Messages.
    screen.notEnoughMoney = MakeMessage("notEnoughMoney", p, {0, 40}, Tr("heroes.not_enough"));
    screen.txtNotRandom = MakeMessage("txtNotRandom", p, {0, 40}, Tr("heroes.box_empty"));
    {
        // A question over a shade that dims the belt and keeps its touches.
        auto& offer = Stretched("suggestWatchAdsPanel", p);
        Fill(offer, {0, 0, 0, 0.55f});
        auto& box = Widget("Box", offer.transform(), {0.5f, 0.5f}, {0, 0}, {640, 300});
        Fill(box, {0.95f, 0.95f, 0.97f, 1}, 30);
        Caption(Widget("Text", box.transform(), {0.5f, 1}, {0, -30}, {580, 130}),
                Tr("heroes.offer", {std::to_string(limits.gemReward)}), 34)
            .color = kInk;
        // Accepting closes the offer too.
        Button& watch =
            MakeButton("OnClickYesSuggestReward", box.transform(), {0.5f, 0}, {-130, 36}, {220, 74},
                       {0.35f, 0.82f, 0.4f, 1}, Tr("heroes.watch"));
        OnClick(watch, self, &HeroesScreenController::CloseMessageNotEnoughGem);
        OnClick(watch, self, &HeroesScreenController::OnClickYesSuggestReward);
        OnClick(MakeButton("CloseMessageNotEnoughGem", box.transform(), {0.5f, 0}, {130, 36},
                           {220, 74}, {0.8f, 0.8f, 0.84f, 1}, Tr("common.later")),
                self, &HeroesScreenController::CloseMessageNotEnoughGem);
        screen.suggestWatchAdsPanel = offer.gameObject();
        Ref<GameObject> shown = offer.gameObject();
        more.onClick.AddListener([shown] {
            if (shown) shown->SetActive(true);
        });
        offer.gameObject().SetActive(false);
    }
    {
        // A button closes it; one caption says the gem videos are used up, the other the heroes.
        auto& fail = Stretched("panleMassageFail", p);
        Fill(fail, {0, 0, 0, 0.55f});
        OnClick(MakeButton("ClosePanelFail", fail.transform(), {0.5f, 0.5f}, {0, -90}, {220, 74},
                           {0.9f, 0.9f, 0.92f, 1}, Tr("common.ok")),
                self, &HeroesScreenController::ClosePanelFail);
        // Each message on a card of its own, the button under it.
        auto message = [&fail](const char* name, const char* words) -> GameObject& {
            auto& card = Widget(name, fail.transform(), {0.5f, 0.5f}, {0, 40}, {960, 120});
            Fill(card, {0.16f, 0.21f, 0.35f, 1}, 28);
            Caption(Widget("Text", card.transform(), {0.5f, 0.5f}, {0, 0}, {900, 80}), Tr(words),
                    40);
            return card.gameObject();
        };
        screen.noMoreVideos = message("NoMoreVideos", "heroes.no_videos");
        screen.noMoreHeroes = message("NoMoreHeroes", "heroes.no_heroes");
        screen.panleMassageFail = fail.gameObject();
        fail.gameObject().SetActive(false);
    }

    // What a gem video paid: a pop-up over the strip, tapped away or gone in two seconds. It
    // leaves the rest of the screen to the player's fingers.
    {
        auto& popup = Stretched("panelVideoReward", p);
        auto& window = Widget("Window", popup.transform(), {0.5f, 0.5f}, {0, 20}, {480, 250});
        Fill(window, {0.16f, 0.21f, 0.35f, 1}, 28);
        Caption(Widget("Title", window.transform(), {0.5f, 1}, {0, -40}, {440, 50}),
                Tr("heroes.paid_title"), 36)
            .color = {0.98f, 0.8f, 0.3f, 1};
        auto& gem = Widget("Gem", window.transform(), {0.5f, 0.5f}, {0, -5}, {70, 70});
        auto& gemImage = Fill(gem, kGem);
        gemImage.sprite = Sprite::Polygon("gem", {{0, 35}, {35, 0}, {0, -35}, {-35, 0}});
        gemImage.raycastTarget = false;
        screen.txtVideoReward = Caption(
            Widget("txtVideoReward", window.transform(), {0.5f, 0}, {0, 20}, {440, 60}), "", 44);
        screen.txtVideoReward->color = kGem;
        window.gameObject().AddComponent<Button>().onClick.AddListener([self] {
            if (self) self->HideVideoReward();
        });
        screen.panelVideoReward = popup.gameObject();
        popup.gameObject().SetActive(false);
    }

    // The random box's reveal: the box shakes open, the hero rises into the glow.
    {
        auto& reveal = Stretched("panelRandomSuccess", p);
        Fill(reveal, {0.05f, 0.05f, 0.1f, 0.85f});
        screen.panelRandomSuccess = reveal.gameObject();
        auto& gift = Stretched("panelGift", reveal.transform());
        auto& boxRect = Widget("GiftBox", gift.transform(), {0.5f, 0.5f}, {0, -90}, {10, 10});
        auto& box = boxRect.gameObject().AddComponent<SkeletonGraphic>("gift_box");
        box.scale = 300;
        screen.giftBox = box;
        screen.panelGift = gift.gameObject();
        const Vec2 start = screen.posStart * ConveyorController::kUnitsPerWorldUnit;
        auto& glow = Widget("effectRandom", reveal.transform(), {0.5f, 0.5f},
                            {start.x, start.y + 9 * ConveyorController::kUnitsPerWorldUnit + 125},
                            {360, 360});
        auto& halo = glow.gameObject().AddComponent<Image>();
        halo.sprite = Sprite::Circle("glow", 360);
        halo.color = {1, 0.9f, 0.45f, 0.35f};
        halo.raycastTarget = false;
        screen.effectRandom = glow.gameObject();
        glow.gameObject().SetActive(false);
        auto& hero =
            Widget("heroRandomAfterGift", reveal.transform(), {0.5f, 0.5f}, start, {10, 10});
        auto& figure = hero.gameObject().AddComponent<SkeletonGraphic>("hero", "Char20");
        figure.scale = 220;
        figure.SetAnimation(0, "action9", true);
        screen.heroRandomAfterGift = hero;
        screen.imgHeroRandom = figure;
        hero.gameObject().SetActive(false);
        screen.txtNameHeroRandom = Caption(
            Widget("txtNameHeroRandom", reveal.transform(), {0.5f, 0.5f}, {0, -20}, {800, 80}), "",
            52);
        auto& claim = MakeButton("btnClaim", reveal.transform(), {0.5f, 0}, {0, 80}, {260, 84},
                                 {0.98f, 0.82f, 0.25f, 1}, Tr("common.claim"), 36);
        screen.btnClaim = claim;
        reveal.gameObject().SetActive(false);
    }

    ShopMainHomeController& shop =
        BuildHomeShopStrip(canvas, row.transform(), stripRect.size().x, heroes, limits);
    shop.scrollContent = content;
    screen.shopMainHomeController = shop;
    return {screen, shop, conveyor, *gemIcon};
}

}  // namespace leverleap
