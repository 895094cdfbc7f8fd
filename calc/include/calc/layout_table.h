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

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "calc/layout_report.h"
#include "formats/table_text.h"
#include "numeric/real48.h"
#include "numeric/result.h"
#include "solver/arc_shape.h"
#include "solver/layout_tables.h"
#include "solver/quantity_store.h"

namespace tolvane {

enum class LayoutTable { Ordinates, Stakeout };
inline constexpr std::size_t kLayoutTableCount = 2;

struct TableColumn {
  const char* title;    // as the window, its copy and the printed page show it: "Offset"
  const char* csvName;  // as the command line and every CSV name it: "offset"
};

enum class ColumnNames { Titles, CsvNames };

struct TableDescription {
  LayoutTable table;
  const char* option;       // "ordinates": tolvane-calc --ordinates STEP
  const char* title;        // "Ordinates": the window's tab, the printed caption
  const char* controlName;  // "Ordinate": the window's txtOrdinateStep, tblOrdinates
  const TableColumn* columns;
  std::size_t columnCount;
  // The length whose tenth, rounded, is the default step: the chord, the arc.
  Extended (*stepLength)(const ArcShape& shape);
  Result<TablePlan, TableFault> (*plan)(const QuantityStore& store, Real48 step);
  // The texts of row `index` of the plan into `cells` (columnCount of them),
  // without leading blanks; the first column is the station.
  void (*writeRow)(const TablePlan& plan, std::size_t index, TextStyle style, std::string* cells);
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
  LayoutTableRows(const TableDescription& description, const TablePlan& plan, TextStyle style,
                  ColumnNames names);

  std::size_t columns() const override { return description_->columnCount; }
  std::size_t rows() const override { return plan_.rows(); }
  const std::string* header() override { return header_.data(); }
  const std::string* row(std::size_t index) override;

 private:
  const TableDescription* description_;
  TablePlan plan_;
  TextStyle style_;
  std::vector<std::string> header_;
  std::vector<std::string> cells_;
};

// The table, or why the arc has none at that step.
[[nodiscard]] Result<LayoutTableRows, TableFault> layoutTableRows(const QuantityStore& store,
                                                                  LayoutTable table, Real48 step,
                                                                  TextStyle style,
                                                                  ColumnNames names);

// What stands in the place of a table that cannot be built, in the window and
// (for the arc's two) on the command line:
//   "The step must be a length above 0."
//   "The step gives more than 100000 rows."
//   "Ordinates need an arc of at most 180 degrees."
//   "The arc is too long to lay out."
[[nodiscard]] std::string tableFaultMessage(const TableFault& fault);

}  // namespace tolvane
