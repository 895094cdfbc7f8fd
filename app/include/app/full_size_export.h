#pragma once

// The full-size template as it goes on paper (calc/full_size_template.h): a
// first sheet with the assembly map, then each sheet the core tiled, drawn at
// 1:1 in millimetres from the printable area's corner, each with a 100 mm
// and a 4 in scale bar to check that the printer did not scale it.

#include "app/layout_export.h"
#include "calc/chain_solve.h"
#include "calc/full_size_template.h"
#include "calc/layout_report.h"
#include "calc/layout_sheet.h"
#include "numeric/result.h"
#include "solver/quantity_store.h"

#include <QPageSize>
#include <QString>

#include <array>
#include <cstddef>
#include <vector>

class QPagedPaintDevice;

namespace tolvane {

// What the assembly sheet lists beside its map.
struct FullSizeSheets {
  FullSizeTemplate tiled;
  std::array<NamedText, kLayoutDataRows> rows;  // the values, as the window lists them
  // A chain's rows in place of the five values: each arc's radius and angle
  // under its title, and the whole length.
  std::vector<ChainLine> chainRows{};
};

// The device's printable area, in millimetres.
PaperSize printableArea(const QPagedPaintDevice& device);

// Paints the assembly sheet and then every tiled sheet onto the device, from
// its current page on; false if the device cannot be painted on.
bool paintFullSize(QPagedPaintDevice& device, const FullSizeSheets& sheets);

// Where a Full-Size PDF's sheets come from: the paper, with the margins
// every sheet keeps.
inline constexpr double kPdfMargin = 10;  // mm on each side
// A4, or Letter where the locale measures in inches.
QPageSize::PageSizeId localPaper();
// The printable area of that paper in a PDF, portrait.
PaperSize pdfPrintableArea(QPageSize::PageSizeId paper);

// The PDF of the sheets on that paper, written whole (layout_export.h's
// saveWholeFile); a SaveError, or ExportProblem::PdfNotMade.
Result<void, ExportFailure> saveFullSizePdf(const QString& path, const FullSizeSheets& sheets,
                                            QPageSize::PageSizeId paper);

// The words for a template that cannot be made: "The full-size template would
// take 556 sheets, more than 500: choose a larger unit or paper."
QString refusalText(const TemplateRefusal& refusal);
// What is said before printing: "The full-size template takes 14 sheets of
// A4, and a first sheet with the assembly map."
QString sheetCountText(std::size_t sheets, const QString& paperName);

}  // namespace tolvane
