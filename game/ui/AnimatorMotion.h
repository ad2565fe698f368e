#pragma once
// What an animation clip does to an interface object when its animator enters a state: a
// move of its local position and a fade of a graphic, as tweens. The home screen's logo,
// bottom shadow and scene transition are animated this way.

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace leverleap {

class AnimatorMotion : public engine::Component {
public:
    struct Clip {
        std::string state;
        float seconds = 0.5f;
        /// Where the object's local position goes, when it moves.
        std::optional<engine::Vec3> moveTo;
        /// The alpha `fade` goes to, when it fades.
        std::optional<float> alphaTo;
    };

    /// The animator on this object when unset.
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Graphic> fade;
    std::vector<Clip> clips;

    void Awake() override;
    /// After the animator has taken its transition for the frame.
    void LateUpdate() override;

private:
    std::string m_state;
};

}  // namespace leverleap
