#pragma once

// What a pair case or the angle check decided about the values in the store:
// go on (a case has then stored its results), or stop with the reason the
// values are unusable.
//
//   if (!(radius > 0)) return fail(Rejection::NoRadius);
//   ...
//   return {};  // solved

#include "numeric/result.h"

namespace tolvane {

// Why a case turned its values down. Each front shows it in the window's own
// words (caseRejectionMessage in calc/), the same for each reason wherever it
// is shown.
enum class Rejection {
  AngleOutOfRange,           // the angle check, or Chord and Angle at a full turn
  ArcAndAngleUnusable,       // Arc and Angle
  ArcAndRadiusUnusable,      // Arc and Radius
  NoRadius,                  // Radius and Angle
  NoVersine,                 // Versine and Angle
  NoChord,                   // Chord and Angle
  LengthsUnusable,           // Arc and Versine, Arc and Chord, Chord and Radius
  RadiusAndVersineUnusable,  // Radius and Versine
  VersineAndChordUnusable,   // Versine and Chord
};

using Decision = Result<void, Rejection>;

}  // namespace tolvane
