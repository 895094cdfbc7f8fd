// tolvane-calc --landxml and --points run as a process: the files read back
// with a reader of this test's own and found to hold the numbers the rows and
// the stations table print (a chain's arc by arc), the point files in both
// orders, the refusal of a curve without coordinates and the options' usage
// errors. The schema is
// checked by landxml_schema_test.sh, the description by the core's
// exchange_curve_test.cpp.

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "calc_runs.h"

namespace tolvane::cli::testing {
namespace {

constexpr const char* kFiveRows =
    "Angle      90.00000\n"
    "Arc        10.00000\n"
    "Radius      6.36620\n"
    "Chord       9.00316\n"
    "Versine     1.86462\n";

const std::string kNoCoordinates =
    " needs the curve's coordinates: give --pi-at N,E (or --pc-at N,E) with --bearing and "
    "--turn, or --through three times\n";

const std::vector<std::string> kPlaced = {"--pi-at", "5000,3000", "--bearing",  "45",
                                          "--turn",  "right",     "radius=300", "angle=38d15m20s"};

std::vector<std::string> placedWith(std::vector<std::string> options) {
  options.insert(options.end(), kPlaced.begin(), kPlaced.end());
  return options;
}

INSTANTIATE_TEST_SUITE_P(
    ExchangeFiles, CalcRuns,
    ::testing::Values(
        // The PC, PT and centre of route_stations.h's example, in place of the rows.
        RunCase{"pointsInPnezdOrder",
                {placedWith({"--points", "-"})},
                0,
                "1,4926.42750,2926.42750,,PC\r\n"
                "2,5012.21942,3103.32720,,PT\r\n"
                "3,4714.29547,3138.55954,,CC\r\n",
                ""},
        RunCase{"pointsInPenzdOrderFromAnyNumber",
                {placedWith({"--points", "-", "--points-order", "PENZD", "--first-point",
                             "999999999", "--decimals", "2"})},
                0,
                "999999999,2926.43,4926.43,,PC\r\n"
                "1000000000,3103.33,5012.22,,PT\r\n"
                "1000000001,3138.56,4714.30,,CC\r\n",
                ""},
        // Without coordinates nothing is written: the rows are printed, unless a
        // file was to stand in their place, and the run is refused.
        RunCase{"landXmlNeedsCoordinates",
                {{"--landxml", "never-written.xml", "arc=10", "angle=90"}},
                1,
                kFiveRows,
                "tolvane-calc: --landxml" + kNoCoordinates},
        RunCase{"pointsNeedCoordinatesEvenWithStationsAndLines",
                {{"--pc", "0", "--interval", "5", "--turn", "left", "--offset", "1", "--points",
                  "-", "radius=30", "angle=40"}},
                1,
                "",
                "tolvane-calc: --points" + kNoCoordinates},
        // A chain is refused as one arc is: the rows printed, the file not written.
        RunCase{"aChainsLandXmlNeedsCoordinates",
                {{"--landxml", "never-written.xml", "radius=1", "angle=90", "--reverse", "radius=2",
                  "angle=90"}},
                1,
                "Arc 1\n"
                "Angle      90.00000\n"
                "Arc         1.57080\n"
                "Radius      1.00000\n"
                "Chord       1.41421\n"
                "Versine     0.29289\n"
                "\n"
                "Arc 2 (reverse)\n"
                "Angle      90.00000\n"
                "Arc         3.14159\n"
                "Radius      2.00000\n"
                "Chord       2.82843\n"
                "Versine     0.58579\n",
                "tolvane-calc: --landxml" + kNoCoordinates},
        RunCase{"aChainsPointsNeedCoordinates",
                {{"--pc", "0", "--interval", "1", "--points", "-", "radius=1", "angle=90",
                  "--compound", "radius=2", "angle=90"}},
                1,
                "",
                "tolvane-calc: --points" + kNoCoordinates},
        // Points in place of the rows: the reverse curve, its PRC
        // coded, each centre numbered.
        RunCase{
            "aReverseCurvesPoints",
            {{"--points", "-", "--pc", "0+00", "--pc-at", "1000,1000", "--bearing", "0", "--turn",
              "right", "radius=500", "angle=25", "--reverse", "radius=300", "angle=25"}},
            0,
            "1,1000.00000,1000.00000,,PC\r\n"
            "2,1211.30913,1046.84611,,PRC\r\n"
            "3,1338.09461,1074.95377,,PT\r\n"
            "4,1000.00000,1500.00000,,CC1\r\n"
            "5,1338.09461,774.95377,,CC2\r\n",
            ""},
        RunCase{"aFileThatCannotBeWritten",
                {placedWith({"--landxml", "/nonexistent/folder/curve.xml"})},
                74,
                "",
                "tolvane-calc: cannot write \"/nonexistent/folder/curve.xml\": No such file or "
                "directory\n"},
        usageCase("landXmlWithoutFile", {"--landxml"}, "--landxml needs a FILE"),
        usageCase("pointsWithEmptyFile", {"--points", "", "arc=1", "angle=2"},
                  "--points needs a FILE"),
        usageCase("landXmlTwice", {"--landxml", "a.xml", "--landxml", "b.xml", "arc=1", "angle=2"},
                  "one --landxml FILE, once"),
        usageCase("landXmlFileLikeAnOption", {"--landxml", "-x", "arc=1", "angle=2"},
                  "--landxml FILE \"-x\" begins with \"-\"; write \"./-x\" for a file of that "
                  "name"),
        usageCase("unitWithoutWord", {"--landxml", "-", "--unit"},
                  "--unit needs a UNIT (mm, cm, m, in, ft or usft)"),
        usageCase("unitNotOffered", {"--landxml", "-", "--unit", "km", "arc=1", "angle=2"},
                  "--unit \"km\" is not a unit: give mm, cm, m, in, ft or usft"),
        usageCase("unitTwice",
                  {"--landxml", "-", "--unit", "m", "--unit", "ft", "arc=1", "angle=2"},
                  "one --unit at a time"),
        // A unit of the template's is no length a surveyor's file is in.
        usageCase("unitNotTakenByPoints", {"--points", "-", "--unit", "mm", "arc=1", "angle=2"},
                  "--points takes --unit m, ft or usft, not \"mm\""),
        usageCase("orderNotOffered", {"--points", "-", "--points-order", "NEZ", "arc=1", "angle=2"},
                  "the points order \"NEZ\" is not PNEZD or PENZD"),
        usageCase("orderWithoutPoints", {"--points-order", "PENZD", "arc=1", "angle=2"},
                  "--points-order needs --points FILE"),
        usageCase("firstPointZero", {"--points", "-", "--first-point", "0", "arc=1", "angle=2"},
                  "the first point \"0\" is not a whole number from 1 to 999999999"),
        usageCase("firstPointNotWhole",
                  {"--points", "-", "--first-point", "1e3", "arc=1", "angle=2"},
                  "the first point \"1e3\" is not a whole number from 1 to 999999999"),
        usageCase("firstPointTooLarge",
                  {"--points", "-", "--first-point", "1000000000", "arc=1", "angle=2"},
                  "the first point \"1000000000\" is not a whole number from 1 to 999999999"),
        usageCase("firstPointWithoutPoints", {"--first-point", "5", "arc=1", "angle=2"},
                  "--first-point needs --points FILE"),
        usageCase("notInBatch", {"--batch", "--points", "p.csv"},
                  "--points cannot be used with --batch"),
        usageCase("twoFilesToStandardOutput",
                  {"--landxml", "-", "--points", "/dev/stdout", "arc=1", "angle=2"},
                  "--landxml \"-\" and --points \"/dev/stdout\" both write to standard output"),
        usageCase("pictureAndFileToStandardOutput",
                  {"--svg", "-", "--landxml", "-", "arc=1", "angle=2"},
                  "--svg \"-\" and --landxml \"-\" both write to standard output"),
        usageCase("fileAndCsvToStandardOutput",
                  {"--pc", "0", "--interval", "1", "--csv", "--points", "-", "arc=1", "angle=2"},
                  "--points \"-\" and --csv both write to standard output")),
    caseName);

// A start tag of the file, its attributes, and its text up to the next tag.
struct Element {
  std::string name;
  std::map<std::string, std::string> attributes;
  std::string text;
};

// The elements in the order they start: "<Name a=\"1\" b=\"2\">text". The
// files hold no comments, CDATA or entities but the five of XML, and none of
// those in the numbers read here; "<?" and "</" open no element.
std::vector<Element> elementsOf(const std::string& xml) {
  std::vector<Element> elements;
  for (std::size_t at = xml.find('<'); at != std::string::npos; at = xml.find('<', at + 1)) {
    if (xml[at + 1] == '/' || xml[at + 1] == '?') continue;
    const std::size_t end = xml.find('>', at);
    const std::string tag = xml.substr(at + 1, end - at - 1);
    Element element{tag.substr(0, tag.find_first_of(" /")), {}, {}};
    for (std::size_t eq = tag.find("=\""); eq != std::string::npos; eq = tag.find("=\"", eq + 1)) {
      const std::size_t name = tag.rfind(' ', eq) + 1;
      const std::size_t close = tag.find('"', eq + 2);
      element.attributes[tag.substr(name, eq - name)] = tag.substr(eq + 2, close - eq - 2);
      eq = close;
    }
    element.text = xml.substr(end + 1, xml.find('<', end) - end - 1);
    elements.push_back(element);
  }
  return elements;
}

std::vector<const Element*> named(const std::vector<Element>& elements, const std::string& name) {
  std::vector<const Element*> found;
  for (const Element& element : elements) {
    if (element.name == name) found.push_back(&element);
  }
  return found;
}

std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  return parts;
}

// Each "Name   text" row the program prints, by its name: the name ends at
// the first two blanks.
std::map<std::string, std::string> rowsOf(const std::string& out) {
  std::map<std::string, std::string> rows;
  for (const std::string& line : split(out, '\n')) {
    const std::size_t gap = line.find("  ");
    const std::size_t text = line.find_first_not_of(' ', gap);
    if (gap != std::string::npos && text != std::string::npos) {
      rows[line.substr(0, gap)] = line.substr(text);
    }
  }
  return rows;
}

// "N 4926.42750  E 2926.42750" as LandXML writes a point, "4926.42750 2926.42750".
std::string asNorthingEasting(const std::string& row) {
  const std::size_t east = row.find("  E ");
  if (row.rfind("N ", 0) != 0 || east == std::string::npos) return "not a point: " + row;
  return row.substr(2, east - 2) + " " + row.substr(east + 4);
}

struct Placement {
  const char* name;
  std::vector<std::string> args;  // with --interval, so that the table has rows
};

void PrintTo(const Placement& placement, std::ostream* os) {
  *os << placement.name;
}

class ExchangeReadBack : public ::testing::TestWithParam<Placement> {};

// The placement's run with more options before its own, dated as
// SOURCE_DATE_EPOCH says.
ProcessRun with(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.begin(), more.begin(), more.end());
  return {args, {}, {}, false, {"SOURCE_DATE_EPOCH=1700000000"}};
}

