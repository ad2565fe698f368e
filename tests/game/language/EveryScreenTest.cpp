// Every screen a player meets, in every language, on a small and a wide phone: after the
// language is chosen from the settings, no drawn text is English, every text fits its box and
// none overlaps another. The home screen and all its panels (settings, languages, quests and
// their reward, the calendar and its reward, the ranking with and without friends, the rate
// box and its thanks, the offline gems with a video offered or used up, the nothing-earned
// note, the exit panel), the heroes screen with its messages, the random box and the gem
// video (its overlay and what it paid), and the level: the tutorial, pause, the win banner,
// the revive offer, the revive video, game over and the no-video caption; and again after a
// restart.

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/WindowRun.h"
#include "engine/app/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/platform/Window.h"
#include "engine/services/Services.h"
#include "engine/services/SimulatedAdNetwork.h"
#include "engine/services/SocialNetwork.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/EventDispatcher.h"
#include "game/effects/CoinFly.h"
#include "game/heroes/HeroesScreenController.h"
#include "game/home/MenuScreenController.h"
#include "game/language/LocalizedText.h"
#include "game/levelscreen/PauseController.h"
#include "game/levelscreen/UIGameController.h"
#include "game/rewards/DailyQuestController.h"
#include "game/rewards/DailyRewardController.h"
#include "support/GamePlayFixture.h"

