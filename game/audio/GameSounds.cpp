/*
 * Registers a maker under a name for each of the game's sounds, so that clips come from numbers in
 * a table and not from audio files. Five small factories (tone, noise, notes, voice, thud) each
 * take the numbers of one sound and return a function that needs only a name to build the clip.
 * The table pairs names with those functions, and a loop at the end hands the pairs to the audio
 * engine. RegisterGameSounds has to run before a clip is asked for by name.
 */
#include "game/audio/GameSounds.h"

#include <utility>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"

namespace leverleap {

// The game's sound set: plucked notes for the interface, warm voiced glides for launches
// and cries, pitched thuds and dulled noise for blows, a loop of music. Soft attacks and
// fades throughout, so nothing clicks or rasps. Each is made the first time it is asked for,
// and synthesized only when a real device first plays it.
void RegisterGameSounds() {
    using C = engine::AudioClip;
    // The inner function captures by value because it runs long after this call has returned;
    // capturing by reference would leave it reading dead parameters. The other factories rely on
    // the same rule. When from is above to the pitch falls, as in "die", from 330 to 110.
    auto tone = [](float from, float to, float s, float v) {
        return [=](const std::string& n) { return C::Tone(n, from, to, s, v); };
    };
    // The seed is a fixed number from the table, not drawn at run time. Every noise and thud entry
    // has a different one, so a new entry should bring its own.
    auto noise = [](float s, float v, float lowPass, uint32_t seed) {
        return [=](const std::string& n) { return C::Noise(n, s, v, lowPass, seed); };
    };
    // The pitches are MIDI note numbers, where 12 steps make an octave: "play" goes 72, 79, 84 and
    // so ends an octave above its first note.
    auto notes = [](std::vector<int> midi, float s, float v, float ring, float bright) {
        return [=](const std::string& n) { return C::Notes(n, midi, s, v, ring, bright); };
    };
    // All seven values are floats, so swapping two of them still compiles. "jump" reads as 300
    // rising to 700, s 0.18, v 0.4, vibHz 16, vibDepth 0.02 and bright 0.25.
    auto voice = [](float from, float to, float s, float v, float vibHz, float vibDepth,
                    float bright) {
        return [=](const std::string& n) {
            return C::Voice(n, from, to, s, v, vibHz, vibDepth, bright);
        };
    };
    auto thud = [](float hz, float s, float v, float mix, uint32_t seed) {
        return [=](const std::string& n) { return C::Thud(n, hz, s, v, mix, seed); };
    };
    // Each name appears once. Numbered families match the counts that AudioManager draws from:
    // seven jumps, three landings, four cries and five creaks. Adding a variant here therefore
    // does not make it play; the count in the matching operation has to grow too.
    const std::pair<const char*, engine::Audio::ClipMaker> sounds[] = {
        // Interface.
        {"tap", notes({84}, 0.04f, 0.35f, 0.06f, 0.2f)},
        {"click", notes({79}, 0.04f, 0.35f, 0.08f, 0.25f)},
        {"play", notes({72, 79, 84}, 0.07f, 0.4f, 0.25f, 0.3f)},
        {"claim", notes({79, 84, 91}, 0.06f, 0.4f, 0.35f, 0.45f)},
        {"claim_soft", notes({76, 83}, 0.07f, 0.35f, 0.3f, 0.3f)},
        {"hover", notes({88}, 0.05f, 0.25f, 0.1f, 0.15f)},
        {"transition", noise(0.35f, 0.3f, 0.08f, 7)},
        {"fail", notes({67, 63, 60}, 0.16f, 0.4f, 0.35f, 0.3f)},
        {"complete", notes({72, 76, 79, 84}, 0.09f, 0.4f, 0.4f, 0.35f)},
        {"fanfare", notes({60, 64, 67, 72, 0, 67, 72}, 0.12f, 0.45f, 0.6f, 0.4f)},
        {"landed", notes({79, 86}, 0.06f, 0.35f, 0.2f, 0.4f)},
        {"open_box", notes({67, 71, 74, 79, 83}, 0.06f, 0.4f, 0.4f, 0.4f)},
        // Launches: springy rising voices, each its own range.
        {"jump", voice(300, 700, 0.18f, 0.4f, 16, 0.02f, 0.25f)},
        {"jump1", voice(330, 820, 0.17f, 0.4f, 18, 0.02f, 0.2f)},
        {"jump2", voice(280, 640, 0.22f, 0.4f, 14, 0.03f, 0.3f)},
        {"jump3", voice(360, 900, 0.15f, 0.38f, 20, 0.02f, 0.2f)},
        {"jump4", voice(250, 600, 0.2f, 0.4f, 12, 0.03f, 0.3f)},
        {"jump5", voice(400, 760, 0.16f, 0.38f, 22, 0.02f, 0.25f)},
        {"jump6", voice(300, 980, 0.2f, 0.38f, 17, 0.025f, 0.2f)},
        // Landings and blows.
        {"land", thud(140, 0.15f, 0.45f, 0.4f, 11)},
        {"land1", thud(120, 0.16f, 0.45f, 0.45f, 12)},
        {"land2", thud(165, 0.14f, 0.45f, 0.35f, 14)},
        {"grass", thud(90, 0.35f, 0.5f, 0.6f, 15)},
        {"fall", thud(110, 0.28f, 0.5f, 0.5f, 16)},
        {"wood", thud(420, 0.13f, 0.5f, 0.25f, 17)},
        {"weight", thud(70, 0.3f, 0.6f, 0.45f, 13)},
        {"body", thud(160, 0.18f, 0.5f, 0.5f, 19)},
        {"body1", thud(130, 0.2f, 0.5f, 0.55f, 20)},
        {"body2", thud(200, 0.16f, 0.45f, 0.45f, 21)},
        {"head", thud(300, 0.14f, 0.5f, 0.3f, 22)},
        {"stab", thud(520, 0.12f, 0.45f, 0.5f, 23)},
        // Voices.
        {"hurt", voice(520, 340, 0.3f, 0.4f, 8, 0.03f, 0.45f)},
        {"hurt1", voice(610, 380, 0.28f, 0.4f, 9, 0.035f, 0.4f)},
        {"hurt2", voice(460, 300, 0.36f, 0.4f, 7, 0.03f, 0.5f)},
        {"hurt3", voice(700, 420, 0.25f, 0.38f, 10, 0.04f, 0.4f)},
        {"groan", voice(180, 120, 0.5f, 0.4f, 5, 0.03f, 0.5f)},
        {"game_over", voice(260, 150, 0.7f, 0.45f, 5, 0.03f, 0.5f)},
        // Lever creaks: low rough voices wobbling fast; and the gem's chime.
        {"creak", voice(140, 110, 0.4f, 0.35f, 23, 0.06f, 0.7f)},
        {"creak1", voice(160, 120, 0.38f, 0.35f, 27, 0.07f, 0.7f)},
        {"creak2", voice(120, 95, 0.45f, 0.35f, 19, 0.05f, 0.75f)},
        {"creak3", voice(175, 140, 0.33f, 0.35f, 31, 0.06f, 0.65f)},
        {"creak4", voice(130, 150, 0.42f, 0.35f, 21, 0.08f, 0.7f)},
        {"coin", notes({88, 95}, 0.07f, 0.35f, 0.25f, 0.4f)},
        // The five finishers.
        {"die", tone(330, 110, 0.7f, 0.45f)},
        {"trap", thud(230, 0.4f, 0.55f, 0.45f, 24)},
        {"trap_head", thud(190, 0.42f, 0.55f, 0.5f, 25)},
        {"rumble", noise(0.8f, 0.5f, 0.03f, 31)},
        {"thunder", noise(1.2f, 0.6f, 0.02f, 29)},
        {"horn", notes({64, 60}, 0.22f, 0.45f, 0.15f, 0.7f)},
        {"music",
         [](const std::string& n) {
             // The first list has 32 entries, four groups of eight, and the last list has four
             // values, one for each group. 48, 50 and 45 lie 12 below the first entry of their
             // groups (60, 62, 57), while 43 lies 12 below the last entry of the fourth, 55.
             return C::MusicLoop(n, {60, 64, 67, 72, 67, 64, 0, 64, 62, 65, 69, 74, 69, 65, 0, 62,
                                     57, 60, 64, 69, 64, 60, 0, 60, 59, 62, 67, 71, 67, 62, 0, 55},
                                 0.25f, 0.25f, {48, 50, 45, 43});
         }},
    };
    for (auto& [name, maker] : sounds) engine::Audio::RegisterClip(name, maker);
}

}  // namespace leverleap