// The placement's runs a read-back reads: with --more, the table as CSV, and
// both files. A file's run prints the rows as the run without it, and each
// file's bytes go to standard output the same.
struct ReadBackRuns {
  ProcessResult rows;
  ProcessResult table;
  std::string xml;
  std::string points;
};

void runForReadBack(const Placement& placement, ReadBackRuns& runs) {
  const std::string folder = ::testing::TempDir();
  const std::string xmlFile = folder + "/" + placement.name + ".xml";
  const std::string pointsFile = folder + "/" + placement.name + ".csv";
  runs.rows = runCalc(with(placement.args, {"--more"}));
  runs.table = runCalc(with(placement.args, {"--csv"}));
  const ProcessResult filesRun =
      runCalc(with(placement.args, {"--landxml", xmlFile, "--points", pointsFile}));
  ASSERT_EQ(runs.rows.status, 0) << runs.rows.err;
  ASSERT_EQ(runs.table.status, 0) << runs.table.err;
  ASSERT_EQ(filesRun.status, 0) << filesRun.err;
  EXPECT_EQ(runCalc(with(placement.args, {})).out, filesRun.out);
  runs.xml = fileText(xmlFile);
  runs.points = fileText(pointsFile);
  EXPECT_EQ(runCalc(with(placement.args, {"--landxml", "-"})).out, runs.xml);
  EXPECT_EQ(runCalc(with(placement.args, {"--points", "-"})).out, runs.points);
}

