#pragma once

// Angles as plans and field books write them: decimal degrees, or degrees,
// minutes and seconds with the symbols or their ASCII letters; and bearings,
// as an azimuth or as a quadrant bearing.

#include <string>
#include <string_view>

#include "numeric/extended.h"
#include "numeric/real48.h"
#include "numeric/result.h"

namespace tolvane {

enum class AngleTextProblem {
  Blank,              // empty or spaces only
  NotAnAngle,         // neither a decimal number nor degrees-minutes-seconds
  MinutesNotBelow60,  // 45°60'
  SecondsNotBelow60,  // 45°10'60"
};

struct AngleReading {
  Extended degrees;
  bool dms;  // written in degrees, minutes and seconds, not as a decimal number
};

// A decimal number (decimal text, as ReadDecimal reads it, with "." or the
// decimal mark) is decimal degrees. Otherwise degrees, then optionally
// minutes, then optionally seconds, each a number and its mark:
//   degrees "°" or "d", minutes "'" or "m", seconds "\"" or "s" (any case;
//   also the prime and double prime, and two "'" for the seconds).
// The parts are whole numbers but the last, which may have decimals; the
// degrees may also have an exponent, as a decimal angle may, and are then the
// last part ("1e2d" is 100, "1e400d" is 1e400 as "1e400" is). Minutes and
// seconds are below 60. Leading spaces and spaces between the parts are
// skipped, a "-" or "+" may stand first; nothing may follow the last mark.
// The value is (d * 3600 + m * 60 + s) / 3600 in extended precision:
//   readAngle("45°49'45\"") -> 45.829166...   readAngle("45d49.5m") -> 45.825
//   readAngle("45°49'") -> 45.816666...       readAngle("45.5") -> 45.5 (decimal)
//   readAngle("45°60'") -> MinutesNotBelow60   readAngle("45°49") -> NotAnAngle
// The degree sign and the primes are UTF-8.
[[nodiscard]] Result<AngleReading, AngleTextProblem> readAngle(std::string_view text,
                                                               char decimalMark = '.') noexcept;

enum class BearingProblem {
  Blank,
  NotABearing,  // no azimuth and no quadrant bearing
  MinutesNotBelow60,
  SecondsNotBelow60,
  AzimuthOutOfRange,   // an azimuth must be at least 0 and below 360
  QuadrantOutOfRange,  // a quadrant bearing's angle must be 0 to 90
};

struct Bearing {
  Real48 azimuth;  // degrees clockwise from north, 0 up to 360
  bool quadrant;   // written as a quadrant bearing
};

// An azimuth, an angle as readAngle reads it from 0 up to 360; or a quadrant
// bearing: "N" or "S", an angle of 0 to 90, then "E" or "W" (any case, spaces
// between them allowed), measured from north or south toward east or west.
//   readBearing("45°00'00\"") -> 45        readBearing("N45°00'00\"E") -> 45
//   readBearing("S30dW") -> 210            readBearing("n 10.5 w") -> 349.5
[[nodiscard]] Result<Bearing, BearingProblem> readBearing(std::string_view text,
                                                          char decimalMark = '.') noexcept;

// A bearing as dmsText writes an angle, an azimuth or a quadrant bearing;
// the azimuth is first taken into 0 up to 360:
//   bearingText(83.2555...6, false) -> "83°15'20.00\""
//   bearingText(210, true) -> "S30°00'00.00\"W"   bearingText(90, true) -> "N90°00'00.00\"E"
//   bearingText(270, true) -> "N90°00'00.00\"W"   bearingText(180, true) -> "S0°00'00.00\"E"
[[nodiscard]] std::string bearingText(Real48 azimuth, bool quadrant, char decimalMark = '.');

}  // namespace tolvane
