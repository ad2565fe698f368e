// The shipped hero table and video limits, and the heroes every player owns from the start.

#include <set>

#include "engine/anim/SkeletonData.h"
#include "engine/core/SceneManager.h"
#include "game/scenes/GameScenes.h"
#include "tests/game/heroes/HeroesFixture.h"
#include "testscenes/HeroesTestScene.h"
#include "testscenes/TestScenes.h"

namespace leverleap::testing {
namespace {

using nlohmann::json;

// Two kinds of content are tested here. The first two tests point Resources at the shipped files
// and check rules that the game's code relies on, so an edit to the hero table, the calendar or
// the video limits can fail them. The others use the fixture's small files to check which heroes
// are owned at wake-up and how bad limits are read.
class HeroContent : public HeroesTest {};

TEST_F(HeroContent, TheShippedTableHasDistinctHeroesOfEveryBuyTypeAndHero20) {
    // SetUp wrote a small test table; changing the root makes the loads below read the shipped
    // files instead.
    engine::Resources::SetRoot(LEVERLEAP_TEST_CONTENT_DIR);
    DataHeros table = DataHeros::Load();
    const auto& heroes = table.dataShop.lstPackShop;
    ASSERT_GE(heroes.size(), 24u);
    const engine::SkeletonData* skeleton = engine::FindSkeletonData("hero");
    ASSERT_NE(skeleton, nullptr);
    std::set<std::string> names;
    std::set<std::vector<std::string>> looks;
    std::set<TypeBuy> types;
    for (size_t p = 0; p < heroes.size(); ++p) {
        const PackShop& hero = heroes[p];
        const int id = static_cast<int>(p) + 1;
        EXPECT_EQ(hero.id, id);
        EXPECT_TRUE(names.insert(hero.namePack).second) << hero.namePack;
        const engine::Skin* skin = skeleton->FindSkin("Char" + std::to_string(id));
        ASSERT_NE(skin, nullptr) << "hero " << id << " has no skin";
        // A look is the skin's accessories plus the red and green of its body colour. Two heroes
        // may share accessories if those colours differ, but a difference in blue alone does not
        // count.
        std::vector<std::string> look = skin->accessories;
        look.push_back(std::to_string(skin->colors.body.r) + std::to_string(skin->colors.body.g));
        EXPECT_TRUE(looks.insert(look).second) << "hero " << id << " looks like another";
        EXPECT_NE(skeleton->FindAnimation(AnimationName(hero.nameAnim)), nullptr);
        bool grantsItself = false;
        // Each record must list its own id among what it gives, so that buying it never needs the
        // fallback that logs a warning.
        for (const ItemBuy& item : hero.lstReturn) grantsItself = grantsItself || item.idItem == id;
        EXPECT_TRUE(grantsItself) << "hero " << id;
        types.insert(hero.typeBuy);
        if (hero.typeBuy == TypeBuy::ads) {
            // For this type the price is a number of videos, kept between 2 and 5.
            EXPECT_GE(hero.price, 2);
            EXPECT_LE(hero.price, 5);
        }
        if (hero.typeBuy == TypeBuy::openRandom || hero.typeBuy == TypeBuy::diamond) {
            EXPECT_GT(hero.price, 0);
        }
    }
    EXPECT_EQ(types.size(), 6u) << "every buy type";
    EXPECT_EQ(table.Hero(20)->typeBuy, TypeBuy::starter);
    // The calendar's hero days give the daily heroes.
    DataDailyRewardNew calendar = DataDailyRewardNew::Load("JSON/DailyReward");
    for (const EachDayReward& day : calendar.lstEachDayReward)
        if (day.dailyRewardType == TypeDailyReward::hero) {
            ASSERT_NE(table.Hero(day.dailyRewardHero), nullptr);
            // A calendar day may only give a hero of the daily type, whose card sends the player
            // to the calendar instead of selling the hero.
            EXPECT_EQ(table.Hero(day.dailyRewardHero)->typeBuy, TypeBuy::daily);
        }
    DataViewReward limits = DataViewReward::Load();
    // A field missing from the file reads as 0, so these checks also catch one that was left out.
    EXPECT_GT(limits.gemRandom, 0);
    EXPECT_GT(limits.gemReward, 0);
    EXPECT_GT(limits.maxViewRewardButtonOnDay, 0);
    EXPECT_GT(limits.maxcharacterBuyOnDay, 0);
}

TEST_F(HeroContent, TheTestSceneOpensTheScreenWithACardPerShippedHero) {
    engine::Resources::SetRoot(LEVERLEAP_TEST_CONTENT_DIR);
    // Scenes are loaded by name, so both sets must be registered before LoadSceneNow.
    RegisterGameScenes();
    RegisterTestScenes();
    engine::SceneManager::LoadSceneNow(kHeroesTestScene);
    Step(2);
    ASSERT_TRUE(HeroesScreenController::instance);
    EXPECT_TRUE(HeroesScreenController::instance->panleShop->activeInHierarchy());
    auto* strip = engine::GameObject::Find("Canvas/ShopMainHomeController");
    ASSERT_NE(strip, nullptr);
    auto* shop = strip->GetComponent<ShopMainHomeController>();
    ASSERT_NE(shop, nullptr);
    // The count is exact here, while the table test accepts 24 or more, so adding a hero to the
    // shipped table means changing this number.
    ASSERT_EQ(shop->lstItemShop.size(), 24u);
    // Cards are zero-based and ids start from 1, so index 10 holds hero 11 and wears the skin
    // "Char11".
    EXPECT_EQ(shop->lstItemShop[10]->iconPack->skinName(), "Char11");
    EXPECT_TRUE(shop->lstItemShop[10]->IsOwned()) << "hero 11, a starter";
    EXPECT_TRUE(shop->imgNotiHeroes->gameObject().activeSelf()) << "the starter is new";
}

TEST_F(HeroContent, StarterHeroesAreOwnedFromTheFirstStartOnEveryWakeUp) {
    GameDataController& first = Wake();
    EXPECT_EQ(first.GetIsMine(5), 1);
    EXPECT_EQ(first.GetIsMine(20), 1);
    EXPECT_EQ(first.GetIsMine(1), 0);
    // Wiping the settings removes the stored ownership, so the next wake-up has to grant the
    // starters again.
    engine::SettingsStore::DeleteAll();
    GameDataController& again = Restart("2026-12-23T15:00:00");
    EXPECT_EQ(again.GetIsMine(5), 1);
}

TEST_F(HeroContent, WithoutAHeroTableOnlyHero20IsOwned) {
    // SetUp has already written the table, so it is removed before Wake reads it. Hero 20 is
    // granted without a table, but hero 5 is known as a starter only from its row.
    std::filesystem::remove(content.path() / "Heroes.json");
    EXPECT_EQ(Wake().GetIsMine(20), 1);
    EXPECT_EQ(store().GetIsMine(5), 0);
}

TEST_F(HeroContent, VideoLimitsReadTheirFieldsAndRefuseBadOnes) {
    DataViewReward read = DataViewReward::FromJson(
        json::parse(R"({"gemRandom": 250, "gemReward": 25, "extra": 1})"), "DataViewReward");
    EXPECT_EQ(read.gemRandom, 250);
    EXPECT_EQ(read.gemReward, 25);
    EXPECT_EQ(read.maxcharacterBuyOnDay, 0) << "missing: 0";

    ExpectErrors();
    // The three cases are a top level that is not an object, a value of the wrong type and a
    // negative amount. Each leaves gemRandom at 0 and logs one error.
    const char* bad[] = {R"([1])", R"({"gemRandom": "many"})", R"({"gemRandom": -300})"};
    for (const char* text : bad) {
        log.Clear();
        DataViewReward limits = DataViewReward::FromJson(json::parse(text), "DataViewReward");
        EXPECT_EQ(limits.gemRandom, 0) << text;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << text;
    }
}

}  // namespace
}  // namespace leverleap::testing
