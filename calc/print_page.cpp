/*
 * Prepares printed pages and the file names offered for saving: it raises margins to a least size
 * and packs blocks into two columns across pages.
 */
#include "calc/print_page.h"

#include <algorithm>

namespace tolvane {

PageMargins printMargins(PageMargins printers) noexcept {
  const auto atLeast = [](double own) { return std::max(kLeastPrintMargin, own); };
  return {atLeast(printers.left), atLeast(printers.top), atLeast(printers.right),
          atLeast(printers.bottom)};
}

bool hasTable(const LayoutTableView& view) noexcept {
  return view.message.empty();
}

std::string offeredFileName(const std::optional<QuantityStore>& arc, std::string_view extension) {
  if (arc) return layoutFileName(*arc, extension);
  std::string name = "arc.";
  name += extension;
  return name;
}

std::string offeredCsvFileName(const std::optional<QuantityStore>& arc, LayoutTable table) {
  if (arc) return layoutCsvFileName(*arc, table);
  return offeredFileName(arc, "csv");
}

// Puts each block in the shorter column, the first on a tie. With firstTop 20, page height 120 and
// heights 50, 60, 30, the tops are 20, 20 and 70, and bottom is 100.
BlockPlan placeBlocks(const std::vector<double>& heights, double firstTop, double pageHeight) {
  BlockPlan plan;
  double ends[2] = {firstTop, firstTop};
  for (const double height : heights) {
    std::size_t column = ends[1] < ends[0] ? 1 : 0;
    // A block taller than a page goes at the top of one, and runs off it.
    if (ends[column] + height > pageHeight && ends[column] > 0) {
      // The shorter column was tried, so the other has no room either; both restart at the top.
      ++plan.lastPage;
      ends[0] = ends[1] = 0;
      column = 0;
    }
    plan.blocks.push_back({plan.lastPage, column, ends[column]});
    ends[column] += height;
  }
  plan.bottom = std::max(ends[0], ends[1]);
  return plan;
}

}  // namespace tolvane
