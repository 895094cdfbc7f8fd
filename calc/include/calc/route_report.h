#pragma once

// The texts of a curve solved from any two knowns and placed on a road: the
// curve data with the given knowns as given, and the stations and points (its
// stations table is one of the layout tables: layout_table.h). Lengths are in
// the chosen format and precision, coordinates in the chosen precision;
// stations are written in their given form, bearings in DMS.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calc/layout_report.h"
#include "formats/angle_text.h"
#include "formats/grid_text.h"
#include "formats/station_text.h"
#include "solver/known_pairs.h"
#include "solver/quantity_store.h"
#include "solver/route_stations.h"

namespace tolvane {

// curveDataRows with each of the tangent, the external and the two degrees of
// curve that was given shown as it was given (and stored), not as worked out
// again from the solved radius:
//   Tangent 104.04723 and Angle 38°15'20" -> {"Tangent", "104.04723"}, not
//   the 104.04723 +- 0.00001 that Radius 300.00001 gives back
[[nodiscard]] std::array<NamedText, kCurveDataRows> givenCurveDataRows(const QuantityStore& store,
                                                                       const GivenKnowns& given,
                                                                       TextStyle style);

// How the curve was placed, for its texts.
struct RouteTexts {
  std::optional<StationPlacement> stations;
  StationForm form;  // the stations' form, as the given station was written
  std::optional<CurvePoints> points;
  bool quadrant = false;  // the bearings as quadrant bearings, as given
  // What the directions gave (directionLines in directed_curve.h), first.
  std::vector<NamedText> directions;
};

// Where the curve goes on its road: the station of its PC or PI (none: no
// stations), and its PI's point, back bearing and turn (none: no points).
struct RoadPlacement {
  std::optional<StationGiven> given;
  Real48 station;
  StationForm form;
  std::optional<RouteFrame> frame;
  bool quadrant = false;  // the bearing was given as a quadrant bearing
};

// The curve placed: its texts as far as it went, and the first thing that
// stopped its stations (checked first) or its points.
struct PlacedCurve {
  RouteTexts texts;
  std::optional<RouteProblem> problem;
};

// The stations and points of a solved arc by its curve's tangent (curveTangentOf),
// as tolvane-calc --more places them with --pc/--pi, --pi-at, --bearing and --turn.
[[nodiscard]] PlacedCurve placeCurve(const QuantityStore& store, std::optional<Real48> tangent,
                                     const RoadPlacement& road);

// The names of the lines below; the widest is "Forward bearing".
inline constexpr std::size_t kRouteNameColumns = 15;

// What the directions gave, the stations, then the points and bearings, each a
// line with its name:
//   {"Turn", "right"}, {"PI station", "54+23.15"}, {"PC station", "50+84.98"}, {"PT station",
//   "57+24.88"},
//   {"PI", "N 5000.00000  E 3000.00000"}, {"PC", ...}, {"PT", ...}, {"Centre", ...},
//   {"Mid-curve", ...}, {"Back bearing", "45°00'00.00\""}, {"Forward bearing", ...}
// The PI station only for an arc below 180 degrees; a point that does not
// fit is "-".
[[nodiscard]] std::vector<NamedText> routeLines(const RouteTexts& route, TextStyle style);

// What stands in the place of a curve's stations, points or table that
// cannot be placed, in the window's words and the command line's:
//   "Stations need an arc of less than a full turn."
//   "A PI needs an arc of less than 180 degrees."
//   "The curve's stations reach 10^13 units or beyond."
//   "The interval must be above 0."   "The interval gives more than 100000 rows."
[[nodiscard]] std::string routeProblemMessage(RouteProblem problem);

// The PI's N,E and the back bearing that place the points, that cannot be
// read, in the window's words:
//   "The PI is not N,E (5000.000,3000.000)."   "The PI is too large to store."
//   "The back bearing is not an azimuth (45°30'00\") or a quadrant bearing (N45°30'00\"E)."
//   "The points need the back bearing: 45°30'00\" or N45°30'00\"E."
//   "The back bearing must be at least 0 and below 360 degrees."
[[nodiscard]] std::string piAtMessage(GridTextProblem problem);
[[nodiscard]] std::string bearingMessage(BearingProblem problem);

// Which of the two bearings that give a curve's angle could not be read.
enum class BearingRole { Back, Ahead };

// The same for the back or ahead bearing that gives the angle, where a blank
// one is asked for by the curve rather than the points:
//   "The ahead bearing has minutes of 60 or more."
//   "The curve needs the ahead bearing: 45°30'00\" or N45°30'00\"E."
[[nodiscard]] std::string bearingMessage(BearingProblem problem, BearingRole role);

}  // namespace tolvane
