#include "calc/dxf_file.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string_view>
#include <utility>
#include <vector>

#include "formats/decimal_text.h"
#include "formats/table_text.h"
#include "numeric/constants.h"
#include "numeric/extended.h"
#include "numeric/precision.h"
#include "solver/arc_shape.h"
#include "solver/layout_tables.h"

namespace tolvane {

namespace {

// A point of the drawing: x across, y up.
struct DxfPoint {
  Extended x = 0;
  Extended y = 0;
};

// Every number of the file: the exact value rounded once at the twelfth
// decimal, without the zeros after its last digit (5000.125, 0.0, -12.5),
// so that a point far out on a state plane grid keeps its micrometres. The
// whole part is exact in extended precision and so is what is left, whose
// decimals the core's formatting writes. From 10^15 on, where no reader's
// double holds decimals, twelve significant digits (1.7E38).
std::string dxfNumber(Extended value) {
  constexpr long double kLargestWithDecimals = 1e15L;
  std::string text;
  if (!(x87::fabs(value) < kLargestWithDecimals)) {
    text = std::string(withoutLeadingBlanks(FormatDecimal(value, '.', Precision{kMaxDecimals})));
    if (text.find_first_of("Ee") != std::string::npos) return text;
  } else {
    const Extended magnitude = x87::fabs(value);
    auto whole = static_cast<long long>(static_cast<long double>(x87::floor(magnitude)));
    const Extended part = magnitude - Extended(whole);
    std::string decimals(withoutLeadingBlanks(FormatDecimal(part, '.', Precision{kMaxDecimals})));
    if (decimals[0] == '1') ++whole;  // 0.9999999999999 rounds up to the next whole
    const std::size_t point = decimals.find('.');
    text = std::to_string(whole) + decimals.substr(point);
    const bool zero = whole == 0 && decimals.find_first_not_of("0.", point) == std::string::npos;
    if (value < 0 && !zero) text.insert(text.begin(), '-');
  }
  const std::size_t point = text.find('.');
  if (point == std::string::npos) return text + ".0";
  std::size_t end = text.find_last_not_of('0');
  if (end == point) ++end;  // keep one decimal: "5000.0"
  text.erase(end + 1);
  return text;
}

// Text beyond ASCII as the \U+XXXX that DXF readers take in a drawing
// written in the ANSI code page.
std::string dxfText(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      out += static_cast<char>(lead);
      ++i;
      continue;
    }
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    unsigned long code = lead & (length == 4 ? 0x07U : length == 3 ? 0x0FU : 0x1FU);
    for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k) {
      code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3FU);
    }
    char escaped[16];
    std::snprintf(escaped, sizeof escaped, "\\U+%04lX", code);
    out += escaped;
    i += length;
  }
  return out;
}

// An angle in degrees taken into 0 up to 360. The angles drawn are
// directions and central angles, within a turn or two of it.
Extended withinCircle(Extended degrees) noexcept {
  if (!(x87::fabs(degrees) < 1440)) return 0;
  while (degrees >= 360) degrees -= 360;
  while (degrees < 0) degrees += 360;
  return degrees;
}

// The point of the circle at a quarter turn from the x axis (0 to 3),
// exactly: the extent takes no sine, whose last bits differ from platform to
// platform and would show, times a large radius, in the header's digits.
DxfPoint atQuarter(DxfPoint centre, Extended radius, int quarter) noexcept {
  switch (quarter) {
    case 0:
      return {centre.x + radius, centre.y};
    case 1:
      return {centre.x, centre.y + radius};
    case 2:
      return {centre.x - radius, centre.y};
    default:
      break;
  }
  return {centre.x, centre.y - radius};
}

struct DxfLayer {
  const char* name;
  int colour;  // the ACI colour number
};

// Where a text stands against its point: from its left end on its baseline,
// or centred under it.
enum class TextPlace { LeftBaseline, CentredBelow };

// The entities of the drawing as DXF groups, with the handles they take and
// the box they cover.
class DxfWriter {
 public:
  // The model space's block record, which owns every entity.
  static constexpr unsigned kModelSpace = 0x1A;
  static constexpr unsigned kPaperSpace = 0x1B;

