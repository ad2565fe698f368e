/*
 * Builds a scene's sound rig in three steps: the clip banks on one object, the sound manager with
 * a child object per player, and the death sounds' manager on an object of its own. Clips turns
 * names into a bank's list, and MakePlayer makes the sources the manager's fields point to. The
 * banks a manager needs directly are held in local references until that manager exists. The rest
 * are only added to the banks' object and filled. Nothing is played here; this only builds and
 * wires.
 */
#include "game/audio/LevelAudioPrefab.h"

#include <initializer_list>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "game/audio/AudioComplete.h"
#include "game/audio/AudioDie.h"
#include "game/audio/AudioDieManager.h"
#include "game/audio/AudioEffectGame.h"
#include "game/audio/AudioFailPlayer.h"
#include "game/audio/AudioHurtHuman.h"
#include "game/audio/AudioImpact.h"
#include "game/audio/AudioJump.h"
#include "game/audio/AudioLeverRotation.h"
#include "game/audio/AudioManager.h"
#include "game/audio/AudioPlayer.h"
#include "game/audio/AudioStab.h"
#include "game/audio/AudioUIEffect.h"

namespace leverleap {

using namespace engine;

namespace {

// Looks the names up one by one and keeps their order, so a name's position is its slot: in
// {"land", "land1", "land2"} slot 1 holds "land1". Inserting or reordering names changes what
// later slots hold.
ClipList Clips(std::initializer_list<const char*> names) {
    ClipList list;
    for (const char* name : names) list.push_back(Audio::Clip(name));
    return list;
}

// The player sits on a new child of parent, so it hangs under the manager's object in the
// hierarchy.
AudioSource& MakePlayer(GameObject& parent, const char* name) {
    return GameObject::Create(name, &parent.transform()).AddComponent<AudioSource>();
}

}  // namespace

AudioManager& BuildLevelAudio(Scene& scene) {
    // Banks: made first, so that they are registered before anything plays on the first
    // frame. Slots no operation plays hold a sound of their kind, so no list has a hole.
    auto& banks = scene.CreateObject("AudioBanks");
    banks.AddComponent<AudioJump>().audioClip =
        Clips({"jump", "jump1", "jump2", "jump3", "jump4", "jump5", "jump6"});
    banks.AddComponent<AudioPlayer>().audioClip = Clips({"land", "land1", "land2"});
    banks.AddComponent<AudioFailPlayer>().audioClip = Clips({"grass", "fall", "wood"});
    banks.AddComponent<AudioUIEffect>().audioClip =
        Clips({"click", "play", "claim_soft", "fail", "complete", "hover", "transition", "claim",
               "landed"});
    // Held by reference because the manager, added further down, is given this bank and effectGame
    // directly.
    auto& complete = banks.AddComponent<AudioComplete>();
    complete.clip = Clips({"fanfare"});
    auto& effectGame = banks.AddComponent<AudioEffectGame>();
    effectGame.clip = Clips({"weight", "groan", "game_over"});
    banks.AddComponent<AudioHurtHuman>().clip = Clips({"hurt", "hurt1", "hurt2", "hurt3"});
    banks.AddComponent<AudioImpact>().clip = Clips({"body", "body1", "body2", "head"});
    banks.AddComponent<AudioLeverRotation>().clip =
        Clips({"creak", "creak1", "creak2", "creak3", "creak4", "coin"});
    banks.AddComponent<AudioStab>().clip = Clips({"stab"});
    // Kept for dieManager, which takes this bank as its dieClip.
    auto& die = banks.AddComponent<AudioDie>();
    die.clip = Clips({"trap", "trap_head", "rumble", "thunder", "horn"});

    // Players: one object each, so that the record names the player.
    auto& audioObject = scene.CreateObject("AudioManager");
    auto& audio = audioObject.AddComponent<AudioManager>();
    AudioSource& music = MakePlayer(audioObject, "audioSourceBG");
    // The music source gets its clip, loop and half volume here, before the manager is given it.
    // The effect players below are handed over with no clip set.
    music.clip = Audio::Clip("music");
    music.loop = true;
    music.volume = 0.5f;
    audio.audioSourceBG = music;
    audio.audioSourceEffectFail = MakePlayer(audioObject, "audioSourceEffectFail");
    audio.audioJump = MakePlayer(audioObject, "audioJump");
    audio.audioImpactJump = MakePlayer(audioObject, "audioImpactJump");
    audio.audioUI = MakePlayer(audioObject, "audioUI");
    audio.audioComplete = MakePlayer(audioObject, "audioComplete");
    audio.audioEffectGame = MakePlayer(audioObject, "audioEffectGame");
    audio.hurtHuman = MakePlayer(audioObject, "hurtHuman");
    audio.impactPlayer = MakePlayer(audioObject, "impactPlayer");
    audio.effectLeverRotation = MakePlayer(audioObject, "effectLeverRotation");
    audio.showStab = MakePlayer(audioObject, "showStab");
    // The box sound has no bank: its one clip is fixed on the player itself.
    AudioSource& box = MakePlayer(audioObject, "openBox");
    box.clip = Audio::Clip("open_box");
    audio.openBox = box;
    audio.complete = complete;
    audio.effectGame = effectGame;

    auto& dieObject = scene.CreateObject("AudioDieManager");
    auto& dieManager = dieObject.AddComponent<AudioDieManager>();
    // This source shares the manager's own object instead of getting a child through MakePlayer.
    dieManager.audioDie = dieObject.AddComponent<AudioSource>();
    dieManager.dieClip = die;
    return audio;
}

}  // namespace leverleap
