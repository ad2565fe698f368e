#pragma once
// Home-screen sessions for the kill tests: what the shipped content pays and charges, a
// scripted session of claims, purchases and a hero choice planned from the profile it starts
// on, and the bookkeeping a profile must keep whatever moment a kill came at.
//
// A store here is the JSON of a state dump's "store" (arrays decoded), or a profile on disk
// read into the same form, so that checkpoints and profiles compare alike.

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/store/ArrayCodec.h"
#include "engine/store/SettingValue.h"
#include "game/profile/StoredKeys.h"

namespace leverleap::testing {

using StoreJson = nlohmann::json;

inline int StoreInt(const StoreJson& s, const std::string& key, int fallback = 0) {
    auto it = s.find(key);
    return it != s.end() && it->is_number() ? it->get<int>() : fallback;
}

inline std::vector<int> StoreInts(const StoreJson& s, const std::string& key) {
    auto it = s.find(key);
    if (it == s.end() || !it->is_array()) return {};
    std::vector<int> out;
    for (const auto& v : *it) out.push_back(v.is_number() ? v.get<int>() : 0);
    return out;
}

inline int At(const std::vector<int>& list, size_t i, int fallback = 0) {
    return i < list.size() ? list[i] : fallback;
}

/// A profile read from disk, in the form of a state dump's store.
inline StoreJson StoreOf(const engine::SettingsMap& values) {
    StoreJson out = StoreJson::object();
    for (const auto& [key, value] : values) out[key] = engine::ArrayCodec::ToJson(value);
    return out;
}

/// What the shipped content pays and charges.
struct HomeContent {
    enum BuyType { kOpenRandom = 0, kAds = 1, kStarter = 2, kSealed = 3, kDiamond = 4, kDaily = 5 };
    struct Hero {
        int id = 0, typeBuy = 0, price = 0;
    };
    struct Day {
        int type = 0, gems = 0, hero = 0;
    };
    std::vector<Hero> heroes;  // position id - 1
    std::vector<Day> days;
    std::vector<int> questType;                                // by quest position
    std::vector<std::vector<std::pair<int, int>>> questSteps;  // (target, gems)
    std::vector<bool> questLocked;
    int gemRandom = 0, gemReward = 0, maxCharacterBuy = 0;
    static constexpr int kVideoLimit = 30;   // the built-in "daily_reward_limit"
    static constexpr int kOfflineCap = 720;  // the built-in offline cap, 1 gem per 120 s
    static constexpr int kOfflineBlock = 120;

    static HomeContent Load(const std::string& dir) {
        HomeContent c;
        auto heroes = engine::ReadJsonFile(dir + "/Heroes.json");
        auto view = engine::ReadJsonFile(dir + "/DataViewReward.json");
        auto days = engine::ReadJsonFile(dir + "/JSON/DailyReward.json");
        auto quests = engine::ReadJsonFile(dir + "/JSON/Achievement.json");
        if (!heroes || !view || !days || !quests) return c;
        for (const auto& r : (*heroes)["dataShop"]["lstPackShop"])
            c.heroes.push_back(
                {r["id"].get<int>(), r["typeBuy"].get<int>(), r["price"].get<int>()});
        for (const auto& d : (*days)["lstEachDayReward"])
            c.days.push_back({d["dailyRewardType"].get<int>(), d["dailyRewardDiamond"].get<int>(),
                              d["dailyRewardHero"].get<int>()});
        for (const auto& a : (*quests)["lstAchievement"]) {
            c.questType.push_back(a["type"].get<int>());
            c.questLocked.push_back(a["isLocked"].get<bool>());
            c.questSteps.emplace_back();
            for (const auto& s : a["lstAchievementStep"])
                c.questSteps.back().emplace_back(s["dailyQuestMaxValue"].get<int>(),
                                                 s["dailyQuestReward"].get<int>());
        }
        c.gemRandom = (*view)["gemRandom"].get<int>();
        c.gemReward = (*view)["gemReward"].get<int>();
        c.maxCharacterBuy = (*view)["maxcharacterBuyOnDay"].get<int>();
        return c;
    }
    bool loaded() const { return !heroes.empty() && !days.empty() && !questSteps.empty(); }

