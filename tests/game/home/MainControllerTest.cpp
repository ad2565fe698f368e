// The persistent holder: made once from its prefab with the three content assets, kept
// across scene loads, and tolerant of an asset that is missing or broken.

#include "game/home/HomeFixture.h"
#include "game/services/VideoRewards.h"

namespace leverleap::testing {
namespace {

// Content is spot-checked in each of the three assets, then the home scene is loaded twice more to
// see whether the holder is made or read again.
TEST_F(HomeTest, TheHolderCarriesItsContentAcrossSceneLoads) {
    LoadHome();
    engine::Ref<MainController> holder = MainController::instance;
    ASSERT_TRUE(holder);
    EXPECT_TRUE(holder->adsController);
    const auto& heroes = holder->infoPack.dataShop.lstPackShop;
    ASSERT_EQ(heroes.size(), 3u);
    EXPECT_EQ(heroes[1].namePack, "Pirate");
    EXPECT_EQ(holder->dataViewReward.maxViewRewardButtonOnDay, 5);
    EXPECT_EQ(holder->dataViewReward.maxcharacterBuyOnDay, 3);
    EXPECT_EQ(holder->dataViewReward.gemReward, 40);
    EXPECT_EQ(holder->dataViewReward.gemRandom, 250);
    EXPECT_EQ(holder->data.maxIdBg, 24);
    EXPECT_EQ(holder->data.maxLevel, 5);

    // Another visit home finds the same holder; the prefab is not made again.
    content.Write("DataViewReward.json", R"({"gemReward": 1})");
    // The file on disk now gives gemReward 1. A load that read the assets again would show it, so
    // the 40 checked below means the first reading still stands.
    LoadHome();
    LoadHome();
    EXPECT_EQ(MainController::instance, holder);
    EXPECT_EQ(holder->dataViewReward.gemReward, 40);
    // The instance pointer alone would not reveal a second holder left in some scene, so the
    // objects of every loaded scene are counted.
    int holders = 0;
    for (engine::Scene* s : engine::SceneManager::LoadedScenes())
        for (auto& object : s->objects())
            if (object->GetComponent<MainController>()) ++holders;
    EXPECT_EQ(holders, 1);
}

TEST_F(HomeTest, AMissingOrUnreadableAssetIsOneWarningAndTheRecordsDefaults) {
    struct Case {
        const char* file;
        const char* text;  // nullptr: the file is missing
        const char* says;
    };
    // Each row spoils one asset. The last is readable but lacks a field: maxIdBg then keeps its
    // default while the load gives one warning, as for a missing file.
    const Case cases[] = {
        {"DataViewReward.json", nullptr, "\"DataViewReward\" not found"},
        {"DataViewReward.json", "{\"gemReward\": 4", "DataViewReward"},
        {"DataViewReward.json", "[1, 2]", "DataViewReward: the top level is not an object"},
        {"Heroes.json", nullptr, "\"Heroes\" not found"},
        {"Heroes.json", "not json", "Heroes"},
        {"DataLevel.json", nullptr, "DataLevel"},
        {"DataLevel.json", R"({"maxLevel": 5})", "\"maxIdBg\" is missing"},
    };
    for (const Case& c : cases) {
        // All three files are written afresh on each pass, so an asset removed or spoiled by the
        // row before cannot add a second warning.
        content.Write("Heroes.json", kHeroes);
        content.Write("DataViewReward.json", kViewReward);
        content.Write("DataLevel.json", kDataLevel);
        if (c.text)
            content.Write(c.file, c.text);
        else
            std::filesystem::remove(content.path() / c.file);
        // Warnings are counted per row, so those of earlier rows must go first.
        log.Clear();
        engine::SceneManager::UnloadAll();  // a new process
        MainController& holder = MainController::CreateIfMissing(scene());
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1)
            << c.file << " " << (c.text ? c.text : "");
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.says)) << c.says;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
        const std::string file = c.file;
        // Only the spoiled asset falls back; the other two must still load in full. For
        // Heroes.json the list is empty, while gemRandom is 250 and maxIdBg 24. The default of
        // maxIdBg is 1, not 0.
        EXPECT_EQ(holder.dataViewReward.gemRandom, file == "DataViewReward.json" ? 0 : 250);
        EXPECT_EQ(holder.infoPack.dataShop.lstPackShop.size(), file == "Heroes.json" ? 0u : 3u);
        EXPECT_EQ(holder.data.maxIdBg, file == "DataLevel.json" ? 1 : 24);
    }
}

TEST_F(HomeTest, AnAssetWithAFieldOfTheWrongTypeIsOneErrorNamingItAndTheDefaults) {
    ExpectErrors();
    content.Write("DataViewReward.json", R"({"gemReward": 40, "gemRandom": "lots"})");
    content.Write("Heroes.json", R"({"dataShop": {"lstPackShop": [{"id": "one"}]}})");
    MainController& holder = MainController::CreateIfMissing(scene());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "DataViewReward: gemRandom is not"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Heroes: lstPackShop[0].id"));
    // gemReward is valid and stands before the bad gemRandom, yet its 40 must not survive: one
    // wrong field drops the whole record.
    EXPECT_EQ(holder.dataViewReward.gemReward, 0) << "a broken asset is not half read";
    EXPECT_TRUE(holder.infoPack.dataShop.lstPackShop.empty());
}

}  // namespace
}  // namespace leverleap::testing
