// The curve solve of any two knowns from any two texts, either format, either
// arc, and its stations and points: it ends with an arc, a refusal or a
// fault; every stored value is finite; a solved pair with a tangent or an
// external is below 180 degrees and on a radius above 0 where one can be
// stored; and placing the arc on a road never faults and keeps its rows
// within the limit.
//
// Input: bytes 0 and 1 pick the knowns (of kAllKnowns, modulo 9), byte 2 the
// format (bit 0), the decimal mark (bit 1) and the major arc (bit 2); the
// rest is the text of the first known, a zero byte, and the text of the second.

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "calc/curve_solve.h"
#include "fuzz_input.h"
#include "solver/route_stations.h"

namespace {

using tolvane::CurveSolve;
using tolvane::CurveStatus;
using tolvane::Known;
using tolvane::Quantity;
using tolvane::Real48;
using tolvane::fuzz::fail;

void checkStoreFinite(const CurveSolve& solve) {
  for (Quantity q : tolvane::kAllQuantities) {
    if (!tolvane::x87::isfinite(solve.store[q].value())) {
      fail(std::string(tolvane::quantityName(q)) + " holds a value that is not finite");
    }
  }
}

void checkRoute(const CurveSolve& solve) {
  const std::optional<Real48> tangent = tolvane::curveTangent(solve);
  const auto stations =
      tolvane::placeStations(solve.store, tangent, tolvane::StationGiven::Pc, Real48(5084.98L));
  const auto points = tolvane::curvePoints(
      solve.store, tangent,
      {{Real48(5000.0L), Real48(3000.0L)}, Real48(45.0L), tolvane::Turn::Right});
  if (!stations) return;
  const Real48 interval(std::fabs(solve.store.Arc().value()) / 50 + 1e-30L);
  const auto rows =
      tolvane::stationRows(solve.store, *stations, interval, 2,
                           points ? std::optional<tolvane::CurvePoints>(*points) : std::nullopt);
  if (rows && rows->size() > tolvane::kMaxTableRows) fail("more rows than a table holds");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const Known first = tolvane::kAllKnowns[data[0] % tolvane::kKnownCount];
  const Known second = tolvane::kAllKnowns[data[1] % tolvane::kKnownCount];
  const std::string_view texts(reinterpret_cast<const char*>(data) + 3, size - 3);
  const std::size_t cut = texts.find('\0');
  const std::string firstText(tolvane::fuzz::boxText(data + 3, std::min(cut, size - 3)));
  const std::string secondText =
      cut == std::string_view::npos
          ? std::string()
          : std::string(tolvane::fuzz::boxText(data + 3 + cut + 1, size - 4 - cut));
  const tolvane::ArcChoice choice =
      (data[2] & 4) ? tolvane::ArcChoice::Major : tolvane::ArcChoice::Minor;
  const tolvane::TextStyle style{(data[2] & 1) != 0, (data[2] & 2) ? ',' : '.'};

  const CurveSolve solve =
      tolvane::solveCurve({{first, firstText}, {second, secondText}, choice}, style);
  checkStoreFinite(solve);
  if (solve.status != CurveStatus::Solved) return 0;
  const bool lead = first == Known::Tangent || first == Known::External ||
                    second == Known::Tangent || second == Known::External;
  if (lead && !(solve.store.Angle().value() <= 180)) fail("a tangent's arc past a half circle");
  if (lead && solve.store.Radius().value() < 0) fail("a tangent's arc on a negative radius");
  checkRoute(solve);
  return 0;
}
