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
// One station, one interval (with a station), and the points only with all
// three of --pi-at, --bearing and --turn; none of them with --batch. The
// interval asks for the stations table, one of the layout tables
// (calc/layout_table.h), so --csv prints it alone.

#include <optional>
#include <string_view>

#include "calc/curve_solve.h"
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
  std::optional<std::string_view> degreeBaseText;
  // Read by checkRouteOptions:
  Station station{};
  Real48 interval{};
  NorthEast piAt{};
  Bearing bearing{};
  std::optional<Real48> degreeBase;  // nothing: 100

  [[nodiscard]] bool placesStations() const noexcept { return given.has_value(); }
  [[nodiscard]] bool placesPoints() const noexcept { return piAtText.has_value(); }
  [[nodiscard]] ArcChoice choice() const noexcept {
    return major ? ArcChoice::Major : ArcChoice::Minor;
  }
};

// Whether `option` is one of the seven above, and whether it takes the next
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
// `decimalMark` or ".", even with --feet, above 0), N,E and the bearing. An interval becomes the
// layout options' table, the stations, with the interval as its step.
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

}  // namespace tolvane::cli
