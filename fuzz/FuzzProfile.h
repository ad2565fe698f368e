#pragma once
// The profile file itself may be anything after a crash of the machine, a full disk or a
// copy gone wrong: opening it never crashes; it is read, or set aside for a fresh profile,
// or refused with a line, and whatever opens can be written and read back.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "engine/store/SettingsArray.h"
#include "engine/store/SettingsStore.h"
#include "fuzz/FuzzSupport.h"

namespace leverleap::fuzz {

inline int FuzzProfile(const uint8_t* data, size_t size) {
    const std::filesystem::path folder = ContentRoot() / "profile";
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "profile.db";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::string error;
    if (engine::SettingsStore::Open(file, error)) {
        // Every value read back as each kind, then a frame written and the file reopened.
        for (const auto& [key, value] : engine::SettingsStore::values()) {
            engine::SettingsStore::GetInt(key);
            engine::SettingsStore::GetString(key);
            engine::SettingsArray::GetIntArray(key);
            engine::SettingsArray::GetStringArray(key);
        }
        engine::SettingsStore::ToJson().dump();
        engine::SettingsStore::SetInt("written", 7);
        engine::SettingsStore::Flush();
        engine::SettingsStore::Close();
        if (!engine::SettingsStore::Open(file, error) ||
            engine::SettingsStore::GetInt("written") != 7)
            Broken();  // what a profile that opened took, it keeps
    } else if (error.empty()) {
        Broken();  // a refusal always says why
    }
    engine::SettingsStore::Reset();
    return 0;
}

}  // namespace leverleap::fuzz
