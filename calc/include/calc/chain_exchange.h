#pragma once

// A chain of arcs (chain_solve.h) as the one description every file for other
// tools is written from (exchange_curve.h): a front that solved and placed a
// chain hands both here, then to landXmlFile, pointsFile or dxfFile, as it
// does for one arc:
//   ChainSolve chain = solveChain(request, style);
//   PlacedChain placed = placeChain(chain, road);       // not refused
//   Result<ExchangeCurve, RouteProblem> curve =
//       chainExchangeCurve(chain, placed, interval, LengthUnit::Foot, style);
//   Result<std::string, ExchangeRefusal> xml = landXmlFile(*curve, clock);
//
// Each arc is its own ExchangeArc (its curve data, its own PI where it has
// one, its start's station); the points are the chain's stations table's rows
// with each joint once, then each arc's centre.

#include <optional>

#include "calc/chain_solve.h"
#include "calc/exchange_curve.h"
#include "numeric/real48.h"
#include "numeric/result.h"
#include "solver/route_stations.h"

namespace tolvane {

// The description of a solved chain as placed (a placement placeChain did not
// refuse):
// - arcs: one per arc, each from its start on the tangent there, its
//   station the PC's or the joint's before it, its PI (below 180 degrees)
//   from its start along that tangent by its own tangent length;
// - tangents: a chain with one PI (two arcs turning the same way, below 180
//   degrees together) has the chain's own, PC to PI (T1) and PI to PT (T2),
//   as one arc has; any other chain has each arc's tangents end to end
//   (PC to PI1, PI1 through the joint to PI2, ..., to the PT), named "Back
//   tangent", "Common tangent" and "Ahead tangent", an arc of 180 degrees or
//   more (no PI) breaking the run at its ends;
// - points: the stations table's rows at `interval` (none: the PC, each joint
//   and the PT), each joint once, named by its station and coded as
//   chainJointName names it (PCC, PRC; "PCC 1" ... past two arcs), the PC "PC"
//   and the PT "PT"; then each arc's centre, "CC1", "CC2", ...;
// - on the grid where the chain was placed on it; else in its own frame, the
//   PC at N 0 E 0, the back tangent due north, the first arc turning
//   `ownFrameTurn`; without stations the PC is at station 0.
// What stops the stations or the rows is the stations table's own problem.
[[nodiscard]] Result<ExchangeCurve, RouteProblem> chainExchangeCurve(
    const ChainSolve& chain, const PlacedChain& placed, std::optional<Real48> interval,
    LengthUnit unit, TextStyle style, Turn ownFrameTurn = Turn::Right);

}  // namespace tolvane
