#pragma once

// The batch: each input line is one solve from the start state, written
// NAME=VALUE<tab>NAME=VALUE with any of the nine names (the new ones and DMS
// angles take the curve solve, route_run.h); each gives one tab-separated
// result line (see result_text.h). A line that names no solve gives a
// "usage" line and the batch goes on.

#include <optional>
#include <string>
#include <string_view>

#include "calc/memory_host.h"
#include "cli/byte_stream.h"
#include "numeric/real48.h"
#include "solver/known_pairs.h"

namespace tolvane::cli {

// Lines this long or longer are not read; they give a "usage" line.
inline constexpr std::size_t kBatchLineLimit = 1 << 17;

class BatchSolver {
 public:
  // With `curveData` (--more) each line ends in the seven fields of curve data;
  // every field is written in `precision`; with ArcChoice::Major (--major)
  // each line asks for the major arc; the degrees of curve, read and written,
  // are on `degreeBase` (nothing: 100).
  BatchSolver(bool feetInches, char decimalMark, bool curveData = false, Precision precision = {},
              ArcChoice choice = ArcChoice::Minor,
              std::optional<Real48> degreeBase = std::nullopt) noexcept
      : decimalMark_(decimalMark),
        curveData_(curveData),
        choice_(choice),
        degreeBase_(degreeBase),
        host_(feetInches, precision) {}

  // Appends the result line of one input line, given without its newline; a
  // carriage return before the newline is dropped.
  void solveLine(std::string_view line, std::string& out);

  // Appends the "usage" line of a line that names no solve.
  void usageLine(std::string_view reason, std::string& out) const;

 private:
  char decimalMark_;
  bool curveData_;
  ArcChoice choice_;
  std::optional<Real48> degreeBase_;
  MemoryHost host_;
  std::string more_;  // the fields --more adds to a solved line
};

enum class BatchEnd { AllRead, ReadFailed, WriteFailed };

// Reads `input` to its end in large blocks and writes the result lines to
// `output` in large blocks, and whenever the input has nothing more ready
// (a person or a program waiting for the answers) the lines so far at once.
// A last line without a newline counts as a line; a UTF-8 byte order mark at
// the start of the input is skipped.
BatchEnd runBatch(ByteSource& input, ByteSink& output, BatchSolver& solver);

}  // namespace tolvane::cli
