#pragma once
// A caption that types itself out, one character every 0.05 s, once each time its object
// is shown.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace leverleap {

class TeleType : public engine::Component {
public:
    /// The caption on this object, taken on the first frame.
    engine::Ref<engine::Text> textMesh;

    void Start() override;
    /// Starts typing again when the object is shown again after its first frame.
    void OnEnable() override;

private:
    engine::Routine Reveal();
    /// The whole caption, as it was when the typing began.
    std::string m_full;
    /// Start has run: from then on each OnEnable types the caption again.
    bool m_begun = false;
};

}  // namespace leverleap
