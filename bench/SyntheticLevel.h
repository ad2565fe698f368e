#pragma once
// A copy of the shipped content in /tmp whose Level 2 is replaced by a made-up layout: the
// shipped Level 2 with as many levers, hazards and gems as asked for, or a shipped level
// with extra gems far out of view. Benchmarks load it as they load the shipped levels.

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace leverleap::bench {

class SyntheticContent {
public:
    /// The layout of content/Level/Level<level>.json with everything else of the content.
    explicit SyntheticContent(int level) {
        namespace fs = std::filesystem;
        char folder[] = "/tmp/leverleap-bench-XXXXXX";
        m_dir = mkdtemp(folder) ? folder : "";
        fs::copy(LEVERLEAP_CONTENT_DIR, m_dir, fs::copy_options::recursive);
        std::ifstream in(std::string(LEVERLEAP_CONTENT_DIR) + "/Level/Level" +
                         std::to_string(level) + ".json");
        layout = nlohmann::json::parse(in);
    }
    ~SyntheticContent() {
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    SyntheticContent(const SyntheticContent&) = delete;
    SyntheticContent& operator=(const SyntheticContent&) = delete;

    /// n levers, n hazards between them and n gems above them, in a row to the right,
    /// the finish after the last lever.
    void Grow(int n) {
        auto& levers = layout["levers"];
        auto& hazards = layout["hazards"];
        auto& gems = layout["gems"];
        levers = nlohmann::json::array({{{"x", 0}, {"y", -1.5}, {"first", true}}});
        hazards = nlohmann::json::array();
        gems = nlohmann::json::array();
        static const char* kinds[] = {"spike", "wood", "box", "stone"};
        for (int i = 0; i < n; ++i) {
            const double x = 6.0 * (i + 1);
            if (i + 1 < n) levers.push_back({{"x", x}, {"y", -1.5}});
            hazards.push_back({{"kind", kinds[i % 4]},
                               {"x", x - 3.0},
                               {"y", -2.2},
                               {"width", 0.6},
                               {"height", 0.4}});
            gems.push_back({{"x", x - 3.0}, {"y", 1.2}});
        }
        layout["finish"] = {{"x", 6.0 * n + 1}, {"y", -1.3}};
    }
    /// n more gems, far to the right of everything the first view shows.
    void AddGemsOutOfView(int n) {
        for (int i = 0; i < n; ++i)
            layout["gems"].push_back({{"x", 200.0 + 0.5 * (i % 200)}, {"y", 0.5 * (i / 200)}});
    }
    /// Writes the layout as Level 2 of the copy; the copy's folder.
    std::string Write() const {
        std::ofstream(m_dir + "/Level/Level2.json") << layout.dump(1);
        return m_dir;
    }

    nlohmann::json layout;

private:
    std::string m_dir;
};

}  // namespace leverleap::bench
