#include "formats/angle_text.h"

#include <cmath>
#include <cstddef>
#include <optional>

#include "formats/decimal_text.h"
#include "formats/internal/dms_text.h"

namespace tolvane {

namespace {

// The marks of each part, the longest first where one begins another.
constexpr std::string_view kDegreeMarks[] = {"\u00B0", "\u00BA", "d", "D"};
constexpr std::string_view kMinuteMarks[] = {"\u2032", "\u2019", "'", "m", "M"};
constexpr std::string_view kSecondMarks[] = {"\u2033", "\u201D", "''", "\"", "s", "S"};

bool isDigit(char c) noexcept {
  return c >= '0' && c <= '9';
}

bool isHexDigit(char c) noexcept {
  return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

class Cursor {
 public:
  explicit Cursor(std::string_view text) noexcept : text_(text) {}

  bool atEnd() const noexcept { return pos_ == text_.size(); }
  void skipSpaces() noexcept {
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
  }
  bool take(char c) noexcept {
    if (atEnd() || text_[pos_] != c) return false;
    ++pos_;
    return true;
  }
  template <std::size_t N>
  bool takeAny(const std::string_view (&marks)[N]) noexcept {
    for (std::string_view mark : marks) {
      if (text_.substr(pos_, mark.size()) == mark) {
        pos_ += mark.size();
        return true;
      }
    }
    return false;
  }

  // Digits with an optional point ("." or the mark) and more digits: the text
  // of one part's number, empty if it has no digit before the point.
  struct Number {
    std::string_view text;
    bool fraction;  // decimals or an exponent: the last part
  };
  Number number(char decimalMark) noexcept {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && isDigit(text_[pos_])) ++pos_;
    if (pos_ == start) return {{}, false};
    bool fraction = false;
    if (pos_ < text_.size() && (text_[pos_] == '.' || text_[pos_] == decimalMark)) {
      fraction = true;
      ++pos_;
      while (pos_ < text_.size() && isDigit(text_[pos_])) ++pos_;
    }
    return {text_.substr(start, pos_ - start), fraction};
  }

  // The degrees' number, as decimal text is written without its sign: digits
  // with an optional point, then an optional exponent ("e" and a signed
  // number, or "$" and hex digits); a point or an exponent make it the last
  // part. So "1e400d" is the angle "1e400" is.
  Number degrees(char decimalMark) noexcept {
    const std::size_t start = pos_;
    bool fraction = false;
    while (pos_ < text_.size() &&
           (isDigit(text_[pos_]) ||
            (!fraction && (text_[pos_] == '.' || text_[pos_] == decimalMark)))) {
      if (!isDigit(text_[pos_])) fraction = true;
      ++pos_;
    }
    if (pos_ == start) return {{}, false};
    if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
      fraction = true;
      ++pos_;
      if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
      if (pos_ < text_.size() && text_[pos_] == '$') {
        ++pos_;
        // "1E$Ad" is not 1E$A degrees: the whole text is a decimal number.
        while (pos_ < text_.size() && isHexDigit(text_[pos_])) ++pos_;
      } else {
        while (pos_ < text_.size() && isDigit(text_[pos_])) ++pos_;
      }
    }
    return {text_.substr(start, pos_ - start), fraction};
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

Result<AngleReading, AngleTextProblem> readDms(std::string_view text, char decimalMark) noexcept {
  Cursor cursor(text);
  cursor.skipSpaces();
  const bool negative = cursor.take('-');
  if (!negative) cursor.take('+');
  Extended parts[3] = {0, 0, 0};
  int read = 0;
  for (; read < 3; ++read) {
    if (read > 0) {
      if (cursor.atEnd()) break;
      // Spaces between the parts, not after the last, as no decimal text ends in one.
      cursor.skipSpaces();
      if (cursor.atEnd()) return fail(AngleTextProblem::NotAnAngle);
    }
    const Cursor::Number number =
        read == 0 ? cursor.degrees(decimalMark) : cursor.number(decimalMark);
    if (number.text.empty()) return fail(AngleTextProblem::NotAnAngle);
    const bool marked = read == 0   ? cursor.takeAny(kDegreeMarks)
                        : read == 1 ? cursor.takeAny(kMinuteMarks)
                                    : cursor.takeAny(kSecondMarks);
    if (!marked) return fail(AngleTextProblem::NotAnAngle);
    const std::optional<long double> value = parseDecimal(number.text, decimalMark);
    if (!value) return fail(AngleTextProblem::NotAnAngle);
    parts[read] = *value;
    // Only the last part may have decimals.
    if (number.fraction) {
      ++read;
      break;
    }
  }
  if (!cursor.atEnd()) return fail(AngleTextProblem::NotAnAngle);
  if (!(parts[1] < 60)) return fail(AngleTextProblem::MinutesNotBelow60);
  if (!(parts[2] < 60)) return fail(AngleTextProblem::SecondsNotBelow60);
  // Whole degrees, minutes and seconds make an exact count of seconds, so the
  // one rounding is the division: 45°49'45" is 164985 / 3600. Degrees alone
  // are their decimal reading: 27.00027 * 3600 / 3600 is a unit off in the
  // last place.
  const Extended seconds = parts[0] * 3600 + parts[1] * 60 + parts[2];
  Extended degrees = read == 1 || !x87::isfinite(seconds) ? parts[0] : seconds / 3600;
  if (negative) degrees = -degrees;
  return AngleReading{degrees, true};
}

bool isBlank(std::string_view text) noexcept {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

std::string_view trimmed(std::string_view text) noexcept {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

char upper(char c) noexcept {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// A hair below a whole turn rounds to 360 when stored; that is north.
//   "N0.0000000000001W" -> 360 - 1e-13 -> 0
Real48 storedAzimuth(Extended degrees) noexcept {
  const Real48 azimuth(degrees);
  return azimuth.value() < 360 ? azimuth : Real48();
}

BearingProblem bearingProblemOf(AngleTextProblem problem) noexcept {
  switch (problem) {
    case AngleTextProblem::MinutesNotBelow60:
      return BearingProblem::MinutesNotBelow60;
    case AngleTextProblem::SecondsNotBelow60:
      return BearingProblem::SecondsNotBelow60;
    default:
      return BearingProblem::NotABearing;
  }
}

}  // namespace

Result<AngleReading, AngleTextProblem> readAngle(std::string_view text, char decimalMark) noexcept {
  if (isBlank(text)) return fail(AngleTextProblem::Blank);
  if (const std::optional<long double> decimal = parseDecimal(text, decimalMark)) {
    return AngleReading{*decimal, false};
  }
  return readDms(text, decimalMark);
}

Result<Bearing, BearingProblem> readBearing(std::string_view text, char decimalMark) noexcept {
  const std::string_view whole = trimmed(text);
  if (whole.empty()) return fail(BearingProblem::Blank);
  const char from = upper(whole.front());
  if (from != 'N' && from != 'S') {
    const Result<AngleReading, AngleTextProblem> azimuth = readAngle(whole, decimalMark);
    if (!azimuth) return fail(bearingProblemOf(azimuth.error()));
    if (!(azimuth->degrees >= 0 && azimuth->degrees < 360)) {
      return fail(BearingProblem::AzimuthOutOfRange);
    }
    return Bearing{storedAzimuth(azimuth->degrees), false};
  }
  const char toward = upper(whole.back());
  if (whole.size() < 3 || (toward != 'E' && toward != 'W'))
    return fail(BearingProblem::NotABearing);
  const std::string_view inner = trimmed(whole.substr(1, whole.size() - 2));
  const Result<AngleReading, AngleTextProblem> angle = readAngle(inner, decimalMark);
  if (!angle) return fail(bearingProblemOf(angle.error()));
  const Extended a = angle->degrees;
  if (!(a >= 0 && a <= 90)) return fail(BearingProblem::QuadrantOutOfRange);
  Extended azimuth = a;
  if (from == 'S') azimuth = toward == 'E' ? 180 - a : 180 + a;
  if (from == 'N' && toward == 'W') azimuth = a == 0 ? Extended() : 360 - a;
  return Bearing{storedAzimuth(azimuth), true};
}

std::string bearingText(Real48 azimuth, bool quadrant, char decimalMark) {
  // Rounded to the hundredth of a second first, so that the quadrant is the
  // one the text shows: 359.9999999 is north, not a hair west of it.
  constexpr long long kTurn = 360LL * 360000;
  constexpr long long kRight = kTurn / 4;
  // fmod is exact, and the count of hundredths is rounded from the Extended product.
  Extended a = asExtended(std::fmod(static_cast<long double>(azimuth.value()), 360.0L));
  if (a < 0) a += 360;
  const long long h =
      static_cast<long long>(std::round(static_cast<long double>(a * 360000))) % kTurn;
  const auto angle = [decimalMark](long long hundredths) {
    return dmsText(Real48(Extended(hundredths) / 360000), decimalMark);
  };
  if (!quadrant) return angle(h);
  // Due east and due west are both measured from north (N90°E, N90°W), as
  // due north is N0°E and due south S0°E: one rule, mirrored.
  if (h <= kRight) return "N" + angle(h) + "E";
  if (h <= 2 * kRight) return "S" + angle(2 * kRight - h) + "E";
  if (h < 3 * kRight) return "S" + angle(h - 2 * kRight) + "W";
  return "N" + angle(kTurn - h) + "W";
}

}  // namespace tolvane
