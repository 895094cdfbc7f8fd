/*
 * Turns a solved curve into one ExchangeCurve of arcs, tangents and named points, then writes that
 * as LandXML or as a comma-separated point list. exchangeCurve works out the geometry, using the
 * road's stations and points where it has them and otherwise a PC at station 0 and at the origin.
 * The two writers only format what the ExchangeCurve holds, and refuse it when its points did not
 * come from the road. Azimuths stay clockwise from north until the LandXML writer turns them the
 * other way.
 */
#include "calc/exchange_curve.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <utility>

#include "calc/curve_solve.h"
#include "calc/offset_lines.h"
#include "formats/decimal_text.h"
#include "formats/table_text.h"
#include "formats/xml_text.h"
#include "numeric/constants.h"
#include "numeric/real48_fit.h"
#include "solver/curve_data.h"
#include "solver/route_directions.h"

namespace tolvane {

namespace {

// Azimuths grow clockwise, so a right turn adds its angle to one and a left turn subtracts it.
Extended turnSign(Turn turn) noexcept {
  return turn == Turn::Right ? 1 : -1;
}

// An azimuth taken into 0 up to 360.
Extended withinTurn(Extended degrees) noexcept {
  while (degrees >= 360) degrees -= 360;
  while (degrees < 0) degrees += 360;
  return degrees;
}

// The azimuth runs clockwise from north, so north takes the cosine and east the sine. If either
// coordinate does not fit a Real48 there is no point at all, never half of one.
std::optional<GridPoint> toward(const GridPoint& from, Extended length, Extended degrees) noexcept {
  const Extended a = DegToRad.value() * degrees;
  const std::optional<Real48> north = fitReal48(from.north.value() + length * x87::cos(a));
  const std::optional<Real48> east = fitReal48(from.east.value() + length * x87::sin(a));
  if (!north || !east) return std::nullopt;
  return GridPoint{*north, *east};
}

// The arc in its own frame: the PC at the origin, the back tangent due north.
// Below 180 degrees it is placed as a PC on the grid is; from 180 on, where
// there is no PI, its points are worked out about the centre.
CurvePoints ownFrame(const QuantityStore& store, std::optional<Real48> tangent, Turn turn) {
  const GridPoint pc{Real48(0), Real48(0)};
  RouteFrame frame{pc, Real48(0), turn};
  // A missing tangent, a PI that cannot be placed and a failed curvePointsFromPc all drop through
  // to the construction about the centre, so this function always returns a frame.
  if (tangent) {
    if (const std::optional<GridPoint> pi = piFromPc(pc, frame.azimuth, *tangent)) {
      frame.pi = *pi;
      const Result<CurvePoints, RouteProblem> points = curvePointsFromPc(store, tangent, frame, pc);
      if (points) return *points;
    }
  }
  const Extended s = turnSign(turn);
  const Extended radius = store.Radius().value();
  const Extended angle = store.Angle().value();
  // The back tangent points north, so the forward azimuth is just the signed angle: 200 degrees to
  // the right gives 200, to the left -200, taken to 160.
  CurvePoints points{frame, pc, {}, {}, {}, Real48(withinTurn(s * angle)), false};
  points.centre = toward(pc, radius, s * 90);
  if (points.centre) {
    // Seen from the centre the PC lies at s * 90 + 180, and the arc swings on from there by the
    // signed angle. A right turn of 180 degrees with radius 100 has its centre 100 east and its PT
    // at azimuth 450, which is 90, so 200 east of the PC.
    points.pt = toward(*points.centre, radius, s * 90 + 180 + s * angle);
    points.midCurve = toward(*points.centre, radius, s * 90 + 180 + s * angle / 2);
  }
  return points;
}

ExchangePoint exchangePoint(const GridPoint& point) noexcept {
  return {point.north.value(), point.east.value()};
}

// The tangent and external as the curve data shows them: from the knowns
// where they gave them (givenCurveDataRows), else from the store.
void tangentAndExternal(ExchangeArc& arc, const QuantityStore& store, const GivenKnowns& given,
                        const TextStyle& style) {
  // The order matters: each later source overwrites an earlier one, so a tangent or external given
  // directly wins over one from the knowns, and both win over the computed curve data.
  const CurveData data = curveData(store, degreeBaseOf(style));
  if (data.tangent) arc.tangent = data.tangent->value();
  if (data.external) arc.external = data.external->value();
  if (given.fromKnowns) {
    arc.tangent = given.fromKnowns->tangent;
    arc.external = given.fromKnowns->external;
  }
  if (given.tangent) arc.tangent = given.tangent->value();
  if (given.external) arc.external = given.external->value();
}

// Points keep the order of the calls, and pointsFile numbers them in that order. The station is
// empty for the centre, and the offset is empty for points not on an offset line.
void addPoint(ExchangeCurve& curve, std::string name, std::string code,
              const std::optional<GridPoint>& point, std::optional<Extended> station,
              std::optional<Real48> offset) {
  if (!point) return;  // past what a Real48 holds: nothing to stake
  curve.points.push_back(
      {std::move(name), std::move(code), exchangePoint(*point), station, offset});
}

}  // namespace

ExchangeArc exchangeArc(const QuantityStore& store, const GivenKnowns& given,
                        const CurvePoints& points, Real48 staStart, const TextStyle& style) {
  ExchangeArc arc;
  arc.turn = points.frame.turn;
  arc.radius = store.Radius().value();
  arc.length = store.Arc().value();
  arc.chord = store.Chord().value();
  arc.delta = store.Angle().value();
  arc.midOrdinate = store.Versine().value();
  tangentAndExternal(arc, store, given, style);
  arc.dirStart = points.frame.azimuth.value();
  arc.dirEnd = points.forwardAzimuth.value();
  arc.staStart = staStart.value();
  // A point that could not be placed leaves its field in the arc at the default value.
  if (points.pc) arc.start = exchangePoint(*points.pc);
  if (points.centre) arc.center = exchangePoint(*points.centre);
  if (points.pt) arc.end = exchangePoint(*points.pt);
  // The PI needs both a placed frame and a tangent. exchangeCurve adds the tangent lines only when
  // it finds this field set, so the two stay in step.
  if (points.piPlaced && curveTangentOf(store, given)) arc.pi = exchangePoint(points.frame.pi);
  return arc;
}

// Without points there is no frame to read the turn from, so Right is assumed and ownFrame then
// bends the curve to the right.
ExchangeRoad exchangeRoadOf(const TableRoad& road, Real48 interval) noexcept {
  const Turn turn = road.points ? road.points->frame.turn : Turn::Right;
  return {road.stations, road.form, road.points, road.offsetLines, interval, turn};
}

// The US survey foot is never implied here; a caller that wants it has to pass it to exchangeCurve
// itself.
LengthUnit impliedLengthUnit(bool feetInches, StationForm form) noexcept {
  if (feetInches || form.style == StationStyle::Hundreds) return LengthUnit::Foot;
  return LengthUnit::Metre;
}

Result<ExchangeCurve, RouteProblem> exchangeCurve(const QuantityStore& store,
                                                  const GivenKnowns& given,
                                                  const ExchangeRoad& road, LengthUnit unit,
                                                  TextStyle style) {
  const std::optional<Real48> tangent = curveTangentOf(store, given);
  StationPlacement stations{};
  if (road.stations) {
    stations = *road.stations;
  } else {
    const Result<StationPlacement, RouteProblem> placed =
        placeStations(store, tangent, StationGiven::Pc, Real48(0));
    if (!placed) return fail(placed.error());
    stations = *placed;
  }
  const CurvePoints points = road.points ? *road.points : ownFrame(store, tangent, road.turn);

  ExchangeCurve curve;
  curve.unit = unit;
  // Taken from the road and not from the points used below, because ownFrame also yields
  // coordinates, but ones that lie on no grid. This flag is what makes both writers refuse them.
  curve.hasCoordinates = road.points.has_value();
  curve.form = road.form;
  curve.style = style;
  curve.staStart = stations.pc.value();
  curve.length = store.Arc().value();

  const ExchangeArc arc = exchangeArc(store, given, points, stations.pc, style);
  if (arc.pi && tangent) {
    // Both lines have the same length and meet at the PI, the first running into it from the PC
    // and the second out of it to the PT.
    curve.tangents.push_back({"Back tangent", arc.start, *arc.pi, arc.dirStart, tangent->value()});
    curve.tangents.push_back({"Ahead tangent", *arc.pi, arc.end, arc.dirEnd, tangent->value()});
  }
  curve.arcs.push_back(arc);

  // Without an interval the table's rows are its PC and PT: any interval
  // gives them as its first and last rows.
  const Real48 interval = road.interval ? *road.interval : store.Arc();
  const std::optional<CurvePoints> rowPoints = points;
  const Result<std::vector<StationRow>, RouteProblem> rows =
      stationRows(store, stations, interval, road.form.decimals, rowPoints);
  if (!rows) return fail(rows.error());
  std::vector<StationRow> kept = *rows;
  // The braces copy both rows before the old contents of kept are replaced, so taking them from
  // kept itself is sound. With two rows or fewer there is nothing to drop.
  if (!road.interval && kept.size() > 2) kept = {kept.front(), kept.back()};

  // The first row is tested before the last, so a lone row is coded PC. Rows between the ends use
  // their station text as code as well as name.
  const auto codeOf = [&kept](std::size_t index, const std::string& name) -> std::string {
    if (index == 0) return "PC";
    if (index + 1 == kept.size()) return "PT";
    return name;
  };
  for (std::size_t i = 0; i < kept.size(); ++i) {
    const std::string name = stationText(kept[i].station, road.form);
    addPoint(curve, name, codeOf(i, name), kept[i].point, kept[i].station.value(), std::nullopt);
  }
  addPoint(curve, "CC", "CC", points.centre, std::nullopt, std::nullopt);
  // Each offset line repeats the whole run of rows. The station stored is that of the centreline
  // row, and the offset text is added to both name and code to tell these points from the
  // centreline ones.
  for (const OffsetLine& line : road.offsetLines) {
    const std::string side = " " + offsetText(line.offset);
    for (std::size_t i = 0; i < kept.size(); ++i) {
      const std::string name = stationText(kept[i].station, road.form);
      addPoint(curve, name + side, codeOf(i, name) + side,
               offsetStation(kept[i], line, rowPoints).point, kept[i].station.value(), line.offset);
    }
  }
  return curve;
}

std::string exchangeRefusalMessage(ExchangeRefusal refusal) {
  // There is no default case, so a compiler that checks enum switches can point out a new refusal
  // that has no message here.
  switch (refusal) {
    case ExchangeRefusal::NoCoordinates:
      break;
  }
  return "LandXML and point files need the curve's coordinates: give the PI's N,E and the back "
         "bearing.";
}

// SOURCE_DATE_EPOCH is the usual way to fix the date for reproducible output. It counts only if
// the whole text is a number in range: an empty value, 12x or an overflow falls back to the
// current time.
std::int64_t exchangeClock() {
  if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH")) {
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an older error would
    // otherwise reject a good value.
    errno = 0;
    const long long seconds = std::strtoll(epoch, &end, 10);
    if (end != epoch && *end == '\0' && errno == 0) return seconds;
  }
  return static_cast<std::int64_t>(std::time(nullptr));
}