  void group(int code, std::string_view value) {
    char head[8];
    std::snprintf(head, sizeof head, "%3d\n", code);
    out_ += head;
    out_ += value;
    out_ += '\n';
  }
  void integer(int code, long value) { group(code, std::to_string(value)); }
  void number(int code, Extended value) { group(code, dxfNumber(value)); }
  void handle(int code, unsigned value) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "%X", value);
    group(code, hex);
  }
  unsigned nextHandle() noexcept { return next_++; }
  [[nodiscard]] unsigned handleSeed() const noexcept { return next_; }

  void line(const char* layer, DxfPoint from, DxfPoint to) {
    begin("LINE", layer, "AcDbLine");
    at(10, from);
    at(11, to);
    cover(from);
    cover(to);
  }

  // Counter-clockwise from `start` to `end`, degrees from the x axis; its
  // ends lie at `from` and `to`.
  void arc(const char* layer, DxfPoint centre, Extended radius, Extended start, Extended end,
           DxfPoint from, DxfPoint to) {
    begin("ARC", layer, "AcDbCircle");
    at(10, centre);
    number(40, radius);
    group(100, "AcDbArc");
    number(50, start);
    number(51, end);
    const Extended sweep = end > start ? end - start : end - start + 360;
    cover(from);
    cover(to);
    for (int quarter = 0; quarter < 4; ++quarter) {
      if (withinCircle(90 * quarter - start) <= sweep) cover(atQuarter(centre, radius, quarter));
    }
  }

  void circle(const char* layer, DxfPoint centre, Extended radius) {
    begin("CIRCLE", layer, "AcDbCircle");
    at(10, centre);
    number(40, radius);
    for (int quarter = 0; quarter < 4; ++quarter) cover(atQuarter(centre, radius, quarter));
  }

  void point(const char* layer, DxfPoint where) {
    begin("POINT", layer, "AcDbPoint");
    at(10, where);
    cover(where);
  }

  void text(const char* layer, DxfPoint where, Extended height, std::string_view words,
            TextPlace place) {
    begin("TEXT", layer, "AcDbText");
    at(10, where);
    number(40, height);
    group(1, dxfText(words));
    if (place == TextPlace::CentredBelow) {
      integer(72, 1);  // centred
      at(11, where);
    }
    group(100, "AcDbText");
    if (place == TextPlace::CentredBelow) integer(73, 3);  // hanging from the top
    cover(where);
  }

  [[nodiscard]] bool covers() const noexcept { return covered_; }
  [[nodiscard]] DxfPoint low() const noexcept { return low_; }
  [[nodiscard]] DxfPoint high() const noexcept { return high_; }

  std::string take() { return std::move(out_); }

 private:
  void begin(const char* type, const char* layer, const char* subclass) {
    group(0, type);
    handle(5, nextHandle());
    handle(330, kModelSpace);
    group(100, "AcDbEntity");
    group(8, layer);
    group(100, subclass);
  }
  void at(int code, DxfPoint p) {
    number(code, p.x);
    number(code + 10, p.y);
    group(code + 20, "0.0");
  }
  void cover(DxfPoint p) {
    if (!covered_) {
      low_ = high_ = p;
      covered_ = true;
      return;
    }
    low_ = {std::min(low_.x, p.x), std::min(low_.y, p.y)};
    high_ = {std::max(high_.x, p.x), std::max(high_.y, p.y)};
  }

  std::string out_;
  unsigned next_ = 0x20;
  bool covered_ = false;
  DxfPoint low_, high_;
};

// The fixed handles of the tables and the root dictionary.
constexpr unsigned kBlockRecordTable = 0x1, kLayerTable = 0x2, kStyleTable = 0x3,
                   kLineTypeTable = 0x5, kViewTable = 0x6, kUcsTable = 0x7, kViewportTable = 0x8,
                   kAppIdTable = 0x9, kDimStyleTable = 0xA, kRootDictionary = 0xC,
                   kGroupDictionary = 0xD;

void beginTable(DxfWriter& w, const char* name, unsigned handle, long entries) {
  w.group(0, "TABLE");
  w.group(2, name);
  w.handle(5, handle);
  w.handle(330, 0);
  w.group(100, "AcDbSymbolTable");
  w.integer(70, entries);
}

