#pragma once

// The Layout window's printed pages and the files it offers, worked out
// without a printer or a file dialog: the margins every page keeps, whether
// the shown table is there to print, and the name a file is offered under.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/layout_sheet.h"
#include "solver/quantity_store.h"

namespace tolvane {

// A page's margins, in millimetres in from each edge of the paper.
struct PageMargins {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
};

// Many printers cannot print within 4 mm of the paper's edge, and clip
// whatever lies there: a printed page keeps at least this much on each side.
inline constexpr double kLeastPrintMargin = 10;  // mm

// The margins a printed page keeps: 10 mm on each side, or the printer's own
// where it keeps more.
//   the PDF printer's 3.53 on each side -> 10 on each
//   a printer's 12.7 at the top and 4.2 elsewhere -> 12.7 at the top, 10 elsewhere
[[nodiscard]] PageMargins printMargins(PageMargins printers) noexcept;

// Whether the view has a table, rather than the reason it has none: only a
// table is copied, saved as CSV, printed or previewed.
[[nodiscard]] bool hasTable(const LayoutTableView& view) noexcept;

// The name a save dialog, and Print to File, offers: the arc's
// (layoutFileName), or "arc" before there is one, with the extension.
//   Arc 10, Angle 90, "pdf" -> "arc-r6.36620-a90.pdf"    no arc, "csv" -> "arc.csv"
[[nodiscard]] std::string offeredFileName(const std::optional<QuantityStore>& arc,
                                          std::string_view extension);

// The name Save CSV… offers for a table: the arc's with the table's title
// (layoutCsvFileName), so that one table's file never replaces another's;
// "arc.csv" before there is an arc.
//   Arc 10, Angle 90, Stations -> "arc-r6.36620-a90-stations.csv"
[[nodiscard]] std::string offeredCsvFileName(const std::optional<QuantityStore>& arc,
                                             LayoutTable table);

// Where each block of a printout goes, in two columns down its pages: each
// block in the column that has ended higher (the left one of two level),
// on the next page when it fits in neither. Heights and tops are in page
// units from the top of the printable area; the first page starts at
// `firstTop`, the others at 0.
//   heights {100, 100, 100}, firstTop 0, pageHeight 250 ->
//     page 0 left at 0, page 0 right at 0, page 0 left at 100; the last ends at 200
struct PlacedBlock {
  std::size_t page = 0;  // from 0, the first page of the printout
  std::size_t column = 0;
  double top = 0;
};
struct BlockPlan {
  std::vector<PlacedBlock> blocks;
  std::size_t lastPage = 0;  // the page of the lowest block's foot
  double bottom = 0;         // where both columns on that page have ended
};
[[nodiscard]] BlockPlan placeBlocks(const std::vector<double>& heights, double firstTop,
                                    double pageHeight);

}  // namespace tolvane
