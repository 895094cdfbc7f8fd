// The whole Calc operation: one of the ten pairs, either format, two texts of
// any bytes. It ends with results, a message or a fault; every stored value is
// finite; a fault leaves the boxes as they were; otherwise the boxes show the
// store. An accepted Arc-and-Chord or Arc-and-Versine solve has a radius that
// satisfies the pair's equation.
//
// Input: byte 0 picks the pair, byte 1 the format (bit 0) and the decimal mark
// (bit 1); the rest is the first text, a zero byte, and the second text.

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "arc_pair_check.h"
#include "calc/calc_host.h"
#include "calc/calculator.h"
#include "fuzz_input.h"
#include "numeric/arithmetic_fault.h"

namespace {

using tolvane::ArithmeticFault;
using tolvane::CalcHost;
using tolvane::Calculator;
using tolvane::Quantity;
using tolvane::fuzz::fail;

// The boxes are strings; the host notes which boxes the operation read.
class FuzzHost : public CalcHost {
 public:
  explicit FuzzHost(bool feetInches) : feetInches_(feetInches) {
    for (Quantity q : tolvane::kAllQuantities) boxes[q] = "   0.00000";
  }
  std::string boxText(Quantity q) const override {
    read.insert(q);
    return boxes.at(q);
  }
  void setBoxText(Quantity q, const std::string& text) override { boxes[q] = text; }
  bool feetInchesChosen() const override { return feetInches_; }
  void showMessage(std::string_view) override { ++messages; }

  std::map<Quantity, std::string> boxes;
  mutable std::set<Quantity> read;
  int messages = 0;

 private:
  bool feetInches_;
};

struct Pair {
  Quantity first;
  Quantity second;
};

// The ten pairs, in the order of their codes 3, 5, 6, 9, 10, 12, 17, 18, 20, 24.
constexpr Pair kPairs[] = {
    {Quantity::Arc, Quantity::Angle},     {Quantity::Arc, Quantity::Radius},
    {Quantity::Radius, Quantity::Angle},  {Quantity::Arc, Quantity::Versine},
    {Quantity::Versine, Quantity::Angle}, {Quantity::Radius, Quantity::Versine},
    {Quantity::Arc, Quantity::Chord},     {Quantity::Chord, Quantity::Angle},
    {Quantity::Chord, Quantity::Radius},  {Quantity::Versine, Quantity::Chord},
};

void checkStoreFinite(const Calculator& calc) {
  for (Quantity q : tolvane::kAllQuantities) {
    if (!std::isfinite(calc.store()[q].value())) {
      fail(std::string(tolvane::quantityName(q)) + " holds a value that is not finite");
    }
  }
}

void checkShowsStore(Calculator& calc, const FuzzHost& host, bool feetInches) {
  FuzzHost shown(feetInches);
  calc.showStored(shown);
  for (Quantity q : tolvane::kAllQuantities) {
    if (host.boxes.at(q) != shown.boxes.at(q) || host.boxes.at(q).size() > tolvane::kBoxTextLimit) {
      fail(std::string(tolvane::quantityName(q)) + " box shows \"" + host.boxes.at(q) +
           "\", the store \"" + shown.boxes.at(q) + "\"");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const Pair pair = kPairs[data[0] % 10];
  const bool feetInches = data[1] & 1;
  const std::string_view texts(reinterpret_cast<const char*>(data) + 2, size - 2);
  const std::size_t cut = texts.find('\0');

  Calculator calc((data[1] & 2) ? ',' : '.');
  FuzzHost host(feetInches);
  host.boxes[pair.first] = std::string(texts.substr(0, cut));
  host.boxes[pair.second] = cut == std::string_view::npos ? "" : std::string(texts.substr(cut + 1));
  calc.selection().tick(pair.first, true);
  calc.selection().tick(pair.second, true);

  const auto boxesBefore = host.boxes;
  try {
    calc.calculate(host);
  } catch (const ArithmeticFault&) {
    checkStoreFinite(calc);
    if (host.boxes != boxesBefore) fail("a fault changed the boxes");
    return 0;
  }
  checkStoreFinite(calc);
  checkShowsStore(calc, host, feetInches);

  // Solved: both known boxes read and no message.
  const bool solved =
      host.messages == 0 && host.read.count(pair.first) == 1 && host.read.count(pair.second) == 1;
  if (solved && pair.first == Quantity::Arc && pair.second == Quantity::Chord) {
    tolvane::fuzz::checkArcAndChord(calc.store());
  }
  if (solved && pair.first == Quantity::Arc && pair.second == Quantity::Versine) {
    tolvane::fuzz::checkArcAndVersine(calc.store());
  }
  return 0;
}
