#pragma once
// The owner of the player's profile: gems, heroes, level progress, daily quests, the
// daily-reward calendar, the offline-reward clock, statistics and settings, each under its
// stored key (every key is spelled in StoredKeys.h). The game reads and writes the profile
// through it, but for the keys a few parts keep beside it: the sound switch, which
// AudioManager also reads ("Audio"), the calendar's pop-up flag ("claim_daily", the calendar
// and the home screen), the offline video count ("countOffline", OfflineRewardController), the
// older manager's gem counter ("Diamond", GameManager), the session's analytics counters
// (DataPrefebLogEnvent) and the kept remote values (TuloRemoteConfig).
//
// One store object lives for the whole process (it survives scene loads). It wakes when it
// is made and again at every later load of the home scene: content, first-run set-up, the
// login-day rule; on the frame after, the calendar and offline rules and the home screen's
// start-up pop-ups.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/SceneContext.h"
#include "game/rewards/DataAchievementNew.h"
#include "game/rewards/DataDailyRewardNew.h"

namespace engine {
class Scene;
}

namespace leverleap {

class GameDataController : public engine::Component {
public:
    /// The store that woke last.
    static inline engine::Ref<GameDataController>& dataController =
        sceneContext.kept.gameDataController;
    // The offline reward's last reckoning, written by CheckOfflineRewardTime.
    /// Seconds of absence one block of gems pays for: the remote value
    /// "offline_reward_time_block_secs" (0 pays nothing).
    int32_t offlineRewardBlockTimeSecs = 0;
    /// Gems a block pays: the remote value "offline_reward_gems_per_block".
    int32_t diamondPerBlock = 0;
    /// Seconds of wall-clock time since the stored offline reward day (the time away).
    int64_t offlineSeconds = 0;
    /// The quests of the content "JSON/Achievement"; loaded by LoadDataAchievementFromJSON.
    DataAchievementNew dataAchievementNew;
    /// Position in the quest list of the quest of each type; -1 where no quest has it.
    std::array<int32_t, 10> dailyQuestSort{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    /// The reward calendar of the content "JSON/DailyReward"; loaded by
    /// LoadDailyRewardFromJSON.
    DataDailyRewardNew dataDailyRewardNew;
    /// Set once the start-up pop-ups have been scheduled in this process; kept in the
    /// context's run state, which only a fresh start clears.
    static inline bool& isLoadOnStart = sceneContext.run.isLoadOnStart;

    // Seams to parts of the game that are built elsewhere, kept in the scene's context
    // (game/core/SceneContext.h), which the scene's unload clears. Each does nothing while
    // unset.
    /// The home screen's OfflineRewardButtonClick and DailyRewardButtonClick, which the
    /// first frame schedules; the home screen (MenuScreenController) installs them.
    static inline std::function<void()>& offlineRewardButtonClick =
        sceneContext.hooks.offlineRewardButtonClick;
    static inline std::function<void()>& dailyRewardButtonClick =
        sceneContext.hooks.dailyRewardButtonClick;
    /// The quest panel's SaveAll then UpdateAll; the panel installs it only while it is
    /// alive and has built its list, and removes it when it goes.
    static inline std::function<void()>& refreshDailyQuestPanel =
        sceneContext.hooks.refreshDailyQuestPanel;

    /// The store object of the home scene: made in scene (and woken) when there is none,
    /// else the surviving one, woken again. The home scene's builder calls it.
    static GameDataController& CreateOrWake(engine::Scene& scene);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool pause) override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationQuit() override;

    /// The wake-up: owns hero 20, loads the content, sets up a first run or rebuilds the
    /// quest and calendar keys, applies the login-day rule; the first-frame steps follow on
    /// the next frame.
    void WakeUp();

    // Profile and level progress.
    int GetDiamond();
    void SetGem(int diamond);
    /// Adds to the balance.
    void AddGems(int diamondAdd);
    int GetIsMine(int id);
    void SetIsMine(int id, int value);
    int GetNewCharacter(int id);
    void SetNewCharacter(int id, int value);
    int GetCharacterChoiced();
    void SetCharacterChoiced(int id);
    int GetCountViewAdsToBuyCharacter(int id);
    void SetCountViewAdsToBuyCharacter(int id, int value);
    /// Gem videos watched from the heroes screen today: the first read on a later day finds
    /// the count back at 0.
    int GetCountViewButtonReward();
    /// Stores today's count.
    void SetCountViewButtonReward(int value);
    int GetCountCharacterBuy();
    void SetCountCharacterBuy(int value);
    /// Read straight from the profile, so that parts without a store object (the social
    /// ranking) read it here too.
    static int GetLevel();
    /// Adds to the level.
    void IncreaseLevel(int value);
    int GetWave();
    void SetWave(int value);
    int GetIdBg();
    /// Adds to the background counter.
    void AddIdBg(int value);
    /// Stores the background counter; the home screen starts it again at 0 past its bound.
    static void SetIdBg(int value);
    /// 1 when "Wave" > 1, else 0, until written.
    int GetTutorialHint();
    void SetTutorialHint(int value);
    int GetNewPlayer();
    void SetNewPlayer(int value);
    int GetCountHint();
    void SetCountHint(int value);
    int GetCountleverDie();
    void SetCountleverDie(int value);
    int GetDieCount();
    /// Adds to the total deaths.
    void SetDieCount(int value);
    bool GetIsRevived();
    void SetIsRevived(bool value);
    engine::Vec2 GetPlayerRevivePos();
    void SetPlayerRevivePos(engine::Vec2 value);
    float GetPlayerReviveBound();
    void SetPlayerReviveBound(float value);
    int GetPlayerReviveScore();
    void SetPlayerReviveScore(int value);
    int GetAudio();
    void SetAudio(int value);
    std::string GetLanguageChoice();
    void SetLanguageChoice(std::string value);

