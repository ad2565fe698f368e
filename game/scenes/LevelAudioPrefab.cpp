/*
 * Gives the level one AudioManager object that carries a separate AudioSource for each of the
 * manager's eleven source fields.
 */
#include "game/scenes/LevelAudioPrefab.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "game/world/AudioManager.h"

namespace leverleap {

using namespace engine;

void BuildLevelAudio(Scene& scene) {
    auto& audioObject = scene.CreateObject("AudioManager");
    auto& audio = audioObject.AddComponent<AudioManager>();
    // Iterates over the fields' addresses so that the assignment reaches the manager itself; a
    // source field left out of this list gets no source here.
    for (auto* source :
         {&audio.audioSourceBG, &audio.audioSourceEffectFail, &audio.audioJump,
          &audio.audioImpactJump, &audio.audioUI, &audio.audioComplete, &audio.audioEffectGame,
          &audio.hurtHuman, &audio.impactPlayer, &audio.effectLeverRotation, &audio.showStab})
        *source = audioObject.AddComponent<AudioSource>();
}

}  // namespace leverleap
