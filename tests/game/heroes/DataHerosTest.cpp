// Reading the hero table.

#include "game/heroes/DataHeros.h"
#include "support/HeadlessTest.h"

namespace leverleap::testing {
namespace {

using nlohmann::json;

// These tests feed hand-written JSON to DataHeros::FromJson and check both the parsed table and
// what reached the log. A readable table logs no error, a malformed one comes back without rows
// and with one error, and a misplaced id brings a warning while the rows stay.
class DataHerosTest : public HeadlessTest {};

TEST_F(DataHerosTest, ReadsEveryFieldAndKeepsInitialValuesForMissingOnes) {
    auto data = DataHeros::FromJson(json::parse(R"({"dataShop": {"lstPackShop": [
        {"id": 1, "namePack": "Ninja", "imgButtonBuy": "btn_gem", "typeBuy": 0, "price": 300,
         "nameAnim": 6, "lstReturn": [{"typeItemBuy": 0, "idItem": 1, "valueReturn": 0}],
         "somethingNew": true},
        {"id": 2, "namePack": "Pirate", "typeBuy": 1, "price": 3}]}})"),
                                    "Heroes");
    ASSERT_EQ(data.dataShop.lstPackShop.size(), 2u);
    const PackShop& ninja = data.dataShop.lstPackShop[0];
    EXPECT_EQ(ninja.namePack, "Ninja");
    EXPECT_EQ(ninja.typeBuy, TypeBuy::openRandom);
    // The JSON holds the enum's number, here 6, and AnimationName turns it into the animation's
    // name.
    EXPECT_EQ(std::string(AnimationName(ninja.nameAnim)), "sad7");
    ASSERT_EQ(ninja.lstReturn.size(), 1u);
    EXPECT_EQ(ninja.lstReturn[0].idItem, 1);
    const PackShop& pirate = data.dataShop.lstPackShop[1];
    EXPECT_EQ(pirate.typeBuy, TypeBuy::ads);
    EXPECT_EQ(pirate.nameAnim, TypeAnim::action5) << "missing: the initial value";
    EXPECT_TRUE(pirate.lstReturn.empty());
    // Neither the unknown key "somethingNew" nor the fields left out of the second row count as
    // errors.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(DataHerosTest, MalformedTablesAreEmptyWithOneErrorLine) {
    ExpectErrors();
    struct Case {
        const char* text;
        const char* says;
    };
    // The cases break the table at ever deeper levels, and the expected text names the place, with
    // zero-based indexes such as lstPackShop[0].
    const Case cases[] = {
        {R"([1, 2])", "top level"},
        {R"({"dataShop": 5})", "dataShop"},
        {R"({"dataShop": {"lstPackShop": {"id": 1}}})", "lstPackShop is not an array"},
        {R"({"dataShop": {"lstPackShop": [{"id": "one"}]}})", "lstPackShop[0].id"},
        {R"({"dataShop": {"lstPackShop": [{"id": 1, "typeBuy": 9}]}})",
         "typeBuy is 9, not one of 0..5"},
        {R"({"dataShop": {"lstPackShop": [{"id": 1, "nameAnim": -1}]}})", "nameAnim is -1"},
        {R"({"dataShop": {"lstPackShop": [{"id": 1, "lstReturn": [{"typeItemBuy": 2}]}]}})",
         "lstReturn[0].typeItemBuy"},
    };
    for (const Case& c : cases) {
        // Clearing the log first makes the count of 1 below belong to this case alone.
        log.Clear();
        auto data = DataHeros::FromJson(json::parse(c.text), "Heroes");
        EXPECT_TRUE(data.dataShop.lstPackShop.empty()) << c.text;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << c.text;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.says)) << c.text;
    }
}

TEST_F(DataHerosTest, AnIdOutOfPlaceIsAWarningAndTheTableStays) {
    auto data = DataHeros::FromJson(
        json::parse(R"({"dataShop": {"lstPackShop": [{"id": 1}, {"id": 5}]}})"), "Heroes");
    EXPECT_EQ(data.dataShop.lstPackShop.size(), 2u);
    // Ids follow position, starting from 1, so the row at index 1 should carry id 2 and the 5 is
    // reported.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "lstPackShop[1].id is 5"));
}

}  // namespace
}  // namespace leverleap::testing
