#pragma once

// The one description of a placed curve that every file for other tools is
// written from (LandXML, point files, DXF): the curve as a list of arcs (one
// today; a chain of arcs, compound or reverse, is several, each starting where
// the one before ends), the named and coded points of its stations table and
// of the lines beside it, the unit of its lengths, and whether it lies on the
// survey's grid or in the arc's own frame.
//
// A front builds it from what it already has for its arc and hands it to a
// writer, which gives the whole file as text (or the refusal), so that every
// front saves the same bytes:
//   Result<ExchangeCurve, RouteProblem> curve =
//       exchangeCurve(store, given, road, LengthUnit::Foot, style);
//   Result<std::string, ExchangeRefusal> xml = landXmlFile(*curve, clock);
//   if (!xml) say(exchangeRefusalMessage(xml.error()));
//   else writeWholeFile(path, *xml);
//
// Values are kept as Extended, as worked out, and written by the writers with
// the core's decimal formatting in the style's precision, "." as the mark.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/layout_report.h"
#include "calc/layout_table.h"
#include "formats/station_text.h"
#include "numeric/extended.h"
#include "numeric/real48.h"
#include "numeric/result.h"
#include "solver/known_pairs.h"
#include "solver/quantity_store.h"
#include "solver/route_stations.h"

namespace tolvane {

// The unit the lengths (and so the coordinates and stations) are in; the
// curve's numbers are the same whichever it is, only the file says which.
enum class LengthUnit { Metre, Foot, UsSurveyFoot };

// A point as northing and easting; in the arc's own frame (below) the same
// two axes, with the PC at the origin.
struct ExchangePoint {
  Extended north = 0;
  Extended east = 0;
};

// One arc of the curve, as the curve data and the placed points give it.
// Directions are azimuths in decimal degrees, clockwise from north, 0 up to
// 360: the direction of travel at the arc's start and at its end.
struct ExchangeArc {
  Turn turn = Turn::Right;  // right is clockwise seen from above
  Extended radius = 0;
  Extended length = 0;  // the arc
  Extended chord = 0;
  Extended delta = 0;                // the central angle, decimal degrees
  std::optional<Extended> tangent;   // below 180 degrees only
  std::optional<Extended> external;  // below 180 degrees only
  Extended midOrdinate = 0;          // the versine
  Extended dirStart = 0;
  Extended dirEnd = 0;
  Extended staStart = 0;  // the station of its start (the PC for the first arc)
  ExchangePoint start;    // PC
  ExchangePoint center;
  ExchangePoint end;                // PT
  std::optional<ExchangePoint> pi;  // where the end tangents meet: below 180 degrees
};

// A tangent as a straight line, where it is known: from an arc's start to its
// PI (the back tangent) and from the PI to its end (the ahead tangent).
struct ExchangeLine {
  const char* name;  // "Back tangent", "Ahead tangent"
  ExchangePoint start;
  ExchangePoint end;
  Extended direction = 0;  // azimuth, decimal degrees
  Extended length = 0;
};

// A named, coded point to stake: each row of the stations table, the
// centre, and each row's point on every line beside the curve.
//   the PC:           name "50+84.98", code "PC"
//   a station:        name "51+00.00", code "51+00.00"
//   the centre:       name "CC", code "CC"
//   on the line -3.5: name "51+00.00 -3.5", code "51+00.00 -3.5"; its PC's code "PC -3.5"
// Between arcs of a chain the code is PCC (compound) or PRC (reverse).
struct ExchangeStationPoint {
  std::string name;
  std::string code;
  ExchangePoint point;
  std::optional<Extended> station;  // nothing for the centre
  std::optional<Real48> offset;     // the line's offset; nothing on the centreline
};

struct ExchangeCurve {
  std::vector<ExchangeArc> arcs;
  std::vector<ExchangeLine> tangents;
  std::vector<ExchangeStationPoint> points;
  LengthUnit unit = LengthUnit::Metre;
  // False where the curve has no place on the grid (no PI's or PC's N,E and
  // bearing): then it lies in the arc's own frame, the PC at N 0 E 0 with the
  // back tangent due north, and the files that need the grid refuse it.
  bool hasCoordinates = false;
  Extended staStart = 0;  // the station of the first arc's start
  Extended length = 0;    // the sum of the arcs
  StationForm form;       // how the stations' names are written
  TextStyle style;        // the precision its numbers are written in
};

// What a front has for one arc on its road. Without stations the PC is at
// station 0 (a plain number); without an interval the stations table's rows
// are the PC and the PT alone; without points the arc is in its own frame,
// turning as `turn` says.
struct ExchangeRoad {
  std::optional<StationPlacement> stations;
  StationForm form{};
  std::optional<CurvePoints> points;
  std::vector<OffsetLine> offsetLines{};
  std::optional<Real48> interval;
  Turn turn = Turn::Right;
};

// One arc as placed at `points`, starting at station `staStart`: its numbers
// from the store, its tangent and external as the curve data gives them from
// the knowns (`given`), and its PI where the points placed one. A chain's
// arcs are each made so (chain_exchange.h).
[[nodiscard]] ExchangeArc exchangeArc(const QuantityStore& store, const GivenKnowns& given,
                                      const CurvePoints& points, Real48 staStart,
                                      const TextStyle& style);

// The road of a stations table as a front keeps it (its Stations tab's
// TableRoad, and the interval it was made at), turning as its points do.
[[nodiscard]] ExchangeRoad exchangeRoadOf(const TableRoad& road, Real48 interval) noexcept;

// The length unit a curve's lengths are taken to be in when no unit is
// chosen: feet for feet-inches text or 100-unit stations (50+84.98), else
// metres (1+234.567, or plain numbers).
[[nodiscard]] LengthUnit impliedLengthUnit(bool feetInches, StationForm form) noexcept;

// The description of a solved arc (below a full turn) on its road: the arc
// from the store, its tangent and external as the curve data gives them from
// the knowns (`given`), its points as placed, the stations table's rows at
// the interval. What stops the stations or the rows (an arc of a full turn,
// too many rows) is the stations table's own problem.
[[nodiscard]] Result<ExchangeCurve, RouteProblem> exchangeCurve(const QuantityStore& store,
                                                                const GivenKnowns& given,
                                                                const ExchangeRoad& road,
                                                                LengthUnit unit, TextStyle style);

// Why a file cannot be written from the curve.
enum class ExchangeRefusal {
  NoCoordinates,  // the format needs the curve on the grid: a PI's (or PC's) N,E and a bearing
};

// The window's words for a refusal, one sentence:
//   "LandXML and point files need the curve's coordinates: give the PI's N,E and the
//    back bearing."
[[nodiscard]] std::string exchangeRefusalMessage(ExchangeRefusal refusal);

// The moment a file says it was written, in seconds since 1970 (UTC): the
// clock's, or SOURCE_DATE_EPOCH's where that is set to a whole number, so
// that builds and tests can compare the bytes.
[[nodiscard]] std::int64_t exchangeClock();

// The curve as a LandXML 1.2 file: its Units, an Alignment whose CoordGeom has
// a Curve per arc, the tangents as Lines of a PlanFeature, and the station
// points as CgPoints; dated `secondsSince1970` (UTC). Needs coordinates.
[[nodiscard]] Result<std::string, ExchangeRefusal> landXmlFile(const ExchangeCurve& curve,
                                                               std::int64_t secondsSince1970);

// The two orders data collectors import point files in: point number,
// northing, easting, elevation (left empty), description; or easting before
// northing.
enum class PointsOrder { Pnezd, Penzd };

// The station points as CSV lines, numbered from `firstNumber`, the code as
// the description. Needs coordinates.
//   1,4926.42750,2926.42750,,PC
[[nodiscard]] Result<std::string, ExchangeRefusal> pointsFile(const ExchangeCurve& curve,
                                                              PointsOrder order,
                                                              std::int64_t firstNumber = 1);

}  // namespace tolvane
