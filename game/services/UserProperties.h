#pragma once
// The player's standing as analytics user properties, each the decimal text of a stored
// total.

namespace leverleap {

struct UserProperties {
    /// "die_count": every death of the player.
    static void SetDieCount();
    /// "level": the level now played.
    static void SetLevelNow(int value);
    /// "collected_characters": heroes collected.
    static void SetCollectedCharacters();
    /// "collected_gems": gems from the calendar, offline time, levels and quests together
    /// (video gems are not part of it).
    static void SetCollectedGem();
    /// Each of these first brings "collected_gems" up to date, then sets its own total.
    static void SetDailyLoginGem();
    static void SetOfflineRewardGem();
    static void SetInGameGem();
    static void SetQuestGem();
    /// "watch_ads_gems" alone.
    static void SetWatchAdsGem();
};

}  // namespace leverleap
