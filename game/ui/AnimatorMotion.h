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
    /// One state's motion; made by the builder (Animate in MainScreen).
    struct Clip {
        /// The animator state it plays on entering.
        std::string state;
        /// How long the move and the fade take, seconds of game time.
        float seconds = 0.5f;
        /// Where the object's local position goes, when it moves.
        std::optional<engine::Vec3> moveTo;
        /// The alpha `fade` goes to, when it fades.
        std::optional<float> alphaTo;
    };

    /// The animator on this object when unset.
    engine::Ref<engine::Animator> animator;
    /// The graphic a clip's alphaTo fades; set by the builder, null where nothing fades.
    engine::Ref<engine::Graphic> fade;
    /// The motions, by state; set by the builder.
    std::vector<Clip> clips;

    void Awake() override;
    /// After the animator has taken its transition for the frame.
    void LateUpdate() override;

private:
    /// The animator's state at the last LateUpdate: a clip plays when it changes.
    std::string m_state;
};

}  // namespace leverleap
