#include "calc/layout_sheet.h"

#include <cmath>
#include <initializer_list>

#include "calc/calculator.h"
#include "formats/decimal_text.h"
#include "formats/feet_inches.h"
#include "numeric/arithmetic_fault.h"
#include "numeric/real48_fit.h"
#include "solver/arc_shape.h"
#include "solver/layout_tables.h"

namespace tolvane {

namespace {

// The round steps from one unit up: these times each power of ten.
constexpr long double kRoundFactors[] = {1, 2, 2.5L, 5};
// Below a foot in feet and inches, in inches: whole inches, then halves
// down to the 32nds that the text shows.
constexpr long double kInchSteps[] = {6, 3, 2, 1, 0.5L, 0.25L, 0.125L, 0.0625L, 0.03125L};
constexpr long double kSmallestDecimalStep = 0.00001L;

// How far a is from target > 0 by ratio: at least 1. Plain quotients, not
// logarithms, so that every platform's choice is the same.
Extended ratioFrom(Extended target, Extended a) {
  return a > target ? a / target : target / a;
}

// Of the two, the one nearer to `target` by ratio.
Extended nearer(Extended target, Extended a, Extended b) {
  return ratioFrom(target, a) <= ratioFrom(target, b) ? a : b;
}

// The largest power of ten at or below target > 0: 10^-k as 1 / 10^k, each
// 10^k exact up to 10^27.
Extended powerOfTenBelow(Extended target) {
  Extended power = 1;
  if (target >= 1) {
    while (power * 10 <= target) power *= 10;
    return power;
  }
  while (1 / power > target) power *= 10;
  return 1 / power;
}

Extended roundStep(Extended target, Extended smallest) {
  Extended best = smallest;
  if (!(target > smallest)) return best;
  const Extended power = powerOfTenBelow(target);
  for (const long double factor : kRoundFactors) best = nearer(target, best, factor * power);
  return nearer(target, best, 10 * power);
}

Extended roundFeetStep(Extended target) {
  if (target >= 1) return roundStep(target, 1);
  Extended best = 1;
  for (const long double inches : kInchSteps) best = nearer(target, best, inches / Extended(12));
  return best;
}

std::string messageOf(TableCheck check) {
  switch (check) {
    case TableCheck::Ok:
      return {};
    case TableCheck::StepNotPositive:
      return "The step must be a length above 0.";
    case TableCheck::TooManyRows:
      return "The step gives more than 100000 rows.";
    case TableCheck::ArcPastHalfTurn:
    case TableCheck::ArcTooLong:
      break;
  }
  return tableCheckReason(check);
}

struct StepReading {
  std::optional<Real48> step;
  std::string message;  // "" when there is a step
};

// As Calc reads a length box, with the faults of a box turned into a message.
StepReading readStep(std::string_view text, TextStyle style) {
  if (text.size() > kBoxTextLimit) text = text.substr(0, kBoxTextLimit);
  const bool number = style.feetInches ? hasFeetInchesNumber(text, style.decimalMark)
                                       : parseDecimal(text, style.decimalMark).has_value();
  try {
    const Real48 step = style.feetInches ? readFeetInches(text, style.decimalMark)
                                         : Real48(ReadDecimal(text, style.decimalMark));
    if (number && checkStep(step) == TableCheck::Ok) return {step, {}};
  } catch (const ArithmeticFault&) {
    return {std::nullopt, "The step is too large to store."};
  }
  return {std::nullopt, messageOf(TableCheck::StepNotPositive)};
}

template <std::size_t N>
void retitle(TextTable& table, const std::array<const char*, N>& titles) {
  table.header.assign(titles.begin(), titles.end());
}

std::string withoutTrailingZeros(std::string text) {
  if (text.find('.') == std::string::npos) return text;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

std::array<NamedText, kLayoutDataRows> layoutDataRows(const QuantityStore& store, TextStyle style) {
  std::array<NamedText, kLayoutDataRows> rows;
  std::size_t next = 0;
  for (const Quantity q : kAllQuantities) {
    const std::string text = q == Quantity::Angle
                                 ? FormatDecimal(store[q].value(), style.decimalMark)
                                 : lengthOrDash(store[q], style.feetInches, style.decimalMark);
    rows[next++] = {quantityName(q), text};
  }
  for (NamedText& row : curveDataRows(store, style)) rows[next++] = std::move(row);
  return rows;
}

Real48 defaultStep(const QuantityStore& store, LayoutTable table, bool feetInches) {
  const ArcShape shape = arcShape(store);
  const Extended length = x87::fabs(table == LayoutTable::Ordinates ? shape.chord : shape.arc);
  if (!(length > 0) || !x87::isfinite(length)) return Real48(1.0L);
  const Extended tenth = length / 10;
  const Extended step = feetInches ? roundFeetStep(tenth) : roundStep(tenth, kSmallestDecimalStep);
  // As the box will read it back: whole inches are no exact binary fractions.
  const std::optional<Real48> fitted = fitReal48(step);
  if (!fitted) return Real48(1.0L);
  const std::string text = stepText(*fitted, {feetInches, '.'});
  return feetInches ? readFeetInches(text) : Real48(ReadDecimal(text));
}

std::string stepText(Real48 step, TextStyle style) {
  return std::string(withoutLeadingBlanks(lengthOrDash(step, style.feetInches, style.decimalMark)));
}

LayoutTableView layoutTable(const QuantityStore& store, LayoutTable table, std::string_view text,
                            TextStyle style) {
  StepReading reading = readStep(text, style);
  LayoutTableView view{reading.step, {}, std::move(reading.message)};
  if (!view.step) return view;
  // Both tables go the same way: the arc's message, or the rows with the
  // window's column titles.
  const auto show = [&](const auto& built, auto toTexts, const auto& titles) {
    view.message = messageOf(built.plan.check);
    if (built.plan.check != TableCheck::Ok) return;
    view.table = toTexts(built.rows, style);
    retitle(view.table, titles);
  };
  if (table == LayoutTable::Ordinates) {
    show(ordinateTable(store, *view.step), ordinateTexts, kOrdinateTitles);
  } else {
    show(stakeoutTable(store, *view.step), stakeoutTexts, kStakeoutTitles);
  }
  return view;
}

std::string layoutCsv(const QuantityStore& store, LayoutTable table, Real48 step, bool feetInches) {
  if (table == LayoutTable::Ordinates)
    return ordinateCsv(ordinateTable(store, step).rows, feetInches);
  return stakeoutCsv(stakeoutTable(store, step).rows, feetInches);
}

std::string copiedValues(const CalcHost& host) {
  std::string out;
  for (const Quantity q : kAllQuantities) {
    out += quantityName(q);
    out += '\t';
    out += withoutLeadingBlanks(host.boxText(q));
    out += '\n';
  }
  return out;
}

std::string layoutFileName(const QuantityStore& store, std::string_view extension) {
  const ArcShape shape = arcShape(store);
  std::string name = "arc-r";
  name += withoutLeadingBlanks(FormatDecimal(shape.radius));
  name += "-a";
  const std::optional<Real48> angle = fitReal48(shape.angle);
  name += withoutTrailingZeros(
      std::string(withoutLeadingBlanks(FormatDecimal(angle ? angle->value() : Extended()))));
  name += '.';
  name += extension;
  return name;
}

}  // namespace tolvane
