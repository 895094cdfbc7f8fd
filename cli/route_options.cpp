#include "cli/route_options.h"

#include <string>

#include "calc/calculator.h"
#include "cli/quoted_text.h"
#include "cli/route_words.h"
#include "cli/solve_request.h"
#include "formats/decimal_text.h"
#include "numeric/real48_fit.h"

namespace tolvane::cli {

const char kRouteHelp[] =
    "\n"
    "Curves on a road: NAME may also be tangent, external, degree-arc (the angle\n"
    "that 100 units of arc subtend) or degree-chord (that a 100-unit chord\n"
    "subtends). Any two different names that fix one arc are solved; radius,\n"
    "degree-arc and degree-chord each fix the radius, so two of them are refused.\n"
    "Tangent and external need an angle below 180 degrees. Where two arcs fit the\n"
    "pair (tangent and versine) the flatter is given. An angle (angle, degree-arc,\n"
    "degree-chord, the bearing) is decimal degrees or degrees, minutes and\n"
    "seconds: 45°49'45\", 45°49'45.5\", 45°49', 45d49m45s or 45d49.5m. A value\n"
    "given shows as given in its row, every other value to all its digits.\n"
    "\n"
    "  --major    the arc above 180 degrees of a chord with a radius or a degree of\n"
    "             curve\n"
    "  --pc STATION\n"
    "             the station of the PC: 50+84.98 (100 units a station), 1+234.567\n"
    "             (1000 units) or a plain number; prints the curve data and the PI,\n"
    "             PC and PT stations (PC = PI - Tangent, PT = PC + Arc), written as\n"
    "             STATION is, in decimal even with --feet\n"
    "  --pi STATION\n"
    "             the station of the PI instead\n"
    "  --interval LENGTH\n"
    "             after an empty line, the stakeout at the PC, at every whole\n"
    "             multiple of LENGTH of station between the PC and the PT, and at the\n"
    "             PT: station, arc from the PC, deflection from the back tangent in\n"
    "             degrees and in DMS, chord from the PC and chord from the previous\n"
    "             station (subchord); LENGTH is decimal, above 0, at most 100000 rows\n"
    "  --pi-at N,E\n"
    "             the PI's northing and easting: adds the PC, PT, centre and\n"
    "             mid-curve points, the back and forward bearings, and northing and\n"
    "             easting to every station; needs --bearing and --turn\n"
    "  --bearing AZIMUTH\n"
    "             the direction of travel on the back tangent, PC toward PI: an\n"
    "             azimuth clockwise from north (45, 45°00'00\") or a quadrant bearing\n"
    "             (N45°00'00\"E, S30dW)\n"
    "  --turn left|right\n"
    "             the way the curve turns\n"
    "\n"
    "With --interval, --csv prints the stakeout alone: station, arc, deflection,\n"
    "deflection_dms, chord, subchord (and northing, easting). A PI, its points and\n"
    "bearings need an angle below 180 degrees, stations one below 360.\n"
    "\n"
    "Examples:\n"
    "  tolvane-calc --more degree-arc=7d09m43.1s angle=45d49m45s\n"
    "  tolvane-calc --pc 50+84.98 --interval 100 degree-arc=7d09m43.1s angle=45d49m45s\n"
    "  tolvane-calc --pi 1+234.567 --interval 20 --pi-at 5000,3000 --bearing 45 \\\n"
    "               --turn right radius=300 angle=38d15m20s\n"
    "  tolvane-calc --major radius=5729.58 chord=1000\n";

namespace {

// In the order of the knowns; the five as solve_request.h names them.
constexpr std::string_view kNewNames[] = {"tangent", "external", "degree-arc", "degree-chord"};

char lowered(char c) noexcept {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalsIgnoringCase(std::string_view text, std::string_view lowerCase) noexcept {
  if (text.size() != lowerCase.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (lowered(text[i]) != lowerCase[i]) return false;
  }
  return true;
}

Reason quotedReason(std::string_view before, std::string_view text, std::string_view after) {
  Reason reason{std::string(before)};
  appendQuoted(reason.text, text);
  reason.text += after;
  return reason;
}

Reason once(std::string_view what) {
  return Reason{"one " + std::string(what) + ", once"};
}

Parsed<Station> readStationOption(std::string_view text, char decimalMark) {
  const Result<Station, StationProblem> station = readStation(text, decimalMark);
  if (station) return *station;
  switch (station.error()) {
    case StationProblem::DigitsAfterPlus:
      return quotedReason("the station ", text,
                          " needs two digits after \"+\" (50+84.98) or three (1+234.567)");
    case StationProblem::TooLarge:
      return quotedReason("the station ", text, " is too large: stations stay below 10^13");
    case StationProblem::Blank:
    case StationProblem::NotAStation:
      break;
  }
  return quotedReason("the station ", text, " is not a station (50+84.98, 1+234.567 or a number)");
}

Parsed<Real48> readInterval(std::string_view text, char decimalMark) {
  const std::optional<long double> value = parseDecimal(text, decimalMark);
  if (!value) return quotedReason("the interval ", text, " is not a number");
  const std::optional<Real48> stored = fitReal48(*value);
  if (!stored) return quotedReason("the interval ", text, " is too large to store");
  if (!(stored->value() > 0)) return Reason{routeProblemText(RouteProblem::IntervalNotPositive)};
  return *stored;
}

Parsed<NorthEast> readPiAt(std::string_view text, char decimalMark) {
  const Result<NorthEast, GridTextProblem> point = readNorthEast(text, decimalMark);
  if (point) return *point;
  if (point.error() == GridTextProblem::TooLarge) {
    return quotedReason("--pi-at ", text, " is too large to store");
  }
  return quotedReason("--pi-at ", text, " is not N,E (5000.000,3000.000)");
}

Parsed<Bearing> readBearingOption(std::string_view text, char decimalMark) {
  const Result<Bearing, BearingProblem> bearing = readBearing(text, decimalMark);
  if (bearing) return *bearing;
  switch (bearing.error()) {
    case BearingProblem::MinutesNotBelow60:
      return quotedReason("the bearing ", text, " has minutes of 60 or more");
    case BearingProblem::SecondsNotBelow60:
      return quotedReason("the bearing ", text, " has seconds of 60 or more");
    case BearingProblem::AzimuthOutOfRange:
      return quotedReason("the bearing ", text, " must be at least 0 and below 360 degrees");
    case BearingProblem::QuadrantOutOfRange:
      return quotedReason("the bearing ", text, " has a quadrant angle above 90 degrees");
    case BearingProblem::Blank:
    case BearingProblem::NotABearing:
      break;
  }
  return quotedReason("the bearing ", text,
                      " is not an azimuth (45°30'00\") or a quadrant bearing (N45°30'00\"E)");
}

// The first option given that a batch cannot take, or nullptr.
const char* batchRefuses(const RouteOptions& route) noexcept {
  if (route.given) return *route.given == StationGiven::Pc ? "--pc" : "--pi";
  if (route.intervalText) return "--interval";
  if (route.piAtText) return "--pi-at";
  if (route.bearingText) return "--bearing";
  if (route.turn) return "--turn";
  return nullptr;
}

}  // namespace

bool isRouteOption(std::string_view option) noexcept {
  return option == "--major" || routeTakesArgument(option);
}

bool routeTakesArgument(std::string_view option) noexcept {
  return option == "--pc" || option == "--pi" || option == "--interval" || option == "--pi-at" ||
         option == "--bearing" || option == "--turn";
}

Parsed<RouteOptions> withRouteOption(RouteOptions options, std::string_view option,
                                     const char* argument) {
  if (option == "--major") {
    options.major = true;
    return options;
  }
  if (argument == nullptr) {
    if (option == "--interval") return Reason{"--interval needs a LENGTH"};
    if (option == "--pi-at") return Reason{"--pi-at needs N,E"};
    if (option == "--bearing") return Reason{"--bearing needs an AZIMUTH"};
    if (option == "--turn") return Reason{"--turn needs left or right"};
    return Reason{std::string(option) + " needs a STATION"};
  }
  const std::string_view text = argument;
  if (option == "--pc" || option == "--pi") {
    if (options.given) return once("station at a time: --pc or --pi");
    options.given = option == "--pc" ? StationGiven::Pc : StationGiven::Pi;
    options.stationText = text;
  } else if (option == "--interval") {
    if (options.intervalText) return once("interval at a time: --interval LENGTH");
    options.intervalText = text;
  } else if (option == "--pi-at") {
    if (options.piAtText) return once("PI point at a time: --pi-at N,E");
    options.piAtText = text;
  } else if (option == "--bearing") {
    if (options.bearingText) return once("bearing at a time: --bearing AZIMUTH");
    options.bearingText = text;
  } else {
    if (options.turn) return once("turn at a time: --turn left or right");
    if (equalsIgnoringCase(text, "left")) {
      options.turn = Turn::Left;
    } else if (equalsIgnoringCase(text, "right")) {
      options.turn = Turn::Right;
    } else {
      return quotedReason("--turn needs left or right, got ", text, "");
    }
  }
  return options;
}

Parsed<CheckedOptions> checkRouteOptions(RouteOptions route, LayoutOptions layout, bool batch,
                                         char decimalMark) {
  if (const char* refused = batch ? batchRefuses(route) : nullptr) {
    return Reason{std::string(refused) + " cannot be used with --batch"};
  }
  if (route.intervalText && !route.given) return Reason{"--interval needs --pc or --pi"};
  if (route.piAtText && (!route.bearingText || !route.turn)) {
    return Reason{"--pi-at needs --bearing and --turn"};
  }
  if (!route.piAtText && route.bearingText) return Reason{"--bearing needs --pi-at"};
  if (!route.piAtText && route.turn) return Reason{"--turn needs --pi-at"};
  if (route.given && !route.intervalText && layout.csv && layout.table == LayoutTable::None) {
    return Reason{"--csv needs --ordinates, --stakeout or --interval"};
  }
  if (route.intervalText) {
    if (layout.table != LayoutTable::None) {
      return Reason{"one table at a time: --ordinates, --stakeout or --interval, once"};
    }
    if (layout.csv && layout.curveData) return Reason{"--csv prints the table alone, not --more"};
    route.csv = layout.csv;
    layout.csv = false;
  }
  if (route.given) {
    const Parsed<Station> station = readStationOption(route.stationText, decimalMark);
    if (!station) return Reason{station.reason()};
    route.station = *station;
  }
  if (route.intervalText) {
    const Parsed<Real48> interval = readInterval(*route.intervalText, decimalMark);
    if (!interval) return Reason{interval.reason()};
    route.interval = *interval;
  }
  if (route.piAtText) {
    const Parsed<NorthEast> piAt = readPiAt(*route.piAtText, decimalMark);
    if (!piAt) return Reason{piAt.reason()};
    route.piAt = *piAt;
    const Parsed<Bearing> bearing = readBearingOption(*route.bearingText, decimalMark);
    if (!bearing) return Reason{bearing.reason()};
    route.bearing = *bearing;
  }
  return CheckedOptions{route, layout};
}

std::optional<Known> knownNamed(std::string_view name) noexcept {
  if (const std::optional<Quantity> q = quantityNamed(name)) return knownOf(*q);
  for (std::size_t i = 0; i < std::size(kNewNames); ++i) {
    if (equalsIgnoringCase(name, kNewNames[i])) return kAllKnowns[kQuantityCount + i];
  }
  return std::nullopt;
}

const char* knownOnCommandLine(Known known) noexcept {
  if (const std::optional<Quantity> q = storedQuantity(known)) return nameOnCommandLine(*q);
  return kNewNames[static_cast<std::size_t>(known) - kQuantityCount].data();
}

Parsed<KnownEntry> parseCurveKnown(std::string_view field) {
  const std::size_t equals = field.find('=');
  if (equals == std::string_view::npos) return quotedReason("expected NAME=VALUE, got ", field, "");
  const std::string_view name = field.substr(0, equals);
  const std::optional<Known> known = knownNamed(name);
  if (!known) {
    return quotedReason("unknown name ", name,
                        " (names: angle, arc, radius, chord, versine, tangent, external, "
                        "degree-arc, degree-chord)");
  }
  const KnownEntry entry{*known, field.substr(equals + 1)};
  if (entry.text.size() > kBoxTextLimit) {
    return Reason{std::string("the ") + knownOnCommandLine(entry.known) + " value is " +
                  std::to_string(entry.text.size()) + " characters long; a box holds at most " +
                  std::to_string(kBoxTextLimit)};
  }
  return entry;
}

Parsed<CurveRequest> parseCurveRequest(std::string_view first, std::string_view second,
                                       ArcChoice choice) {
  const Parsed<KnownEntry> firstKnown = parseCurveKnown(first);
  if (!firstKnown) return Reason{firstKnown.reason()};
  const Parsed<KnownEntry> secondKnown = parseCurveKnown(second);
  if (!secondKnown) return Reason{secondKnown.reason()};
  const Result<void, PairRejection> names =
      checkPair(firstKnown->known, secondKnown->known, choice);
  if (!names) return Reason{pairRejectionText(names.error())};
  return CurveRequest{*firstKnown, *secondKnown, choice};
}

bool takesCurveSolve(const CurveRequest& request, const RouteOptions& route,
                     char decimalMark) noexcept {
  if (route.placesStations() || route.placesPoints() || request.choice == ArcChoice::Major) {
    return true;
  }
  for (const KnownEntry& entry : {request.first, request.second}) {
    if (!storedQuantity(entry.known)) return true;
    if (entry.known == Known::Angle && isDmsText(entry.text, decimalMark)) return true;
  }
  return false;
}

}  // namespace tolvane::cli
