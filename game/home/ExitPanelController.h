#pragma once
// The exit panel: "leave the game?" The back key or the no button closes it; yes reports the
// session and quits.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace leverleap {

class ExitPanelController : public engine::Component {
public:
    engine::Ref<engine::GameObject> exitPanel;

    /// Escape closes the panel when it was already open before this frame, so the press that
    /// opened it does not close it again.
    void Update() override;
    void LateUpdate() override;
    void NoButtonClick();
    void YesButtonClick();

private:
    bool m_shownLastFrame = false;
};

}  // namespace leverleap
