#pragma once

// The state the window (or the command line) keeps for the life of the
// program, and the Calc operation that works on it: read the two known values
// in the chosen format, solve their pair, show all five quantities.

#include <cstddef>
#include <string>
#include <string_view>

#include "calc/calc_host.h"
#include "calc/selection.h"
#include "numeric/precision.h"
#include "solver/decision.h"
#include "solver/quantity.h"
#include "solver/quantity_store.h"

namespace tolvane {

// The display step writes the boxes in this order, the order of MetricFormat's
// parameters: Angle first, then the lengths as the feet-inches display and the
// format switch convert them.
inline constexpr Quantity kDisplayOrder[kQuantityCount] = {
    Quantity::Angle, Quantity::Arc, Quantity::Chord, Quantity::Radius, Quantity::Versine};

// The four lengths in the order of the display step. The switch to feet-inches
// text re-reads them in this order, and a value too large to store stops it
// there: the lengths before it are converted, the ones after are not.
inline constexpr Quantity kLengthOrder[] = {Quantity::Arc, Quantity::Chord, Quantity::Radius,
                                            Quantity::Versine};

// Why a pair case or the angle check refused, in the window's words, which every
// front shows as they are: "Invalid Angle, try again.", "Enter the Radius.".
// Their capitals differ from case to case, as they always have.
[[nodiscard]] const char* caseRejectionMessage(Rejection rejection) noexcept;

// Edit boxes hold at most this many characters, and no more are read.
inline constexpr std::size_t kBoxTextLimit = 255;

// What a Calc did: solved the ticked pair, had it rejected with a message, or
// found no pair to solve (Calc is disabled then, but may still be called).
enum class CalcOutcome { Solved, Rejected, NoPair };

class Calculator {
 public:
  explicit Calculator(char mark = '.') noexcept : DecimalMark_(mark) {}

  // The Calc operation. A case that rejects its input shows its message and
  // the boxes still show the stored values. An ArithmeticFault ends it at the
  // step where it happens: values stored before it stay, the boxes are left
  // as they were. The outcome tells a host that follows the solved arcs (the
  // layout) whether the store now holds one.
  CalcOutcome calculate(CalcHost& host);

  // Writes the five stored quantities into their boxes in the chosen format,
  // as finely as the host's precision says.
  void showStored(CalcHost& host);
  // Writes the five stored quantities into their boxes as decimal text.
  void MetricFormat(CalcHost& host);

  // The feet-inches conversions; each call overwrites its result cell.
  // Convert2 writes to 1/32 inch, or to the precision's fraction.
  Real48 Convert1(std::string_view text);
  const std::string& Convert2(Real48 feet);
  const std::string& Convert2(Real48 feet, Precision precision);

  // Reads one box into its quantity: the angle always as decimal text, a length
  // as the chosen format says. The store changes only if the value can be held.
  void readBox(CalcHost& host, Quantity q, bool feetInches);

  QuantityStore& store() noexcept { return store_; }
  const QuantityStore& store() const noexcept { return store_; }
  Selection& selection() noexcept { return selection_; }
  const Selection& selection() const noexcept { return selection_; }
  char DecimalMark() const noexcept { return DecimalMark_; }
  // The result cells of the last Convert1 and Convert2.
  Real48& FeetValue() noexcept { return FeetValue_; }
  Real48 FeetValue() const noexcept { return FeetValue_; }
  std::string& FeetText() noexcept { return FeetText_; }
  const std::string& FeetText() const noexcept { return FeetText_; }

 private:
  QuantityStore store_;
  Selection selection_;
  const char DecimalMark_;
  Real48 FeetValue_;
  std::string FeetText_;
};

}  // namespace tolvane
