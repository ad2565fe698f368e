#pragma once
// The exit panel: "leave the game?" The back key or the no button closes it; yes reports the
// session and quits.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace leverleap {

class ExitPanelController : public engine::Component {
public:
    /// The panel it closes; set by BuildHomePanels.
    engine::Ref<engine::GameObject> exitPanel;

    /// Escape closes the panel when it was already open before this frame, so the press that
    /// opened it does not close it again.
    void Update() override;
    void LateUpdate() override;
    void NoButtonClick();
    void YesButtonClick();

private:
    /// The panel was shown at the end of last frame; written by LateUpdate and NoButtonClick.
    bool m_shownLastFrame = false;
};

}  // namespace leverleap
