#pragma once

// What the Layout window saves and prints: files written whole or not at all,
// the picture as SVG, PDF or PNG by the file's type, and the printed page.

#include "calc/layout_report.h"
#include "calc/layout_sheet.h"
#include "formats/table_text.h"
#include "solver/quantity_store.h"

#include <QByteArray>
#include <QString>

#include <array>

class QPagedPaintDevice;

namespace tolvane {

enum class PictureType { Svg, Pdf, Png, Unknown };

// By the file's suffix, in any case: "arc.SVG" is Svg, "arc" Unknown.
PictureType pictureType(const QString& path);

// Replaces the file with the bytes, whole or not at all (calc/whole_file.h);
// "" when done, else what failed and where:
//   "Could not save \"/proc/nope.svg\": No such file or directory."
QString saveWholeFile(const QString& path, const QByteArray& bytes);

// The saved picture (layout_picture.h, 800 x 500) as the file's type asks:
// the SVG text, a PDF page of that size in points, or a PNG at twice the size.
// "" when done, else why not.
QString savePicture(const QString& path, const QuantityStore& arc, TextStyle style);

// The printed page: a title, the five quantities and the curve data side by
// side, the drawing, then the table the window shows under its caption, as
// many rows as fit with a note of the rest, or the message in its place.
struct LayoutPage {
  std::array<NamedText, kLayoutDataRows> rows;
  QuantityStore arc;
  TextStyle style;
  QString caption;  // "Ordinates, step 1.00000"
  TextTable table;
  QString message;  // in place of the table when it has none
};

// Paints the page into the printable area of the device's current page;
// false if the device cannot be painted on.
bool paintLayoutPage(QPagedPaintDevice& device, const LayoutPage& page);

}  // namespace tolvane
