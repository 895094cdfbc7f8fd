#include "solver/real48.h"

#include <cstring>

#include "solver/arithmetic_fault.h"

static_assert(sizeof(long double) >= 10 && sizeof(long double) <= 16 && __LDBL_MANT_DIG__ == 64,
              "Real48 rounds on the bits of the x87 80-bit extended format");

namespace tolvane {

namespace {

// The x87 extended format: a 64-bit significand with an explicit leading bit,
// then a 16-bit word of sign and 15-bit exponent biased by 16383.
constexpr int kExtendedBias = 16383;
constexpr int kRealBias = 129;
constexpr int kKeptBits = 40;
constexpr int kDroppedBits = 64 - kKeptBits;
constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << (kKeptBits - 1)) - 1;

// The six bytes of the Real48 nearest to x, in the low 48 bits in memory
// order (x87 hosts are little-endian): composed in a register and stored at
// once, since every stored result of the solver comes through here.
std::uint64_t roundedBytes(long double x) {
  std::uint64_t significand;
  std::uint16_t signAndExponent;
  std::memcpy(&significand, &x, sizeof significand);
  std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&x) + 8,
              sizeof signAndExponent);

  const int biasedExponent = signAndExponent & 0x7fff;
  if (biasedExponent == 0x7fff) throw ArithmeticFault(FaultKind::Overflow);
  // Zero, extended denormals (far below 2^-128) and unnormals all store as 0.
  if ((significand >> 63) == 0) return 0;

  std::uint64_t kept = significand >> kDroppedBits;
  kept += (significand >> (kDroppedBits - 1)) & 1;
  int exponent = biasedExponent - kExtendedBias;
  if (kept >> kKeptBits) {
    kept >>= 1;
    ++exponent;
  }
  if (exponent < 1 - kRealBias) return 0;
  if (exponent > 255 - kRealBias) throw ArithmeticFault(FaultKind::Overflow);

  const std::uint64_t sign = std::uint64_t{signAndExponent & 0x8000u} << 32;
  return static_cast<std::uint64_t>(exponent + kRealBias) | ((kept & kFractionMask) << 8) | sign;
}

}  // namespace

Real48::Real48(long double x) {
  const std::uint64_t bytes = roundedBytes(x);
  std::memcpy(bytes_.data(), &bytes, bytes_.size());
}

long double Real48::value() const noexcept {
  if (bytes_[0] == 0) return 0.0L;
  std::uint64_t fraction = 0;
  for (int i = 5; i >= 1; --i) fraction = (fraction << 8) | bytes_[i];
  fraction &= kFractionMask;
  const std::uint64_t significand = (std::uint64_t{1} << 63) | (fraction << kDroppedBits);
  std::uint16_t signAndExponent = static_cast<std::uint16_t>(bytes_[0] - kRealBias + kExtendedBias);
  if (bytes_[5] & 0x80) signAndExponent |= 0x8000;

  long double x = 0.0L;
  std::memcpy(&x, &significand, sizeof significand);
  std::memcpy(reinterpret_cast<unsigned char*>(&x) + 8, &signAndExponent, sizeof signAndExponent);
  return x;
}

}  // namespace tolvane
