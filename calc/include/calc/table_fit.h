#pragma once

// How a layout table is fitted to the room it gets, in the window and on
// paper, worked out from the widths its texts measure: the columns' widths in
// a given width, and which rows go on which printed page.

#include <cstddef>
#include <vector>

namespace tolvane {

// What one column's texts measure.
struct ColumnNeed {
  double cells = 0;      // the widest cell
  double title = 0;      // the title on one line
  double titleWord = 0;  // its longest word: the least a title that wraps takes
};

struct ColumnPadding {
  double least = 8;  // beside a column's text when room is short
  double most = 28;  // when there is room
};

// The columns' widths in `room`: each at least its widest cell and title word
// with the least padding; the room left over goes first to the columns whose
// title or padding is short of its most, in proportion to what each lacks,
// and with `fill`, what remains after that is shared evenly so that the
// columns take the whole room. When even the least does not fit, the least is
// returned and the sum is above the room.
//   cells {50, 80}, titles {20, 100} (one word each), room 300, paddings 8 and
//   28, no fill: {78, 128}; with fill: {125, 175}.
[[nodiscard]] std::vector<double> fitColumns(const std::vector<ColumnNeed>& needs, double room,
                                             ColumnPadding padding, bool fill);

// The rows of one printed page: [first, first + count).
struct PageRows {
  std::size_t first = 0;
  std::size_t count = 0;
  friend bool operator==(const PageRows& a, const PageRows& b) noexcept {
    return a.first == b.first && a.count == b.count;
  }
};

// Which rows go on which page: as many as `firstPageRows` on the first (what
// room the page leaves under what stands above the table, perhaps none), then
// `pageRows` on each page after it (at least one), every row once and in
// order. A table of no rows is one page.
//   rows 100, first page 24, then 50: {0, 24}, {24, 50}, {74, 26}.
[[nodiscard]] std::vector<PageRows> pagesOfRows(std::size_t rows, std::size_t firstPageRows,
                                                std::size_t pageRows);

}  // namespace tolvane
