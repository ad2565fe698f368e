#pragma once
// A uniform grid over the world that files numbered things by the box they cover, so that
// what a view touches is found by reading only the cells under the view: whatever stands
// elsewhere, however much of it, is never read.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// An axis-aligned box in world units, lowest and highest corner.
struct WorldBox {
    Vec2 lo, hi;
    bool operator==(const WorldBox&) const = default;
};

class WorldGrid {
public:
    /// Cells are `cell` world units square; a thing spanning more than `wideCells` cells is
    /// kept on one list read by every query instead (the ground, a sky band).
    explicit WorldGrid(float cell = 4, int wideCells = 64);

    /// Forgets everything and makes room for ids 0 to count - 1.
    void Reset(size_t count);
    /// Files `id` under the cells its box touches, taking it out of where it stood before.
    void Place(uint32_t id, WorldBox box);
    /// Takes `id` out of the grid.
    void Remove(uint32_t id);
    /// Whether `id` is filed, and the box it was filed by.
    bool Placed(uint32_t id) const { return m_items[id].placed; }
    const WorldBox& BoxOf(uint32_t id) const { return m_items[id].box; }

    /// Every id filed under a cell the view's box touches, or on the wide list, each once,
    /// in no particular order. It may give ids whose box misses the view (they share a
    /// cell with it); it never leaves out one whose box meets it.
    void Query(WorldBox view, std::vector<uint32_t>& out);

private:
    struct Item {
        bool placed = false;
        bool wide = false;
        int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // the cells it is filed under
        WorldBox box;
        uint32_t seen = 0;  // the query that last gave it
    };
    static uint64_t Key(int x, int y) {
        return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(y);
    }
    int CellOf(float v) const;

    float m_cell;
    int m_wideCells;
    std::vector<Item> m_items;
    std::unordered_map<uint64_t, std::vector<uint32_t>> m_cells;
    std::vector<uint32_t> m_wide;
    uint32_t m_query = 0;
};

}  // namespace engine
