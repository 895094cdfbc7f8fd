/*
 * Paints an arc's template at true size across several sheets of paper, on a paged device or into
 * a PDF. paintFullSize paints an assembly page first and then one page for each sheet of the
 * tiling, all through a SheetPainter that turns millimetres into device units. The tiling brings
 * its own paper size, which serves as the measure of every page, so it must match the device's
 * printable area as printableArea or pdfPrintableArea gives it. saveFullSizePdf runs the same
 * painting into memory before it saves. The remaining functions choose a paper size and word the
 * refusal or the sheet count for the user.
 */
#include "app/full_size_export.h"

#include "app/layout_export.h"

#include <QBuffer>
#include <QFont>
#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <string>

namespace tolvane {

namespace {

// The scale bars stand this far in from the printable area's left and bottom,
// clear of the strips that neighbours overlap.
constexpr double kBarInset = kSheetOverlap + 3;
constexpr double kBarThickness = 1.5;
// Millimetres in an inch: makes the 4 in bar 101.6 mm long and turns the device's dots per inch
// into dots per millimetre.
constexpr double kInch = 25.4;

QString fromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

const char* unitName(FullSizeUnit unit) {
  switch (unit) {
    case FullSizeUnit::Millimetre:
      return "millimetres";
    case FullSizeUnit::Centimetre:
      return "centimetres";
    case FullSizeUnit::Metre:
      return "metres";
    case FullSizeUnit::Inch:
      return "inches";
    case FullSizeUnit::Foot:
      return "feet";
  }
  return "";
}

// Paints in millimetres from the printable area's top left, whatever the
// device's resolution; text sizes are in millimetres too.
class SheetPainter {
 public:
  // Keeps only a reference, so the painter must outlive this object. At 300 dots per inch perMm is
  // 300 / 25.4 = 11.81, and a 100 mm bar comes out 1181 dots long.
  SheetPainter(QPainter& painter, double perMm) : painter_(painter), perMm_(perMm) {}

  QPointF at(double x, double y) const { return {x * perMm_, y * perMm_}; }
  QPointF at(PagePoint p) const { return at(p.x, p.y); }
  QRectF box(double x, double y, double width, double height) const {
    return {at(x, y), QSizeF(width * perMm_, height * perMm_)};
  }

  // Flat caps end a line exactly at its points, so a drawn length is the true one. The brush is
  // cleared as well, so that rectangles drawn with this pen stay outlines and do not cover what
  // lies under them.
  void pen(double widthMm, Qt::PenStyle style = Qt::SolidLine, QColor colour = Qt::black) {
    QPen pen(colour, widthMm * perMm_, style, Qt::FlatCap, Qt::MiterJoin);
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
  }
  void font(double heightMm, bool bold = false) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    // Pixels rather than points, so that text follows the same scale as the lines. At least 1,
    // because Qt does not accept a pixel size of zero.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(heightMm * perMm_))));
    font.setBold(bold);
    painter_.setFont(font);
  }
  void line(PagePoint from, PagePoint to) { painter_.drawLine(at(from), at(to)); }
  void text(double x, double y, double width, double height, int flags, const QString& words) {
    painter_.drawText(box(x, y, width, height), flags, words);
  }
  void fill(double x, double y, double width, double height, QColor colour = Qt::black) {
    painter_.fillRect(box(x, y, width, height), colour);
  }
  // For polylines, rectangles and clipping. The painter itself counts in device units, so points
  // and boxes handed to it must first go through at() or box().
  QPainter& painter() { return painter_; }
  double perMm() const { return perMm_; }

