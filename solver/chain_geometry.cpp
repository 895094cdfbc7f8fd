#include "solver/chain_geometry.h"

namespace tolvane {

std::vector<Turn> chainTurns(const std::vector<ChainArc>& arcs, Turn first) {
  return std::vector<Turn>(arcs.size(), first);
}

Extended chainTotalAngle(const std::vector<ChainArc>&) noexcept {
  return 0;
}

Extended chainLength(const std::vector<ChainArc>&) noexcept {
  return 0;
}

bool hasSinglePi(const std::vector<ChainArc>&) noexcept {
  return false;
}

std::optional<CompoundTangents> compoundTangents(const std::vector<ChainArc>&) noexcept {
  return std::nullopt;
}

ChainPoints chainPoints(const std::vector<ChainArc>&, const GridPoint& pc, Real48 azimuth,
                        Turn) noexcept {
  return ChainPoints{pc, std::nullopt, {}, {}, {}, azimuth, azimuth, {}};
}

std::optional<GridPoint> chainPcFromPi(const std::vector<ChainArc>&, const GridPoint&,
                                       Real48) noexcept {
  return std::nullopt;
}

Result<ChainStations, RouteProblem> placeChainStations(const std::vector<ChainArc>&, StationGiven,
                                                       Real48) noexcept {
  return fail(RouteProblem::NoTangent);
}

Result<std::vector<ChainStationRow>, RouteProblem> chainStationRows(
    const std::vector<ChainArc>&, const ChainStations&, Real48, int,
    const std::optional<ChainPoints>&) {
  return fail(RouteProblem::NoTangent);
}

Result<std::vector<OrdinateRow>, TableFault> chainOrdinates(const std::vector<ChainArc>&, Real48) {
  return fail(TableFault{TableFault::Code::ArcPastHalfTurn});
}

ChainPicture chainPicture(const std::vector<ChainArc>&) {
  return {};
}

}  // namespace tolvane
