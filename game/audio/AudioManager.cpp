/*
 * Turns each sound operation into a player, a bank and a clip index, and sends them through
 * PlayOn, directly or by way of PlayRandom. Banks are looked up through their static instance at
 * the moment of the call, except the fanfare's and the weight's, which the manager holds itself.
 * The music and the opening box bypass that path because their players already carry a clip.
 * Nothing is queued: an operation that cannot play is dropped.
 */
#include "game/audio/AudioManager.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/store/SettingsStore.h"
#include "game/audio/AudioFailPlayer.h"
#include "game/audio/AudioHurtHuman.h"
#include "game/audio/AudioImpact.h"
#include "game/audio/AudioJump.h"
#include "game/audio/AudioLeverRotation.h"
#include "game/audio/AudioPlayer.h"
#include "game/audio/AudioStab.h"
#include "game/audio/AudioUIEffect.h"
#include "game/core/Helper.h"
#include "game/profile/StoredKeys.h"

namespace leverleap {

namespace {

// The banks register on their first frame; one not there yet or gone plays nothing.
template <class Bank>
const ClipList* BankClips() {
    Bank* bank = Bank::instance.get();
    return bank ? &bank->audioClip : nullptr;
}
// The same lookup for banks whose list is named clip instead of audioClip; picking the wrong one
// of the two does not compile.
template <class Bank>
const ClipList* BankClip() {
    Bank* bank = Bank::instance.get();
    return bank ? &bank->clip : nullptr;
}

}  // namespace

void AudioManager::Start() {
    instance = this;
    // If sound is off now, turning the switch on later does not start the music by itself;
    // ShowBGAudio has to be called again.
    ShowBGAudio();
}

bool AudioManager::SoundOn() {
    return engine::SettingsStore::GetInt(keys::Audio) == 0;
}

void AudioManager::PlayOn(engine::Ref<engine::AudioSource>& player, const ClipList* clips,
                          int index) {
    // The order matters: clips is tested before its size is read, and a negative index is refused
    // before the cast to size_t below. With three clips, index 3 plays nothing.
    if (!SoundOn() || !player || !clips || index < 0 || index >= static_cast<int>(clips->size()))
        return;
    player->clip = (*clips)[static_cast<size_t>(index)];
    player->Play();
}

void AudioManager::PlayRandom(engine::Ref<engine::AudioSource>& player, const ClipList* clips,
                              int count) {
    if (!SoundOn()) return;
    // The upper bound is excluded, so a count of 7 draws 0 to 6. The count comes from the caller,
    // not the bank: if the bank held five clips, draws of 5 and 6 would be silent.
    PlayOn(player, clips, engine::Random::Range(0, count));
}

void AudioManager::ShowBGAudio() {
    if (!SoundOn()) return;
    if (engine::AudioSource* music = audioSourceBG.get()) music->Play();
}

void AudioManager::PauseBGAudio() {
    if (engine::AudioSource* music = audioSourceBG.get()) music->Pause();
}

void AudioManager::ShowEffectJump() {
    PlayRandom(audioJump, BankClips<AudioJump>(), 7);
}
void AudioManager::ShowEffectJumpImpact() {
    PlayRandom(audioImpactJump, BankClips<AudioPlayer>(), 3);
}
void AudioManager::ShowEffectLanded() {
    PlayOn(audioUI, BankClips<AudioUIEffect>(), 8);
}
void AudioManager::ShowEffectDieGrass() {
    PlayOn(audioSourceEffectFail, BankClips<AudioFailPlayer>(), 0);
}
void AudioManager::ShowEffectDieWood() {
    PlayOn(audioSourceEffectFail, BankClips<AudioFailPlayer>(), 2);
}
void AudioManager::ShowEffectButton() {
    PlayOn(audioUI, BankClips<AudioUIEffect>(), 0);
}
void AudioManager::ShowEffectButtonTabPlay() {
    PlayOn(audioUI, BankClips<AudioUIEffect>(), 1);
}
void AudioManager::ShowEffectFailScene() {
    PlayOn(audioUI, BankClips<AudioUIEffect>(), 3);
}
void AudioManager::ShowEffectComplete() {
    PlayOn(audioComplete, complete ? &complete->clip : nullptr, 0);
    PlayOn(audioUI, BankClips<AudioUIEffect>(), 4);
}
void AudioManager::ShowHoverUI() {
    PlayOn(audioUI, BankClips<AudioUIEffect>(), 5);
}
void AudioManager::ShowEffectTransitionMenu() {
    PlayOn(audioUI, BankClips<AudioUIEffect>(), 6);
}
void AudioManager::ShowBtnClaim() {
    PlayOn(audioUI, BankClips<AudioUIEffect>(), 7);
}
void AudioManager::ShowEffectWeight() {
    PlayOn(audioEffectGame, effectGame ? &effectGame->clip : nullptr, 0);
}
void AudioManager::ShowTalkGameOver() {
    PlayOn(audioEffectGame, BankClip<AudioEffectGame>(), 2);
}
void AudioManager::ShowEffectHurtHuman() {
    PlayRandom(hurtHuman, BankClip<AudioHurtHuman>(), 4);
}
void AudioManager::ShowEffectImpactBody() {
    PlayRandom(impactPlayer, BankClip<AudioImpact>(), 2);
}
void AudioManager::ShowEffectImpactHead() {
    PlayOn(impactPlayer, BankClip<AudioImpact>(), 3);
}
void AudioManager::ShowLeverRotation() {
    if (!SoundOn()) return;
    // Only the first index after the shuffle counts: {3, 0, 4, 1, 2} plays clip 3. Index 5 stays
    // out because ShowAudioCoin plays it from this same bank, on the same player.
    std::vector<int> order{0, 1, 2, 3, 4};
    Helper::IListExtensions::Shuffle(order);
    PlayOn(effectLeverRotation, BankClip<AudioLeverRotation>(), order.front());
}
void AudioManager::ShowAudioCoin() {
    PlayOn(effectLeverRotation, BankClip<AudioLeverRotation>(), 5);
}
void AudioManager::ShowStab() {
    PlayOn(showStab, BankClip<AudioStab>(), 0);
}
void AudioManager::ShowOpenBox() {
    if (!SoundOn()) return;
    if (engine::AudioSource* box = openBox.get()) box->Play();
}

}  // namespace leverleap