 private:
  QPainter& painter_;
  double perMm_;
};

// A 100 mm and a 4 in bar, solid, at the bottom left: a ruler laid on them
// tells whether the printer kept the scale.
void paintScaleBars(SheetPainter& sheet, const PaperSize& paper) {
  sheet.font(3);
  sheet.pen(0.2);
  // From the top: the metric bar, 5.5 mm of space for the captions, then the inch bar, whose lower
  // edge stands on the inset. Each caption box reaches 2 mm above and below its bar, which centres
  // the words on it.
  const double metric = paper.height - kBarInset - 3 * kBarThickness - 4;
  const double imperial = paper.height - kBarInset - kBarThickness;
  sheet.fill(kBarInset, metric, 100, kBarThickness);
  sheet.text(kBarInset + 102, metric - 2, 30, kBarThickness + 4, Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("100 mm"));
  sheet.fill(kBarInset, imperial, 4 * kInch, kBarThickness);
  sheet.text(kBarInset + 4 * kInch + 2, imperial - 2, 30, kBarThickness + 4,
             Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("4 in"));
}

// Where a neighbour joins: the 10 mm strip along that edge, shaded, its
// inner side dashed with the neighbour's name, and cut marks at its ends.
void paintJoin(SheetPainter& sheet, const PaperSize& paper, const std::string& neighbour,
               bool vertical, bool atStart) {
  // An empty name means that no sheet joins here: the edge stays plain.
  if (neighbour.empty()) return;
  const double overlap = kSheetOverlap;
  const double edge =
      vertical ? (atStart ? 0 : paper.width - overlap) : (atStart ? 0 : paper.height - overlap);
  // The inner side is where the neighbour's own edge comes to lie. With an area 190 mm wide and an
  // overlap of 10, the right strip runs from 180 to 190 and is dashed at 180; the left one runs
  // from 0 to 10 and is dashed at 10.
  const double inner = atStart ? overlap : edge;
  const QColor shade(235, 235, 235);
  if (vertical) {
    sheet.fill(edge, 0, overlap, paper.height, shade);
  } else {
    sheet.fill(0, edge, paper.width, overlap, shade);
  }
  sheet.pen(0.25, Qt::DashLine);
  const PagePoint from = vertical ? PagePoint{inner, 0} : PagePoint{0, inner};
  const PagePoint to = vertical ? PagePoint{inner, paper.height} : PagePoint{paper.width, inner};
  sheet.line(from, to);
  // Cut marks: short solid strokes across the join line at its two ends.
  sheet.pen(0.3);
  for (const PagePoint end : {from, to}) {
    // Moves the mark 2 mm inwards from either end, to 2 and to the length less 2, so that it is
    // not cut off by the edge. The exact comparison with 0 holds because the starting point is set
    // to a literal 0 above.
    const double sign = (vertical ? end.y : end.x) == 0 ? 1 : -1;
    if (vertical) {
      sheet.line({inner - 3, end.y + sign * 2}, {inner + 3, end.y + sign * 2});
    } else {
      sheet.line({end.x + sign * 2, inner - 3}, {end.x + sign * 2, inner + 3});
    }
  }
  sheet.font(4, true);
  const QString name = fromUtf8(neighbour);
  const QString words =
      vertical ? (atStart ? QStringLiteral("◂ %1").arg(name) : QStringLiteral("%1 ▸").arg(name))
               : (atStart ? QStringLiteral("▴ %1").arg(name) : QStringLiteral("▾ %1").arg(name));
  if (vertical) {
    sheet.text(edge, paper.height / 2 - 3, overlap, 6, Qt::AlignCenter, words);
  } else {
    sheet.text(paper.width / 2 - 20, edge, 40, overlap, Qt::AlignCenter, words);
  }
}

// Centre leaves the switch and shares the final return with a value outside the enumeration.
int alignmentOf(LabelAlign align) {
  switch (align) {
    case LabelAlign::Left:
      return Qt::AlignLeft;
    case LabelAlign::Right:
      return Qt::AlignRight;
    case LabelAlign::Centre:
      break;
  }
  return Qt::AlignHCenter;
}

void paintLabel(SheetPainter& sheet, const LabelBox& box, const QString& words) {
  sheet.text(box.left, box.top, box.width, box.height, alignmentOf(box.align) | Qt::AlignTop,
             words);
}

void paintTick(SheetPainter& sheet, const PaperSize& paper, const StationTick& tick) {
  sheet.pen(0.3);
  sheet.line({tick.onChord.x, tick.onChord.y - kTickReach},
             {tick.onChord.x, tick.onChord.y + kTickReach});
  // The offset, and under it the ordinate to measure up from the chord.
  sheet.font(kLabelText);
  paintLabel(sheet, tick.offsetLabel,
             fromUtf8(tick.offset) + QStringLiteral("\n↑ ") + fromUtf8(tick.ordinate));
  // The edges count as on the sheet. A station whose arc point falls on another sheet keeps its
  // tick and its offset label, which already tells the ordinate; only the dotted line and the
  // second label are left out.
  const bool arcOnSheet = tick.onArc.x >= 0 && tick.onArc.x <= paper.width && tick.onArc.y >= 0 &&
                          tick.onArc.y <= paper.height;
  if (!arcOnSheet) return;
  sheet.pen(0.15, Qt::DotLine);
  sheet.line(tick.onChord, tick.onArc);
  if (tick.ordinateLabel) paintLabel(sheet, *tick.ordinateLabel, fromUtf8(tick.ordinate));
}

void paintSheet(SheetPainter& sheet, const FullSizeTemplate& tiled, const Sheet& part) {
  const PaperSize& paper = tiled.paper;
  // One painter serves all pages, so the clip set for this sheet is undone by the restore at the
  // end. The clip cuts off whatever reaches past the printable area.
  sheet.painter().save();
  sheet.painter().setClipRect(sheet.box(0, 0, paper.width, paper.height));
  // The joins come first: their shaded strips are filled and would otherwise hide the arc, chord
  // and ticks that run through the overlap.
  paintJoin(sheet, paper, part.left, true, true);
  paintJoin(sheet, paper, part.right, true, false);
  paintJoin(sheet, paper, part.above, false, true);
  paintJoin(sheet, paper, part.below, false, false);

  sheet.pen(0.5);
  // Each piece is a polyline of its own, so no straight line bridges the gap where the arc leaves
  // the sheet and comes back.
  for (const ArcPiece& piece : part.arc) {
    QPolygonF line;
    for (const PagePoint p : piece.points) line << sheet.at(p);
    sheet.painter().drawPolyline(line);
  }
  sheet.pen(0.3);
  for (const ChordPiece& piece : part.chord) sheet.line(piece.from, piece.to);
  for (const StationTick& tick : part.ticks) paintTick(sheet, paper, tick);
  // A copy, since the sheet is const: the single optional centre and the further ones get the same
  // cross, 10 mm each way.
  std::vector<PagePoint> centres = part.moreCentres;
  if (part.centre) centres.insert(centres.begin(), *part.centre);
  for (const PagePoint c : centres) {
    sheet.pen(0.3);
    sheet.line({c.x - 5, c.y}, {c.x + 5, c.y});
    sheet.line({c.x, c.y - 5}, {c.x, c.y + 5});
    sheet.font(3);
    sheet.text(c.x + 1.5, c.y + 1, 30, 4, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("centre"));
  }

  sheet.font(12, true);
  sheet.text(kSheetOverlap + 2, kSheetOverlap + 2, 60, 14, Qt::AlignLeft | Qt::AlignTop,
             fromUtf8(part.name));
  paintScaleBars(sheet, paper);
  sheet.font(3);
  // The box ends 2 mm short of the right-hand strip, and its lower edge is level with that of the
  // inch bar, above the bottom strip.
  sheet.text(paper.width - kSheetOverlap - 90, paper.height - kBarInset - 5, 88, 5,
             Qt::AlignRight | Qt::AlignVCenter,
             QStringLiteral("%1 · 1 unit = 1 %2 · print at 100 %")
                 .arg(fromUtf8(part.name), QLatin1String(unitSymbol(tiled.unit))));
  sheet.painter().restore();
}

// The first sheet: the values, the unit and how to print, then the grid of
// sheets over a small drawing of the arc.
void paintAssembly(SheetPainter& sheet, const FullSizeSheets& sheets) {
  const FullSizeTemplate& tiled = sheets.tiled;
  const PaperSize& paper = tiled.paper;
  double y = 0;
  sheet.font(7, true);
  sheet.text(0, y, paper.width, 10, Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("Tolvane full-size template"));
  y += 12;
  sheet.font(4);
  // A chain brings its own rows, which then take the place of the single arc's quantities. Either
  // way y moves down with each row, so the text and the map below start where the values end.
  if (sheets.chainRows.empty()) {
    for (std::size_t i = 0; i < kQuantityCount; ++i) {
      const NamedText& row = sheets.rows[i];
      sheet.text(0, y, 30, 5.5, Qt::AlignLeft | Qt::AlignVCenter, QLatin1String(row.name));
      sheet.text(30, y, 50, 5.5, Qt::AlignRight | Qt::AlignVCenter,
                 fromUtf8(std::string(withoutLeadingBlanks(row.text))));
      y += 5.5;
    }
  }
  for (const ChainLine& row : sheets.chainRows) {
    sheet.text(0, y, 40, 5.5, Qt::AlignLeft | Qt::AlignVCenter, fromUtf8(row.name));
    sheet.text(40, y, 50, 5.5, Qt::AlignRight | Qt::AlignVCenter,
               fromUtf8(std::string(withoutLeadingBlanks(row.text))));
    y += 5.5;
  }
  y += 3;
  // The sheet count is that of the template alone; this assembly page is not included.
  const QString lines[] = {
      QStringLiteral("Lengths in %1: 1 unit of the arc is 1 %2 on paper.")
          .arg(QLatin1String(unitName(tiled.unit)), QLatin1String(unitSymbol(tiled.unit))),
      QStringLiteral("%1 sheets of %2 x %3 mm, each overlapping its neighbours by %4 mm.")
          .arg(tiled.sheets.size())
          .arg(paper.width, 0, 'f', 0)
          .arg(paper.height, 0, 'f', 0)
          .arg(kSheetOverlap, 0, 'f', 0),
      QStringLiteral("Print at 100 %, no fit to page: the bars below measure 100 mm and 4 in."),
      QStringLiteral("Lay the sheets out as the map shows, each name on its place; tape them "
                     "where the shaded strips overlap.")};
  for (const QString& line : lines) {
    sheet.text(0, y, paper.width, 5.5, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, line);
    y += 6;
  }
  y += 4;

  // The map in what room is left above the scale bars.
  const double bottom = paper.height - kBarInset - 3 * kBarThickness - 10;
  const double room = bottom - y;
  // With 10 mm or less to spare the page goes without a map. The other two tests keep the
  // divisions below from dividing by zero.
  if (room <= 10 || tiled.width <= 0 || tiled.height <= 0) return;
  // The tighter direction decides. A template of 380 x 600 mm on a width of 190 with 150 of room:
  // 0.5 across, 0.25 down, so the scale is 0.25, the map is 95 wide and starts at 47.5.
  const double scale = std::min(paper.width / tiled.width, room / tiled.height);
  const double left = (paper.width - tiled.width * scale) / 2;
  const auto onMap = [&](PagePoint p) { return PagePoint{left + p.x * scale, y + p.y * scale}; };
  // Sheets follow each other at the paper's size less the overlap, 180 mm for a width of 190 and
  // an overlap of 10, so their rectangles overlap on the map as the paper does on the table.
  const double stepX = paper.width - kSheetOverlap;
  const double stepY = paper.height - kSheetOverlap;
  // The whole grid is dashed in grey first, then the sheets that exist are drawn over it in solid
  // black with their names. Places that stay grey and nameless have no sheet to print.
  sheet.pen(0.15, Qt::DashLine, QColor(150, 150, 150));
  for (std::size_t r = 0; r < tiled.rows; ++r) {
    for (std::size_t c = 0; c < tiled.columns; ++c) {
      const PagePoint corner =
          onMap({static_cast<double>(c) * stepX, static_cast<double>(r) * stepY});
      sheet.painter().drawRect(
          sheet.box(corner.x, corner.y, paper.width * scale, paper.height * scale));
    }
  }
  // A quarter of a sheet's height on the map, held between 1.5 and 6 mm: a sheet 277 mm high at a
  // scale of 0.05 is 13.85 high there and gets a name of 3.46.
  sheet.font(std::clamp(paper.height * scale / 4, 1.5, 6.0), true);
  for (const Sheet& part : tiled.sheets) {
    const PagePoint corner = onMap(part.offset);
    sheet.pen(0.3);
    sheet.painter().drawRect(
        sheet.box(corner.x, corner.y, paper.width * scale, paper.height * scale));
    sheet.text(corner.x, corner.y, paper.width * scale, paper.height * scale, Qt::AlignCenter,
               fromUtf8(part.name));
  }
  sheet.pen(0.5);
  QPolygonF outline;
  for (const PagePoint p : tiled.outline) outline << sheet.at(onMap(p));
  sheet.painter().drawPolyline(outline);
  sheet.pen(0.3);
  sheet.line(onMap(tiled.chord.from), onMap(tiled.chord.to));
}

}  // namespace

