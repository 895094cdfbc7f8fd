#pragma once

// Where a front's boxes lay a solved curve on its road: the PI's N,E, the
// back bearing and the turn (tolvane-calc's --pi-at, --bearing and --turn),
// and the offsets of the lines beside it (--offset), read and placed, or the
// sentence that says which text stops them. The stations table takes the
// result through placedStationsTable (layout_sheet.h), the curve data's
// lines through routeLines (route_report.h).
//   placeRoad(store, given, {"5000,3000", "N45E", "-3.5,3.5", Turn::Right}, style)
//     -> the PC, PT, centre... of the curve with its PI at N 5000 E 3000, and two lines

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/layout_report.h"
#include "calc/through_solve.h"
#include "solver/known_pairs.h"
#include "solver/quantity_store.h"
#include "solver/route_stations.h"

namespace tolvane {

// The texts as the boxes hold them; "" for a box left empty.
struct RoadTexts {
  std::string_view piAt;
  std::string_view bearing;
  std::string_view offsets;
  Turn turn = Turn::Right;

  // Whether any of them asks for the road: the turn alone says nothing.
  [[nodiscard]] bool laysRoad() const noexcept {
    return !piAt.empty() || !bearing.empty() || !offsets.empty();
  }
};

struct PlacedRoad {
  std::optional<CurvePoints> points;  // with a PI and a bearing
  std::vector<OffsetLine> lines;
  bool quadrant = false;  // the bearings as quadrant bearings, as the back bearing was given
  std::string problem;    // "" when placed; else the first text that stops it, worded
};

// Points with both the PI and the bearing (either alone is the other's
// message), lines with offsets, on the side the turn puts the centre:
//   "The PI is not N,E (5000.000,3000.000)."   "The offset \"abc\" is not a number."
//   "The offset 300 reaches the centre of the curve, 300.00000 to the right."
[[nodiscard]] PlacedRoad placeRoad(const QuantityStore& store, const GivenKnowns& given,
                                   const RoadTexts& texts, TextStyle style);

// The curve through three points lies where they put it, turning as they
// turn: only its offsets are read.
[[nodiscard]] PlacedRoad placeThroughRoad(const ThroughSolve& solve, std::string_view offsets,
                                          TextStyle style);

}  // namespace tolvane
