/*
 * Builds the home screen's panels as object trees under the canvas and wires them to their
 * controllers. Each builder follows one path: a full-screen modal, a rounded box in its middle,
 * captions and buttons, then the panel is stored in the screen's field and deactivated. Button
 * callbacks that call a controller go through a Ref and test it first, so a press does nothing
 * once that controller is gone. The settings have to be built before the language list, because
 * the list's chooser takes over a text field that the settings create.
 */
#include "game/home/MainScreenPanels.h"

#include <cmath>
#include <functional>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/home/ExitPanelController.h"
#include "game/home/MenuScreenController.h"
#include "game/home/RateBoxController.h"
#include "game/language/Localization.h"
#include "game/language/UILanguageChoiced.h"
#include "game/profile/GameDataController.h"
#include "game/scenes/PrefabParts.h"
#include "game/services/FacebookManager.h"

namespace leverleap {

using namespace engine;

namespace {

constexpr Color kPanel{0.16f, 0.19f, 0.27f, 1};
constexpr Color kInk{0.10f, 0.10f, 0.12f, 1};
constexpr Color kOrange{0.95f, 0.55f, 0.15f, 1};
constexpr Color kLight{0.93f, 0.93f, 0.90f, 1};
constexpr Color kGold{1.0f, 0.82f, 0.25f, 1};

// A full-screen shade that catches touches, so nothing behind a panel can be pressed.
RectTransform& Modal(const std::string& name, Transform& canvas) {
    // The returned rect is the panel's root: callers hang their box under it and switch the whole
    // panel on and off through its object. The shade is made here, before any box, so it comes
    // first among the root's children and the box follows it.
    auto& rect = GameObject::Create(name, &canvas).AddComponent<RectTransform>();
    rect.Stretch();
    auto& shade = GameObject::Create("Shade", &rect.transform()).AddComponent<RectTransform>();
    shade.Stretch();
    shade.gameObject().AddComponent<Image>().color = {0, 0, 0, 0.55f};
    return rect;
}

RectTransform& Box(Transform& parent, Vec2 size, float y = 0) {
    auto& box = Widget("Box", parent, {0.5f, 0.5f}, {0, y}, size);
    auto& image = box.gameObject().AddComponent<Image>();
    image.sprite = Sprite::RoundedRectangle("panel", size, 28);
    image.color = kPanel;
    return box;
}

// The label is a child with the same size as the button, so the caption has the whole face to lie
// on. BuildSettings depends on that child: it looks for the Text below the button that is returned
// here.
Button& TextButton(const std::string& name, Transform& parent, Vec2 position, Vec2 size,
                   const TextSource& label, Color colour, std::function<void()> onClick) {
    auto& rect = Widget(name, parent, {0.5f, 0.5f}, position, size);
    auto& image = rect.gameObject().AddComponent<Image>();
    image.sprite = Sprite::RoundedRectangle(name, size, 22);
    image.color = colour;
    Caption(Widget("Label", rect.transform(), {0.5f, 0.5f}, {0, 0}, size), label, 30).color = kInk;
    auto& button = rect.gameObject().AddComponent<Button>();
    button.onClick.AddListener(std::move(onClick));
    return button;
}

// The star is an outline in a unit square around the origin. Even points lie on the outer radius
// 0.5 and odd ones on the inner radius 0.2, with 36 degrees between neighbours, starting straight
// up: i = 0 is the top tip at (0, 0.5), i = 1 is an inner corner at 126 degrees.
Sprite DarkStar() {
    std::vector<Vec2> points;
    // Eleven points for ten corners: i = 10 falls at 90 + 360 degrees, on the top tip again, which
    // closes the line. Stopping at 9 would leave one edge open.
    for (int i = 0; i <= 10; ++i) {
        const float r = i % 2 == 0 ? 0.5f : 0.2f;
        const float a =
            std::numbers::pi_v<float> / 2 + static_cast<float>(i) * std::numbers::pi_v<float> / 5;
        points.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return Sprite::Polyline("Image/rate us/star.off", std::move(points), 0.05f);
}

void BuildSettings(Transform& canvas, MenuScreenController& screen) {
    // The callbacks outlive this function, so they copy a Ref rather than hold on to the parameter
    // itself.
    Ref<MenuScreenController> s = screen;
    auto& panel = Modal("panelSetting", canvas);
    auto& box = Box(panel.transform(), {620, 420});
    Caption(Widget("Title", box.transform(), {0.5f, 1}, {0, -50}, {600, 60}), Tr("settings.title"),
            44);
    Caption(Widget("SoundLabel", box.transform(), {0.5f, 0.5f}, {-140, 50}, {240, 60}),
            Tr("settings.sound"), 34);
    // The switch's two faces: the one showing sound on turns it off, and back.
    screen.Onsound = TextButton("Onsound", box.transform(), {120, 50}, {200, 70}, Tr("settings.on"),
                                {0.45f, 0.85f, 0.45f, 1}, [s] {
                                    if (s) s->OffSound();
                                });
    screen.Offsound = TextButton("Offsound", box.transform(), {120, 50}, {200, 70},
                                 Tr("settings.off"), {0.75f, 0.75f, 0.75f, 1}, [s] {
                                     if (s) s->OnSound();
                                 });
    Caption(Widget("LanguageLabel", box.transform(), {0.5f, 0.5f}, {-140, -50}, {240, 60}),
            Tr("settings.language"), 34);
    auto& language =
        TextButton("ShowScrollLanguage", box.transform(), {120, -50}, {240, 70}, "", kLight, [s] {
            if (s) s->ShowScrollLanguage();
        });
    // The row's button is made with an empty label, and this picks up the Text that TextButton put
    // below it. The result is dereferenced without a test, which holds as long as TextButton
    // creates a caption. The screen keeps the field to write the chosen language's name into it.
    auto& languageText = *language.gameObject().GetComponentInChildren<Text>(true);
    languageText.gameObject().name = "txtLanguage";
    languageText.fontSize = 28;
    screen.txtLanguage = languageText;
    TextButton("CloseSetting", box.transform(), {0, -155}, {220, 70}, Tr("common.close"), kOrange,
               [s] {
                   if (s) s->CloseSetting();
               });
    screen.panelSetting = panel.gameObject();
    panel.gameObject().SetActive(false);
}

void BuildLanguageList(Transform& canvas, MenuScreenController& screen) {
    Ref<MenuScreenController> s = screen;
    auto& panel = Modal("panelScrollLanguage", canvas);
    auto& box = Box(panel.transform(), {820, 560});
    Caption(Widget("Title", box.transform(), {0.5f, 1}, {0, -45}, {600, 60}),
            Tr("settings.language"), 40);
    // The chooser gets an object of its own on the canvas instead of sitting on the panel, so
    // deactivating the panel does not deactivate the chooser.
    auto& chooser =
        GameObject::Create("UILanguageChoiced", &canvas).AddComponent<UILanguageChoiced>();
    const auto& names = HomeLanguages();
    // Three columns 260 apart and rows 80 apart, filled from left to right. For i = 7 the column
    // is 7 % 3 = 1 and the row 7 / 3 = 2, giving x = 0 and y = -35. Twelve names end in a fourth
    // row at y = -115, above the close button at -215; further rows need a taller box.
    for (size_t i = 0; i < names.size(); ++i) {
        const float x = -260 + 260 * static_cast<float>(i % 3);
        const float y = 125 - 80 * static_cast<float>(i / 3);
        // The buttons go into btnLanguage in the order of HomeLanguages, so an index means the
        // same language in both. Their own callback is empty; the chooser is handed the buttons
        // themselves. The names are plain strings, not Tr keys, since each language keeps its own
        // name whatever language is shown.
        chooser.btnLanguage.emplace_back(TextButton("btnLanguage" + std::to_string(i),
                                                    box.transform(), {x, y}, {240, 64}, names[i],
                                                    kLight, [] {}));
    }
    TextButton("CloseScrollLanguage", box.transform(), {0, -215}, {220, 64}, Tr("common.close"),
               kOrange, [s] {
                   if (s) s->CloseScrollLanguage();
               });
    chooser.contentLanguage = panel.gameObject();
    // Shares the settings row's text field with the chooser; BuildSettings must have set it by
    // now.
    chooser.txt = screen.txtLanguage;
    screen.panelScrollLanguage = panel.gameObject();
    panel.gameObject().SetActive(false);
}

// A null social still gives a complete panel: the player's own line, the log-in row and buttons
// that do nothing when pressed, because their Ref is empty.
void BuildRanking(Transform& canvas, MenuScreenController& screen, FacebookManager* social) {
    Ref<MenuScreenController> s = screen;
    auto& panel = Modal("panelRanking", canvas);
    auto& box = Box(panel.transform(), {660, 540});
    Caption(Widget("Title", box.transform(), {0.5f, 1}, {0, -50}, {600, 60}), Tr("ranking.title"),
            44);
    // The ranking: the friends who play and the player, best first.
    auto& list = Caption(Widget("FriendsText", box.transform(), {0.5f, 1}, {0, -225}, {600, 240}),
                         Tr("ranking.you", {std::to_string(GameDataController::GetLevel())}), 28);
    list.alignment = TextAnchor::UpperCenter;
    list.richText = false;  // friends' names are shown as they come
    Ref<FacebookManager> f = social;
    // This row and withFriends share one place in the box, so one of them has to be inactive. The
    // panel starts with the log-in row showing, and both objects are handed to social below.
    auto& none = Widget("noFriendsYet", box.transform(), {0.5f, 0.5f}, {0, -110}, {600, 70});
    Caption(Widget("Text", none.transform(), {0.5f, 0.5f}, {-120, 0}, {320, 60}),
            Tr("ranking.no_friends"), 28)
        .color = {0.8f, 0.8f, 0.85f, 1};
    TextButton("FacebookLogin", none.transform(), {160, 0}, {220, 64}, Tr("ranking.log_in"),
               {0.45f, 0.6f, 0.95f, 1}, [f] {
                   if (f) f->LogInAndShowFriends();
               });
    auto& some = Widget("withFriends", box.transform(), {0.5f, 0.5f}, {0, -110}, {600, 70});
    TextButton("FacebookInvite", some.transform(), {0, 0}, {300, 64}, Tr("ranking.invite"),
               {0.45f, 0.6f, 0.95f, 1}, [f] {
                   if (f) f->FacebookInvite();
               });
    some.gameObject().SetActive(false);
    if (social) {
        social->FriendsText = list;
        social->noFriendsYet = none.gameObject();
        social->withFriends = some.gameObject();
        // In the language shown when the friends' answer comes.
        social->youText = [] { return Localization::Get("ranking.me"); };
        // The arguments go into the row's text in the order place, name, level; a translation of
        // ranking.row is filled from these three.
        social->rowText = [](size_t place, const std::string& name, int64_t level) {
            return Localization::Format("ranking.row",
                                        {std::to_string(place), name, std::to_string(level)});
        };
    }
    TextButton("CloseRanking", box.transform(), {0, -205}, {220, 70}, Tr("common.close"), kOrange,
               [s] {
                   if (s) s->CloseRanking();
               });
    screen.panelRanking = panel.gameObject();
    screen.facebookManager = social;
    panel.gameObject().SetActive(false);
}

void BuildRateBox(Transform& canvas, MenuScreenController& screen, const std::string& storeLink) {
    auto& panel = Modal("panelRatebox", canvas);
    // The controller sits on the panel's root object, because the screen's back-key handling finds
    // it with GetComponent on panelRatebox.
    auto& rate = panel.gameObject().AddComponent<RateBoxController>();
    rate.storeLink = storeLink;
    Ref<RateBoxController> r = rate;
    auto& box = Box(panel.transform(), {680, 440});
    Caption(Widget("Title", box.transform(), {0.5f, 1}, {0, -50}, {640, 60}), Tr("rate.title"), 40);
    Caption(Widget("Message", box.transform(), {0.5f, 1}, {0, -105}, {640, 50}), Tr("rate.message"),
            28)
        .color = {0.8f, 0.8f, 0.85f, 1};
    TextButton("LaterClick", box.transform(), {-140, -150}, {220, 70}, Tr("common.later"), kLight,
               [r] {
                   if (r) r->LaterClick();
               });
    auto& stars = Widget("Stars", box.transform(), {0.5f, 0.5f}, {0, 20}, {560, 100});
    using Handler = void (RateBoxController::*)();
    // The order matters: entry i is tied to star i, counted from the left, and rate.stars is
    // filled in the same order.
    const Handler handlers[] = {&RateBoxController::OnStar0Click, &RateBoxController::OnStar1Click,
                                &RateBoxController::OnStar2Click, &RateBoxController::OnStar3Click,
                                &RateBoxController::OnStar4Click};
    // Five stars, 110 apart and centred on the row: x runs from -220 for i = 0 through 0 for i = 2
    // to 220 for i = 4. At 96 wide they leave gaps of 14.
    for (int i = 0; i < 5; ++i) {
        auto& star = Widget("OnStar" + std::to_string(i) + "Click", stars.transform(), {0.5f, 0.5f},
                            {-220.0f + 110 * static_cast<float>(i), 0}, {96, 96});
        auto& image = star.gameObject().AddComponent<Image>();
        image.sprite = DarkStar();
        image.color = kGold;
        rate.stars.push_back(image);
        // Copied into a local so that the callback captures the member pointer by value; the
        // handlers array ends with this function.
        const Handler handler = handlers[i];
        star.gameObject().AddComponent<Button>().onClick.AddListener([r, handler] {
            if (RateBoxController* controller = r.get()) (controller->*handler)();
        });
    }
    rate.rateButton = TextButton("RateClick", box.transform(), {140, -150}, {220, 70},
                                 Tr("rate.rate"), kOrange, [r] {
                                     if (r) r->RateClick();
                                 });
    // The thank-you view is a sibling of the box, with its size and position, and is created after
    // it. It stays inactive within the panel until it is wanted, and the back key looks at its
    // state to decide which button to stand in for.
    auto& thanks = Widget("thankPanel", panel.transform(), {0.5f, 0.5f}, {0, 0}, {680, 440});
    auto& thanksImage = thanks.gameObject().AddComponent<Image>();
    thanksImage.sprite = Sprite::RoundedRectangle("panel", {680, 440}, 28);
    thanksImage.color = kPanel;
    Caption(Widget("Title", thanks.transform(), {0.5f, 0.5f}, {0, 60}, {640, 80}),
            Tr("rate.thanks"), 48);
    TextButton("HidePopupClick", thanks.transform(), {0, -120}, {220, 70}, Tr("common.ok"), kOrange,
               [r] {
                   if (r) r->HidePopupClick();
               });
    rate.thankPanel = thanks.gameObject();
    thanks.gameObject().SetActive(false);
    screen.panelRatebox = panel.gameObject();
    panel.gameObject().SetActive(false);
}

// Offline gems with none earned yet: says so, and when the next gem comes.
void BuildOfflineNothing(Transform& canvas, MenuScreenController& screen) {
    Ref<MenuScreenController> s = screen;
    auto& panel = Modal("panelOfflineNothing", canvas);
    auto& box = Box(panel.transform(), {680, 400});
    Caption(Widget("Title", box.transform(), {0.5f, 1}, {0, -30}, {640, 60}),
            Tr("offline.nothing_title"), 44)
        .color = kGold;
    Caption(Widget("Nothing", box.transform(), {0.5f, 0.5f}, {0, 60}, {640, 50}),
            Tr("offline.nothing"), 34);
    // Left empty here; the screen attaches the text when it opens the panel, since it depends on
    // the store's reward settings and the language.
    auto& next = Caption(
        Widget("txtOfflineNext", box.transform(), {0.5f, 0.5f}, {0, -20}, {620, 90}), "", 28);
    next.color = {0.8f, 0.8f, 0.85f, 1};
    screen.txtOfflineNext = next;
    TextButton("CloseOfflineNothing", box.transform(), {0, -135}, {220, 70}, Tr("common.ok"),
               kOrange, [s] {
                   if (s) s->CloseOfflineNothing();
               });
    screen.panelOfflineNothing = panel.gameObject();
    panel.gameObject().SetActive(false);
}

void BuildExitPanel(Transform& canvas, MenuScreenController& screen) {
    auto& panel = Modal("exitPanel", canvas);
    auto& box = Box(panel.transform(), {620, 340});
    Caption(Widget("Title", box.transform(), {0.5f, 0.5f}, {0, 70}, {580, 80}), Tr("exit.title"),
            44);
    // A separate object again, so that this controller stays active while its panel is hidden. The
    // panel is known to both sides: the screen opens it on Escape, and this controller answers its
    // two buttons.
    auto& exit =
        GameObject::Create("ExitPanelController", &canvas).AddComponent<ExitPanelController>();
    exit.exitPanel = panel.gameObject();
    Ref<ExitPanelController> e = exit;
    TextButton("NoButtonClick", box.transform(), {-140, -70}, {220, 70}, Tr("common.no"), kLight,
               [e] {
                   if (e) e->NoButtonClick();
               });
    TextButton("YesButtonClick", box.transform(), {140, -70}, {220, 70}, Tr("common.yes"), kOrange,
               [e] {
                   if (e) e->YesButtonClick();
               });
    screen.exitPanel = panel.gameObject();
    panel.gameObject().SetActive(false);
}

}  // namespace

const std::vector<std::string>& HomeLanguages() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers that hold it.
    static const std::vector<std::string> names = {
        "English", "Español",    "Français", "Deutsch", "Italiano", "Português",
        "Русский", "Українська", "Ελληνικά", "Polski",  "Türkçe",   "Tiếng Việt"};
    return names;
}

void BuildHomePanels(Transform& canvas, MenuScreenController& screen, const std::string& storeLink,
                     FacebookManager* social) {
    // BuildSettings has to run before BuildLanguageList, which reads screen.txtLanguage; in the
    // other order the chooser would get an empty field.
    BuildSettings(canvas, screen);
    BuildLanguageList(canvas, screen);
    BuildRanking(canvas, screen, social);
    BuildRateBox(canvas, screen, storeLink);
    BuildOfflineNothing(canvas, screen);
    BuildExitPanel(canvas, screen);
}

}  // namespace leverleap
