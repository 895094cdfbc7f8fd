#include "cli/parsed.h"

#include "calc/calculator.h"
#include "cli/layout_options.h"
#include "cli/picture_size.h"
#include "cli/quoted_text.h"
#include "cli/solve_request.h"

namespace tolvane::cli {

namespace {

std::string quoted(const std::string& text) {
  std::string out;
  appendQuoted(out, text);
  return out;
}

std::string tooLong(const std::string& what, std::size_t length) {
  return what + " is " + std::to_string(length) + " characters long; a box holds at most " +
         std::to_string(kBoxTextLimit);
}

}  // namespace

std::string usageReason(const UsageError& error) {
  switch (error.code) {
    case UsageCode::UnknownOption:
      return "unknown option " + quoted(error.text);
    case UsageCode::StandsAlone:
      return error.text + " takes no other arguments";
    case UsageCode::OperandCount:
      return "expected two NAME=VALUE, got " + std::to_string(error.count);
    case UsageCode::BatchOperands:
      return "--batch reads its solves from standard input only";
    case UsageCode::NotNameValue:
      return "expected NAME=VALUE, got " + quoted(error.text);
    case UsageCode::UnknownName:
      return "unknown name " + quoted(error.text) + " (names: angle, arc, radius, chord, versine)";
    case UsageCode::ValueTooLong:
      return tooLong(std::string("the ") + nameOnCommandLine(error.quantity) + " value",
                     error.count);
    case UsageCode::NameTwice:
      return std::string("the name \"") + quantityName(error.quantity) + "\" is given twice";
    case UsageCode::NeedsStep:
      return error.text + " needs a STEP";
    case UsageCode::OneTable:
      return "one table at a time: " + tableOptions() + ", once";
    case UsageCode::NeedsFile:
      return "--svg needs a FILE";
    case UsageCode::OnePicture:
      return "one picture at a time: --svg FILE, once";
    case UsageCode::FileLikeOption:
      return "--svg FILE " + quoted(error.text) + " begins with \"-\"; write " +
             quoted("./" + error.text) + " for a file of that name";
    case UsageCode::NotInBatch:
      return error.text + " cannot be used with --batch";
    case UsageCode::CsvNeedsTable:
      return "--csv needs " + tableOptions();
    case UsageCode::CsvAlone:
      return "--csv prints the table alone, not --more";
    case UsageCode::TwoOnStandardOutput:
      return "--svg " + quoted(error.text) + " and --csv both write to standard output";
    case UsageCode::BadStep:
      return stepReason(error.step, error.text, error.style);
    case UsageCode::TooManyRows:
      return "the step gives more than " + std::to_string(error.count) + " rows";
    case UsageCode::NeedsPrecision:
      return error.text + (error.text == "--decimals" ? " needs N" : " needs D");
    case UsageCode::PrecisionTwice:
      return error.text + " may be given once";
    case UsageCode::DecimalsNotOffered:
      return "--decimals takes N from 0 to 12, not " + quoted(error.text);
    case UsageCode::FractionNotOffered:
      return "--fraction takes D of 2, 4, 8, 16, 32 or 64, not " + quoted(error.text);
    case UsageCode::FractionNeedsFeet:
      return "--fraction needs --feet";
    case UsageCode::NeedsSize:
      return "--size needs WxH";
    case UsageCode::OneSize:
      return "one size at a time: --size WxH, once";
    case UsageCode::SizeNeedsPicture:
      return "--size needs --svg FILE";
    case UsageCode::SizeNotWxH:
      return "the size " + quoted(error.text) + " is not WxH, whole pixels as in 800x500";
    case UsageCode::SizeOutOfRange:
      return "the size " + quoted(error.text) + " is outside " + std::to_string(kLeastPictureSide) +
             "x" + std::to_string(kLeastPictureSide) + " to " + std::to_string(kMostPictureSide) +
             "x" + std::to_string(kMostPictureSide);
  }
  return {};
}

}  // namespace tolvane::cli
