#pragma once
// The reward panels of the home screen, each under a canvas with its controller: the quest
// list, the daily-reward calendar and the offline reward. Each panel starts hidden; the home
// screen shows it (its quest, daily-reward and offline-reward buttons, and the start-up
// pop-ups). Every claim plays the home screen's gem burst (CoinFly) into the gem counter.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace leverleap {

class DailyQuestController;
class DailyRewardController;
class OfflineRewardController;

/// The quest panel "dailyQuestPanel" (hidden) under canvas, with its controller on the
/// object "DailyQuestController", which stays active so that the quest badge `noti` is right
/// from the first frame. The badge goes on badgeParent's top-right corner (the home screen's
/// quest button) when given, else at the canvas's bottom-left.
DailyQuestController& BuildDailyQuestPanel(engine::Transform& canvas,
                                           engine::Transform* badgeParent = nullptr);

/// The calendar panel "dailyRewardPanel" (hidden) under canvas, with its controller on the
/// object "DailyRewardController"; its claim buttons are "DailyRewardClaimButton " + day
/// position, its close button "DailyRewardExitButtonClick".
DailyRewardController& BuildDailyRewardPanel(engine::Transform& canvas);

/// The offline-reward panel "offlineRewardPanel" (hidden) under canvas, its controller on
/// the panel itself; its buttons are "btnClose" (takes the gems) and "btnVideoOffline".
OfflineRewardController& BuildOfflineRewardPanel(engine::Transform& canvas);

}  // namespace leverleap