    int QuestOf(int type) const {
        for (size_t i = 0; i < questType.size(); ++i)
            if (questType[i] == type) return static_cast<int>(i);
        return -1;
    }
    /// Heroes that only a claim of the calendar gives.
    bool CalendarHero(int id) const {
        for (const Day& d : days)
            if (d.type == 1 && d.hero == id) return true;
        return false;
    }
    /// What owning this hero cost in gems, as the sessions buy: the box for its heroes, the
    /// card's price for gem cards, nothing otherwise.
    int CostOf(const Hero& h) const {
        if (h.typeBuy == kOpenRandom) return gemRandom;
        if (h.typeBuy == kDiamond) return h.price;
        return 0;
    }
};

inline bool Owned(const StoreJson& s, int id) {
    return StoreInt(s, keys::PerHero(keys::IS_MINE, id)) == 1;
}

/// One home session, planned from the profile it starts on.
struct HomePlan {
    std::string script;
    double seconds = 0;
    struct Op {
        double at;           // script time of the press that does it
        std::string marker;  // text of the event line the operation logs in its frame
    };
    std::vector<Op> ops;
    std::vector<std::string> checkpoints;  // state dumps after trips to the background
    // The most each record may grow by in this session.
    int offlineGems = 0, calendarGems = 0, calendarDays = 0, videoGems = 0, questGems = 0;
    std::set<int> newHeroes;  // heroes it may come to own (the box: any of its candidates)
    int choice = 0;           // the hero it selects, 0 for none
};

/// Plans a session at `clock` on the profile `before` (empty: a fresh one): the offline reward
/// taken, the calendar's day claimed, a gem card bought and that hero (or another) chosen, a
/// gem video and a video toward a hero watched, the random box opened, a reached quest
/// step claimed — each only when the profile says it can be, so that every press finds its
/// button. After each group, a trip to the background and a state dump named
/// checkpointPrefix + number + ".json".
inline HomePlan PlanHomeSession(const HomeContent& c, const StoreJson& before,
                                const engine::DateTime& clock,
                                const std::string& checkpointPrefix) {
    HomePlan plan;
    std::ostringstream script;
    script.setf(std::ios::fixed);
    script.precision(2);
    double t = 0.1;
    auto line = [&](double at, const std::string& rest) {
        script << "{\"at\": " << at << ", " << rest << "}\n";
    };
    auto click = [&](const std::string& target) {
        line(t, "\"click\": \"" + target + "\"");
        t += 0.1;
    };
    auto op = [&](const std::string& target, const std::string& marker) {
        plan.ops.push_back({t, marker});
        click(target);
    };
    auto checkpoint = [&] {
        line(t, R"("app": "pause")");
        line(t + 0.02, R"("app": "resume")");
        const std::string file =
            checkpointPrefix + std::to_string(plan.checkpoints.size()) + ".json";
        line(t + 0.05, "\"dump\": \"" + file + "\"");
        plan.checkpoints.push_back(file);
        t += 0.1;
    };
    const std::string card = "Canvas/panleShop/scrollView/scrollContent/row/Card";

    StoreJson s = before;  // what the session will have stored, step by step
    const bool fresh = !s.contains(keys::IsGameStartForTheFirstTime);
    int gems = StoreInt(s, keys::DIAMOND);
    int collected = 0;  // heroes it acquires

    // The offline reward, shown at start-up when gems are pending.
    if (!fresh) {
        auto stamp = engine::DateTime::Parse(s.value(keys::OfflineRewardOldDay, ""));
        const int64_t away = stamp ? engine::SecondsBetween(*stamp, clock) : 0;
        plan.offlineGems = static_cast<int>(
            std::clamp<int64_t>(away / HomeContent::kOfflineBlock, 0, HomeContent::kOfflineCap));
    }
    if (plan.offlineGems > 0) {
        op("btnClose", "claim_offline_reward");
        gems += plan.offlineGems;
    }

    // The calendar: the day rule, then a claim of the day it makes claimable.
    std::vector<int> claimed = StoreInts(s, keys::DailyRewardClaimed);
    if (fresh) {
        claimed.assign(c.days.size(), -1);
        if (!claimed.empty()) claimed[0] = 0;
    }
    int current = StoreInt(s, keys::DailyRewardCurrentDay);
    bool calendarShown = StoreInt(s, keys::claim_daily) == 0;
    if (auto last = engine::DateTime::Parse(s.value(keys::DailyRewardOldDay, ""))) {
        if (engine::SecondsBetween(*last, clock.Date()) >= 86400) {
            calendarShown = true;
            if (At(claimed, static_cast<size_t>(current)) == 1 &&
                current + 1 < static_cast<int>(c.days.size()))
                claimed[static_cast<size_t>(++current)] = 0;
        }
    }
    t = std::max(t, 0.2);
    if (calendarShown) {
        if (At(claimed, static_cast<size_t>(current), -1) == 0) {
            const HomeContent::Day& day = c.days[static_cast<size_t>(current)];
            op("DailyRewardClaimButton " + std::to_string(current), "claim_daily_reward");
            plan.calendarDays = 1;
            if (day.type == 0) {
                plan.calendarGems = day.gems;
                gems += day.gems;
            } else {
                plan.newHeroes.insert(day.hero);
                s[keys::PerHero(keys::IS_MINE, day.hero)] = 1;
                ++collected;
            }
        }
        line(t, R"("key": "Escape")");  // the calendar closed
        t += 0.1;
    }
    checkpoint();

    // The heroes screen.
    click("HeroesButtonlick");
    int bought = StoreInt(s, keys::COUNT_CHARACTERBUY);
    for (const HomeContent::Hero& h : c.heroes) {
        if (h.typeBuy != HomeContent::kDiamond || Owned(s, h.id) || h.price > gems ||
            bought >= c.maxCharacterBuy)
            continue;
        op(card + std::to_string(h.id) + "/Controls/infoDiamond/btnBuyDiamond",
           "collected_characters");
        gems -= h.price;
        ++bought;
        ++collected;
        s[keys::PerHero(keys::IS_MINE, h.id)] = 1;
        plan.newHeroes.insert(h.id);
        plan.choice = h.id;
        break;
    }
    if (!plan.choice) {
        // Another owned hero than the selected one: the default hero, else the first owned.
        const int selected = StoreInt(s, keys::CHARACTER_CHOICED, 20);
        plan.choice = selected != 20 ? 20 : 0;
        for (const HomeContent::Hero& h : c.heroes)
            if (!plan.choice && h.id != selected && Owned(before, h.id)) plan.choice = h.id;
    }
    if (plan.choice) op(card + std::to_string(plan.choice) + "/Controls/imgSET", "\"Set\"");
    checkpoint();

    // Videos: one for gems, one toward a video hero. A video loads a second after the last.
    double videoReady = 1.05;
    auto watch = [&](const std::string& target, const std::string& marker) {
        t = std::max(t, videoReady);
        click(target);
        plan.ops.push_back({t, marker});
        line(t, R"("ad": "finish")");
        t += 0.1;
        videoReady = t + 1.05;
    };
    // The day's count of gem videos: a count stored on an earlier day reads as 0.
    const bool countedToday =
        s.value(keys::COUNT_VIEWBUTTON_REWARD_DAY, std::string()) == clock.Date().ToIso();
    if ((countedToday ? StoreInt(s, keys::COUNT_VIEWBUTTON_REWARD) : 0) <=
        HomeContent::kVideoLimit) {
        watch("OnClickVideoReward", "watchGem");
        plan.videoGems = c.gemReward;
        gems += c.gemReward;
    }
    for (const HomeContent::Hero& h : c.heroes) {
        if (h.typeBuy != HomeContent::kAds || Owned(s, h.id) || bought >= c.maxCharacterBuy)
            continue;
        watch(card + std::to_string(h.id) + "/Controls/infoVideo/btnBuyVideo", "watchByCharacter");
        if (StoreInt(s, keys::PerHero(keys::COUNT_VIEWADSCHARACTER, h.id)) + 1 >= h.price) {
            ++bought;
            ++collected;
            plan.newHeroes.insert(h.id);
        }
        break;
    }
    checkpoint();

    // The random box, last on this screen: its reveal moves the strip.
    std::vector<int> candidates;
    for (const HomeContent::Hero& h : c.heroes)
        if (h.typeBuy == HomeContent::kOpenRandom && !Owned(s, h.id)) candidates.push_back(h.id);
    if (!candidates.empty() && gems >= c.gemRandom) {
        op("OpenRandomButtonClick", "open_random_character");
        click("btnClaim");
        gems -= c.gemRandom;
        ++collected;
        plan.newHeroes.insert(candidates.begin(), candidates.end());
    }
    click("BackButtonClick");
    checkpoint();

    // Quests: the first reached step (a claim's pop-up covers the list for two seconds).
    std::vector<int> value = StoreInts(s, keys::DailyQuestValue);
    std::vector<int> done = StoreInts(s, keys::DailyQuestDone);
    value.resize(c.questSteps.size(), 0);
    done.resize(c.questSteps.size(), 0);
    const int login = c.QuestOf(0), heroes = c.QuestOf(3);
    if (fresh && login >= 0) value[static_cast<size_t>(login)] = 1;
    if (auto day = engine::DateTime::Parse(s.value(keys::DailyQuestOldDay, "")); day && login >= 0)
        if (engine::SecondsBetween(*day, clock) >= 86400) ++value[static_cast<size_t>(login)];
    if (heroes >= 0) value[static_cast<size_t>(heroes)] += collected;
    click("QuestButtonClick");
    for (size_t i = 0; i < c.questSteps.size(); ++i) {
        if (c.questLocked[i] || done[i] >= static_cast<int>(c.questSteps[i].size()) ||
            value[i] < c.questSteps[i][static_cast<size_t>(done[i])].first)
            continue;
        op("DailyQuestClaimButton " + std::to_string(i), "finish_achievement");
        plan.questGems = c.questSteps[i][static_cast<size_t>(done[i])].second;
        break;
    }
    click("DailyQuestExitButton");
    checkpoint();
    plan.seconds = t + 0.2;
    plan.script = script.str();
    return plan;
}

/// The profile's own bookkeeping, whatever moment it was left at: the gems equal what was
/// credited less what was spent, and every credit and purchase is stored with its record.
/// One line per disagreement.
inline std::vector<std::string> LedgerFaults(const HomeContent& c, const StoreJson& s) {
    std::vector<std::string> faults;
    // A fresh profile killed before its first commit holds nothing: the next start is a first
    // run again, and nothing was credited or spent.
    if (s.empty()) return faults;
    auto fault = [&](const std::string& what) { faults.push_back(what); };
    const int diamond = StoreInt(s, keys::DIAMOND);
    const int daily = StoreInt(s, keys::DAILY_LOGIN_GEM), quest = StoreInt(s, keys::QUEST_GEM);
    const int offline = StoreInt(s, keys::OFFLINE_REWARD_GEM),
              video = StoreInt(s, keys::WATCH_ADS_GEM);
    int spent = 0, collectedHeroes = 0, boughtHeroes = 0;
    for (const HomeContent::Hero& h : c.heroes) {
        if (!Owned(s, h.id)) {
            if (h.typeBuy == HomeContent::kAds &&
                StoreInt(s, keys::PerHero(keys::COUNT_VIEWADSCHARACTER, h.id)) >= h.price)
                fault("hero " + std::to_string(h.id) + ": its videos were watched, not owned");
            continue;
        }
        spent += c.CostOf(h);
        if (h.typeBuy != HomeContent::kStarter) ++collectedHeroes;
        if (h.typeBuy == HomeContent::kDiamond || h.typeBuy == HomeContent::kAds) ++boughtHeroes;
        if (h.typeBuy == HomeContent::kAds &&
            StoreInt(s, keys::PerHero(keys::COUNT_VIEWADSCHARACTER, h.id)) < h.price)
            fault("hero " + std::to_string(h.id) + ": owned with too few videos watched");
    }
    if (diamond != daily + quest + offline + video - spent)
        fault("gems " + std::to_string(diamond) + " != calendar " + std::to_string(daily) +
              " + quests " + std::to_string(quest) + " + offline " + std::to_string(offline) +
              " + videos " + std::to_string(video) + " - heroes bought " + std::to_string(spent));
    if (diamond < 0) fault("a negative gem balance");

    // The calendar: claimed days a run of 1s, each paid.
    const std::vector<int> claimed = StoreInts(s, keys::DailyRewardClaimed);
    int calendarGems = 0;
    bool past = false;
    for (size_t d = 0; d < claimed.size() && d < c.days.size(); ++d) {
        if (claimed[d] == 1 && past)
            fault("calendar day " + std::to_string(d) + " claimed after a gap");
        if (claimed[d] != 1) past = true;
        const HomeContent::Day& day = c.days[d];
        if (day.type == 0 && claimed[d] == 1) calendarGems += day.gems;
        if (day.type == 1 && (claimed[d] == 1) != Owned(s, day.hero))
            fault("calendar day " + std::to_string(d) + " claimed " + std::to_string(claimed[d]) +
                  " but hero " + std::to_string(day.hero) + " owned " +
                  std::to_string(Owned(s, day.hero)));
    }
    if (daily != calendarGems)
        fault("calendar gems " + std::to_string(daily) + " != the claimed days' " +
              std::to_string(calendarGems));

    // Quests: the gems of every claimed step, each step reached, targets following the steps.
    const std::vector<int> value = StoreInts(s, keys::DailyQuestValue);
    const std::vector<int> done = StoreInts(s, keys::DailyQuestDone);
    const std::vector<int> target = StoreInts(s, keys::DailyQuestMaxValue);
    int questGems = 0;
    for (size_t i = 0; i < c.questSteps.size() && i < done.size(); ++i) {
        const auto& steps = c.questSteps[i];
        for (int step = 0; step < done[i] && step < static_cast<int>(steps.size()); ++step) {
            questGems += steps[static_cast<size_t>(step)].second;
            if (At(value, i) < steps[static_cast<size_t>(step)].first)
                fault("quest " + std::to_string(i) + " step " + std::to_string(step) +
                      " claimed at " + std::to_string(At(value, i)));
        }
        if (!steps.empty()) {
            const size_t next =
                std::min<size_t>(static_cast<size_t>(std::max(done[i], 0)), steps.size() - 1);
            if (At(target, i) != steps[next].first)
                fault("quest " + std::to_string(i) + " target " + std::to_string(At(target, i)) +
                      " after " + std::to_string(done[i]) + " steps");
        }
    }
    if (quest != questGems)
        fault("quest gems " + std::to_string(quest) + " != the claimed steps' " +
              std::to_string(questGems));

    // Heroes and videos.
    // The gem videos are counted per day: the video gems are whole videos' worth, at least
    // the day's count of them (each session's share is checked by the kill test).
    if (video % c.gemReward != 0 ||
        video < c.gemReward * StoreInt(s, keys::COUNT_VIEWBUTTON_REWARD))
        fault("video gems " + std::to_string(video) + " for " +
              std::to_string(StoreInt(s, keys::COUNT_VIEWBUTTON_REWARD)) + " videos today");
    if (StoreInt(s, keys::COLLECTED_CHARACTER) != collectedHeroes)
        fault("heroes collected " + std::to_string(StoreInt(s, keys::COLLECTED_CHARACTER)) +
              " != heroes owned " + std::to_string(collectedHeroes));
    if (const int q = c.QuestOf(3); q >= 0 && At(value, static_cast<size_t>(q)) != collectedHeroes)
        fault("heroes quest counter " + std::to_string(At(value, static_cast<size_t>(q))) +
              " != heroes owned " + std::to_string(collectedHeroes));
    if (StoreInt(s, keys::COUNT_CHARACTERBUY) != boughtHeroes)
        fault("heroes bought " + std::to_string(StoreInt(s, keys::COUNT_CHARACTERBUY)) +
              " != gem and video heroes owned " + std::to_string(boughtHeroes));
    const int selected = StoreInt(s, keys::CHARACTER_CHOICED, 20);
    if (!Owned(s, selected)) fault("hero " + std::to_string(selected) + " selected, not owned");
    if (selected != 20 && StoreInt(s, keys::PerHero(keys::new_player, selected)) != 1)
        fault("hero " + std::to_string(selected) + " selected, still marked new");
    return faults;
}

/// The records that only grow, by name: what a later moment must hold at least as much of.
/// (The day's count of gem videos starts again each day: it is not one of them.)
inline std::map<std::string, int> Progress(const HomeContent& c, const StoreJson& s) {
    std::map<std::string, int> p;
    for (const char* key :
         {keys::DAILY_LOGIN_GEM, keys::QUEST_GEM, keys::OFFLINE_REWARD_GEM, keys::WATCH_ADS_GEM,
          keys::COLLECTED_CHARACTER, keys::COUNT_CHARACTERBUY})
        p[key] = StoreInt(s, key);
    int claimedDays = 0;
    for (int v : StoreInts(s, keys::DailyRewardClaimed)) claimedDays += v == 1;
    p["calendar days claimed"] = claimedDays;
    const std::vector<int> done = StoreInts(s, keys::DailyQuestDone);
    for (size_t i = 0; i < done.size(); ++i) p["quest " + std::to_string(i) + " steps"] = done[i];
    for (const HomeContent::Hero& h : c.heroes) {
        p["hero " + std::to_string(h.id) + " owned"] = Owned(s, h.id);
        if (h.typeBuy == HomeContent::kAds)
            p["hero " + std::to_string(h.id) + " videos"] =
                StoreInt(s, keys::PerHero(keys::COUNT_VIEWADSCHARACTER, h.id));
    }
    return p;
}

}  // namespace leverleap::testing
