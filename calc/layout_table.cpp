/*
 * Plans and writes the rows of the ordinate, stakeout and station tables. An entry of kTables
 * joins a table's columns to the function that plans it and the one that writes a row;
 * layoutTableRows picks the entry, plans the table and gives the plan to a LayoutTableRows. That
 * object settles the header and the number of rows when it is built, then makes each row on
 * request in one set of cells that it uses again. The station table can be planned only with a
 * road.
 */
#include "calc/layout_table.h"

#include <iterator>
#include <string_view>
#include <utility>

#include "calc/offset_lines.h"
#include "calc/route_report.h"
#include "calc/table_step.h"
#include "formats/decimal_text.h"
#include "formats/feet_inches.h"

namespace tolvane {

namespace {

void setCell(std::string& cell, std::string_view text) {
  // Assigning into the cell lets it use its storage again from row to row.
  cell.assign(withoutLeadingBlanks(text));
}

// A station or a distance between stations, from the step as typed in decimal
// text; feet-inches text, to a fraction of an inch, from the store, whose
// noise lies far below it.
std::string typedLengthText(Real48 stored, Extended typed, TextStyle style) {
  // The two branches take different values: feet-inches text comes from the stored length, decimal
  // text from the typed one.
  if (style.feetInches) return writeFeetInches(stored, style.precision);
  return FormatDecimal(typed, style.decimalMark, style.precision);
}

// Cells are filled by position, so the order of the columns must match the indexes in
// writeOrdinateRow. The same holds for the other column lists and their writers.
constexpr TableColumn kOrdinateColumns[] = {{"Offset", "offset"}, {"Ordinate", "ordinate"}};

void writeOrdinateRow(const TableSource& source, std::size_t index, TextStyle style,
                      std::string* cells) {
  const OrdinateRow row = ordinateRow(source.plan, index);
  setCell(cells[0], typedLengthText(row.offset, row.typedOffset, style));
  setCell(cells[1],
          lengthOrDash(row.ordinate, style.feetInches, style.decimalMark, style.precision));
}

// The ordinates step along the chord, whereas the stakeout and the stations step along the arc and
// use arcOf.
Extended chordOf(const ArcShape& shape) {
  return shape.chord;
}

// The deflection is written twice, as decimal degrees and in degrees, minutes
// and seconds.
constexpr TableColumn kStakeoutColumns[] = {
    {"Arc", "arc"},     {"Deflection", "deflection"}, {"Deflection (DMS)", "deflection_dms"},
    {"Chord", "chord"}, {"Tangent x", "tangent_x"},   {"Tangent y", "tangent_y"}};

void writeStakeoutRow(const TableSource& source, std::size_t index, TextStyle style,
                      std::string* cells) {
  const StakeoutRow row = stakeoutRow(source.plan, index);
  const bool feet = style.feetInches;
  const char mark = style.decimalMark;
  setCell(cells[0], typedLengthText(row.arc, row.typedArc, style));
  setCell(cells[1], decimalOrDash(row.deflection, mark, style.precision));
  setCell(cells[2], dmsOrDash(row.deflection, mark));
  setCell(cells[3], lengthOrDash(row.chord, feet, mark, style.precision));
  setCell(cells[4], lengthOrDash(row.tangentX, feet, mark, style.precision));
  setCell(cells[5], lengthOrDash(row.tangentY, feet, mark, style.precision));
}

Extended arcOf(const ArcShape& shape) {
  return shape.arc;
}

// The station as it was given, the lengths and the deflection as the
// stakeout's, then with the curve's points each station's northing and easting.
constexpr TableColumn kStationColumns[] = {
    {"Station", "station"},       {"Arc", "arc"},
    {"Deflection", "deflection"}, {"Deflection (DMS)", "deflection_dms"},
    {"Chord", "chord"},           {"Sub-chord", "subchord"},
    {"Northing", "northing"},     {"Easting", "easting"}};
// Northing and Easting, the last two columns above, are filled only when the road has points.
constexpr std::size_t kStationPointColumns = 2;
// Each line beside the curve: its points with the curve's, else the radius
// of its arc and the chord from its PC, which are staked out at the curve's
// deflections.
constexpr TableColumn kLineColumns[] = {
    {"Northing", "northing"}, {"Easting", "easting"}, {"Radius", "radius"}, {"Chord", "chord"}};

// Without a road there is no station to start from.
Result<TablePlan, TableFault> planStationsAlone(const QuantityStore&, Real48) {
  return fail(TableFault{TableFault::Code::NoStations});
}

TableFault tableFaultOf(RouteProblem problem) {
  switch (problem) {
    case RouteProblem::IntervalNotPositive:
      return {TableFault::Code::StepNotPositive};
    case RouteProblem::TooManyRows:
      // The limit travels with the fault because tableFaultMessage puts it into its sentence.
      return {TableFault::Code::TooManyRows, kMaxTableRows};
    case RouteProblem::AngleNotBelowFullTurn:
      return {TableFault::Code::ArcNotBelowFullTurn};
    case RouteProblem::StationsTooLarge:
    case RouteProblem::NoTangent:  // the rows take no tangent: only a PI's placement does
    case RouteProblem::PiTooFar:   // nor a point: only the placement from a PC does
      break;
  }
  return {TableFault::Code::StationsTooLarge};
}

Result<TableSource, TableFault> planStations(const QuantityStore& store, Real48 interval,
                                             const TableRoad& road) {
  // The number of decimals in the given station goes into the plan too, as the rows are kept apart
  // in the text they will show.
  Result<StationWalk, RouteProblem> walk =
      planStationRows(store, road.stations, interval, road.form.decimals, road.points);
  if (!walk) return fail(tableFaultOf(walk.error()));
  // The plan counts the rows as the arc's tables count theirs, the last being
  // the PT; each is made as it is written.
  const ArcShape shape = arcShape(store);
  // The plan's count is the index of the last row: a walk of 5 rows gives 4 stations and the
  // indexes 0 to 4. Braces evaluate from left to right, so rows() is read before the walk is moved
  // away.
  TableSource source{TablePlan{shape, interval, walk->rows() - 1, shape.arc}, road,
                     std::move(*walk)};
  return source;
}

std::string coordinateOrDash(const std::optional<GridPoint>& point, bool north, TextStyle style) {
  if (!point) return "-";
  const Real48 value = north ? point->north : point->east;
  return FormatDecimal(value.value(), style.decimalMark, style.precision);
}

void writeStationRow(const TableSource& source, std::size_t index, TextStyle style,
                     std::string* cells) {
  const StationWalk& walk = *source.stationWalk;
  // Each index from plan.stations on means the PT. When the constructor below lowers the count of
  // a 5-row walk from 4 to 3, index 3 shows walk row 4, and the row that reads like the PT is left
  // out.
  const StationRow row = walk.row(index < source.plan.stations ? index : walk.rows() - 1);
  const bool feet = style.feetInches;
  const char mark = style.decimalMark;
  setCell(cells[0], stationText(row.station, source.road->form, mark));
  setCell(cells[1], typedLengthText(row.arc, row.typedArc, style));
  setCell(cells[2], decimalOrDash(row.deflection, mark, style.precision));
  setCell(cells[3], dmsOrDash(row.deflection, mark));
  setCell(cells[4], lengthOrDash(row.chord, feet, mark, style.precision));
  setCell(cells[5], lengthOrDash(row.subchord, feet, mark, style.precision));
  const std::optional<CurvePoints>& points = source.road->points;
  // From here the number of cells varies: two for the curve's point if there are points, then two
  // for each line. With points and two lines the row has 6 + 2 + 4 = 12 cells, and the header must
  // have as many.
  std::string* cell = cells + 6;
  if (points) {
    setCell(*cell++, coordinateOrDash(row.point, true, style));
    setCell(*cell++, coordinateOrDash(row.point, false, style));
  }
  for (const OffsetLine& line : source.road->offsetLines) {
    const OffsetStation station = offsetStation(row, line, points);
    if (points) {
      setCell(*cell++, coordinateOrDash(station.point, true, style));
      setCell(*cell++, coordinateOrDash(station.point, false, style));
    } else {
      // The radius belongs to the line and is the same in each row; only the chord changes with
      // the station.
      setCell(*cell++, lengthOrDash(line.radius, feet, mark, style.precision));
      setCell(*cell++, lengthOrDash(station.chord, feet, mark, style.precision));
    }
  }
}

// The first two entries leave out the last fields, which serve a road: the planner with a road,
// the number of point columns and the columns of the lines. The constructor below tests
// lineColumns for that reason.
constexpr std::array<TableDescription, kLayoutTableCount> kTables = {{
    {LayoutTable::Ordinates, "ordinates", "STEP",
     "print the five, an empty line and a table of ordinates: the arc's height above its chord "
     "every STEP along the chord from one end, and at the far end (for an arc of at most 180 "
     "degrees)",
     "Ordinates", "Ordinate", kOrdinateColumns, std::size(kOrdinateColumns), chordOf, planOrdinates,
     writeOrdinateRow},
    {LayoutTable::Stakeout, "stakeout", "STEP",
     "print the five, an empty line and a table of stations every STEP along the arc and at its "
     "end: the deflection from the start tangent in degrees and in DMS, the chord from the start, "
     "and the offsets along the start tangent (tangent_x) and off it (tangent_y)",
     "Stakeout", "Stakeout", kStakeoutColumns, std::size(kStakeoutColumns), arcOf, planStakeout,
     writeStakeoutRow},
    {LayoutTable::Stations, "interval", "LENGTH",
     "after an empty line, the stakeout at the PC, at every whole multiple of LENGTH of station "
     "between the PC and the PT, and at the PT: station, arc from the PC, deflection from the "
     "back tangent in degrees and in DMS, chord from the PC and chord from the previous station "
     "(subchord); LENGTH is decimal, above 0, at most 100000 rows",
     "Stations", "Station", kStationColumns, std::size(kStationColumns), arcOf, planStationsAlone,
     writeStationRow, planStations, kStationPointColumns, kLineColumns},
}};

}  // namespace

const std::array<TableDescription, kLayoutTableCount>& layoutTables() noexcept {
  return kTables;
}

const TableDescription& describe(LayoutTable table) noexcept {
  for (const TableDescription& description : kTables) {
    if (description.table == table) return description;
  }
  // A value that is not in the list gets the first table, so the reference is always valid.
  return kTables.front();
}

// The header is sized from source_ and the cells from the header, so the members must be declared
// in that order; the parameter source is already moved from when columnsOf runs.
LayoutTableRows::LayoutTableRows(const TableDescription& description, TableSource source,
                                 TextStyle style, ColumnNames names)
    : description_(&description),
      source_(std::move(source)),
      style_(style),
      header_(description.columnsOf(source_)),
      cells_(header_.size()) {
  const bool titles = names == ColumnNames::Titles;
  const std::size_t lines = source_.road ? source_.road->offsetLines.size() : 0;
  // The table's own columns are those left after two for each line. With points and one line, 10
  // columns leave 8; without points, 8 leave 6.
  const std::size_t own = header_.size() - (description.lineColumns ? 2 * lines : 0);
  for (std::size_t column = 0; column < own; ++column) {
    const TableColumn& named = description.columns[column];
    header_[column] = titles ? named.title : named.csvName;
  }
  // "Northing (-3.5)" in the window, "northing_-3.5" in CSV, which always
  // writes "." as the point.
  for (std::size_t i = 0; i < lines && description.lineColumns; ++i) {
    const Real48 offset = source_.road->offsetLines[i].offset;
    // The list of line columns holds two pairs: Northing and Easting when there are points,
    // otherwise Radius and Chord, two places further on.
    const TableColumn* named = description.lineColumns + (source_.road->points ? 0 : 2);
    for (std::size_t k = 0; k < 2; ++k) {
      header_[own + 2 * i + k] =
          titles ? std::string(named[k].title) + " (" + offsetText(offset, style_.decimalMark) + ")"
                 : std::string(named[k].csvName) + "_" + offsetText(offset);
    }
  }
  // Only the last station can show as the end: the step keeps the others
  // apart by at least a last place of the text (the stations' rows are kept
  // apart as they are made).
  TablePlan& plan = source_.plan;
  if (plan.stations > 0) {
    // The text is copied, because the next call to row writes over the same cells.
    const std::string end = row(plan.stations)[0];
    // Only the first cell is compared. When two rows would show the same station or distance, the
    // one before the end gives way and the end itself stays.
    if (row(plan.stations - 1)[0] == end) --plan.stations;
  }
}

// The pointer leads to the object's own cells: the texts hold until the next call and no longer
// than the object. Copy them to keep a row.
const std::string* LayoutTableRows::row(std::size_t index) {
  description_->writeRow(source_, index, style_, cells_.data());
  return cells_.data();
}

Result<LayoutTableRows, TableFault> layoutTableRows(const QuantityStore& store, LayoutTable table,
                                                    Real48 step, TextStyle style, ColumnNames names,
                                                    const TableRoad* road) {
  // The entry lives as long as the program, so the rows can keep a pointer to it.
  const TableDescription& description = describe(table);
  // A road given for another table is ignored. A road table without a road goes on to its plain
  // planner, which answers with NoStations.
  if (description.onRoad() && road != nullptr) {
    Result<TableSource, TableFault> source = description.planOnRoad(store, step, *road);
    if (!source) return fail(source.error());
    return LayoutTableRows(description, std::move(*source), style, names);
  }
  const Result<TablePlan, TableFault> plan = description.plan(store, step);
  if (!plan) return fail(plan.error());
  return LayoutTableRows(description, TableSource{*plan}, style, names);
}

std::string tableFaultMessage(const TableFault& fault) {
  switch (fault.code) {
    case TableFault::Code::StepNotPositive:
      return stepFaultMessage({StepFault::Code::NotPositive}, {});
    case TableFault::Code::TooManyRows:
      // The number comes from the fault, so whoever reports too many rows must also fill in the
      // limit; the same goes for the degrees below.
      return "The step gives more than " + std::to_string(fault.limit) + " rows.";
    case TableFault::Code::ArcPastHalfTurn:
      return "Ordinates need an arc of at most " + std::to_string(fault.limit) + " degrees.";
    case TableFault::Code::ArcTooLong:
      return "The arc is too long to lay out.";
    case TableFault::Code::NoStations:
      return "The stations need the station of the PC or the PI.";
    case TableFault::Code::ArcNotBelowFullTurn:
      return routeProblemMessage(RouteProblem::AngleNotBelowFullTurn);
    case TableFault::Code::StationsTooLarge:
      break;
  }
  return routeProblemMessage(RouteProblem::StationsTooLarge);
}

}  // namespace tolvane