void beginRecord(DxfWriter& w, const char* type, unsigned table, const char* subclass,
                 int handleCode = 5) {
  w.group(0, type);
  w.handle(handleCode, w.nextHandle());
  w.handle(330, table);
  w.group(100, "AcDbSymbolTableRecord");
  w.group(100, subclass);
}

void tables(DxfWriter& w, const std::vector<DxfLayer>& layers) {
  w.group(0, "SECTION");
  w.group(2, "TABLES");
  beginTable(w, "VPORT", kViewportTable, 0);
  w.group(0, "ENDTAB");

  beginTable(w, "LTYPE", kLineTypeTable, 3);
  for (const char* name : {"ByBlock", "ByLayer", "Continuous"}) {
    beginRecord(w, "LTYPE", kLineTypeTable, "AcDbLinetypeTableRecord");
    w.group(2, name);
    w.integer(70, 0);
    w.group(3, name[0] == 'C' ? "Solid line" : "");
    w.integer(72, 65);
    w.integer(73, 0);
    w.group(40, "0.0");
  }
  w.group(0, "ENDTAB");

  beginTable(w, "LAYER", kLayerTable, static_cast<long>(layers.size()));
  for (const DxfLayer& layer : layers) {
    beginRecord(w, "LAYER", kLayerTable, "AcDbLayerTableRecord");
    w.group(2, layer.name);
    w.integer(70, 0);
    w.integer(62, layer.colour);
    w.group(6, "Continuous");
  }
  w.group(0, "ENDTAB");

  beginTable(w, "STYLE", kStyleTable, 1);
  beginRecord(w, "STYLE", kStyleTable, "AcDbTextStyleTableRecord");
  w.group(2, "Standard");
  w.integer(70, 0);
  w.group(40, "0.0");
  w.group(41, "1.0");
  w.group(50, "0.0");
  w.integer(71, 0);
  w.group(42, "2.5");
  w.group(3, "txt");
  w.group(4, "");
  w.group(0, "ENDTAB");

  beginTable(w, "VIEW", kViewTable, 0);
  w.group(0, "ENDTAB");
  beginTable(w, "UCS", kUcsTable, 0);
  w.group(0, "ENDTAB");

  beginTable(w, "APPID", kAppIdTable, 1);
  beginRecord(w, "APPID", kAppIdTable, "AcDbRegAppTableRecord");
  w.group(2, "ACAD");
  w.integer(70, 0);
  w.group(0, "ENDTAB");

  beginTable(w, "DIMSTYLE", kDimStyleTable, 1);
  w.group(100, "AcDbDimStyleTable");
  beginRecord(w, "DIMSTYLE", kDimStyleTable, "AcDbDimStyleTableRecord", 105);
  w.group(2, "Standard");
  w.integer(70, 0);
  w.group(0, "ENDTAB");

  beginTable(w, "BLOCK_RECORD", kBlockRecordTable, 2);
  for (const auto& [name, handle] : {std::pair{"*Model_Space", DxfWriter::kModelSpace},
                                     std::pair{"*Paper_Space", DxfWriter::kPaperSpace}}) {
    w.group(0, "BLOCK_RECORD");
    w.handle(5, handle);
    w.handle(330, kBlockRecordTable);
    w.group(100, "AcDbSymbolTableRecord");
    w.group(100, "AcDbBlockTableRecord");
    w.group(2, name);
  }
  w.group(0, "ENDTAB");
  w.group(0, "ENDSEC");
}

void blocks(DxfWriter& w) {
  w.group(0, "SECTION");
  w.group(2, "BLOCKS");
  for (const auto& [name, owner] : {std::pair{"*Model_Space", DxfWriter::kModelSpace},
                                    std::pair{"*Paper_Space", DxfWriter::kPaperSpace}}) {
    const bool paper = owner == DxfWriter::kPaperSpace;
    w.group(0, "BLOCK");
    w.handle(5, w.nextHandle());
    w.handle(330, owner);
    w.group(100, "AcDbEntity");
    if (paper) w.integer(67, 1);
    w.group(8, "0");
    w.group(100, "AcDbBlockBegin");
    w.group(2, name);
    w.integer(70, 0);
    for (const int code : {10, 20, 30}) w.group(code, "0.0");
    w.group(3, name);
    w.group(1, "");
    w.group(0, "ENDBLK");
    w.handle(5, w.nextHandle());
    w.handle(330, owner);
    w.group(100, "AcDbEntity");
    if (paper) w.integer(67, 1);
    w.group(8, "0");
    w.group(100, "AcDbBlockEnd");
  }
  w.group(0, "ENDSEC");
}

