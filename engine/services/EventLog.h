#pragma once
// The event log: one JSON object per line (NDJSON), appended and flushed line by line, so
// that a crash loses at most the line being written. Analytics, the social network's event
// log and the stand-in SDKs all write here.

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class EventLog {
public:
    /// Appends to this file from now on (made when missing, never truncated). False with
    /// error set when it cannot be opened; the log then writes nowhere.
    static bool Open(const std::string& file, std::string& error);
    static void Close();
    static bool isOpen();
    static const std::string& path();

    /// Writes {"seq", "frame", "sink", ...fields} as one line. seq counts lines from 1 in
    /// this process; frame is Time::frameCount.
    static void Append(const std::string& sink, const nlohmann::ordered_json& fields);
    /// Lines written since the log opened.
    static long lineCount();
};

}  // namespace engine
