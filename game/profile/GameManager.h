#pragma once
// The older progress manager: a gem counter of its own ("Diamond", apart from the balance),
// and the switch that silences the engine's diagnostic log for the rest of the process.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/SceneContext.h"

namespace leverleap {

class GameManager : public engine::Component {
public:
    static inline engine::Ref<GameManager>& instance = sceneContext.kept.gameManager;

    void Awake() override;
    int GetDiamond();
    void SetDiamond(int diamond);
};

}  // namespace leverleap
