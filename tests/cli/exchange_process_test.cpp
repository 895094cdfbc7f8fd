// tolvane-calc --landxml and --points run as a process: the files read back
// with a reader of this test's own and found to hold the numbers the rows and
// the stations table print, the point files in both orders, the refusal of a
// curve without coordinates and the options' usage errors. The schema is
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

TEST_P(ExchangeReadBack, FindsTheNumbersTheRowsAndTheStationsTablePrint) {
  const Placement& placement = GetParam();
  const std::string folder = ::testing::TempDir();
  const std::string xmlFile = folder + "/" + placement.name + ".xml";
  const std::string pointsFile = folder + "/" + placement.name + ".csv";
  const ProcessResult rowsRun = runCalc(with(placement.args, {"--more"}));
  const ProcessResult tableRun = runCalc(with(placement.args, {"--csv"}));
  const ProcessResult filesRun =
      runCalc(with(placement.args, {"--landxml", xmlFile, "--points", pointsFile}));
  ASSERT_EQ(rowsRun.status, 0) << rowsRun.err;
  ASSERT_EQ(tableRun.status, 0) << tableRun.err;
  ASSERT_EQ(filesRun.status, 0) << filesRun.err;
  // A file's run prints the rows as the run without it.
  EXPECT_EQ(runCalc(with(placement.args, {})).out, filesRun.out);
  const std::string xml = fileText(xmlFile);
  // The same bytes to standard output.
  EXPECT_EQ(runCalc(with(placement.args, {"--landxml", "-"})).out, xml);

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
  std::vector<std::string> found;
  for (const Element* point : named(elements, "CgPoint")) {
    found.push_back(point->attributes.at("name") + "|" + point->attributes.at("code") + "|" +
                    point->text);
  }
  EXPECT_EQ(found, expected);

  // The point file lists the same points, numbered from 1, the code as the
  // description.
  const std::vector<std::string> records = split(fileText(pointsFile), '\n');
  ASSERT_EQ(records.size(), expected.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    const std::vector<std::string> e = split(expected[i], '|');
    const std::vector<std::string> ne = split(e[2], ' ');
    EXPECT_EQ(records[i], std::to_string(i + 1) + "," + ne[0] + "," + ne[1] + ",," + e[1] + "\r");
  }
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

}  // namespace
}  // namespace tolvane::cli::testing
