#include "cli/route_options.h"

#include <string>

#include "calc/calculator.h"
#include "calc/table_step.h"
#include "cli/options.h"
#include "cli/solve_request.h"

namespace tolvane::cli {

namespace {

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

Parsed<NorthEast> readPiAt(std::string_view text, char decimalMark) {
  const Result<NorthEast, GridTextProblem> point = readNorthEast(text, decimalMark);
  if (point) return *point;
  if (point.error() == GridTextProblem::TooLarge) {
    return fail(usage(UsageCode::NorthEastTooLarge, text));
  }
  return fail(usage(UsageCode::NotNorthEast, text));
}

Parsed<Bearing> readBearingOption(std::string_view text, char decimalMark) {
  const Result<Bearing, BearingProblem> bearing = readBearing(text, decimalMark);
  if (bearing) return *bearing;
  switch (bearing.error()) {
    case BearingProblem::MinutesNotBelow60:
      return fail(usage(UsageCode::BearingMinutes, text));
    case BearingProblem::SecondsNotBelow60:
      return fail(usage(UsageCode::BearingSeconds, text));
    case BearingProblem::AzimuthOutOfRange:
      return fail(usage(UsageCode::AzimuthOutOfRange, text));
    case BearingProblem::QuadrantOutOfRange:
      return fail(usage(UsageCode::QuadrantOutOfRange, text));
    case BearingProblem::Blank:
    case BearingProblem::NotABearing:
      break;
  }
  return fail(usage(UsageCode::NotABearing, text));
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
         option == "--bearing" || option == "--turn" || option == "--degree-base";
}

Parsed<RouteOptions> withRouteOption(RouteOptions options, std::string_view option,
                                     const char* argument) {
  if (option == "--major") {
    options.major = true;
    return options;
  }
  if (argument == nullptr) return fail(usage(UsageCode::RouteNeedsArgument, option));
  const std::string_view text = argument;
  const UsageError twice = usage(UsageCode::RouteOptionTwice, option);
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
  } else if (option == "--bearing") {
    if (options.bearingText) return fail(twice);
    options.bearingText = text;
  } else if (option == "--degree-base") {
    if (options.degreeBaseText) return fail(twice);
    options.degreeBaseText = text;
  } else {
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

Parsed<CheckedOptions> checkRouteOptions(RouteOptions route, LayoutOptions layout, bool batch,
                                         char decimalMark) {
  if (const char* refused = batch ? batchRefuses(route) : nullptr) {
    return fail(usage(UsageCode::NotInBatch, refused));
  }
  if (route.intervalText && !route.given) return fail(usage(UsageCode::IntervalNeedsStation));
  if (route.piAtText && (!route.bearingText || !route.turn)) {
    return fail(usage(UsageCode::PointsNeedDirection));
  }
  if (!route.piAtText && route.bearingText) return fail(usage(UsageCode::NeedsPiAt, "--bearing"));
  if (!route.piAtText && route.turn) return fail(usage(UsageCode::NeedsPiAt, "--turn"));
  // With a station the tables on a road are on offer too.
  if (route.given && !route.intervalText && layout.csv && layout.table == nullptr) {
    UsageError error = usage(UsageCode::CsvNeedsTable);
    error.onRoad = true;
    return fail(std::move(error));
  }
  if (route.intervalText) {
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
    layout.table = &describe(LayoutTable::Stations);
    layout.stepText = *route.intervalText;
    layout.step = *interval;
  }
  if (route.degreeBaseText) {
    const Parsed<Real48> base = readDegreeBaseOption(*route.degreeBaseText, decimalMark);
    if (!base) return fail(base.error());
    route.degreeBase = *base;
  }
  if (route.piAtText) {
    const Parsed<NorthEast> piAt = readPiAt(*route.piAtText, decimalMark);
    if (!piAt) return fail(piAt.error());
    route.piAt = *piAt;
    const Parsed<Bearing> bearing = readBearingOption(*route.bearingText, decimalMark);
    if (!bearing) return fail(bearing.error());
    route.bearing = *bearing;
  }
  return CheckedOptions{route, layout};
}

std::optional<Known> knownNamed(std::string_view name) noexcept {
  if (const std::optional<Quantity> q = quantityNamed(name)) return knownOf(*q);
  for (Known known : kAllKnowns) {
    if (equalsIgnoringCase(name, knownOnCommandLine(known))) return known;
  }
  return std::nullopt;
}

const char* knownOnCommandLine(Known known) noexcept {
  return knownNames()[static_cast<std::size_t>(known)].c_str();
}

Parsed<KnownEntry> parseCurveKnown(std::string_view field) {
  const std::size_t equals = field.find('=');
  if (equals == std::string_view::npos) return fail(usage(UsageCode::NotNameValue, field));
  const std::string_view name = field.substr(0, equals);
  const std::optional<Known> known = knownNamed(name);
  if (!known) return fail(usage(UsageCode::UnknownName, name));
  const KnownEntry entry{*known, field.substr(equals + 1)};
  // The window's box takes no more; a longer value would be cut unseen.
  if (entry.text.size() > kBoxTextLimit) {
    return fail(UsageError{UsageCode::ValueTooLong, {}, entry.text.size(), entry.known});
  }
  return entry;
}

UsageError pairUsageError(const PairRejection& rejection) {
  UsageError error{UsageCode::MajorNeedsChord};
  if (rejection.problem == PairProblem::SameKnownTwice) error.code = UsageCode::NameTwice;
  if (rejection.problem == PairProblem::BothGiveTheRadius)
    error.code = UsageCode::BothGiveTheRadius;
  error.known = rejection.subject;
  error.other = rejection.other;
  return error;
}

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
