/*
 * Has the bot record its play to a temporary file, then rewrites that recording line by line with
 * its times shifted.
 */
#include "support/BotScript.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "support/TempDir.h"

namespace leverleap::testing {

std::string BotScript(const std::string& levels, double shift, int keep) {
    TempDir dir;
    const std::string file = dir / "bot.jsonl";
    const ProgramRun run = RunLeverleap("bot --levels " + levels + " --record '" + file + "'");
    // A failed run marks the test failed but does not stop here; with no recording, the result is
    // empty.
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    std::ifstream in(file);
    std::ostringstream out;
    std::string line;
    for (int n = 0; (keep < 0 || n < keep) && std::getline(in, line); ++n) {
        nlohmann::ordered_json action = nlohmann::ordered_json::parse(line);
        char at[32];
        // Rounding through text keeps sums short: 1.1 + 2.2 is written as 3.3, not
        // 3.3000000000000003.
        std::snprintf(at, sizeof at, "%.2f", action["at"].get<double>() + shift);
        action["at"] = nlohmann::ordered_json::parse(at);
        out << action.dump() << '\n';
    }
    return out.str();
}

}  // namespace leverleap::testing
