/*
 * Turns named game events into sounds. Awake fills the clip banks that are still empty and Start
 * makes the manager reachable through instance. The Show methods pick a player, a bank and an
 * index and go through PlayOn, directly or by way of PlayRandom. Several events share a player, so
 * a later one replaces the clip an earlier one set.
 */
#include "game/world/AudioManager.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/store/SettingsStore.h"
#include "game/core/Helper.h"

namespace leverleap {

namespace {

// Keeps order and repeats, because the position in the list is what the Show methods address.
ClipList Clips(std::initializer_list<const char*> names) {
    ClipList list;
    for (const char* name : names) list.push_back(engine::Audio::Clip(name));
    return list;
}

}  // namespace

// Repeated names fill the places that fixed indices and random counts rely on: button is 0 and
// transition 6 in the interface bank, so removing a repeat would shift the sounds after it.
void AudioManager::Awake() {
    // The clip banks of the synthesized set; a bank left as the builder made it stays.
    if (audioJumpClips.empty())
        audioJumpClips = Clips({"jump", "jump", "jump", "jump", "jump", "jump", "jump"});
    if (audioPlayerClips.empty()) audioPlayerClips = Clips({"land", "land", "land"});
    if (audioFailPlayerClips.empty()) audioFailPlayerClips = Clips({"body", "fail", "wood"});
    if (audioUIEffectClips.empty())
        audioUIEffectClips =
            Clips({"click", "play", "claim", "fail", "complete", "hover", "transition", "claim"});
    if (completeClips.empty()) completeClips = Clips({"complete"});
    if (effectGameClips.empty()) effectGameClips = Clips({"weight", "die", "fail"});
    if (audioHurtHumanClips.empty()) audioHurtHumanClips = Clips({"hurt", "hurt", "hurt", "hurt"});
    if (audioImpactClips.empty()) audioImpactClips = Clips({"body", "body", "wood", "body"});
    if (audioLeverRotationClips.empty())
        audioLeverRotationClips = Clips({"creak", "creak", "creak", "creak", "creak", "coin"});
    if (audioStabClips.empty()) audioStabClips = Clips({"stab"});
}

void AudioManager::Start() {
    instance = this;
}

bool AudioManager::SoundOn() {
    return engine::SettingsStore::GetInt("Audio") == 0;
}

// A missing player or an index outside the bank is silently ignored, so a short or empty bank
// plays nothing.
void AudioManager::PlayOn(engine::Ref<engine::AudioSource>& player, const ClipList& clips,
                          int index) {
    if (!SoundOn() || !player || index < 0 || index >= static_cast<int>(clips.size())) return;
    player->clip = clips[static_cast<size_t>(index)];
    player->Play();
}

// The count is given by the caller, not taken from the bank; PlayOn still checks the drawn index.
// With sound off no random number is drawn.
void AudioManager::PlayRandom(engine::Ref<engine::AudioSource>& player, const ClipList& clips,
                              int count) {
    if (!SoundOn()) return;
    PlayOn(player, clips, engine::Random::Range(0, count));
}

void AudioManager::ShowEffectJump() {
    PlayRandom(audioJump, audioJumpClips, 7);
}
void AudioManager::ShowEffectJumpImpact() {
    PlayRandom(audioImpactJump, audioPlayerClips, 3);
}
void AudioManager::ShowEffectDieGrass() {
    PlayOn(audioSourceEffectFail, audioFailPlayerClips, 0);
}
void AudioManager::ShowEffectDieWood() {
    PlayOn(audioSourceEffectFail, audioFailPlayerClips, 2);
}
void AudioManager::ShowEffectButton() {
    PlayOn(audioUI, audioUIEffectClips, 0);
}
// Two different players are used, so neither clip replaces the other.
void AudioManager::ShowEffectComplete() {
    PlayOn(audioComplete, completeClips, 0);
    PlayOn(audioUI, audioUIEffectClips, 4);
}
void AudioManager::ShowEffectTransitionMenu() {
    PlayOn(audioUI, audioUIEffectClips, 6);
}
void AudioManager::ShowEffectWeight() {
    PlayOn(audioEffectGame, effectGameClips, 0);
}
void AudioManager::ShowEffectHurtHuman() {
    PlayRandom(hurtHuman, audioHurtHumanClips, 4);
}
// Limits the draw to the front of the bank, since index 3 serves the head.
void AudioManager::ShowEffectImpactBody() {
    PlayRandom(impactPlayer, audioImpactClips, 2);
}
void AudioManager::ShowEffectImpactHead() {
    PlayOn(impactPlayer, audioImpactClips, 3);
}
void AudioManager::ShowLeverRotation() {
    if (!SoundOn()) return;
    // This list confines the choice to the five creaks at the front of the bank.
    std::vector<int> order{0, 1, 2, 3, 4};
    Helper::IListExtensions::Shuffle(order);
    PlayOn(effectLeverRotation, audioLeverRotationClips, order.front());
}
void AudioManager::ShowStab() {
    PlayOn(showStab, audioStabClips, 0);
}

void AudioManager::ShowEffectFailScene() {
    PlayOn(audioUI, audioUIEffectClips, 3);
}
void AudioManager::ShowTalkGameOver() {
    PlayOn(audioEffectGame, effectGameClips, 2);
}
void AudioManager::ShowHoverUI() {
    PlayOn(audioUI, audioUIEffectClips, 5);
}

void AudioManager::PauseBGAudio() {
    if (engine::AudioSource* music = audioSourceBG.get()) music->Pause();
}

}  // namespace leverleap
