#include "cli/route_words.h"

#include "cli/quoted_text.h"
#include "cli/route_options.h"
#include "formats/feet_inches.h"

namespace tolvane::cli {

namespace {

// "a" or "an" before a name: "an Arc", "an External", "a Tangent".
std::string withArticle(Known known) {
  const std::string name = knownName(known);
  const bool vowel = name[0] == 'A' || name[0] == 'E';
  return (vowel ? "an " : "a ") + name;
}

}  // namespace

std::string pairRejectionText(const PairRejection& r) {
  const std::string subject = knownName(r.subject);
  const std::string other = knownName(r.other);
  switch (r.problem) {
    case PairProblem::CaseMessage:
      return r.message;
    case PairProblem::SameKnownTwice:
    case PairProblem::BothGiveTheRadius:
    case PairProblem::MajorNeedsChordAndRadius:
      return usageReason(pairUsageError(r));
    case PairProblem::NotAboveZero:
      return "The " + subject + " must be above 0.";
    case PairProblem::AngleOutOfRange:
      return "The Angle must be above 0 and at most 360 degrees.";
    case PairProblem::AngleNotBelowHalfTurn:
      return "With " + withArticle(r.other) + " the Angle must be above 0 and below 180 degrees.";
    case PairProblem::DegreeChordOutOfRange:
      return "The Degree (chord) must be above 0 and at most 180 degrees.";
    case PairProblem::ChordPastDiameter:
      return "The Chord is longer than the diameter that the " + other + " gives.";
    case PairProblem::VersinePastRadius:
      return "The Versine is longer than the radius that the " + other + " gives.";
    case PairProblem::ArcPastFullCircle:
      return "The Arc is longer than the whole circle that the " + other + " gives.";
    case PairProblem::ArcNotBelowTwiceTangent:
      return "No arc has an Arc of twice its Tangent or more.";
    case PairProblem::ChordNotBelowTwiceTangent:
      return "No arc has a Chord of twice its Tangent or more.";
    case PairProblem::VersineTooLargeForTangent:
      return "No arc has a Versine of more than 0.30028 times its Tangent.";
    case PairProblem::ExternalNotBelowTangent:
      return "No arc below 180 degrees has an External as long as its Tangent or longer.";
    case PairProblem::VersineNotBelowExternal:
      break;
  }
  return "No arc has a Versine as long as its External or longer.";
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
  text += "; read as 0";
  return text;
}

std::string knownPartlyReadWarning(const KnownEntry& entry, Real48 length) {
  std::string text = knownOnCommandLine(entry.known);
  text += ' ';
  appendQuoted(text, entry.text);
  text += " is not feet-inches text; read as ";
  text += writeFeetInches(length);
  return text;
}

}  // namespace tolvane::cli
