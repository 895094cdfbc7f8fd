// A chain of two to five arcs from any texts, either format, each arc any two
// knowns, linked either way, and everything made of it: it ends solved,
// refused or faulted; a solved chain turns below a full turn with every arc of
// some length; placing it from its PC or PI never faults, its stations run on
// from the PC through each joint, and its tables keep within the rows a table
// holds; its picture's labels lie inside the picture.
//
// Input: byte 0 the number of arcs (2 + bits 0-1) and each next arc's link
// (bit 1 + i set: the other way); byte 1 the format (bit 0), the decimal mark
// (bit 1), the turn (bit 2) and a station from the PI (bit 3); then two bytes
// for each arc picking its knowns (of kAllKnowns, modulo 9); the rest the
// arcs' texts in order, each ended by a zero byte.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/chain_solve.h"
#include "fuzz_input.h"

namespace {

using tolvane::ChainSolve;
using tolvane::CurveStatus;
using tolvane::Real48;
using tolvane::fuzz::fail;

void checkPlaced(const ChainSolve& chain, const tolvane::TextStyle& style, bool fromPi,
                 tolvane::Turn turn) {
  tolvane::ChainRoad road;
  road.given = fromPi ? tolvane::StationGiven::Pi : tolvane::StationGiven::Pc;
  road.station = Real48(1234.56L);
  road.frame = tolvane::RouteFrame{{Real48(5000.0L), Real48(3000.0L)}, Real48(45.0L), turn};
  road.atPc = !fromPi;
  const tolvane::PlacedChain placed = tolvane::placeChain(chain, road);
  (void)tolvane::chainRouteLines(chain, placed, style);
  (void)tolvane::chainDataRows(chain, style);
  if (!placed.stations) return;
  Real48 previous = placed.stations->pc;
  for (const Real48 joint : placed.stations->joints) {
    if (joint.value() < previous.value()) fail("a joint's station before the one behind it");
    previous = joint;
  }
  const Real48 interval(tolvane::chainLength(chain.arcs) / 40 + 1e-30L);
  const auto table = tolvane::chainStationsTable(chain, placed, interval, style,
                                                 tolvane::ColumnNames::CsvNames);
  if (table && table->table.rows() > tolvane::kMaxTableRows) fail("more rows than a table holds");
  if (table && table->setups.size() != chain.arcs.size()) fail("a setup missing for an arc");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::size_t arcs = 2 + (data[0] & 3U);
  if (size < 2 + 2 * arcs) return 0;
  const tolvane::TextStyle style{(data[1] & 1) != 0, (data[1] & 2) ? ',' : '.'};
  const tolvane::Turn turn = (data[1] & 4) ? tolvane::Turn::Left : tolvane::Turn::Right;
  const bool fromPi = (data[1] & 8) != 0;

  // The texts, each ended by a zero byte; those missing are blank.
  std::vector<std::string> texts;
  std::size_t at = 2 + 2 * arcs;
  while (texts.size() < 2 * arcs) {
    std::size_t end = at;
    while (end < size && data[end] != 0) ++end;
    texts.emplace_back(at < size ? tolvane::fuzz::boxText(data + at, end - at) : "");
    at = end < size ? end + 1 : size;
  }
  std::vector<tolvane::ChainArcRequest> request;
  for (std::size_t i = 0; i < arcs; ++i) {
    const tolvane::Known first = tolvane::kAllKnowns[data[2 + 2 * i] % tolvane::kKnownCount];
    const tolvane::Known second = tolvane::kAllKnowns[data[3 + 2 * i] % tolvane::kKnownCount];
    const tolvane::ChainLink link =
        (data[0] >> (1 + i)) & 1U ? tolvane::ChainLink::Other : tolvane::ChainLink::Same;
    request.push_back({{{first, texts[2 * i]}, {second, texts[2 * i + 1]}}, link});
  }

  const ChainSolve chain = tolvane::solveChain(request, style);
  if (chain.status != CurveStatus::Solved) return 0;
  if (chain.arcs.size() != arcs) fail("a solved chain without every arc");
  if (!(tolvane::chainTotalAngle(chain.arcs) < 360)) fail("a solved chain of a full turn");
  checkPlaced(chain, style, fromPi, turn);
  const auto ordinates =
      tolvane::chainOrdinateTable(chain, Real48(1.0L), style, tolvane::ColumnNames::CsvNames);
  if (ordinates && ordinates->rows() > tolvane::kMaxTableRows) fail("more ordinates than a table");
  const tolvane::VectorPicture picture = tolvane::savedChainPicture(chain, style);
  for (const tolvane::VectorLabel& label : picture.labels) {
    if (label.left < 0 || label.top < 0 || label.left + label.width > picture.width ||
        label.top + label.height > picture.height) {
      fail("a label outside the picture: " + label.text);
    }
  }
  return 0;
}
