#pragma once
// The sound manager: every sound of the game is named by an operation and played on one of
// a few players from the clip banks. Each play reads the stored sound switch "Audio" (0 on)
// at the moment of the call and does nothing when sound is off; pausing the music always
// works. A player plays one clip at a time: a new play replaces what it was playing.

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/audio/AudioComplete.h"
#include "game/audio/AudioEffectGame.h"
#include "game/audio/ClipList.h"
#include "game/core/SceneContext.h"

namespace leverleap {

class AudioManager : public engine::Component {
public:
    /// The newest manager, from its first frame. Optional everywhere: scenes built without
    /// sound (tests, tools) have none, so every caller checks.
    static inline engine::Ref<AudioManager>& instance = sceneContext.parts.audioManager;

    /// The music player; its clip and looping are set by the scene.
    engine::Ref<engine::AudioSource> audioSourceBG;
    /// One player each for the falls, launches, landings, interface, fanfare, weight and game-over,
    /// cries, body blows, lever creaks and coin, and stab; set by BuildLevelAudio.
    engine::Ref<engine::AudioSource> audioSourceEffectFail, audioJump, audioImpactJump, audioUI,
        audioComplete, audioEffectGame, hurtHuman, impactPlayer, effectLeverRotation, showStab;
    /// The random box's opening; plays its own clip.
    engine::Ref<engine::AudioSource> openBox;

    /// The fanfare's bank, held directly (it has no instance); set by BuildLevelAudio.
    engine::Ref<AudioComplete> complete;
    /// The bank of the weight, groan and game-over sounds, held directly for the weight's sound;
    /// set by BuildLevelAudio.
    engine::Ref<AudioEffectGame> effectGame;

    /// Starts the music when sound is on.
    void Start() override;

    /// The music from its beginning.
    void ShowBGAudio();
    /// Holds the music where it is, whatever the sound switch says.
    void PauseBGAudio();
    /// Launch: one of seven, at random.
    void ShowEffectJump();
    /// One of three landings, at random.
    void ShowEffectJumpImpact();
    /// A safe landing's bright chime, unlike any thud of a blow.
    void ShowEffectLanded();
    void ShowEffectDieGrass();
    void ShowEffectDieWood();
    void ShowEffectButton();
    void ShowEffectButtonTabPlay();
    void ShowEffectFailScene();
    /// The fanfare and the interface's complete sound, at once on two players.
    void ShowEffectComplete();
    void ShowHoverUI();
    void ShowEffectTransitionMenu();
    void ShowBtnClaim();
    void ShowEffectWeight();
    void ShowTalkGameOver();
    /// One of four cries, at random.
    void ShowEffectHurtHuman();
    /// One of the two body blows, at random.
    void ShowEffectImpactBody();
    void ShowEffectImpactHead();
    /// One of five creaks, picked by shuffling their indices.
    void ShowLeverRotation();
    void ShowAudioCoin();
    void ShowStab();
    void ShowOpenBox();

    /// Whether the stored switch lets sound play now.
    static bool SoundOn();

private:
    static void PlayOn(engine::Ref<engine::AudioSource>& player, const ClipList* clips, int index);
    /// An index from 0 to count - 1, every one equally likely.
    static void PlayRandom(engine::Ref<engine::AudioSource>& player, const ClipList* clips,
                           int count);
};

}  // namespace leverleap
