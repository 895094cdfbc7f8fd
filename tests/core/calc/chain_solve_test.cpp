// A chain of arcs (compound and reverse curves): chains of two to five arcs
// placed on the grid and staked out through each joint, and their ordinates
// from the long chord, against the independent values of chain_expected.py;
// the refusals and their words; the drawing's parts.

#include "calc/chain_solve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "formats/station_text.h"

namespace tolvane {
namespace {

// One arc as the tables below write it: the radius and angle as typed texts, and its link. The
// link is relative to the arc just before, not to the first arc. In "four arcs, both ways" the
// links Same, Other, Other, Same give the joints PRC 1, PRC 2 and PCC 3. The first arc has nothing
// before it, and its link is Same throughout the tables.
struct ArcText {
  const char* radius;
  const char* angle;
  ChainLink link;
};

// A test's name: the case's name without its spaces and commas.
template <typename Case>
std::string caseName(const ::testing::TestParamInfo<Case>& param) {
  // GoogleTest takes letters, digits and underscores in a parameter's name, so a hyphen goes too:
  // "three-centred arch" becomes "threecentredarch". Two cases of one suite must still differ in
  // their letters or digits after this, since names within a suite have to be unique.
  std::string name;
  for (const char* ch = param.param.name; *ch != '\0'; ++ch) {
    // The cast matters because isalnum is undefined for a negative char, which a byte above 127 is
    // where char is signed.
    if (std::isalnum(static_cast<unsigned char>(*ch))) name += *ch;
  }
  return name;
}

// Gives solveChain the same kind of request a typed arc makes, Radius first and Angle second. The
// texts go in unread, so reading them is part of what the tests cover.
std::vector<ChainArcRequest> requestOf(const std::vector<ArcText>& arcs) {
  std::vector<ChainArcRequest> request;
  for (const ArcText& arc : arcs) {
    request.push_back({{{Known::Radius, arc.radius}, {Known::Angle, arc.angle}}, arc.link});
  }
  return request;
}

// Reads a table's number with the C library and not with the reader under test. strtold stops at
// the first character that is no part of a number and gives 0 where there is none, without an
// error, so the tables must hold well-formed numbers.
Real48 number(const char* text) {
  return Real48(std::strtold(text, nullptr));
}

// An expected line of the chain's data or of its route, found by its name and compared as text, so
// that the rounding and the number of decimals are checked with the value.
struct Line {
  const char* name;
  const char* text;
};

// One chain with the road it is placed on and what must come out. The check runs from the expected
// values to the result: a line or row that the result has and the case doesn't list goes
// unnoticed.
struct PlacedCase {
  const char* name;
  std::vector<ArcText> arcs;
  // The way the first arc turns; a later arc flips it where its link is Other. In "four arcs, both
  // ways", Left from bearing 300 gives 300 - 12 = 288, then 288 + 18 = 306, 306 - 10 = 296 and 296
  // - 22 = 274, which is that case's Forward bearing.
  Turn turn;
  // The bearing in degrees of the tangent at the PC, whichever point the N,E belongs to. In the
  // first case it is 45, and the PC lies the same 241.51646 south and west of the PI.
  const char* bearing;
  StationGiven given;
  const char* station;
  const char* at;  // the PI's N,E from the PI, the PC's from the PC
  // The rows fall on whole multiples of this along the road, not at this distance from the PC. In
  // the first case the PC is at 1658.44415, and the row 18+00.00 has the arc 1800 - 1658.44415 =
  // 141.55585.
  const char* interval;
  std::vector<Line> lines;
  // station, arc from its arc's start, deflection, chord, northing, easting
  std::vector<std::vector<const char*>> rows;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the struct's own namespace. Without it a failure would show the struct's raw bytes in place
// of the case's name.
void PrintTo(const PlacedCase& c, std::ostream* os) {
  *os << c.name;
}

// From tests/core/calc/chain_expected.py (40 digits, an exact pi/180).
const PlacedCase kPlacedCases[] = {
    {"compound from its PI",
     {{"800", "30", ChainLink::Same}, {"400", "20", ChainLink::Same}},
     Turn::Right,
     "45",
     StationGiven::Pi,
     "20+00.00",
     "5000,3000",
     "100",
     {{"T1", "341.55585"},
      {"T2", "256.47963"},
      {"PI station", "20+00.00"},
      {"PC station", "16+58.44"},
      {"PCC station", "20+77.32"},
      {"PT station", "22+16.95"},
      {"PI", "N 5000.00000  E 3000.00000"},
      {"PC", "N 4758.48354  E 2758.48354"},
      {"PCC", "N 4965.53878  E 3117.11373"},
      {"PT", "N 4977.64633  E 3255.50365"},
      {"Centre 1", "N 4192.79812  E 3324.16897"},
      {"Centre 2", "N 4579.16845  E 3220.64135"},
      {"Forward bearing", "95°00'00.00\""}},
     {{"18+00.00", "141.55585", "5.06910", "141.37125", "4849.22457", "2866.88971"},
      {"21+00.00", "22.67683", "1.62411", "22.67379", "4970.78410", "3139.17246"}}},
    {"compound turning left",
     {{"300", "40", ChainLink::Same}, {"150", "35", ChainLink::Same}},
     Turn::Left,
     "120",
     StationGiven::Pi,
     "10+00.00",
     "2000,6000",
     "50",
     {{"T1", "202.11396"},
      {"T2", "151.43034"},
      {"PI station", "10+00.00"},
      {"PC station", "7+97.89"},
      {"PCC station", "10+07.33"},
      {"PT station", "10+98.96"},
      {"PI", "N 2000.00000  E 6000.00000"},
      {"PC", "N 2101.05698  E 5824.96418"},
      {"PCC", "N 2065.42227  E 6027.05863"},
      {"PT", "N 2107.07742  E 6107.07742"},
      {"Centre 1", "N 2360.86460  E 5974.96418"},
      {"Centre 2", "N 2213.14344  E 6001.01140"},
      {"Forward bearing", "45°00'00.00\""}},
     {{"9+00.00", "102.11396", "9.75116", "101.62172", "2065.88591", "5920.30551"},
      {"10+50.00", "42.67445", "8.15022", "42.53068", "2078.67098", "6067.47311"}}},
    {"reverse from its PC",
     {{"500", "25", ChainLink::Same}, {"300", "25", ChainLink::Other}},
     Turn::Right,
     "0",
     StationGiven::Pc,
     "0+00.00",
     "1000,1000",
     "50",
     {{"PC station", "0+00.00"},
      {"PRC station", "2+18.17"},
      {"PT station", "3+49.07"},
      {"PC", "N 1000.00000  E 1000.00000"},
      {"PRC", "N 1211.30913  E 1046.84611"},
      {"PT", "N 1338.09461  E 1074.95377"},
      {"Centre 1", "N 1000.00000  E 1500.00000"},
      {"Centre 2", "N 1338.09461  E 774.95377"},
      {"Forward bearing", "0°00'00.00\""}},
     {{"2+00.00", "200.00000", "11.45916", "198.66933", "1194.70917", "1039.46950"},
      {"2+50.00", "31.83384", "3.03991", "31.81891", "1240.81941", "1058.74513"},
      {"3+00.00", "81.83384", "7.81456", "81.58036", "1289.24721", "1070.95028"}}},
    {"three-centred arch",
     {{"2", "60", ChainLink::Same}, {"6", "60", ChainLink::Same}, {"2", "60", ChainLink::Same}},
     Turn::Right,
     "90",
     StationGiven::Pc,
     "0+00.00",
     "0,0",
     "1",
     {{"PC station", "0+00.00"},
      {"PCC 1 station", "0+02.09"},
      {"PCC 2 station", "0+08.38"},
      {"PT station", "0+10.47"},
      {"PC", "N 0.00000  E 0.00000"},
      {"PCC 1", "N -1.00000  E 1.73205"},
      {"PCC 2", "N -7.00000  E 1.73205"},
      {"PT", "N -8.00000  E 0.00000"},
      {"Centre 1", "N -2.00000  E 0.00000"},
      {"Centre 2", "N -4.00000  E -3.46410"},
      {"Centre 3", "N -6.00000  E 0.00000"},
      {"Forward bearing", "270°00'00.00\""}},
     {{"0+01.00", "1.00000", "14.32394", "0.98962", "-0.24483", "0.95885"},
      {"0+02.00", "2.00000", "28.64789", "1.91770", "-0.91940", "1.68294"},
      {"0+04.00", "1.90560", "9.09859", "1.89761", "-2.77274", "2.40904"},
      {"0+06.00", "3.90560", "18.64789", "3.83702", "-4.76195", "2.48732"},
      {"0+09.00", "0.62242", "8.91550", "0.61991", "-7.48234", "1.34264"}}},
    {"four arcs, both ways",
     {{"1200", "12", ChainLink::Same},
      {"600", "18", ChainLink::Other},
      {"900", "10", ChainLink::Other},
      {"450", "22", ChainLink::Same}},
     Turn::Left,
     "300",
     StationGiven::Pc,
     "54+32.10",
     "7000,2500",
     "100",
     {{"PC station", "54+32.10"},
      {"PRC 1 station", "56+83.43"},
      {"PRC 2 station", "58+71.92"},
      {"PCC 3 station", "60+29.00"},
      {"PT station", "62+01.79"},
      {"PC", "N 7000.00000  E 2500.00000"},
      {"PRC 1", "N 7102.03734  E 2270.82039"},
      {"PRC 2", "N 7187.26105  E 2103.55944"},
      {"PCC 3", "N 7268.06039  E 1969.08674"},
      {"PT", "N 7312.50690  E 1803.21014"},
      {"Centre 1", "N 5960.76952  E 1900.00000"},
      {"Centre 2", "N 7672.67124  E 2456.23059"},
      {"Centre 3", "N 6459.14575  E 1574.55271"},
      {"Centre 4", "N 6863.60307  E 1771.81973"},
      {"Forward bearing", "274°00'00.00\""}},
     {{"55+00.00", "67.90000", "1.62099", "67.89094", "7032.26869", "2440.26800"},
      {"57+00.00", "16.57259", "0.79128", "16.57206", "7107.37555", "2255.13165"},
      {"59+00.00", "28.07703", "0.89372", "28.07589", "7203.40735", "2080.59093"},
      {"61+00.00", "70.99740", "4.51983", "70.92378", "7294.03120", "1903.08902"}}},
    {"five arcs turning right",
     {{"250", "20", ChainLink::Same},
      {"200", "25", ChainLink::Same},
      {"150", "30", ChainLink::Other},
      {"350", "15", ChainLink::Other},
      {"180", "40", ChainLink::Same}},
     Turn::Right,
     "200",
     StationGiven::Pc,
     "100+00.00",
     "3000,4000",
     "25",
     {{"PC station", "100+00.00"},
      {"PCC 1 station", "100+87.27"},
      {"PRC 2 station", "101+74.53"},
      {"PRC 3 station", "102+53.07"},
      {"PCC 4 station", "103+44.70"},
      {"PT station", "104+70.37"},
      {"PC", "N 3000.00000  E 4000.00000"},
      {"PCC 1", "N 2924.80813  E 3956.58796"},
      {"PRC 2", "N 2872.10410  E 3887.90272"},
      {"PRC 3", "N 2822.19440  E 3828.42265"},
      {"PCC 4", "N 2754.83059  E 3766.69510"},
      {"PT", "N 2712.71859  E 3650.99333"},
      {"Centre 1", "N 3085.50504  E 3765.07684"},
      {"Centre 2", "N 3053.36566  E 3803.37907"},
      {"Centre 3", "N 2736.15793  E 3951.29546"},
      {"Centre 4", "N 3022.94615  E 3541.71944"},
      {"Centre 5", "N 2892.71859  E 3650.99333"},
      {"Forward bearing", "270°00'00.00\""}},
     {{"100+50.00", "50.00000", "5.72958", "49.91671", "2955.03238", "3978.32995"},
      {"101+00.00", "12.73354", "1.82394", "12.73139", "2915.32074", "3948.09811"},
      {"102+00.00", "25.46707", "4.86385", "25.43650", "2859.43823", "3865.84391"},
      {"103+00.00", "46.92726", "3.84105", "46.89212", "2785.67065", "3799.01370"},
      {"104+00.00", "55.29747", "8.80087", "55.08028", "2726.29823", "3719.58097"}}},
};

// Holds no state of its own; it ties the case type to TEST_P, and each case solves and places its
// chain afresh.
class PlacedChains : public ::testing::TestWithParam<PlacedCase> {};

// Takes a case the whole way: solve, place on the road, then compare the lines by name and the
// staked rows by station. The early steps use ASSERT because what follows reads their results.
TEST_P(PlacedChains, MatchTheModelThroughEveryJoint) {
  const PlacedCase& c = GetParam();
  const ChainSolve chain = solveChain(requestOf(c.arcs), {});
  ASSERT_EQ(chain.status, CurveStatus::Solved);
  const std::string at = c.at;
  // Splits the "N,E" text, northing first. For "5000,3000" the comma is at 4, so the northing is
  // the first four characters and the easting starts at index 5. A case's text must have its
  // comma.
  const std::size_t comma = at.find(',');
  ChainRoad road;
  road.given = c.given;
  const Result<Station, StationProblem> station = readStation(c.station);
  ASSERT_TRUE(station.ok());
  road.station = station->value;
  road.form = station->form;
  road.frame = RouteFrame{{number(at.substr(0, comma).c_str()), number(at.c_str() + comma + 1)},
                          number(c.bearing),
                          c.turn};
  // The station and the N,E each say which point they belong to: given for the station, atPc for
  // the frame's point. The cases give both at the same point, so the two have to agree here.
  road.atPc = c.given == StationGiven::Pc;
  const PlacedChain placed = placeChain(chain, road);
  ASSERT_FALSE(placed.refusal);
  ASSERT_FALSE(placed.problem);

  // T1 and T2 come from the chain alone, while stations, points and bearings need the placing.
  // Joining both lists lets a case name a line from either.
  std::vector<ChainLine> lines = chainDataRows(chain, {});
  const std::vector<ChainLine> route = chainRouteLines(chain, placed, {});
  lines.insert(lines.end(), route.begin(), route.end());
  for (const Line& expected : c.lines) {
    const auto found = std::find_if(lines.begin(), lines.end(), [&](const ChainLine& line) {
      return line.name == expected.name;
    });
    // It has to be an ASSERT: the next line dereferences found, which is not allowed at the end of
    // the list.
    ASSERT_NE(found, lines.end()) << expected.name;
    EXPECT_EQ(withoutLeadingBlanks(found->text), expected.text) << expected.name;
  }

  const Result<ChainStationsTable, TableFault> table =
      chainStationsTable(chain, placed, number(c.interval), {}, ColumnNames::CsvNames);
  ASSERT_TRUE(table.ok());
  // One setup for each arc: the instrument moves to the start of each arc in turn.
  ASSERT_EQ(table->setups.size(), c.arcs.size());
  for (const std::vector<const char*>& expected : c.rows) {
    bool seen = false;
    for (std::size_t r = 0; r < table->table.rows(); ++r) {
      const std::string* cells = table->table.row(r);
      // Rows are found by their station's text, and the loop runs on after a match. A joint's
      // station stands in two rows with different arcs, so a case can't list one here: both rows
      // would be compared with the same expected values.
      if (cells[0] != expected[0]) continue;
      seen = true;
      // In the first case the row 18+00.00 has the arc 141.55585 on a radius of 800: the
      // deflection is 141.55585 / 1600 radians, or 5.06910 degrees, and the chord is 1600 times
      // its sine, 141.37125.
      EXPECT_EQ(cells[1], expected[1]) << expected[0] << " arc";
      EXPECT_EQ(cells[2], expected[2]) << expected[0] << " deflection";
      EXPECT_EQ(cells[4], expected[3]) << expected[0] << " chord";
      // Columns 6 and 7 exist because the road has a frame; a chain placed by its station alone
      // has six columns, and these reads would run past the row.
      EXPECT_EQ(cells[6], expected[4]) << expected[0] << " northing";
      EXPECT_EQ(cells[7], expected[5]) << expected[0] << " easting";
    }
    // Without this a station missing from the table would pass, as no comparison would have run
    // for it.
    EXPECT_TRUE(seen) << expected[0];
  }
}

INSTANTIATE_TEST_SUITE_P(Chains, PlacedChains, ::testing::ValuesIn(kPlacedCases),
                         caseName<PlacedCase>);

// Each arc's rows start at its start, at arc 0 under its setup, and end at its
// end: a joint is the last row of one arc and the first of the next.
TEST(ChainStations, EachSetupStartsAtItsJointAndTheRowBeforeEndsThere) {
  const ChainSolve chain =
      solveChain(requestOf({{"800", "30", ChainLink::Same}, {"400", "20", ChainLink::Same}}), {});
  // A station but no frame, so the chain gets stations and no points.
  ChainRoad road;
  road.given = StationGiven::Pi;
  const Result<Station, StationProblem> station = readStation("20+00");
  ASSERT_TRUE(station.ok());
  road.station = station->value;
  road.form = station->form;
  const PlacedChain placed = placeChain(chain, road);
  const Result<ChainStationsTable, TableFault> table =
      chainStationsTable(chain, placed, Real48(100.0L), {}, ColumnNames::CsvNames);
  ASSERT_TRUE(table.ok());
  ASSERT_EQ(table->setups.size(), 2U);
  EXPECT_EQ(table->setups[0].point, "PC");
  EXPECT_EQ(table->setups[0].firstRow, 0U);
  // The PC is at 2000 - 341.55585 = 1658.44415, and the first arc is 800 x 30 degrees = 418.87902
  // long, which puts the PCC at 2077.32317, shown as 20+77.32.
  const ChainSetup& pcc = table->setups[1];
  EXPECT_EQ(pcc.point, "PCC");
  EXPECT_EQ(pcc.station, "20+77.32");
  EXPECT_EQ(table->table.cell(pcc.firstRow - 1, 0), "20+77.32");
  // The deflection at an arc's end is half its angle: 30 / 2 = 15.
  EXPECT_EQ(table->table.cell(pcc.firstRow - 1, 2), "15.00000");
  EXPECT_EQ(table->table.cell(pcc.firstRow, 0), "20+77.32");
  // The same station again, now measured from the new setup, so the arc restarts at 0.
  EXPECT_EQ(table->table.cell(pcc.firstRow, 1), "0.00000");
  EXPECT_EQ(table->table.cell(pcc.firstRow, 5), "-");
  EXPECT_EQ(chainSetupLine(pcc),
            "Instrument at the PCC, 20+77.32: deflections from the tangent there.");
  // No points without the PI's N,E: the table has no northing and easting.
  EXPECT_EQ(table->table.columns(), 6U);
}

// A chain and its ordinates from the long chord, which runs from the PC to the PT. Offsets are
// matched as text, so they need all five decimals and must be ones that a step of 1 reaches.
struct OrdinateCase {
  const char* name;
  std::vector<ArcText> arcs;
  // The length of the long chord, expected as the table's last offset.
  const char* chord;
  // A negative ordinate lies across the chord from the positive ones, as at 300 in the reverse
  // curve. The arch can be checked by hand: its middle centre is 3.46410 beyond the chord, so at
  // offset 4 the ordinate is 6 - 3.46410 = 2.53590.
  std::vector<std::pair<const char*, const char*>> rows;  // offset, ordinate
};

void PrintTo(const OrdinateCase& c, std::ostream* os) {
  *os << c.name;
}

// From tests/core/calc/chain_expected.py: the chain found by bisection along it.
const OrdinateCase kOrdinateCases[] = {
    {"three-centred arch",
     {{"2", "60", ChainLink::Same}, {"6", "60", ChainLink::Same}, {"2", "60", ChainLink::Same}},
     "8.00000",
     {{"1.00000", "1.73205"},
      {"2.00000", "2.19275"},
      {"4.00000", "2.53590"},
      {"6.00000", "2.19275"}}},
    {"reverse curve",
     {{"500", "25", ChainLink::Same}, {"300", "25", ChainLink::Other}},
     "346.30338",
     {{"100.00000", "11.78443"}, {"200.00000", "3.35621"}, {"300.00000", "-6.53227"}}},
    {"three arcs, the last reversed",
     {{"100", "30", ChainLink::Same},
      {"50", "40", ChainLink::Same},
      {"80", "30", ChainLink::Other}},
     "120.70924",
     {{"20.00000", "11.93847"},
      {"60.00000", "19.93867"},
      {"100.00000", "3.66318"},
      {"120.00000", "0.03385"}}},
};

class ChainOrdinates : public ::testing::TestWithParam<OrdinateCase> {};

// Checks both ends of the table first, then the listed offsets between them.
TEST_P(ChainOrdinates, MatchTheModelFromTheLongChord) {
  const OrdinateCase& c = GetParam();
  const ChainSolve chain = solveChain(requestOf(c.arcs), {});
  ASSERT_EQ(chain.status, CurveStatus::Solved);
  const Result<TextTable, TableFault> table =
      chainOrdinateTable(chain, Real48(1.0L), {}, ColumnNames::CsvNames);
  ASSERT_TRUE(table.ok());
  EXPECT_EQ(table->header, (std::vector<std::string>{"offset", "ordinate"}));
  EXPECT_EQ(table->cell(0, 1), "0.00000");
  // The table closes on the chord's end even where the step doesn't reach it: with a step of 1,
  // the reverse curve's last offset is 346.30338. The ordinate there is 0 because the PT lies on
  // the chord.
  EXPECT_EQ(table->cell(table->rows() - 1, 0), c.chord);
  EXPECT_EQ(table->cell(table->rows() - 1, 1), "0.00000");
  for (const auto& [offset, ordinate] : c.rows) {
    bool seen = false;
    for (std::size_t r = 0; r < table->rows(); ++r) {
      if (table->cell(r, 0) != offset) continue;
      seen = true;
      EXPECT_EQ(table->cell(r, 1), ordinate) << offset;
    }
    EXPECT_TRUE(seen) << offset;
  }
}

// The prefix makes this suite Chains/ChainOrdinates, which keeps it apart from the plain TEST
// below that uses the same suite name.
INSTANTIATE_TEST_SUITE_P(Chains, ChainOrdinates, ::testing::ValuesIn(kOrdinateCases),
                         caseName<OrdinateCase>);

TEST(ChainOrdinates, RefuseAChainThatTurnsBackAlongItsChordAndABadStep) {
  // 150 and 100 the same way: the PT's tangent turns back past square to the chord.
  const ChainSolve back =
      solveChain(requestOf({{"100", "150", ChainLink::Same}, {"50", "100", ChainLink::Same}}), {});
  // 150 + 100 = 250 degrees is below a full turn, so the chain itself solves; it is the ordinate
  // table that refuses it.
  ASSERT_EQ(back.status, CurveStatus::Solved);
  const auto refused = chainOrdinateTable(back, Real48(1.0L), {}, ColumnNames::CsvNames);
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error().code, TableFault::Code::ArcPastHalfTurn);

