#include "engine/ui/Grid.h"

#include <algorithm>

namespace engine {

void Grid::arrange(const std::vector<Control*>& items) {
    const int cols = std::max(1, columns);
    Vec2 cell = cell_size;
    if (cell.x <= 0 || cell.y <= 0) {
        Vec2 biggest{};
        for (Control* c : items) biggest = {std::max(biggest.x, c->size.x), std::max(biggest.y, c->size.y)};
        if (cell.x <= 0) cell.x = biggest.x;
        if (cell.y <= 0) cell.y = biggest.y;
    }
    const double gap_y = row_spacing < 0 ? spacing : row_spacing;
    const int n = static_cast<int>(items.size());
    m_rows = (n + cols - 1) / cols;
    m_cell = cell;
    for (int i = 0; i < n; ++i) {
        const int row = i / cols, col = i % cols;
        Control* c = items[static_cast<std::size_t>(i)];
        const double x = padding + col * (cell.x + spacing) + (cell.x - c->size.x) / 2;
        const double y = padding + row * (cell.y + gap_y) + (cell.y - c->size.y) / 2;
        c->position = {x, y};
    }
    if (fit_content) {
        const int used_cols = std::min(cols, std::max(n, 1));
        size.x = std::max(size.x, 2 * padding + used_cols * cell.x + (used_cols - 1) * spacing);
        size.y = m_rows == 0 ? 2 * padding : 2 * padding + m_rows * cell.y + (m_rows - 1) * gap_y;
    }
}

}  // namespace engine
