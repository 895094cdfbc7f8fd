/*
 * Turns a UsageError into the sentence that tells the user what was wrong with the command line.
 * usageReason hands the error to one part after another; each part switches on the error's code
 * and returns an empty string for a code it does not word, and the first text that is not empty is
 * the answer. Which of the error's other fields are read depends on the code: text may be an
 * option's name in one case and the user's own input in another. Nothing here checks the arguments
 * or keeps state between calls.
 */
#include "cli/parsed.h"

#include "calc/calculator.h"
#include "cli/exchange_options.h"
#include "cli/dxf_options.h"
#include "cli/layout_options.h"
#include "cli/options.h"
#include "cli/picture_size.h"
#include "cli/quoted_text.h"
#include "cli/route_options.h"
#include "cli/solve_request.h"
#include "numeric/precision.h"

namespace tolvane::cli {

namespace {

// appendQuoted adds to a string it is given; this returns a fresh one, so a quoted text can stand
// in the middle of a chain of +.
std::string quoted(const std::string& text) {
  std::string out;
  appendQuoted(out, text);
  return out;
}

// "angle, arc, ..., degree-chord": every NAME.
std::string joinedNames() {
  std::string names;
  // names is tested before this round's addition, so the first name gets no comma: "angle", then
  // "angle, arc". The last name gets a plain comma as well, unlike in listWithAnd.
  for (const std::string& name : knownNames()) names += (names.empty() ? "" : ", ") + name;
  return names;
}

// Only words the finding: the caller has already judged the length, and nothing is compared here.
// The limit is read from kBoxTextLimit so that the message follows it.
std::string tooLong(const std::string& what, std::size_t length) {
  return what + " is " + std::to_string(length) + " characters long; a box holds at most " +
         std::to_string(kBoxTextLimit);
}

// What each of the road's options takes after it.
std::string routeArgument(const std::string& option) {
  // The phrases bring their own article because they follow " needs ": "--interval needs a
  // LENGTH", but "--pi-at needs N,E".
  if (option == "--interval" || option == "--degree-base") return "a LENGTH";
  if (option == "--pi-at" || option == "--through" || option == "--pc-at" || option == "--pt-at") {
    return "N,E";
  }
  if (option == "--ahead-bearing") return "an AZIMUTH";
  if (option == "--bearing") return "an AZIMUTH";
  if (option == "--turn") return "left or right";
  if (option == "--offset") return "D[,D...]";
  // Whatever is not named above is taken for a station, as --pc and --pi are. A road option that
  // takes something else needs its own line, or its message will ask for a STATION.
  return "a STATION";
}

// "station at a time: --pc or --pi": what the option gives, and how.
std::string routeOnce(const std::string& option) {
  // Each text is made to stand between "one " and ", once", so this one reads "one interval at a
  // time: --interval LENGTH, once".
  if (option == "--interval") return "interval at a time: --interval LENGTH";
  if (option == "--degree-base") return "degree base at a time: --degree-base LENGTH";
  if (option == "--pi-at") return "PI point at a time: --pi-at N,E";
  if (option == "--bearing") return "bearing at a time: --bearing AZIMUTH";
  if (option == "--ahead-bearing") return "ahead bearing at a time: --ahead-bearing AZIMUTH";
  if (option == "--pc-at") return "PC point at a time: --pc-at N,E";
  if (option == "--pt-at") return "PT point at a time: --pt-at N,E";
  if (option == "--turn") return "turn at a time: --turn left or right";
  if (option == "--offset") return "list of offsets at a time: --offset D[,D...]";
  // --pc and --pi share these words because both give the one station. Other options not named
  // above would get them too.
  return "station at a time: --pc or --pi";
}

// The option that read an N,E: --pi-at unless another is named.
std::string pointOption(const UsageError& error) {
  // The N,E messages in roadReason use this; --through has codes of its own in curveInputReason
  // and does not pass here.
  return error.option.empty() ? "--pi-at" : error.option;
}

// "the bearing " or "the ahead bearing ".
std::string bearingName(const UsageError& error) {
  // The space at the end belongs to the result, since callers put the quoted text straight after
  // it. An empty option reads as --bearing.
  return error.option == "--ahead-bearing" ? "the ahead bearing " : "the bearing ";
}

// The arguments as a whole and the NAME=VALUE operands.
std::string argumentReason(const UsageError& error) {
  switch (error.code) {
    case UsageCode::UnknownOption:
      // What the user typed goes through quoted; where text holds the name of a known option, as
      // in the next case, it is written bare.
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
      return "unknown name " + quoted(error.text) + " (names: " + joinedNames() + ")";
    case UsageCode::ValueTooLong:
      // The value is not repeated, only its length, which this code carries in count.
      return tooLong(std::string("the ") + knownOnCommandLine(error.known) + " value", error.count);
    case UsageCode::NameTwice:
      // The name here is the row's, as in "Degree (arc)", not the hyphenated form the command line
      // takes. Starting from a std::string makes each + join text; two plain character pointers
      // cannot be added.
      return std::string("the name \"") + knownName(error.known) + "\" is given twice";
    case UsageCode::BothGiveTheRadius:
      // known and other are the two values in conflict; this code reads both fields.
      return std::string(knownName(error.known)) + " and " + knownName(error.other) +
             " both give the radius: give one of them and one other value.";
    case UsageCode::MajorNeedsChord:
      return "--major needs a chord with a radius or a degree of curve";
    case UsageCode::NotInBatch:
      return error.text + " cannot be used with --batch";
    default:
      // Leaving the switch leads to the empty string that sends usageReason on to the next part.
      // The other parts end the same way.
      break;
  }
  return {};
}

// The tables, the picture and its size.
std::string layoutReason(const UsageError& error) {
  switch (error.code) {
    case UsageCode::NeedsStep:
      return error.text + " needs a STEP";
    case UsageCode::OneTable:
      // onRoad chooses which tables are named, so the message offers the options of the kind of
      // solve the user asked for.
      return "one table at a time: " + tableOptions(error.onRoad) + ", once";
    case UsageCode::NeedsFile:
      return "--svg needs a FILE";
    case UsageCode::OnePicture:
      return "one picture at a time: --svg FILE, once";
    case UsageCode::FileLikeOption:
      // The parentheses matter: + binds tighter than ?:, so without them an empty option would
      // give "--svg" alone and lose the rest of the sentence. The "./" is joined on before
      // quoting, so for -a.svg the name suggested is ./-a.svg, quoted as a whole.
      return (error.option.empty() ? std::string("--svg") : error.option) + " FILE " +
             quoted(error.text) + " begins with \"-\"; write " + quoted("./" + error.text) +
             " for a file of that name";
    case UsageCode::CsvNeedsTable:
      return "--csv needs " + tableOptions(error.onRoad);
    case UsageCode::CsvAlone:
      return "--csv prints the table alone, not --more";
    case UsageCode::TwoOnStandardOutput:
      return "--svg " + quoted(error.text) + " and --csv both write to standard output";
    case UsageCode::BadStep:
      // A step can be wrong in several ways, told apart by error.step, so the words are left to
      // stepReason, which also gets the text typed and the style.
      return stepReason(error.step, error.text, error.style);
    case UsageCode::TooManyRows:
      return "the step gives more than " + std::to_string(error.count) + " rows";
    case UsageCode::NeedsSize:
      return "--size needs WxH";
    case UsageCode::OneSize:
      return "one size at a time: --size WxH, once";
    case UsageCode::SizeNeedsPicture:
      return "--size needs --svg FILE";
    case UsageCode::SizeNotWxH:
      // This is for a text that does not have the form WxH; the next code is for one that has it
      // but lies outside the limits.
      return "the size " + quoted(error.text) + " is not WxH, whole pixels as in 800x500";
    case UsageCode::SizeOutOfRange:
      // Each limit is printed for both sides, since width and height share one range.
      return "the size " + quoted(error.text) + " is outside " + std::to_string(kLeastPictureSide) +
             "x" + std::to_string(kLeastPictureSide) + " to " + std::to_string(kMostPictureSide) +
             "x" + std::to_string(kMostPictureSide);
    default:
      break;
  }
  return {};
}

// The precision choices.
std::string precisionReason(const UsageError& error) {
  switch (error.code) {
    case UsageCode::NeedsPrecision:
      // Here text is the option's name, and any name but --decimals is worded as --fraction. In
      // the two "not offered" cases below, text is the argument that was refused.
      return error.text + (error.text == "--decimals" ? " needs N" : " needs D");
    case UsageCode::PrecisionTwice:
      return error.text + " may be given once";
    case UsageCode::DecimalsNotOffered:
      return "--decimals takes N from 0 to " + std::to_string(kMaxDecimals) + ", not " +
             quoted(error.text);
    case UsageCode::FractionNotOffered:
      // The same list the help shows, so the user is offered what the help promises.
      return "--fraction takes D of " + fractionChoices() + ", not " + quoted(error.text);
    case UsageCode::FractionNeedsFeet:
      return "--fraction needs --feet";
    default:
      break;
  }
  return {};
}

// The road's options: the station, the interval, the PI's point and the bearing.
std::string roadReason(const UsageError& error) {
  switch (error.code) {
    case UsageCode::RouteNeedsArgument:
      // text is the option, used twice: as the subject of the sentence and to look up what it
      // takes.
      return error.text + " needs " + routeArgument(error.text);
    case UsageCode::RouteOptionTwice:
      return "one " + routeOnce(error.text) + ", once";
    case UsageCode::NotATurn:
      return "--turn needs left or right, got " + quoted(error.text);
    case UsageCode::IntervalNeedsStation:
      return "--interval needs --pc or --pi";
    case UsageCode::PointsNeedDirection:
      return "--pi-at needs --bearing and --turn";
    case UsageCode::NeedsPiAt:
      return error.text + " needs --pi-at";
    case UsageCode::NotAStation:
      return "the station " + quoted(error.text) +
             " is not a station (50+84.98, 1+234.567 or a number)";
    case UsageCode::StationDigitsAfterPlus:
      return "the station " + quoted(error.text) +
             " needs two digits after \"+\" (50+84.98) or three (1+234.567)";
    case UsageCode::StationTooLarge:
      // The limit is written out here rather than taken from a constant, so it has to be changed
      // by hand together with the check.
      return "the station " + quoted(error.text) + " is too large: stations stay below 10^13";
    case UsageCode::IntervalNotANumber:
      return "the interval " + quoted(error.text) + " is not a number";
    case UsageCode::IntervalTooLarge:
      return "the interval " + quoted(error.text) + " is too large to store";
    case UsageCode::IntervalNotPositive:
      return "the interval must be above 0";
    case UsageCode::IntervalTooManyRows:
      // count is the greatest number of rows allowed, not the number the interval would give.
      return "the interval gives more than " + std::to_string(error.count) + " rows";
    case UsageCode::NotNorthEast:
      return pointOption(error) + " " + quoted(error.text) + " is not N,E (5000.000,3000.000)";
    case UsageCode::NorthEastTooLarge:
      return pointOption(error) + " " + quoted(error.text) + " is too large to store";
    case UsageCode::NotABearing:
      // All the bearing messages start with bearingName, so the same codes serve --bearing and
      // --ahead-bearing and still tell the user which one to mend.
      return bearingName(error) + quoted(error.text) +
             " is not an azimuth (45°30'00\") or a quadrant bearing (N45°30'00\"E)";
    case UsageCode::BearingMinutes:
      return bearingName(error) + quoted(error.text) + " has minutes of 60 or more";
    case UsageCode::BearingSeconds:
      return bearingName(error) + quoted(error.text) + " has seconds of 60 or more";
    case UsageCode::AzimuthOutOfRange:
      // Zero is allowed and 360 is not, so north has one azimuth. The quadrant angle below
      // includes both its ends, 0 and 90.
      return bearingName(error) + quoted(error.text) + " must be at least 0 and below 360 degrees";
    case UsageCode::QuadrantOutOfRange:
      return bearingName(error) + quoted(error.text) +
             " must have a quadrant angle of 0 to 90 degrees";
    default:
      break;
  }
  return {};
}

// What else a road's curve takes: the offset lines, the three points and the
// degree base.
std::string curveInputReason(const UsageError& error) {
  switch (error.code) {
    case UsageCode::OffsetNeedsInterval:
      return "--offset needs --interval";
    case UsageCode::OffsetNeedsTurn:
      return "--offset needs --turn, the side of the centre";
    case UsageCode::NoOffset:
      return "--offset " + quoted(error.text) + " gives no offset (D[,D...]: -3.5,3.5)";
    case UsageCode::OffsetNotANumber:
      return "the offset " + quoted(error.text) + " is not a number";
    case UsageCode::OffsetTooLarge:
      return "the offset " + quoted(error.text) + " is too large to store";
    case UsageCode::OffsetTwice:
      return "the offset " + quoted(error.text) + " is given twice";
    case UsageCode::TooManyOffsets:
      // count is the most that may be given; in the next case it is the number of points that were
      // given.
      return "give at most " + std::to_string(error.count) + " offsets";
    case UsageCode::ThroughCount:
      return "--through needs three points, each --through N,E, got " + std::to_string(error.count);
    case UsageCode::ThroughConflict:
      // text names the option or operand that cannot stand beside --through.
      return "--through fixes the whole curve, so it takes no " + error.text;
    case UsageCode::ThroughNotNorthEast:
      return "--through " + quoted(error.text) + " is not N,E (1000.000,1000.000)";
    case UsageCode::ThroughTooLarge:
      return "--through " + quoted(error.text) + " is too large to store";
    case UsageCode::DegreeBaseNotANumber:
      return "the degree base " + quoted(error.text) + " is not a number";
    case UsageCode::DegreeBaseTooLarge:
      return "the degree base " + quoted(error.text) + " is too large to store";
    case UsageCode::DegreeBaseTooSmall:
      return "the degree base " + quoted(error.text) + " is too small to store";
    case UsageCode::DegreeBaseNotPositive:
      return "the degree base " + quoted(error.text) + " must be a length above 0";
    case UsageCode::ChainArcOperands:
      // text is the arc's place in the chain and count the operands it got: with "2" and 1 this
      // reads "arc 2 of the chain takes two NAME=VALUE, got 1".
      return "arc " + error.text + " of the chain takes two NAME=VALUE, got " +
             std::to_string(error.count);
    case UsageCode::NotWithChain:
      return "a chain of arcs (--compound, --reverse) takes no " + error.text;
    default:
      break;
  }
  return {};
}

// The curve from its directions: two bearings, or the PC, PI and PT.
std::string directionReason(const UsageError& error) {
  switch (error.code) {
    case UsageCode::AheadNeedsBearing:
      return "--ahead-bearing needs --bearing";
    case UsageCode::PtNeedsPcAndPi:
      return "--pt-at needs --pc-at and --pi-at";
    case UsageCode::TwoPlaces:
      // Either point fixes the curve's position by itself. Both together are accepted only with
      // --pt-at, where the three points also give the angle and the turn.
      return "--pc-at and --pi-at both place the curve: give one, or both with --pt-at";
    case UsageCode::NotWithThreePoints:
      return error.text + " cannot be used with --pc-at, --pi-at and --pt-at, which give it";
    case UsageCode::PcAtNeedsDirection:
      return "--pc-at needs --bearing and --turn or --ahead-bearing";
    case UsageCode::OneKnownWithBearings:
      // One value is enough here because the two bearings already give the angle, which is also
      // why the next case turns down an angle as that value.
      return "expected one NAME=VALUE with --bearing and --ahead-bearing, got " +
             std::to_string(error.count);
    case UsageCode::AngleWithBearings:
      return "--bearing and --ahead-bearing give the angle: give one other value";
    case UsageCode::NoKnownWithPoints:
      return "expected no NAME=VALUE with --pc-at, --pi-at and --pt-at, got " +
             std::to_string(error.count);
    default:
      break;
  }
  return {};
}

// The files for other tools.
std::string fileReason(const UsageError& error) {
  switch (error.code) {
    case UsageCode::FileOptionNeedsFile:
      // --unit is the one option in this case that takes something other than a file, so it gets
      // its own ending with the units listed.
      return error.text +
             (error.text == "--unit" ? " needs a UNIT (" + unitChoices() + ")" : " needs a FILE");
    case UsageCode::FileOptionTwice:
      return "one " + error.text + " at a time";
    case UsageCode::UnitNeedsFile:
      return "--unit needs --dxf, --dxf-template, --landxml or --points";
    case UsageCode::NotAUnit:
      return "--unit " + quoted(error.text) + " is not a unit: give " + unitChoices();
    case UsageCode::UnitNotTaken:
      // option is the file option that refused the unit, and text is the unit. The list is the one
      // for that option, which can be shorter than the full list offered for a word that is no
      // unit at all.
      return error.option + " takes --unit " + unitChoicesOf(error.option) + ", not " +
             quoted(error.text);
    default:
      break;
  }
  return {};
}

}  // namespace

// For NotATurn, the first three parts return empty strings and roadReason gives the words. A new
// code needs a case in one of the parts, and a new part must have the same signature and be added
// to the list below, or it is not asked.
std::string usageReason(const UsageError& error) {
  // Each part words its own codes and gives "" for the others'; the test
  // UsageReasons.EveryCodeHasItsWords holds that every code is worded.
  for (std::string (*part)(const UsageError&) :
       {argumentReason, layoutReason, precisionReason, roadReason, curveInputReason,
        directionReason, exchangeReason, fileReason}) {
    std::string reason = part(error);
    // An empty text means "not mine", so a part must not return one for a code it does word. If
    // two parts worded the same code, the earlier in the list would win.
    if (!reason.empty()) return reason;
  }
  // Reached only when no part has words for the code; the caller then gets an empty string, not an
  // exception.
  return {};
}

}  // namespace tolvane::cli
