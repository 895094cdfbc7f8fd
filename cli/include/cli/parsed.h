#pragma once

// What a parser of the command line gives back: the value it read, or the
// usage error that stopped it, as a code with the values it names. Only
// usageReason words it, in the one line the program prints:
//   Parsed<KnownText> known = parseKnown("sagitta=2");
//   // fail(UsageError{UsageCode::UnknownName, "sagitta"})
//   usageReason(known.error())
//   // "unknown name \"sagitta\" (names: angle, arc, radius, chord, versine)"

#include <cstddef>
#include <string>

#include "calc/layout_report.h"
#include "calc/table_step.h"
#include "numeric/result.h"
#include "solver/quantity.h"

namespace tolvane::cli {

enum class UsageCode {
  UnknownOption,        // text: the option
  StandsAlone,          // text: --help or --version, given with more
  OperandCount,         // count: the NAME=VALUE given
  BatchOperands,        // --batch with NAME=VALUE
  NotNameValue,         // text: the field
  UnknownName,          // text: the name
  ValueTooLong,         // quantity, count: its length
  NameTwice,            // quantity
  NeedsStep,            // text: --ordinates or --stakeout
  OneTable,             // a second table
  NeedsFile,            // --svg without a FILE, or an empty one
  OnePicture,           // a second --svg
  FileLikeOption,       // text: the FILE, which begins with "-"
  NotInBatch,           // text: the option
  CsvNeedsTable,        // --csv without a table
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
};

struct UsageError {
  UsageCode code;
  std::string text{};  // from the arguments or the line, quoted when worded
  std::size_t count = 0;
  Quantity quantity = Quantity::Angle;
  StepFault step{};
  TextStyle style{};
};

template <typename T>
using Parsed = Result<T, UsageError>;

// The error as one line without the program's name: "--csv needs --ordinates
// or --stakeout". Text from the user is quoted with appendQuoted.
[[nodiscard]] std::string usageReason(const UsageError& error);

}  // namespace tolvane::cli
