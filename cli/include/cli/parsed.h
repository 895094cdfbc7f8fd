#pragma once

// What a parser of the command line gives back: the value it read, or the
// usage error that stopped it, as a code with the values it names. Only
// usageReason words it, in the one line the program prints:
//   Parsed<KnownText> known = parseKnown("sagitta=2");
//   // fail(UsageError{UsageCode::UnknownName, "sagitta"})
//   usageReason(known.error())
//   // "unknown name \"sagitta\" (names: angle, arc, radius, chord, versine,
//   //  tangent, external, degree-arc, degree-chord)"

#include <cstddef>
#include <string>

#include "calc/layout_report.h"
#include "calc/table_step.h"
#include "numeric/result.h"
#include "solver/known_pairs.h"

namespace tolvane::cli {

enum class UsageCode {
  UnknownOption,        // text: the option
  StandsAlone,          // text: --help or --version, given with more
  OperandCount,         // count: the NAME=VALUE given
  BatchOperands,        // --batch with NAME=VALUE
  NotNameValue,         // text: the field
  UnknownName,          // text: the name
  ValueTooLong,         // known, count: its length
  NameTwice,            // known
  NeedsStep,            // text: --ordinates or --stakeout
  OneTable,             // a second table; onRoad: the curve is placed
  NeedsFile,            // --svg without a FILE, or an empty one
  OnePicture,           // a second --svg
  FileLikeOption,       // text: the FILE, which begins with "-"
  NotInBatch,           // text: the option
  CsvNeedsTable,        // --csv without a table; onRoad: the curve is placed
  CsvAlone,             // --csv with --more
  TwoOnStandardOutput,  // --svg - (or the same file) with --csv
  BadStep,              // text: the step; step: what is wrong with it; style: as read
  TooManyRows,          // count: the most rows a table has
  NeedsPrecision,       // text: --decimals or --fraction, without its N or D
  PrecisionTwice,       // text: --decimals or --fraction, given again
  DecimalsNotOffered,   // text: the N given
  FractionNotOffered,   // text: the D given
  FractionNeedsFeet,    // --fraction without --feet
  NeedsSize,            // --size without WxH, or an empty one
  OneSize,              // a second --size
  SizeNeedsPicture,     // --size without --svg
  SizeNotWxH,           // text: the size
  SizeOutOfRange,       // text: the size
  // The road's knowns and options (route_options.h):
  BothGiveTheRadius,       // known, other: two of radius, degree-arc and degree-chord
  MajorNeedsChord,         // --major with a pair that has no major arc
  RouteNeedsArgument,      // text: --pc, --pi, --interval, --pi-at, --bearing, --turn or --offset
  RouteOptionTwice,        // text: the option given again (--pc or --pi after either)
  NotATurn,                // text: the word after --turn
  IntervalNeedsStation,    // --interval without --pc or --pi
  PointsNeedDirection,     // --pi-at without --bearing and --turn
  NeedsPiAt,               // text: --bearing or --turn
  NotAStation,             // text: the STATION
  StationDigitsAfterPlus,  // text: the STATION
  StationTooLarge,         // text: the STATION
  IntervalNotANumber,      // text: the LENGTH
  IntervalTooLarge,        // text: the LENGTH
  IntervalNotPositive,     // the LENGTH is 0 or below
  IntervalTooManyRows,     // count: the most rows a table has
  NotNorthEast,            // text: the N,E
  NorthEastTooLarge,       // text: the N,E
  NotABearing,             // text: the AZIMUTH
  BearingMinutes,          // text: the AZIMUTH, its minutes 60 or more
  BearingSeconds,          // text: the AZIMUTH, its seconds 60 or more
  AzimuthOutOfRange,       // text: the AZIMUTH, not from 0 up to 360
  QuadrantOutOfRange,      // text: the AZIMUTH, a quadrant angle not from 0 to 90 degrees
  OffsetNeedsInterval,     // --offset without --interval
  OffsetNeedsTurn,         // --offset without --turn
  NoOffset,                // text: the D[,D...], blank
  OffsetNotANumber,        // text: the offset
  OffsetTooLarge,          // text: the offset
  OffsetTwice,             // text: the offset given again
  TooManyOffsets,          // count: the most offsets
  ThroughCount,            // count: the --through given, not three
  ThroughConflict,         // text: the option, or NAME=VALUE, given with --through
  ThroughNotNorthEast,     // text: the N,E of a --through
  ThroughTooLarge,         // text: the N,E of a --through
  // The curve from its directions (the codes above take the option too):
  AheadNeedsBearing,      // --ahead-bearing without --bearing
  PtNeedsPcAndPi,         // --pt-at without both --pc-at and --pi-at
  TwoPlaces,              // --pc-at and --pi-at without --pt-at
  NotWithThreePoints,     // text: --bearing, --ahead-bearing or --turn with the three points
  PcAtNeedsDirection,     // --pc-at without --bearing and --turn or --ahead-bearing
  OneKnownWithBearings,   // count: the NAME=VALUE given with two bearings
  AngleWithBearings,      // NAME=VALUE of the angle with two bearings
  NoKnownWithPoints,      // count: the NAME=VALUE given with the three points
  DegreeBaseNotANumber,   // text: the LENGTH
  DegreeBaseTooLarge,     // text: the LENGTH
  DegreeBaseTooSmall,     // text: the LENGTH, above 0
  DegreeBaseNotPositive,  // text: the LENGTH, 0 or below
  // The files for other tools (exchange_options.h):
  ExchangeNeedsArgument,   // text: the option, without its FILE, order or N
  ExchangeOptionTwice,     // text: the option given again
  ExchangeFileLikeOption,  // text: the FILE, which begins with "-"; option: --landxml or --points
  ExchangeNeedsFile,       // text: --points-order or --first-point; option: the file's
  NotAPointsOrder,         // text: the word after --points-order
  NotAFirstPoint,          // text: the N
  BothOnStandardOutput,    // text and option: two that write to standard output, worded
                           // (--landxml "-", --csv)
  // A chain of arcs (--compound, --reverse):
  ChainArcOperands,  // text: the arc's number from 1, count: the NAME=VALUE it was given
  NotWithChain,      // text: the option a chain does not take
  // The files for other tools (dxf_options.h):
  FileOptionNeedsFile,  // text: --dxf, --dxf-template or --unit, without its argument
  FileOptionTwice,      // text: the option given again
  UnitNeedsFile,        // --unit without a file that takes it
  NotAUnit,             // text: the UNIT
  UnitNotTaken,         // text: the UNIT; option: the file that does not take it
};

// The last code, so that a test can go over them all; a code added after it
// moves this along.
inline constexpr UsageCode kLastUsageCode = UsageCode::UnitNotTaken;

struct UsageError {
  UsageCode code;
  std::string text{};  // from the arguments or the line, quoted when worded
  std::size_t count = 0;
  Known known = Known::Angle;
  StepFault step{};
  TextStyle style{};
  Known other = Known::Angle;
  bool onRoad = false;
  std::string option{};  // the option whose text is named, where more than one reads it
};

template <typename T>
using Parsed = Result<T, UsageError>;

// The error as one line without the program's name: "--csv needs --ordinates
// or --stakeout". Text from the user is quoted with appendQuoted.
[[nodiscard]] std::string usageReason(const UsageError& error);

}  // namespace tolvane::cli
