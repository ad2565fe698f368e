#include "engine/app/Runtime.h"

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Presentation.h"
#include "engine/services/Services.h"
#include "engine/store/SettingsStore.h"
#include "engine/tween/Tween.h"

namespace engine {

void ResetRuntime() {
    SceneManager::UnloadAll();
    Physics2D::Reset();      // after the unload, whose components take their bodies out
    SettingsStore::Reset();  // after the unload: OnDestroy may still store
    tween::KillAll();
    Time::Reset();
    Input::Reset();
    ResetPresentation();  // the interface's press and selection, the audio device
    Application::Reset();
    Screen::Reset();
    Clock::Reset();
    Random::InitState(0);
    Log::logEnabled = true;
    Services::Reset();  // joins fetches still reading, before their results are dropped
    MainThread::Reset();
}

}  // namespace engine
