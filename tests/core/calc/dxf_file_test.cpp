#include "calc/dxf_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "calc/curve_solve.h"
#include "solver/layout_tables.h"
#include "solver/route_stations.h"

namespace tolvane {
namespace {

using K = Known;

// A DXF file read back as its group codes and values, then its entities.
struct Group {
  int code;
  std::string value;
};

struct Entity {
  std::string type;
  std::multimap<int, std::string> groups;

  [[nodiscard]] std::string text(int code) const {
    const auto found = groups.find(code);
    return found == groups.end() ? std::string() : found->second;
  }
  [[nodiscard]] double number(int code) const { return std::strtod(text(code).c_str(), nullptr); }
};

struct DxfRead {
  std::vector<std::string> sections;
  std::map<std::string, std::vector<Group>> header;  // each variable's groups
  std::vector<Entity> tableRecords;                  // every record of every table
  std::vector<Entity> entities;
  std::vector<std::string> handles;  // every group 5 and 105, in order
  bool endsWithEof = false;
};

DxfRead readDxf(const std::string& file) {
  std::vector<Group> groups;
  std::istringstream in(file);
  std::string code, value;
  while (std::getline(in, code) && std::getline(in, value)) {
    groups.push_back({std::atoi(code.c_str()), value});
  }
  DxfRead read;
  std::string section;
  std::string variable;
  Entity* current = nullptr;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const Group& g = groups[i];
    if ((g.code == 5 || g.code == 105) && section != "HEADER") read.handles.push_back(g.value);
    if (g.code == 0) {
      current = nullptr;
      if (g.value == "SECTION" && i + 1 < groups.size()) {
        section = groups[++i].value;
        read.sections.push_back(section);
      } else if (g.value == "EOF") {
        read.endsWithEof = i + 1 == groups.size();
      } else if (section == "ENTITIES" && g.value != "ENDSEC") {
        read.entities.push_back({g.value, {}});
        current = &read.entities.back();
      } else if (section == "TABLES" && g.value != "TABLE" && g.value != "ENDTAB" &&
                 g.value != "ENDSEC") {
        read.tableRecords.push_back({g.value, {}});
        current = &read.tableRecords.back();
      }
      continue;
    }
    if (section == "HEADER") {
      if (g.code == 9) {
        variable = g.value;
      } else {
        read.header[variable].push_back(g);
      }
    } else if (current != nullptr) {
      current->groups.emplace(g.code, g.value);
    }
  }
  return read;
}

std::vector<const Entity*> ofType(const DxfRead& read, const char* type) {
  std::vector<const Entity*> found;
  for (const Entity& e : read.entities) {
    if (e.type == type) found.push_back(&e);
  }
  return found;
}

int headerInteger(const DxfRead& read, const char* variable) {
  const auto found = read.header.find(variable);
  return found == read.header.end() ? -1 : std::atoi(found->second.front().value.c_str());
}

// The checks every file passes: its sections in order, its handles unique and
// below $HANDSEED, every entity owned by the model space and on a layer the
// table names.
void expectWellFormed(const DxfRead& read) {
  EXPECT_EQ(read.sections, (std::vector<std::string>{"HEADER", "CLASSES", "TABLES", "BLOCKS",
                                                     "ENTITIES", "OBJECTS"}));
  EXPECT_TRUE(read.endsWithEof);
  EXPECT_EQ(read.header.at("$ACADVER").front().value, "AC1015");
  const unsigned long seed =
      std::strtoul(read.header.at("$HANDSEED").front().value.c_str(), nullptr, 16);
  std::set<std::string> seen;
  for (const std::string& handle : read.handles) {
    EXPECT_TRUE(seen.insert(handle).second) << "handle " << handle << " twice";
    EXPECT_LT(std::strtoul(handle.c_str(), nullptr, 16), seed) << handle;
  }
  std::string modelSpace;
  std::set<std::string> layers;
  for (const Entity& record : read.tableRecords) {
    if (record.type == "BLOCK_RECORD" && record.text(2) == "*Model_Space") {
      modelSpace = record.text(5);
    }
    if (record.type == "LAYER") layers.insert(record.text(2));
  }
  ASSERT_FALSE(modelSpace.empty());
  for (const Entity& e : read.entities) {
    EXPECT_EQ(e.text(330), modelSpace) << e.type;
    EXPECT_EQ(layers.count(e.text(8)), 1U) << e.type << " on " << e.text(8);
  }
}

// The point at `degrees` on the circle, as a DXF reader finds an arc's end.
std::pair<double, double> onCircle(const Entity& arc, double degrees) {
  const double a = degrees * M_PI / 180;
  return {arc.number(10) + arc.number(40) * std::cos(a),
          arc.number(20) + arc.number(40) * std::sin(a)};
}

// Within half a unit of the twelfth decimal, as the file writes every
// number, or of the last bit of the double it is read into.
void expectWritten(double found, long double value, const char* what) {
  const double tolerance =
      std::max(1e-12, 4 * std::numeric_limits<double>::epsilon() * std::fabs(found));
  EXPECT_NEAR(found, static_cast<double>(value), tolerance) << what;
}

void expectAt(const Entity& e, int code, const ExchangePoint& p, const char* what) {
  expectWritten(e.number(code), p.east, what);
  expectWritten(e.number(code + 10), p.north, what);
}

// An arc's end as a reader finds it lies on the point placed, within the
// rounding of the centre's and the point's coordinates as they were stored
// (2^-40 of each), and so within 1e-6 up to a coordinate of 500000.
void expectNear(std::pair<double, double> found, const ExchangePoint& p, const char* what) {
  const auto near = [](long double value) {
    return std::max(1e-9, 2 * std::ldexp(std::fabs(static_cast<double>(value)), -40));
  };
  EXPECT_NEAR(found.first, static_cast<double>(p.east), near(p.east)) << what;
  EXPECT_NEAR(found.second, static_cast<double>(p.north), near(p.north)) << what;
}

struct CurveCase {
  const char* name;
  const char* radius;
  const char* angle;
  Turn turn;
  // The PI's N,E and the back bearing; nothing: the arc's own frame.
  std::optional<RouteFrame> frame;
  LengthUnit unit;
  int insUnits;  // $INSUNITS: metres 6, feet (US survey feet too) 2
};

void PrintTo(const CurveCase& c, std::ostream* os) {
  *os << c.name;
}

ExchangeCurve curveOf(const CurveCase& c) {
  const CurveSolve solve = solveCurve({{K::Radius, c.radius}, {K::Angle, c.angle}}, {});
  EXPECT_EQ(solve.status, CurveStatus::Solved);
  ExchangeRoad road;
  road.turn = c.turn;
  if (c.frame) {
    RouteFrame frame = *c.frame;
    frame.turn = c.turn;
    const Result<CurvePoints, RouteProblem> points =
        curvePoints(solve.store, curveTangent(solve), frame);
    EXPECT_TRUE(points.ok());
    if (points) road.points = *points;
  }
  road.interval = Real48(25.0L);
  const Result<ExchangeCurve, RouteProblem> curve =
      exchangeCurve(solve.store, solve.given, road, c.unit, {});
  EXPECT_TRUE(curve.ok());
  return curve.ok() ? *curve : ExchangeCurve{};
}

class DxfCurve : public testing::TestWithParam<CurveCase> {};

// The arc, its chord and radii, the tangents, and each point with its name
// read back from the file as the curve has them; the arc's ends found as a
// reader finds them, from the centre, radius and the two angles, fall on the
// PC and the PT whichever way the curve turns.
TEST_P(DxfCurve, ReadsBackAsTheCurve) {
  const CurveCase& c = GetParam();
  const ExchangeCurve curve = curveOf(c);
  ASSERT_EQ(curve.arcs.size(), 1U);
  const ExchangeArc& arc = curve.arcs.front();
  const Result<std::string, DxfRefusal> file = dxfFile(curve);
  ASSERT_TRUE(file.ok());
  const DxfRead read = readDxf(*file);
  expectWellFormed(read);
  EXPECT_EQ(headerInteger(read, "$INSUNITS"), c.insUnits);
  EXPECT_EQ(headerInteger(read, "$MEASUREMENT"), c.unit == LengthUnit::Metre ? 1 : 0);

  const std::vector<const Entity*> arcs = ofType(read, "ARC");
  ASSERT_EQ(arcs.size(), 1U);
  const Entity& a = *arcs.front();
  EXPECT_EQ(a.text(8), "CURVE");
  expectAt(a, 10, arc.center, "centre");
  expectWritten(a.number(40), arc.radius, "radius");
  const double start = a.number(50), end = a.number(51);
  EXPECT_NEAR(std::fmod(end - start + 360, 360), static_cast<double>(arc.delta), 1e-9);
  // Counter-clockwise from start to end: a right turn runs from the PT.
  const bool right = arc.turn == Turn::Right;
  expectNear(onCircle(a, start), right ? arc.end : arc.start, "the arc's start");
  expectNear(onCircle(a, end), right ? arc.start : arc.end, "the arc's end");

  const std::vector<const Entity*> lines = ofType(read, "LINE");
  ASSERT_EQ(lines.size(), 3 + curve.tangents.size());
  expectAt(*lines[0], 10, arc.start, "chord");
  expectAt(*lines[0], 11, arc.end, "chord");
  for (std::size_t i = 0; i < curve.tangents.size(); ++i) {
    const Entity& tangent = *lines[3 + i];
    EXPECT_EQ(tangent.text(8), "TANGENTS");
    expectAt(tangent, 10, curve.tangents[i].start, curve.tangents[i].name);
    expectAt(tangent, 11, curve.tangents[i].end, curve.tangents[i].name);
  }

  const std::vector<const Entity*> points = ofType(read, "POINT");
  const std::vector<const Entity*> names = ofType(read, "TEXT");
  ASSERT_EQ(points.size(), curve.points.size());
  ASSERT_EQ(names.size(), curve.points.size());
  for (std::size_t i = 0; i < curve.points.size(); ++i) {
    const ExchangeStationPoint& p = curve.points[i];
    EXPECT_EQ(points[i]->text(8), "STATIONS");
    expectAt(*points[i], 10, p.point, p.name.c_str());
    EXPECT_EQ(names[i]->text(8), "LABELS");
    EXPECT_EQ(names[i]->text(1), p.name);
    expectAt(*names[i], 10, p.point, p.name.c_str());
  }
  EXPECT_EQ(read.entities.size(), 4 + curve.tangents.size() + 2 * curve.points.size());
}

const RouteFrame kGrid{{Real48(5000.0L), Real48(3000.0L)}, Real48(45.0L), Turn::Right};
// Far out on a state plane grid, where the twelfth digit is the fifth decimal.
const RouteFrame kFarGrid{
    {Real48(1234567.891L), Real48(7654321.123L)}, Real48(300.0L), Turn::Right};

INSTANTIATE_TEST_SUITE_P(
    Cases, DxfCurve,
    testing::Values(
        CurveCase{"PlacedRight", "300", "38.25", Turn::Right, kGrid, LengthUnit::Metre, 6},
        CurveCase{"PlacedLeft", "300", "38.25", Turn::Left, kGrid, LengthUnit::Foot, 2},
        CurveCase{"OwnFrameRight", "100", "90", Turn::Right, std::nullopt, LengthUnit::Metre, 6},
        CurveCase{"OwnFrameLeft", "100", "90", Turn::Left, std::nullopt, LengthUnit::Metre, 6},
        CurveCase{"PastAHalfTurnRight", "10", "270", Turn::Right, std::nullopt,
                  LengthUnit::UsSurveyFoot, 2},
        CurveCase{"PastAHalfTurnLeft", "10", "300", Turn::Left, std::nullopt, LengthUnit::Metre, 6},
        CurveCase{"FarOnTheGrid", "2000", "12.5", Turn::Left, kFarGrid, LengthUnit::Foot, 2}),
    [](const testing::TestParamInfo<CurveCase>& each) { return std::string(each.param.name); });

TEST(DxfFile, NoArcIsRefused) {
  const Result<std::string, DxfRefusal> file = dxfFile(ExchangeCurve{});
  ASSERT_FALSE(file.ok());
  EXPECT_EQ(file.error(), DxfRefusal::NothingToDraw);
  EXPECT_EQ(dxfRefusalMessage(file.error()),
            "There is no arc to draw: solve one with a chord or a versine.");
}

QuantityStore storeOf(const char* radius, const char* angle, TextStyle style = {}) {
  const CurveSolve solve = solveCurve({{K::Radius, radius}, {K::Angle, angle}}, style);
  EXPECT_EQ(solve.status, CurveStatus::Solved);
  return solve.store;
}

// Radius 1000, Angle 90, ordinates every 100: the arc from the chord's right
// end to its left over the top, the chord from 0,0, and at each row of the
// Ordinates table a tick 4 mm either way across the chord, a line up to the
// ordinate, and the two lengths as the table writes them.
TEST(DxfTemplateFile, MarksEachRowOfTheOrdinatesTable) {
  const QuantityStore store = storeOf("1000", "90");
  const Result<std::string, DxfRefusal> file =
      dxfTemplateFile(store, {}, DxfUnit::Millimetre, Real48(100.0L));
  ASSERT_TRUE(file.ok());
  const DxfRead read = readDxf(*file);
  expectWellFormed(read);
  EXPECT_EQ(headerInteger(read, "$INSUNITS"), 4);

  const std::vector<const Entity*> arcs = ofType(read, "ARC");
  ASSERT_EQ(arcs.size(), 1U);
  const double chord = static_cast<double>(store.Chord().value());
  const double versine = static_cast<double>(store.Versine().value());
  const auto start = onCircle(*arcs.front(), arcs.front()->number(50));
  const auto end = onCircle(*arcs.front(), arcs.front()->number(51));
  EXPECT_NEAR(start.first, chord, 1e-6);
  EXPECT_NEAR(start.second, 0, 1e-6);
  EXPECT_NEAR(end.first, 0, 1e-6);
  EXPECT_NEAR(end.second, 0, 1e-6);
  EXPECT_NEAR(onCircle(*arcs.front(), 90).second, versine, 1e-6);

  const Result<std::vector<OrdinateRow>, TableFault> rows = ordinateTable(store, Real48(100.0L));
  ASSERT_TRUE(rows.ok());
  ASSERT_EQ(rows->size(), 16U);  // 0 to 1400 and the chord's end
  std::vector<const Entity*> ticks, ordinates;
  for (const Entity* line : ofType(read, "LINE")) {
    if (line->text(8) != "ORDINATES") continue;
    (line->number(20) < 0 ? ticks : ordinates).push_back(line);
  }
  ASSERT_EQ(ticks.size(), rows->size());
  ASSERT_EQ(ordinates.size(), rows->size() - 2);  // none of 0 at the chord's ends
  std::size_t up = 0;
  for (std::size_t i = 0; i < rows->size(); ++i) {
    const OrdinateRow& row = (*rows)[i];
    expectWritten(ticks[i]->number(10), row.offset.value(), "tick");
    EXPECT_DOUBLE_EQ(ticks[i]->number(20), -4);
    EXPECT_DOUBLE_EQ(ticks[i]->number(21), 4);
    if (row.ordinate && row.ordinate->value() != 0) {
      expectWritten(ordinates[up]->number(10), row.offset.value(), "ordinate");
      expectWritten(ordinates[up]->number(21), row.ordinate->value(), "ordinate");
      ++up;
    }
  }
  const std::vector<const Entity*> labels = ofType(read, "TEXT");
  ASSERT_EQ(labels.size(), 2 * rows->size());
  // The row at 100: "100.00000" under its tick, and its ordinate beside the arc.
  EXPECT_EQ(labels[2]->text(1), "100.00000");
  EXPECT_EQ(labels[3]->text(1), "87.51348");

  // A locale's comma leaves the file as it was.
  TextStyle comma;
  comma.decimalMark = ',';
  EXPECT_EQ(dxfTemplateFile(store, comma, DxfUnit::Millimetre, Real48(100.0L)).value(), *file);
}

// What one unit is, as the header says it: the unit chosen, but feet
// whatever was chosen for feet-inches lengths, as the printed template.
TEST(DxfTemplateFile, SaysItsUnit) {
  struct Case {
    DxfUnit unit;
    bool feetInches;
    int insUnits;
    int measurement;
  };
  const Case cases[] = {
      {DxfUnit::Millimetre, false, 4, 1}, {DxfUnit::Centimetre, false, 5, 1},
      {DxfUnit::Metre, false, 6, 1},      {DxfUnit::Inch, false, 1, 0},
      {DxfUnit::Foot, false, 2, 0},       {DxfUnit::Millimetre, true, 2, 0},
  };
  for (const Case& c : cases) {
    TextStyle style;
    style.feetInches = c.feetInches;
    const Result<std::string, DxfRefusal> file =
        dxfTemplateFile(storeOf("10", "60", style), style, c.unit, std::nullopt);
    ASSERT_TRUE(file.ok());
    const DxfRead read = readDxf(*file);
    EXPECT_EQ(headerInteger(read, "$INSUNITS"), c.insUnits) << unitSymbol(c.unit);
    EXPECT_EQ(headerInteger(read, "$MEASUREMENT"), c.measurement) << unitSymbol(c.unit);
  }
}

// A whole turn has no chord to cut: the circle alone; a store with neither
// chord nor versine is refused.
TEST(DxfTemplateFile, WholeTurnIsACircleAndNoArcIsRefused) {
  const Result<std::string, DxfRefusal> circle =
      dxfTemplateFile(storeOf("10", "360"), {}, DxfUnit::Millimetre, Real48(1.0L));
  ASSERT_TRUE(circle.ok());
  const DxfRead read = readDxf(*circle);
  expectWellFormed(read);
  ASSERT_EQ(read.entities.size(), 1U);
  EXPECT_EQ(read.entities.front().type, "CIRCLE");
  EXPECT_NEAR(read.entities.front().number(40), 10, 1e-9);

  const Result<std::string, DxfRefusal> none =
      dxfTemplateFile(QuantityStore{}, {}, DxfUnit::Millimetre, std::nullopt);
  ASSERT_FALSE(none.ok());
  EXPECT_EQ(none.error(), DxfRefusal::NothingToDraw);
}

}  // namespace
}  // namespace tolvane