namespace {

// A number as the files write it: the core's decimal text in the curve's
// precision, "." as the mark, without the blanks that align it.
std::string number(Extended value, const ExchangeCurve& curve) {
  return std::string(withoutLeadingBlanks(FormatDecimal(value, '.', curve.style.precision)));
}

// A direction as LandXML counts it: decimal degrees counter-clockwise from
// north, so the azimuth 45 (north-east) is 315.
Extended landXmlDirection(Extended azimuth) noexcept {
  // North stays 0: 360 - 0 gives 360, which withinTurn brings back to 0.
  return withinTurn(360 - azimuth);
}

// Only the value is escaped, so the name has to be a valid XML name already.
void appendAttribute(std::string& out, const char* name, std::string_view value) {
  out += ' ';
  out += name;
  out += "=\"";
  appendXmlEscaped(out, value);
  out += '"';
}

// "northing easting", as LandXML writes a point.
std::string pointText(const ExchangePoint& point, const ExchangeCurve& curve) {
  return number(point.north, curve) + " " + number(point.east, curve);
}

void appendPoint(std::string& out, const char* indent, const char* element,
                 const ExchangePoint& point, const ExchangeCurve& curve) {
  out += indent;
  out += '<';
  out += element;
  out += '>';
  out += pointText(point, curve);
  out += "</";
  out += element;
  out += ">\n";
}

// Two digits, zero-filled.
std::string twoDigits(std::int64_t value) {
  // Holds for 0 to 99 only; a larger value would run past the digit characters.
  return std::string(1, static_cast<char>('0' + value / 10)) + static_cast<char>('0' + value % 10);
}

// The UTC date and time of a moment, "2027-01-04" and "17:04:02", from the
// days since 1970 by the proleptic Gregorian calendar (eras of 400 years).
std::pair<std::string, std::string> dateAndTime(std::int64_t seconds) {
  std::int64_t days = seconds / 86400;
  std::int64_t inDay = seconds % 86400;
  // Division truncates toward zero, so moments before 1970 need a step back: -1 second becomes day
  // -1 with 86399 seconds, 1969-12-31 23:59:59.
  if (inDay < 0) {
    inDay += 86400;
    days -= 1;
  }
  // Counts days from 1 March of year 0. Starting years in March puts the leap day last, so it
  // cannot shift the months before it. For 1970-01-01, z is 719468, era 4 and dayOfEra 135080.
  const std::int64_t z = days + 719468;
  // Rounds down for negative z too: -1 falls in era -1 as its day 146096, not in era 0.
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t dayOfEra = z - era * 146097;
  // Takes the leap days out before dividing by 365. The last term matters only on the era's final
  // day: 146096 - 100 + 4 - 1 is 145999, year 399, where without it the result would be 400.
  const std::int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Months count from March as 0, and 153 is the length of March to July. Day 306 gives 1532 / 153
  // = 10, which is January, and day 306 - 306 + 1 = 1.
  const std::int64_t shifted = (5 * dayOfYear + 2) / 153;
  const std::int64_t day = dayOfYear - (153 * shifted + 2) / 5 + 1;
  const std::int64_t month = shifted < 10 ? shifted + 3 : shifted - 9;
  // January and February close a March-based year, so they belong to the next calendar year: 369 +
  // 1600 + 1 = 1970.
  const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
  std::string yearText = std::to_string(year < 0 ? -year : year);
  while (yearText.size() < 4) yearText.insert(0, "0");
  // The sign goes on after the zeros, so year -5 reads -0005.
  if (year < 0) yearText.insert(0, "-");
  return {yearText + "-" + twoDigits(month) + "-" + twoDigits(day),
          twoDigits(inDay / 3600) + ":" + twoDigits(inDay / 60 % 60) + ":" + twoDigits(inDay % 60)};
}

void appendUnits(std::string& out, LengthUnit unit) {
  // Fixed for both unit systems, so angles and directions must reach the file as decimal degrees
  // whatever unit the lengths use.
  const char* const angles = " angularUnit=\"decimal degrees\" directionUnit=\"decimal degrees\"";
  out += "  <Units>\n";
  if (unit == LengthUnit::Metre) {
    out +=
        "    <Metric areaUnit=\"squareMeter\" linearUnit=\"meter\" volumeUnit=\"cubicMeter\" "
        "temperatureUnit=\"celsius\" pressureUnit=\"HPA\"";
  } else {
    out += "    <Imperial areaUnit=\"squareFoot\" linearUnit=\"";
    out += unit == LengthUnit::Foot ? "foot" : "USSurveyFoot";
    out += "\" volumeUnit=\"cubicFeet\" temperatureUnit=\"fahrenheit\" pressureUnit=\"inHG\"";
  }
  out += angles;
  out += "/>\n  </Units>\n";
}

// The tangent, the external and the PI are left out when the arc has none, rather than written as
// zero. Both directions are converted here, as the arc itself keeps azimuths.
void appendCurve(std::string& out, const ExchangeArc& arc, const ExchangeCurve& curve) {
  out += "        <Curve";
  appendAttribute(out, "rot", arc.turn == Turn::Right ? "cw" : "ccw");
  appendAttribute(out, "radius", number(arc.radius, curve));
  appendAttribute(out, "length", number(arc.length, curve));
  appendAttribute(out, "chord", number(arc.chord, curve));
  appendAttribute(out, "delta", number(arc.delta, curve));
  if (arc.tangent) appendAttribute(out, "tangent", number(*arc.tangent, curve));
  if (arc.external) appendAttribute(out, "external", number(*arc.external, curve));
  appendAttribute(out, "midOrd", number(arc.midOrdinate, curve));
  appendAttribute(out, "dirStart", number(landXmlDirection(arc.dirStart), curve));
  appendAttribute(out, "dirEnd", number(landXmlDirection(arc.dirEnd), curve));
  appendAttribute(out, "staStart", number(arc.staStart, curve));
  out += ">\n";
  appendPoint(out, "          ", "Start", arc.start, curve);
  appendPoint(out, "          ", "Center", arc.center, curve);
  appendPoint(out, "          ", "End", arc.end, curve);
  if (arc.pi) appendPoint(out, "          ", "PI", *arc.pi, curve);
  out += "        </Curve>\n";
}

// The tangents go outside the alignment, whose length and start station cover the arc alone. With
// none, the block is left out entirely.
void appendTangents(std::string& out, const ExchangeCurve& curve) {
  if (curve.tangents.empty()) return;
  out +=
      "  <PlanFeatures name=\"Tangents\">\n    <PlanFeature name=\"Tangents\">\n"
      "      <CoordGeom>\n";
  for (const ExchangeLine& line : curve.tangents) {
    out += "        <Line";
    appendAttribute(out, "name", line.name);
    appendAttribute(out, "dir", number(landXmlDirection(line.direction), curve));
    appendAttribute(out, "length", number(line.length, curve));
    out += ">\n";
    appendPoint(out, "          ", "Start", line.start, curve);
    appendPoint(out, "          ", "End", line.end, curve);
    out += "        </Line>\n";
  }
  out += "      </CoordGeom>\n    </PlanFeature>\n  </PlanFeatures>\n";
}

void appendCgPoints(std::string& out, const ExchangeCurve& curve) {
  if (curve.points.empty()) return;
  out += "  <CgPoints name=\"Stations\">\n";
  for (const ExchangeStationPoint& point : curve.points) {
    out += "    <CgPoint";
    // A centreline point is named by its station, so PC and PT appear only in its code.
    appendAttribute(out, "name", point.name);
    appendAttribute(out, "code", point.code);
    out += '>';
    out += pointText(point.point, curve);
    out += "</CgPoint>\n";
  }
  out += "  </CgPoints>\n";
}

}  // namespace

