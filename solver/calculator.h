#pragma once

// The state the window (or the command line) keeps for the life of the
// program, and the Calc operation that works on it: read the two known values
// in the chosen format, solve their pair, show all five quantities.

#include <cstddef>
#include <string>
#include <string_view>

#include "solver/calc_host.h"
#include "solver/quantity_store.h"
#include "solver/selection.h"

namespace tolvane {

// What a Calc did: solved the ticked pair, had it rejected with a message, or
// found no pair to solve (Calc is disabled then, but may still be called).
enum class CalcOutcome { Solved, Rejected, NoPair };

class Calculator {
 public:
  explicit Calculator(char decimalMark = '.') noexcept : DecimalMark(decimalMark) {}

  // The Calc operation. A case that rejects its input shows its message and
  // the boxes still show the stored values. An ArithmeticFault ends it at the
  // step where it happens: values stored before it stay, the boxes are left
  // as they were. The outcome tells a host that follows the solved arcs (the
  // layout) whether the store now holds one.
  CalcOutcome Calc(CalcHost& host);

  // Writes the five stored quantities into their boxes in the chosen format.
  void showStored(CalcHost& host);
  // Writes the five stored quantities into their boxes as decimal text.
  void MetricFormat(CalcHost& host);

  // The feet-inches conversions; each call overwrites its result cell.
  Real48 Convert1(std::string_view text);
  const std::string& Convert2(Real48 feet);

  // Reads one box into its quantity: the angle always as decimal text, a length
  // as the chosen format says. The store changes only if the value can be held.
  void readBox(CalcHost& host, Quantity q, bool feetInches);

  QuantityStore store;
  Selection selection;
  const char DecimalMark;
  Real48 FeetValue;
  std::string FeetText;
};

// Edit boxes hold at most this many characters, and no more are read.
inline constexpr std::size_t kBoxTextLimit = 255;

}  // namespace tolvane
