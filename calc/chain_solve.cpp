#include "calc/chain_solve.h"

namespace tolvane {

ChainSolve solveChain(const std::vector<ChainArcRequest>&, TextStyle) {
  return {};
}

std::string chainRefusalMessage(const ChainSolve&, const ChainRefusal&) {
  return {};
}

std::string chainJointName(const ChainSolve&, std::size_t) {
  return {};
}

std::vector<NamedText> chainArcRows(const ChainSolve&, std::size_t, TextStyle) {
  return {};
}

std::vector<NamedText> chainDataRows(const ChainSolve&, TextStyle) {
  return {};
}

PlacedChain placeChain(const ChainSolve&, const ChainRoad& road) {
  PlacedChain placed;
  placed.form = road.form;
  return placed;
}

std::vector<NamedText> chainRouteLines(const ChainSolve&, const PlacedChain&, TextStyle) {
  return {};
}

Result<ChainStationsTable, TableFault> chainStationsTable(const ChainSolve&, const PlacedChain&,
                                                          Real48, TextStyle, ColumnNames) {
  return fail(TableFault{TableFault::Code::NoStations});
}

std::string chainSetupLine(const ChainSetup&) {
  return {};
}

Result<TextTable, TableFault> chainOrdinateTable(const ChainSolve&, Real48, TextStyle,
                                                 ColumnNames) {
  return fail(TableFault{TableFault::Code::ArcPastHalfTurn});
}

VectorPicture chainLayoutPicture(const ChainSolve&, TextStyle, double width, double height,
                                 const TextMetrics&) {
  VectorPicture picture;
  picture.width = width;
  picture.height = height;
  return picture;
}

VectorPicture savedChainPicture(const ChainSolve& chain, TextStyle style, double width,
                                double height) {
  return chainLayoutPicture(chain, style, width, height, estimatedMetrics(kSavedPictureFontSize));
}

std::string chainSvg(const ChainSolve& chain, TextStyle style, double width, double height) {
  return svgText(savedChainPicture(chain, style, width, height));
}

}  // namespace tolvane