  const ChainSolve chain =
      solveChain(requestOf({{"100", "30", ChainLink::Same}, {"50", "40", ChainLink::Other}}), {});
  // A step of zero would not advance along the chord, so it has to be refused before any row is
  // made.
  const auto zero = chainOrdinateTable(chain, Real48(0.0L), {}, ColumnNames::CsvNames);
  ASSERT_FALSE(zero.ok());
  EXPECT_EQ(zero.error().code, TableFault::Code::StepNotPositive);
  // The chord here is about 86 long, so a step of 1e-6 would ask for some 86 million rows.
  const auto many = chainOrdinateTable(chain, Real48(1e-6L), {}, ColumnNames::CsvNames);
  ASSERT_FALSE(many.ok());
  EXPECT_EQ(many.error().code, TableFault::Code::TooManyRows);
}

// A request that solveChain must reject, with the code, the arc and the exact sentence. It holds
// full requests and not ArcText, because one case needs a pair other than Radius and Angle.
struct RefusalCase {
  const char* name;
  std::vector<ChainArcRequest> request;
  ChainProblem code;
  // Counts from 0, while the sentence counts from 1: arc 1 reads as "Arc 2". Refusals of the whole
  // chain carry 0.
  std::size_t arc;
  const char* words;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
  *os << c.name;
}

class ChainRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ChainRefusals, StopTheChainAndSayWhyInOneSentence) {
  const RefusalCase& c = GetParam();
  const ChainSolve chain = solveChain(c.request, {});
  ASSERT_EQ(chain.status, CurveStatus::Rejected);
  // The refusal is dereferenced below, so the test must stop here if it is empty.
  ASSERT_TRUE(chain.refusal);
  EXPECT_EQ(chain.refusal->code, c.code);
  EXPECT_EQ(chain.refusal->arc, c.arc);
  // The message takes the chain as well as the refusal: for a rejected arc the sentence goes on
  // with the reason that arc's own pair fails.
  EXPECT_EQ(chainRefusalMessage(chain, *chain.refusal), c.words);
}

using K = Known;
// The cases sit at the limits. 200 + 160 is exactly 360 and is already refused. A Chord of 30 with
// a Tangent of 10 fails as a chord stays below twice the tangent, 20; a sound third arc follows,
// so the refusal must name the middle one. A radius and an angle of 1e-30 give a length near
// 1.7e-62, too small for Real48 to hold.
const RefusalCase kRefusals[] = {
    {"FullTurn",
     {{{{K::Radius, "500"}, {K::Angle, "200"}}}, {{{K::Radius, "300"}, {K::Angle, "160"}}}},
     ChainProblem::FullTurn,
     0,
     "The arcs turn 360 degrees or more together."},
    // Whichever way they turn: 200 one way and 170 back still turn 370 degrees.
    {"FullTurnReversed",
     {{{{K::Radius, "500"}, {K::Angle, "200"}}},
      {{{K::Radius, "300"}, {K::Angle, "170"}}, ChainLink::Other}},
     ChainProblem::FullTurn,
     0,
     "The arcs turn 360 degrees or more together."},
    {"PairGivesNoArc",
     {{{{K::Radius, "500"}, {K::Angle, "20"}}},
      {{{K::Tangent, "10"}, {K::Chord, "30"}}},
      {{{K::Radius, "5"}, {K::Angle, "20"}}}},
     ChainProblem::ArcRejected,
     1,
     "Arc 2: No arc has a Chord of twice its Tangent or more."},
    {"ZeroLength",
     {{{{K::Radius, "500"}, {K::Angle, "20"}}}, {{{K::Radius, "1e-30"}, {K::Angle, "1e-30"}}}},
     ChainProblem::ZeroLength,
     1,
     "Arc 2 has no length."},
    {"OneArc",
     {{{{K::Radius, "500"}, {K::Angle, "20"}}}},
     ChainProblem::TooFewArcs,
     0,
     "A chain needs two arcs or more."},
};

INSTANTIATE_TEST_SUITE_P(Chains, ChainRefusals, ::testing::ValuesIn(kRefusals),
                         caseName<RefusalCase>);

// Only two arcs turning the same way below 180 degrees have one PI: a PI
// station or PI point of any other chain is refused before anything is placed.
TEST(ChainPlacement, RefusesAPiOfAChainWithNone) {
  // Each chain breaks one condition: the second arc turns back; there are three arcs, though they
  // turn just 60 degrees; and 100 + 80 is exactly 180, where the outer tangents are parallel and
  // don't meet.
  const std::vector<std::vector<ArcText>> chains = {
      {{"500", "25", ChainLink::Same}, {"300", "25", ChainLink::Other}},
      {{"500", "25", ChainLink::Same},
       {"300", "25", ChainLink::Same},
       {"200", "10", ChainLink::Same}},
      {{"500", "100", ChainLink::Same}, {"300", "80", ChainLink::Same}},
  };
  for (const std::vector<ArcText>& arcs : chains) {
    const ChainSolve chain = solveChain(requestOf(arcs), {});
    ASSERT_EQ(chain.status, CurveStatus::Solved);
    ChainRoad byStation;
    byStation.given = StationGiven::Pi;
    // Asks for the PI through its point and not its station: the frame is set and atPc is left as
    // it is. Either way of asking must be refused.
    ChainRoad byPoint;
    byPoint.frame = RouteFrame{{Real48(), Real48()}, Real48(), Turn::Left};
    for (const ChainRoad& road : {byStation, byPoint}) {
      const PlacedChain placed = placeChain(chain, road);
      // An empty optional is not equal to any code, so this also fails where nothing was refused.
      EXPECT_EQ(placed.refusal, ChainProblem::NoSinglePi);
      EXPECT_FALSE(placed.stations);
      EXPECT_FALSE(placed.points);
    }
    // The same chain and the same frame, now given at the PC, must be placed. This shows that the
    // PI is what was refused and not the chain.
    ChainRoad fromPc;
    fromPc.given = StationGiven::Pc;
    fromPc.frame = byPoint.frame;
    fromPc.atPc = true;
    const PlacedChain placed = placeChain(chain, fromPc);
    EXPECT_FALSE(placed.refusal);
    EXPECT_TRUE(placed.stations);
    EXPECT_TRUE(placed.points);
  }
  // An empty chain is enough here, as this sentence names no arc.
  EXPECT_EQ(chainRefusalMessage({}, {ChainProblem::NoSinglePi}),
            "A PI needs two arcs turning the same way, below 180 degrees together.");
}

TEST(ChainData, RowsOfTheChainAndOfEachArc) {
  const ChainSolve reverse =
      solveChain(requestOf({{"500", "25", ChainLink::Same}, {"300", "25", ChainLink::Other}}), {});
  std::vector<std::string> names;
  for (const ChainLine& row : chainDataRows(reverse, {})) names.push_back(row.name);
  // No T1 and T2 without a single PI; a net angle where an arc turns back.
  EXPECT_EQ(names, (std::vector<std::string>{"Total angle", "Total angle (DMS)", "Net angle",
                                             "Whole length"}));
  // The net angle counts the turns against each other, 25 - 25 = 0, while the total angle adds
  // them up. The whole length below is 218.16616 + 130.89969 = 349.06585.
  EXPECT_EQ(withoutLeadingBlanks(chainDataRows(reverse, {})[2].text), "0.00000");
  EXPECT_EQ(withoutLeadingBlanks(chainDataRows(reverse, {})[3].text), "349.06585");
  const std::vector<ChainLine> arc = chainArcRows(reverse, 1, {});
  // Guards the fixed indexes below; the arc's number counts from 0, so 1 is the second arc, with
  // radius 300.
  ASSERT_EQ(arc.size(), 12U);
  EXPECT_EQ(arc[1].name, "Arc");
  EXPECT_EQ(withoutLeadingBlanks(arc[1].text), "130.89969");
  EXPECT_EQ(arc[5].name, "Tangent");
  // Joint i is the end of arc i, so the last index names the PT. A lone joint has no number, while
  // the arch's two are PCC 1 and PCC 2.
  EXPECT_EQ(chainJointName(reverse, 0), "PRC");
  EXPECT_EQ(chainJointName(reverse, 1), "PT");
}

TEST(ChainPicture, DrawsEveryArcCentreAndJointLabelled) {
  const ChainSolve arch = solveChain(requestOf({{"2", "60", ChainLink::Same},
                                                {"6", "60", ChainLink::Same},
                                                {"2", "60", ChainLink::Same}}),
                                     {});
  const VectorPicture picture = savedChainPicture(arch, {});
  EXPECT_EQ(picture.curves.size(), 3U);
  // Three centres and four points: the PC, two joints and the PT.
  EXPECT_EQ(picture.dots.size(), 7U);
  // The chord and two radii of each arc.
  EXPECT_EQ(picture.lines.size(), 7U);
  std::vector<std::string> texts;
  // A label must lie wholly within the picture, or the page would cut it off.
  for (const VectorLabel& label : picture.labels) {
    texts.push_back(label.text);
    EXPECT_GE(label.left, 0);
    EXPECT_GE(label.top, 0);
    EXPECT_LE(label.left + label.width, picture.width);
    EXPECT_LE(label.top + label.height, picture.height);
  }
  // A sample of the labels, not the full list; the radius and angle texts carry their arc's
  // number.
  for (const char* text : {"PC", "PCC 1", "PCC 2", "PT", "R2 6.00000", "A2 60.00000\u00B0", "C1"}) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
  }
  for (std::size_t i = 0; i < picture.labels.size(); ++i) {
    // Starting at i + 1 compares each pair once and no label with itself.
    for (std::size_t j = i + 1; j < picture.labels.size(); ++j) {
      const VectorLabel& a = picture.labels[i];
      const VectorLabel& b = picture.labels[j];
      // Two boxes are apart if one ends before the other begins, across or down. Labels that just
      // touch pass.
      const bool apart = a.left + a.width <= b.left || b.left + b.width <= a.left ||
                         a.top + a.height <= b.top || b.top + b.height <= a.top;
      EXPECT_TRUE(apart) << a.text << " and " << b.text;
    }
  }
  // A flat chain's far centres are left out and their radii drawn toward them.
  const ChainSolve flat =
      solveChain(requestOf({{"5000", "2", ChainLink::Same}, {"3000", "3", ChainLink::Other}}), {});
  // This reads the geometry before it is laid out as a saved picture. The flat chain is about 332
  // long and its centres are 5000 and 3000 away, so drawing them would shrink the arcs to almost
  // nothing.
  const ChainPicture geometry = chainPicture(flat.arcs);
  EXPECT_FALSE(geometry.centres[0]);
  EXPECT_FALSE(geometry.centres[1]);
  // Two radii for each of the two arcs make 4, so no radius is dropped along with its centre.
  EXPECT_EQ(
      std::count_if(geometry.lines.begin(), geometry.lines.end(),
                    [](const PictureLine& l) { return l.kind == PictureLineKind::TowardCentre; }),
      4);
  // The SVG must still be written for a chain whose centres are left out.
  EXPECT_NE(chainSvg(flat, {}).find("<svg"), std::string::npos);
}

}  // namespace
}  // namespace tolvane
