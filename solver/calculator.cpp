/*
 * Runs one calculation: looks up the selected pair code in a table, reads that pair's two boxes
 * into the store, lets the pair's solver work on the store, and writes all five quantities back.
 * The host's choice of format decides how lengths are converted both ways. The boxes are rewritten
 * after a solve, a rejection or an unknown code alike.
 */
#include "solver/calculator.h"

#include <cstdint>

#include "formats/decimal_text.h"
#include "formats/feet_inches.h"
#include "solver/arc_pairs.h"
#include "solver/direct_pairs.h"
#include "solver/tangent_pairs.h"

namespace tolvane {

namespace {

using SolvePair = void (*)(QuantityStore&, MessageSink&);

struct PairCase {
  std::int16_t code;
  Quantity first;
  Quantity second;
  SolvePair solve;
  bool feetReadsSecondFirst;  // the Chord and Radius pair reads Chord first in feet-inches
};

// Searched in this order; the reading order is the order of the two values.
constexpr PairCase kPairCases[] = {
    {3, Quantity::Arc, Quantity::Angle, solveArcAndAngle, false},
    {5, Quantity::Arc, Quantity::Radius, solveArcAndRadius, false},
    {6, Quantity::Radius, Quantity::Angle, solveRadiusAndAngle, false},
    {9, Quantity::Arc, Quantity::Versine, solveArcAndVersine, false},
    {10, Quantity::Versine, Quantity::Angle, solveVersineAndAngle, false},
    {12, Quantity::Radius, Quantity::Versine, solveRadiusAndVersine, false},
    {17, Quantity::Arc, Quantity::Chord, solveArcAndChord, false},
    {18, Quantity::Chord, Quantity::Angle, solveChordAndAngle, false},
    {20, Quantity::Radius, Quantity::Chord, solveChordAndRadius, true},
    {24, Quantity::Versine, Quantity::Chord, solveVersineAndChord, false},
};

// Passes the case's messages on and notes that one was shown: a case that
// shows a message has rejected its input.
class NotingSink : public MessageSink {
 public:
  explicit NotingSink(MessageSink& host) noexcept : host_(host) {}
  void showMessage(std::string_view text) override {
    shown_ = true;
    host_.showMessage(text);
  }
  [[nodiscard]] bool shown() const noexcept { return shown_; }

 private:
  MessageSink& host_;
  bool shown_ = false;
};

// Null means the code has no row; Calc then skips reading and solving and reports NoPair.
const PairCase* findCase(std::int16_t PairCode) {
  for (const PairCase& c : kPairCases) {
    if (c.code == PairCode) return &c;
  }
  return nullptr;
}

}  // namespace

CalcOutcome Calculator::Calc(CalcHost& host) {
  const bool feetInches = host.feetInchesChosen();
  CalcOutcome outcome = CalcOutcome::NoPair;
  if (const PairCase* known = findCase(selection.PairCode())) {
    // Order matters when a read throws: for code 20 in feet-inches, a fault on the Radius leaves
    // the new Chord already stored.
    const bool swap = feetInches && known->feetReadsSecondFirst;
    readBox(host, swap ? known->second : known->first, feetInches);
    readBox(host, swap ? known->first : known->second, feetInches);
    // Made anew for each solve, so shown() speaks for this one only.
    NotingSink messages(host);
    known->solve(store, messages);
    outcome = messages.shown() ? CalcOutcome::Rejected : CalcOutcome::Solved;
  }
  showStored(host);
  return outcome;
}

void Calculator::readBox(CalcHost& host, Quantity q, bool feetInches) {
  std::string text = host.boxText(q);
  // Cut before parsing: a 300-character text is converted from its first 255 characters.
  if (text.size() > kBoxTextLimit) text.resize(kBoxTextLimit);
  if (feetInches && q != Quantity::Angle) {
    store[q] = Convert1(text);
  } else {
    store[q] = Real48(ReadDecimal(text, DecimalMark));
  }
}

void Calculator::showStored(CalcHost& host) {
  if (!host.feetInchesChosen()) {
    MetricFormat(host);
    return;
  }
  host.setBoxText(Quantity::Angle, FormatDecimal(store.Angle.value(), DecimalMark));
  for (Quantity q : {Quantity::Arc, Quantity::Chord, Quantity::Radius, Quantity::Versine}) {
    host.setBoxText(q, Convert2(store[q]));
  }
}

void Calculator::MetricFormat(CalcHost& host) {
  // Qualified because the bare name would find this member function instead of the namespace's.
  const auto texts = tolvane::MetricFormat(store.Angle, store.Arc, store.Chord, store.Radius,
                                           store.Versine, DecimalMark);
  // Must follow the order of the texts, since the two are paired by index: texts[2] goes into the
  // Chord box.
  const Quantity boxes[] = {Quantity::Angle, Quantity::Arc, Quantity::Chord, Quantity::Radius,
                            Quantity::Versine};
  for (int i = 0; i < 5; ++i) host.setBoxText(boxes[i], texts[i]);
}

Real48 Calculator::Convert1(std::string_view text) {
  FeetValue = readFeetInches(text, DecimalMark);
  return FeetValue;
}

// The result refers to FeetText, so the next call changes what an earlier caller still holds;
// showStored hands over each text before converting the next.
const std::string& Calculator::Convert2(Real48 feet) {
  FeetText = writeFeetInches(feet);
  return FeetText;
}

}  // namespace tolvane
