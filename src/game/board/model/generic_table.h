#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/utils/point.h"

namespace bw {

// A cell that carries its own grid point.
class ICell {
public:
    virtual ~ICell() = default;
    virtual Point coordinates() const = 0;
    virtual void setCoordinates(Point point) = 0;
};

// What the board view asks of a grid.
class ITable {
public:
    virtual ~ITable() = default;
    virtual std::int32_t width() const = 0;
    virtual std::int32_t height() const = 0;
    virtual bool shouldRenderCell(Point point) const = 0;
};

// A grid of cells kept in column order: the cell at column x and row y is element x * height + y.
template <class T>
requires std::derived_from<T, ICell> && std::default_initializable<T>
class GenericTable {
public:
    // Size 0 and no cells; used only before reading.
    GenericTable() = default;
    // An empty grid of new cells.
    GenericTable(std::int32_t width, std::int32_t height) : width_(width), height_(height) { normalize(); }

    std::int32_t width() const { return width_; }
    std::int32_t height() const { return height_; }

    // Every element of the cell list in list order.
    std::vector<T>& cells() { return cells_; }
    const std::vector<T>& cells() const { return cells_; }
    auto begin() { return cells_.begin(); }
    auto end() { return cells_.end(); }
    auto begin() const { return cells_.begin(); }
    auto end() const { return cells_.end(); }

    // Gives every grid position its point and completes the grid with empty cells; elements beyond the grid
    // stay as they are.
    void normalize() {
        if (width_ <= 0 || height_ <= 0) return;
        cells_.reserve(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
        for (std::int32_t x = 0; x < width_; ++x) {
            for (std::int32_t y = 0; y < height_; ++y) {
                const std::size_t index = indexOf(x, y);
                if (index < cells_.size()) {
                    cells_[index].setCoordinates(Point(x, y));
                } else {
                    T cell;
                    cell.setCoordinates(Point(x, y));
                    cells_.push_back(std::move(cell));
                }
            }
        }
    }

    // None off the grid.
    T* getCell(std::int32_t x, std::int32_t y) { return const_cast<T*>(std::as_const(*this).getCell(x, y)); }
    const T* getCell(std::int32_t x, std::int32_t y) const {
        if (!isOnGrid(x, y)) return nullptr;
        const std::size_t index = indexOf(x, y);
        return index < cells_.size() ? &cells_[index] : nullptr;
    }
    T* getCell(Point point) { return getCell(point.x, point.y); }
    const T* getCell(Point point) const { return getCell(point.x, point.y); }

    // The existing cells among the eight around the point, in the order (x-1, y), (x-1, y+1), (x-1, y-1),
    // (x, y+1), (x, y-1), (x+1, y), (x+1, y+1), (x+1, y-1).
    std::vector<T*> getDiagonalNeighbours(Point point) {
        static constexpr Point offsets[] = {{-1, 0}, {-1, 1}, {-1, -1}, {0, 1}, {0, -1}, {1, 0}, {1, 1}, {1, -1}};
        std::vector<T*> neighbours;
        for (const Point offset : offsets) {
            if (T* cell = getCell(point.x + offset.x, point.y + offset.y)) neighbours.push_back(cell);
        }
        return neighbours;
    }

protected:
    bool isOnGrid(std::int32_t x, std::int32_t y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    std::size_t indexOf(std::int32_t x, std::int32_t y) const {
        return static_cast<std::size_t>(x) * static_cast<std::size_t>(height_) + static_cast<std::size_t>(y);
    }

    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::vector<T> cells_;
};

}  // namespace bw
