/*
 * Turns the hero document into a table and answers lookups in it. Load hands the parsed JSON to
 * FromJson, which reads each hero with its grants through one ContentReader and range-checks
 * enumerations with ReadEnum. Problems are gathered on the way and judged at the end, so a caller
 * gets either the whole reading or an empty table. Hero and StarterIds both count by position, not
 * by the stored id.
 */
#include "game/heroes/DataHeros.h"

#include "engine/core/Log.h"
#include "game/profile/ContentReader.h"

namespace leverleap {

const char* AnimationName(TypeAnim anim) {
    static const char* const names[] = {"action5", "action6", "action7", "action8",
                                        "action9", "sad6",    "sad7"};
    // The enumeration's integer is the index, so the order of the names matters: 5 gives "sad6".
    // FromJson's upper limit of 6 for nameAnim matches these seven entries and must grow with
    // them.
    auto i = static_cast<size_t>(anim);
    return i < std::size(names) ? names[i] : "action5";
}

namespace {

// An enumeration stored as its integer; a value outside 0..last is malformed content.
template <class Enum>
void ReadEnum(ContentReader& reader, const nlohmann::json& object, const char* name,
              const std::string& where, int32_t last, Enum& out, std::string& problem) {
    // Starts as the present value of out, which therefore stands if Read assigns nothing.
    int32_t value = static_cast<int32_t>(out);
    reader.Read(object, name, where, value);
    if (value >= 0 && value <= last) {
        out = static_cast<Enum>(value);
    } else if (problem.empty()) {
        // Only the first bad value is kept, such as "lstPackShop[0].typeBuy is 6, not one of
        // 0..5"; out keeps its earlier value.
        problem = where + "." + name + " is " + std::to_string(value) + ", not one of 0.." +
                  std::to_string(last);
    }
}

}  // namespace

DataHeros DataHeros::FromJson(const nlohmann::json& json, std::string_view resource) {
    ContentReader reader{std::string(resource)};
    DataHeros data;
    std::string enumProblem;  // the first enumeration out of range
    const nlohmann::json* shop = nullptr;
    if (reader.IsObject(json, "the top level") && json.contains("dataShop") &&
        reader.IsObject(json["dataShop"], "dataShop"))
        shop = &json["dataShop"];
    const nlohmann::json* list = shop ? reader.Array(*shop, "lstPackShop", "dataShop") : nullptr;
    const size_t count = list ? reader.Bounded(*list, "dataShop.lstPackShop", kMaxHeroes) : 0;
    for (size_t i = 0; i < count; ++i) {
        const std::string where = "lstPackShop[" + std::to_string(i) + "]";
        const nlohmann::json& item = (*list)[i];
        // Stops instead of skipping: leaving out one entry would shift each later hero to a lower
        // id.
        if (!reader.IsObject(item, where)) break;
        PackShop pack;
        reader.Read(item, "id", where, pack.id);
        reader.Read(item, "imgButtonBuy", where, pack.imgButtonBuy);
        reader.Read(item, "namePack", where, pack.namePack);
        ReadEnum(reader, item, "typeBuy", where, 5, pack.typeBuy, enumProblem);
        reader.Read(item, "price", where, pack.price);
        ReadEnum(reader, item, "nameAnim", where, 6, pack.nameAnim, enumProblem);
        if (const nlohmann::json* grants = reader.Array(item, "lstReturn", where)) {
            const size_t grantCount = reader.Bounded(*grants, where + ".lstReturn", kMaxGrants);
            for (size_t g = 0; g < grantCount; ++g) {
                const std::string at = where + ".lstReturn[" + std::to_string(g) + "]";
                if (!reader.IsObject((*grants)[g], at)) break;
                ItemBuy grant;
                ReadEnum(reader, (*grants)[g], "typeItemBuy", at, 1, grant.typeItemBuy,
                         enumProblem);
                reader.Read((*grants)[g], "idItem", at, grant.idItem);
                reader.Read((*grants)[g], "valueReturn", at, grant.valueReturn);
                pack.lstReturn.push_back(grant);
            }
        }
        // A mismatch is only warned about, and the record keeps its stored id: a hero with id 5 at
        // index 2 is still reached as Hero(3).
        if (pack.id != static_cast<int32_t>(i) + 1)
            engine::Log::Warning("content: " + std::string(resource) + ": " + where + ".id is " +
                                 std::to_string(pack.id) + "; heroes are found by position, as " +
                                 std::to_string(i + 1));
        data.dataShop.lstPackShop.push_back(std::move(pack));
    }
    if (!reader.ok()) {
        reader.ReportProblem();
        return {};
    }
    // Checked after the reader's own problems, so that a document with both kinds gets a single
    // report.
    if (!enumProblem.empty()) {
        engine::Log::Error("content: " + std::string(resource) + ": " + enumProblem +
                           "; it is left empty");
        return {};
    }
    return data;
}

DataHeros DataHeros::Load(std::string_view resource) {
    auto json = ContentReader::Load(resource);
    return json ? FromJson(*json, resource) : DataHeros{};
}

const PackShop* DataHeros::Hero(int id) const {
    const auto& list = dataShop.lstPackShop;
    // Tested before the cast, since id 0 would otherwise wrap to a huge index. With 20 heroes, ids
    // 1 to 20 map to indexes 0 to 19, and 21 gives nullptr. The pointer returned is into the
    // table's vector, so it must not outlive the table or a change to the list.
    if (id < 1 || id > static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(id - 1)];
}

std::vector<int> DataHeros::StarterIds() const {
    std::vector<int> ids;
    const auto& list = dataShop.lstPackShop;
    // Ids come from positions so that they agree with Hero: starters at indexes 0 and 3 give 1 and
    // 4.
    for (size_t p = 0; p < list.size(); ++p)
        if (list[p].typeBuy == TypeBuy::starter) ids.push_back(static_cast<int>(p) + 1);
    return ids;
}

}  // namespace leverleap
