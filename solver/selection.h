#pragma once

// Which two quantities the user has ticked as known. Each quantity has a flag
// (1 while ticked) and a code (its power of two while ticked, else 0); the sum
// of the codes names the known pair. Versine is 8 and Chord 16: the solver's
// case numbers rest on these values.

#include <cstdint>

#include "solver/quantity.h"

namespace tolvane {

struct Selection {
  std::int16_t ArcOn = 0;
  std::int16_t AngleOn = 0;
  std::int16_t RadiusOn = 0;
  std::int16_t VersineOn = 0;
  std::int16_t ChordOn = 0;

  std::int16_t ArcCode = 0;
  std::int16_t AngleCode = 0;
  std::int16_t RadiusCode = 0;
  std::int16_t VersineCode = 0;
  std::int16_t ChordCode = 0;

  // Sets the quantity's flag and code together, as its check box now shows.
  void tick(Quantity q, bool ticked) noexcept;
  bool isTicked(Quantity q) const noexcept;

  // Arc and Angle give 3, Arc and Chord 17, Versine and Chord 24.
  std::int16_t PairCode() const noexcept;
};

// Calc is enabled exactly while the five flags add up to 2.
constexpr bool CalcButAct(std::int16_t ArcOn, std::int16_t AngleOn, std::int16_t RadiusOn,
                          std::int16_t VersineOn, std::int16_t ChordOn) noexcept {
  return ArcOn + AngleOn + RadiusOn + VersineOn + ChordOn == 2;
}

}  // namespace tolvane
