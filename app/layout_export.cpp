#include "app/layout_export.h"

#include "app/text_table_model.h"
#include "app/vector_painter.h"
#include "calc/layout_picture.h"
#include "calc/whole_file.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextOption>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

namespace tolvane {

namespace {

// The PNG is drawn at twice the picture's size, sharp on a screen that has
// twice the pixels and in print.
constexpr int kPngScale = 2;

QFont pictureFont() {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(static_cast<int>(kSavedPictureFontSize));
  return font;
}

QString fromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString pdfPicture(const VectorPicture& picture, QByteArray& bytes) {
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setResolution(72);  // a pixel of the picture to a point of the page
  writer.setPageSize(QPageSize(QSizeF(picture.width, picture.height), QPageSize::Point, QString(),
                               QPageSize::ExactMatch));
  writer.setPageMargins(QMarginsF());
  writer.setCreator(QStringLiteral("Tolvane"));
  QPainter painter;
  if (!painter.begin(&writer)) return QStringLiteral("The PDF could not be made.");
  paintPicture(painter, picture, paperColours(), pictureFont());
  painter.end();
  return {};
}

QString pngPicture(const VectorPicture& picture, QByteArray& bytes) {
  QImage image(static_cast<int>(picture.width) * kPngScale,
               static_cast<int>(picture.height) * kPngScale, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.scale(kPngScale, kPngScale);
    paintPicture(painter, picture, paperColours(), pictureFont());
  }
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return QStringLiteral("The PNG could not be made.");
  return {};
}

// Text laid out in page units (points), in a font of that many units.
QFont pageFont(double size, bool bold = false) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(static_cast<int>(size));
  font.setBold(bold);
  return font;
}

// Where the next line of the printed page goes, from the top of its printable
// area down, in page units.
struct PageCursor {
  QPainter& painter;
  double width;
  double height;
  double y = 0;
};

double lineHeightOf(const QFont& font) {
  return QFontMetricsF(font).height() * 1.15;
}

// One line of text at the cursor in a box `lineWidth` wide from `x`; its
// height, the cursor left where it is.
double drawLine(PageCursor& page, const QFont& font, double x, double lineWidth,
                const QString& text, Qt::Alignment align) {
  page.painter.setFont(font);
  const double lineHeight = lineHeightOf(font);
  const QTextOption option(align | Qt::AlignVCenter);
  page.painter.drawText(QRectF(x, page.y, lineWidth, lineHeight), text, option);
  return lineHeight;
}

void paintTitle(PageCursor& page) {
  page.y += drawLine(page, pageFont(16, true), 0, page.width, QStringLiteral("Tolvane Layout"),
                     Qt::AlignLeft) +
            6;
}

// The rows from the cursor down, the name on the left and the value on the
// right of a column from `x`; where they end.
double paintNamedRows(PageCursor& page, const NamedText* first, const NamedText* last, double x) {
  const QFont body = pageFont(10);
  const double column = std::min(page.width / 2 - 12, 200.0);
  for (; first != last; ++first) {
    const QString value = fromUtf8(std::string(withoutLeadingBlanks(first->text)));
    drawLine(page, body, x, column, QString::fromLatin1(first->name), Qt::AlignLeft);
    page.y += drawLine(page, body, x, column, value, Qt::AlignRight);
  }
  return page.y;
}

// The five quantities on the left, the curve data on the right.
void paintData(PageCursor& page, const LayoutPage& content) {
  const NamedText* curveData = content.rows.data() + kQuantityCount;
  const double top = page.y;
  const double left = paintNamedRows(page, content.rows.data(), curveData, 0);
  page.y = top;
  const double right =
      paintNamedRows(page, curveData, content.rows.data() + content.rows.size(), page.width / 2);
  page.y = std::max(left, right) + 10;
}

void paintDrawing(PageCursor& page, const LayoutPage& content) {
  const double drawingHeight = std::min(0.4 * page.height, 0.625 * page.width);
  const QFont labels = pageFont(10);
  const VectorPicture picture =
      layoutPicture(content.arc, content.style, page.width, drawingHeight, metricsOf(labels));
  QPainter& painter = page.painter;
  painter.save();
  painter.translate(0, page.y);
  paintPicture(painter, picture, paperColours(), labels);
  painter.setPen(QPen(Qt::gray, 0.5));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(0, 0, page.width, drawingHeight));
  painter.restore();
  page.y += drawingHeight + 12;
}