// Reads the page layout as it stands, so a later change of paper, orientation or margins needs a
// new call and a new tiling.
PaperSize printableArea(const QPagedPaintDevice& device) {
  const QRectF area = device.pageLayout().paintRect(QPageLayout::Millimeter);
  return {area.width(), area.height()};
}

// Gives false when the device cannot be painted on, refuses a new page or fails to finish; pages
// painted by then may already have reached it. On an early return the painter's destructor ends
// the painting.
bool paintFullSize(QPagedPaintDevice& device, const FullSizeSheets& sheets) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  painter.setRenderHint(QPainter::Antialiasing);
  SheetPainter sheet(painter, device.logicalDpiX() / kInch);
  paintAssembly(sheet, sheets);
  // The assembly page's bars are drawn here because paintAssembly may return before its end, when
  // there is no room for the map; the later pages get theirs from paintSheet.
  paintScaleBars(sheet, sheets.tiled.paper);
  for (const Sheet& part : sheets.tiled.sheets) {
    // Beginning to paint opens the first page, which the assembly takes, so each sheet asks for a
    // new page before it and none is left blank at the end.
    if (!device.newPage()) return false;
    paintSheet(sheet, sheets.tiled, part);
  }
  return painter.end();
}

// Letter only where the default locale measures in the US way; the British imperial system gets A4
// like the metric one.
QPageSize::PageSizeId localPaper() {
  return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                    : QPageSize::A4;
}

