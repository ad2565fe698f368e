// The content reader's bounds and its memory of what it parsed: content with every list at
// its bound, written as the shipped files are, is within the size the game reads; a file
// read again is parsed again when its text changed, however little and however soon.

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/heroes/DataHeros.h"
#include "game/profile/ContentReader.h"
#include "game/rewards/DataAchievementNew.h"
#include "game/rewards/DataDailyRewardNew.h"
#include "support/TempDir.h"

namespace leverleap::testing {
namespace {

const std::filesystem::path kContent = LEVERLEAP_TEST_CONTENT_DIR;

class ContentReaderTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Resources::SetRoot(content.path()); }
    void TearDown() override { engine::Resources::SetRoot(previous); }
    const std::filesystem::path previous = engine::Resources::root();
    TempDir content;
};

// The shipped files' entries repeated to the bounds, one entry a line as they are written.
std::string Lines(size_t n, const std::string& entry) {
    std::string out = "[\n";
    for (size_t i = 0; i < n; ++i) out += "        " + entry + (i + 1 < n ? ",\n" : "\n");
    return out + "    ]";
}

TEST_F(ContentReaderTest, ContentWithEveryListAtItsBoundIsWithinTheSizeRead) {
    std::string grants;
    for (size_t g = 0; g < DataHeros::kMaxGrants; ++g)
        grants +=
            std::string(g ? ", " : "") + R"({"typeItemBuy": 0, "idItem": 100, "valueReturn": 1})";
    content.Write("Heroes.json",
                  R"({"dataShop": {"lstPackShop": )" +
                      Lines(DataHeros::kMaxHeroes,
                            R"({"id": 100, "namePack": "Gentleman", "imgButtonBuy": "btn_gem", )"
                            R"("typeBuy": 0, "price": 300, "nameAnim": 1, "lstReturn": [)" +
                                grants + "]}") +
                      "}}");
    std::string steps;
    for (size_t s = 0; s < DataAchievementNew::kMaxSteps; ++s)
        steps += std::string(s ? ",\n                " : "") +
                 R"({"dailyQuestMaxValue": 100, "dailyQuestReward": 200})";
    content.Write("JSON/Achievement.json",
                  R"({"lstAchievement": )" +
                      Lines(DataAchievementNew::kMaxQuests,
                            R"({"type": 1, "dailyQuestTitle": "Pass {0:level;levels}", )"
                            R"("dailyQuestValue": 0, "dailyQuestCurrent": 0, "isLocked": false, )"
                            R"("lstAchievementStep": [)" +
                                steps + "]}") +
                      "}");
    content.Write(
        "JSON/DailyReward.json",
        R"({"dailyRewardCurrentDay": 0, "lstEachDayReward": )" +
            Lines(
                DataDailyRewardNew::kMaxDays,
                R"({"day": 100, "dailyRewardType": 1, "dailyRewardDiamond": 100, "dailyRewardHero": 24})") +
            "}");
    engine::Log::Capture log;
    EXPECT_EQ(DataHeros::Load("Heroes").dataShop.lstPackShop.size(), DataHeros::kMaxHeroes);
    EXPECT_EQ(DataAchievementNew::Load("JSON/Achievement").lstAchievement.size(),
              DataAchievementNew::kMaxQuests);
    EXPECT_EQ(DataDailyRewardNew::Load("JSON/DailyReward").lstEachDayReward.size(),
              DataDailyRewardNew::kMaxDays);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(ContentReaderTest, AFileReadAgainIsParsedAgainWhenItsTextChanged) {
    content.Write("DataViewReward.json", R"({"gemReward": 30})");
    std::string error;
    auto first = ContentReader::Load("DataViewReward", error);
    ASSERT_TRUE(first) << error;
    EXPECT_EQ((*first)["gemReward"], 30);
    // The same size, at once (within the file system's time stamps' grain).
    content.Write("DataViewReward.json", R"({"gemReward": 31})");
    auto second = ContentReader::Load("DataViewReward", error);
    ASSERT_TRUE(second) << error;
    EXPECT_EQ((*second)["gemReward"], 31);
    // Broken now: refused, not the text parsed before.
    content.Write("DataViewReward.json", R"({"gemReward": 3)");
    EXPECT_FALSE(ContentReader::Load("DataViewReward", error));
    // The same name under another root is another file.
    TempDir other;
    other.Write("DataViewReward.json", R"({"gemReward": 31})");
    engine::Resources::SetRoot(other.path());
    auto elsewhere = ContentReader::Load("DataViewReward", error);
    ASSERT_TRUE(elsewhere) << error;
    other.Write("DataViewReward.json", R"({"gemReward": 32})");
    EXPECT_EQ((*ContentReader::Load("DataViewReward", error))["gemReward"], 32);
    engine::Resources::SetRoot(content.path());
    content.Write("DataViewReward.json", R"({"gemReward": 31})");
    EXPECT_EQ((*ContentReader::Load("DataViewReward", error))["gemReward"], 31);
}

}  // namespace
}  // namespace leverleap::testing
