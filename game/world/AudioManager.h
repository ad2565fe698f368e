#pragma once
// The sound manager: every sound of the level is named by an operation, played on one of a
// few players. Each play reads the stored sound switch "Audio" (0 on) at the moment of the
// call. The clip banks are held here as lists, in the order their operations index them.

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace leverleap {

using ClipList = std::vector<std::shared_ptr<const engine::AudioClip>>;

class AudioManager : public engine::Component {
public:
    /// The newest manager, from its first frame.
    static inline engine::Ref<AudioManager> instance;

    /// The music player.
    engine::Ref<engine::AudioSource> audioSourceBG;
    engine::Ref<engine::AudioSource> audioSourceEffectFail, audioJump, audioImpactJump, audioUI,
        audioComplete, audioEffectGame, hurtHuman, impactPlayer, effectLeverRotation, showStab;

    ClipList audioJumpClips;           // AudioJump: 7 launch sounds
    ClipList audioPlayerClips;         // AudioPlayer: 3 landing sounds
    ClipList audioFailPlayerClips;     // AudioFailPlayer: 0 grass, 2 wood
    ClipList audioUIEffectClips;       // AudioUIEffect: 0 button, 4 complete, 6 transition
    ClipList completeClips;            // AudioComplete: 0 fanfare
    ClipList effectGameClips;          // AudioEffectGame: 0 weight
    ClipList audioHurtHumanClips;      // AudioHurtHuman: 4 cries
    ClipList audioImpactClips;         // AudioImpact: 0-1 body, 3 head
    ClipList audioLeverRotationClips;  // AudioLeverRotation: 0-4 creaks
    ClipList audioStabClips;           // AudioStab: 0 stab

    void Awake() override;
    void Start() override;

    /// Launch: a random launch sound.
    void ShowEffectJump();
    /// A random landing sound.
    void ShowEffectJumpImpact();
    void ShowEffectDieGrass();
    void ShowEffectDieWood();
    void ShowEffectButton();
    /// The fanfare and the interface's complete sound at once.
    void ShowEffectComplete();
    void ShowEffectTransitionMenu();
    void ShowEffectWeight();
    void ShowEffectHurtHuman();
    void ShowEffectImpactBody();
    void ShowEffectImpactHead();
    /// One of five creaks, picked by shuffling their indices.
    void ShowLeverRotation();
    void ShowStab();
    void ShowEffectFailScene();
    void ShowTalkGameOver();
    void ShowHoverUI();
    /// Holds the music where it is, whatever the sound switch says.
    void PauseBGAudio();

    /// Whether the stored switch lets sound play now.
    static bool SoundOn();

private:
    void PlayOn(engine::Ref<engine::AudioSource>& player, const ClipList& clips, int index);
    void PlayRandom(engine::Ref<engine::AudioSource>& player, const ClipList& clips, int count);
};

}  // namespace leverleap
