#include "calc/layout_table.h"

#include <iterator>
#include <string_view>

#include "calc/table_step.h"

namespace tolvane {

namespace {

void setCell(std::string& cell, std::string_view text) {
  cell.assign(withoutLeadingBlanks(text));
}

constexpr TableColumn kOrdinateColumns[] = {{"Offset", "offset"}, {"Ordinate", "ordinate"}};

void writeOrdinateRow(const TablePlan& plan, std::size_t index, TextStyle style,
                      std::string* cells) {
  const OrdinateRow row = ordinateRow(plan, index);
  setCell(cells[0], lengthOrDash(row.offset, style.feetInches, style.decimalMark, style.precision));
  setCell(cells[1],
          lengthOrDash(row.ordinate, style.feetInches, style.decimalMark, style.precision));
}

Extended chordOf(const ArcShape& shape) {
  return shape.chord;
}

// The deflection is written twice, as decimal degrees and in degrees, minutes
// and seconds.
constexpr TableColumn kStakeoutColumns[] = {
    {"Arc", "arc"},     {"Deflection", "deflection"}, {"Deflection (DMS)", "deflection_dms"},
    {"Chord", "chord"}, {"Tangent x", "tangent_x"},   {"Tangent y", "tangent_y"}};

void writeStakeoutRow(const TablePlan& plan, std::size_t index, TextStyle style,
                      std::string* cells) {
  const StakeoutRow row = stakeoutRow(plan, index);
  const bool feet = style.feetInches;
  const char mark = style.decimalMark;
  setCell(cells[0], lengthOrDash(row.arc, feet, mark, style.precision));
  setCell(cells[1], decimalOrDash(row.deflection, mark, style.precision));
  setCell(cells[2], dmsOrDash(row.deflection, mark));
  setCell(cells[3], lengthOrDash(row.chord, feet, mark, style.precision));
  setCell(cells[4], lengthOrDash(row.tangentX, feet, mark, style.precision));
  setCell(cells[5], lengthOrDash(row.tangentY, feet, mark, style.precision));
}

Extended arcOf(const ArcShape& shape) {
  return shape.arc;
}

constexpr std::array<TableDescription, kLayoutTableCount> kTables = {{
    {LayoutTable::Ordinates, "ordinates", "Ordinates", "Ordinate", kOrdinateColumns,
     std::size(kOrdinateColumns), chordOf, planOrdinates, writeOrdinateRow},
    {LayoutTable::Stakeout, "stakeout", "Stakeout", "Stakeout", kStakeoutColumns,
     std::size(kStakeoutColumns), arcOf, planStakeout, writeStakeoutRow},
}};

}  // namespace

const std::array<TableDescription, kLayoutTableCount>& layoutTables() noexcept {
  return kTables;
}

const TableDescription& describe(LayoutTable table) noexcept {
  for (const TableDescription& description : kTables) {
    if (description.table == table) return description;
  }
  return kTables.front();
}

LayoutTableRows::LayoutTableRows(const TableDescription& description, const TablePlan& plan,
                                 TextStyle style, ColumnNames names)
    : description_(&description),
      plan_(plan),
      style_(style),
      header_(description.columnCount),
      cells_(description.columnCount) {
  for (std::size_t column = 0; column < description.columnCount; ++column) {
    const TableColumn& named = description.columns[column];
    header_[column] = names == ColumnNames::Titles ? named.title : named.csvName;
  }
  // Only the last station can show as the end: the step keeps the others
  // apart by at least a last place of the text.
  if (plan_.stations > 0) {
    const std::string end = row(plan_.stations)[0];
    if (row(plan_.stations - 1)[0] == end) --plan_.stations;
  }
}

const std::string* LayoutTableRows::row(std::size_t index) {
  description_->writeRow(plan_, index, style_, cells_.data());
  return cells_.data();
}

Result<LayoutTableRows, TableFault> layoutTableRows(const QuantityStore& store, LayoutTable table,
                                                    Real48 step, TextStyle style,
                                                    ColumnNames names) {
  const TableDescription& description = describe(table);
  const Result<TablePlan, TableFault> plan = description.plan(store, step);
  if (!plan) return fail(plan.error());
  return LayoutTableRows(description, *plan, style, names);
}

std::string tableFaultMessage(const TableFault& fault) {
  switch (fault.code) {
    case TableFault::Code::StepNotPositive:
      return stepFaultMessage({StepFault::Code::NotPositive}, {});
    case TableFault::Code::TooManyRows:
      return "The step gives more than " + std::to_string(fault.limit) + " rows.";
    case TableFault::Code::ArcPastHalfTurn:
      return "Ordinates need an arc of at most " + std::to_string(fault.limit) + " degrees.";
    case TableFault::Code::ArcTooLong:
      break;
  }
  return "The arc is too long to lay out.";
}

}  // namespace tolvane
