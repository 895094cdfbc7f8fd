/*
 * Turns a finished solve into what is printed. solveOutput gathers the box rows and curve data as
 * text and has addLayoutTable make the table's rows, which stay apart from the text until
 * writeSolveOutput sends both to the sink. A table that cannot be made becomes either a usage
 * error, which leaves the text empty, or a message, which leaves the other rows in place.
 */
#include "cli/layout_text.h"

#include "calc/route_report.h"
#include "cli/result_text.h"

namespace tolvane::cli {

namespace {

// Lets writeTable write to a ByteSink; it holds only a reference, so the sink must outlive it.
class ByteTextSink : public TextSink {
 public:
  explicit ByteTextSink(ByteSink& sink) noexcept : sink_(sink) {}
  bool write(std::string_view text) override { return sink_.write(text.data(), text.size()); }

 private:
  ByteSink& sink_;
};

// The step's two are the user's to change: usage errors, as a STEP that is no
// step is. The arc's two are messages, in the window's words.
bool isUsageFault(const TableFault& fault) noexcept {
  return fault.code == TableFault::Code::StepNotPositive ||
         fault.code == TableFault::Code::TooManyRows;
}

// A table on a road's step is its interval, and said so.
UsageError usageErrorOf(const TableFault& fault, const TableDescription& table) {
  if (fault.code == TableFault::Code::TooManyRows) {
    const UsageCode code = table.onRoad() ? UsageCode::IntervalTooManyRows : UsageCode::TooManyRows;
    return UsageError{code, {}, fault.limit};
  }
  if (table.onRoad()) return UsageError{UsageCode::IntervalNotPositive};
  UsageError error{UsageCode::BadStep};
  error.step = StepFault{StepFault::Code::NotPositive};
  return error;
}

}  // namespace

void appendCurveDataLines(std::string& out, const QuantityStore& store, const GivenKnowns& given,
                          const TextStyle& style, std::size_t nameColumns) {
  const std::optional<NamedText> base = degreeBaseRow(style);
  for (const NamedText& row : givenCurveDataRows(store, given, style)) {
    appendNamedLine(out, row.name, row.text, nameColumns);
    // The base's row is placed by matching the displayed name, so renaming that row would silently
    // drop the base from the output.
    if (base && std::string_view(row.name) == "Degree (chord)") {
      appendNamedLine(out, base->name, base->text, nameColumns);
    }
  }
}

void appendCurveDataFields(std::string& out, const QuantityStore& store, const GivenKnowns& given,
                           TextStyle style) {
  for (const NamedText& row : givenCurveDataRows(store, given, style)) {
    // The tab comes before each field, so the fields can follow a batch line that already has
    // text.
    out += '\t';
    out += withoutLeadingBlanks(row.text);
  }
}

SolveOutput solveOutput(const LayoutOptions& layout, const SolveResult& result,
                        const MemoryHost& host, char decimalMark,
                        std::optional<Real48> degreeBase) {
  SolveOutput output;
  if (result.status != SolveStatus::Ok) {
    // With --csv a failed solve prints no rows at all, so box lines never mix with CSV.
    if (!layout.csv) appendBoxLines(output.text, host);
    return output;
  }
  const TextStyle style{host.feetInchesChosen(), decimalMark, host.precision(), degreeBase};
  if (layout.table != nullptr) {
    // Made before any text is added, so that a usage error or --csv can return with the text still
    // empty.
    addLayoutTable(output, layout, result.store, style);
    if (output.usage || layout.csv) return output;
  }
  // The boxes take the curve data's name width when both are printed, so that their values line
  // up.
  const std::size_t nameColumns = layout.curveData ? kCurveDataNameColumns : kBoxNameColumns;
  appendBoxLines(output.text, host, nameColumns);
  if (layout.curveData) {
    appendCurveDataLines(output.text, result.store, result.given, style, nameColumns);
  }
  if (output.table) output.text += '\n';
  return output;
}

void addLayoutTable(SolveOutput& output, const LayoutOptions& layout, const QuantityStore& store,
                    TextStyle style, const TableRoad* road) {
  output.form = layout.csv ? TableForm::Csv : TableForm::Aligned;
  TextStyle tableStyle = style;
  // CSV numbers use "." whatever mark the boxes use.
  if (layout.csv) tableStyle.decimalMark = '.';
  Result<LayoutTableRows, TableFault> rows = layoutTableRows(
      store, layout.table->table, layout.step, tableStyle, ColumnNames::CsvNames, road);
  if (rows) {
    output.table = std::move(*rows);
  } else if (isUsageFault(rows.error())) {
    output.usage = usageErrorOf(rows.error(), *layout.table);
  } else {
    // The caller may have left a reason here already; the table's goes on a line of its own after
    // it.
    if (!output.message.empty()) output.message += '\n';
    output.message += tableFaultMessage(rows.error());
  }
}

// Stops at the first failed write, so no table follows text that did not get out; with neither
// text nor table it writes nothing and succeeds.
bool writeSolveOutput(ByteSink& sink, SolveOutput& output) {
  if (!output.text.empty() && !sink.write(output.text.data(), output.text.size())) return false;
  if (!output.table) return true;
  ByteTextSink text(sink);
  return writeTable(*output.table, output.form, text);
}

}  // namespace tolvane::cli
