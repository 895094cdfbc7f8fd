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

}  // namespace tolvane