void objects(DxfWriter& w) {
  w.group(0, "SECTION");
  w.group(2, "OBJECTS");
  w.group(0, "DICTIONARY");
  w.handle(5, kRootDictionary);
  w.handle(330, 0);
  w.group(100, "AcDbDictionary");
  w.integer(281, 1);
  w.group(3, "ACAD_GROUP");
  w.handle(350, kGroupDictionary);
  w.group(0, "DICTIONARY");
  w.handle(5, kGroupDictionary);
  w.handle(330, kRootDictionary);
  w.group(100, "AcDbDictionary");
  w.integer(281, 1);
  w.group(0, "ENDSEC");
}

// The $INSUNITS code of a unit, and whether it is metric ($MEASUREMENT 1).
struct UnitCodes {
  int insUnits;
  int measurement;
  double millimetres;  // in one unit
};

UnitCodes unitCodes(DxfUnit unit) noexcept {
  const double millimetres = millimetresPer(unit);
  switch (unit) {
    case DxfUnit::Millimetre:
      return {4, 1, millimetres};
    case DxfUnit::Centimetre:
      return {5, 1, millimetres};
    case DxfUnit::Metre:
      return {6, 1, millimetres};
    case DxfUnit::Inch:
      return {1, 0, millimetres};
    case DxfUnit::Foot:
      break;
  }
  return {2, 0, millimetres};
}

UnitCodes unitCodes(LengthUnit unit) noexcept {
  // US survey feet have a code of their own (21) in later versions only, which
  // some readers take for no unit at all: as feet they are 2 parts in a
  // million off, far below what a drawing shows.
  return unit == LengthUnit::Metre ? unitCodes(DxfUnit::Metre) : unitCodes(DxfUnit::Foot);
}

// The whole file: the header with the drawing's unit and extent, the tables,
// the blocks, the entities drawn by `draw` and the root dictionary.
template <typename Draw>
std::string wholeFile(UnitCodes unit, const std::vector<DxfLayer>& layers, Extended pointSize,
                      Draw draw) {
  DxfWriter body;
  tables(body, layers);
  blocks(body);
  body.group(0, "SECTION");
  body.group(2, "ENTITIES");
  draw(body);
  body.group(0, "ENDSEC");
  objects(body);
  body.group(0, "EOF");

  DxfWriter head;
  head.group(0, "SECTION");
  head.group(2, "HEADER");
  head.group(9, "$ACADVER");
  head.group(1, "AC1015");
  head.group(9, "$DWGCODEPAGE");
  head.group(3, "ANSI_1252");
  head.group(9, "$HANDSEED");
  head.handle(5, body.handleSeed());
  head.group(9, "$INSUNITS");
  head.integer(70, unit.insUnits);
  head.group(9, "$MEASUREMENT");
  head.integer(70, unit.measurement);
  if (body.covers()) {
    head.group(9, "$EXTMIN");
    head.number(10, body.low().x);
    head.number(20, body.low().y);
    head.group(30, "0.0");
    head.group(9, "$EXTMAX");
    head.number(10, body.high().x);
    head.number(20, body.high().y);
    head.group(30, "0.0");
  }
  // The paper, A4 across, in the drawing's unit: LibreCAD prints on paper
  // of the limits' size, and takes a millimetre's A4 for one in its unit.
  const Extended perUnit = Extended(1) / Extended(unit.millimetres);
  head.group(9, "$PLIMMIN");
  head.group(10, "0.0");
  head.group(20, "0.0");
  head.group(9, "$PLIMMAX");
  head.number(10, 297 * perUnit);
  head.number(20, 210 * perUnit);
  // Points shown as a cross the size of a label, not as a dot.
  head.group(9, "$PDMODE");
  head.integer(70, 3);
  head.group(9, "$PDSIZE");
  head.number(40, pointSize);
  head.group(0, "ENDSEC");
  head.group(0, "SECTION");
  head.group(2, "CLASSES");
  head.group(0, "ENDSEC");
  return head.take() + body.take();
}

