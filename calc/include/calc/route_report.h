#pragma once

// The texts of a curve solved from any two knowns and placed on a road: the
// curve data with the given knowns as given, the stations and points, and the
// stations table, aligned for reading or as CSV. Lengths are in the chosen
// format; stations, coordinates and angles always decimal.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calc/layout_report.h"
#include "formats/station_text.h"
#include "formats/table_text.h"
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
};

// The names of the lines below; the widest is "Forward bearing".
inline constexpr std::size_t kRouteNameColumns = 15;

// The stations, then the points and bearings, each a line with its name:
//   {"PI station", "54+23.15"}, {"PC station", "50+84.98"}, {"PT station", "57+24.88"},
//   {"PI", "N 5000.00000  E 3000.00000"}, {"PC", ...}, {"PT", ...}, {"Centre", ...},
//   {"Mid-curve", ...}, {"Back bearing", "45°00'00.00\""}, {"Forward bearing", ...}
// The PI station only for an arc below 180 degrees; a point that does not
// fit is "-".
[[nodiscard]] std::vector<NamedText> routeLines(const RouteTexts& route, TextStyle style);

// The column names of the stations table, for reading and in the CSV.
inline constexpr std::array<const char*, 6> kStationColumns = {
    "station", "arc", "deflection", "deflection_dms", "chord", "subchord"};
inline constexpr std::array<const char*, 2> kStationPointColumns = {"northing", "easting"};

// The rows under their header, without leading blanks; with `points` the
// northing and easting of each row after the six. "-" where a value is not
// defined (the sub-chord of the PC).
[[nodiscard]] TextTable stationTexts(const std::vector<StationRow>& rows, StationForm form,
                                     bool points, TextStyle style);

// The table as CSV with "." as the decimal mark, lengths in the chosen format.
[[nodiscard]] std::string stationCsv(const std::vector<StationRow>& rows, StationForm form,
                                     bool points, bool feetInches);

}  // namespace tolvane
