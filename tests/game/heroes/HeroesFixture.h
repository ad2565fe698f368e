#pragma once
// The heroes screen headless: a hero table and video limits of the test's own, the store in
// memory, an ad network whose video plays only when the test says, the event log in a
// temporary file, and the screen built under a canvas with its cards.

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "engine/services/EventLog.h"
#include "engine/services/Services.h"
#include "engine/ui/Canvas.h"
#include "game/heroes/ButtonDailyShop.h"
#include "game/heroes/ConveyorController.h"
#include "game/heroes/HeroesPrefab.h"
#include "game/heroes/HeroesScreenController.h"
#include "game/heroes/ItemShop.h"
#include "game/heroes/ShopMainHomeController.h"
#include "game/home/MainController.h"
#include "tests/game/profile/ProgressFixture.h"

namespace leverleap::testing {

// An SDK whose video is always loaded and plays until the test ends it.
class InstantAds : public engine::RewardedVideoService {
public:
    int shows = 0;
    bool loaded = true;
    void Initialize(const std::string&) override {}
    void SetListener(std::function<void(engine::AdEvent)> listener) override {
        m_listener = std::move(listener);
    }
    void LoadAd(const std::string&) override {}
    bool IsLoaded() const override { return loaded; }
    void Show() override {
        ++shows;
        Emit(engine::AdEvent::Opening);
        Emit(engine::AdEvent::Started);
    }
    /// The showing video plays to its end.
    void Finish() {
        Emit(engine::AdEvent::Rewarded);
        Emit(engine::AdEvent::Closed);
    }
    void Emit(engine::AdEvent event) {
        if (m_listener) m_listener(event);
    }

private:
    std::function<void(engine::AdEvent)> m_listener;
};

struct HeroRow {
    TypeBuy type;
    int price = 0;
    bool grantsItself = true;
};

/// 21 heroes: 1, 2, 8 and 21 (the last) in the random box at gem prices, 3 by three videos,
/// 4 for 500 gems, 5 a starter, 6 sealed, 7 from the calendar, 9 to 19 for 100 gems, and 20
/// the default.
inline std::vector<HeroRow> DefaultTable() {
    std::vector<HeroRow> rows = {{TypeBuy::openRandom, 300}, {TypeBuy::openRandom, 300},
                                 {TypeBuy::ads, 3},          {TypeBuy::diamond, 500},
                                 {TypeBuy::starter, 0},      {TypeBuy::sealed, 0},
                                 {TypeBuy::daily, 0},        {TypeBuy::openRandom, 400}};
    for (int id = 9; id <= 19; ++id) rows.push_back({TypeBuy::diamond, 100});
    rows.push_back({TypeBuy::starter, 0});
    rows.push_back({TypeBuy::openRandom, 300});
    return rows;
}

inline std::string TableJson(const std::vector<HeroRow>& rows) {
    nlohmann::json list = nlohmann::json::array();
    for (size_t i = 0; i < rows.size(); ++i) {
        const int id = static_cast<int>(i) + 1;
        nlohmann::json grants = nlohmann::json::array();
        if (rows[i].grantsItself) grants.push_back({{"typeItemBuy", 0}, {"idItem", id}});
        list.push_back({{"id", id},
                        {"namePack", "Hero " + std::to_string(id)},
                        {"typeBuy", static_cast<int>(rows[i].type)},
                        {"price", rows[i].price},
                        {"nameAnim", static_cast<int>(i % 7)},
                        {"lstReturn", grants}});
    }
    return nlohmann::json{{"dataShop", {{"lstPackShop", list}}}}.dump();
}

class HeroesTest : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        WriteTable(DefaultTable());
        content.Write("DataViewReward.json", R"({"maxViewRewardButtonOnDay": 5,
            "maxcharacterBuyOnDay": 10, "gemReward": 30, "gemRandom": 300})");
        std::string error;
        ASSERT_TRUE(engine::EventLog::Open(events / "events.ndjson", error)) << error;
        auto owned = std::make_unique<InstantAds>();
        ads = owned.get();
        engine::Services::SetAds(std::move(owned));
    }
    void TearDown() override {
        ProgressTest::TearDown();
        engine::EventLog::Close();
    }

    void WriteTable(const std::vector<HeroRow>& rows) {
        content.Write("Heroes.json", TableJson(rows));
    }

    /// The store, the holder, the screen and its cards; the panel opened.
    void Open() {
        Wake();
        MainController::CreateIfMissing(scene());
        auto& canvas = Make("Canvas");
        canvas.AddComponent<engine::Canvas>();
        auto& dotObject = Make("imgNotiHeroes", &canvas.transform());
        dotObject.AddComponent<engine::RectTransform>();
        dot = dotObject.AddComponent<engine::Image>();
        built.emplace(
            BuildHeroesScreen(canvas.transform(), DataHeros::Load(), DataViewReward::Load()));
        shop().imgNotiHeroes = dot;
        shop().Init();
        screen().panleShop->SetActive(true);
        Step();
    }

    GameDataController& store() { return *GameDataController::dataController; }
    HeroesScreenController& screen() { return built->screen; }
    ShopMainHomeController& shop() { return built->shop; }
    ConveyorController& conveyor() { return built->conveyor; }
    ItemShop& Card(int id) { return *shop().lstItemShop.at(static_cast<size_t>(id - 1)); }
    static bool Shown(const engine::Ref<engine::GameObject>& o) {
        return o && o->activeInHierarchy();
    }
    template <class T>
    static bool Shown(const engine::Ref<T>& c) {
        return c && c->gameObject().activeInHierarchy();
    }
    /// The button of a card's set mark.
    static engine::Button& SetButton(ItemShop& card) {
        auto* button = card.imgSET ? card.imgSET->GetComponent<engine::Button>() : nullptr;
        if (!button) throw std::runtime_error("the card has no set button");
        return *button;
    }
    bool DotLit() { return dot && dot->gameObject().activeSelf(); }

    /// The analytics events of one name, oldest first.
    std::vector<nlohmann::json> Events(const std::string& name) {
        std::vector<nlohmann::json> found;
        engine::EventLog::Flush();
        std::ifstream in(events / "events.ndjson");
        for (std::string line; std::getline(in, line);) {
            auto json = nlohmann::json::parse(line);
            if (json.value("sink", "") == "analytics" && json.value("event", "") == name)
                found.push_back(json);
        }
        return found;
    }

    InstantAds* ads = nullptr;
    engine::Ref<engine::Image> dot;
    std::optional<HeroesScreen> built;
    TempDir events;
};

}  // namespace leverleap::testing