// The moment is passed in rather than read here, so the same curve and moment give the same
// header.
Result<std::string, ExchangeRefusal> landXmlFile(const ExchangeCurve& curve,
                                                 std::int64_t secondsSince1970) {
  if (!curve.hasCoordinates) return fail(ExchangeRefusal::NoCoordinates);
  const auto [date, time] = dateAndTime(secondsSince1970);
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.2\" "
      "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
      "xsi:schemaLocation=\"http://www.landxml.org/schema/LandXML-1.2 "
      "http://www.landxml.org/schema/LandXML-1.2/LandXML-1.2.xsd\" version=\"1.2\" date=\"" +
      date + "\" time=\"" + time + "\">\n";
  appendUnits(out, curve.unit);
  out += "  <Application name=\"Tolvane\"/>\n";
  out += "  <Alignments name=\"Curve\">\n    <Alignment name=\"Curve\"";
  appendAttribute(out, "length", number(curve.length, curve));
  appendAttribute(out, "staStart", number(curve.staStart, curve));
  out += ">\n      <CoordGeom>\n";
  for (const ExchangeArc& arc : curve.arcs) appendCurve(out, arc, curve);
  out += "      </CoordGeom>\n    </Alignment>\n  </Alignments>\n";
  appendTangents(out, curve);
  appendCgPoints(out, curve);
  out += "</LandXML>\n";
  return out;
}

Result<std::string, ExchangeRefusal> pointsFile(const ExchangeCurve& curve, PointsOrder order,
                                                std::int64_t firstNumber) {
  if (!curve.hasCoordinates) return fail(ExchangeRefusal::NoCoordinates);
  std::string out;
  // Numbers run on without gaps, since points that could not be placed were never added to the
  // curve.
  std::int64_t pointNumber = firstNumber;
  for (const ExchangeStationPoint& point : curve.points) {
    const std::string north = number(point.point.north, curve);
    const std::string east = number(point.point.east, curve);
    out += std::to_string(pointNumber++);
    out += ',';
    // Any order other than Pnezd puts the easting first.
    out += order == PointsOrder::Pnezd ? north : east;
    out += ',';
    out += order == PointsOrder::Pnezd ? east : north;
    // The empty field between the two commas is the elevation, which a plan curve does not have;
    // the code follows as the description.
    out += ",,";
    appendCsvField(out, point.code);
    out += "\r\n";
  }
  return out;
}

}  // namespace tolvane
