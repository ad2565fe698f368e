/*
 * Gives a test its own folder on disk and runs the built program through the shell, collecting its
 * output in such a folder.
 */
#include "support/TempDir.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace leverleap::testing {

namespace fs = std::filesystem;

TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "leverleap-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    // mkdtemp has replaced the X's in pattern with the name it made.
    m_path = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload reports failure without throwing, as a destructor must.
    fs::remove_all(m_path, ec);
}

std::string TempDir::Write(const std::string& name, const std::string& text) const {
    fs::path file = m_path / name;
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the text is written out before
    // the path is returned.
    std::ofstream(file, std::ios::binary) << text;
    return file.string();
}

static std::string Slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

ProgramRun RunLeverleap(const std::string& args) {
    TempDir io;
    std::string command = std::string("'") + LEVERLEAP_BINARY + "' " + args + " >'" + (io / "out") +
                          "' 2>'" + (io / "err") + "' </dev/null";
    int raw = std::system(command.c_str());
    ProgramRun run;
    // A program ended by a signal has no exit code and keeps -1.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = Slurp(io.path() / "out");
    run.err = Slurp(io.path() / "err");
    return run;
}

}  // namespace leverleap::testing
