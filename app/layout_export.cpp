#include "app/layout_export.h"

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
  const double width = device.width() / perPoint;
  const double height = device.height() * 72.0 / device.logicalDpiY();
  const QColor ink = Qt::black;
  painter.setPen(ink);

  double y = 0;
  const auto line = [&](const QFont& font, double x, double lineWidth, const QString& text,
                        Qt::Alignment align) {
    painter.setFont(font);
    const double lineHeight = QFontMetricsF(font).height() * 1.15;
    const QTextOption option(align | Qt::AlignVCenter);
    painter.drawText(QRectF(x, y, lineWidth, lineHeight), text, option);
    return lineHeight;
  };

  y += line(pageFont(16, true), 0, width, QStringLiteral("Tolvane Layout"), Qt::AlignLeft) + 6;

  // The five quantities on the left, the curve data on the right.
  const QFont body = pageFont(10);
  const double column = std::min(width / 2 - 12, 200.0);
  const double top = y;
  double bottom = y;
  for (std::size_t i = 0; i < page.rows.size(); ++i) {
    const bool first = i < 5;
    if (i == 5) y = top;
    const double x = first ? 0 : width / 2;
    const QString value = fromUtf8(std::string(withoutLeadingBlanks(page.rows[i].text)));
    line(body, x, column, QString::fromLatin1(page.rows[i].name), Qt::AlignLeft);
    y += line(body, x, column, value, Qt::AlignRight);
    bottom = std::max(bottom, y);
  }
  y = bottom + 10;

  const double drawingHeight = std::min(0.4 * height, 0.625 * width);
  const QFont labels = pageFont(10);
  const VectorPicture picture =
      layoutPicture(page.arc, page.style, width, drawingHeight, metricsOf(labels));
  painter.save();
  painter.translate(0, y);
  paintPicture(painter, picture, paperColours(), labels);
  painter.setPen(QPen(Qt::gray, 0.5));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(0, 0, width, drawingHeight));
  painter.restore();
  y += drawingHeight + 12;

  y += line(pageFont(11, true), 0, width, page.caption, Qt::AlignLeft) + 2;
  if (!page.message.isEmpty() || page.table.columns() == 0) {
    line(body, 0, width, page.message, Qt::AlignLeft);
    painter.end();
    return true;
  }
  // Each column as wide as its widest text, right-aligned, a gap between.
  const TextTable& table = page.table;
  const QFontMetricsF metrics(body);
  std::vector<double> widths(table.columns());
  for (std::size_t c = 0; c < table.columns(); ++c) {
    widths[c] = metrics.horizontalAdvance(fromUtf8(table.header[c]));
    for (std::size_t r = 0; r < table.rows(); ++r) {
      widths[c] = std::max(
          widths[c], metrics.horizontalAdvance(fromUtf8(table.cells[r * table.columns() + c])));
    }
  }
  const auto row = [&](const std::string* cells, const QFont& font) {
    double x = 0;
    double lineHeight = 0;
    for (std::size_t c = 0; c < widths.size(); ++c) {
      lineHeight = line(font, x, widths[c], fromUtf8(cells[c]), Qt::AlignRight);
      x += widths[c] + 18;
    }
    y += lineHeight;
  };
  QFont header = body;
  header.setBold(true);
  row(table.header.data(), header);
  const double lineHeight = metrics.height() * 1.15;
  std::size_t shown = 0;
  // Room for the rows, and a line for the note when some are left out.
  while (shown < table.rows() &&
         (y + lineHeight <= height - (shown + 1 < table.rows() ? lineHeight : 0))) {
    row(table.cells.data() + shown * table.columns(), body);
    ++shown;
  }
  if (shown < table.rows()) {
    line(body, 0, width,
         QStringLiteral("… and %1 more rows: Save CSV… writes them all.").arg(table.rows() - shown),
         Qt::AlignLeft);
  }
  painter.end();
  return true;
}

}  // namespace tolvane
