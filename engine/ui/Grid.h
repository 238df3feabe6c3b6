#pragma once
#include "engine/ui/Container.h"

namespace engine {

// Children in rows of `columns` cells, filled left to right then top to bottom. Every cell
// has `cell_size`, or when that is zero the largest child's size; a child smaller than its
// cell is centred in it. `spacing` is between columns, `row_spacing` (negative: the same
// as spacing) between rows. With fit_content the size becomes the grid's.
class Grid : public Container {
public:
    explicit Grid(std::string name = {}, int columns = 3, Vec2 cell_size = {})
        : Container(std::move(name)), columns(columns), cell_size(cell_size) {}
    const char* type_name() const override { return "Grid"; }

    int columns = 3;
    Vec2 cell_size{};
    double row_spacing = -1;

    // Cell size in use after the last layout.
    Vec2 cell() const { return m_cell; }
    int rows() const { return m_rows; }

protected:
    void arrange(const std::vector<Control*>& items) override;

private:
    Vec2 m_cell{};
    int m_rows = 0;
};

}  // namespace engine