// The LandXML's CgPoints are the expected points ("name|code|northing
// easting"), and the point file lists them, numbered from 1, the code as the
// description.
void expectStationPoints(const std::vector<Element>& elements, const std::string& file,
                         const std::vector<std::string>& expected) {
  std::vector<std::string> found;
  for (const Element* point : named(elements, "CgPoint")) {
    found.push_back(point->attributes.at("name") + "|" + point->attributes.at("code") + "|" +
                    point->text);
  }
  EXPECT_EQ(found, expected);
  const std::vector<std::string> records = split(file, '\n');
  ASSERT_EQ(records.size(), expected.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    const std::vector<std::string> e = split(expected[i], '|');
    const std::vector<std::string> ne = split(e[2], ' ');
    EXPECT_EQ(records[i], std::to_string(i + 1) + "," + ne[0] + "," + ne[1] + ",," + e[1] + "\r");
  }
}

TEST_P(ExchangeReadBack, FindsTheNumbersTheRowsAndTheStationsTablePrint) {
  const Placement& placement = GetParam();
  ReadBackRuns runs;
  runForReadBack(placement, runs);
  if (HasFatalFailure()) return;
  const ProcessResult& rowsRun = runs.rows;
  const ProcessResult& tableRun = runs.table;
  const std::string& xml = runs.xml;

  const std::vector<Element> elements = elementsOf(xml);
  const std::map<std::string, std::string> rows = rowsOf(rowsRun.out);
  ASSERT_EQ(named(elements, "LandXML").size(), 1u);
  EXPECT_EQ(named(elements, "LandXML")[0]->attributes.at("date"), "2023-11-14");
  const std::vector<const Element*> curves = named(elements, "Curve");
  ASSERT_EQ(curves.size(), 1u);
  const std::map<std::string, std::string>& curve = curves[0]->attributes;
  for (const auto& [attribute, row] :
       {std::pair{"radius", "Radius"}, std::pair{"length", "Arc"}, std::pair{"chord", "Chord"},
        std::pair{"midOrd", "Versine"}, std::pair{"delta", "Angle"},
        std::pair{"tangent", "Tangent"}, std::pair{"external", "External"}}) {
    EXPECT_EQ(curve.at(attribute), rows.at(row)) << attribute;
  }
  for (const auto& [element, row] : {std::pair{"Start", "PC"}, std::pair{"Center", "Centre"},
                                     std::pair{"End", "PT"}, std::pair{"PI", "PI"}}) {
    ASSERT_FALSE(named(elements, element).empty()) << element;
    EXPECT_EQ(named(elements, element)[0]->text, asNorthingEasting(rows.at(row))) << element;
  }

  // Every row of the stations table is a point at the table's northing and
  // easting, then the centre, then each line's rows at its columns.
  std::vector<std::vector<std::string>> table;
  for (const std::string& line : split(tableRun.out, '\n')) table.push_back(split(line, ','));
  ASSERT_GT(table.size(), 3u);  // the header, the PC, a station and the PT at least
  const std::vector<std::string> header = table.front();
  table.erase(table.begin());
  for (auto& cells : table) cells.back().erase(cells.back().find('\r'));
  std::vector<std::pair<std::size_t, std::string>> lines = {{6, ""}};  // northing's column
  for (std::size_t column = 8; column + 1 < header.size(); column += 2) {
    lines.push_back({column, " " + header[column].substr(header[column].find('_') + 1)});
  }
  std::vector<std::string> expected;  // "name|code|northing easting"
  for (const auto& [column, side] : lines) {
    for (std::size_t i = 0; i < table.size(); ++i) {
      const std::string& station = table[i][0];
      const std::string code = i == 0 ? "PC" : i + 1 == table.size() ? "PT" : station;
      expected.push_back(station + side + "|" + code + side + "|" + table[i][column] + " " +
                         table[i][column + 1]);
    }
    if (side.empty()) expected.push_back("CC|CC|" + asNorthingEasting(rows.at("Centre")));
  }
  expectStationPoints(elements, runs.points, expected);
}

