#pragma once
// A fresh folder for one test, removed with everything in it afterwards.

#include <filesystem>
#include <string>

namespace leverleap::testing {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::string operator/(const std::string& name) const { return (m_path / name).string(); }
    /// Writes a file in the folder and returns its path.
    std::string Write(const std::string& name, const std::string& text) const;

private:
    std::filesystem::path m_path;
};

/// What a run of the leverleap program printed and how it ended.
struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

/// Runs the built leverleap with these arguments (each quoted for the shell).
ProgramRun RunLeverleap(const std::string& args);

}  // namespace leverleap::testing
