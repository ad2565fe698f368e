#pragma once
// The event log: one JSON object per line (NDJSON), appended to its file. Analytics, the
// social network's event log and the stand-in SDKs all write here.
//
// The frame thread never writes the file: Append shapes the line and queues it, and a
// writer thread of the log's own writes what is queued as soon as it is woken. The log is
// never behind the profile: while it is open, the profile's writer thread waits (bounded)
// before each commit until the lines logged before that commit's changes are in the file,
// so that a kill between the two never leaves a win stored that the log did not see. The
// frame thread waits for neither. Flush waits (bounded) until everything queued is in the
// file; Close does so before it closes.

#include <chrono>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class EventLog {
public:
    /// Appends to this file from now on (made when missing, never truncated), as a new
    /// launch with an id of its own. False with error set when it cannot be opened; the
    /// log then writes nowhere.
    static bool Open(const std::string& file, std::string& error);
    /// Writes what is queued (waiting at most a couple of seconds for a stuck disk), then
    /// closes the file.
    static void Close();
    static bool isOpen();
    static const std::string& path();

    /// Queues {"seq", "frame", "sink", ...fields, "launch", "time"} as one line. seq counts
    /// lines from 1 in this process; frame is Time::frameCount; launch is this launch's id
    /// (the same on every line of one Open); time is the game's wall clock (Clock::Now) in
    /// ISO 8601 with milliseconds, so a pinned clock gives the same times on every run.
    static void Append(const std::string& sink, const nlohmann::ordered_json& fields);
    /// Lines handed to the log since it opened.
    static long lineCount();
    /// The id every line of this launch carries: 16 hex digits, new at each Open; empty
    /// while the log is closed.
    static const std::string& launchId();

    /// Waits until every line queued so far is in the file, or the timeout passes; true when
    /// they all are, at once when nothing is waiting. Readers of the file in the same
    /// process call it first.
    static bool Flush(std::chrono::milliseconds timeout = std::chrono::milliseconds(2000));
    /// Wakes the writer to write what is queued and returns at once (going to the
    /// background: nothing on the frame thread waits for the disk).
    static void FlushSoon();
    /// What waits, on any thread, until every line queued so far is in the file (or the
    /// timeout passes); empty when none is waiting. The profile's commits run it first.
    static std::function<void()> WrittenMark(
        std::chrono::milliseconds timeout = std::chrono::milliseconds(50));
};

}  // namespace engine
