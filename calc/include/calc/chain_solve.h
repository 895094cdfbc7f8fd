#pragma once

// A chain of arcs (compound and reverse curves) from its texts, for every
// front: each arc from two of the nine knowns' texts as solveCurve takes them,
// and the way it turns against the arc before it (chain_geometry.h). The
// chain is solved arc by arc, then its curve data, its place on the road, its
// stations table, its ordinates from the long chord and its drawing are
// texts a front shows as they come. The refusals are codes; each front words
// them (chainRefusalMessage gives the window's words).
//
//   ChainSolve chain = solveChain({{{{Known::Radius, "800"}, {Known::Angle, "30"}}},
//                                  {{{Known::Radius, "400"}, {Known::Angle, "20"}},
//                                   ChainLink::Same}}, style);
//   chainDataRows(chain, style)  // Total angle 50.00000, Whole length 558.50536,
//                                // T1 341.55585, T2 256.47963
//
// A chain of one arc is that arc: the single-arc functions (curve_solve.h,
// route_report.h, layout_table.h, layout_picture.h) give its texts.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "calc/curve_solve.h"
#include "calc/layout_picture.h"
#include "calc/layout_report.h"
#include "calc/layout_table.h"
#include "formats/station_text.h"
#include "formats/svg_picture.h"
#include "formats/table_text.h"
#include "solver/chain_geometry.h"
#include "solver/route_stations.h"