std::string placementName(const ::testing::TestParamInfo<Placement>& param) {
  return param.param.name;
}

INSTANTIATE_TEST_SUITE_P(
    Placements, ExchangeReadBack,
    ::testing::Values(Placement{"metricFromThePiWithLines",
                                {"--pi", "1+234.567", "--interval", "20", "--pi-at", "5000,3000",
                                 "--bearing", "45", "--turn", "right", "--offset", "-3.5,3.5",
                                 "radius=300", "angle=38d15m20s"}},
                      Placement{"usLeftFromThePcToThousandths",
                                {"--pc", "50+84.98", "--interval", "100", "--pi-at", "5000,3000",
                                 "--bearing", "N45dW", "--turn", "left", "--decimals", "3",
                                 "degree-arc=7d09m43.1s", "angle=45d49m45s"}},
                      Placement{"fromItsDirections",
                                {"--pc", "0", "--interval", "7.5", "--pc-at", "4926.4275,2926.4275",
                                 "--bearing", "45", "--ahead-bearing", "83d15m20s", "--offset", "2",
                                 "radius=300"}},
                      Placement{"throughThreePoints",
                                {"--pc", "12+34.56", "--interval", "7.5", "--through", "1000,1000",
                                 "--through", "1100,1180", "--through", "1050,1350"}}),
    placementName);

