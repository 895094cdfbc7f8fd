// The whole Calc operation: one of the ten pairs, either format, two texts of
// any bytes. It ends with results, a message or a fault; every stored value is
// finite; a fault leaves the boxes as they were; otherwise the boxes show the
// store. An accepted Arc-and-Chord or Arc-and-Versine solve has a radius that
// satisfies the pair's equation.
//
// Input: byte 0 picks the pair (of kPairCases, modulo 10), byte 1 the format
// (bit 0) and the decimal mark (bit 1); the rest is the text of the pair's
// first quantity, a zero byte, and the text of its second.

#include <cmath>
#include <string>
#include <string_view>

#include "arc_pair_check.h"
#include "calc/calculator.h"
#include "calc/memory_host.h"
#include "fuzz_input.h"
#include "numeric/arithmetic_fault.h"
#include "solver/pair_cases.h"

namespace {

using tolvane::ArithmeticFault;
using tolvane::Calculator;
using tolvane::MemoryHost;
using tolvane::Quantity;
using tolvane::fuzz::fail;

void checkStoreFinite(const Calculator& calc) {
  for (Quantity q : tolvane::kAllQuantities) {
    if (!tolvane::x87::isfinite(calc.store()[q].value())) {
      fail(std::string(tolvane::quantityName(q)) + " holds a value that is not finite");
    }
  }
}

void checkShowsStore(Calculator& calc, const MemoryHost& host, bool feetInches) {
  MemoryHost shown(feetInches);
  calc.showStored(shown);
  for (Quantity q : tolvane::kAllQuantities) {
    if (host.box(q) != shown.box(q) || host.box(q).size() > tolvane::kBoxTextLimit) {
      fail(std::string(tolvane::quantityName(q)) + " box shows \"" + host.box(q) +
           "\", the store \"" + shown.box(q) + "\"");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const tolvane::PairCase& pair = tolvane::kPairCases[data[0] % 10];
  const bool feetInches = data[1] & 1;
  const std::string_view texts(reinterpret_cast<const char*>(data) + 2, size - 2);
  const std::size_t cut = texts.find('\0');

  Calculator calc((data[1] & 2) ? ',' : '.');
  MemoryHost host(feetInches);
  host.box(pair.first) = std::string(texts.substr(0, cut));
  host.box(pair.second) = cut == std::string_view::npos ? "" : std::string(texts.substr(cut + 1));
  calc.selection().tick(pair.first, true);
  calc.selection().tick(pair.second, true);

  const auto boxesBefore = host.boxes();
  try {
    calc.calculate(host);
  } catch (const ArithmeticFault&) {
    checkStoreFinite(calc);
    if (host.boxes() != boxesBefore) fail("a fault changed the boxes");
    return 0;
  }
  checkStoreFinite(calc);
  checkShowsStore(calc, host, feetInches);

  // Solved: both known boxes read and no message.
  const bool solved =
      host.messages().empty() && host.wasRead(pair.first) && host.wasRead(pair.second);
  if (solved && pair.first == Quantity::Arc && pair.second == Quantity::Chord) {
    tolvane::fuzz::checkArcAndChord(calc.store());
  }
  if (solved && pair.first == Quantity::Arc && pair.second == Quantity::Versine) {
    tolvane::fuzz::checkArcAndVersine(calc.store());
  }
  return 0;
}
