#pragma once
// Runs the game's binary as a child process, for what only a whole process shows: the time
// from its start to its end, and its peak resident memory.
//
// The peak is not the child's `ru_maxrss`: Linux carries a process's resident high-water mark
// across `exec` from the memory it had before, and a child started by `posix_spawn` (or
// `fork`) had the parent's, so `ru_maxrss` reads at least the benchmark program's own
// size. The peak is read instead from the child's `VmHWM` (the high-water mark of the memory
// its `exec` made afresh) while it stands stopped at its exit, traced for that one stop.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace leverleap::bench {

struct ChildRun {
    double seconds = 0;   // from just before the spawn to the reaped exit
    int exitStatus = -1;  // -1: did not start or did not exit normally
};

/// A child's command line and environment, as `exec` takes them.
struct ChildCommand {
    std::vector<std::string> argStore;
    std::vector<std::string> envStore;
    std::vector<char*> argv;
    std::vector<char*> envp;

    /// The program with args, with extra NAME=VALUE entries added to this environment.
    ChildCommand(const std::string& program, const std::vector<std::string>& args,
                 const std::vector<std::string>& extraEnv)
        : argStore{program}, envStore(extraEnv) {
        argStore.insert(argStore.end(), args.begin(), args.end());
        for (char** e = environ; *e; ++e) envStore.emplace_back(*e);
        for (auto& a : argStore) argv.push_back(a.data());
        argv.push_back(nullptr);
        for (auto& e : envStore) envp.push_back(e.data());
        envp.push_back(nullptr);
    }
};

/// Runs LEVERLEAP_BINARY with args, with extra NAME=VALUE entries added to the environment;
/// its output goes to /dev/null.
inline ChildRun RunGame(const std::vector<std::string>& args,
                        const std::vector<std::string>& extraEnv = {}) {
    ChildCommand command(LEVERLEAP_BINARY, args, extraEnv);
    auto& argv = command.argv;
    auto& envp = command.envp;

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    ChildRun run;
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int rc = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    if (rc != 0) return run;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

/// A process's `VmHWM` in MB, read from /proc while it lives; nothing if it cannot be read.
inline std::optional<double> ResidentHighWaterMb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            double kb = 0;
            if (status >> kb) return kb / 1024.0;
            return std::nullopt;
        }
        status.ignore(4096, '\n');
    }
    return std::nullopt;
}

struct PeakRun {
    std::optional<double> peakMb;  // nothing: the child could not be traced to its exit
    int exitStatus = -1;           // -1: did not start or did not exit normally
};

/// Runs `program` (LEVERLEAP_BINARY unless named) as RunGame does and reads its peak resident
/// memory at its exit (see the top of this file). Not for timing: the child is a `fork` of
/// this program and stops once before its `exec` and once at its exit.
inline PeakRun RunForPeakMemory(const std::vector<std::string>& args,
                                const std::vector<std::string>& extraEnv = {},
                                const std::string& program = LEVERLEAP_BINARY) {
    ChildCommand command(program, args, extraEnv);
    PeakRun run;
    const pid_t pid = fork();
    if (pid < 0) return run;
    if (pid == 0) {
        // Only async-signal-safe calls between the fork and the exec.
        const int devNull = open("/dev/null", O_WRONLY);
        if (devNull >= 0) {
            dup2(devNull, 1);
            dup2(devNull, 2);
        }
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(126);
        raise(SIGSTOP);  // lets the parent set the exit stop before the exec
        execve(command.argv[0], command.argv.data(), command.envp.data());
        _exit(127);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return run;
    if (!WIFSTOPPED(status)) {  // could not be traced (exit 126): no peak
        run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return run;
    }
    const bool tracedToExit =
        ptrace(PTRACE_SETOPTIONS, pid, nullptr, reinterpret_cast<void*>(PTRACE_O_TRACEEXIT)) == 0;
    ptrace(PTRACE_CONT, pid, nullptr, nullptr);
    for (;;) {
        if (waitpid(pid, &status, 0) != pid) return run;
        if (WIFEXITED(status) || WIFSIGNALED(status)) break;
        if (!WIFSTOPPED(status)) continue;
        long signal = WSTOPSIG(status);
        if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
            if (tracedToExit) run.peakMb = ResidentHighWaterMb(pid);
            signal = 0;
        } else if (signal == SIGTRAP) {
            signal = 0;  // the exec's own stop
        }
        ptrace(PTRACE_CONT, pid, nullptr, reinterpret_cast<void*>(signal));
    }
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

/// A folder of its own for a child's profile, removed again at the end.
struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "leverleap-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

}  // namespace leverleap::bench
