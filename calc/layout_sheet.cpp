/*
 * Turns typed text and arcs into what a layout sheet shows, copies and saves. Box text is cut to a
 * limit, read into values and handed to the table rows or to the curve's placement on a road; the
 * outcome is a LayoutTableView, where a message stands in for a table that could not be made.
 * stationsTable leaves the road in its view, and placedStationsTable uses it to make the rows
 * again with other points and lines. File names are built from the radius and angle of the arcs,
 * so they need nothing but the stores.
 */
#include "calc/layout_sheet.h"

#include "calc/curve_solve.h"

#include <cctype>

#include "calc/calculator.h"
#include "calc/offset_lines.h"
#include "calc/road_texts.h"
#include "calc/route_report.h"
#include "formats/angle_text.h"
#include "formats/decimal_text.h"
#include "formats/grid_text.h"
#include "formats/station_text.h"
#include "numeric/real48_fit.h"
#include "solver/arc_shape.h"
#include "solver/curve_data.h"

namespace tolvane {

namespace {

// Turns "90.50" into "90.5" and "90.00" into "90".
std::string withoutTrailingZeros(std::string text) {
  // Without a point the zeros carry value: "100" would shrink to "1". The point also ends the loop
  // below, so text.back() is never asked of an empty string.
  if (text.find('.') == std::string::npos) return text;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

// A table's file: the title in lower case before the ".csv", so that the
// tables of one curve keep a file each.
std::string withTableTitle(std::string name, LayoutTable table) {
  std::string title = describe(table).title;
  // std::tolower is undefined for a negative char, hence the step through unsigned char.
  for (char& c : title) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The title goes in before the last four characters, so the name must end in ".csv": "x.csv"
  // becomes "x-stakeout.csv". A name shorter than four characters would make the position wrap
  // round.
  name.insert(name.size() - 4, "-" + title);
  return name;
}

}  // namespace

// The quantities come first and the curve data after them. The overload below writes over the
// second part by its position, so this order must stay.
std::array<NamedText, kLayoutDataRows> layoutDataRows(const QuantityStore& store, TextStyle style) {
  std::array<NamedText, kLayoutDataRows> rows;
  std::size_t next = 0;
  for (const Quantity q : kAllQuantities) {
    // The angle is no length and is written as a decimal even in feet-inches style.
    const std::string text =
        q == Quantity::Angle
            ? FormatDecimal(store[q].value(), style.decimalMark, style.precision)
            : lengthOrDash(store[q], style.feetInches, style.decimalMark, style.precision);
    rows[next++] = {quantityName(q), text};
  }
  for (NamedText& row : curveDataRows(store, style)) rows[next++] = std::move(row);
  return rows;
}

std::array<NamedText, kLayoutDataRows> layoutDataRows(const QuantityStore& store,
                                                      const GivenKnowns& given, TextStyle style) {
  std::array<NamedText, kLayoutDataRows> rows = layoutDataRows(store, style);
  // The curve data start right after the quantities; those rows are replaced and the quantities
  // stay as they were written.
  std::size_t next = kQuantityCount;
  for (NamedText& row : givenCurveDataRows(store, given, style)) rows[next++] = std::move(row);
  return rows;
}

bool sameArc(const QuantityStore& a, const QuantityStore& b) noexcept {
  for (const Quantity q : kAllQuantities) {
    // The stored bytes are compared, with no tolerance: arcs that differ in the last bit of one
    // quantity are not the same.
    if (a[q].bytes() != b[q].bytes()) return false;
  }
  return true;
}

// Returns whether the box was changed. A new arc always brings a new default step, while a new
// style must not throw away a step the user typed.
bool followLayout(StepBox& box, const QuantityStore& arc, LayoutTable table, bool newArc,
                  bool newStyle, std::optional<Real48> shownStep, TextStyle style) {
  if (describe(table).onRoad()) {
    // The interval of a road table is decimal in each style, so a change of style leaves the box
    // alone and only a new arc resets it.
    if (!newArc) return false;
    style.feetInches = false;
    box = {stepText(defaultStep(arc, table, false), style), false};
    return true;
  }
  // A step that was not typed is only the default, and the default depends on the units, so a new
  // style works it out again.
  if (newArc || (newStyle && !box.typed)) {
    box = {stepText(defaultStep(arc, table, style.feetInches), style), false};
    return true;
  }
  // Here the step was typed: the same value is written in the new style and the box still counts
  // as typed. Without a shown step there is no value to rewrite, and the text stays.
  if (newStyle && shownStep) {
    box.text = stepText(*shownStep, style);
    return true;
  }
  return false;
}

LayoutTableView layoutTable(const QuantityStore& store, LayoutTable table, std::string_view text,
                            TextStyle style) {
  if (text.size() > kBoxTextLimit) text = text.substr(0, kBoxTextLimit);
  const Result<Real48, StepFault> step = readStep(text, style);
  if (!step) return {std::nullopt, {}, stepFaultMessage(step.error(), style)};
  Result<LayoutTableRows, TableFault> rows =
      layoutTableRows(store, table, *step, style, ColumnNames::Titles);
  // The step was read well, so it stays in the view although the table failed.
  if (!rows) return {*step, {}, tableFaultMessage(rows.error())};
  return {*step, heldTable(*rows), {}};
}

// The cases that break share the sentence after the switch, so each path returns a text.
std::string stationMessage(StationProblem problem) {
  switch (problem) {
    case StationProblem::Blank:
      return tableFaultMessage({TableFault::Code::NoStations});
    case StationProblem::DigitsAfterPlus:
      return "The station needs two digits after \"+\" (50+84.98) or three (1+234.567).";
    case StationProblem::TooLarge:
      return "The station is too large: stations stay below 10^13.";
    case StationProblem::NotAStation:
      break;
  }
  return "The station is not a station: 50+84.98, 1+234.567 or a number.";
}

std::string intervalMessage(IntervalFault fault) {
  switch (fault.code) {
    case IntervalFault::Code::NotANumber:
      return "The interval is not a number.";
    case IntervalFault::Code::TooLarge:
      return "The interval is too large to store.";
    case IntervalFault::Code::NotPositive:
      break;
  }
  return routeProblemMessage(RouteProblem::IntervalNotPositive);
}

// The stations' step is their interval, and said so.
std::string stationsFaultMessage(const TableFault& fault) {
  // Only the faults that speak of a step are reworded for an interval; the others keep the table's
  // own words.
  switch (fault.code) {
    case TableFault::Code::StepNotPositive:
      return routeProblemMessage(RouteProblem::IntervalNotPositive);
    case TableFault::Code::TooManyRows:
      return routeProblemMessage(RouteProblem::TooManyRows);
    default:
      return tableFaultMessage(fault);
  }
}

namespace {

// Where the points' boxes place the curve, or the message that stops them.
Result<std::optional<RouteFrame>, std::string> frameOf(RoadPointsText points, char decimalMark,
                                                       bool& quadrant) {
  if (points.piAt.size() > kBoxTextLimit) points.piAt = points.piAt.substr(0, kBoxTextLimit);
  if (points.bearing.size() > kBoxTextLimit) {
    points.bearing = points.bearing.substr(0, kBoxTextLimit);
  }
  // An empty PI box is no fault: the result holds no frame, the curve gets no coordinates, and the
  // bearing is not even read.
  if (withoutLeadingBlanks(points.piAt).empty()) return std::optional<RouteFrame>();
  const Result<NorthEast, GridTextProblem> pi = readNorthEast(points.piAt, decimalMark);
  if (!pi) {
    return fail(pi.error() == GridTextProblem::TooLarge
                    ? std::string("The PI's N,E is too large to store.")
                    : std::string("The PI's N,E is not two numbers: 5000,3000."));
  }
  const Result<Bearing, BearingProblem> bearing = readBearing(points.bearing, decimalMark);
  if (!bearing) return fail(bearingMessage(bearing.error()));
  // Set only once both boxes have been read; on the earlier returns the caller's value stays.
  quadrant = bearing->quadrant;
  return std::optional<RouteFrame>(
      RouteFrame{{pi->north, pi->east}, bearing->azimuth, points.turn});
}

}  // namespace

// Faults are reported one at a time in a fixed order: station, points, offsets, interval,
// placement, lines, rows. Whatever was worked out before the fault stays in the view, apart from
// the road when the lines fail.
LayoutTableView stationsTable(const QuantityStore& store, StationGiven given,
                              std::string_view stationText, std::string_view intervalText,
                              TextStyle style, const GivenKnowns& knowns, RoadPointsText points) {
  if (stationText.size() > kBoxTextLimit) stationText = stationText.substr(0, kBoxTextLimit);
  if (intervalText.size() > kBoxTextLimit) intervalText = intervalText.substr(0, kBoxTextLimit);
  const Result<Station, StationProblem> station = readStation(stationText, style.decimalMark);
  const Result<Real48, IntervalFault> interval = readInterval(intervalText, style.decimalMark);
  LayoutTableView view;
  // The interval is kept before the station is checked, so a bad station does not lose it.
  if (interval) view.step = *interval;
  if (!station) {
    view.message = stationMessage(station.error());
    return view;
  }
  bool quadrant = false;
  const Result<std::optional<RouteFrame>, std::string> frame =
      frameOf(points, style.decimalMark, quadrant);
  if (!frame) {
    view.message = frame.error();
    return view;
  }
  std::vector<Real48> offsets;
  if (points.offsets.size() > kBoxTextLimit)
    points.offsets = points.offsets.substr(0, kBoxTextLimit);
  // A box of blanks is an empty box: no lines beside the curve.
  if (points.offsets.find_first_not_of(' ') != std::string_view::npos) {
    const Result<std::vector<Real48>, OffsetTextFault> read =
        readOffsets(points.offsets, style.decimalMark);
    if (!read) {
      view.message = offsetTextMessage(read.error());
      return view;
    }
    offsets = *read;
  }
  const PlacedCurve placed = placeCurve(store, curveTangentOf(store, knowns),
                                        {given, station->value, station->form, *frame, quadrant});
  // The road's rows are filled in before the interval is looked at, so a bad interval or a problem
  // of placement still leaves them on view.
  view.roadRows = routeLines(placed.texts, style);
  if (!interval) {
    view.message = intervalMessage(interval.error());
    return view;
  }
  if (placed.problem) {
    view.message = routeProblemMessage(*placed.problem);
    return view;
  }
  // Reading the stations without a test relies on placeCurve giving them whenever it reports no
  // problem, so the check above must come first.
  view.road = TableRoad{*placed.texts.stations, station->form, placed.texts.points};
  if (!offsets.empty()) {
    const Result<std::vector<OffsetLine>, OffsetProblem> lines =
        offsetLines(store, offsets, points.turn);
    if (!lines) {
      view.message =
          offsetProblemMessage(lines.error(), offsets, store.Radius(), points.turn, style);
      // The road was put in the view just above. It is taken out again, so that no view holds a
      // road whose lines could not be made.
      view.road.reset();
      return view;
    }
    view.road->offsetLines = *lines;
  }
  Result<LayoutTableRows, TableFault> rows = layoutTableRows(
      store, LayoutTable::Stations, *interval, style, ColumnNames::Titles, &*view.road);
  // Unlike a fault in the lines, a fault in the rows leaves the road in the view; the message
  // keeps placedStationsTable from using it.
  if (!rows) {
    view.message = stationsFaultMessage(rows.error());
    return view;
  }
  view.table = heldTable(*rows);
  return view;
}

LayoutTableView placedStationsTable(const QuantityStore& store, LayoutTableView view,
                                    const std::optional<CurvePoints>& points,
                                    const std::vector<OffsetLine>& lines, TextStyle style) {
  // The rows need both a road and a step. A view that already carries a message passes through
  // unchanged, so its first fault is not written over.
  if (!view.road || !view.step || !view.message.empty()) return view;
  view.road->points = points;
  view.road->offsetLines = lines;
  Result<LayoutTableRows, TableFault> rows = layoutTableRows(
      store, LayoutTable::Stations, *view.step, style, ColumnNames::Titles, &*view.road);
  if (!rows) {
    // The old table was made with the former points and lines, so it must not stay beside the
    // message.
    view.table = {};
    view.message = stationsFaultMessage(rows.error());
    return view;
  }
  view.table = heldTable(*rows);
  return view;
}

std::string layoutCsv(const QuantityStore& store, LayoutTable table, Real48 step, bool feetInches,
                      const TableRoad* road, Precision precision) {
  // CSV text takes "." as its point whatever mark the window uses. A fault gives an empty string
  // and no message.
  Result<LayoutTableRows, TableFault> rows = layoutTableRows(
      store, table, step, {feetInches, '.', precision}, ColumnNames::CsvNames, road);
  return rows ? tableText(*rows, TableForm::Csv) : std::string();
}

// One line for each quantity, its name and value parted by a tab. The values are the texts of the
// boxes, not numbers formatted again from a store.
std::string copiedValues(const CalcHost& host) {
  std::string out;
  for (const Quantity q : kAllQuantities) {
    out += quantityName(q);
    out += '\t';
    out += withoutLeadingBlanks(host.boxText(q));
    out += '\n';
  }
  return out;
}

std::string layoutFileName(const QuantityStore& store, std::string_view extension) {
  const ArcShape shape = arcShape(store);
  std::string name = "arc-r";
  name += withoutLeadingBlanks(FormatDecimal(shape.radius));
  name += "-a";
  // The angle is rounded to the stored format before it is written; one that does not fit is named
  // as 0. Only the angle loses its trailing zeros here, not the radius.
  const std::optional<Real48> angle = fitReal48(shape.angle);
  name += withoutTrailingZeros(
      std::string(withoutLeadingBlanks(FormatDecimal(angle ? angle->value() : Extended()))));
  name += '.';
  name += extension;
  return name;
}

std::string layoutCsvFileName(const QuantityStore& store, LayoutTable table) {
  return withTableTitle(layoutFileName(store, "csv"), table);
}

std::string chainFileName(const std::vector<ChainArc>& arcs, std::string_view extension) {
  // An exponent's zeros stay: "1E20" is no "1E2".
  const auto decimal = [](Extended value) {
    std::string text(withoutLeadingBlanks(FormatDecimal(value)));
    return text.find('E') == std::string::npos ? withoutTrailingZeros(std::move(text)) : text;
  };
  const auto arcPart = [&](const QuantityStore& store) {
    const ArcShape shape = arcShape(store);
    const std::optional<Real48> angle = fitReal48(shape.angle);
    return "-r" + decimal(shape.radius) + "-a" + decimal(angle ? angle->value() : Extended());
  };
  std::string stem = "chain";
  for (const ChainArc& arc : arcs) {
    // The first arc is known by its address, since equal arcs may occur twice. Its link is
    // ignored, as there is no arc before it to reverse from.
    if (&arc != &arcs.front() && arc.link == ChainLink::Other) stem += "-reverse";
    stem += arcPart(arc.store);
  }
  // A stem longer than the limit gives way to the number of arcs, the first arc and the chain's
  // length: twelve arcs start with "chain-12-arcs-r". A stem exactly at the limit is kept.
  if (stem.size() > kMostChainFileStem && !arcs.empty()) {
    stem = "chain-" + std::to_string(arcs.size()) + "-arcs" + arcPart(arcs.front().store) + "-l" +
           decimal(chainLength(arcs));
  }
  stem += '.';
  stem += extension;
  return stem;
}

std::string chainCsvFileName(const std::vector<ChainArc>& arcs, LayoutTable table) {
  return withTableTitle(chainFileName(arcs, "csv"), table);
}

}  // namespace tolvane