DxfPoint onGrid(const ExchangePoint& p) noexcept {
  return {p.east, p.north};
}

// A power of ten about a hundredth of the drawing's size, so that the names
// read beside the curve at any scale: Radius 100 and Angle 90 (100 across)
// gets 1.
Extended labelHeight(const ExchangeCurve& curve) {
  bool any = false;
  DxfPoint low, high;
  const auto cover = [&](const ExchangePoint& p) {
    if (!any) {
      low = high = onGrid(p);
      any = true;
    }
    low = {std::min(low.x, p.east), std::min(low.y, p.north)};
    high = {std::max(high.x, p.east), std::max(high.y, p.north)};
  };
  for (const ExchangeArc& arc : curve.arcs) {
    cover(arc.start);
    cover(arc.end);
    cover(arc.center);
  }
  for (const ExchangeStationPoint& p : curve.points) cover(p.point);
  const Extended size = std::max(high.x - low.x, high.y - low.y) / 50;
  if (!(size > 0) || !x87::isfinite(size)) return 1;
  Extended height = 1;
  const int exponent = decimalExponent(size);
  for (int i = 0; i < exponent; ++i) height *= 10;
  Extended down = 1;
  for (int i = 0; i < -exponent; ++i) down *= 10;
  return height / down;
}

// The DXF angles of an arc's ends about its centre, counter-clockwise from
// the x axis (east): an azimuth a from the centre is 90 - a. A right turn
// runs clockwise, so its DXF arc starts at the PT and ends at the PC. Both
// come from the start's direction and the central angle, so that the arc
// sweeps exactly its angle.
std::pair<Extended, Extended> arcAngles(const ExchangeArc& arc) noexcept {
  if (arc.turn == Turn::Right) {
    const Extended atStart = withinCircle(180 - arc.dirStart);
    return {withinCircle(atStart - arc.delta), atStart};
  }
  const Extended atStart = withinCircle(-arc.dirStart);
  return {atStart, withinCircle(atStart + arc.delta)};
}

std::string lengthText(std::optional<Real48> value, TextStyle style) {
  return std::string(withoutLeadingBlanks(
      lengthOrDash(value, style.feetInches, style.decimalMark, style.precision)));
}

}  // namespace

std::string dxfRefusalMessage(DxfRefusal refusal) {
  switch (refusal) {
    case DxfRefusal::NothingToDraw:
      break;
  }
  return "There is no arc to draw: solve one with a chord or a versine.";
}

Result<std::string, DxfRefusal> dxfFile(const ExchangeCurve& curve) {
  if (curve.arcs.empty()) return fail(DxfRefusal::NothingToDraw);
  for (const ExchangeArc& arc : curve.arcs) {
    if (!(arc.radius > 0) || !x87::isfinite(arc.radius)) return fail(DxfRefusal::NothingToDraw);
  }
  const Extended height = labelHeight(curve);
  const std::vector<DxfLayer> layers = {{"0", 7},
                                        {kDxfCurveLayer, 7},
                                        {kDxfTangentsLayer, 5},
                                        {kDxfStationsLayer, 1},
                                        {kDxfLabelsLayer, 3}};
  return wholeFile(unitCodes(curve.unit), layers, height / 2, [&](DxfWriter& w) {
    for (const ExchangeArc& arc : curve.arcs) {
      const auto [start, end] = arcAngles(arc);
      const DxfPoint centre = onGrid(arc.center);
      // Counter-clockwise, a right turn runs from its end to its start.
      const bool right = arc.turn == Turn::Right;
      w.arc(kDxfCurveLayer, centre, arc.radius, start, end, onGrid(right ? arc.end : arc.start),
            onGrid(right ? arc.start : arc.end));
      w.line(kDxfCurveLayer, onGrid(arc.start), onGrid(arc.end));
      w.line(kDxfCurveLayer, centre, onGrid(arc.start));
      w.line(kDxfCurveLayer, centre, onGrid(arc.end));
    }
    for (const ExchangeLine& tangent : curve.tangents) {
      w.line(kDxfTangentsLayer, onGrid(tangent.start), onGrid(tangent.end));
    }
    for (const ExchangeStationPoint& p : curve.points) w.point(kDxfStationsLayer, onGrid(p.point));
    for (const ExchangeStationPoint& p : curve.points) {
      w.text(kDxfLabelsLayer, onGrid(p.point), height, p.name, TextPlace::LeftBaseline);
    }
  });
}

