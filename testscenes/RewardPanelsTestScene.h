#pragma once
// A small stand-in for the home screen that shows the reward panels: a gem counter and the
// quest, daily-reward and offline-reward buttons, with the start-up pop-ups opening the
// offline reward and then the calendar as the home screen does. Tests, scripted runs and
// screenshots use it.

namespace engine {
class Scene;
}

namespace leverleap {

inline constexpr const char* kRewardPanelsTestScene = "RewardPanelsTestScene";

/// Builds the scene: the progress store, the services, "Main Camera", and "Canvas" holding
/// "GemCounter" (its "diamondText"), the buttons "QuestButtonClick",
/// "DailyRewardButtonClick" and "OfflineRewardButtonClick", and the three reward panels.
void BuildRewardPanelsTestScene(engine::Scene& scene);

}  // namespace leverleap
