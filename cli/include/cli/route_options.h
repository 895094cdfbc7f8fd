#pragma once

// The knowns a road's plans give and the options that place the curve on the
// road:
//   NAME=VALUE        besides the five, tangent, external, degree-arc and
//                     degree-chord; an angle in decimal degrees or DMS
//   --major           the arc above 180 degrees of a chord with a radius or
//                     a degree of curve
//   --pc STATION      the station of the PC (50+84.98, 1+234.567 or a number)
//   --pi STATION      the station of the PI instead
//   --interval LENGTH the stakeout at the PC, every LENGTH of station and the PT
//   --pi-at N,E       the PI's northing and easting, for the curve's points
//   --bearing AZIMUTH the back tangent's azimuth or quadrant bearing
//   --turn left|right which way the curve turns
//   --offset D[,D...] the lines beside the curve in the stations table
//   --through N,E     three times: the curve through three points in order,
//                     its PC at the first; with --pc STATION the first's
//                     station, and nothing else that fixes the curve
//   --ahead-bearing AZIMUTH  the ahead tangent's, PI toward PT: with --bearing
//                     it gives the angle and the turn, and one other known
//   --pc-at N,E       the PC's point, to place the curve from its PC instead
//   --pt-at N,E       with --pc-at and --pi-at: the three points give the
//                     angle, the turn and the tangent, and no known is given
// One station, one interval (with a station), and the points only with
// --pi-at or --pc-at, --bearing, and --turn or --ahead-bearing (or the three
// points); none of them with --batch. Offsets need the interval and the turn
// (with or without the points), which directions and three points give. The
// interval asks for the stations table, one of the layout tables
// (calc/layout_table.h), so --csv prints it alone.

#include <optional>
#include <string_view>
#include <vector>

#include "calc/curve_solve.h"
#include "calc/directed_curve.h"
#include "calc/through_solve.h"
#include "cli/layout_options.h"
#include "cli/parsed.h"
#include "formats/angle_text.h"
#include "formats/grid_text.h"
#include "formats/station_text.h"
#include "numeric/real48.h"
#include "solver/route_stations.h"

namespace tolvane::cli {

struct RouteOptions {
  bool major = false;
  std::optional<StationGiven> given;  // --pc or --pi
  std::string_view stationText{};     // as given; points into the arguments
  std::optional<std::string_view> intervalText;
  std::optional<std::string_view> piAtText;
  std::optional<std::string_view> bearingText;
  std::optional<Turn> turn;
  std::optional<std::string_view> offsetText;
  std::vector<std::string_view> throughTexts;  // each --through, in order
  std::optional<std::string_view> aheadBearingText;
  std::optional<std::string_view> pcAtText;
  std::optional<std::string_view> ptAtText;
  std::optional<std::string_view> degreeBaseText;
  // Read by checkRouteOptions:
  Station station{};
  Real48 interval{};
  NorthEast piAt{};
  Bearing bearing{};
  std::vector<Real48> offsets{};
  ThroughPoints through{};
  Bearing aheadBearing{};
  NorthEast pcAt{};
  NorthEast ptAt{};
  std::optional<Real48> degreeBase;  // nothing: 100

  [[nodiscard]] bool placesStations() const noexcept { return given.has_value(); }
  [[nodiscard]] bool passesThrough() const noexcept { return !throughTexts.empty(); }
  [[nodiscard]] bool placesPoints() const noexcept {
    return piAtText.has_value() || pcAtText.has_value();
  }
  // Whether the angle comes from the directions: two bearings or three points.
  [[nodiscard]] bool hasThreePoints() const noexcept { return ptAtText.has_value(); }
  [[nodiscard]] bool givesAngle() const noexcept {
    return aheadBearingText.has_value() || hasThreePoints();
  }
  // The NAME=VALUE the command takes: two, one with two bearings, none with
  // the three points.
  [[nodiscard]] std::size_t knownsTaken() const noexcept {
    if (hasThreePoints()) return 0;
    return aheadBearingText ? 1 : 2;
  }
  [[nodiscard]] ArcChoice choice() const noexcept {
    return major ? ArcChoice::Major : ArcChoice::Minor;
  }
};

// Whether `option` is one of the twelve above, and whether it takes the next
// argument (all but --major).
[[nodiscard]] bool isRouteOption(std::string_view option) noexcept;
[[nodiscard]] bool routeTakesArgument(std::string_view option) noexcept;

// `options` with one more option taken in; `argument` is the next argument for
// those that take one, nullptr when there is none. A second station, interval,
// point, bearing or turn is a usage error, and so is a turn other than left
// or right.
Parsed<RouteOptions> withRouteOption(RouteOptions options, std::string_view option,
                                     const char* argument);

struct CheckedOptions {
  RouteOptions route;
  LayoutOptions layout;
};

// Checks the options together, once every argument is read, and reads their
// texts: the station, the interval and the degree base (each decimal, with
// `decimalMark` or ".", even with --feet, above 0), each N,E, the bearings, the
// offsets (decimal too) and the three points. --through fixes the curve
// wholly: it is given three times, and never with --pi, --pi-at, --bearing,
// --turn, --major or the other directions. An interval becomes the layout
// options' table, the stations, with the interval as its step.
Parsed<CheckedOptions> checkRouteOptions(RouteOptions route, LayoutOptions layout, bool batch,
                                         char decimalMark);

// "tangent", "degree-arc" and the rest as the command line names them (the
// rows' names in lower case, hyphenated: options.h); the five as
// quantityNamed reads them.
[[nodiscard]] std::optional<Known> knownNamed(std::string_view name) noexcept;
[[nodiscard]] const char* knownOnCommandLine(Known known) noexcept;

// One NAME=VALUE field with any of the nine names; the value at most 255
// characters, as parseKnown reads the five.
Parsed<KnownEntry> parseCurveKnown(std::string_view field);

// Two fields into a request: the names must differ, must not both fix the
// radius and, with --major, must be a chord with a radius or a degree of curve.
Parsed<CurveRequest> parseCurveRequest(std::string_view first, std::string_view second,
                                       ArcChoice choice);

// The usage error of a pair refused for its names alone (checkPair): a name
// twice, two that both give the radius, --major without a major arc.
[[nodiscard]] UsageError pairUsageError(const PairRejection& rejection);

// Whether the request takes the curve solve rather than the window's Calc:
// a new known, the major arc, an angle written in DMS, or a placed curve.
[[nodiscard]] bool takesCurveSolve(const CurveRequest& request, const RouteOptions& route,
                                   char decimalMark) noexcept;

// The directions the checked options give, for solveDirectedCurve.
[[nodiscard]] CurveDirections curveDirections(const RouteOptions& route) noexcept;

}  // namespace tolvane::cli