// Must agree with the page layout in saveFullSizePdf, a portrait page with kPdfMargin on all four
// sides. Were only one of them changed, sheets tiled for this area would no longer match the page
// they are painted on.
PaperSize pdfPrintableArea(QPageSize::PageSizeId paper) {
  const QSizeF size = QPageSize(paper).size(QPageSize::Millimeter);
  return {size.width() - 2 * kPdfMargin, size.height() - 2 * kPdfMargin};
}

Result<void, ExportFailure> saveFullSizePdf(const QString& path, const FullSizeSheets& sheets,
                                            QPageSize::PageSizeId paper) {
  // The PDF is made in memory, so a failure while painting returns before anything is done at the
  // path. The inner block ends the writer and its buffer before the finished bytes are passed on.
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("Tolvane"));
    writer.setTitle(QStringLiteral("Tolvane full-size template"));
    // Set before the painter begins, so that the first page has this size and these margins too.
    writer.setPageLayout(QPageLayout(QPageSize(paper), QPageLayout::Portrait,
                                     QMarginsF(kPdfMargin, kPdfMargin, kPdfMargin, kPdfMargin),
                                     QPageLayout::Millimeter));
    if (!paintFullSize(writer, sheets)) return fail(ExportProblem::PdfNotMade);
  }
  const Result<void, SaveError> saved = saveWholeFile(path, bytes);
  if (!saved) return fail(saved.error());
  return {};
}