namespace leverleap::testing {
namespace {

struct Case {
    std::string language;  // code
    int width, height;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.language << " " << c.width << "x" << c.height;
}

std::string Pattern(const std::string& text) {
    static const std::regex special(R"([.^$|()\[\]*+?\\])");
    static const std::regex placeholder(R"(\\?\{\d+(:[^}]*)?\\?\})");
    std::string escaped = std::regex_replace(text, special, R"(\$&)");
    return std::regex_replace(escaped, std::regex(R"(\{\d+(:[^}]*)?\})"), "(.+)");
}

bool HasLetters(const std::string& text) {
    const std::string literal = std::regex_replace(text, std::regex(R"(\{[^}]*\})"), "");
    return std::any_of(literal.begin(), literal.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

class EveryScreen : public GamePlayTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        GamePlayTest::SetUp();
        engine::Screen::width = GetParam().width;
        engine::Screen::height = GetParam().height;
        InstallServices();
        // LEVERLEAP_SCREEN_SHOTS=DIR: every screen checked is also drawn into DIR, as the
        // window would show it, for a person to look at.
        if (const char* shots = std::getenv("LEVERLEAP_SCREEN_SHOTS")) {
            m_shots = shots;
            std::filesystem::create_directories(m_shots);
            std::string error;
            m_window = OpenScreenshotWindow(error, GetParam().width, GetParam().height);
            ASSERT_TRUE(m_window) << error;
        }
        Localization::Reset();
        // English texts that the language words otherwise, as patterns.
        std::map<std::string, std::string> translated;
        for (const auto& [key, text] : Localization::Table(GetParam().language))
            translated[key] = text;
        for (const auto& [key, english] : Localization::Table("en")) {
            auto found = translated.find(key);
            if (found == translated.end() || found->second == english || !HasLetters(english))
                continue;
            m_english.push_back(
                {key, std::regex(Pattern(english)), std::regex(Pattern(found->second))});
        }
    }
    void TearDown() override {
        GamePlayTest::TearDown();
        Localization::Reset();
        if (m_window) {
            m_window.reset();
            engine::Window::ShutDown();
        }
    }
    /// The screen drawn into the shots folder, when one is asked for.
    void Shoot(const std::string& where) {
        if (!m_window) return;
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        name = name.substr(0, name.find('/')) + "_" + GetParam().language + "_" +
               std::to_string(GetParam().width) + "_" + where;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        std::string error;
        EXPECT_TRUE(WriteScreenshot(*m_window, (m_shots / (name + ".png")).string(), error))
            << error;
    }

    /// A video always to be had, and a social network whose friends the test names.
    void InstallServices() {
        auto ads = std::make_unique<engine::SimulatedAdNetwork>();
        m_ads = ads.get();
        engine::Services::SetAds(std::move(ads));
        auto social = std::make_unique<engine::LocalSocialNetwork>();
        m_social = social.get();
        engine::Services::SetSocial(std::move(social));
    }
    /// A new process on the same profile, in the same window.
    void Restart() {
        const engine::SettingsMap saved = engine::SettingsStore::values();
        engine::ResetRuntime();
        engine::Screen::width = GetParam().width;
        engine::Screen::height = GetParam().height;
        engine::Clock::SetNow({2026, 12, 23, 14, 15, 9, 0});
        for (const auto& [key, value] : saved) engine::SettingsStore::Set(key, value);
        InstallServices();
        RegisterGameScenes();
        LoadHome();
    }
    static bool Shown(const std::string& path) {
        engine::GameObject* found = engine::GameObject::Find(path);
        return found && found->activeInHierarchy();
    }
    static MenuScreenController& home() { return *MenuScreenController::instance; }
    static GameDataController& store() { return *GameDataController::dataController; }
    static HeroesScreenController& heroes() { return *HeroesScreenController::instance; }
    /// The home screen in the language of the case, chosen from the settings.
    void HomeInTheLanguage() {
        LoadHome();
        ChooseTheLanguage();
        ASSERT_EQ(Localization::code(), GetParam().language);
        Click("Canvas/panelSetting/Box/CloseSetting");
    }

    void LoadHome() {
        engine::SceneManager::LoadSceneNow(kMainScreen);
        Step();
        StepSeconds(0.1);  // the pop-ups of a start open once the profile wakes
        for (const char* close : {"btnClose", "DailyRewardExitButtonClick"})
            if (engine::GameObject* button = engine::GameObject::Find(close);
                button && button->activeInHierarchy())
                Click(close);
    }
    void Click(const std::string& path) { TapOn(Object(path), path); }
    void ChooseTheLanguage() {
        size_t index = 0;
        for (; index < Localization::Languages().size(); ++index)
            if (Localization::Languages()[index].code == GetParam().language) break;
        Click("ShowSetting");
        Click("Canvas/panelSetting/Box/ShowScrollLanguage");
        Click("Canvas/panelScrollLanguage/Box/btnLanguage" + std::to_string(index));
    }

    /// The texts the interface draws: on a canvas, shown, not clear.
    static std::vector<engine::Text*> DrawnTexts() {
        std::vector<engine::Text*> texts;
        for (engine::Scene* scene : engine::SceneManager::LoadedScenes()) {
            if (!scene) continue;
            for (auto& object : scene->objects())
                if (object->activeInHierarchy() && !object->isDestroying() &&
                    engine::Canvas::Of(*object))
                    for (engine::Text* text : object->GetComponents<engine::Text>())
                        if (!text->text.empty() && text->color.a > 0 &&
                            object->GetComponent<engine::RectTransform>())
                            texts.push_back(text);
        }
        return texts;
    }
    /// Every active object in the order the interface draws it: canvases by their sorting
    /// order, in each parents before children, children in order.
    static std::map<const engine::GameObject*, int> DrawOrder() {
        std::map<const engine::GameObject*, int> order;
        std::function<void(const engine::Transform&)> walk = [&](const engine::Transform& t) {
            if (!t.gameObject().activeInHierarchy()) return;
            order[&t.gameObject()] = static_cast<int>(order.size());
            for (const engine::Transform* child : t.children()) walk(*child);
        };
        for (engine::Canvas* canvas : engine::Canvas::AllInDrawingOrder())
            walk(canvas->transform());
        return order;
    }
    /// Whether an opaque picture drawn after the first text and before the second covers
    /// where they meet: then only the second is seen there.
    static bool Covered(const engine::Rect& where, int first, int second,
                        const std::map<const engine::GameObject*, int>& order) {
        for (const auto& [object, at] : order) {
            if (at <= first || at >= second) continue;
            const auto* image = object->GetComponent<engine::Image>();
            const auto* rect = object->GetComponent<engine::RectTransform>();
            if (!image || !rect || !image->IsEnabled() || image->color.a < 0.9f) continue;
            const engine::Rect r = rect->screenRect();
            if (r.x <= where.x && r.y <= where.y && r.xMax() >= where.xMax() &&
                r.yMax() >= where.yMax())
                return true;
        }
        return false;
    }
    /// A picture the interface draws: where, how opaque, and when.
    struct Picture {
        int drawn;
        const engine::GameObject* object;
        engine::Rect rect;
        float alpha;
        bool fullScreen;
    };
    /// The pictures drawn, in drawing order, but the gem burst's: it flies over everything
    /// for half a second, to the balance.
    static std::vector<Picture> Pictures(const std::map<const engine::GameObject*, int>& order) {
        std::vector<Picture> pictures;
        for (const auto& [object, drawn] : order) {
            const auto* image = object->GetComponent<engine::Image>();
            const auto* rect = object->GetComponent<engine::RectTransform>();
            if (!image || !rect || !image->IsEnabled()) continue;
            if (object->transform().parent() &&
                object->transform().parent()->gameObject().GetComponent<CoinFly>())
                continue;
            const engine::Rect r = rect->screenRect();
            const bool full = r.x <= 0 && r.y <= 0 &&
                              r.xMax() >= static_cast<float>(engine::Screen::width) &&
                              r.yMax() >= static_cast<float>(engine::Screen::height);
            pictures.push_back({drawn, object, r, image->color.a, full});
        }
        std::sort(pictures.begin(), pictures.end(),
                  [](const Picture& a, const Picture& b) { return a.drawn < b.drawn; });
        return pictures;
    }
    /// An opaque picture of the same layer drawn over a part of a text's letters, cutting
    /// them; nullptr when none. A layer is what lies between two full-screen shades: a
    /// panel over a shade may hide what is under the shade, which is dimmed and not read.
    static const engine::GameObject* Cutting(int at, const engine::Rect& ink,
                                             const std::vector<Picture>& pictures) {
        for (const Picture& picture : pictures) {
            if (picture.drawn <= at) continue;
            const engine::Rect common = engine::Rect::Intersect(picture.rect, ink);
            if (common.width * common.height <= 0) continue;
            if (picture.fullScreen && picture.alpha >= 0.3f)
                return nullptr;  // a shade: what follows is another layer
            if (picture.alpha < 0.9f) continue;
            if (common.width >= ink.width - 0.5f && common.height >= ink.height - 0.5f)
                return nullptr;  // hidden, not cut: a cover stands in its place
            return picture.object;
        }
        return nullptr;
    }
    /// Where a text's letters are on the screen, in pixels.
    static engine::Rect Ink(const engine::Text& text) {
        const auto& rect = *text.gameObject().GetComponent<engine::RectTransform>();
        const engine::Rect screen = rect.screenRect();
        const engine::Canvas* canvas = engine::Canvas::Of(text.gameObject());
        const float scale = canvas ? canvas->scaleFactor() : 1;
        const engine::TextLayout layout = text.Layout(scale, screen.width);
        const auto origins = text.LineOrigins(layout, screen);
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (size_t i = 0; i < layout.lines.size(); ++i) {
            x0 = std::min(x0, origins[i].x);
            x1 = std::max(x1, origins[i].x + layout.lines[i].width);
            y0 = std::min(y0, origins[i].y);
            y1 = std::max(y1, origins[i].y + layout.lineHeight);
        }
        // The line height holds the leading: the letters keep a little inside it.
        const float inset = layout.lineHeight * 0.12f;
        return {x0 + 1, y0 + inset, std::max(0.0f, x1 - x0 - 2),
                std::max(0.0f, y1 - y0 - 2 * inset)};
    }

    /// Nothing drawn is English that this language words otherwise; every text fits its
    /// box, is big enough to read, keeps clear of the others on its layer and is not cut by
    /// a picture drawn over it.
    void ExpectTheScreenReads(const std::string& where) {
        Shoot(where);
        const std::vector<engine::Text*> texts = DrawnTexts();
        ASSERT_GT(texts.size(), 2u) << where;
        for (engine::Text* text : texts) {
            const std::string path =
                where + ": " + text->gameObject().path() + " '" + text->text + "'";
            for (const English& e : m_english)
                if (std::regex_match(text->text, e.pattern) &&
                    !std::regex_match(text->text, e.translated))
                    ADD_FAILURE() << path << " is English (" << e.key << ")";
            EXPECT_TRUE(LocalizedText::Fits(*text)) << path << " does not fit its box";
            EXPECT_GE(text->fontSize, 22) << path << " is too small to read";
        }
        const auto order = DrawOrder();
        const std::vector<Picture> pictures = Pictures(order);
        std::vector<engine::Rect> inks;
        for (engine::Text* text : texts) inks.push_back(Ink(*text));
        for (size_t i = 0; i < texts.size(); ++i)
            if (const engine::GameObject* cut =
                    Cutting(order.at(&texts[i]->gameObject()), inks[i], pictures))
                ADD_FAILURE() << where << ": '" << texts[i]->text << "' ("
                              << texts[i]->gameObject().path() << ") is partly hidden under "
                              << cut->path();
        for (size_t i = 0; i < texts.size(); ++i)
            for (size_t j = i + 1; j < texts.size(); ++j) {
                const engine::Rect overlap = engine::Rect::Intersect(inks[i], inks[j]);
                if (overlap.width * overlap.height <= 0) continue;
                int a = order.at(&texts[i]->gameObject()), b = order.at(&texts[j]->gameObject());
                if (Covered(overlap, std::min(a, b), std::max(a, b), order)) continue;
                EXPECT_LE(overlap.width * overlap.height, 0)
                    << where << ": '" << texts[i]->text << "' (" << texts[i]->gameObject().path()
                    << ") and '" << texts[j]->text << "' (" << texts[j]->gameObject().path()
                    << ") overlap, at " << overlap.x << "," << overlap.y << " " << overlap.width
                    << "x" << overlap.height;
            }
    }

    struct English {
        std::string key;
        std::regex pattern, translated;
    };
    std::vector<English> m_english;
    std::filesystem::path m_shots;
    std::unique_ptr<engine::Window> m_window;
    engine::SimulatedAdNetwork* m_ads = nullptr;
    engine::LocalSocialNetwork* m_social = nullptr;
};

TEST_P(EveryScreen, ReadsInTheChosenLanguageAndFitsAlsoAfterARestart) {
    LoadHome();
    ChooseTheLanguage();
    EXPECT_EQ(Localization::code(), GetParam().language);
    ExpectTheScreenReads("settings");  // the choice closed the list, leaving the settings
    Click("Canvas/panelSetting/Box/ShowScrollLanguage");
    ExpectTheScreenReads("language list");
    Click("Canvas/panelScrollLanguage/Box/CloseScrollLanguage");
    Click("Canvas/panelSetting/Box/CloseSetting");
    ExpectTheScreenReads("home");
    MenuScreenController::instance->QuestButtonClick();
    Step(2);
    ExpectTheScreenReads("quests");
    Click("DailyQuestExitButton");
    MenuScreenController::instance->DailyButtonShop();
    Step(2);
    ExpectTheScreenReads("daily reward");
    Click("DailyRewardExitButtonClick");
    Click("HeroesButtonlick");
    StepSeconds(0.5);
    ExpectTheScreenReads("heroes");
    Click("BackButtonClick");
    MenuScreenController::instance->exitPanel->SetActive(true);
    Step();
    ExpectTheScreenReads("exit panel");
    MenuScreenController::instance->exitPanel->SetActive(false);

    // A new player's first level, with the tutorial, then paused.
    engine::SceneManager::LoadSceneNow(kGamePlayScreen);
    StepSeconds(2);
    ASSERT_TRUE(Object("Canvas/TutorialHint/panleTut1").activeInHierarchy());
    ExpectTheScreenReads("level with the tutorial");
    PauseController::instance->PauseButtonClick();
    Step();
    ExpectTheScreenReads("pause");

    // The next launch is in the same language.
    Restart();
    EXPECT_EQ(Localization::code(), GetParam().language);
    ExpectTheScreenReads("home after a restart");
    Click("ShowSetting");
    ExpectTheScreenReads("settings after a restart");
}

TEST_P(EveryScreen, TheHomePanelsReadInTheChosenLanguageAndFit) {
    HomeInTheLanguage();

    // A quest's step claimed, and the calendar's first day.
    store().SetDailyQuestPointValue(5);  // "Pass 5 levels" is reached
    MenuScreenController::instance->QuestButtonClick();
    Step(2);
    DailyQuestController::instance->DailyQuestClaimButtonClick(1);
    Step();
    ASSERT_TRUE(Shown("dailyQuestPopupRewardPanel"));
    ExpectTheScreenReads("quest reward");
    StepSeconds(2.1);
    Click("DailyQuestExitButton");
    home().DailyButtonShop();
    Step(2);
    DailyRewardController::instance->DailyRewardClaimButtonClick(0);
    Step();
    ASSERT_TRUE(Shown("dailyRewardPopup"));
    ExpectTheScreenReads("daily reward claimed");
    DailyRewardController::instance->HidePopupPanelButtonClick();
    ExpectTheScreenReads("daily reward after the claim");
    if (Shown("DailyRewardExitButtonClick")) Click("DailyRewardExitButtonClick");

    // The ranking alone, then with friends who play.
    home().ShowRanking();
    StepSeconds(0.6);
    ASSERT_TRUE(Shown("Canvas/panelRanking/Box/noFriendsYet"));
    ExpectTheScreenReads("ranking with no friends");
    Click("Canvas/panelRanking/Box/CloseRanking");
    m_social->friendsAnswer =
        R"({"data": [{"name": "Ada", "score": 9}, {"name": "Bo", "score": 2}]})";
    home().ShowRanking();
    StepSeconds(0.6);
    ASSERT_TRUE(Shown("Canvas/panelRanking/Box/withFriends"));
    ExpectTheScreenReads("ranking with friends");
    Click("Canvas/panelRanking/Box/CloseRanking");

    // The rate box, and its thanks after five stars.
    home().panelRatebox->SetActive(true);
    Step();
    ExpectTheScreenReads("rate box");
    Click("Canvas/panelRatebox/Box/Stars/OnStar4Click");
    Click("Canvas/panelRatebox/Box/RateClick");
    ASSERT_TRUE(Shown("Canvas/panelRatebox/thankPanel"));
    ExpectTheScreenReads("rate box thanks");
    Click("Canvas/panelRatebox/thankPanel/HidePopupClick");

    // Offline gems: waiting, with a video offered (its badge blinking), then none earned.
    store().SetOfflineRewardReward(15);
    home().OfflineGemsButtonClick();
    Step(2);
    ASSERT_TRUE(Shown("offlineRewardPanel"));
    ExpectTheScreenReads("offline gems");
    StepSeconds(3.1);
    ExpectTheScreenReads("offline gems, the badge blinking");
    Click("btnClose");
    Step();
    store().SetOfflineRewardReward(0);
    home().OfflineGemsButtonClick();
    Step(2);
    ASSERT_TRUE(Shown("Canvas/panelOfflineNothing"));
    ExpectTheScreenReads("nothing earned offline");
    Click("Canvas/panelOfflineNothing/Box/CloseOfflineNothing");

    // The next launch, the day's offline videos used up: the covered video button.
    engine::SettingsStore::SetInt(keys::countOffline, 5);
    store().SetDayOffline(engine::Clock::Now());
    Restart();
    store().SetOfflineRewardReward(15);
    home().OfflineGemsButtonClick();
    Step(2);
    ASSERT_TRUE(Shown("Canvas/offlineRewardPanel/Window/btnVideoOffline/imgHideButtonVideo"));
    for (int blink = 0; blink < 3; ++blink) {
        ExpectTheScreenReads("offline gems, no more videos, " + std::to_string(blink * 3) + " s");
        StepSeconds(3);
    }
}

TEST_P(EveryScreen, TheHeroesScreenAndItsMessagesReadInTheChosenLanguageAndFit) {
    HomeInTheLanguage();
    Click("HeroesButtonlick");
    StepSeconds(0.5);

    store().SetGem(0);
    Click("OpenRandomButtonClick");
    ASSERT_TRUE(Shown("notEnoughMoney"));
    ExpectTheScreenReads("not enough gems");
    heroes().notEnoughMoney->gameObject().SetActive(false);  // not waiting for its fade
    heroes().ShowMessageNotRandom();
    Step();
    ExpectTheScreenReads("the box is empty");
    heroes().txtNotRandom->gameObject().SetActive(false);
    Click("ShowSuggestWatchAds");
    ASSERT_TRUE(Shown("suggestWatchAdsPanel"));
    ExpectTheScreenReads("gem video offer");
    Click("Canvas/panleShop/suggestWatchAdsPanel/Box/CloseMessageNotEnoughGem");
    heroes().ShowFailCantWatchReward();
    Step();
    ExpectTheScreenReads("no more gem videos");
    heroes().ShowFailCantBuy();
    Step();
    ExpectTheScreenReads("no more heroes");
    heroes().ClosePanelFail();

    // The gem video: its overlay, then what it paid.
    for (int wait = 0; wait < 30 && !m_ads->IsLoaded(); ++wait) StepSeconds(0.1);
    Click("OnClickVideoReward");
    ASSERT_TRUE(m_ads->isShowing());
    Step(2);
    ExpectTheScreenReads("gem video playing");
    m_ads->Finish();
    Step(2);
    ASSERT_TRUE(Shown("panelVideoReward"));
    ExpectTheScreenReads("gem video paid");
    heroes().HideVideoReward();

    // The random box, opened.
    store().SetGem(1000);
    Click("OpenRandomButtonClick");
    StepSeconds(1);
    ExpectTheScreenReads("random box opening");
    StepSeconds(2.2);
    ASSERT_TRUE(Shown("Canvas/panleShop/panelRandomSuccess/txtNameHeroRandom"));
    ExpectTheScreenReads("random box hero");
    Click("Canvas/panleShop/panelRandomSuccess/btnClaim");
    StepSeconds(1.6);
    ExpectTheScreenReads("heroes after the random box");
}

TEST_P(EveryScreen, TheLevelAfterADeathReadsInTheChosenLanguageAndFits) {
    HomeInTheLanguage();
    PastTheTutorial();
    engine::SceneManager::LoadSceneNow(kGamePlayScreen);
    StepSeconds(1.5);
    ExpectTheScreenReads("level");
    UIGameController::instance->ShowLevelComplete(2);  // the banner of a level won
    StepSeconds(0.5);
    ExpectTheScreenReads("level complete");
    UIGameController::instance->levelComplete->SetActive(false);

    // A death after a landing: the revive offer, the revive video.
    Game::instance->score = 2;
    EventDispatcher::Instance().PostEvent(EventID::OnPlayerDie);
    StepSeconds(1.55);
    ASSERT_TRUE(Shown("Canvas/GameOverPanel/reviveButtonPanel"));
    ExpectTheScreenReads("revive offer");
    Click("Canvas/GameOverPanel/reviveButtonPanel/revButt");
    ASSERT_TRUE(m_ads->isShowing());
    Step(2);
    ExpectTheScreenReads("revive video playing");
    m_ads->Finish();
    StepSeconds(2);

    // Dead again in the revived run: game over, and the caption of a video not to be had.
    Game::instance->score = 3;
    EventDispatcher::Instance().PostEvent(EventID::OnPlayerDie);
    StepSeconds(3);
    ASSERT_TRUE(Shown("Canvas/GameOverPanel/retryButtonPanel"));
    ExpectTheScreenReads("game over");
    UIGameController::instance->ShowVideoNotAvailable();
    StepSeconds(0.6);
    ASSERT_TRUE(Shown("Canvas/videoNotAvailableText"));
    ExpectTheScreenReads("no video caption");
}

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const auto& language : Localization::Languages())
        for (auto [w, h] : {std::pair{1280, 720}, std::pair{2400, 1080}})
            cases.push_back({language.code, w, h});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryScreen, ::testing::ValuesIn(Cases()),
                         [](const auto& param) {
                             return param.param.language + "_" + std::to_string(param.param.width) +
                                    "x" + std::to_string(param.param.height);
                         });

}  // namespace
}  // namespace leverleap::testing
