/*
 * Gathers the state of the running game into one JSON object and writes it to a file. Build asks
 * the engine for scenes, objects and sounds, and asks the installed providers for the rest at the
 * moment of the call. Write opens the file first and builds the dump only when that worked.
 */
#include "app/StateDump.h"

#include <fstream>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace leverleap {

// The ordered JSON type keeps keys as they are inserted, so the order of the statements below is
// the order in the file.
nlohmann::ordered_json StateDump::Build() {
    nlohmann::ordered_json objects = nlohmann::ordered_json::array();
    // Covers every loaded scene, while "scene" below names only the active one.
    for (engine::Scene* scene : engine::SceneManager::LoadedScenes())
        for (auto& object : scene->objects())
            objects.push_back({{"path", object->path()},
                               {"tag", object->tag},
                               {"active", object->activeInHierarchy()}});
    nlohmann::ordered_json dump{
        {"scene", engine::SceneManager::GetActiveScene().name()},
        {"frame", engine::Time::frameCount},
        {"timeScale", engine::Time::timeScale},
        {"store", storeProvider ? nlohmann::ordered_json(storeProvider())
                                : nlohmann::ordered_json::object()},
    };
    if (savingProvider) dump["saving"] = nlohmann::ordered_json(savingProvider());
    if (remoteConfigProvider) dump["remoteConfig"] = nlohmann::ordered_json(remoteConfigProvider());
    // The key is left out both when no provider is installed and when the provider answers with
    // nothing.
    if (gameProvider)
        if (auto game = gameProvider()) dump["game"] = nlohmann::ordered_json(*game);
    nlohmann::ordered_json sounds = nlohmann::ordered_json::array();
    for (const engine::Audio::Played& played : engine::Audio::recentPlays())
        sounds.push_back(
            {{"clip", played.clip}, {"player", played.player}, {"frame", played.frame}});
    dump["sounds"] = std::move(sounds);
    dump["objects"] = std::move(objects);
    return dump;
}

bool StateDump::Write(const std::string& file, std::string& error) {
    // Opening empties a file that already exists, so an earlier dump of that name is replaced.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (out) out << Build().dump(2) << '\n';
    if (!out) {
        error = file + ": cannot be written";
        return false;
    }
    return true;
}

}  // namespace leverleap