QString refusalText(const TemplateRefusal& refusal) {
  switch (refusal.problem) {
    case TemplateProblem::NothingToDraw:
      return QStringLiteral("This arc has nothing to draw at full size.");
    case TemplateProblem::PaperTooSmall:
      return QStringLiteral(
                 "The paper's printable area is too small for sheets that overlap "
                 "by %1 mm.")
          .arg(kSheetOverlap, 0, 'f', 0);
    case TemplateProblem::TooManySheets:
      break;
  }
  // UINT64_MAX marks a number too large to count and is put into words; any other number is
  // written in the locale's manner.
  const QString count =
      refusal.sheets == UINT64_MAX
          ? QStringLiteral("more sheets than can be counted")
          : QLocale().toString(static_cast<qulonglong>(refusal.sheets)) + QStringLiteral(" sheets");
  // The first call fills the first two places together, leaving the third for the limit. "At
  // least" is added only to a real number, since the words for an uncountable one already say as
  // much.
  return QStringLiteral(
             "The full-size template would take %1%2, more than %3: choose a larger "
             "unit or paper.")
      .arg(
          refusal.atLeast && refusal.sheets != UINT64_MAX ? QStringLiteral("at least ") : QString(),
          count)
      .arg(kMostSheets);
}

QString sheetCountText(std::size_t sheets, const QString& paperName) {
  // Only a percent sign with a digit after it is a place to fill, so "100 %" stays as written. The
  // paper's name goes in last, so nothing within it can be taken for such a place.
  return QStringLiteral(
             "The full-size template takes %1 %2 of %3, and a first sheet with the "
             "assembly map. Print at 100 %, no fit to page.")
      .arg(sheets)
      .arg(sheets == 1 ? QStringLiteral("sheet") : QStringLiteral("sheets"))
      .arg(paperName);
}

}  // namespace tolvane
