// Every screen a player meets, in every language, on a small and a wide phone: after the
// language is chosen from the settings, the home screen, the settings, the heroes screen, a
// level with its tutorial and the pause panel show no English text, every text fits its box
// and none overlaps another; and so again after a restart.

#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/home/MenuScreenController.h"
#include "game/language/LocalizedText.h"
#include "game/levelscreen/PauseController.h"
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
    void Click(const std::string& path) {
        auto at = engine::EventSystem::ScreenPointOf(Object(path));
        ASSERT_TRUE(at.has_value()) << path;
        PointerDown(*at);
        Step();
        PointerUp();
        Step();
    }
    void ChooseTheLanguage() {
        size_t index = 0;
        for (; index < Localization::Languages().size(); ++index)
            if (Localization::Languages()[index].code == GetParam().language) break;
        Click("ShowSetting");
        Click("Canvas/panelSetting/Box/ShowScrollLanguage");
        Click("Canvas/panelScrollLanguage/Box/btnLanguage" + std::to_string(index));
    }

    static std::vector<engine::Text*> DrawnTexts() {
        std::vector<engine::Text*> texts;
        for (engine::Scene* scene : engine::SceneManager::LoadedScenes()) {
            if (!scene) continue;
            for (auto& object : scene->objects())
                if (object->activeInHierarchy())
                    for (engine::Text* text : object->GetComponents<engine::Text>())
                        if (!text->text.empty() && text->color.a > 0 &&
                            object->GetComponent<engine::RectTransform>())
                            texts.push_back(text);
        }
        return texts;
    }
    /// Every active object in the order the interface draws it: parents before children,
    /// children in order.
    static std::map<const engine::GameObject*, int> DrawOrder() {
        std::map<const engine::GameObject*, int> order;
        std::function<void(const engine::Transform&)> walk = [&](const engine::Transform& t) {
            if (!t.gameObject().activeInHierarchy()) return;
            order[&t.gameObject()] = static_cast<int>(order.size());
            for (const engine::Transform* child : t.children()) walk(*child);
        };
        for (engine::Scene* scene : engine::SceneManager::LoadedScenes())
            if (scene)
                for (auto& object : scene->objects())
                    if (!object->transform().parent()) walk(object->transform());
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
    /// box, is big enough to read, and keeps clear of the others on its layer.
    void ExpectTheScreenReads(const std::string& where) {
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
        for (size_t i = 0; i < texts.size(); ++i)
            for (size_t j = i + 1; j < texts.size(); ++j) {
                const engine::Rect overlap =
                    engine::Rect::Intersect(Ink(*texts[i]), Ink(*texts[j]));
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
    const engine::SettingsMap saved = engine::SettingsStore::values();
    engine::ResetRuntime();
    GameDataController::ResetStatics();
    TuloRemoteConfig::isInit = false;
    engine::Screen::width = GetParam().width;
    engine::Screen::height = GetParam().height;
    engine::Clock::SetNow({2026, 12, 23, 14, 15, 9, 0});
    for (const auto& [key, value] : saved) engine::SettingsStore::Set(key, value);
    RegisterGameScenes();
    LoadHome();
    EXPECT_EQ(Localization::code(), GetParam().language);
    ExpectTheScreenReads("home after a restart");
    Click("ShowSetting");
    ExpectTheScreenReads("settings after a restart");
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
