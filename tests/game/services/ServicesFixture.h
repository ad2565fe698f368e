#pragma once
// A headless scene whose event log goes to a temporary file, read back line by line.

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/services/EventLog.h"
#include "game/services/TuloRemoteConfig.h"
#include "support/HeadlessTest.h"
#include "support/TempDir.h"

namespace leverleap::testing {

class ServicesTest : public HeadlessTest {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(engine::EventLog::Open(dir / "events.ndjson", error)) << error;
    }
    void TearDown() override { HeadlessTest::TearDown(); }
    /// Every line of the event log, optionally only one sink's.
    std::vector<std::string> RawLines() {
        std::vector<std::string> lines;
        engine::EventLog::Flush();
        std::ifstream in(dir / "events.ndjson");
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    std::vector<nlohmann::json> Events(const std::string& sink = "") {
        std::vector<nlohmann::json> lines;
        engine::EventLog::Flush();
        std::ifstream in(dir / "events.ndjson");
        for (std::string line; std::getline(in, line);) {
            auto json = nlohmann::json::parse(line);
            if (sink.empty() || json["sink"] == sink) lines.push_back(json);
        }
        return lines;
    }
    TempDir dir;
};

}  // namespace leverleap::testing
