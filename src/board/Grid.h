// A fixed-size two-dimensional array indexed [row, column], the shape of every
// board array. Storage is made once; reading and writing never allocate.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "board/Vec2.h"

namespace pawpath {

template <typename T>
class Grid {
public:
    Grid() = default;
    Grid(int rows, int cols, const T& fill = T{})
        : rows(rows), cols(cols), owner(std::make_unique<T[]>(Count())), cells(owner.get()) {
        Fill(fill);
    }
    Grid(const Grid& o) : Grid(o.rows, o.cols) { std::copy(o.begin(), o.end(), begin()); }
    Grid& operator=(const Grid& o) {
        if (this != &o) *this = Grid(o);
        return *this;
    }
    Grid(Grid&& o) noexcept
        : rows(std::exchange(o.rows, 0)),
          cols(std::exchange(o.cols, 0)),
          owner(std::move(o.owner)),
          cells(std::exchange(o.cells, nullptr)) {}
    Grid& operator=(Grid&& o) noexcept {
        rows = std::exchange(o.rows, 0);
        cols = std::exchange(o.cols, 0);
        owner = std::move(o.owner);
        cells = std::exchange(o.cells, nullptr);
        return *this;
    }

    int Rows() const { return rows; }
    int Cols() const { return cols; }
    bool Contains(int r, int c) const { return r >= 0 && r < rows && c >= 0 && c < cols; }

    // Indexing is written out in place rather than through a helper: the
    // path search indexes in its inner loops, and unoptimised test builds
    // pay for every call.
    T& operator()(int r, int c) { return cells[static_cast<std::size_t>(r * cols + c)]; }
    const T& operator()(int r, int c) const { return cells[static_cast<std::size_t>(r * cols + c)]; }
    T& operator[](const Vec2& v) { return cells[static_cast<std::size_t>(v.R * cols + v.C)]; }
    const T& operator[](const Vec2& v) const { return cells[static_cast<std::size_t>(v.R * cols + v.C)]; }

    void Fill(const T& value) {
        // Clearing the marks is part of every pair test; a byte fill is one call.
        if constexpr (std::is_same_v<T, bool>) std::memset(cells, value ? 1 : 0, Count());
        else std::fill(begin(), end(), value);
    }

    T* begin() { return cells; }
    T* end() { return cells + Count(); }
    const T* begin() const { return cells; }
    const T* end() const { return cells + Count(); }

    bool operator==(const Grid& o) const {
        return rows == o.rows && cols == o.cols && std::equal(begin(), end(), o.begin());
    }

private:
    std::size_t Count() const { return static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols); }

    int rows = 0;
    int cols = 0;
    std::unique_ptr<T[]> owner;
    T* cells = nullptr;  // owner's storage, kept at hand for indexing
};

}  // namespace pawpath