// A chain's --more output as blocks by their headings ("Arc 1", "Arc 2
// (compound)", "Chain"), each block's rows by name.
std::vector<std::map<std::string, std::string>> blocksOf(const std::string& out) {
  std::vector<std::map<std::string, std::string>> blocks;
  std::string block;
  for (const std::string& line : split(out + "\n", '\n')) {
    if (!line.empty()) {
      block += line + "\n";
      continue;
    }
    if (block.rfind("Arc ", 0) == 0 || block.rfind("Chain\n", 0) == 0) {
      blocks.push_back(rowsOf(block.substr(block.find('\n') + 1)));
    }
    block.clear();
  }
  return blocks;
}

class ChainExchangeReadBack : public ::testing::TestWithParam<Placement> {};

// Each Curve holds its arc's rows, its ends the chain's PC, joints and PT and
// its centre the arc's; the points are the stations table's rows, each joint
// once, then the centres.
TEST_P(ChainExchangeReadBack, FindsEachArcsRowsAndTheStationsTable) {
  ReadBackRuns runs;
  runForReadBack(GetParam(), runs);
  if (HasFatalFailure()) return;
  const ProcessResult& rowsRun = runs.rows;
  const ProcessResult& tableRun = runs.table;
  const std::string& xml = runs.xml;

  const std::vector<std::map<std::string, std::string>> blocks = blocksOf(rowsRun.out);
  ASSERT_GE(blocks.size(), 3u);
  const std::map<std::string, std::string>& chain = blocks.back();
  const std::size_t arcs = blocks.size() - 1;
  const std::vector<Element> elements = elementsOf(xml);
  const std::vector<const Element*> curves = named(elements, "Curve");
  ASSERT_EQ(curves.size(), arcs);
  ASSERT_EQ(named(elements, "Alignment").size(), 1u);
  EXPECT_EQ(named(elements, "Alignment")[0]->attributes.at("length"), chain.at("Whole length"));

  // The joints' names as the chain's rows give them: "PC", "PCC", ..., "PT",
  // in the order of the stations' rows.
  std::vector<std::string> ends = {"PC"};
  for (const std::string& line : split(rowsRun.out, '\n')) {
    const std::size_t station = line.find(" station  ");
    const std::string name = line.substr(0, station);
    if (station == std::string::npos || line[0] == ' ' || name == "PC" || name == "PI" ||
        name == "PT") {
      continue;
    }
    ends.push_back(name);
  }
  ends.push_back("PT");
  ASSERT_EQ(ends.size(), arcs + 1);  // a chain of three or more numbers its joints in order
  const std::vector<const Element*> starts = named(elements, "Start");
  const std::vector<const Element*> centers = named(elements, "Center");
  const std::vector<const Element*> endPoints = named(elements, "End");
  for (std::size_t i = 0; i < arcs; ++i) {
    SCOPED_TRACE("arc " + std::to_string(i + 1));
    const std::map<std::string, std::string>& curve = curves[i]->attributes;
    const std::map<std::string, std::string>& rows = blocks[i];
    for (const auto& [attribute, row] :
         {std::pair{"radius", "Radius"}, std::pair{"length", "Arc"}, std::pair{"chord", "Chord"},
          std::pair{"midOrd", "Versine"}, std::pair{"delta", "Angle"},
          std::pair{"tangent", "Tangent"}, std::pair{"external", "External"}}) {
      if (rows.at(row) == "-") {
        EXPECT_EQ(curve.count(attribute), 0u) << attribute;
      } else {
        EXPECT_EQ(curve.at(attribute), rows.at(row)) << attribute;
      }
    }
    // The Curves' Start, Center and End come first in the file, before the tangents'.
    EXPECT_EQ(starts[i]->text, asNorthingEasting(chain.at(ends[i])));
    EXPECT_EQ(endPoints[i]->text, asNorthingEasting(chain.at(ends[i + 1])));
    EXPECT_EQ(centers[i]->text, asNorthingEasting(chain.at("Centre " + std::to_string(i + 1))));
  }
  // The chain's own tangents where it has T1 and T2.
  if (chain.count("T1") != 0) {
    const std::vector<const Element*> lines = named(elements, "Line");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->attributes.at("length"), chain.at("T1"));
    EXPECT_EQ(lines[1]->attributes.at("length"), chain.at("T2"));
  }

  // The table's rows: setup, station, ..., northing, easting. A setup's first
  // row is the joint the setup before it ended on.
  std::vector<std::vector<std::string>> table;
  for (const std::string& line : split(tableRun.out, '\n')) table.push_back(split(line, ','));
  ASSERT_GT(table.size(), 3u);
  table.erase(table.begin());
  for (auto& cells : table) cells.back().erase(cells.back().find('\r'));
  std::vector<std::string> expected;  // "name|code|northing easting"
  for (std::size_t i = 0; i < table.size(); ++i) {
    const bool setupStarts = i > 0 && table[i][0] != table[i - 1][0];
    if (setupStarts) continue;
    const bool setupEnds = i + 1 == table.size() || table[i + 1][0] != table[i][0];
    const std::string& station = table[i][1];
    std::string code = station;
    if (i == 0) code = "PC";
    if (setupEnds) code = i + 1 == table.size() ? "PT" : table[i + 1][0];
    expected.push_back(station + "|" + code + "|" + table[i][table[i].size() - 2] + " " +
                       table[i].back());
  }
  for (std::size_t i = 0; i < arcs; ++i) {
    const std::string name = "CC" + std::to_string(i + 1);
    expected.push_back(name + "|" + name + "|" +
                       asNorthingEasting(chain.at("Centre " + std::to_string(i + 1))));
  }
  expectStationPoints(elements, runs.points, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Chains, ChainExchangeReadBack,
    ::testing::Values(Placement{"theCompoundCurveFromItsPi",
                                {"--pi", "20+00", "--pi-at", "5000,3000", "--bearing", "45",
                                 "--turn", "right", "--interval", "100", "radius=800", "angle=30",
                                 "--compound", "radius=400", "angle=20"}},
                      Placement{"theReverseCurveFromItsPc",
                                {"--pc", "0+00", "--pc-at", "1000,1000", "--bearing", "0", "--turn",
                                 "right", "--interval", "50", "radius=500", "angle=25", "--reverse",
                                 "radius=300", "angle=25"}},
                      // Three arcs from a left turn, a PRC then a PCC, the last past a
                      // half turn (no tangent), to three decimals.
                      Placement{
                          "threeArcsLeftToThousandths",
                          {"--decimals", "3",         "--pc",       "1+234.567", "--pc-at",
                           "200,100",    "--bearing", "N30dW",      "--turn",    "left",
                           "--interval", "40",        "radius=120", "angle=40",  "--reverse",
                           "radius=60",  "angle=35",  "--compound", "radius=25", "angle=190"}}),
    placementName);

}  // namespace
}  // namespace tolvane::cli::testing