    // Gem multipliers.
    int GetGemStart();
    void SetGemStart(int value);
    int GetGemDailyReward();
    void SetGemDailyReward(int value);
    int GetGemOfflineReward();
    void SetGemOfflineReward(int value);

    // Statistics: every setter adds.
    int GetCollectedCharacter();
    void SetCollectedCharacter(int value);
    int GetDailyLoginGem();
    void SetDailyLoginGem(int value);
    int GetOfflineRewardGem();
    void SetOfflineRewardGem(int value);
    int GetInGameGem();
    void SetInGameGem(int value);
    int GetWatchAdsGem();
    void SetWatchAdsGem(int value);
    int GetQuestGem();
    void SetQuestGem(int value);

    // Daily quests.
    int GetDailyQuestNumber();
    std::vector<std::string> GetDailyQuestTitle();
    std::vector<int> GetDailyQuestValue();
    void SetDailyQuestValue(const std::vector<int>& list);
    std::vector<int> GetDailyQuestCurrent();
    /// Stores the steps claimed, then re-derives targets, rewards and locks from them.
    void SetDailyQuestCurrent(const std::vector<int>& list);
    std::vector<int> GetDailyQuestMaxValue();
    std::vector<int> GetDailyQuestReward();
    std::vector<bool> GetDailyQuestLocked();
    /// The login-days, levels, deaths, heroes, videos and levers counters (types 0 to 5): the
    /// value of the quest of that type, 0 when no quest has it. The setters add num; with no
    /// quest they do nothing.
    int GetDailyQuestLoginValue();
    void SetDailyQuestLoginValue(int num);
    int GetDailyQuestPointValue();
    void SetDailyQuestPointValue(int num);
    int GetDailyQuestDieValue();
    void SetDailyQuestDieValue(int num);
    int GetDailyQuestHeroValue();
    /// Also refreshes the quest panel, when one is alive and built.
    void SetDailyQuestHeroValue(int num);
    /// Rewarded videos watched to the end, whatever they were for; the setter also
    /// refreshes the quest panel, as the heroes counter does.
    int GetDailyQuestVideoValue();
    void SetDailyQuestVideoValue(int num);
    /// Safe landings on a lever.
    int GetDailyQuestLeverValue();
    void SetDailyQuestLeverValue(int num);
    engine::DateTime GetDailyQuestOldDay();
    void SetDailyQuestOldDay(const engine::DateTime& day);

    // Daily reward calendar.
    int GetDailyRewardCurrentDay();
    /// Moves the current day on by num when that stays inside the calendar, making the new
    /// day claimable; otherwise nothing changes.
    void SetDailyRewardCurrentDay(int num);
    int GetDailyRewardMaxDay();
    std::vector<int> GetDailyRewardType();
    std::vector<int> GetDailyRewardDiamond();
    std::vector<int> GetDailyRewardHero();
    std::vector<int> GetDailyRewardClaimed();
    void SetDailyRewardClaimed(const std::vector<int>& list);
    engine::DateTime GetDailyRewardOldDay();
    void SetDailyRewardOldDay(const engine::DateTime& day);

    // Offline reward.
    int GetOfflineRewardReward();
    void SetOfflineRewardReward(int value);
    engine::DateTime GetOfflineRewardOldDay();
    void SetOfflineRewardOldDay(const engine::DateTime& moment);
    /// The latest wall-clock time the game has seen ("Latest Clock Seen"), now included:
    /// a clock moved back reads as the moment it was moved back from.
    engine::DateTime LatestClockSeen();
    /// The offline clock counts again from now, or from the latest time seen when the clock
    /// has been moved back: time once counted is never counted again.
    void RestartOfflineClock();
    bool GetOfflineRewardIsClaimed();
    void SetOfflineRewardIsClaimed(bool value);
    engine::DateTime GetDayOffline();
    void SetDayOffline(const engine::DateTime& moment);

    // Rate box.
    int GetRateBoxNeverShow();
    void SetRateBoxNeverShow(int value);
    bool GetRateBoxIsShow();
    void SetRateBoxIsShow(bool value);
    /// "rate": 1 when the player has come back home from a level (the level's end and its
    /// pause write it), 0 once the rate box has shown (the home screen).
    static int GetRate();
    static void SetRate(int value);

    // Content and rebuilding.
    /// Loads "JSON/Achievement" and sorts its quests by type.
    void LoadDataAchievementFromJSON();
    /// Loads "JSON/DailyReward".
    void LoadDailyRewardFromJSON();
    /// Rebuilds the quest keys from the content: time 0 on the first run, 1 afterwards.
    void InitDailyQuestData(int time);
    /// Rebuilds the calendar keys from the content: time 0 on the first run, 1 afterwards.
    void InitDailyRewardData(int time);

    // Day and offline rules.
    /// +1 login day once a new local calendar day has begun since the stored one.
    void CheckDailyQuestTime();
    /// On a day after the last claim: the calendar may open again, and moves on by one day
    /// when the current day was claimed.
    void CheckDailyRewardTime();
    /// The pending offline gems for the time since "Offline Reward Old Day", capped.
    void CheckOfflineRewardTime();

    /// Deletes the whole profile and reloads the home scene, which sets it up afresh.
    void Delete();

private:
    void FirstFrame();
    void LeaveForeground();
    int QuestCounter(int type);
    void AddToQuestCounter(int type, int num);
    engine::DateTime ReadDateTime(std::string_view key);

    /// Awake has run and FirstFrame not yet: set by Awake, cleared by FirstFrame (from Start
    /// or the first Update, whichever comes first).
    bool m_firstFramePending = false;
};

}  // namespace leverleap
