/*
 * Words the refusals and reading warnings of a solve for the command line. The two warnings name
 * the known, quote its text and say what it was read as; readingWarnings adds the program's prefix
 * and the line end.
 */
#include "cli/route_words.h"

#include "cli/quoted_text.h"
#include "cli/route_options.h"
#include "formats/feet_inches.h"

namespace tolvane::cli {

std::string pairRejectionText(const PairRejection& r) {
  // The names alone make these usage errors on the command line.
  const bool namesProblem = r.problem == PairProblem::SameKnownTwice ||
                            r.problem == PairProblem::BothGiveTheRadius ||
                            r.problem == PairProblem::MajorNeedsChordAndRadius;
  // A rejection for the choice of knowns takes the reason from the usage error; any other keeps
  // the calculation's own message.
  return namesProblem ? usageReason(pairUsageError(r)) : pairRejectionMessage(r);
}

std::string knownTextWarning(const KnownEntry& entry, KnownTextProblem problem) {
  std::string text = knownOnCommandLine(entry.known);
  text += ' ';
  appendQuoted(text, entry.text);
  switch (problem) {
    case KnownTextProblem::NotANumber:
      text += " is not a number";
      break;
    case KnownTextProblem::NotAnAngle:
      text += " is not an angle (45.5, 45°30'00\" or 45d30m)";
      break;
    case KnownTextProblem::MinutesNotBelow60:
      text += " has minutes of 60 or more";
      break;
    case KnownTextProblem::SecondsNotBelow60:
      text += " has seconds of 60 or more";
      break;
  }
  // Shared by all the problems, so the user learns that the solve went on with zero in place of
  // the text.
  text += "; read as 0";
  return text;
}

std::string knownPartlyReadWarning(const KnownEntry& entry, Real48 length) {
  std::string text = knownOnCommandLine(entry.known);
  text += ' ';
  appendQuoted(text, entry.text);
  text += " is not feet-inches text; read as ";
  // Written back as feet and inches, so it can be compared with what was typed.
  text += writeFeetInches(length);
  return text;
}

std::string throughProblemText(ThroughProblem problem) {
  switch (problem) {
    case ThroughProblem::SamePoint:
      return "two of the three points are the same";
    case ThroughProblem::OnALine:
      // Leaves the switch for the final return, so every path gives a text.
      break;
  }
  return "the three points lie on a line";
}

}  // namespace tolvane::cli