Result<std::string, DxfRefusal> dxfTemplateFile(const QuantityStore& store, TextStyle style,
                                                DxfUnit unit, std::optional<Real48> ordinateStep) {
  // The labels too are written with ".", so that every front and locale
  // saves the same bytes.
  style.decimalMark = '.';
  const ArcShape shape = arcShape(store);
  const Extended chord = x87::fabs(shape.chord);
  const Extended versine = x87::fabs(shape.versine);
  if (!x87::isfinite(chord) || !x87::isfinite(versine) || (chord == 0 && versine == 0)) {
    return fail(DxfRefusal::NothingToDraw);
  }
  const DxfUnit drawn = templateUnit(style, unit);
  // The ticks and labels keep their printed sizes in millimetres.
  const Extended perMillimetre = Extended(1) / Extended(millimetresPer(drawn));
  const Extended reach = kTickReach * perMillimetre;
  const Extended textHeight = kLabelText * perMillimetre;
  const Extended gap = Extended(0.5) * perMillimetre;
  std::vector<OrdinateRow> rows;
  if (ordinateStep) {
    if (const Result<TablePlan, TableFault> plan = planOrdinates(store, *ordinateStep)) {
      for (std::size_t i = 0; i < plan->rows(); ++i) rows.push_back(ordinateRow(*plan, i));
    }
  }

  const std::vector<DxfLayer> layers = {
      {"0", 7}, {kDxfCurveLayer, 7}, {kDxfOrdinatesLayer, 4}, {kDxfLabelsLayer, 3}};
  return wholeFile(unitCodes(drawn), layers, textHeight, [&](DxfWriter& w) {
    const DxfPoint left{0, 0};
    const DxfPoint right{chord, 0};
    if (versine == 0) {
      w.line(kDxfCurveLayer, left, right);  // a straight arc is its chord
    } else {
      // Worked out around the chord as the printed template is
      // (chord_versine_arc.h), and turned through the stored angle, so that
      // no sine or arctangent, whose last bits differ between platforms,
      // reaches the file.
      const Extended radius = (chord * chord / 4 + versine * versine) / (2 * versine);
      const Extended depth = (chord / 2 - versine) * (chord / 2 + versine) / (2 * versine);
      const DxfPoint centre{chord / 2, -depth};
      if (chord == 0) {
        w.circle(kDxfCurveLayer, centre, radius);
      } else {
        const Extended half = x87::fabs(shape.angle) / 2;
        w.arc(kDxfCurveLayer, centre, radius, withinCircle(90 - half), withinCircle(90 + half),
              right, left);
        w.line(kDxfCurveLayer, left, right);
      }
    }
    for (const OrdinateRow& row : rows) {
      const Extended x = row.offset.value();
      const Extended up = row.ordinate ? Extended(row.ordinate->value()) : Extended(0);
      w.line(kDxfOrdinatesLayer, {x, -reach}, {x, reach});
      if (up != 0) w.line(kDxfOrdinatesLayer, {x, 0}, {x, up});
    }
    for (const OrdinateRow& row : rows) {
      const Extended x = row.offset.value();
      const Extended up = row.ordinate ? Extended(row.ordinate->value()) : Extended(0);
      w.text(kDxfLabelsLayer, {x, -reach - gap}, textHeight, lengthText(row.offset, style),
             TextPlace::CentredBelow);
      w.text(kDxfLabelsLayer, {x + gap, up + gap}, textHeight, lengthText(row.ordinate, style),
             TextPlace::LeftBaseline);
    }
  });
}

}  // namespace tolvane
