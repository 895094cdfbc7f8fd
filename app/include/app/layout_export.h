#pragma once

// What the Layout window saves and prints: files written whole or not at all,
// the picture as SVG, PDF or PNG by the file's type, and the printed page.

#include "calc/chain_layout.h"
#include "calc/exchange_files.h"
#include "calc/full_size_template.h"
#include "calc/layout_report.h"
#include "calc/layout_sheet.h"
#include "calc/whole_file.h"
#include "formats/svg_picture.h"
#include "formats/table_text.h"
#include "numeric/result.h"
#include "solver/quantity_store.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstddef>
#include <optional>
#include <variant>
#include <vector>

class QPagedPaintDevice;

namespace tolvane {

enum class PictureType { Svg, Pdf, Png, Unknown };

// By the file's suffix, in any case: "arc.SVG" is Svg, "arc" Unknown.
PictureType pictureType(const QString& path);

// Why the window wrote no file, besides the file system's refusal: there was
// nothing to write, or what was to be written could not be made.
enum class ExportProblem {
  NoTable,             // the tab shows a message in its table's place
  NoArc,               // no Calc has solved yet
  UnknownPictureType,  // a picture named other than .svg, .pdf or .png
  PdfNotMade,          // Qt's PDF writer would not paint
  PngNotMade,          // Qt would not encode the image
};

// What kept a save from its file: the step of writeWholeFile that failed and
// its errno, one of the window's own problems, or a full-size template that
// cannot be made, or the sentence why the layout gives no file for another tool.
using ExportFailure = std::variant<SaveError, ExportProblem, TemplateRefusal, ExchangeFileRefused>;

// The words the window shows for a save of `path` that failed:
//   "Could not save \"/proc/nope.svg\": No such file or directory."
//   "The PDF could not be made."
QString exportFailureText(const QString& path, const ExportFailure& failure);

// Replaces the file with the bytes, whole or not at all (calc/whole_file.h).
Result<void, SaveError> saveWholeFile(const QString& path, const QByteArray& bytes);

// The saved picture (layout_picture.h, 800 x 500) as the file's type asks:
// the SVG text, a PDF page of that size in points, or a PNG at twice the size.
Result<void, ExportFailure> savePicture(const QString& path, const QuantityStore& arc,
                                        TextStyle style);
// A picture made already (a chain's, savedChainPicture), saved the same way.
Result<void, ExportFailure> savePicture(const QString& path, const VectorPicture& picture);

// The printout: on the first page a title, the five quantities and the curve
// data side by side, the drawing, then the table the window shows under its
// caption, or the message in its place; the rows that do not fit go on as
// many pages as they need, each with the table's title row, titles wrapped
// at their words, and every page with "Page N of M" at its foot.
// A chain's printout has its curve data in sections, two columns down the
// page (on the next one where they do not fit), the chain's drawing, and in
// the table a line across the page before each setup's rows.
struct LayoutPage {
  std::array<NamedText, kLayoutDataRows> rows;
  QuantityStore arc;
  TextStyle style;
  QString caption;  // "Ordinates, step 1.00000"
  TextTable table;
  QString message;                         // in place of the table when it has none
  std::optional<ChainSolve> chain;         // in place of rows and arc
  std::vector<ChainDataSection> sections;  // the chain's curve data
  std::vector<ChainSetup> setups;          // where the instrument moves in the table
};

// The pages to print, numbered from 1: first to last, 0 for the last there is.
struct PageRange {
  std::size_t first = 1;
  std::size_t last = 0;
};

// Paints the pages of the range onto the device's pages, within margins of
// at least 10 mm or the device's own where larger (calc/print_page.h),
// starting on its current page; false if the device cannot be painted on.
// Each page is numbered as in the whole printout.
bool paintLayoutPages(QPagedPaintDevice& device, const LayoutPage& page, PageRange range = {});

}  // namespace tolvane
