#include "game/home/MainController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/profile/ContentReader.h"
#include "game/services/AdMobInitScript.h"
#include "game/services/VideoRewards.h"

namespace leverleap {

using namespace engine;

namespace {

// The assets are editor content: a build that lacks one still plays, with the record's
// defaults, and says so once. They are read as all content is, a file too large included.
std::optional<nlohmann::json> LoadAsset(std::string_view resource, const char* fallback) {
    std::string error;
    auto json = ContentReader::Load(resource, error);
    if (!json) Log::Warning("content: " + error + "; " + fallback);
    return json;
}

}  // namespace

void MainController::Awake() {
    instance = this;
    DontDestroyOnLoad(gameObject());
    if (!adsController) adsController = gameObject().GetComponent<VideoRewards>();
    Init();
}

void MainController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void MainController::Init() {
    if (VideoRewards* ads = adsController.get()) ads->InitRewardVideo();
}

DataViewReward MainController::LoadDataViewReward(std::string_view resource) {
    const char* fallback = "the heroes screen offers no gem videos and its limits are 0";
    auto json = LoadAsset(resource, fallback);
    if (!json) return {};
    ContentReader reader{std::string(resource)};
    DataViewReward limits;
    reader.Read(*json, "maxViewRewardButtonOnDay", "", limits.maxViewRewardButtonOnDay);
    reader.Read(*json, "maxcharacterBuyOnDay", "", limits.maxcharacterBuyOnDay);
    reader.Read(*json, "gemReward", "", limits.gemReward);
    reader.Read(*json, "gemRandom", "", limits.gemRandom);
    if (!reader.ok()) {
        reader.ReportProblem();
        return {};
    }
    return limits;
}

DataHeros MainController::LoadHeroes(std::string_view resource) {
    auto json = LoadAsset(resource, "the hero table is empty");
    // A document of the wrong shape is reported by the table's own reader, once.
    return json ? DataHeros::FromJson(*json, resource) : DataHeros{};
}

DataLevel MainController::LoadDataLevel() {
    std::string error;
    if (auto data = DataLevel::Load(&error)) return *data;
    Log::Warning("content: " + error + "; one level and one background are used");
    return DataLevel::Unread();
}

MainController& MainController::Instantiate(Scene& scene) {
    // The holder's fields are set before it wakes, as a prefab's are.
    AwakeBatch batch;
    GameObject& holder = scene.CreateObject("MainController");
    holder.AddComponent<AdMobInitScript>();
    holder.AddComponent<VideoRewards>();
    auto& main = holder.AddComponent<MainController>();
    main.dataViewReward = LoadDataViewReward();
    main.infoPack = LoadHeroes();
    main.data = LoadDataLevel();
    instance = main;  // a second look-up before the batch ends finds this one
    return main;
}

MainController& MainController::CreateIfMissing(Scene& scene) {
    if (MainController* alive = instance.get()) return *alive;
    return Instantiate(scene);
}

}  // namespace leverleap
