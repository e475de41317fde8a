// A fixed-size two-dimensional array indexed [row, column], the shape of every
// board array. Storage is made once; reading and writing never allocate.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>

#include "board/Vec2.h"

namespace pawpath {

template <typename T>
class Grid {
public:
    Grid() = default;
    Grid(int rows, int cols, const T& fill = T{})
        : rows(rows), cols(cols), cells(std::make_unique<T[]>(Count())) {
        Fill(fill);
    }
    Grid(const Grid& o) : Grid(o.rows, o.cols) { std::copy(o.begin(), o.end(), begin()); }
    Grid& operator=(const Grid& o) {
        if (this != &o) *this = Grid(o);
        return *this;
    }
    Grid(Grid&&) noexcept = default;
    Grid& operator=(Grid&&) noexcept = default;

    int Rows() const { return rows; }
    int Cols() const { return cols; }
    bool Contains(int r, int c) const { return r >= 0 && r < rows && c >= 0 && c < cols; }

    T& operator()(int r, int c) { return cells[Offset(r, c)]; }
    const T& operator()(int r, int c) const { return cells[Offset(r, c)]; }
    T& operator[](const Vec2& v) { return cells[Offset(v.R, v.C)]; }
    const T& operator[](const Vec2& v) const { return cells[Offset(v.R, v.C)]; }

    void Fill(const T& value) { std::fill(begin(), end(), value); }

    T* begin() { return cells.get(); }
    T* end() { return cells.get() + Count(); }
    const T* begin() const { return cells.get(); }
    const T* end() const { return cells.get() + Count(); }

    bool operator==(const Grid& o) const {
        return rows == o.rows && cols == o.cols && std::equal(begin(), end(), o.begin());
    }

private:
    std::size_t Count() const { return static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols); }
    std::size_t Offset(int r, int c) const {
        return static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(c);
    }

    int rows = 0;
    int cols = 0;
    std::unique_ptr<T[]> cells;
};

}  // namespace pawpath
