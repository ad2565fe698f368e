/*
 * Builds the daily-quest, daily-reward and offline-reward panels in code and connects them to
 * their controllers. Small helpers make pictures, labels, buttons and windows; the three Build
 * functions assemble them, store the references in the controller's fields, leave the panel hidden
 * and return the controller. Quest rows and calendar cells are not made here directly: their
 * builders are handed over as templates that take a parent and an index. Click handlers set here
 * hold a Ref to the controller and test it before calling.
 */
#include "game/rewards/RewardPanelsPrefab.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/rewards/DailyQuestController.h"
#include "game/rewards/DailyRewardController.h"
#include "game/rewards/OfflineRewardController.h"
#include "game/scenes/PrefabParts.h"

namespace leverleap {

using namespace engine;

namespace {

// Red, green, blue and alpha, from 0 to 1. kDim is black at 62 percent, so the screen below still
// shows through a shade.
constexpr Color kInk{0.1f, 0.1f, 0.12f, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kMuted{0.78f, 0.83f, 0.95f, 1};
constexpr Color kDim{0, 0, 0, 0.62f};
constexpr Color kWindow{0.16f, 0.21f, 0.35f, 1};
constexpr Color kRow{0.24f, 0.3f, 0.47f, 1};
constexpr Color kGreen{0.32f, 0.8f, 0.42f, 1};
constexpr Color kOrange{0.97f, 0.6f, 0.17f, 1};
constexpr Color kRed{0.92f, 0.25f, 0.25f, 1};
constexpr Color kGem{0.42f, 0.9f, 1, 1};
constexpr Color kGold{0.98f, 0.8f, 0.3f, 1};

// Five corners in a unit square centred on zero, y upwards: a flat top narrowing to a point at the
// bottom. The colour comes from the Image, here kGem.
Sprite GemSprite() {
    return Sprite::Polygon(
        "gem", {{-0.5f, 0.15f}, {-0.25f, 0.45f}, {0.25f, 0.45f}, {0.5f, 0.15f}, {0, -0.5f}});
}

// Pictures let touches through unless catches is true. Pass true for what must take or block a
// touch, such as buttons, windows and covers; a decorative picture that caught touches could block
// a button beneath it.
Image& Picture(RectTransform& rect, Sprite sprite, Color colour, bool catches = false) {
    auto& image = rect.gameObject().AddComponent<Image>();
    image.sprite = std::move(sprite);
    image.color = colour;
    image.raycastTarget = catches;
    return image;
}

// Places a caption and then sets its colour and alignment. The caption can be fixed text or a Tr
// entry, and the returned Text lets a caller keep it for later changes.
Text& Label(const std::string& name, Transform& parent, Vec2 anchor, Vec2 position, Vec2 size,
            const TextSource& caption, int fontSize, Color colour = kWhite,
            TextAnchor alignment = TextAnchor::MiddleCenter) {
    Text& text = Caption(Widget(name, parent, anchor, position, size), caption, fontSize);
    text.color = colour;
    text.alignment = alignment;
    return text;
}

Image& GemIcon(const std::string& name, Transform& parent, Vec2 anchor, Vec2 position, float size) {
    return Picture(Widget(name, parent, anchor, position, {size, size}), GemSprite(), kGem);
}

// The corner radius is 0.3 of the height, so a button 90 high gets 27. The picture catches
// touches, and the label is a child of the same size. No listener is attached here; the caller or
// a controller does that.
Button& MakeButton(const std::string& name, Transform& parent, Vec2 anchor, Vec2 position,
                   Vec2 size, Color colour, const TextSource& caption, int fontSize) {
    auto& rect = Widget(name, parent, anchor, position, size);
    Picture(rect, Sprite::RoundedRectangle(name, size, size.y * 0.3f), colour, true);
    Label("Label", rect.transform(), {0.5f, 0.5f}, {0, 0}, size, caption, fontSize, kInk);
    return rect.gameObject().AddComponent<Button>();
}

/// A full-screen shade that keeps touches off the home screen below, and the panel's
/// window on it.
RectTransform& Shade(const std::string& name, Transform& parent) {
    // The Image is added directly instead of through Picture, whose default would turn touch
    // catching off. Shade fills its parent, so the parent itself must span the canvas for the
    // shade to cover the screen.
    auto& shade = GameObject::Create(name, &parent).AddComponent<RectTransform>();
    shade.Stretch();
    shade.gameObject().AddComponent<Image>().color = kDim;
    return shade;
}

// The window catches touches itself, so they do not fall through to the shade. The title is 160
// units narrower than the window, which leaves 80 on either side, and the close button sits in the
// right-hand corner.
RectTransform& Window(Transform& parent, Vec2 size, const TextSource& title) {
    auto& window = Widget("Window", parent, {0.5f, 0.5f}, {0, 0}, size);
    Picture(window, Sprite::RoundedRectangle("window", size, 28), kWindow, true);
    Label("Title", window.transform(), {0.5f, 1}, {0, -18}, {size.x - 160, 60}, title, 42, kGold);
    return window;
}

/// A round close button at the window's top-right corner.
Button& CloseButton(const std::string& name, RectTransform& window) {
    auto& rect = Widget(name, window.transform(), {1, 1}, {-18, -18}, {64, 64});
    Picture(rect, Sprite::Circle(name, 64), kRed, true);
    Label("Label", rect.transform(), {0.5f, 0.5f}, {0, 2}, {64, 64}, "X", 34, kWhite);
    return rect.gameObject().AddComponent<Button>();
}

/// The content of a vertical scroll view, hung from its top edge.
RectTransform& ScrollArea(const std::string& name, Transform& parent, Vec2 position, Vec2 size,
                          ScrollRect*& scroll) {
    // The view is the fixed frame and the content is the child that scrolls inside it. The
    // ScrollRect comes back through the scroll parameter because the return value is the content.
    auto& view = Widget(name, parent, {0.5f, 0.5f}, position, size);
    Picture(view, Sprite::RoundedRectangle(name, size, 18), {0, 0, 0, 0.18f}, true);
    scroll = &view.gameObject().AddComponent<ScrollRect>();
    scroll->horizontal = false;
    // Starts as tall as the view. Callers that fill it with rows reset the height to 0 first, as
    // GrowContent cannot shrink it.
    auto& content = Widget("Content", view.transform(), {0.5f, 1}, {0, 0}, {size.x, size.y});
    scroll->content = content;
    return content;
}

/// Grows the content so that it holds everything down to `bottom` units below its top.
void GrowContent(Transform& content, float bottom) {
    // Takes the larger height, so the result does not depend on the order in which rows are built,
    // and building a row again adds nothing. Content without a RectTransform is left alone.
    if (auto* rect = content.gameObject().GetComponent<RectTransform>())
        rect->sizeDelta.y = std::max(rect->sizeDelta.y, bottom);
}

// --- daily quests --------------------------------------------------------------------------

constexpr float kRowHeight = 100;
// Used between rows, above the first, below the last and at both sides.
constexpr float kRowGap = 12;

// Builds one quest row and returns the parts that change later. Rows lie 112 units apart (100 plus
// the gap of 12): index 2 has its top at 12 + 2 * 112 = 236 and its centre at -286, and it grows
// the content to 348.
DailyQuestController::RowParts QuestRow(Transform& content, int index, float width) {
    DailyQuestController::RowParts parts;
    const float top = kRowGap + static_cast<float>(index) * (kRowHeight + kRowGap);
    auto& row = Widget("Quest " + std::to_string(index), content, {0.5f, 1},
                       {0, -top - kRowHeight / 2}, {width - 2 * kRowGap, kRowHeight});
    // Pins the row to the content's top edge, so it keeps its place while later rows make the
    // content taller. With the pivot in the middle, the position given above is the row's centre.
    row.anchorMin = row.anchorMax = {0.5f, 1};
    row.pivot = {0.5f, 0.5f};
    const Vec2 size = row.sizeDelta;
    Transform& t = row.transform();
    // The row's card.
    Picture(Widget("Background", t, {0.5f, 0.5f}, {0, 0}, size),
            Sprite::RoundedRectangle("quest row", size, 20), kRow);
    // The title, the reward with its gem.
    parts.title =
        Label("Title", t, {0, 0.5f}, {110, 16}, {420, 44}, "", 30, kWhite, TextAnchor::MiddleLeft);
    parts.reward =
        Label("Reward", t, {0, 0.5f}, {148, -22}, {200, 36}, "", 26, kGem, TextAnchor::MiddleLeft);
    GemIcon("RewardGem", t, {0, 0.5f}, {112, -22}, 28);
    // The quest's medal.
    auto& medal = Widget("Medal", t, {0, 0.5f}, {20, 0}, {70, 70});
    Picture(medal, Sprite::Circle("medal", 70), kGold);
    // Quests count from 0 in the code and from 1 on the medal.
    Label("Number", medal.transform(), {0.5f, 0.5f}, {0, 0}, {70, 70}, std::to_string(index + 1),
          32, kInk);
    // The claim button, the progress, the lock.
    parts.claim = MakeButton("DailyQuestClaimButton", t, {1, 0.5f}, {-20, 0}, {180, 66}, kGreen,
                             Tr("common.claim"), 32);
    // Has the same anchor and offset as the claim button, so the two overlap and the row reads
    // properly with just one of them shown. Neither is hidden here; both go out in parts.
    auto& group = Widget("Progress", t, {1, 0.5f}, {-20, 0}, {180, 56});
    parts.progress = group.gameObject();
    Picture(Widget("Back", group.transform(), {0.5f, 0.5f}, {0, 0}, {180, 56}),
            Sprite::RoundedRectangle("progress", {180, 56}, 28), {0, 0, 0, 0.3f});
    parts.progressText =
        Label("ProgressText", group.transform(), {0.5f, 0.5f}, {0, 0}, {180, 56}, "", 30);
    // Covers the whole row and catches touches, which keeps them off the claim button beneath
    // while the quest is locked. It starts hidden.
    auto& lock = Widget("Locked", t, {0.5f, 0.5f}, {0, 0}, size);
    Picture(lock, Sprite::RoundedRectangle("locked", size, 20), {0.05f, 0.06f, 0.1f, 0.95f}, true);
    Label("Label", lock.transform(), {0.5f, 0.5f}, {0, 0}, size, Tr("quests.locked"), 30, kMuted);
    lock.gameObject().SetActive(false);
    parts.locked = lock.gameObject();
    GrowContent(content, top + kRowHeight + kRowGap);
    return parts;
}

// --- daily reward --------------------------------------------------------------------------

constexpr int kColumns = 4;
// Four cells and three gaps take 4 * 200 + 3 * 14 = 842 units, which must stay within the width
// passed to DayCell, or the left margin turns negative.
constexpr Vec2 kCell{200, 214};
constexpr float kCellGap = 14;

DailyRewardController::DayParts DayCell(Transform& content, int index, float width) {
    DailyRewardController::DayParts parts;
    const int column = index % kColumns;
    const int line = index / kColumns;
    const float rowWidth = kColumns * kCell.x + (kColumns - 1) * kCellGap;
    const float left = (width - rowWidth) / 2;
    const float top = kCellGap + static_cast<float>(line) * (kCell.y + kCellGap);
    auto& cell =
        Widget("Day " + std::to_string(index + 1), content, {0.5f, 1},
               {left + static_cast<float>(column) * (kCell.x + kCellGap) + kCell.x / 2 - width / 2,
                -top - kCell.y / 2},
               kCell);
    // The position above is worked out for the cell's centre, so the pivot has to be the middle.
    cell.pivot = {0.5f, 0.5f};
    Transform& t = cell.transform();
    // The background, with the done text on it.
    auto& back = Widget("BackGround", t, {0.5f, 0.5f}, {0, 0}, kCell);
    parts.background = Picture(back, Sprite::RoundedRectangle("day", kCell, 18), kRow);
    // A child of the background, so it moves and hides with it. It shares the bottom strip of the
    // cell with the claim button, and neither is hidden here.
    parts.doneText = Label("DoneText", back.transform(), {0.5f, 0}, {0, 18}, {kCell.x, 40},
                           Tr("daily.claimed"), 28, kMuted);
    // "Day" and the day's number.
    Label("DayLabel", t, {0.5f, 1}, {-44, -12}, {80, 36}, Tr("daily.day"), 26, kWhite,
          TextAnchor::MiddleRight);
    parts.dayText =
        Label("DayText", t, {0.5f, 1}, {34, -12}, {60, 36}, "", 30, kWhite, TextAnchor::MiddleLeft);
    // A glow behind the reward.
    Picture(Widget("Glow", t, {0.5f, 0.5f}, {0, 26}, {92, 92}), Sprite::Circle("glow", 92),
            {1, 1, 1, 0.1f});
    // The gem reward and the hero reward.
    auto& gems = Widget("GemGroup", t, {0.5f, 0.5f}, {0, 0}, {kCell.x, 120});
    parts.coinReward = gems.gameObject();
    parts.rewardText =
        Label("RewardText", gems.transform(), {0.5f, 0.5f}, {0, -20}, {kCell.x, 40}, "", 32, kGem);
    GemIcon("Gem", gems.transform(), {0.5f, 0.5f}, {0, 26}, 56);
    auto& hero = Widget("HeroGroup", t, {0.5f, 0.5f}, {0, 0}, {kCell.x, 120});
    parts.heroReward = hero.gameObject();
    Label("HeroLabel", hero.transform(), {0.5f, 0.5f}, {0, -30}, {kCell.x, 28},
          Tr("daily.new_hero"), 24, kInk);
    auto& picture = Widget("RewardImage", hero.transform(), {0.5f, 0.5f}, {0, 24}, {76, 76});
    parts.rewardImage = Picture(picture, DailyRewardController::HeroSprite(0), {1, 1, 1, 0.35f});
    auto& figure = Widget("Figure", picture.transform(), {0.5f, 0}, {0, 4}, {10, 10});
    figure.gameObject().AddComponent<SkeletonGraphic>("hero", "Char20").scale = 58;
    hero.gameObject().SetActive(false);
    // The claim button and the tick.
    parts.claim = MakeButton("DailyRewardClaimButton", t, {0.5f, 0}, {0, 12}, {150, 52}, kGreen,
                             Tr("common.claim"), 28);
    // The check mark is a child of the green disc, so switching the tick's object off takes both
    // away. The tick is left visible here.
    auto& tick = Widget("Tick", t, {1, 1}, {-10, -10}, {40, 40});
    parts.tick = Picture(tick, Sprite::Circle("tick", 40), kGreen);
    auto& mark = Widget("Mark", tick.transform(), {0.5f, 0.5f}, {0, 0}, {24, 20});
    Picture(mark, Sprite::Polyline("check", {{-0.5f, 0}, {-0.15f, -0.4f}, {0.5f, 0.45f}}, 0.22f),
            kWhite);
    GrowContent(content, top + kCell.y + kCellGap);
    return parts;
}

}  // namespace

// --- the panels -------------------------------------------------------------------------------

DailyQuestController& BuildDailyQuestPanel(Transform& canvas, Transform* badgeParent) {
    // The controller sits on a holder of its own and not on the panel, so its object stays active
    // while the panel is hidden. The holder has no picture and therefore nothing that would catch
    // touches meant for the home screen.
    auto& holder =
        GameObject::Create("DailyQuestController", &canvas).AddComponent<RectTransform>();
    holder.Stretch();
    auto& quests = holder.gameObject().AddComponent<DailyQuestController>();

    auto& panel = Shade("dailyQuestPanel", holder.transform());
    quests.dailyQuestPanel = panel.gameObject();
    auto& window = Window(panel.transform(), {860, 620}, Tr("quests.title"));
    // The click handlers can outlive the controller, so they capture this Ref and test it instead
    // of keeping a plain reference.
    Ref<DailyQuestController> self = quests;
    CloseButton("DailyQuestExitButton", window).onClick.AddListener([self] {
        if (self) self->DailyQuestExitButton();
    });
    ScrollRect* scroll = nullptr;
    auto& content =
        ScrollArea("dailyQuestScrollView", window.transform(), {0, -40}, {800, 500}, scroll);
    quests.dailyQuestScrollView = scroll;
    // GrowContent only raises the height. Left at the 500 that ScrollArea gave it, the content
    // would stay too tall for a short list; from 0, three rows make it exactly 348.
    quests.dailyQuestScrollContent = content;
    content.sizeDelta.y = 0;  // the rows grow it
    quests.dailyQuestRowTemplate = [](Transform& parent, int index) {
        // Must equal the width given to ScrollArea above; the row takes off its two side gaps and
        // becomes 776 wide. The lambda captures nothing, so it depends on no object from this
        // function.
        return QuestRow(parent, index, 800);
    };

    {
        // Lies inside the panel, so closing the panel hides the popup too. Its shade is lighter
        // than usual because the panel has already dimmed the screen. The Image lookup cannot
        // fail, since Shade adds one.
        auto& popup = Shade("dailyQuestPopupRewardPanel", panel.transform());
        popup.gameObject().GetComponent<Image>()->color = {0, 0, 0, 0.35f};
        auto& back = Widget("BackGround", popup.transform(), {0.5f, 0.5f}, {0, 0}, {380, 240});
        Picture(back, Sprite::RoundedRectangle("quest reward", {380, 240}, 28), kGold, true);
        Label("Caption", back.transform(), {0.5f, 1}, {0, -40}, {340, 44}, Tr("quests.reward"), 32,
              kInk);
        GemIcon("Gem", back.transform(), {0.5f, 0.5f}, {-60, -20}, 70);
        Label("DailyQuestPopupRewardText", back.transform(), {0.5f, 0.5f}, {40, -20}, {140, 70},
              "0", 52, kInk, TextAnchor::MiddleLeft);
        quests.dailyQuestPopupRewardPanel = popup.gameObject();
        // A tap anywhere on it dismisses it rather than waiting out its two seconds.
        popup.gameObject().AddComponent<Button>().onClick.AddListener([self] {
            if (self) self->HidePopupPanelButtonClick();
        });
        popup.gameObject().SetActive(false);
    }
    {
        // The badge hangs outside the panel so that it can be seen while the panel is closed. On a
        // button its centre is 6 units in from the top-right corner, so the circle of radius 17
        // reaches 11 beyond the edges; without a button it goes to the canvas's bottom-left
        // corner.
        Transform& parent = badgeParent ? *badgeParent : canvas;
        const bool onButton = badgeParent != nullptr;
        auto& badge = Widget("noti", parent, onButton ? Vec2{1, 1} : Vec2{0, 0},
                             onButton ? Vec2{-6, -6} : Vec2{20, 20}, {34, 34});
        badge.pivot = {0.5f, 0.5f};
        quests.noti = Picture(badge, Sprite::Circle("noti", 34), kRed);
        Label("Label", badge.transform(), {0.5f, 0.5f}, {0, 1}, {34, 34}, "!", 26, kWhite);
        badge.gameObject().SetActive(false);
    }
    // Hides the panel but not the holder that carries the controller.
    panel.gameObject().SetActive(false);
    return quests;
}

// Follows the same plan as the quest panel: a stretched holder for the controller, and the
// calendar and its popup inside a panel that starts hidden.
DailyRewardController& BuildDailyRewardPanel(Transform& canvas) {
    auto& holder =
        GameObject::Create("DailyRewardController", &canvas).AddComponent<RectTransform>();
    holder.Stretch();
    auto& calendar = holder.gameObject().AddComponent<DailyRewardController>();

    auto& panel = Shade("dailyRewardPanel", holder.transform());
    calendar.dailyRewardPanel = panel.gameObject();
    auto& window = Window(panel.transform(), {940, 640}, Tr("daily.title"));
    Ref<DailyRewardController> self = calendar;
    CloseButton("DailyRewardExitButtonClick", window).onClick.AddListener([self] {
        if (self) self->DailyRewardExitButtonClick();
    });
    ScrollRect* scroll = nullptr;
    auto& content = ScrollArea("scrollView", window.transform(), {0, -40}, {900, 500}, scroll);
    calendar.scrollView = scroll;
    calendar.scrollContent = content;
    content.sizeDelta.y = 0;  // the cells grow it
    calendar.dailyRewardDayTemplate = [](Transform& parent, int index) {
        // The same 900 as the scroll area's width; DayCell centres its four columns by it, so the
        // two must change together.
        return DayCell(parent, index, 900);
    };

    {
        auto& popup = Shade("dailyRewardPopup", panel.transform());
        popup.gameObject().GetComponent<Image>()->color = {0, 0, 0, 0.35f};
        auto& back = Widget("BackGround", popup.transform(), {0.5f, 0.5f}, {0, 0}, {420, 300});
        Picture(back, Sprite::RoundedRectangle("daily reward", {420, 300}, 28), kGold, true);
        Label("Caption", back.transform(), {0.5f, 1}, {0, -24}, {380, 44}, Tr("daily.you_got"), 32,
              kInk);
        auto& glow = Widget("imgBG", back.transform(), {0.5f, 0.5f}, {0, 0}, {160, 160});
        calendar.imgBG = Picture(glow, Sprite::Circle("hero glow", 160), {1, 1, 1, 0.55f});
        auto& image =
            Widget("DailyRewardPopupRewardImage", back.transform(), {0.5f, 0.5f}, {0, 5}, {80, 80});
        Picture(image, GemSprite(), kGem);
        // The hero figure is a child of the gem picture's object. It starts hidden, so the popup
        // first shows a gem; switching off that whole object to remove the gem would take the
        // figure with it.
        auto& figure = Widget("Figure", image.transform(), {0.5f, 0}, {0, 6}, {10, 10});
        figure.gameObject().AddComponent<SkeletonGraphic>("hero", "Char20").scale = 100;
        figure.gameObject().SetActive(false);
        Label("DailyRewardPopupRewardText", back.transform(), {0.5f, 0.5f}, {0, -95}, {240, 70},
              "0", 52, kInk);
        calendar.dailyRewardPopup = popup.gameObject();
        popup.gameObject().AddComponent<Button>().onClick.AddListener([self] {
            if (self) self->HidePopupPanelButtonClick();
        });
        popup.gameObject().SetActive(false);
    }
    panel.gameObject().SetActive(false);
    return calendar;
}

// Unlike the other two, this controller sits on the panel itself, so it sleeps while the panel is
// hidden. Its Start sets OfflineRewardController::instance, which this controller therefore does
// not fill before the panel is first shown.
OfflineRewardController& BuildOfflineRewardPanel(Transform& canvas) {
    auto& panel = Shade("offlineRewardPanel", canvas);
    panel.gameObject().SetActive(false);  // its controller starts when the panel is first shown
    auto& offline = panel.gameObject().AddComponent<OfflineRewardController>();
    offline.offlineRewardPanel = panel.gameObject();
    auto& window = Window(panel.transform(), {720, 540}, Tr("offline.title"));
    Label("Caption", window.transform(), {0.5f, 1}, {0, -104}, {640, 40}, Tr("offline.caption"), 26,
          kMuted);
    {
        auto& tray = Widget("normalImage", window.transform(), {0.5f, 0.5f}, {0, 40}, {300, 130});
        // The picture for no multiplier and the "0" below are starting values; ShowPendingAmount
        // replaces them when the controller starts with a store and a multiplier of at least 100.
        offline.normalImage =
            Picture(tray, OfflineRewardController::HarworkingSprite(true), {0, 0, 0, 0.25f});
        GemIcon("Gem", tray.transform(), {0.5f, 0.5f}, {-80, 0}, 80);
        offline.normalRewardText = Label("normalRewardText", tray.transform(), {0.5f, 0.5f},
                                         {55, 0}, {170, 90}, "0", 60, kGem, TextAnchor::MiddleLeft);
    }
    {
        // No listener is added here, because OfflineRewardController::Start adds one only while
        // the video limit is not reached. A second one here would ask for a video twice and pass
        // over that limit.
        Button& video = MakeButton("btnVideoOffline", window.transform(), {0.5f, 0}, {-150, 110},
                                   {260, 90}, kOrange, Tr("offline.watch"), 30);
        offline.btnVideoOffline = video;
        auto& badge = Widget("animClaimx2", video.transform(), {1, 1}, {-10, -6}, {76, 46});
        badge.pivot = {0.5f, 0.5f};
        Picture(badge, Sprite::RoundedRectangle("x2", {76, 46}, 20), kRed);
        Label("Label", badge.transform(), {0.5f, 0.5f}, {0, 0}, {76, 46}, Tr("offline.double"), 30,
              kWhite);
        offline.animClaimx2 = badge.gameObject();
        // Has the button's size and its corner radius (0.3 * 90 = 27), so it hides the button
        // exactly, and it catches touches. It must start hidden: VideoOffered takes an active
        // cover to mean that no video is on offer.
        auto& cover =
            Widget("imgHideButtonVideo", video.transform(), {0.5f, 0.5f}, {0, 0}, {260, 90});
        Picture(cover, Sprite::RoundedRectangle("no video", {260, 90}, 27),
                {0.3f, 0.3f, 0.34f, 0.92f}, true);
        Label("Label", cover.transform(), {0.5f, 0.5f}, {0, 0}, {250, 90}, Tr("offline.no_videos"),
              24, kMuted);
        cover.gameObject().SetActive(false);
        offline.imgHideButtonVideo = cover.gameObject();
    }
    // Claims the plain reward and closes the panel through the listener added in Start. This
    // window has no round close button, so leaving it always goes through a claim. The centres at
    // -150 and 150 leave 40 units between the two buttons.
    offline.btnClose = MakeButton("btnClose", window.transform(), {0.5f, 0}, {150, 110}, {260, 90},
                                  kGreen, Tr("common.claim"), 34);
    return offline;
}

}  // namespace leverleap
