/*
 * Builds the named rows and messages that report a curve and its place on a route. placeCurve
 * works out stations and points as values, and routeLines later turns them into text in the chosen
 * style. givenCurveDataRows takes the rows of the stored curve and overwrites those for which a
 * better source exists. The message functions word the problems met on the way.
 */
#include "calc/route_report.h"

#include <cstring>

#include "formats/angle_text.h"
#include "formats/decimal_text.h"
#include "formats/feet_inches.h"

namespace tolvane {

namespace {

// Replaces the row's text only if the name matches and a value was given; otherwise the row keeps
// what it had. The text is built by the caller before either test, so it must cope with an empty
// value.
void showGiven(NamedText& row, const char* name, std::optional<Real48> given, std::string text) {
  if (given && std::strcmp(row.name, name) == 0) row.text = std::move(text);
}

// A length worked out in extended precision, in the chosen format; feet-inches
// text is written from its Real48, whose digits are far finer than an inch's
// fraction.
void showWorked(NamedText& row, const char* name, std::optional<Extended> length, TextStyle style) {
  // Compares the characters, since the names are C strings and equal names need not share an
  // address.
  if (std::strcmp(row.name, name) != 0) return;
  if (!length) {
    // Unlike showGiven, a missing length still overwrites the row, so a stored figure does not
    // remain where the working found none.
    row.text = lengthOrDash(std::nullopt, style.feetInches, style.decimalMark, style.precision);
  } else if (style.feetInches) {
    row.text = writeFeetInches(Real48(*length), style.precision);
  } else {
    row.text = FormatDecimal(*length, style.decimalMark, style.precision);
  }
}

std::string decimalText(Real48 value, TextStyle style) {
  return std::string(
      withoutLeadingBlanks(FormatDecimal(value.value(), style.decimalMark, style.precision)));
}

std::string pointText(const std::optional<GridPoint>& point, TextStyle style) {
  if (!point) return "-";
  return "N " + decimalText(point->north, style) + "  E " + decimalText(point->east, style);
}

}  // namespace

// Layers three sources, the later ones winning: the rows from the store, then lengths worked out
// from the knowns, then the values given themselves. The order of the calls in the loop is what
// gives a typed tangent precedence over a worked one.
std::array<NamedText, kCurveDataRows> givenCurveDataRows(const QuantityStore& store,
                                                         const GivenKnowns& given,
                                                         TextStyle style) {
  std::array<NamedText, kCurveDataRows> rows = curveDataRows(store, style);
  const bool feet = style.feetInches;
  const char mark = style.decimalMark;
  const Precision precision = style.precision;
  // Every call is tried on every row and acts on a matching name alone, so the order of the rows
  // does not matter. A name changed in curveDataRows but not here would silently leave the stored
  // text showing.
  for (NamedText& row : rows) {
    if (const std::optional<TangentAndExternal>& worked = given.fromKnowns) {
      showWorked(row, "Tangent", worked->tangent, style);
      showWorked(row, "External", worked->external, style);
    }
    showGiven(row, "Tangent", given.tangent, lengthOrDash(given.tangent, feet, mark, precision));
    showGiven(row, "External", given.external, lengthOrDash(given.external, feet, mark, precision));
    showGiven(row, "Degree (arc)", given.degreeArc,
              decimalOrDash(given.degreeArc, mark, precision));
    showGiven(row, "Degree (chord)", given.degreeChord,
              decimalOrDash(given.degreeChord, mark, precision));
  }
  return rows;
}

// Stations are placed if road.given is set and points if road.frame is set; neither needs the
// other. The first problem ends the work, so when the points fail, stations already placed remain
// in the result beside the problem.
PlacedCurve placeCurve(const QuantityStore& store, std::optional<Real48> tangent,
                       const RoadPlacement& road) {
  PlacedCurve placed;
  placed.texts.form = road.form;
  placed.texts.quadrant = road.quadrant;
  if (road.given) {
    const Result<StationPlacement, RouteProblem> stations =
        placeStations(store, tangent, *road.given, road.station);
    if (!stations) {
      placed.problem = stations.error();
      return placed;
    }
    placed.texts.stations = *stations;
  }
  if (road.frame) {
    const Result<CurvePoints, RouteProblem> points = curvePoints(store, tangent, *road.frame);
    if (!points) {
      placed.problem = points.error();
      return placed;
    }
    placed.texts.points = *points;
  }
  return placed;
}

// Keeps a fixed order: the directions already worded, then stations, then points and bearings. A
// part that was not placed adds no rows, so the number of lines varies.
std::vector<NamedText> routeLines(const RouteTexts& route, TextStyle style) {
  const char mark = style.decimalMark;
  std::vector<NamedText> lines = route.directions;
  if (route.stations) {
    // The PI station can be missing while PC and PT are known; its row is then left out, not
    // dashed.
    if (route.stations->pi) {
      lines.push_back({"PI station", stationText(*route.stations->pi, route.form, mark)});
    }
    lines.push_back({"PC station", stationText(route.stations->pc, route.form, mark)});
    lines.push_back({"PT station", stationText(route.stations->pt, route.form, mark)});
  }
  if (route.points) {
    const CurvePoints& points = *route.points;
    // Here the PI row stays and shows a dash, because frame.pi holds no placed point unless
    // piPlaced is set.
    lines.push_back({"PI", points.piPlaced ? pointText(points.frame.pi, style) : "-"});
    lines.push_back({"PC", pointText(points.pc, style)});
    lines.push_back({"PT", pointText(points.pt, style)});
    lines.push_back({"Centre", pointText(points.centre, style)});
    lines.push_back({"Mid-curve", pointText(points.midCurve, style)});
    // The back bearing is the frame's own azimuth, the one the points were worked from; the
    // forward one comes out of that working. Both are written in the same quadrant form.
    lines.push_back({"Back bearing", bearingText(points.frame.azimuth, route.quadrant, mark)});
    lines.push_back({"Forward bearing", bearingText(points.forwardAzimuth, route.quadrant, mark)});
  }
  return lines;
}

std::string routeProblemMessage(RouteProblem problem) {
  switch (problem) {
    case RouteProblem::AngleNotBelowFullTurn:
      return "Stations need an arc of less than a full turn.";
    case RouteProblem::NoTangent:
      return "A PI needs an arc of less than 180 degrees.";
    case RouteProblem::StationsTooLarge:
      return "The curve's stations reach 10^13 units or beyond.";
    case RouteProblem::IntervalNotPositive:
      return "The interval must be above 0.";
    case RouteProblem::PiTooFar:
      return "The PI lies too far from the PC to be stored.";
    case RouteProblem::TooManyRows:
      break;
  }
  // TooManyRows leaves the switch to reach this line, so a value outside the listed cases also
  // gets a message.
  return "The interval gives more than " + std::to_string(kMaxTableRows) + " rows.";
}

}  // namespace tolvane

