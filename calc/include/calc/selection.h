#pragma once

// Which two quantities the user has ticked as known. Each quantity has a flag
// (1 while ticked) and a code (its power of two while ticked, else 0); the sum
// of the codes names the known pair.

#include <cstdint>

#include "solver/quantity.h"

namespace tolvane {

// The codes of ticked quantities. Versine is 8 and Chord 16: the case numbers
// of the pairs (Arc and Chord 17, Versine and Chord 24) rest on these values.
inline constexpr PerQuantity<std::int16_t> kSelectionCodes = [] {
  PerQuantity<std::int16_t> codes;
  codes[Quantity::Arc] = 1;
  codes[Quantity::Angle] = 2;
  codes[Quantity::Radius] = 4;
  codes[Quantity::Versine] = 8;
  codes[Quantity::Chord] = 16;
  return codes;
}();

class Selection {
 public:
  // Sets the quantity's flag and code together, as its check box now shows.
  void tick(Quantity q, bool ticked) noexcept {
    on_[q] = ticked ? 1 : 0;
    code_[q] = ticked ? kSelectionCodes[q] : 0;
  }
  [[nodiscard]] bool isTicked(Quantity q) const noexcept { return on_[q] == 1; }

  std::int16_t ArcOn() const noexcept { return on_[Quantity::Arc]; }
  std::int16_t AngleOn() const noexcept { return on_[Quantity::Angle]; }
  std::int16_t RadiusOn() const noexcept { return on_[Quantity::Radius]; }
  std::int16_t VersineOn() const noexcept { return on_[Quantity::Versine]; }
  std::int16_t ChordOn() const noexcept { return on_[Quantity::Chord]; }

  std::int16_t ArcCode() const noexcept { return code_[Quantity::Arc]; }
  std::int16_t AngleCode() const noexcept { return code_[Quantity::Angle]; }
  std::int16_t RadiusCode() const noexcept { return code_[Quantity::Radius]; }
  std::int16_t VersineCode() const noexcept { return code_[Quantity::Versine]; }
  std::int16_t ChordCode() const noexcept { return code_[Quantity::Chord]; }

  // Arc and Angle give 3, Arc and Chord 17, Versine and Chord 24.
  [[nodiscard]] std::int16_t PairCode() const noexcept {
    return static_cast<std::int16_t>(ArcCode() + AngleCode() + RadiusCode() + VersineCode() +
                                     ChordCode());
  }

 private:
  PerQuantity<std::int16_t> on_;
  PerQuantity<std::int16_t> code_;
};

// Calc is enabled exactly while the five flags add up to 2.
[[nodiscard]] constexpr bool CalcButAct(std::int16_t ArcOn, std::int16_t AngleOn,
                                        std::int16_t RadiusOn, std::int16_t VersineOn,
                                        std::int16_t ChordOn) noexcept {
  return ArcOn + AngleOn + RadiusOn + VersineOn + ChordOn == 2;
}

}  // namespace tolvane
