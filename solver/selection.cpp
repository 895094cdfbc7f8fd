/*
 * Turns ticks into flags and codes: slotOf picks a quantity's two fields and its code, tick writes
 * both fields together, isTicked reads the flag and PairCode sums the codes.
 */
#include "solver/selection.h"

namespace tolvane {

namespace {

struct Slot {
  std::int16_t Selection::*flag;
  std::int16_t Selection::*code;
  std::int16_t value;
};

constexpr Slot slotOf(Quantity q) noexcept {
  switch (q) {
    case Quantity::Arc:
      return {&Selection::ArcOn, &Selection::ArcCode, 1};
    case Quantity::Angle:
      return {&Selection::AngleOn, &Selection::AngleCode, 2};
    case Quantity::Radius:
      return {&Selection::RadiusOn, &Selection::RadiusCode, 4};
    case Quantity::Versine:
      return {&Selection::VersineOn, &Selection::VersineCode, 8};
    case Quantity::Chord:
      break;
  }
  return {&Selection::ChordOn, &Selection::ChordCode, 16};
}

}  // namespace

void Selection::tick(Quantity q, bool ticked) noexcept {
  const Slot slot = slotOf(q);
  this->*slot.flag = ticked ? 1 : 0;
  this->*slot.code = ticked ? slot.value : 0;
}

bool Selection::isTicked(Quantity q) const noexcept {
  return this->*slotOf(q).flag == 1;
}

std::int16_t Selection::PairCode() const noexcept {
  // Distinct powers of two give each set of ticks its own sum: Radius and Chord make 4 + 16 = 20.
  return static_cast<std::int16_t>(ArcCode + AngleCode + RadiusCode + VersineCode + ChordCode);
}

}  // namespace tolvane