// Each column right-aligned in its width, a gap between.
void paintTableRow(PageCursor& page, const std::string* cells, const std::vector<double>& widths,
                   const QFont& font) {
  double x = 0;
  double lineHeight = 0;
  for (std::size_t c = 0; c < widths.size(); ++c) {
    lineHeight = drawLine(page, font, x, widths[c], fromUtf8(cells[c]), Qt::AlignRight);
    x += widths[c] + 18;
  }
  page.y += lineHeight;
}

// The caption, then the table's header and as many rows as fit with a note
// of the rest, or the message in its place.
void paintTable(PageCursor& page, const LayoutPage& content) {
  page.y += drawLine(page, pageFont(11, true), 0, page.width, content.caption, Qt::AlignLeft) + 2;
  const QFont body = pageFont(10);
  const TextTable& table = content.table;
  if (!content.message.isEmpty() || table.columns() == 0) {
    drawLine(page, body, 0, page.width, content.message, Qt::AlignLeft);
    return;
  }
  QFont header = body;
  header.setBold(true);
  const std::vector<double> widths =
      columnWidths(table, QFontMetricsF(header), QFontMetricsF(body));
  paintTableRow(page, table.header.data(), widths, header);
  const double lineHeight = lineHeightOf(body);
  std::size_t shown = 0;
  // Room for the rows, and a line for the note when some are left out.
  while (shown < table.rows() &&
         (page.y + lineHeight <= page.height - (shown + 1 < table.rows() ? lineHeight : 0))) {
    paintTableRow(page, table.row(shown), widths, body);
    ++shown;
  }
  if (shown < table.rows()) {
    drawLine(
        page, body, 0, page.width,
        QStringLiteral("… and %1 more rows: Save CSV… writes them all.").arg(table.rows() - shown),
        Qt::AlignLeft);
  }
}

}  // namespace

PictureType pictureType(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QLatin1String("svg")) return PictureType::Svg;
  if (suffix == QLatin1String("pdf")) return PictureType::Pdf;
  if (suffix == QLatin1String("png")) return PictureType::Png;
  return PictureType::Unknown;
}

QString saveWholeFile(const QString& path, const QByteArray& bytes) {
  const Result<void, SaveError> saved =
      writeWholeFile(QFile::encodeName(path).toStdString(),
                     std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (saved) return {};
  return QStringLiteral("Could not save \"%1\": %2.")
      .arg(QDir::toNativeSeparators(path),
           QString::fromLocal8Bit(std::strerror(saved.error().error)));
}

QString savePicture(const QString& path, const QuantityStore& arc, TextStyle style) {
  const VectorPicture picture = savedPicture(arc, style);
  QByteArray bytes;
  QString problem;
  switch (pictureType(path)) {
    case PictureType::Svg: {
      const std::string svg = svgText(picture);
      bytes = QByteArray(svg.data(), static_cast<qsizetype>(svg.size()));
      break;
    }
    case PictureType::Pdf:
      problem = pdfPicture(picture, bytes);
      break;
    case PictureType::Png:
      problem = pngPicture(picture, bytes);
      break;
    case PictureType::Unknown:
      return QStringLiteral("Name the file .svg, .pdf or .png.");
  }
  if (!problem.isEmpty()) return problem;
  return saveWholeFile(path, bytes);
}

bool paintLayoutPage(QPagedPaintDevice& device, const LayoutPage& page) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  // Page units of a point, whatever the device's resolution.
  const double perPoint = device.logicalDpiX() / 72.0;
  painter.scale(perPoint, device.logicalDpiY() / 72.0);
  painter.setPen(Qt::black);
  PageCursor cursor{painter, device.width() / perPoint,
                    device.height() * 72.0 / device.logicalDpiY()};
  paintTitle(cursor);
  paintData(cursor, page);
  paintDrawing(cursor, page);
  paintTable(cursor, page);
  painter.end();
  return true;
}

}  // namespace tolvane
