// What a scene shares lives in one context: a scene load lets go of every hook and part the
// old scene set, while the parts kept across loads and the run's own state stay until a
// fresh start.

#include <functional>

#include "engine/app/Runtime.h"
#include "game/core/SceneContext.h"
#include "game/heroes/ButtonDailyShop.h"
#include "game/heroes/HeroesScreenController.h"
#include "game/home/MainController.h"
#include "game/home/MenuScreenController.h"
#include "game/level/Game.h"
#include "game/profile/GameDataController.h"
#include "game/rewards/DailyRewardController.h"
#include "support/GamePlayFixture.h"

namespace leverleap::testing {
namespace {

using engine::SceneManager;

class SceneContextTest : public GamePlayTest {};

struct Hook {
    const char* name;
    std::function<bool()> isSet;
};

// Every hook the home scene's builders install.
const Hook kHomeHooks[] = {
    {"dailyButtonShop", [] { return bool(ButtonDailyShop::dailyButtonShop); }},
    {"showHomeDiamond", [] { return bool(HeroesScreenController::showHomeDiamond); }},
    {"closeHomePopup", [] { return bool(HeroesScreenController::closeHomePopup); }},
    {"dressHomeHero", [] { return bool(HeroesScreenController::dressHomeHero); }},
    {"shakeWatchVideo", [] { return bool(HeroesScreenController::shakeWatchVideo); }},
    {"heroName", [] { return bool(DailyRewardController::heroName); }},
    {"refreshHeroCard", [] { return bool(DailyRewardController::refreshHeroCard); }},
    {"offlineRewardButtonClick", [] { return bool(GameDataController::offlineRewardButtonClick); }},
    {"dailyRewardButtonClick", [] { return bool(GameDataController::dailyRewardButtonClick); }},
};

TEST_F(SceneContextTest, WhatTheHomeSceneSetReadsEmptyInTheLevelWhileTheKeptPartsStay) {
    ASSERT_TRUE(SceneManager::LoadSceneNow(kMainScreen));
    Step();
    for (const Hook& hook : kHomeHooks) EXPECT_TRUE(hook.isSet()) << hook.name;
    ASSERT_TRUE(MenuScreenController::instance);
    ASSERT_TRUE(GameDataController::isLoadOnStart);

    SceneManager::LoadScene(kGamePlayScreen);
    Step();
    ASSERT_EQ(SceneManager::GetActiveScene().name(), kGamePlayScreen);
    for (const Hook& hook : kHomeHooks)
        EXPECT_FALSE(hook.isSet()) << hook.name << " outlived the home scene";
    EXPECT_FALSE(GameDataController::refreshDailyQuestPanel);
    EXPECT_FALSE(MenuScreenController::instance);
    EXPECT_TRUE(Game::instance) << "the level's own parts are set as it wakes";
    EXPECT_TRUE(MainController::instance) << "kept across loads";
    EXPECT_TRUE(GameDataController::dataController) << "kept across loads";
    EXPECT_TRUE(GameDataController::isLoadOnStart) << "the start-up pop-ups ran once this run";
}

// A fresh start (a new run of the program, the next test) lets go of everything, the run's
// state too: the next home screen schedules its start-up pop-ups again.
TEST_F(SceneContextTest, AFreshStartLetsGoOfTheKeptPartsAndTheRunsState) {
    ASSERT_TRUE(SceneManager::LoadSceneNow(kMainScreen));
    Step();
    ASSERT_TRUE(GameDataController::isLoadOnStart);
    ASSERT_TRUE(sceneContext.hooks.dailyButtonShop);
    LastShotPath::last = LastShotPath::Shot{3, 1.5f, {}};
    Game::RefusedLevelConfigs().insert("1,1");

    engine::ResetRuntime();
    EXPECT_FALSE(LastShotPath::last) << "a failed shot is shown only in the run it failed in";
    EXPECT_TRUE(Game::RefusedLevelConfigs().empty());
    EXPECT_FALSE(GameDataController::isLoadOnStart);
    EXPECT_FALSE(TuloRemoteConfig::isInit);
    EXPECT_FALSE(sceneContext.hooks.dailyButtonShop);
    EXPECT_FALSE(MainController::instance);
    EXPECT_FALSE(GameDataController::dataController);
}

}  // namespace
}  // namespace leverleap::testing