namespace tolvane {

// Any problem other than TooLarge gets the message that shows the expected form.
std::string piAtMessage(GridTextProblem problem) {
  if (problem == GridTextProblem::TooLarge) return "The PI is too large to store.";
  return "The PI is not N,E (5000.000,3000.000).";
}

// For points placed by one bearing: a blank gets its own wording, and the rest is shared with the
// back role below.
std::string bearingMessage(BearingProblem problem) {
  if (problem == BearingProblem::Blank) {
    return "The points need the back bearing: 45°30'00\" or N45°30'00\"E.";
  }
  return bearingMessage(problem, BearingRole::Back);
}

std::string bearingMessage(BearingProblem problem, BearingRole role) {
  // Any role but Ahead is worded as back.
  const std::string which = role == BearingRole::Ahead ? "ahead" : "back";
  switch (problem) {
    case BearingProblem::MinutesNotBelow60:
      return "The " + which + " bearing has minutes of 60 or more.";
    case BearingProblem::SecondsNotBelow60:
      return "The " + which + " bearing has seconds of 60 or more.";
    case BearingProblem::AzimuthOutOfRange:
      return "The " + which + " bearing must be at least 0 and below 360 degrees.";
    case BearingProblem::QuadrantOutOfRange:
      return "The " + which + " bearing must have a quadrant angle of 0 to 90 degrees.";
    case BearingProblem::Blank:
      return "The curve needs the " + which + " bearing: 45°30'00\" or N45°30'00\"E.";
    case BearingProblem::NotABearing:
      break;
  }
  return "The " + which +
         " bearing is not an azimuth (45°30'00\") or a quadrant bearing (N45°30'00\"E).";
}

}  // namespace tolvane
