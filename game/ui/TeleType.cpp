#include "game/ui/TeleType.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/RichText.h"

namespace leverleap {

using namespace engine;

void TeleType::Start() {
    textMesh = GetComponent<Text>();
    m_begun = true;
    StartRoutine(Reveal());
}

void TeleType::OnEnable() {
    if (m_begun) StartRoutine(Reveal());
}

Routine TeleType::Reveal() {
    Text* text = textMesh.get();
    if (!text) co_return;
    // A reveal cut short by a hide leaves a beginning of the caption: type the whole one
    // again, unless the caption was changed meanwhile.
    if (m_full.empty() || m_full.rfind(text->text, 0) != 0) m_full = text->text;
    const int total = tween::VisibleLength(m_full);
    Log::Debug("text " + m_full + "total :" + std::to_string(total));
    for (int n = 0; n <= total; ++n) {
        if (Text* shown = textMesh.get()) shown->text = tween::TypeOver("", m_full, n);
        if (n < total) co_await WaitForSeconds(0.05f);
    }
    co_await WaitForSeconds(1);
    co_await WaitForSeconds(0.05f);
}

}  // namespace leverleap
