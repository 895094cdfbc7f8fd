// tolvane-calc with the curve's angle from the road's directions, run as a
// process: the two bearings with one known and the PC, PI and PT as printed,
// the curve placed from its PC, the refusals and the usage errors. The values
// themselves are checked in the core's tests (route_directions_test.cpp).

#include <string>
#include <vector>

#include "calc_runs.h"

namespace tolvane::cli::testing {
namespace {

INSTANTIATE_TEST_SUITE_P(
    Directions, CalcRuns,
    ::testing::Values(
        // Angle 54.5 (99.5 - 45), Tangent 257.51692, Arc 475.60222, External 62.41885
        // (directions_expected.py).
        RunCase{"twoQuadrantBearings",
                {{"--bearing", "N45°00'00\"E", "--ahead-bearing", "S80°30'00\"E", "radius=500"}},
                0,
                "Angle            54.50000\n"
                "Arc             475.60222\n"
                "Radius          500.00000\n"
                "Chord           457.87392\n"
                "Versine          55.49143\n"
                "Tangent         257.51692\n"
                "External         62.41885\n"
                "Segment area   17136.11550\n"
                "Sector area    118900.55529\n"
                "Degree (arc)     11.45916\n"
                "Degree (chord)   11.47834\n"
                "Angle (DMS)    54°30'00.00\"\n"
                "Turn           right\n",
                ""},
        // Back 45.0000000014, ahead 83.2555560544: Angle 38.2555560530, Radius
        // 299.9999926 from the mean 104.0472248 of 104.0472273 and 104.0472224.
        RunCase{"pcPiAndPt",
                {{"--pc-at", "4926.4275,2926.4275", "--pi-at", "5000,3000", "--pt-at",
                  "5012.21942,3103.3272"}},
                0,
                "Angle             38.25556\n"
                "Arc              200.30562\n"
                "Radius           299.99999\n"
                "Chord            196.60559\n"
                "Versine           16.56295\n"
                "Tangent          104.04722\n"
                "External          17.53083\n"
                "Segment area    2183.18887\n"
                "Sector area     30045.84198\n"
                "Degree (arc)      19.09859\n"
                "Degree (chord)    19.18814\n"
                "Angle (DMS)     38°15'20.00\"\n"
                "Turn            right\n"
                "Tangents        104.04723 and 104.04722 (0.00000 apart): their mean\n"
                "PI              N 5000.00000  E 3000.00000\n"
                "PC              N 4926.42750  E 2926.42750\n"
                "PT              N 5012.21942  E 3103.32720\n"
                "Centre          N 4714.29547  E 3138.55953\n"
                "Mid-curve       N 4984.22630  E 3007.64985\n"
                "Back bearing    45°00'00.00\"\n"
                "Forward bearing 83°15'20.00\"\n",
                ""},
        // The metric curve of route_process_test from its PC: the PC as given,
        // the PI a tangent on (5000, 3000 to the printed digits).
        RunCase{"placedFromThePc",
                {{"--pc-at", "4926.4275,2926.4275", "--bearing", "45", "--turn", "right",
                  "radius=300", "angle=38d15m20s"}},
                0,
                "Angle             38.25556\n"
                "Arc              200.30562\n"
                "Radius           300.00000\n"
                "Chord            196.60559\n"
                "Versine           16.56295\n"
                "Tangent          104.04723\n"
                "External          17.53083\n"
                "Segment area    2183.18889\n"
                "Sector area     30045.84307\n"
                "Degree (arc)      19.09859\n"
                "Degree (chord)    19.18814\n"
                "Angle (DMS)     38°15'20.00\"\n"
                "PI              N 5000.00000  E 3000.00000\n"
                "PC              N 4926.42750  E 2926.42750\n"
                "PT              N 5012.21942  E 3103.32720\n"
                "Centre          N 4714.29547  E 3138.55953\n"
                "Mid-curve       N 4984.22630  E 3007.64985\n"
                "Back bearing    45°00'00.00\"\n"
                "Forward bearing 83°15'20.00\"\n",
                ""},
        // Turning left across the quadrants, the turn given too and agreeing;
        // the bearings written as the back one was.
        RunCase{"leftWithAgreeingTurnOnTheGrid",
                {{"--bearing", "S80°30'00\"E", "--ahead-bearing", "N45dE", "--turn", "LEFT",
                  "--pi-at", "5000,3000", "tangent=100"}},
                0,
                "Angle             54.50000\n"
                "Arc              184.68775\n"
                "Radius           194.16200\n"
                "Chord            177.80343\n"
                "Versine           21.54865\n"
                "Tangent          100.00000\n"
                "External          24.23874\n"
                "Segment area    2584.04955\n"
                "Sector area     17929.67174\n"
                "Degree (arc)      29.50927\n"
                "Degree (chord)    29.84555\n"
                "Angle (DMS)     54°30'00.00\"\n"
                "Turn            left\n"
                "PI              N 5000.00000  E 3000.00000\n"
                "PC              N 5016.50476  E 2901.37144\n"
                "PT              N 5070.71068  E 3070.71068\n"
                "Centre          N 5208.00394  E 2933.41741\n"
                "Mid-curve       N 5023.08487  E 2992.61047\n"
                "Back bearing    S80°30'00.00\"E\n"
                "Forward bearing N45°00'00.00\"E\n",
                ""},
        // The stations and the stakeout follow the points, from the PI's
        // station; 0.0005 apart the tangents agree and their mean is used.
        RunCase{"threePointsStakeout",
                {{"--pc-at", "0,0", "--pi-at", "100,0", "--pt-at", "100,100.0005", "--pi", "10+00",
                  "--interval", "50", "--csv"}},
                0,
                "station,arc,deflection,deflection_dms,chord,subchord,northing,easting\r\n"
                "9+00.00,0.00000,0.00000,\"0°00'00.00\"\"\",0.00000,-,-0.00025,0.00000\r\n"
                "9+50.00,50.00025,14.32398,\"14°19'26.33\"\"\",49.48104,49.48104,47.94253,"
                "12.24183\r\n"
                "10+00.00,100.00025,28.64789,\"28°38'52.40\"\"\",95.88535,49.48079,84.14706,"
                "45.96988\r\n"
                "10+50.00,150.00025,42.97180,\"42°58'18.48\"\"\",136.32800,49.48079,99.74949,"
                "92.92639\r\n"
                "10+57.08,157.08003,45.00000,\"45°00'00.00\"\"\",141.42171,7.07830,100.00000,"
                "100.00025\r\n",
                ""},
        // Refused in one sentence, nothing printed.
        // The bearings give the turn, so offset lines need no --turn: turning
        // right, the line 2 to the left has radius 502 and its chord to the PT
        // 2 x 502 x sin(27.25) = 459.70541.
        RunCase{"offsetLinesFromTheBearingsTurn",
                {{"--bearing", "N45°00'00\"E", "--ahead-bearing", "S80°30'00\"E", "radius=500",
                  "--pc", "0", "--interval", "200", "--offset", "-2,2", "--csv"}},
                0,
                "station,arc,deflection,deflection_dms,chord,subchord,radius_-2,chord_-2,radius_2,"
                "chord_2\r\n"
                "0.00,0.00000,0.00000,\"0°00'00.00\"\"\",0.00000,-,502.00000,0.00000,498.00000,"
                "0.00000\r\n"
                "200.00,200.00000,11.45916,\"11°27'32.96\"\"\",198.66933,198.66933,502.00000,"
                "199.46401,498.00000,197.87465\r\n"
                "400.00,400.00000,22.91831,\"22°55'05.92\"\"\",389.41834,198.66933,502.00000,"
                "390.97602,498.00000,387.86067\r\n"
                "475.60,475.60222,27.25000,\"27°15'00.00\"\"\",457.87392,75.53022,502.00000,"
                "459.70541,498.00000,456.04242\r\n",
                ""},
        // So do the PC, PI and PT: the line 1 to the right of the back tangent
        // (azimuth 45) starts at the PC moved toward 135, N -0.70711 E +0.70711.
        RunCase{
            "offsetLinesFromThePointsTurn",
            {{"--pc-at", "4926.4275,2926.4275", "--pi-at", "5000,3000", "--pt-at",
              "5012.21942,3103.3272", "--pc", "0", "--interval", "100", "--offset", "1", "--csv"}},
            0,
            "station,arc,deflection,deflection_dms,chord,subchord,northing,easting,northing_1,"
            "easting_1\r\n"
            "0.00,0.00000,0.00000,\"0°00'00.00\"\"\",0.00000,-,4926.42750,2926.42750,"
            "4925.72039,2927.13461\r\n"
            "100.00,100.00000,9.54930,\"9°32'57.47\"\"\",99.53768,99.53768,4984.15958,"
            "3007.51237,4983.26004,3007.94920\r\n"
            "200.00,200.00000,19.09859,\"19°05'54.94\"\"\",196.31682,99.53768,5012.18337,"
            "3103.02372,5011.19041,3103.14217\r\n"
            "200.31,200.30562,19.12778,\"19°07'40.00\"\"\",196.60559,0.30562,5012.21942,"
            "3103.32720,5011.22634,3103.44464\r\n",
            ""},
        RunCase{"sameBearings",
                {{"--bearing", "N45dE", "--ahead-bearing", "45", "radius=500"}},
                1,
                "",
                "The ahead bearing is the back bearing: they give no curve.\n"},
        RunCase{"oppositeBearings",
                {{"--bearing", "N45dE", "--ahead-bearing", "S45dW", "radius=500"}},
                1,
                "",
                "The ahead bearing is opposite the back bearing: they give no curve.\n"},
        RunCase{"turnDisagrees",
                {{"--bearing", "45", "--ahead-bearing", "99.5", "--turn", "left", "radius=500"}},
                1,
                "",
                "The bearings turn right, not left.\n"},
        RunCase{"tangentsDiffer",
                {{"--pc-at", "0,0", "--pi-at", "100,0", "--pt-at", "100,102.5"}},
                1,
                "",
                "The tangents differ: 100.00000 from the PC to the PI, 102.50000 from the PI to "
                "the PT.\n"},
        RunCase{"pointsInLine",
                {{"--pc-at", "0,0", "--pi-at", "100,0", "--pt-at", "200,0"}},
                1,
                "",
                "The PC, PI and PT lie on one line: they give no curve.\n"},
        // The known's own refusal and warning, as for any pair.
        RunCase{"knownNotANumber",
                {{"--bearing", "45", "--ahead-bearing", "99.5", "radius=abc"}},
                1,
                "Angle      54.50000\n"
                "Arc         0.00000\n"
                "Radius      0.00000\n"
                "Chord       0.00000\n"
                "Versine     0.00000\n",
                "tolvane-calc: radius \"abc\" is not a number; read as 0\nEnter the Radius.\n"}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    DirectionUsageErrors, CalcRuns,
    ::testing::Values(
        usageCase("aheadWithoutBack", {"--ahead-bearing", "45", "radius=5"},
                  "--ahead-bearing needs --bearing"),
        usageCase("twoKnownsWithBearings",
                  {"--bearing", "45", "--ahead-bearing", "50", "radius=5", "arc=1"},
                  "expected one NAME=VALUE with --bearing and --ahead-bearing, got 2"),
        usageCase("angleWithBearings", {"--bearing", "45", "--ahead-bearing", "50", "angle=5"},
                  "--bearing and --ahead-bearing give the angle: give one other value"),
        usageCase("majorWithBearings",
                  {"--major", "--bearing", "45", "--ahead-bearing", "50", "chord=5"},
                  "--major needs a chord with a radius or a degree of curve"),
        usageCase("aheadNotABearing", {"--bearing", "45", "--ahead-bearing", "E45N", "radius=5"},
                  "the ahead bearing \"E45N\" is not an azimuth (45°30'00\") or a quadrant "
                  "bearing (N45°30'00\"E)"),
        usageCase("aheadOutOfRange", {"--bearing", "45", "--ahead-bearing", "360", "radius=5"},
                  "the ahead bearing \"360\" must be at least 0 and below 360 degrees"),
        usageCase("aheadTwice",
                  {"--bearing", "45", "--ahead-bearing", "1", "--ahead-bearing", "2", "radius=5"},
                  "one ahead bearing at a time: --ahead-bearing AZIMUTH, once"),
        usageCase("aheadWithoutAzimuth", {"radius=5", "--ahead-bearing"},
                  "--ahead-bearing needs an AZIMUTH"),
        usageCase("pcAtWithoutDirection", {"--pc-at", "1,2", "radius=5", "angle=5"},
                  "--pc-at needs --bearing and --turn or --ahead-bearing"),
        usageCase("pcAtAndPiAt", {"--pc-at", "1,2", "--pi-at", "3,4", "radius=5", "angle=5"},
                  "--pc-at and --pi-at both place the curve: give one, or both with --pt-at"),
        usageCase("ptAtAlone", {"--pt-at", "1,2", "--pi-at", "3,4"},
                  "--pt-at needs --pc-at and --pi-at"),
        usageCase("pcAtNotAPoint",
                  {"--pc-at", "1;2", "--bearing", "45", "--turn", "left", "radius=5", "angle=5"},
                  "--pc-at \"1;2\" is not N,E (5000.000,3000.000)"),
        usageCase("ptAtTooLarge", {"--pc-at", "0,0", "--pi-at", "1,0", "--pt-at", "1e39,0"},
                  "--pt-at \"1e39,0\" is too large to store"),
        usageCase("knownWithThreePoints",
                  {"--pc-at", "0,0", "--pi-at", "1,0", "--pt-at", "1,1", "radius=5"},
                  "expected no NAME=VALUE with --pc-at, --pi-at and --pt-at, got 1"),
        usageCase("bearingWithThreePoints",
                  {"--pc-at", "0,0", "--pi-at", "1,0", "--pt-at", "1,1", "--bearing", "0"},
                  "--bearing cannot be used with --pc-at, --pi-at and --pt-at, which give it"),
        usageCase("aheadInBatch", {"--batch", "--ahead-bearing", "1"},
                  "--ahead-bearing cannot be used with --batch"),
        usageCase("pcAtInBatch", {"--batch", "--pc-at", "1,1"},
                  "--pc-at cannot be used with --batch")),
    caseName);

}  // namespace
}  // namespace tolvane::cli::testing
