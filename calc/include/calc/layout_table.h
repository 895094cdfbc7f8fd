#pragma once

// Each layout table described once: what it is called, its columns, the
// length its default step is a tenth of, how it is planned and how a row is
// written. The command line, the window, the printed page and any other front
// take the tables from here, so a new table is one more description.
//
//   for (const TableDescription& table : layoutTables()) ... table.title
//   auto rows = layoutTableRows(store, LayoutTable::Stakeout, step, style,
//                               ColumnNames::CsvNames);
//   if (rows) writeTable(*rows, TableForm::Csv, sink);
//
// The stations table lies on a road: its step is the interval of station, and
// it is planned from where the curve lies (TableRoad) as well as from the arc.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "calc/layout_report.h"
#include "formats/station_text.h"
#include "formats/table_text.h"
#include "numeric/real48.h"
#include "numeric/result.h"
#include "solver/arc_shape.h"
#include "solver/layout_tables.h"
#include "solver/quantity_store.h"
#include "solver/route_stations.h"

namespace tolvane {

enum class LayoutTable { Ordinates, Stakeout, Stations };
inline constexpr std::size_t kLayoutTableCount = 3;

struct TableColumn {
  const char* title;    // as the window, its copy and the printed page show it: "Offset"
  const char* csvName;  // as the command line and every CSV name it: "offset"
};

enum class ColumnNames { Titles, CsvNames };

// Where the curve lies on its road, which a table of stations needs besides
// the arc and its interval: the PC and the PT, the form the stations are
// written in (as the given one was), with coordinates the curve's points, and
// the lines beside it (offsetLines, calc/offset_lines.h), each of which adds
// two columns after the others.
struct TableRoad {
  StationPlacement stations;
  StationForm form;
  std::optional<CurvePoints> points;
  std::vector<OffsetLine> offsetLines{};
};

// What a table's rows are written from: the plan along the arc and, for a
// table on a road, the road and the walk that makes its rows as they are
// written (planStationRows), each row's sub-chord coming of the row before it.
struct TableSource {
  TablePlan plan;
  std::optional<TableRoad> road{};
  std::optional<StationWalk> stationWalk{};
};

struct TableDescription {
  LayoutTable table;
  const char* option;    // "ordinates": tolvane-calc --ordinates STEP
  const char* stepName;  // "STEP": what tolvane-calc's usage calls the option's argument
  // What the option prints, as tolvane-calc's --help says it, in one line it wraps.
  const char* optionHelp;
  const char* title;        // "Ordinates": the window's tab, the printed caption
  const char* controlName;  // "Ordinate": the window's txtOrdinateStep, tblOrdinates
  const TableColumn* columns;
  std::size_t columnCount;
  // The length whose tenth, rounded, is the default step: the chord, the arc.
  Extended (*stepLength)(const ArcShape& shape);
  // The plan from the arc alone; a table on a road has none (NoStations).
  Result<TablePlan, TableFault> (*plan)(const QuantityStore& store, Real48 step);
  // The texts of row `index` of the source into `cells` (columnCount of them,
  // or fewer: below), without leading blanks; the first column is the station.
  void (*writeRow)(const TableSource& source, std::size_t index, TextStyle style,
                   std::string* cells);
  // A table on a road is planned with the road by this; the arc's tables,
  // which need only an arc and a step, leave it out.
  Result<TableSource, TableFault> (*planOnRoad)(const QuantityStore& store, Real48 step,
                                                const TableRoad& road) = nullptr;
  // Its last columns, written only on a road with the curve's points: the
  // northing and the easting.
  std::size_t pointColumns = 0;
  // The two columns of each line beside the curve, after all the others,
  // their names followed by the line's offset: with the curve's points the
  // first two ("Northing (-3.5)", "northing_-3.5"), without them the last two.
  const TableColumn* lineColumns = nullptr;

  [[nodiscard]] bool onRoad() const noexcept { return planOnRoad != nullptr; }
  // The columns a table from `source` has.
  [[nodiscard]] std::size_t columnsOf(const TableSource& source) const noexcept {
    if (!source.road) return columnCount;
    const std::size_t lines = lineColumns ? 2 * source.road->offsetLines.size() : 0;
    return (source.road->points ? columnCount : columnCount - pointColumns) + lines;
  }
};

// Every table, in the order of the window's tabs.
[[nodiscard]] const std::array<TableDescription, kLayoutTableCount>& layoutTables() noexcept;
[[nodiscard]] const TableDescription& describe(LayoutTable table) noexcept;

// The table of one arc at one step, each row's texts made when it is asked
// for. A station that would show as the end's text is left out, so no two rows
// show the same station (a step the table can show keeps every other station
// apart: table_step.h).
class LayoutTableRows final : public TableRows {
 public:
  LayoutTableRows(const TableDescription& description, TableSource source, TextStyle style,
                  ColumnNames names);

  std::size_t columns() const override { return header_.size(); }
  std::size_t rows() const override { return source_.plan.rows(); }
  const std::string* header() override { return header_.data(); }
  const std::string* row(std::size_t index) override;

 private:
  const TableDescription* description_;
  TableSource source_;
  TextStyle style_;
  std::vector<std::string> header_;
  std::vector<std::string> cells_;
};

// The table, or why the arc has none at that step. A table on a road is
// planned with `road`, and has none without it; the others take no notice of
// it.
[[nodiscard]] Result<LayoutTableRows, TableFault> layoutTableRows(const QuantityStore& store,
                                                                  LayoutTable table, Real48 step,
                                                                  TextStyle style,
                                                                  ColumnNames names,
                                                                  const TableRoad* road = nullptr);

// What stands in the place of a table that cannot be built, in the window and
// (for the arc's two) on the command line:
//   "The step must be a length above 0."
//   "The step gives more than 100000 rows."
//   "Ordinates need an arc of at most 180 degrees."
//   "The arc is too long to lay out."
//   "Stations need an arc of less than a full turn."
[[nodiscard]] std::string tableFaultMessage(const TableFault& fault);

}  // namespace tolvane
