/*
 * Shares a table's width among its columns and its rows among pages.
 */
#include "calc/table_fit.h"

#include <algorithm>
#include <numeric>

namespace tolvane {

// No column goes below its least width, so the total can exceed room. With least widths 34 and 44,
// comfortable widths 60 and 50 and room 94, 16 is left for a lack of 32: each column gains half
// its lack, giving 47 and 47.
std::vector<double> fitColumns(const std::vector<ColumnNeed>& needs, double room,
                               ColumnPadding padding, bool fill) {
  std::vector<double> widths;
  std::vector<double> lacking;
  widths.reserve(needs.size());
  lacking.reserve(needs.size());
  for (const ColumnNeed& need : needs) {
    const double least = std::max(need.cells, need.titleWord) + padding.least;
    const double comfortable = std::max(need.cells, need.title) + padding.most;
    widths.push_back(least);
    lacking.push_back(std::max(0.0, comfortable - least));
  }
  double left = room - std::accumulate(widths.begin(), widths.end(), 0.0);
  if (left <= 0 || widths.empty()) return widths;

  const double lack = std::accumulate(lacking.begin(), lacking.end(), 0.0);
  const double share = lack > 0 ? std::min(1.0, left / lack) : 0;
  for (std::size_t c = 0; c < widths.size(); ++c) widths[c] += lacking[c] * share;
  left -= lack * share;
  if (fill && left > 0) {
    const double each = left / static_cast<double>(widths.size());
    for (double& width : widths) width += each;
  }
  return widths;
}

// No rows still give one empty page. 25 rows with 10 on the first page and 12 on later ones give
// 10, 12 and 3.
std::vector<PageRows> pagesOfRows(std::size_t rows, std::size_t firstPageRows,
                                  std::size_t pageRows) {
  // With 0 rows a page the loop would never end.
  pageRows = std::max<std::size_t>(pageRows, 1);
  std::vector<PageRows> pages;
  std::size_t first = 0;
  std::size_t room = firstPageRows;
  do {
    const std::size_t count = std::min(room, rows - first);
    pages.push_back({first, count});
    first += count;
    room = pageRows;
  } while (first < rows);
  return pages;
}

}  // namespace tolvane
