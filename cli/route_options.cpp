/*
 * Takes the options that place a curve on a road or a grid from words on the command line to
 * checked values. It works in two stages: withRouteOption stores one option at a time, mostly as
 * unread text, and checkRouteOptions, called once all are stored, refuses those that do not go
 * together and reads the rest. Options may therefore come in any order. The first problem met ends
 * the work and comes back as a UsageError. The later functions read the two name=value fields of a
 * curve, tell whether they need the curve solve, and gather its directions.
 */
#include "cli/route_options.h"

#include <array>
#include <string>

#include "calc/calculator.h"
#include "calc/offset_lines.h"
#include "calc/table_step.h"
#include "cli/options.h"
#include "cli/solve_request.h"

namespace tolvane::cli {

namespace {

// Copies the text into the error, which can then outlive the argument it quotes.
UsageError usage(UsageCode code, std::string_view text = {}) {
  return UsageError{code, std::string(text)};
}

Parsed<Station> readStationOption(std::string_view text, char decimalMark) {
  const Result<Station, StationProblem> station = readStation(text, decimalMark);
  if (station) return *station;
  switch (station.error()) {
    case StationProblem::DigitsAfterPlus:
      return fail(usage(UsageCode::StationDigitsAfterPlus, text));
    case StationProblem::TooLarge:
      return fail(usage(UsageCode::StationTooLarge, text));
    // Blank text gets the same error as text that is no station. The case is written out, with no
    // default, so that a compiler can warn when a new StationProblem is not handled here.
    case StationProblem::Blank:
    case StationProblem::NotAStation:
      break;
  }
  return fail(usage(UsageCode::NotAStation, text));
}

Parsed<Real48> readIntervalOption(std::string_view text, char decimalMark) {
  const Result<Real48, IntervalFault> interval = readInterval(text, decimalMark);
  if (interval) return *interval;
  switch (interval.error().code) {
    case IntervalFault::Code::NotANumber:
      return fail(usage(UsageCode::IntervalNotANumber, text));
    case IntervalFault::Code::TooLarge:
      return fail(usage(UsageCode::IntervalTooLarge, text));
    case IntervalFault::Code::NotPositive:
      break;
  }
  return fail(usage(UsageCode::IntervalNotPositive));
}

Parsed<Real48> readDegreeBaseOption(std::string_view text, char decimalMark) {
  const Result<Real48, DegreeBaseFault> base = readDegreeBase(text, decimalMark);
  if (base) return *base;
  switch (base.error().code) {
    case DegreeBaseFault::Code::NotANumber:
      return fail(usage(UsageCode::DegreeBaseNotANumber, text));
    case DegreeBaseFault::Code::TooLarge:
      return fail(usage(UsageCode::DegreeBaseTooLarge, text));
    case DegreeBaseFault::Code::TooSmall:
      return fail(usage(UsageCode::DegreeBaseTooSmall, text));
    case DegreeBaseFault::Code::NotPositive:
      break;
  }
  return fail(usage(UsageCode::DegreeBaseNotPositive, text));
}

// The error of an option's text, naming the option where it is not the one
// the words name by default (--pi-at, --bearing).
UsageError about(UsageCode code, std::string_view text, std::string_view option) {
  UsageError error = usage(code, text);
  if (option != "--pi-at" && option != "--bearing") error.option = std::string(option);
  return error;
}

// Serves each option that takes a single grid point; the option's name plays no part in the
// reading and only goes into the error.
Parsed<NorthEast> readPointOption(std::string_view text, char decimalMark,
                                  std::string_view option = "--pi-at") {
  const Result<NorthEast, GridTextProblem> point = readNorthEast(text, decimalMark);
  if (point) return *point;
  if (point.error() == GridTextProblem::TooLarge) {
    return fail(about(UsageCode::NorthEastTooLarge, text, option));
  }
  return fail(about(UsageCode::NotNorthEast, text, option));
}

Parsed<Bearing> readBearingOption(std::string_view text, char decimalMark,
                                  std::string_view option = "--bearing") {
  const Result<Bearing, BearingProblem> bearing = readBearing(text, decimalMark);
  if (bearing) return *bearing;
  switch (bearing.error()) {
    case BearingProblem::MinutesNotBelow60:
      return fail(about(UsageCode::BearingMinutes, text, option));
    case BearingProblem::SecondsNotBelow60:
      return fail(about(UsageCode::BearingSeconds, text, option));
    case BearingProblem::AzimuthOutOfRange:
      return fail(about(UsageCode::AzimuthOutOfRange, text, option));
    case BearingProblem::QuadrantOutOfRange:
      return fail(about(UsageCode::QuadrantOutOfRange, text, option));
    case BearingProblem::Blank:
    case BearingProblem::NotABearing:
      break;
  }
  return fail(about(UsageCode::NotABearing, text, option));
}

// Which options go together to place the curve or give its angle: the three
// points alone, else a point (one of --pi-at and --pc-at) with its
// direction, and the two bearings with or without a point.
Parsed<bool> checkDirections(const RouteOptions& route) {
  // Three points fix the curve and its turn by themselves, so both other points are required and
  // each further direction is refused. Success is the value true in each case; the caller looks
  // only for an error.
  if (route.ptAtText) {
    if (!route.pcAtText || !route.piAtText) return fail(usage(UsageCode::PtNeedsPcAndPi));
    if (route.bearingText) return fail(usage(UsageCode::NotWithThreePoints, "--bearing"));
    if (route.aheadBearingText) {
      return fail(usage(UsageCode::NotWithThreePoints, "--ahead-bearing"));
    }
    if (route.turn) return fail(usage(UsageCode::NotWithThreePoints, "--turn"));
    return true;
  }
  // No --pt-at from here on, so the PC and the PI would be two rival places for one curve.
  if (route.pcAtText && route.piAtText) return fail(usage(UsageCode::TwoPlaces));
  if (route.aheadBearingText && !route.bearingText)
    return fail(usage(UsageCode::AheadNeedsBearing));
  // One bearing gives a line but not which way the curve leaves it; a turn or a second bearing
  // settles that. So --pi-at with --bearing alone is refused below, and passes once --turn or
  // --ahead-bearing is added.
  const bool directed = route.bearingText && (route.turn || route.aheadBearingText);
  if (route.piAtText && !directed) return fail(usage(UsageCode::PointsNeedDirection));
  if (route.pcAtText && !directed) return fail(usage(UsageCode::PcAtNeedsDirection));
  // Two bearings give the curve with no point; a bearing alone or a turn
  // only places one.
  if (route.aheadBearingText) return true;
  if (!route.placesPoints() && route.bearingText) {
    return fail(usage(UsageCode::NeedsPiAt, "--bearing"));
  }
  // Offsets need the turn, to tell the side of the centre, with points or without.
  if (!route.placesPoints() && route.turn && !route.offsetText) {
    return fail(usage(UsageCode::NeedsPiAt, "--turn"));
  }
  return true;
}

Parsed<std::vector<Real48>> readOffsetsOption(std::string_view text, char decimalMark) {
  const Result<std::vector<Real48>, OffsetTextFault> offsets = readOffsets(text, decimalMark);
  if (offsets) return *offsets;
  switch (offsets.error().code) {
    case OffsetTextFault::Code::NotANumber:
      // Quotes the text the fault carries, where the error for a blank list below quotes the whole
      // argument.
      return fail(usage(UsageCode::OffsetNotANumber, offsets.error().text));
    case OffsetTextFault::Code::TooLarge:
      return fail(usage(UsageCode::OffsetTooLarge, offsets.error().text));
    case OffsetTextFault::Code::Twice:
      return fail(usage(UsageCode::OffsetTwice, offsets.error().text));
    case OffsetTextFault::Code::TooMany:
      // Carries the limit instead of a text, so that the message can tell how many offsets are
      // allowed.
      return fail(UsageError{UsageCode::TooManyOffsets, {}, kMaxOffsets});
    case OffsetTextFault::Code::Blank:
      break;
  }
  return fail(usage(UsageCode::NoOffset, text));
}

// Reads the same north-east text as readPointOption but has error codes of its own, so a bad point
// is reported as one of --through.
Parsed<GridPoint> readThroughPoint(std::string_view text, char decimalMark) {
  const Result<NorthEast, GridTextProblem> point = readNorthEast(text, decimalMark);
  if (point) return GridPoint{point->north, point->east};
  if (point.error() == GridTextProblem::TooLarge) {
    return fail(usage(UsageCode::ThroughTooLarge, text));
  }
  return fail(usage(UsageCode::ThroughNotNorthEast, text));
}

// The first option given that --through leaves no room for, or nullptr.
const char* throughRefuses(const RouteOptions& route) noexcept {
  // An empty optional compares unequal to Pi, so this is false when no station was given. --pc,
  // --interval, --offset and --degree-base are not tested here, which is what lets them go with
  // --through. Where several options conflict, the order of the tests decides which one is named.
  if (route.given == StationGiven::Pi) return "--pi";
  if (route.piAtText) return "--pi-at";
  if (route.bearingText) return "--bearing";
  if (route.turn) return "--turn";
  if (route.major) return "--major";
  if (route.aheadBearingText) return "--ahead-bearing";
  if (route.pcAtText) return "--pc-at";
  if (route.ptAtText) return "--pt-at";
  return nullptr;
}

// Returns the route with its three points read. Conflicts are reported before a wrong count, and a
// wrong count before a text that cannot be read.
Parsed<RouteOptions> checkThrough(RouteOptions route, char decimalMark) {
  if (const char* refused = throughRefuses(route)) {
    return fail(usage(UsageCode::ThroughConflict, refused));
  }
  // The count must match exactly, since the loop below indexes throughTexts without a check of its
  // own. The error carries the number given, so two --through options report 2.
  if (route.throughTexts.size() != kThroughPointCount) {
    return fail(UsageError{UsageCode::ThroughCount, {}, route.throughTexts.size()});
  }
  std::array<GridPoint, kThroughPointCount> points{};
  for (std::size_t i = 0; i < kThroughPointCount; ++i) {
    const Parsed<GridPoint> point = readThroughPoint(route.throughTexts[i], decimalMark);
    if (!point) return fail(point.error());
    points[i] = *point;
  }
  route.through = ThroughPoints{points[0], points[1], points[2]};
  return route;
}

// The first option given that a batch cannot take, or nullptr.
const char* batchRefuses(const RouteOptions& route) noexcept {
  // Only --major and --degree-base are absent from these tests, so a batch takes those two. A new
  // option that a batch cannot take needs a line here.
  if (route.given) return *route.given == StationGiven::Pc ? "--pc" : "--pi";
  if (route.intervalText) return "--interval";
  if (route.piAtText) return "--pi-at";
  if (route.bearingText) return "--bearing";
  if (route.turn) return "--turn";
  if (route.offsetText) return "--offset";
  if (route.passesThrough()) return "--through";
  if (route.aheadBearingText) return "--ahead-bearing";
  if (route.pcAtText) return "--pc-at";
  if (route.ptAtText) return "--pt-at";
  return nullptr;
}

}  // namespace

bool isRouteOption(std::string_view option) noexcept {
  return option == "--major" || routeTakesArgument(option);
}

// Keep in step with withRouteOption: a name added here without a branch there would fall into its
// last branch and have its argument read as a turn.
bool routeTakesArgument(std::string_view option) noexcept {
  return option == "--pc" || option == "--pi" || option == "--interval" || option == "--pi-at" ||
         option == "--bearing" || option == "--turn" || option == "--offset" ||
         option == "--through" || option == "--ahead-bearing" || option == "--pc-at" ||
         option == "--pt-at" || option == "--degree-base";
}

// Works on its own copy of the options, so a failure leaves the caller's as they were. Expects a
// name that isRouteOption accepts, because any name it does not know is handled as --turn.
Parsed<RouteOptions> withRouteOption(RouteOptions options, std::string_view option,
                                     const char* argument) {
  // Needs no argument and may be repeated, as setting the flag again changes nothing; hence it
  // comes before the test for a null argument.
  if (option == "--major") {
    options.major = true;
    return options;
  }
  if (argument == nullptr) return fail(usage(UsageCode::RouteNeedsArgument, option));
  const std::string_view text = argument;
  const UsageError twice = usage(UsageCode::RouteOptionTwice, option);
  // Both options share one field, so --pc followed by --pi is refused as a repeat that names --pi.
  if (option == "--pc" || option == "--pi") {
    if (options.given) return fail(twice);
    options.given = option == "--pc" ? StationGiven::Pc : StationGiven::Pi;
    options.stationText = text;
  } else if (option == "--interval") {
    if (options.intervalText) return fail(twice);
    options.intervalText = text;
  } else if (option == "--pi-at") {
    if (options.piAtText) return fail(twice);
    options.piAtText = text;
  } else if (option == "--through") {
    // The one option with an argument that may be repeated; checkThrough counts the points later.
    options.throughTexts.push_back(text);
  } else if (option == "--bearing") {
    if (options.bearingText) return fail(twice);
    options.bearingText = text;
  } else if (option == "--offset") {
    if (options.offsetText) return fail(twice);
    options.offsetText = text;
  } else if (option == "--ahead-bearing") {
    if (options.aheadBearingText) return fail(twice);
    options.aheadBearingText = text;
  } else if (option == "--pc-at") {
    if (options.pcAtText) return fail(twice);
    options.pcAtText = text;
  } else if (option == "--pt-at") {
    if (options.ptAtText) return fail(twice);
    options.ptAtText = text;
  } else if (option == "--degree-base") {
    if (options.degreeBaseText) return fail(twice);
    options.degreeBaseText = text;
  } else {
    // What remains is --turn. Its word is read at once, as it does not depend on the decimal mark;
    // LEFT and left mean the same.
    if (options.turn) return fail(twice);
    if (equalsIgnoringCase(text, "left")) {
      options.turn = Turn::Left;
    } else if (equalsIgnoringCase(text, "right")) {
      options.turn = Turn::Right;
    } else {
      return fail(usage(UsageCode::NotATurn, text));
    }
  }
  return options;
}

namespace {

// The options with the texts that fix or place the curve read, once the
// options are known to go together.
Parsed<RouteOptions> readRouteTexts(RouteOptions route, char decimalMark) {
  // Each value is set only if its text was given and otherwise keeps what it held. With several
  // bad texts the first in this order is reported: a bad --pi-at hides a bad --bearing.
  if (route.degreeBaseText) {
    const Parsed<Real48> base = readDegreeBaseOption(*route.degreeBaseText, decimalMark);
    if (!base) return fail(base.error());
    route.degreeBase = *base;
  }
  if (route.piAtText) {
    const Parsed<NorthEast> piAt = readPointOption(*route.piAtText, decimalMark);
    if (!piAt) return fail(piAt.error());
    route.piAt = *piAt;
  }
  if (route.pcAtText) {
    const Parsed<NorthEast> pcAt = readPointOption(*route.pcAtText, decimalMark, "--pc-at");
    if (!pcAt) return fail(pcAt.error());
    route.pcAt = *pcAt;
  }
  if (route.ptAtText) {
    const Parsed<NorthEast> ptAt = readPointOption(*route.ptAtText, decimalMark, "--pt-at");
    if (!ptAt) return fail(ptAt.error());
    route.ptAt = *ptAt;
  }
  if (route.bearingText) {
    const Parsed<Bearing> bearing = readBearingOption(*route.bearingText, decimalMark);
    if (!bearing) return fail(bearing.error());
    route.bearing = *bearing;
  }
  if (route.offsetText) {
    const Parsed<std::vector<Real48>> offsets = readOffsetsOption(*route.offsetText, decimalMark);
    if (!offsets) return fail(offsets.error());
    route.offsets = *offsets;
  }
  if (route.aheadBearingText) {
    const Parsed<Bearing> ahead =
        readBearingOption(*route.aheadBearingText, decimalMark, "--ahead-bearing");
    if (!ahead) return fail(ahead.error());
    route.aheadBearing = *ahead;
  }
  return route;
}

}  // namespace

// Checks how the options combine before it reads the station, interval and other values, so a
// wrong combination is reported even if one of those texts is bad too. Only the points of
// --through are read earlier. The returned layout differs from the one passed in when an interval
// was given.
Parsed<CheckedOptions> checkRouteOptions(RouteOptions route, LayoutOptions layout, bool batch,
                                         char decimalMark) {
  if (const char* refused = batch ? batchRefuses(route) : nullptr) {
    return fail(usage(UsageCode::NotInBatch, refused));
  }
  if (route.passesThrough()) {
    Parsed<RouteOptions> through = checkThrough(route, decimalMark);
    if (!through) return fail(through.error());
    // The later checks run on this route as well. checkDirections lets it pass, because
    // checkThrough has already refused each option that it tests.
    route = *through;
  }
  // Together with the test below that offsets need an interval, this makes --offset depend on a
  // station too.
  if (route.intervalText && !route.given) return fail(usage(UsageCode::IntervalNeedsStation));
  const Parsed<bool> directions = checkDirections(route);
  if (!directions) return fail(directions.error());
  if (route.offsetText && !route.intervalText) return fail(usage(UsageCode::OffsetNeedsInterval));
  // The turn tells the side of the centre; two bearings and three points of
  // either kind give it themselves.
  if (route.offsetText && !route.turn && !route.passesThrough() && !route.givesAngle()) {
    return fail(usage(UsageCode::OffsetNeedsTurn));
  }
  // With a station the tables on a road are on offer too.
  if (route.given && !route.intervalText && layout.csv && layout.table == nullptr) {
    UsageError error = usage(UsageCode::CsvNeedsTable);
    error.onRoad = true;
    return fail(std::move(error));
  }
  if (route.intervalText) {
    // Must come before layout.table is set below, or the table of stations would itself count as
    // the second table.
    if (layout.table != nullptr) {
      UsageError error = usage(UsageCode::OneTable);
      error.onRoad = true;
      return fail(std::move(error));
    }
    if (layout.csv && layout.curveData) return fail(usage(UsageCode::CsvAlone));
  }
  if (route.given) {
    const Parsed<Station> station = readStationOption(route.stationText, decimalMark);
    if (!station) return fail(station.error());
    route.station = *station;
  }
  if (route.intervalText) {
    const Parsed<Real48> interval = readIntervalOption(*route.intervalText, decimalMark);
    if (!interval) return fail(interval.error());
    // The layout keeps this address, so what describe returns has to outlive it.
    layout.table = &describe(LayoutTable::Stations);
    layout.stepText = *route.intervalText;
    layout.step = *interval;
  }
  // The route is moved from here; anything needed later must come from the result.
  const Parsed<RouteOptions> read = readRouteTexts(std::move(route), decimalMark);
  if (!read) return fail(read.error());
  return CheckedOptions{*read, layout};
}

// Tries the names of the quantities first, then those of all knowns, so a word that fits both
// gives the quantity's known.
std::optional<Known> knownNamed(std::string_view name) noexcept {
  if (const std::optional<Quantity> q = quantityNamed(name)) return knownOf(*q);
  for (Known known : kAllKnowns) {
    if (equalsIgnoringCase(name, knownOnCommandLine(known))) return known;
  }
  return std::nullopt;
}

const char* knownOnCommandLine(Known known) noexcept {
  // The enum value is the index, so the names must stay in the order of Known. The pointer lasts
  // only as long as the string it comes from.
  return knownNames()[static_cast<std::size_t>(known)].c_str();
}

// Splits at the first equals sign, so a value may contain more of them: a=b=c gives the name a and
// the text b=c. An empty value passes here.
Parsed<KnownEntry> parseCurveKnown(std::string_view field) {
  const std::size_t equals = field.find('=');
  if (equals == std::string_view::npos) return fail(usage(UsageCode::NotNameValue, field));
  const std::string_view name = field.substr(0, equals);
  const std::optional<Known> known = knownNamed(name);
  if (!known) return fail(usage(UsageCode::UnknownName, name));
  const KnownEntry entry{*known, field.substr(equals + 1)};
  // The window's box takes no more; a longer value would be cut unseen.
  if (entry.text.size() > kBoxTextLimit) {
    // Reports the length and the known, and leaves out the overlong text itself.
    return fail(UsageError{UsageCode::ValueTooLong, {}, entry.text.size(), entry.known});
  }
  return entry;
}

// MajorNeedsChord is the answer for each problem not tested below, so a new PairProblem needs its
// own line here.
UsageError pairUsageError(const PairRejection& rejection) {
  UsageError error{UsageCode::MajorNeedsChord};
  if (rejection.problem == PairProblem::SameKnownTwice) error.code = UsageCode::NameTwice;
  if (rejection.problem == PairProblem::BothGiveTheRadius)
    error.code = UsageCode::BothGiveTheRadius;
  error.known = rejection.subject;
  error.other = rejection.other;
  return error;
}

// Reads both fields before it judges them as a pair, so a bad field is reported ahead of a clash,
// and the first field ahead of the second. The pair is judged by the two names and the arc choice,
// not by the values.
Parsed<CurveRequest> parseCurveRequest(std::string_view first, std::string_view second,
                                       ArcChoice choice) {
  const Parsed<KnownEntry> firstKnown = parseCurveKnown(first);
  if (!firstKnown) return fail(firstKnown.error());
  const Parsed<KnownEntry> secondKnown = parseCurveKnown(second);
  if (!secondKnown) return fail(secondKnown.error());
  const Result<void, PairRejection> names =
      checkPair(firstKnown->known, secondKnown->known, choice);
  if (!names) return fail(pairUsageError(names.error()));
  return CurveRequest{*firstKnown, *secondKnown, choice};
}

// One reason is enough for true: something asked of the route, the major arc, a known with no
// stored quantity, or an angle in a form that isDmsText accepts. Such text counts for the angle
// alone.
bool takesCurveSolve(const CurveRequest& request, const RouteOptions& route,
                     char decimalMark) noexcept {
  if (route.placesStations() || route.placesPoints() || route.givesAngle() ||
      request.choice == ArcChoice::Major) {
    return true;
  }
  for (const KnownEntry& entry : {request.first, request.second}) {
    if (!storedQuantity(entry.known)) return true;
    if (entry.known == Known::Angle && isDmsText(entry.text, decimalMark)) return true;
  }
  return false;
}

}  // namespace tolvane::cli

namespace tolvane::cli {

// Expects a route that checkRouteOptions has returned, since the azimuths are filled in there.
// They are copied even when no bearing was given, and then hold whatever the route started with.
// The points stay empty unless all three are there.
CurveDirections curveDirections(const RouteOptions& route) noexcept {
  CurveDirections directions{route.bearing.azimuth, route.aheadBearing.azimuth, route.turn, {}};
  if (route.hasThreePoints()) {
    // The order is PC, PI, PT, the order in which the curve is travelled; swapping the ends would
    // turn a left curve into a right one.
    directions.points = TangentPoints{{route.pcAt.north, route.pcAt.east},
                                      {route.piAt.north, route.piAt.east},
                                      {route.ptAt.north, route.ptAt.east}};
  }
  return directions;
}

}  // namespace tolvane::cli