namespace tolvane {

// A line of texts with its name, which a chain numbers ("PCC 1", "Centre 2").
struct ChainLine {
  std::string name;
  std::string text;
};

// One arc as typed: its two knowns' texts (the request's choice stays Minor:
// a chain takes no major arc) and its link to the arc before it.
struct ChainArcRequest {
  CurveRequest curve;
  ChainLink link = ChainLink::Same;  // the first arc's means nothing
};

enum class ChainProblem {
  ArcRejected,  // arc: its pair gives no arc (its CurveSolve holds the rejection)
  ZeroLength,   // arc: its length is 0
  FullTurn,     // the arcs turn 360 degrees or more together
  NoSinglePi,   // a PI station or point asked of a reverse curve or of three arcs or more
  TooFewArcs,   // a chain needs two arcs or more
  MajorArc,     // an arc asked for its major arc
};

struct ChainRefusal {
  ChainProblem code;
  std::size_t arc = 0;  // from 0, for ArcRejected and ZeroLength
};

struct ChainSolve {
  CurveStatus status = CurveStatus::Solved;
  const char* fault = nullptr;  // the fault's text without the full stop, for Fault
  std::size_t faultArc = 0;     // the arc whose solve faulted, for Fault
  // Each arc's solve, as far as the solving went (up to and with the arc
  // refused or faulted), and the chain of the solved arcs.
  std::vector<CurveSolve> solves;
  std::vector<ChainArc> arcs;
  std::optional<ChainRefusal> refusal;  // for Rejected
};

// Solves each arc in order as solveCurve does, stopping at the first refused
// or faulted; then refuses an arc of length 0 and a total turn of 360 degrees
// or more (the angles of all the arcs added, whichever way they turn).
[[nodiscard]] ChainSolve solveChain(const std::vector<ChainArcRequest>& request, TextStyle style);

// The refusal in the window's words, one sentence:
//   "Arc 2: Radius and Degree (arc) both give the radius: give one of them and one other value."
//   "Arc 2 has no length."
//   "The arcs turn 360 degrees or more together."
//   "A PI needs two arcs turning the same way, below 180 degrees together."
[[nodiscard]] std::string chainRefusalMessage(const ChainSolve& chain, const ChainRefusal& refusal);

// The name of the joint that ends arc i (i below the last arc): "PCC" or
// "PRC" by the next arc's link, numbered from 1 where the chain has more
// than one joint ("PCC 1", "PRC 2").
[[nodiscard]] std::string chainJointName(const ChainSolve& chain, std::size_t arc);

// Arc i's rows: its five quantities as the window's boxes show them, then its
// curve data (givenCurveDataRows), each name padded by the front.
[[nodiscard]] std::vector<ChainLine> chainArcRows(const ChainSolve& chain, std::size_t arc,
                                                  TextStyle style);

// The chain's own rows: "Total angle" and "Total angle (DMS)" (every arc's
// angle added), for a chain with a reverse link "Net angle" (the turn from the
// back tangent to the forward one, the first arc's way positive), "Whole
// length" and, for two arcs turning the same way below 180 degrees, "T1" and
// "T2" from its PI. Texts padded as the curve data's are.
[[nodiscard]] std::vector<ChainLine> chainDataRows(const ChainSolve& chain, TextStyle style);

// Where the chain goes on its road: the station of its PC or PI (none: no
// stations), and its PI's or its PC's point (at), back bearing and the first
// arc's turn (none: no points).
struct ChainRoad {
  std::optional<StationGiven> given;
  Real48 station;
  StationForm form;
  std::optional<RouteFrame> frame;  // frame.pi is the PC's point where atPc
  bool atPc = false;
  bool quadrant = false;  // bearings written as quadrant bearings, as given
};

// The chain placed: its stations and points as far as they went, and the
// first thing that stopped them (a PI of a chain with none first, then the
// stations, then the points).
struct PlacedChain {
  std::optional<ChainStations> stations;
  StationForm form;
  std::optional<ChainPoints> points;
  bool quadrant = false;
  std::optional<ChainProblem> refusal;  // NoSinglePi
  std::optional<RouteProblem> problem;
};
[[nodiscard]] PlacedChain placeChain(const ChainSolve& chain, const ChainRoad& road);

// What was placed, each line with its name (the widest "Forward bearing"):
//   {"PI station", "20+00.00"}, {"PC station", "16+58.44"}, {"PCC station", "20+77.32"},
//   {"PT station", "22+16.95"}, {"PI", ...}, {"PC", ...}, {"PCC", ...}, {"PT", ...},
//   {"Centre 1", ...}, {"Centre 2", ...}, {"Back bearing", ...}, {"Forward bearing", ...}
[[nodiscard]] std::vector<ChainLine> chainRouteLines(const ChainSolve& chain,
                                                     const PlacedChain& placed, TextStyle style);

// Where the instrument stands for the rows from `firstRow` on: the PC, then
// each joint, named as chainJointName names it, at its station's text.
struct ChainSetup {
  std::size_t firstRow;
  std::string point;    // "PC", "PCC", "PRC 2"
  std::string station;  // "20+77.32"
};

// The stations table through the chain: the stations table's columns
// (layout_table.h) with each row's arc, deflection, chord and sub-chord from
// its own arc's start, and the setups that say where the instrument moves.
// A front shows a line before each setup's first row
// (chainSetupLine), or in CSV a first column of the setup's point.
struct ChainStationsTable {
  TextTable table;
  std::vector<ChainSetup> setups;
};
[[nodiscard]] Result<ChainStationsTable, TableFault> chainStationsTable(const ChainSolve& chain,
                                                                        const PlacedChain& placed,
                                                                        Real48 interval,
                                                                        TextStyle style,
                                                                        ColumnNames names);

// The line before a setup's rows, in the window's words:
//   "Instrument at the PCC, 20+77.32: deflections from the tangent there."
[[nodiscard]] std::string chainSetupLine(const ChainSetup& setup);

// The ordinates from the chain's long chord, as the Ordinates table's columns
// and texts show them (chainOrdinates in chain_geometry.h).
[[nodiscard]] Result<TextTable, TableFault> chainOrdinateTable(const ChainSolve& chain, Real48 step,
                                                               TextStyle style, ColumnNames names);

// The drawing of the chain in a width x height rectangle, as layoutPicture
// draws one arc: every arc bold, its radii thin, each centre a dot, the long
// chord thin, and labels "R1 800.00000", "A1 30.00000°" by each arc, "C1" by
// each centre and the PC, each joint and the PT by their names, each label
// left out where it has no room clear of the others.
[[nodiscard]] VectorPicture chainLayoutPicture(const ChainSolve& chain, TextStyle style,
                                               double width, double height,
                                               const TextMetrics& metrics);

// chainLayoutPicture at the saved size (or another) with estimated metrics,
// and its SVG text: what tolvane-calc --svg writes for a chain.
[[nodiscard]] VectorPicture savedChainPicture(const ChainSolve& chain, TextStyle style,
                                              double width = kSavedPictureWidth,
                                              double height = kSavedPictureHeight);
[[nodiscard]] std::string chainSvg(const ChainSolve& chain, TextStyle style,
                                   double width = kSavedPictureWidth,
                                   double height = kSavedPictureHeight);

}  // namespace tolvane
