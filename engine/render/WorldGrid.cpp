/*
 * Files ids under the square cells their boxes touch, so that a view is answered from the cells it
 * covers. Place stores the cell range in the item, and Remove walks that same range to take the id
 * out again. Boxes with too many cells or no usable range go to one wide list, which every query
 * returns. Query therefore gives candidates rather than exact hits, each once and in no set order.
 * Ids index the item table directly, so they must be below the count given to Reset.
 */
#include "engine/render/WorldGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Order within a list does not matter, so the last id fills the hole and nothing is shifted.
void Drop(std::vector<uint32_t>& ids, uint32_t id) {
    auto it = std::find(ids.begin(), ids.end(), id);
    if (it == ids.end()) return;
    *it = ids.back();
    ids.pop_back();
}

constexpr float kFarthestCell = 1 << 24;  // beyond it, cells are clamped: no overflow
}  // namespace

WorldGrid::WorldGrid(float cell, int wideCells)
    : m_cell(cell > 0 ? cell : 1), m_wideCells(std::max(1, wideCells)) {}

void WorldGrid::Reset(size_t count) {
    m_items.assign(count, Item{});
    m_cells.clear();
    m_wide.clear();
    m_query = 0;
}

int WorldGrid::CellOf(float v) const {
    // Floor, not truncation: with cells of 2, -0.5 goes to cell -1 instead of sharing cell 0 with
    // 0.5.
    const float c = std::floor(v / m_cell);
    return static_cast<int>(std::clamp(c, -kFarthestCell, kFarthestCell));
}

void WorldGrid::Place(uint32_t id, WorldBox box) {
    Item& item = m_items[id];
    if (item.placed && item.box == box) return;
    // Must come before the range is overwritten, since the old range says which cells hold the id.
    Remove(id);
    item.placed = true;
    item.box = box;
    const bool finite = std::isfinite(box.lo.x) && std::isfinite(box.lo.y) &&
                        std::isfinite(box.hi.x) && std::isfinite(box.hi.y);
    if (finite) {
        item.x0 = CellOf(box.lo.x);
        item.y0 = CellOf(box.lo.y);
        item.x1 = CellOf(box.hi.x);
        item.y1 = CellOf(box.hi.y);
    }
    // Counted in doubles because two clamped ranges multiplied together would overflow an int.
    const double cells = finite ? (static_cast<double>(item.x1) - item.x0 + 1) *
                                      (static_cast<double>(item.y1) - item.y0 + 1)
                                : 0;
    // With a limit of 4, a box over 3 by 2 cells is wide. An inverted box must be wide too: the
    // loops below would file it nowhere and no query would find it.
    item.wide = !finite || item.x1 < item.x0 || item.y1 < item.y0 || cells > m_wideCells;
    if (item.wide) {
        m_wide.push_back(id);
        return;
    }
    for (int y = item.y0; y <= item.y1; ++y)
        for (int x = item.x0; x <= item.x1; ++x) m_cells[Key(x, y)].push_back(id);
}

void WorldGrid::Remove(uint32_t id) {
    Item& item = m_items[id];
    if (!item.placed) return;
    item.placed = false;
    if (item.wide) {
        Drop(m_wide, id);
        return;
    }
    for (int y = item.y0; y <= item.y1; ++y)
        for (int x = item.x0; x <= item.x1; ++x) {
            auto cell = m_cells.find(Key(x, y));
            if (cell == m_cells.end()) continue;
            Drop(cell->second, id);
            // Emptied cells are erased so that the map's size, which Query weighs against the
            // view's span, counts filled cells only.
            if (cell->second.empty()) m_cells.erase(cell);
        }
}

void WorldGrid::Query(WorldBox view, std::vector<uint32_t>& out) {
    if (++m_query == 0) {  // the stamps wrapped: none may read as seen by this query
        for (Item& item : m_items) item.seen = 0;
        m_query = 1;
    }
    auto give = [&](uint32_t id) {
        Item& item = m_items[id];
        // An id filed under several cells is handed out at its first meeting only.
        if (item.seen == m_query) return;
        item.seen = m_query;
        out.push_back(id);
    };
    for (uint32_t id : m_wide) give(id);
    const bool finite = std::isfinite(view.lo.x) && std::isfinite(view.lo.y) &&
                        std::isfinite(view.hi.x) && std::isfinite(view.hi.y);
    const int x0 = finite ? CellOf(view.lo.x) : 0, x1 = finite ? CellOf(view.hi.x) : -1;
    const int y0 = finite ? CellOf(view.lo.y) : 0, y1 = finite ? CellOf(view.hi.y) : -1;
    const double spanned = (static_cast<double>(x1) - x0 + 1) * (static_cast<double>(y1) - y0 + 1);
    // A view wider than what is filed (zoomed far out, or no sensible view) reads every cell
    // once rather than every cell it spans.
    if (!finite || spanned > static_cast<double>(m_cells.size())) {
        for (const auto& [key, ids] : m_cells) {
            // The key holds x in its upper half and y in its lower; the int32_t cast restores the
            // sign, so 0xffffffff reads as -1.
            const int x = static_cast<int>(static_cast<int32_t>(key >> 32));
            const int y = static_cast<int>(static_cast<int32_t>(key & 0xffffffffu));
            if (finite && (x < x0 || x > x1 || y < y0 || y > y1)) continue;
            for (uint32_t id : ids) give(id);
        }
        return;
    }
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            auto cell = m_cells.find(Key(x, y));
            if (cell == m_cells.end()) continue;
            for (uint32_t id : cell->second) give(id);
        }
}

}  // namespace engine
