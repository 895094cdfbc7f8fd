#pragma once

// The full-size template of a solved arc: the arc and its chord at 1:1 on
// paper, tiled over as many sheets as it takes, so that a carpenter can tape
// the sheets together and trace the curve. Worked out here, without a
// printer, so that the window only draws what each sheet holds and the tiling
// can be tested.
//
// One unit of the arc's lengths is a millimetre, a centimetre, a metre, an
// inch or a foot, as the user chooses; feet-inches lengths are always feet.
// The template lies as the picture does (arc_picture.h): the chord level, the
// arc above it. Its bounding box (the chord's width, or the circle's past a
// half turn, and the versine's height) with a margin of 10 mm around it is
// covered by a grid of sheets of the paper's printable size, each overlapping
// its neighbours by 10 mm, the drawing centred on the grid. Columns are named
// A, B, ..., Z, AA, AB, ... from the left and rows 1, 2, ... from the top, a
// sheet by both ("B3"). Only the sheets that carry part of the arc or of the
// chord are printed.
//   Radius 1000 mm, Angle 90, on A4 with 10 mm margins (190 x 277 mm):
//   chord 1414.2 mm, versine 292.9 mm; a grid of 8 x 2, of which 14 printed:
//   B1 to G1 above, A2 to H2 along the chord.
//
// On each sheet everything is in page coordinates: millimetres from the top
// left corner of the printable area, y downwards. A sheet's offset is where
// that corner lies on the assembled template, so a point p of a sheet is
// p + offset on the template.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/layout_report.h"
#include "numeric/real48.h"
#include "numeric/result.h"
#include "solver/quantity_store.h"

namespace tolvane {

enum class FullSizeUnit { Millimetre, Centimetre, Metre, Inch, Foot };

inline constexpr FullSizeUnit kFullSizeUnits[] = {FullSizeUnit::Millimetre,
                                                  FullSizeUnit::Centimetre, FullSizeUnit::Metre,
                                                  FullSizeUnit::Inch, FullSizeUnit::Foot};

// How many millimetres one unit is: 1, 10, 1000, 25.4, 304.8.
[[nodiscard]] double millimetresPer(FullSizeUnit unit) noexcept;
// "mm", "cm", "m", "in", "ft": what the template names the unit by, and the
// text the window keeps in its settings.
[[nodiscard]] const char* unitSymbol(FullSizeUnit unit) noexcept;
// The unit of that symbol, if it is one.
[[nodiscard]] std::optional<FullSizeUnit> unitOfSymbol(std::string_view symbol) noexcept;
// The unit the template is drawn in: the chosen one for decimal lengths, feet
// for feet-inches.
[[nodiscard]] FullSizeUnit templateUnit(TextStyle style, FullSizeUnit chosen) noexcept;

// The printable area of a sheet, in millimetres.
struct PaperSize {
  double width = 0;
  double height = 0;
};

inline constexpr double kSheetOverlap = 10;    // mm, between neighbours
inline constexpr double kTemplateMargin = 10;  // mm, around the drawing
inline constexpr std::size_t kMostSheets = 500;
// Each piece of the arc keeps this close to the circle, in mm.
inline constexpr double kArcTolerance = 0.01;

struct PagePoint {
  double x = 0;
  double y = 0;
};

// A stretch of the arc on one sheet, as a polyline from one edge of the sheet
// (or an end of the arc) to another.
struct ArcPiece {
  std::vector<PagePoint> points;
};

struct ChordPiece {
  PagePoint from;
  PagePoint to;
};

// The ordinate ticks run this far either side of the chord, in mm.
inline constexpr double kTickReach = 4;
// The labels' text height, in mm; a line of it takes kLabelLine.
inline constexpr double kLabelText = 2.5;
inline constexpr double kLabelLine = 3;

// Which side of its box a label's text keeps to: the side toward what it
// names.
enum class LabelAlign { Left, Centre, Right };

// Where a label stands on its sheet, in page coordinates: a box wide enough
// for its text in any usual sans-serif face at kLabelText, wholly inside the
// printable area, so that no label is cut at the paper's edge.
struct LabelBox {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
  LabelAlign align = LabelAlign::Centre;
};

// An ordinate station of the Ordinates tab: a tick across the chord at the
// offset from the chord's left end, and the arc's point above it, which may
// lie on another sheet. The texts are the table's, in the chosen format.
// The tick's label, the offset and under it "↑ " and the ordinate, stands
// under the tick; where the sheet ends below, above the chord beside the
// tick. The ordinate stands again beside the arc's point, below and right of
// it, turned to its left or above it at the sheet's edges; only when the
// point lies on this sheet.
struct StationTick {
  PagePoint onChord;
  PagePoint onArc;
  std::string offset;
  std::string ordinate;
  LabelBox offsetLabel;
  std::optional<LabelBox> ordinateLabel;
};

struct Sheet {
  std::string name;        // "B3"
  std::size_t column = 0;  // from 0, left to right
  std::size_t row = 0;     // from 0, top to bottom
  PagePoint offset;        // the printable area's top left on the template
  std::vector<ArcPiece> arc;
  std::vector<ChordPiece> chord;
  std::vector<StationTick> ticks;  // whose tick on the chord is on this sheet
  std::optional<PagePoint> centre;
  std::vector<PagePoint> moreCentres;  // a chain's other centres on this sheet
  // The printed neighbours' names at each edge; "" where none is printed.
  std::string left, right, above, below;
};

struct FullSizeTemplate {
  FullSizeUnit unit = FullSizeUnit::Millimetre;
  PaperSize paper;
  std::size_t columns = 0;
  std::size_t rows = 0;
  // The whole grid: columns * (paper width - overlap) + overlap across, and so
  // down.
  double width = 0;
  double height = 0;
  // The printed sheets, row by row from the top, each row from the left.
  std::vector<Sheet> sheets;
  // The arc and the chord on the whole template, for the assembly map: the
  // arc to within 0.5 % of its radius.
  std::vector<PagePoint> outline;
  ChordPiece chord;
  std::optional<PagePoint> centre;
};

enum class TemplateProblem {
  NothingToDraw,  // the arc has neither chord nor versine
  PaperTooSmall,  // the printable area is not larger than twice the overlap
  TooManySheets,  // more than kMostSheets
};

struct TemplateRefusal {
  TemplateProblem problem;
  // For TooManySheets, how many it takes; for a grid too large to count,
  // at least that many (its columns or its rows).
  std::uint64_t sheets = 0;
  bool atLeast = false;
};

// How many sheets the template takes, or why it cannot be printed: what to say
// before printing. `unit` is the user's choice; templateUnit() decides.
[[nodiscard]] Result<std::size_t, TemplateRefusal> fullSizeSheetCount(const QuantityStore& store,
                                                                      TextStyle style,
                                                                      FullSizeUnit unit,
                                                                      PaperSize paper);

// The template with what each printed sheet holds, the sheets as
// fullSizeSheetCount() counts them. The ticks are the rows of the ordinate
// table at `ordinateStep`, none when there is no step or no such table (an
// arc past a half turn).
[[nodiscard]] Result<FullSizeTemplate, TemplateRefusal> fullSizeTemplate(
    const QuantityStore& store, TextStyle style, FullSizeUnit unit, PaperSize paper,
    std::optional<Real48> ordinateStep);

// Where a tick's labels stand on a sheet of that printable area, as the
// template of one arc places them: for a chain's ticks too.
void placeTickLabels(StationTick& tick, PaperSize paper);

// "A", ..., "Z", "AA", "AB", ...: the name of the column from 0.
[[nodiscard]] std::string columnName(std::size_t column);

}  // namespace tolvane
