// The grid of where things stand: a view gets what its cells hold, each once, whatever is
// filed elsewhere; things filed again move with their boxes.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "engine/render/WorldGrid.h"

namespace leverleap::testing {
namespace {

using engine::WorldBox;
using engine::WorldGrid;

std::vector<uint32_t> Seen(WorldGrid& grid, WorldBox view) {
    std::vector<uint32_t> out;
    grid.Query(view, out);
    std::sort(out.begin(), out.end());
    return out;
}

TEST(WorldGrid, AViewGetsWhatItsCellsHoldEachOnce) {
    WorldGrid grid(4, 16);
    grid.Reset(6);
    grid.Place(0, {{1, 1}, {2, 2}});               // one cell
    grid.Place(1, {{-9, 1}, {9, 2}});              // five cells in a row
    grid.Place(2, {{100, 100}, {101, 101}});       // far away
    grid.Place(3, {{-1000, -1}, {1000, 1}});       // too wide for cells: every view gets it
    grid.Place(4, {{3.5f, -0.5f}, {4.5f, 0.5f}});  // on the corner of four cells
    grid.Place(5, {{-5, -5}, {-4.5f, -4.5f}});
    struct Case {
        const char* name;
        WorldBox view;
        std::vector<uint32_t> seen;
    };
    const Case cases[] = {
        {"around the origin", {{0, 0}, {3, 3}}, {0, 1, 3, 4}},
        // Within one cell: what shares the cell comes too, though its box misses the view.
        {"a view within one cell", {{0.1f, 0.1f}, {0.2f, 0.2f}}, {0, 1, 3, 4}},
        {"just right of the origin's cell", {{4.1f, 4.1f}, {7, 7}}, {3}},
        {"the far one's cell", {{100.2f, 100.2f}, {100.5f, 100.5f}}, {2, 3}},
        {"below left", {{-8, -8}, {-4.2f, -4.2f}}, {3, 5}},
        {"everything", {{-200, -200}, {200, 200}}, {0, 1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) EXPECT_EQ(Seen(grid, c.view), c.seen) << c.name;
}

TEST(WorldGrid, FilingAgainMovesAThingAndRemovingForgetsIt) {
    WorldGrid grid(4, 16);
    grid.Reset(2);
    grid.Place(0, {{1, 1}, {2, 2}});
    grid.Place(1, {{1, 1}, {2, 2}});
    const WorldBox here{{0, 0}, {3, 3}}, there{{40, 0}, {43, 3}};
    grid.Place(0, {{41, 1}, {42, 2}});
    EXPECT_EQ(Seen(grid, here), (std::vector<uint32_t>{1}));
    EXPECT_EQ(Seen(grid, there), (std::vector<uint32_t>{0}));
    // Grown across the cells between: every view on the way sees it.
    grid.Place(0, {{1, 1}, {42, 2}});
    for (float x = 0; x < 44; x += 4)
        EXPECT_EQ(Seen(grid, {{x, 1}, {x + 0.5f, 1.5f}}).front(), 0u) << "at x = " << x;
    grid.Remove(1);
    EXPECT_EQ(Seen(grid, here), (std::vector<uint32_t>{0}));
    EXPECT_FALSE(grid.Placed(1));
    // A view with no sensible bounds gets everything rather than nothing.
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(Seen(grid, {{-inf, -inf}, {inf, inf}}), (std::vector<uint32_t>{0}));
}

}  // namespace
}  // namespace leverleap::testing
