#include "app/layout_export.h"

#include "app/full_size_export.h"
#include "app/text_table_model.h"
#include "app/vector_painter.h"
#include "calc/chain_solve.h"
#include "calc/layout_picture.h"
#include "calc/print_page.h"
#include "calc/table_fit.h"
#include "calc/whole_file.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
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

Result<QByteArray, ExportProblem> pdfPicture(const VectorPicture& picture) {
  QByteArray bytes;
  {  // the writer is done with the buffer before the bytes are handed on
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(72);  // a pixel of the picture to a point of the page
    writer.setPageSize(QPageSize(QSizeF(picture.width, picture.height), QPageSize::Point, QString(),
                                 QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF());
    writer.setCreator(QStringLiteral("Tolvane"));
    QPainter painter;
    if (!painter.begin(&writer)) return fail(ExportProblem::PdfNotMade);
    paintPicture(painter, picture, paperColours(), pictureFont());
    painter.end();
  }
  return bytes;
}

Result<QByteArray, ExportProblem> pngPicture(const VectorPicture& picture) {
  QImage image(static_cast<int>(picture.width) * kPngScale,
               static_cast<int>(picture.height) * kPngScale, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.scale(kPngScale, kPngScale);
    paintPicture(painter, picture, paperColours(), pictureFont());
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return fail(ExportProblem::PngNotMade);
  return bytes;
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

// The pages asked for go onto the device one after another; the others are
// laid out all the same, so that every page holds what it would in full, but
// painted nowhere.
struct PageSequence {
  QPagedPaintDevice& device;
  PageRange range;
  bool started = false;  // the device's current page holds a page asked for

  bool asked(std::size_t number) const noexcept {
    return number >= range.first && (range.last == 0 || number <= range.last);
  }

  // Starts page `number` (from 1) at the top; false if the device fails.
  bool begin(PageCursor& page, std::size_t number) {
    page.y = 0;
    if (!asked(number)) {
      page.painter.setClipRect(QRectF());
      return true;
    }
    if (started && !device.newPage()) return false;
    started = true;
    page.painter.setClipping(false);
    return true;
  }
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

double drawingHeightOf(const PageCursor& page) {
  return std::min(0.4 * page.height, 0.625 * page.width);
}

void paintDrawing(PageCursor& page, const LayoutPage& content) {
  const double drawingHeight = drawingHeightOf(page);
  const QFont labels = pageFont(10);
  const VectorPicture picture =
      content.chain
          ? chainLayoutPicture(*content.chain, content.style, page.width, drawingHeight,
                               metricsOf(labels))
          : layoutPicture(content.arc, content.style, page.width, drawingHeight, metricsOf(labels));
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

// Between a column's text and the next column, on paper, in points.
constexpr ColumnPadding kPaperPadding{12, 24};
// A table too wide for the page is written smaller, down to this size.
constexpr double kSmallestTableFont = 5;

// The table as it goes on paper: its fonts, its columns' widths and its title
// row's height, titles wrapped at their words.
struct PaperTable {
  QFont body;
  QFont header;
  std::vector<double> widths;
  double headerHeight = 0;
  double rowHeight = 0;
};

QRectF cellRect(double x, double y, double width, double height) {
  // The padding stands on the left, so that right-aligned texts keep apart.
  return QRectF(x + kPaperPadding.least / 2, y, width - kPaperPadding.least, height);
}

PaperTable paperTable(const TextTable& table, double pageWidth) {
  PaperTable paper;
  double size = 10;
  for (;;) {
    paper.body = pageFont(size);
    paper.header = pageFont(size, true);
    paper.widths =
        fitColumns(columnNeeds(table, QFontMetricsF(paper.header), QFontMetricsF(paper.body)),
                   pageWidth, kPaperPadding, true);
    const double used = std::accumulate(paper.widths.begin(), paper.widths.end(), 0.0);
    if (used <= pageWidth + 0.01 || size <= kSmallestTableFont) break;
    size = std::max(kSmallestTableFont, std::floor(size * pageWidth / used));
  }
  paper.rowHeight = lineHeightOf(paper.body);
  const QFontMetricsF titles(paper.header);
  paper.headerHeight = paper.rowHeight;
  for (std::size_t c = 0; c < paper.widths.size(); ++c) {
    const QRectF room = cellRect(0, 0, paper.widths[c], 1e6);
    const QRectF used = titles.boundingRect(room, Qt::AlignRight | Qt::TextWordWrap,
                                            QString::fromStdString(table.header[c]));
    paper.headerHeight = std::max(paper.headerHeight, used.height() + 0.15 * titles.height());
  }
  return paper;
}

void paintTableRow(PageCursor& page, const std::string* cells, const PaperTable& paper,
                   const QFont& font, double height, int flags) {
  page.painter.setFont(font);
  double x = 0;
  for (std::size_t c = 0; c < paper.widths.size(); ++c) {
    page.painter.drawText(cellRect(x, page.y, paper.widths[c], height), flags, fromUtf8(cells[c]));
    x += paper.widths[c];
  }
  page.y += height;
}

void paintTitleRow(PageCursor& page, const TextTable& table, const PaperTable& paper) {
  paintTableRow(page, table.header.data(), paper, paper.header, paper.headerHeight,
                Qt::AlignRight | Qt::AlignBottom | Qt::TextWordWrap);
  page.painter.save();
  page.painter.setPen(QPen(Qt::black, 0.5));
  page.painter.drawLine(QPointF(0, page.y + 1), QPointF(page.width, page.y + 1));
  page.painter.restore();
  page.y += 3;
}

QFont footFont() {
  return pageFont(9);
}

void paintFoot(PageCursor& page, std::size_t number, std::size_t pages) {
  PageCursor at = page;
  at.y = page.height - lineHeightOf(footFont());
  drawLine(at, footFont(), 0, page.width, QStringLiteral("Page %1 of %2").arg(number).arg(pages),
           Qt::AlignHCenter);
}

// Where the rows of a page end: the foot's line and a gap above it are kept
// clear.
double rowsBottom(const PageCursor& page) {
  return page.height - 1.6 * lineHeightOf(footFont());
}

double captionHeight() {
  return lineHeightOf(pageFont(11, true)) + 2;
}

// A row on paper: the table's cells, or a setup's line across the page.
struct PaperRow {
  const std::string* cells = nullptr;
  QString across;
};

std::vector<PaperRow> paperRows(const LayoutPage& content) {
  std::vector<PaperRow> rows;
  std::size_t next = 0;
  for (std::size_t row = 0; row < content.table.rows(); ++row) {
    while (next < content.setups.size() && content.setups[next].firstRow == row) {
      rows.push_back({nullptr, fromUtf8(chainSetupLine(content.setups[next++]))});
    }
    rows.push_back({content.table.row(row), {}});
  }
  return rows;
}

// The table's pages from a cursor at `top` (its caption painted): none for a
// message in its place.
std::vector<PageRows> tablePages(const PageCursor& page, const LayoutPage& content,
                                 const PaperTable& paper, std::size_t rows, double top) {
  if (!content.message.isEmpty() || content.table.columns() == 0) return {};
  const double bottom = rowsBottom(page);
  const auto rowsBelow = [&](double from) {
    const double room = bottom - from - paper.headerHeight - 3;
    return room > 0 ? static_cast<std::size_t>(room / paper.rowHeight) : std::size_t{0};
  };
  return pagesOfRows(rows, rowsBelow(top), rowsBelow(0));
}

// The caption, then the message; or the table's rows from the cursor down and
// on as many pages after it as they need, each page's rows under the title
// row. The cursor stands on page `first` of the printout; every page gets its
// foot.
bool paintTable(PageSequence& sequence, PageCursor& page, const LayoutPage& content,
                std::size_t first = 1) {
  page.y += drawLine(page, pageFont(11, true), 0, page.width, content.caption, Qt::AlignLeft) + 2;
  const TextTable& table = content.table;
  if (!content.message.isEmpty() || table.columns() == 0) {
    drawLine(page, pageFont(10), 0, page.width, content.message, Qt::AlignLeft);
    paintFoot(page, first, first);
    return true;
  }
  const PaperTable paper = paperTable(table, page.width);
  const std::vector<PaperRow> rows = paperRows(content);
  const std::vector<PageRows> pages = tablePages(page, content, paper, rows.size(), page.y);
  const std::size_t total = first - 1 + pages.size();
  for (std::size_t p = 0; p < pages.size(); ++p) {
    if (p > 0 && !sequence.begin(page, first + p)) return false;
    if (pages[p].count > 0 || rows.empty()) paintTitleRow(page, table, paper);
    for (std::size_t row = pages[p].first; row < pages[p].first + pages[p].count; ++row) {
      if (rows[row].cells) {
        paintTableRow(page, rows[row].cells, paper, paper.body, paper.rowHeight,
                      Qt::AlignRight | Qt::AlignVCenter);
      } else {
        drawLine(page, paper.body, kPaperPadding.least / 2, page.width, rows[row].across,
                 Qt::AlignLeft);
        page.y += paper.rowHeight;
      }
    }
    paintFoot(page, first + p, total);
  }
  return true;
}

// A chain's curve data: each section under its title, in two columns (the
// pages it takes before the table's, placed by placeBlocks), then the
// drawing, on a page of its own where it does not fit under them; then the
// table, and each page's foot once the pages are counted.
bool paintChainPages(PageSequence& sequence, PageCursor& page, const LayoutPage& content) {
  const QFont title = pageFont(10, true);
  const double line = lineHeightOf(pageFont(10));
  constexpr double kSectionGap = 8;
  std::vector<double> heights;
  for (const ChainDataSection& section : content.sections) {
    heights.push_back(lineHeightOf(title) + static_cast<double>(section.rows.size()) * line +
                      kSectionGap);
  }
  const double bottom = rowsBottom(page);
  const BlockPlan plan = placeBlocks(heights, page.y, bottom);
  // The drawing under the sections, or at the top of the next page.
  std::size_t drawingPage = plan.lastPage;
  double drawingTop = plan.bottom + 2;
  if (drawingTop + drawingHeightOf(page) > bottom) {
    ++drawingPage;
    drawingTop = 0;
  }
  const double tableTop = drawingTop + drawingHeightOf(page) + 12;
  const PaperTable paper = paperTable(content.table, page.width);
  const std::size_t rows = paperRows(content).size();
  std::vector<PageRows> tablePlan =
      tablePages(page, content, paper, rows, tableTop + captionHeight());
  // A caption with no row under it goes with its rows to the next page.
  std::size_t tablePage = drawingPage;
  if (rows > 0 && !tablePlan.empty() && tablePlan.front().count == 0) {
    ++tablePage;
    tablePlan = tablePages(page, content, paper, rows, captionHeight());
  }
  const std::size_t total = tablePage + std::max<std::size_t>(1, tablePlan.size());

  const double columnWidth = page.width / 2;
  std::size_t shownPage = 0;
  for (std::size_t i = 0; i < content.sections.size(); ++i) {
    const PlacedBlock& at = plan.blocks[i];
    if (at.page != shownPage) {
      paintFoot(page, shownPage + 1, total);
      shownPage = at.page;
      if (!sequence.begin(page, shownPage + 1)) return false;
    }
    const double x = static_cast<double>(at.column) * columnWidth;
    page.y = at.top;
    const ChainDataSection& section = content.sections[i];
    page.y += drawLine(page, title, x, columnWidth - 12, fromUtf8(section.title), Qt::AlignLeft);
    const QFont body = pageFont(10);
    for (const ChainLine& row : section.rows) {
      drawLine(page, body, x, columnWidth - 12, fromUtf8(row.name), Qt::AlignLeft);
      page.y += drawLine(page, body, x, columnWidth - 12,
                         fromUtf8(std::string(withoutLeadingBlanks(row.text))), Qt::AlignRight);
    }
  }
  if (drawingPage != shownPage) {
    paintFoot(page, shownPage + 1, total);
    if (!sequence.begin(page, drawingPage + 1)) return false;
  }
  page.y = drawingTop;
  paintDrawing(page, content);
  if (tablePage != drawingPage) {
    paintFoot(page, drawingPage + 1, total);
    if (!sequence.begin(page, tablePage + 1)) return false;
  }
  return paintTable(sequence, page, content, tablePage + 1);
}

// What the device keeps clear of each edge of the paper, in millimetres: its
// page layout's margins, or the printer's least where they are larger (a
// full-page layout keeps none).
PageMargins deviceMargins(const QPagedPaintDevice& device) {
  QPageLayout layout = device.pageLayout();
  layout.setUnits(QPageLayout::Millimeter);
  const QRectF paper = layout.fullRect(QPageLayout::Millimeter);
  const QRectF painted = layout.paintRect(QPageLayout::Millimeter);
  const QMarginsF least = layout.minimumMargins();
  return {std::max(painted.left() - paper.left(), least.left()),
          std::max(painted.top() - paper.top(), least.top()),
          std::max(paper.right() - painted.right(), least.right()),
          std::max(paper.bottom() - painted.bottom(), least.bottom())};
}

}  // namespace

PictureType pictureType(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QLatin1String("svg")) return PictureType::Svg;
  if (suffix == QLatin1String("pdf")) return PictureType::Pdf;
  if (suffix == QLatin1String("png")) return PictureType::Png;
  return PictureType::Unknown;
}

QString exportFailureText(const QString& path, const ExportFailure& failure) {
  if (const auto* refused = std::get_if<TemplateRefusal>(&failure)) return refusalText(*refused);
  if (const auto* refused = std::get_if<ExchangeFileRefused>(&failure)) {
    return QString::fromStdString(refused->message);
  }
  if (const auto* saved = std::get_if<SaveError>(&failure)) {
    return QStringLiteral("Could not save \"%1\": %2.")
        .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(saved->error)));
  }
  switch (std::get<ExportProblem>(failure)) {
    case ExportProblem::NoTable:
      return QStringLiteral("There is no table to save.");
    case ExportProblem::NoArc:
      return QStringLiteral("There is no arc to draw.");
    case ExportProblem::UnknownPictureType:
      return QStringLiteral("Name the file .svg, .pdf or .png.");
    case ExportProblem::PdfNotMade:
      return QStringLiteral("The PDF could not be made.");
    case ExportProblem::PngNotMade:
      return QStringLiteral("The PNG could not be made.");
  }
  return {};
}

Result<void, SaveError> saveWholeFile(const QString& path, const QByteArray& bytes) {
  return writeWholeFile(
      QFile::encodeName(path).toStdString(),
      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

Result<void, ExportFailure> savePicture(const QString& path, const QuantityStore& arc,
                                        TextStyle style) {
  return savePicture(path, savedPicture(arc, style));
}

Result<void, ExportFailure> savePicture(const QString& path, const VectorPicture& picture) {
  const auto made = [&]() -> Result<QByteArray, ExportProblem> {
    switch (pictureType(path)) {
      case PictureType::Svg: {
        const std::string svg = svgText(picture);
        return QByteArray(svg.data(), static_cast<qsizetype>(svg.size()));
      }
      case PictureType::Pdf:
        return pdfPicture(picture);
      case PictureType::Png:
        return pngPicture(picture);
      case PictureType::Unknown:
        break;
    }
    return fail(ExportProblem::UnknownPictureType);
  }();
  if (!made) return fail(made.error());
  const Result<void, SaveError> saved = saveWholeFile(path, *made);
  if (!saved) return fail(saved.error());
  return {};
}

bool paintLayoutPages(QPagedPaintDevice& device, const LayoutPage& page, PageRange range) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  // Page units of a point, whatever the device's resolution.
  const double perPoint = device.logicalDpiX() / 72.0;
  painter.scale(perPoint, device.logicalDpiY() / 72.0);
  painter.setPen(Qt::black);
  // The device paints from its own margins; the page keeps wider ones
  // (print_page.h), inside which everything goes, titles and feet too.
  const PageMargins own = deviceMargins(device);
  const PageMargins kept = printMargins(own);
  constexpr double kPointsPerMm = 72 / 25.4;
  const double left = (kept.left - own.left) * kPointsPerMm;
  const double top = (kept.top - own.top) * kPointsPerMm;
  painter.translate(left, top);
  PageCursor cursor{painter,
                    device.width() / perPoint - left - (kept.right - own.right) * kPointsPerMm,
                    device.height() * 72.0 / device.logicalDpiY() - top -
                        (kept.bottom - own.bottom) * kPointsPerMm};
  PageSequence sequence{device, range};
  sequence.begin(cursor, 1);
  paintTitle(cursor);
  bool painted = true;
  if (page.chain) {
    painted = paintChainPages(sequence, cursor, page);
  } else {
    paintData(cursor, page);
    paintDrawing(cursor, page);
    painted = paintTable(sequence, cursor, page);
  }
  painter.end();
  return painted;
}

}  // namespace tolvane
