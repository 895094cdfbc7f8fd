/*
 * Carries out one press of Calc: the selected pair of boxes is parsed into the store, the matching
 * pair case solves the store in place, and the store is written back to the boxes. The write-back
 * happens on every outcome, so with no matching pair, or after a rejection, the boxes still show
 * what the store holds. Feet-inches mode changes how lengths are parsed and written, while the
 * angle stays decimal.
 */
#include "calc/calculator.h"

#include "formats/decimal_text.h"
#include "formats/feet_inches.h"
#include "solver/pair_cases.h"

namespace tolvane {

namespace {

// The boxes of a pair in the order they are read. In feet-inches text the
// Chord and Radius pair reads its Chord first, every other pair as in decimal.
struct ReadingOrder {
  Quantity first;
  Quantity second;
};

// The order shows in FeetValue_, which keeps the last length converted: for Radius with Chord in
// feet-inches text that is the Radius, in table order it would be the Chord.
ReadingOrder readingOrder(const PairCase& pair, bool feetInches) noexcept {
  const bool chordFirst =
      feetInches && pair.first == Quantity::Radius && pair.second == Quantity::Chord;
  if (chordFirst) return {pair.second, pair.first};
  return {pair.first, pair.second};
}

// A pair matches when its two selection codes add up to PairCode, so the sums must differ between
// pairs; otherwise the earlier entry wins. Null means no pair fits.
const PairCase* findCase(std::int16_t PairCode) noexcept {
  for (const PairCase& pair : kPairCases) {
    if (kSelectionCodes[pair.first] + kSelectionCodes[pair.second] == PairCode) return &pair;
  }
  return nullptr;
}

}  // namespace

const char* caseRejectionMessage(Rejection rejection) noexcept {
  switch (rejection) {
    case Rejection::AngleOutOfRange:
      return "Invalid Angle, try again.";
    case Rejection::ArcAndAngleUnusable:
      return "Input a valid Arc and Angle.";
    case Rejection::ArcAndRadiusUnusable:
      return "Input a valid Arc and Radius.";
    case Rejection::NoRadius:
      return "Enter the Radius.";
    case Rejection::NoVersine:
      return "Enter the Versine.";
    case Rejection::NoChord:
      return "Enter the Chord.";
    case Rejection::LengthsUnusable:
      return "Invalid Input, try again.";
    case Rejection::RadiusAndVersineUnusable:
      return "Invalid input, try again.";
    case Rejection::VersineAndChordUnusable:
      return "Invalid input, enter the Versine and Chord.";
  }
  // Reached only by a value that no case names.
  return "";
}

CalcOutcome Calculator::calculate(CalcHost& host) {
  const bool feetInches = host.feetInchesChosen();
  CalcOutcome outcome = CalcOutcome::NoPair;
  if (const PairCase* known = findCase(selection_.PairCode())) {
    const ReadingOrder order = readingOrder(*known, feetInches);
    readBox(host, order.first, feetInches);
    readBox(host, order.second, feetInches);
    const Decision decision = known->solve(store_);
    // A rejection is reported before the boxes are rewritten below.
    if (!decision) host.showMessage(caseRejectionMessage(decision.error()));
    outcome = decision ? CalcOutcome::Solved : CalcOutcome::Rejected;
  }
  showStored(host);
  return outcome;
}

void Calculator::readBox(CalcHost& host, Quantity q, bool feetInches) {
  std::string text = host.boxText(q);
  // Characters past the limit are dropped before parsing, without a message.
  if (text.size() > kBoxTextLimit) text.resize(kBoxTextLimit);
  if (feetInches && q != Quantity::Angle) {
    store_[q] = Convert1(text);
  } else {
    store_[q] = Real48(ReadDecimal(text, DecimalMark_));
  }
}

void Calculator::showStored(CalcHost& host) {
  if (!host.feetInchesChosen()) {
    MetricFormat(host);
    return;
  }
  const Precision precision = host.precision();
  host.setBoxText(Quantity::Angle, FormatDecimal(store_.Angle().value(), DecimalMark_, precision));
  for (Quantity q : kLengthOrder) host.setBoxText(q, Convert2(store_[q], precision));
}

void Calculator::MetricFormat(CalcHost& host) {
  // The window's texts by the call they always took: the Calc pays nothing
  // for the precision it does not choose.
  const Precision precision = host.precision();
  // The qualifier is needed: a bare MetricFormat here would find the member, which hides the
  // namespace function.
  const auto texts =
      precision.decimals
          ? tolvane::MetricFormat(store_.Angle(), store_.Arc(), store_.Chord(), store_.Radius(),
                                  store_.Versine(), DecimalMark_, precision)
          : tolvane::MetricFormat(store_.Angle(), store_.Arc(), store_.Chord(), store_.Radius(),
                                  store_.Versine(), DecimalMark_);
  // Relies on the texts coming back in kDisplayOrder.
  for (std::size_t i = 0; i < kQuantityCount; ++i) host.setBoxText(kDisplayOrder[i], texts[i]);
}

Real48 Calculator::Convert1(std::string_view text) {
  FeetValue_ = readFeetInches(text, DecimalMark_);
  return FeetValue_;
}

// The returned reference is to FeetText_, which the next Convert2 call overwrites.
const std::string& Calculator::Convert2(Real48 feet) {
  FeetText_ = writeFeetInches(feet);
  return FeetText_;
}

const std::string& Calculator::Convert2(Real48 feet, Precision precision) {
  FeetText_ = writeFeetInches(feet, precision);
  return FeetText_;
}

}  // namespace tolvane
