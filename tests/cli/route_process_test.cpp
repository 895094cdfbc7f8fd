// tolvane-calc with the road's knowns, stations and coordinates, run as a
// process: the examples as printed, every new option's rules and
// usage errors, and the batch. The values themselves are checked in the
// core's tests (known_pairs_test.cpp, route_stations_test.cpp).

#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calc/curve_solve.h"
#include "calc/layout_picture.h"
#include "calc_runs.h"

namespace tolvane::cli::testing {
namespace {

// Runs the calculator as a process and compares its exit status, standard output and standard
// error with the expected text. The parameterised suites feed CalcRuns with cases of a name, the
// arguments with an optional standard input, the status, the output and the error text. The
// separate tests below compare runs with each other, or with what solveCurve and layoutSvg give
// when called in the test itself, where a fixed text would say less. The expected text is exact,
// so a change of column width, row order or rounding in the program shows up here.
INSTANTIATE_TEST_SUITE_P(
    Route, CalcRuns,
    ::testing::Values(
        // The first example: Radius 800.00002, Arc 639.89590, Chord 622.97347,
        // Versine 63.13094, Tangent 338.17322, External 68.53965.
        RunCase{"degreeOfArcAndDmsAngle",
                {{"--more", "degree-arc=7°09'43.1\"", "angle=45°49'45\""}},
                0,
                "Angle            45.82917\n"
                "Arc             639.89590\n"
                "Radius          800.00002\n"
                "Chord           622.97347\n"
                "Versine          63.13094\n"
                "Tangent         338.17322\n"
                "External         68.53965\n"
                "Segment area   26433.42307\n"
                "Sector area    255958.36807\n"
                "Degree (arc)      7.16197\n"
                "Degree (chord)    7.16664\n"
                "Angle (DMS)    45°49'45.00\"\n",
                ""},
        RunCase{"asciiDms",
                {{"degree-arc=7d09m43.1s", "angle=45d49m45s"}},
                0,
                "Angle      45.82917\n"
                "Arc       639.89590\n"
                "Radius    800.00002\n"
                "Chord     622.97347\n"
                "Versine    63.13094\n",
                ""},
        // Radius 300.00000 within a last-place unit; the Tangent as given.
        RunCase{"tangentShowsAsGiven",
                {{"--more", "tangent=104.04723", "angle=38°15'20\""}},
                0,
                "Angle            38.25556\n"
                "Arc             200.30563\n"
                "Radius          300.00001\n"
                "Chord           196.60560\n"
                "Versine          16.56295\n"
                "Tangent         104.04723\n"
                "External         17.53083\n"
                "Segment area   2183.18906\n"
                "Sector area    30045.84541\n"
                "Degree (arc)     19.09859\n"
                "Degree (chord)   19.18814\n"
                "Angle (DMS)    38°15'20.00\"\n",
                ""},
        // A pair of the five with a DMS angle: the same boxes as "arc=10 angle=90".
        RunCase{"dmsAngleOfTheFive",
                {{"arc=10", "angle=90d"}},
                0,
                "Angle      90.00000\n"
                "Arc        10.00000\n"
                "Radius      6.36620\n"
                "Chord       9.00316\n"
                "Versine     1.86462\n",
                ""},
        RunCase{"majorArc",
                {{"--major", "radius=10", "chord=10"}},
                0,
                "Angle     300.00000\n"
                "Arc        52.35988\n"
                "Radius     10.00000\n"
                "Chord      10.00000\n"
                "Versine    18.66025\n",
                ""},
        RunCase{"majorArcWithDegreeOfChord",
                {{"--major", "chord=100", "degree-chord=60"}},
                0,
                "Angle     300.00000\n"
                "Arc       523.59878\n"
                "Radius    100.00000\n"
                "Chord     100.00000\n"
                "Versine   186.60254\n",
                ""},
        // The layout tables lay out the major arc as any other.
        RunCase{"majorArcStakeout",
                {{"--major", "--stakeout", "20", "radius=10", "chord=10"}},
                0,
                "Angle     300.00000\n"
                "Arc        52.35988\n"
                "Radius     10.00000\n"
                "Chord      10.00000\n"
                "Versine    18.66025\n"
                "\n"
                "     arc  deflection  deflection_dms     chord  tangent_x  tangent_y\n"
                " 0.00000     0.00000     0°00'00.00\"   0.00000    0.00000    0.00000\n"
                "20.00000    57.29578    57°17'44.81\"  16.82942    9.09297   14.16147\n"
                "40.00000   114.59156   114°35'29.61\"  18.18595   -7.56802   16.53644\n"
                "52.35988   150.00000   150°00'00.00\"  10.00000   -8.66025    5.00000\n",
                ""},
        RunCase{"externalAndArcOrdinatesCsv",
                {{"--ordinates", "5", "--csv", "external=2.63697", "arc=10"}},
                0,
                "offset,ordinate\r\n"
                "0.00000,0.00000\r\n"
                "5.00000,1.84508\r\n"
                "9.00316,0.00000\r\n",
                ""},
        RunCase{"stationsOnly",
                {{"--pc", "50+84.98", "degree-arc=7d09m43.1s", "angle=45d49m45s"}},
                0,
                "Angle            45.82917\n"
                "Arc             639.89590\n"
                "Radius          800.00002\n"
                "Chord           622.97347\n"
                "Versine          63.13094\n"
                "Tangent         338.17322\n"
                "External         68.53965\n"
                "Segment area   26433.42307\n"
                "Sector area    255958.36807\n"
                "Degree (arc)      7.16197\n"
                "Degree (chord)    7.16664\n"
                "Angle (DMS)    45°49'45.00\"\n"
                "PI station     54+23.15\n"
                "PC station     50+84.98\n"
                "PT station     57+24.88\n",
                ""},
        // The US stakeout: PI 54+23.15, PT 57+24.88, the deflections and
        // chords as published to their places.
        RunCase{"usStakeout",
                {{"--pc", "50+84.98", "--interval", "100", "degree-arc=7°09'43.1\"",
                  "angle=45°49'45\""}},
                0,
                "Angle            45.82917\n"
                "Arc             639.89590\n"
                "Radius          800.00002\n"
                "Chord           622.97347\n"
                "Versine          63.13094\n"
                "Tangent         338.17322\n"
                "External         68.53965\n"
                "Segment area   26433.42307\n"
                "Sector area    255958.36807\n"
                "Degree (arc)      7.16197\n"
                "Degree (chord)    7.16664\n"
                "Angle (DMS)    45°49'45.00\"\n"
                "PI station     54+23.15\n"
                "PC station     50+84.98\n"
                "PT station     57+24.88\n"
                "\n"
                " station        arc  deflection  deflection_dms      chord  subchord\n"
                "50+84.98    0.00000     0.00000     0°00'00.00\"    0.00000         -\n"
                "51+00.00   15.02000     0.53786     0°32'16.31\"   15.01978  15.01978\n"
                "52+00.00  115.02000     4.11885     4°07'07.86\"  114.92096  99.93491\n"
                "53+00.00  215.02000     7.69984     7°41'59.41\"  214.37337  99.93491\n"
                "54+00.00  315.02000    11.28082    11°16'50.96\"  312.98867  99.93491\n"
                "55+00.00  415.02000    14.86181    14°51'42.51\"  410.38174  99.93491\n"
                "56+00.00  515.02000    18.44279    18°26'34.06\"  506.17229  99.93491\n"
                "57+00.00  615.02000    22.02378    22°01'25.61\"  599.98624  99.93491\n"
                "57+24.88  639.89590    22.91458    22°54'52.50\"  622.97347  24.87490\n",
                ""},
        RunCase{"usStakeoutCsv",
                {{"--csv", "--pc", "50+84.98", "--interval", "100", "degree-arc=7°09'43.1\"",
                  "angle=45°49'45\""}},
                0,
                "station,arc,deflection,deflection_dms,chord,subchord\r\n"
                "50+84.98,0.00000,0.00000,\"0°00'00.00\"\"\",0.00000,-\r\n"
                "51+00.00,15.02000,0.53786,\"0°32'16.31\"\"\",15.01978,15.01978\r\n"
                "52+00.00,115.02000,4.11885,\"4°07'07.86\"\"\",114.92096,99.93491\r\n"
                "53+00.00,215.02000,7.69984,\"7°41'59.41\"\"\",214.37337,99.93491\r\n"
                "54+00.00,315.02000,11.28082,\"11°16'50.96\"\"\",312.98867,99.93491\r\n"
                "55+00.00,415.02000,14.86181,\"14°51'42.51\"\"\",410.38174,99.93491\r\n"
                "56+00.00,515.02000,18.44279,\"18°26'34.06\"\"\",506.17229,99.93491\r\n"
                "57+00.00,615.02000,22.02378,\"22°01'25.61\"\"\",599.98624,99.93491\r\n"
                "57+24.88,639.89590,22.91458,\"22°54'52.50\"\"\",622.97347,24.87490\r\n",
                ""},
        // The metric one: PC 1+130.520, PT 1+330.825; PC N 4926.428 E 2926.428,
        // centre N 4714.295 E 3138.560, PT N 5012.219 E 3103.327, 1+200.000 at
        // N 4969.456 E 2980.783.
        RunCase{"metricStakeoutOnTheGrid",
                {{"--pi", "1+234.567", "--interval", "20", "--pi-at", "5000.000,3000.000",
                  "--bearing", "45°00'00\"", "--turn", "right", "radius=300", "angle=38°15'20\""}},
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
                "PI station      1+234.567\n"
                "PC station      1+130.520\n"
                "PT station      1+330.825\n"
                "PI              N 5000.00000  E 3000.00000\n"
                "PC              N 4926.42750  E 2926.42750\n"
                "PT              N 5012.21942  E 3103.32720\n"
                "Centre          N 4714.29547  E 3138.55954\n"
                "Mid-curve       N 4984.22630  E 3007.64985\n"
                "Back bearing    45°00'00.00\"\n"
                "Forward bearing 83°15'20.00\"\n"
                "\n"
                "  station        arc  deflection  deflection_dms      chord  subchord    northing "
                "    easting\n"
                "1+130.520    0.00000     0.00000     0°00'00.00\"    0.00000         -  "
                "4926.42750  2926.42750\n"
                "1+140.000    9.48023     0.90529     0°54'19.06\"    9.47983   9.47983  "
                "4933.02401  2933.23583\n"
                "1+160.000   29.48023     2.81515     2°48'54.56\"   29.46837  19.99630  "
                "4946.21623  2948.26304\n"
                "1+180.000   49.48023     4.72501     4°43'30.05\"   49.42416  19.99630  "
                "4958.37808  2964.13570\n"
                "1+200.000   69.48023     6.63487     6°38'05.54\"   69.32504  19.99630  "
                "4969.45552  2980.78328\n"
                "1+220.000   89.48023     8.54473     8°32'41.04\"   89.14891  19.99630  "
                "4979.39934  2998.13184\n"
                "1+240.000  109.48023    10.45459    10°27'16.53\"  108.87373  19.99630  "
                "4988.16535  3016.10429\n"
                "1+260.000  129.48023    12.36445    12°21'52.02\"  128.47759  19.99630  "
                "4995.71461  3034.62078\n"
                "1+280.000  149.48023    14.27431    14°16'27.52\"  147.93870  19.99630  "
                "5002.01359  3053.59905\n"
                "1+300.000  169.48023    16.18417    16°11'03.01\"  167.23546  19.99630  "
                "5007.03429  3072.95479\n"
                "1+320.000  189.48023    18.09403    18°05'38.50\"  186.34642  19.99630  "
                "5010.75441  3092.60199\n"
                "1+330.825  200.30562    19.12778    19°07'40.00\"  196.60559  10.82481  "
                "5012.21942  3103.32720\n",
                ""},
        RunCase{
            "metricStakeoutCsvOnTheGrid",
            {{"--pi", "1+234.567", "--interval", "20", "--pi-at", "5000.000,3000.000", "--bearing",
              "45°00'00\"", "--turn", "right", "--csv", "radius=300", "angle=38°15'20\""}},
            0,
            "station,arc,deflection,deflection_dms,chord,subchord,northing,easting\r\n"
            "1+130.520,0.00000,0.00000,\"0°00'00.00\"\"\",0.00000,-,4926.42750,2926.42750\r\n"
            "1+140.000,9.48023,0.90529,\"0°54'19.06\"\"\",9.47983,9.47983,4933.02401,2933.23583\r\n"
            "1+160.000,29.48023,2.81515,\"2°48'54.56\"\"\",29.46837,19.99630,4946.21623,2948."
            "26304\r\n"
            "1+180.000,49.48023,4.72501,\"4°43'30.05\"\"\",49.42416,19.99630,4958.37808,2964."
            "13570\r\n"
            "1+200.000,69.48023,6.63487,\"6°38'05.54\"\"\",69.32504,19.99630,4969.45552,2980."
            "78328\r\n"
            "1+220.000,89.48023,8.54473,\"8°32'41.04\"\"\",89.14891,19.99630,4979.39934,2998."
            "13184\r\n"
            "1+240.000,109.48023,10.45459,\"10°27'16.53\"\"\",108.87373,19.99630,4988.16535,3016."
            "10429\r\n"
            "1+260.000,129.48023,12.36445,\"12°21'52.02\"\"\",128.47759,19.99630,4995.71461,3034."
            "62078\r\n"
            "1+280.000,149.48023,14.27431,\"14°16'27.52\"\"\",147.93870,19.99630,5002.01359,3053."
            "59905\r\n"
            "1+300.000,169.48023,16.18417,\"16°11'03.01\"\"\",167.23546,19.99630,5007.03429,3072."
            "95479\r\n"
            "1+320.000,189.48023,18.09403,\"18°05'38.50\"\"\",186.34642,19.99630,5010.75441,3092."
            "60199\r\n"
            "1+330.825,200.30562,19.12778,\"19°07'40.00\"\"\",196.60559,10.82481,5012.21942,3103."
            "32720\r\n",
            ""},
        // Points without stations; the bearings written as the bearing was given.
        RunCase{"pointsWithAQuadrantBearing",
                {{"--pi-at", "0,0", "--bearing", "S30dW", "--turn", "left", "radius=300",
                  "angle=38d15m20s"}},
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
                "PI              N 0.00000  E 0.00000\n"
                "PC              N 90.10754  E 52.02361\n"
                "PT              N -102.96903  E 14.93999\n"
                "Centre          N -59.89246  E 311.83123\n"
                "Mid-curve       N -3.30665  E 17.21615\n"
                "Back bearing    S30°00'00.00\"W\n"
                "Forward bearing S8°15'20.00\"E\n",
                ""},
        // Stations stay decimal with --feet, the lengths do not.
        RunCase{"plainStationsInFeet",
                {{"--feet", "--pc", "100", "--interval", "50", "radius=100-0", "angle=30"}},
                0,
                "Angle            30.00000\n"
                "Arc            52-4 5/16\n"
                "Radius         100-0\n"
                "Chord          51-9 5/32\n"
                "Versine        3-4 7/8\n"
                "Tangent        26-9 17/32\n"
                "External       3-6 11/32\n"
                "Segment area    117.99388\n"
                "Sector area    2617.99388\n"
                "Degree (arc)     57.29578\n"
                "Degree (chord)   60.00000\n"
                "Angle (DMS)    30°00'00.00\"\n"
                "PI station     126.79\n"
                "PC station     100.00\n"
                "PT station     152.36\n"
                "\n"
                "station        arc  deflection  deflection_dms       chord    subchord\n"
                " 100.00        0-0     0.00000     0°00'00.00\"         0-0           -\n"
                " 150.00       50-0    14.32394    14°19'26.20\"  49-5 25/32  49-5 25/32\n"
                " 152.36  52-4 5/16    15.00000    15°00'00.00\"   51-9 5/32    2-4 5/16\n",
                ""},
        // DMS text that cannot be read is 0, said why, and the case refuses it.
        RunCase{"minutesOfSixty",
                {{"angle=45°61'", "radius=10"}},
                1,
                "Angle       0.00000\n"
                "Arc         0.00000\n"
                "Radius     10.00000\n"
                "Chord       0.00000\n"
                "Versine     0.00000\n",
                "tolvane-calc: angle \"45°61'\" has minutes of 60 or more; read as 0\n"
                "Invalid Angle, try again.\n"},
        RunCase{"tangentNotANumber",
                {{"tangent=abc", "angle=45"}},
                1,
                "Angle      45.00000\n"
                "Arc         0.00000\n"
                "Radius      0.00000\n"
                "Chord       0.00000\n"
                "Versine     0.00000\n",
                "tolvane-calc: tangent \"abc\" is not a number; read as 0\n"
                "The Tangent must be above 0.\n"},
        RunCase{"chordOfMoreThanTwiceTheTangent",
                {{"tangent=10", "chord=25"}},
                1,
                "Angle       0.00000\n"
                "Arc         0.00000\n"
                "Radius      0.00000\n"
                "Chord      25.00000\n"
                "Versine     0.00000\n",
                "No arc has a Chord of twice its Tangent or more.\n"},
        RunCase{"tangentWithAHalfCircle",
                {{"tangent=10", "angle=180"}},
                1,
                "Angle     180.00000\n"
                "Arc         0.00000\n"
                "Radius      0.00000\n"
                "Chord       0.00000\n"
                "Versine     0.00000\n",
                "With a Tangent the Angle must be above 0 and below 180 degrees.\n"},
        RunCase{"chordPastTheDiameter",
                {{"degree-arc=10", "chord=1146"}},
                1,
                "Angle       0.00000\n"
                "Arc         0.00000\n"
                "Radius    572.95780\n"
                "Chord    1146.00000\n"
                "Versine     0.00000\n",
                "The Chord is longer than the diameter that the Degree (arc) gives.\n"},
        RunCase{"csvOfARefusalPrintsNothing",
                {{"--pc", "0", "--interval", "10", "--csv", "tangent=10", "chord=25"}},
                1,
                "",
                "No arc has a Chord of twice its Tangent or more.\n"},
        // No PI beyond 180 degrees: the rest is printed, the stations are not.
        RunCase{"piOfAMajorArc",
                {{"--pi", "1+00", "radius=10", "angle=200"}},
                1,
                "Angle           200.00000\n"
                "Arc              34.90659\n"
                "Radius           10.00000\n"
                "Chord            19.69616\n"
                "Versine          11.73648\n"
                "Tangent                 -\n"
                "External                -\n"
                "Segment area    191.63393\n"
                "Sector area     174.53293\n"
                "Degree (arc)    572.95780\n"
                "Degree (chord)          -\n"
                "Angle (DMS)    200°00'00.00\"\n",
                "A PI needs an arc of less than 180 degrees.\n"},
        RunCase{"stationsOfAFullTurn",
                {{"--pc", "0", "arc=10", "angle=360"}},
                1,
                "Angle           360.00000\n"
                "Arc              10.00000\n"
                "Radius            1.59155\n"
                "Chord             0.00000\n"
                "Versine           3.18310\n"
                "Tangent                 -\n"
                "External                -\n"
                "Segment area      7.95775\n"
                "Sector area       7.95775\n"
                "Degree (arc)   3600.00000\n"
                "Degree (chord)          -\n"
                "Angle (DMS)    360°00'00.00\"\n",
                "Stations need an arc of less than a full turn.\n"},
        RunCase{"stationsOfAFullTurnCsv",
                {{"--pc", "0", "--interval", "1", "--csv", "arc=10", "angle=360"}},
                1,
                "",
                "Stations need an arc of less than a full turn.\n"},
        RunCase{"stationsTooLarge",
                {{"--pc", "9999999990000", "arc=20000", "angle=10"}},
                1,
                "Angle            10.00000\n"
                "Arc            20000.00000\n"
                "Radius         114591.55903\n"
                "Chord          19974.62488\n"
                "Versine         436.05548\n"
                "Tangent        10025.46235\n"
                "External        437.72114\n"
                "Segment area   5808909.63571\n"
                "Sector area    1145915590.26172\n"
                "Degree (arc)      0.05000\n"
                "Degree (chord)    0.05000\n"
                "Angle (DMS)    10°00'00.00\"\n",
                "The curve's stations reach 10^13 units or beyond.\n"},
        RunCase{"fault",
                {{"--pc", "0", "tangent=1e39", "angle=45"}},
                2,
                "",
                "Floating point overflow.\n"},
        // Degrees in DMS are read as a decimal angle is: too large to store.
        RunCase{"faultOfDmsDegrees",
                {{"radius=100", "angle=1e400°"}},
                2,
                "",
                "Floating point overflow.\n"},
        // The values are read in the order given; a fault leaves the rest unread.
        RunCase{"faultInTheFirstLeavesTheSecondUnread",
                {{"tangent=1e39", "angle=abc"}},
                2,
                "",
                "Floating point overflow.\n"},
        // A blank value is an empty box: 0 without a warning.
        RunCase{"blankAngleWithATangent",
                {{"tangent=1", "angle="}},
                1,
                "Angle       0.00000\n"
                "Arc         0.00000\n"
                "Radius      0.00000\n"
                "Chord       0.00000\n"
                "Versine     0.00000\n",
                "With a Tangent the Angle must be above 0 and below 180 degrees.\n"}),
    caseName);

// The road's texts in the chosen precision: every length, deflection and
// coordinate; the stations as given, the bearings and DMS angles to
// hundredths of a second.
INSTANTIATE_TEST_SUITE_P(
    RoutePrecision, CalcRuns,
    ::testing::Values(
        // Three decimals give the metric figures as published: Tangent
        // 104.047, the chords 9.480 and 19.996, the last 196.606, the PC
        // N 4926.428 E 2926.428, the centre N 4714.295 E 3138.560, the PT
        // N 5012.219 E 3103.327, 1+200.000 at N 4969.456 E 2980.783.
        RunCase{"metricStakeoutToThreeDecimals",
                {{"--decimals", "3", "--pi", "1+234.567", "--interval", "20", "--pi-at",
                  "5000.000,3000.000", "--bearing", "45°00'00\"", "--turn", "right", "radius=300",
                  "angle=38°15'20\""}},
                0,
                "Angle             38.256\n"
                "Arc              200.306\n"
                "Radius           300.000\n"
                "Chord            196.606\n"
                "Versine           16.563\n"
                "Tangent          104.047\n"
                "External          17.531\n"
                "Segment area    2183.189\n"
                "Sector area     30045.843\n"
                "Degree (arc)      19.099\n"
                "Degree (chord)    19.188\n"
                "Angle (DMS)     38°15'20.00\"\n"
                "PI station      1+234.567\n"
                "PC station      1+130.520\n"
                "PT station      1+330.825\n"
                "PI              N 5000.000  E 3000.000\n"
                "PC              N 4926.428  E 2926.428\n"
                "PT              N 5012.219  E 3103.327\n"
                "Centre          N 4714.295  E 3138.560\n"
                "Mid-curve       N 4984.226  E 3007.650\n"
                "Back bearing    45°00'00.00\"\n"
                "Forward bearing 83°15'20.00\"\n"
                "\n"
                "  station      arc  deflection  deflection_dms    chord  subchord  northing   "
                "easting\n"
                "1+130.520    0.000       0.000     0°00'00.00\"    0.000         -  4926.428  "
                "2926.428\n"
                "1+140.000    9.480       0.905     0°54'19.06\"    9.480     9.480  4933.024  "
                "2933.236\n"
                "1+160.000   29.480       2.815     2°48'54.56\"   29.468    19.996  4946.216  "
                "2948.263\n"
                "1+180.000   49.480       4.725     4°43'30.05\"   49.424    19.996  4958.378  "
                "2964.136\n"
                "1+200.000   69.480       6.635     6°38'05.54\"   69.325    19.996  4969.456  "
                "2980.783\n"
                "1+220.000   89.480       8.545     8°32'41.04\"   89.149    19.996  4979.399  "
                "2998.132\n"
                "1+240.000  109.480      10.455    10°27'16.53\"  108.874    19.996  4988.165  "
                "3016.104\n"
                "1+260.000  129.480      12.364    12°21'52.02\"  128.478    19.996  4995.715  "
                "3034.621\n"
                "1+280.000  149.480      14.274    14°16'27.52\"  147.939    19.996  5002.014  "
                "3053.599\n"
                "1+300.000  169.480      16.184    16°11'03.01\"  167.235    19.996  5007.034  "
                "3072.955\n"
                "1+320.000  189.480      18.094    18°05'38.50\"  186.346    19.996  5010.754  "
                "3092.602\n"
                "1+330.825  200.306      19.128    19°07'40.00\"  196.606    10.825  5012.219  "
                "3103.327\n",
                ""},
        // The US stakeout to hundredths: the chords 15.02, 114.92 (99.93 from
        // the previous), 214.37, 599.99 and 622.97 (24.87) as published.
        RunCase{"usStakeoutCsvToHundredths",
                {{"--decimals", "2", "--csv", "--pc", "50+84.98", "--interval", "100",
                  "degree-arc=7°09'43.1\"", "angle=45°49'45\""}},
                0,
                "station,arc,deflection,deflection_dms,chord,subchord\r\n"
                "50+84.98,0.00,0.00,\"0°00'00.00\"\"\",0.00,-\r\n"
                "51+00.00,15.02,0.54,\"0°32'16.31\"\"\",15.02,15.02\r\n"
                "52+00.00,115.02,4.12,\"4°07'07.86\"\"\",114.92,99.93\r\n"
                "53+00.00,215.02,7.70,\"7°41'59.41\"\"\",214.37,99.93\r\n"
                "54+00.00,315.02,11.28,\"11°16'50.96\"\"\",312.99,99.93\r\n"
                "55+00.00,415.02,14.86,\"14°51'42.51\"\"\",410.38,99.93\r\n"
                "56+00.00,515.02,18.44,\"18°26'34.06\"\"\",506.17,99.93\r\n"
                "57+00.00,615.02,22.02,\"22°01'25.61\"\"\",599.99,99.93\r\n"
                "57+24.88,639.90,22.91,\"22°54'52.50\"\"\",622.97,24.87\r\n",
                ""},
        // Lengths to the chosen fraction; the stations stay decimal.
        RunCase{"plainStationsInFeetToSixteenths",
                {{"--feet", "--fraction", "16", "--pc", "100", "--interval", "50", "radius=100-0",
                  "angle=30"}},
                0,
                "Angle            30.00000\n"
                "Arc            52-4 5/16\n"
                "Radius         100-0\n"
                "Chord          51-9 3/16\n"
                "Versine        3-4 7/8\n"
                "Tangent        26-9 9/16\n"
                "External       3-6 5/16\n"
                "Segment area    117.99388\n"
                "Sector area    2617.99388\n"
                "Degree (arc)     57.29578\n"
                "Degree (chord)   60.00000\n"
                "Angle (DMS)    30°00'00.00\"\n"
                "PI station     126.79\n"
                "PC station     100.00\n"
                "PT station     152.36\n"
                "\n"
                "station        arc  deflection  deflection_dms      chord  subchord\n"
                " 100.00        0-0     0.00000     0°00'00.00\"        0-0         -\n"
                " 150.00       50-0    14.32394    14°19'26.20\"   49-5 3/4  49-5 3/4\n"
                " 152.36  52-4 5/16    15.00000    15°00'00.00\"  51-9 3/16  2-4 5/16\n",
                ""},
        // The given tangent shows as given, in the chosen decimals.
        RunCase{"batchOfANewNameToHundredths",
                {{"--batch", "--more", "--decimals", "2"}, "tangent=104.04723\tangle=38d15m20s\n"},
                0,
                "ok\t38.26\t200.31\t300.00\t196.61\t16.56\t\t104.05\t17.53\t2183.19\t30045."
                "85\t19.10\t19.19\t38°15'20.00\"\n",
                ""}),
    caseName);

// What a solve of the five does, the curve solve does too.
INSTANTIATE_TEST_SUITE_P(
    RouteAsTheFive, CalcRuns,
    ::testing::Values(
        // A feet-inches length read only in part is said, as for the five.
        RunCase{"newKnownReadInPart",
                {{"--feet", "tangent=2.5e-3", "angle=45"}},
                0,
                "Angle      45.00000\n"
                "Arc      0-5 11/16\n"
                "Radius   0-7 1/4\n"
                "Chord    0-5 17/32\n"
                "Versine  0-0 9/16\n",
                "tolvane-calc: tangent \"2.5e-3\" is not feet-inches text; read as 0-3\n"},
        RunCase{"placedLengthReadInPart",
                {{"--feet", "--pc", "0", "arc=2.5e-3", "angle=45"}},
                0,
                "Angle            45.00000\n"
                "Arc            0-3\n"
                "Radius         0-3 13/16\n"
                "Chord          0-2 15/16\n"
                "Versine        0-0 9/32\n"
                "Tangent        0-1 19/32\n"
                "External       0-0 5/16\n"
                "Segment area      0.00397\n"
                "Sector area       0.03979\n"
                "Degree (arc)   18000.00000\n"
                "Degree (chord)          -\n"
                "Angle (DMS)    45°00'00.00\"\n"
                "PI station     0.13\n"
                "PC station     0.00\n"
                "PT station     0.25\n",
                "tolvane-calc: arc \"2.5e-3\" is not feet-inches text; read as 0-3\n"},
        // A run that does not succeed draws no picture, on standard output either.
        RunCase{"noPictureWithoutStations",
                {{"--svg", "-", "--pi", "1+00", "radius=10", "angle=200"}},
                1,
                "",
                "A PI needs an arc of less than 180 degrees.\n"},
        // The curve's stations and the arc's own table each say why they are missing.
        RunCase{"noStationsAndNoOrdinates",
                {{"--pi", "1+00", "--ordinates", "1", "--csv", "radius=10", "angle=200"}},
                1,
                "",
                "A PI needs an arc of less than 180 degrees.\n"
                "Ordinates need an arc of at most 180 degrees.\n"}),
    caseName);

// These cases fix which error is said when a command line has more than one. A repeated option is
// named before the options it lacks: "--pi-at" given twice without a bearing or turn says "one PI
// point at a time". A value that cannot be read is named before a missing partner: "--turn up"
// without "--pi-at" says what the turn needs. Moving a check in the program can therefore break a
// case whose own rule has not changed. The messages write names in their standard form, so
// "DEGREE-ARC" comes back as "Degree (arc)".
INSTANTIATE_TEST_SUITE_P(
    RouteUsageErrors, CalcRuns,
    ::testing::Values(
        usageCase(
            "radiusAndDegreeOfArc", {"radius=10", "degree-arc=5"},
            "Radius and Degree (arc) both give the radius: give one of them and one other value."),
        usageCase("twoDegreesOfCurve", {"degree-chord=5", "DEGREE-ARC=5"},
                  "Degree (chord) and Degree (arc) both give the radius: give one of them and one "
                  "other value."),
        usageCase("newNameTwice", {"tangent=1", "TANGENT=2"},
                  "the name \"Tangent\" is given twice"),
        usageCase("majorWithoutAChordAndRadius", {"--major", "tangent=10", "angle=45"},
                  "--major needs a chord with a radius or a degree of curve"),
        usageCase("unknownNewName", {"degree=5", "angle=45"},
                  "unknown name \"degree\" (names: angle, arc, radius, chord, versine, tangent, "
                  "external, degree-arc, degree-chord)"),
        usageCase("stationNotAStation", {"--pc", "pc", "arc=10", "angle=90"},
                  "the station \"pc\" is not a station (50+84.98, 1+234.567 or a number)"),
        usageCase(
            "stationDigitsAfterThePlus", {"--pi", "50+8.5", "arc=10", "angle=90"},
            "the station \"50+8.5\" needs two digits after \"+\" (50+84.98) or three (1+234.567)"),
        usageCase("stationTooLarge", {"--pc", "1e13", "arc=10", "angle=90"},
                  "the station \"1e13\" is too large: stations stay below 10^13"),
        usageCase("pcAndPi", {"--pc", "1", "--pi", "2", "arc=10", "angle=90"},
                  "one station at a time: --pc or --pi, once"),
        usageCase("pcWithoutStation", {"arc=10", "angle=90", "--pc"}, "--pc needs a STATION"),
        usageCase("intervalWithoutStation", {"--interval", "10", "arc=10", "angle=90"},
                  "--interval needs --pc or --pi"),
        usageCase("intervalWithoutLength", {"--pc", "0", "arc=10", "angle=90", "--interval"},
                  "--interval needs a LENGTH"),
        usageCase("intervalNotANumber", {"--pc", "0", "--interval", "ten", "arc=10", "angle=90"},
                  "the interval \"ten\" is not a number"),
        usageCase("intervalZero", {"--pc", "0", "--interval", "0", "arc=10", "angle=90"},
                  "the interval must be above 0"),
        usageCase("intervalNegative", {"--pc", "0", "--interval", "-5", "arc=10", "angle=90"},
                  "the interval must be above 0"),
        usageCase("intervalTooLargeToStore",
                  {"--pc", "0", "--interval", "1e39", "arc=10", "angle=90"},
                  "the interval \"1e39\" is too large to store"),
        // A station interval is decimal, also with --feet.
        usageCase("intervalInFeetInches",
                  {"--feet", "--pc", "0", "--interval", "5-0", "arc=10", "angle=90"},
                  "the interval \"5-0\" is not a number"),
        // Known only once the arc is solved: 1,000,001 multiples.
        usageCase("intervalTooManyRows",
                  {"--pc", "0", "--interval", "0.00001", "arc=10", "angle=90"},
                  "the interval gives more than 100000 rows"),
        usageCase("intervalTwice",
                  {"--pc", "0", "--interval", "1", "--interval", "2", "arc=10", "angle=90"},
                  "one interval at a time: --interval LENGTH, once"),
        usageCase("intervalWithOrdinates",
                  {"--pc", "0", "--interval", "1", "--ordinates", "1", "arc=10", "angle=90"},
                  "one table at a time: --ordinates, --stakeout or --interval, once"),
        usageCase("intervalCsvWithMore",
                  {"--pc", "0", "--interval", "1", "--csv", "--more", "arc=10", "angle=90"},
                  "--csv prints the table alone, not --more"),
        // The table comes of the interval, not of the station.
        usageCase("csvWithStationsAlone", {"--pc", "0", "--csv", "arc=10", "angle=90"},
                  "--csv needs --ordinates, --stakeout or --interval"),
        usageCase("piAtWithoutBearing", {"--pi-at", "0,0", "--turn", "left", "arc=10", "angle=90"},
                  "--pi-at needs --bearing and --turn"),
        usageCase("piAtWithoutTurn", {"--pi-at", "0,0", "--bearing", "0", "arc=10", "angle=90"},
                  "--pi-at needs --bearing and --turn"),
        usageCase("bearingWithoutPiAt", {"--bearing", "0", "arc=10", "angle=90"},
                  "--bearing needs --pi-at"),
        usageCase("turnWithoutPiAt", {"--turn", "right", "arc=10", "angle=90"},
                  "--turn needs --pi-at"),
        usageCase("piAtNotNorthEast",
                  {"--pi-at", "5000", "--bearing", "0", "--turn", "left", "arc=10", "angle=90"},
                  "--pi-at \"5000\" is not N,E (5000.000,3000.000)"),
        usageCase("piAtTooLarge",
                  {"--pi-at", "1e39,0", "--bearing", "0", "--turn", "left", "arc=10", "angle=90"},
                  "--pi-at \"1e39,0\" is too large to store"),
        usageCase("piAtTwice", {"--pi-at", "0,0", "--pi-at", "1,1", "arc=10", "angle=90"},
                  "one PI point at a time: --pi-at N,E, once"),
        usageCase("bearingNotABearing",
                  {"--pi-at", "0,0", "--bearing", "NE", "--turn", "left", "arc=10", "angle=90"},
                  "the bearing \"NE\" is not an azimuth (45°30'00\") or a quadrant bearing "
                  "(N45°30'00\"E)"),
        usageCase("bearingMinutes",
                  {"--pi-at", "0,0", "--bearing", "10d60m", "--turn", "left", "arc=10", "angle=90"},
                  "the bearing \"10d60m\" has minutes of 60 or more"),
        usageCase("bearingSeconds",
                  {"--pi-at", "0,0", "--bearing", "N10d10m60sE", "--turn", "left", "arc=10",
                   "angle=90"},
                  "the bearing \"N10d10m60sE\" has seconds of 60 or more"),
        usageCase("bearingWholeTurn",
                  {"--pi-at", "0,0", "--bearing", "360", "--turn", "left", "arc=10", "angle=90"},
                  "the bearing \"360\" must be at least 0 and below 360 degrees"),
        usageCase("bearingQuadrantPastARightAngle",
                  {"--pi-at", "0,0", "--bearing", "S95E", "--turn", "left", "arc=10", "angle=90"},
                  "the bearing \"S95E\" must have a quadrant angle of 0 to 90 degrees"),
        usageCase("bearingQuadrantBelowZero",
                  {"--pi-at", "0,0", "--bearing", "N-45°E", "--turn", "left", "arc=10", "angle=90"},
                  "the bearing \"N-45°E\" must have a quadrant angle of 0 to 90 degrees"),
        usageCase("bearingTwice", {"--bearing", "1", "--bearing", "2", "arc=10", "angle=90"},
                  "one bearing at a time: --bearing AZIMUTH, once"),
        usageCase("turnUp", {"--turn", "up", "arc=10", "angle=90"},
                  "--turn needs left or right, got \"up\""),
        usageCase("turnTwice", {"--turn", "left", "--turn", "left", "arc=10", "angle=90"},
                  "one turn at a time: --turn left or right, once"),
        usageCase("turnWithoutAWay", {"arc=10", "angle=90", "--turn"},
                  "--turn needs left or right"),
        usageCase("stationInABatch", {"--batch", "--pi", "1+00"},
                  "--pi cannot be used with --batch"),
        usageCase("pointsInABatch", {"--batch", "--pi-at", "0,0"},
                  "--pi-at cannot be used with --batch"),
        // Each alone is refused for the batch, not for the options it lacks.
        usageCase("intervalInABatch", {"--batch", "--interval", "10"},
                  "--interval cannot be used with --batch"),
        usageCase("bearingInABatch", {"--batch", "--bearing", "10"},
                  "--bearing cannot be used with --batch"),
        usageCase("turnInABatch", {"--batch", "--turn", "left"},
                  "--turn cannot be used with --batch"),
        usageCase("newValueTooLong", {"tangent=" + std::string(256, '1'), "angle=45"},
                  "the tangent value is 256 characters long; a box holds at most 255"),
        usageCase("stakeoutAfterInterval",
                  {"--pc", "0", "--interval", "1", "--stakeout", "1", "arc=10", "angle=90"},
                  "one table at a time: --ordinates, --stakeout or --interval, once"),
        // Two of the arc's tables are refused as they are read, the road not yet known.
        usageCase("twoTablesWithAStation",
                  {"--pc", "0", "--ordinates", "1", "--stakeout", "1", "arc=10", "angle=90"},
                  "one table at a time: --ordinates or --stakeout, once"),
        usageCase("intervalCsvWithThePictureOnStandardOutput",
                  {"--svg", "-", "--pc", "0", "--interval", "1", "--csv", "arc=10", "angle=90"},
                  "--svg \"-\" and --csv both write to standard output")),
    caseName);

// A batch line keeps its columns whatever happens to it: kind, the five values, the message, and
// with --more seven further fields, 14 in all. A line without values leaves its fields empty but
// keeps the tabs, so "usage" is followed by six tabs and its text is again the seventh field. A
// refused, misused or overflowing line does not stop the lines after it, and the status stays 0.
// The text "tangent=abc" gets its refusal in its line, with nothing on standard error, where a
// single run warns there as well.
INSTANTIATE_TEST_SUITE_P(
    RouteBatch, CalcRuns,
    ::testing::Values(
        // A refused pair is a message line; two radius givers a usage line.
        RunCase{"newNamesAndDmsWithMore",
                {{"--batch", "--more"},
                 "degree-arc=7°09'43.1\"\tangle=45°49'45\"\n"
                 "tangent=10\tchord=25\n"
                 "radius=10\tdegree-arc=5\n"
                 "tangent=abc\tangle=45\n"
                 "arc=10\tangle=90d\n"
                 "tangent=1e39\tangle=45\n"
                 "tangent=104.04723\tangle=38d15m20s\n"},
                0,
                "ok\t45.82917\t639.89590\t800.00002\t622.97347\t63.13094\t\t338.17322\t68."
                "53965\t26433.42307\t255958.36807\t7.16197\t7.16664\t45°49'45.00\"\n"
                "message\t0.00000\t0.00000\t0.00000\t25.00000\t0.00000\tNo arc has a Chord of "
                "twice its Tangent or more.\t\t\t\t\t\t\t\n"
                "usage\t\t\t\t\t\tRadius and Degree (arc) both give the radius: give one of them "
                "and one other value.\t\t\t\t\t\t\t\n"
                "message\t45.00000\t0.00000\t0.00000\t0.00000\t0.00000\tThe Tangent must be above "
                "0.\t\t\t\t\t\t\t\n"
                "ok\t90.00000\t10.00000\t6.36620\t9.00316\t1.86462\t\t6.36620\t2.63697\t11."
                "56675\t31.83099\t900.00000\t-\t90°00'00.00\"\n"
                "fault\t\t\t\t\t\tFloating point overflow.\t\t\t\t\t\t\t\n"
                "ok\t38.25556\t200.30563\t300.00001\t196.60560\t16.56295\t\t104.04723\t17."
                "53083\t2183.18906\t30045.84541\t19.09859\t19.18814\t38°15'20.00\"\n",
                ""},
        RunCase{
            "majorArcs",
            {{"--batch", "--major"},
             "chord=10\tradius=10\n"
             "tangent=10\tangle=45\n"
             "chord=100\tdegree-chord=60\n"
             "chord=25\tradius=10\n"},
            0,
            "ok\t300.00000\t52.35988\t10.00000\t10.00000\t18.66025\t\n"
            "usage\t\t\t\t\t\t--major needs a chord with a radius or a degree of curve\n"
            "ok\t300.00000\t523.59878\t100.00000\t100.00000\t186.60254\t\n"
            "message\t0.00000\t0.00000\t10.00000\t25.00000\t0.00000\tInvalid Input, try again.\n",
            ""}),
    caseName);

// Reads a whole file unchanged, for a byte-for-byte comparison with a picture made in memory. A
// file that cannot be opened gives "" and no error here, so a run that wrote no picture shows up
// as a mismatch in the caller's EXPECT_EQ.
std::string fileText(const std::string& path) {
  // Binary mode keeps the line ends as the program wrote them, so a difference between "\n" and
  // "\r\n" is not lost in reading.
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  // Copies the stream's buffer in one go, spaces and line ends included, which reading with >>
  // into a string would drop. With nothing to copy the insertion marks the text stream as failed,
  // but str() still returns "".
  text << file.rdbuf();
  return text.str();
}

// The text after a row's name, or "" where the output has no such row.
std::string rowText(const std::string& out, const std::string& name) {
  // The output is taken line by line and the first row that fits is returned, so the order of the
  // rows matters where one name begins another: "Angle" finds the decimal row because it is
  // printed before "Angle (DMS)".
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    // The space after the name is part of the comparison, so the name must end there: "Back
    // bearing" fits "Back bearing    45°00'00.00\"" but a longer word with the same start does
    // not. A line shorter than the name is compared as far as it goes and is simply unequal; an
    // empty line between the rows and a table needs no check of its own.
    if (line.compare(0, name.size() + 1, name + " ") == 0) {
      // The search starts at the end of the name and skips the padding, whose width differs from
      // row to row. In "Forward bearing 83°15'20.00\"" the name has 15 characters and the text is
      // taken from position 16. The row must have some text after the padding, because a row of a
      // name and spaces alone would give substr a position past the end, and it would throw.
      // Spaces further on are kept, so a row of two coordinates would come back whole.
      return line.substr(line.find_first_not_of(' ', name.size()));
    }
  }
  // A row that is not there becomes "", which differs from every bearing expected below, so a
  // missing row fails the comparison and does not need a separate check.
  return "";
}

// The way of the turn is read in any case, as the names of the values are;
// the two ways differ, so each is told apart.
TEST(TurnOption, NamesTheWayInAnyCase) {
  // Only the text of the turn changes between runs. The PI, bearing, radius and angle are fixed,
  // so a difference between two outputs can come only from how the turn was read.
  const auto run = [](const char* turn) {
    // The three options that place the curve go together: --pi-at without a bearing and a turn is
    // a usage error, and so is a turn without --pi-at. Leaving one out would make the runs end in
    // the same refusal.
    return runCalc(
        {{"--pi-at", "0,0", "--bearing", "45", "--turn", turn, "radius=100", "angle=30"}});
  };
  // The two lower-case runs are the references that the other spellings are measured against. With
  // the bearing 45 and the angle 30 the left turn should go forward at 45 - 30 = 15 degrees and
  // the right turn at 45 + 30 = 75.
  const ProcessResult left = run("left");
  const ProcessResult right = run("right");
  // ASSERT ends the test here if a reference run failed. Comparing further runs with the output of
  // a refusal would prove nothing about the turn.
  ASSERT_EQ(left.status, 0);
  ASSERT_EQ(right.status, 0);
  // This check gives the later ones their meaning: a program that read the option and ignored its
  // way would give equal output for both, and the comparisons below would all pass.
  EXPECT_NE(left.out, right.out);
  // Capitals alone, a leading capital and mixed letters are each tried, so a reader that knew only
  // "left", "LEFT" and "Left" as fixed words would fail on "lEfT".
  for (const char* turn : {"LEFT", "Left", "lEfT"}) {
    const ProcessResult result = run(turn);
    EXPECT_EQ(result.status, 0) << turn;
    // The whole output is compared and not only the bearings, so the points of the curve must
    // agree too. The turn is added to the failure text, because the loop's line number alone does
    // not say which spelling failed.
    EXPECT_EQ(result.out, left.out) << turn;
    // An odd spelling is accepted in silence. A warning with the right result would still fail.
    EXPECT_EQ(result.err, "") << turn;
  }
  // One spelling is enough for the other way. As the two references are known to differ, "RIGHT"
  // read as left could not match this output.
  EXPECT_EQ(run("RIGHT").out, right.out);
}

// The quadrant letters of the four due directions, as bearings given and as
// bearings turned to: due north N0°E, due east N90°E, due south S0°E, due
// west N90°W, each read back as the direction it names.
TEST(QuadrantBearings, NameTheDueDirections) {
  // One run and the two bearings it must print. The first three fields go into the command line as
  // text and the last two are compared with the printed rows.
  struct DueCase {
    // The quadrant bearing as typed on the command line. It also labels a failure, so it should
    // differ from case to case.
    const char* bearing;
    const char* turn;
    // The digits alone, since "angle=" is put in front of them when the run is made.
    const char* angle;
    // The back bearing as it must be printed. It names the same direction as the bearing given but
    // may use other letters: "N0W" comes back as "N0°00'00.00\"E".
    const char* back;
    // The direction after the turn: the back bearing's azimuth plus the angle for a right turn,
    // less the angle for a left one, brought back into 0 to 360 degrees and then written with
    // quadrant letters.
    const char* forward;
  };
  // As azimuths: N0W is 0, and 0 + 90 = 90 is N90°E. S0W is 180, and 180 + 90 = 270 is N90°W. N90W
  // is 270, and 270 - 30 = 240 is S60°W, the one forward bearing here that is not a due direction.
  // S90W is 270, and 270 + 90 = 360 must wrap to 0 and print as N0°E. N90E is 90, and 90 - 90 = 0
  // is reached from the other side without a wrap.
  const DueCase cases[] = {
      {"N0W", "right", "90", "N0°00'00.00\"E", "N90°00'00.00\"E"},
      {"S0W", "right", "90", "S0°00'00.00\"E", "N90°00'00.00\"W"},
      {"N90W", "left", "30", "N90°00'00.00\"W", "S60°00'00.00\"W"},
      {"S90W", "right", "90", "N90°00'00.00\"W", "N0°00'00.00\"E"},
      {"N90E", "left", "90", "N90°00'00.00\"E", "N0°00'00.00\"E"},
  };
  for (const DueCase& c : cases) {
    // The angle's text has to be joined to a std::string, since two plain character pointers
    // cannot be added. The PI at 0,0 serves only to let the bearing be given; its coordinates play
    // no part in the bearings compared.
    const ProcessResult result = runCalc({{"--pi-at", "0,0", "--bearing", c.bearing, "--turn",
                                           c.turn, "radius=100", std::string("angle=") + c.angle}});
    // EXPECT and not ASSERT, so a direction that fails does not keep the remaining ones from being
    // tried.
    EXPECT_EQ(result.status, 0) << c.bearing;
    // The row is looked up by name, so the test does not depend on the rows around it or on the
    // padding. The full text must match, hundredths of a second included, which would catch a due
    // direction that came out a rounding step off, such as 89°59'59.99\".
    EXPECT_EQ(rowText(result.out, "Back bearing"), c.back) << c.bearing;
    // Back and forward are checked apart because they reach the quadrant letters by different
    // ways: the one from the bearing as read, the other after the angle was added or taken away.
    EXPECT_EQ(rowText(result.out, "Forward bearing"), c.forward) << c.bearing;
  }
}

// The degrees of a DMS angle are read as the same text without the mark is
// read, whichever solve takes it: the same rows, warnings and status.
TEST(DmsAngles, TheDegreesAreReadAsADecimalAngleIs) {
  // The texts cover the forms a number can take: an exponent, a capital E, a fraction without a
  // leading digit, and two too large to hold. 1e400 is beyond a double, whose largest value is
  // about 1.8e308, and 1e4999 is beyond the 80-bit long double too, which ends near 1.2e4932. A
  // reader that went through a wider type would treat those two differently. None has minutes or
  // seconds, so the degrees are the only part under test.
  for (const char* degrees : {"1e400", "1e2", "4.55E1", ".5", "1e4999"}) {
    // The plain decimal text is the reference and is run once for both marks. Its own result is
    // not stated here. For 1e400 the case faultOfDmsDegrees above fixes status 2 for the same
    // radius with the degree sign, so the equality asked for below ties the decimal form to that
    // status as well.
    const ProcessResult decimal = runCalc({{"radius=100", std::string("angle=") + degrees}});
    // The marks are strings and not characters because the degree sign takes two bytes in UTF-8.
    // The letter d is the form for a keyboard without the sign.
    for (const char* mark : {"°", "d"}) {
      // The text is kept by itself, without "angle=", because it is needed three times: in the
      // argument, in the expected warning and as the label of a failure.
      const std::string dms = std::string(degrees) + mark;
      const ProcessResult result = runCalc({{"radius=100", "angle=" + dms}});
      // Status, output and errors are compared one by one, so a failure says which of them
      // differs. Equal output alone would not tell a fault from a refusal that prints nothing.
      EXPECT_EQ(result.status, decimal.status) << dms;
      EXPECT_EQ(result.out, decimal.out) << dms;
      // A copy, because the text is changed for one mark and decimal.err must still be unchanged
      // when the second mark is tried.
      std::string err = decimal.err;
      // The quotes are part of what is searched for. They keep a short text such as ".5" from
      // being found inside some other number in the message.
      const std::string quoted = std::string("\"") + degrees + "\"";
      // A run may have no warning that quotes the value; an overflow, for one, says only "Floating
      // point overflow." In that case nothing is replaced and the texts must be equal as they are.
      // The check is needed because replace throws when it is given the position of a text that
      // was not found.
      if (err.find(quoted) != std::string::npos) {
        // A warning quotes the value as it was typed, so the two runs differ there and nowhere
        // else. A message with "1e2" in quotes is changed to have "1e2d" in its place before the
        // comparison.
        err.replace(err.find(quoted), quoted.size(), "\"" + dms + "\"");
      }
      EXPECT_EQ(result.err, err) << dms;
    }
  }
}

// The picture of a curve solved from a road's knowns is the window's picture
// of its store, as for the five.
TEST(RouteSvg, IsThePictureOfTheSolvedStore) {
  // mkdtemp writes the chosen name over the six X's, so this must be an array the test owns and
  // not a pointer to a literal. A new folder for each run keeps two test runs at the same time
  // from writing to one file.
  char folder[] = "/tmp/tolvane-route-XXXXXX";
  // ASSERT, because nothing below can work without the folder: the name would be unfit for use,
  // and the run would fail for a reason that has nothing to do with the picture.
  ASSERT_NE(mkdtemp(folder), nullptr);
  // The path is built only after mkdtemp has filled in the name. Built earlier, it would still
  // hold the X's and name a folder that does not exist.
  const std::string path = std::string(folder) + "/curve.svg";
  // The run has a station and the solve it is compared with has none, so the test also says that
  // placing the curve on a road leaves its picture as it was.
  const ProcessResult result =
      runCalc({{"--svg", path, "--pc", "50+84.98", "degree-arc=7d09m43.1s", "angle=45d49m45s"}});
  // EXPECT and not ASSERT, so that a failed run still reaches the two lines that remove the file
  // and the folder.
  EXPECT_EQ(result.status, 0);
  // The same two knowns, in the same texts and the same order as on the command line. The texts
  // are solved afresh here and not copied as figures, so the store goes through the same rounding
  // as the program's and the pictures can agree to the last digit.
  const CurveSolve solve =
      solveCurve({{Known::DegreeArc, "7d09m43.1s"}, {Known::Angle, "45d49m45s"}}, {});
  // The expected picture is drawn from the store alone with default settings, which matches a run
  // without options for the precision or for feet. An option added to the run above would need its
  // counterpart in these empty braces.
  EXPECT_EQ(fileText(path), layoutSvg(solve.store, {}));
  // The file has to go first, since rmdir removes only an empty folder. The results of both calls
  // are not looked at, as a leftover folder does not change what was tested.
  unlink(path.c_str());
  rmdir(folder);
}

// Standard output takes the picture of a placed curve in place of its rows.
TEST(RouteSvg, StandardOutputTakesThePictureAlone) {
  // The "-" stands for standard output. The interval is given so that the run has a table as well
  // as rows and stations to leave out; with --csv added the same line would be a usage error.
  const ProcessResult result = runCalc({{"--svg", "-", "--pc", "50+84.98", "--interval", "100",
                                         "degree-arc=7d09m43.1s", "angle=45d49m45s"}});
  EXPECT_EQ(result.status, 0);
  // The rows are dropped in silence: no message on standard error says that they were left out.
  EXPECT_EQ(result.err, "");
  // Neither --pc nor --interval has a part in this solve. The expected picture therefore also
  // shows that a table of stations adds nothing to the drawing.
  const CurveSolve solve =
      solveCurve({{Known::DegreeArc, "7d09m43.1s"}, {Known::Angle, "45d49m45s"}}, {});
  // Equality over the whole output, not a search in it: one row, a table line or even a blank line
  // before or after the picture would fail.
  EXPECT_EQ(result.out, layoutSvg(solve.store, {}));
}

// Near the half circle the Tangent and External are worked out from the two
// knowns, not back through the stored angle: the right values are
// E = sqrt(T^2 + R^2) - R and its inverse (the third from the stored tangent,
// 58692681.79999..., and the radius of the degree of chord). A given row shows
// its own store, as typed, at any precision.
TEST(RouteMore, TangentAndExternalNearTheHalfCircleKeepEveryPrintedDigit) {
  // One pair of knowns with the two printed figures it must give. The figures are text and not
  // numbers, because the test is about the digits shown.
  struct Case {
    // The options and the pair, without --more, which the loop adds. The last entry is used to
    // name the case in a failure, so it should be one of the pair and not an option.
    std::vector<std::string> args;
    // The Tangent with as many decimals as the run prints: five by default, twelve in the last
    // case.
    const char* tangent;
    const char* external;
  };
  // For R = 100 and T = 1e6, sqrt(T^2 + R^2) is 1000000.005, and less R that is E = 999900.005.
  // The second case goes the other way: (E + R)^2 - R^2 gives T = 1e6 again. In the third the
  // degree of chord gives R = 50 / sin(0.0250189135°), about 114505, and E follows from it and the
  // stored Tangent. In the last the angle is given, and E = T tan(170° / 4) = 98765.4321 x
  // 0.916331, about 90501.84.
  const Case cases[] = {
      // Worked back through Angle 179.98854 these were 999900.00067,
      // 999999.99567 and 58578288.58453.
      {{"radius=100", "tangent=1e6"}, "1000000.00000", "999900.00500"},
      {{"radius=100", "external=999900.005"}, "1000000.00000", "999900.00500"},
      {{"tangent=58692681.8", "degree-chord=0.050037827"}, "58692681.79999", "58578288.55996"},
      {{"--decimals", "12", "tangent=98765.4321", "angle=170"},
       "98765.432100100000",
       "90501.844348500000"},
  };
  for (const Case& c : cases) {
    // Without a station or a point the Tangent and External rows are printed only with --more, so
    // each case needs it. It is put in front, and the case's own options and values follow in
    // their order.
    std::vector<std::string> args{"--more"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    // The braces make a run of the arguments with no standard input. The vector is passed whole,
    // where the other tests write their arguments in place.
    const ProcessResult result = runCalc({args});
    // Names the case in the messages of the checks that follow in this turn of the loop. Without
    // it a failure would show the same line for all the cases.
    SCOPED_TRACE(c.args.back());
    EXPECT_EQ(result.status, 0);
    // The line break in front makes this the start of a row and the one behind allows no further
    // digit, so the number must be complete. The label with its spaces takes 15 characters, and
    // the value follows at once because these numbers fill their column; a shorter number would be
    // moved right by more spaces and would not be found.
    EXPECT_NE(result.out.find(std::string("\nTangent        ") + c.tangent + "\n"),
              std::string::npos)
        << result.out;
    // Checked apart from the Tangent so that each is reported even when the other is wrong.
    // "External" has one letter more than "Tangent" and so one space less, to end at the same 15
    // characters. The whole output is shown on a failure, since a search that finds nothing says
    // little by itself.
    EXPECT_NE(result.out.find(std::string("\nExternal       ") + c.external + "\n"),
              std::string::npos)
        << result.out;
  }
}

// A pair of the five near the half circle, through the Calc alone and as a
// batch line and on a road: the Tangent and External from the stored Radius
// and Chord (199.9999999899882..., so R tan x = 9994146.30494236 with
// sin x = C / 2R), where the stored angle 179.99885 gave 9994145.85075 and
// 9994045.85124, and the PC 10005854.15.
TEST(RouteMore, FivesPairNearTheHalfCircleWorksItsTangentFromTheKnowns) {
  // The chord is just short of the diameter, 200, so the angle is just short of 180 degrees. There
  // the Tangent grows so fast that the last stored digit of the angle changes it by nearly half a
  // unit, which makes the way it is worked out visible in the printed figure.
  const ProcessResult single = runCalc({{"--more", "radius=100", "chord=199.99999999"}});
  EXPECT_EQ(single.status, 0);
  // One text holds both rows, so they must also stand next to each other in this order. The
  // External agrees with the Tangent: sqrt(T^2 + R^2) is T + 0.00050, and less R = 100 that gives
  // 9994146.30494 + 0.00050 - 100 = 9994046.30544.
  EXPECT_NE(single.out.find("\nTangent        9994146.30494\nExternal       9994046.30544\n"),
            std::string::npos)
      << single.out;
  // The same pair as a line of input, its values parted by a tab. The status is not checked here,
  // because a batch ends with 0 even when a line is refused; the line's own text has to show the
  // result.
  const ProcessResult batch = runCalc({{"--batch", "--more"}, "radius=100\tchord=199.99999999\n"});
  // The two tabs in front enclose the empty message field that stands between the Versine and the
  // Tangent, so the figures are found in their proper columns. The tab behind closes the External,
  // which allows no further digit.
  EXPECT_NE(batch.out.find("\t\t9994146.30494\t9994046.30544\t"), std::string::npos) << batch.out;
  // The Tangent is not printed for its own sake here but taken from the PI station: 20000000 -
  // 9994146.30494 = 10005853.69506, shown as 10005853.70. An error of half a unit in the Tangent
  // would pass straight into the station of the PC, and from there into the stations after it.
  const ProcessResult road = runCalc({{"--pi", "20000000", "radius=100", "chord=199.99999999"}});
  EXPECT_EQ(road.status, 0);
  // The PI was given without a "+", so the stations are plain numbers with two decimals. The line
  // breaks on both sides again hold the row to exactly this text.
  EXPECT_NE(road.out.find("\nPC station     10005853.70\n"), std::string::npos) << road.out;
}

// The curve through three points: the figures are held by the core's model
// (through_solve_test.cpp, through_expected.py); here what a user sees.
const std::vector<std::string> kExampleThrough = {"--through", "1000,1000", "--through",
                                                  "1100,1180", "--through", "1050,1350"};

// Puts a case's own options in front of its points, so that a case shows only what is special to
// it. With no points named it takes the example's three; a case with other points passes them as
// the second argument. An option that is itself a "--through" adds a point: {"--through", "3,4"}
// makes four. The example must stay defined above, since the suites below use it as the default.
std::vector<std::string> throughWith(std::vector<std::string> args,
                                     const std::vector<std::string>& points = kExampleThrough) {
  // The list was taken by value, so adding to it changes neither the caller's list nor the shared
  // example points, which every other case relies on.
  args.insert(args.end(), points.begin(), points.end());
  return args;
}

// The points are given as N,E and print no stations unless --pc is added. The example can be
// checked by hand: from P1 to P3 is 50 north and 350 east, and sqrt(2500 + 122500) = 353.55339 is
// the Chord. Points are compared as numbers, so "5,6" and "5.0,6" are one point. A major arc
// succeeds with "-" for its PI, while --pi with such an arc is refused. In the last case the
// points can be stored, but they lie so nearly on a line that the radius is about 2.8e40, hence
// the overflow.
INSTANTIATE_TEST_SUITE_P(
    Through, CalcRuns,
    ::testing::Values(
        // The centre N 852.69231 E 1199.61538, Radius 248.08438, Angle 90.88829,
        // Arc 393.53622, Chord 353.55339 from P1 to P3, turning right.
        RunCase{"example",
                {throughWith({})},
                0,
                "Angle             90.88829\n"
                "Arc              393.53622\n"
                "Radius           248.08438\n"
                "Chord            353.55339\n"
                "Versine           74.02732\n"
                "Tangent          251.96070\n"
                "External         105.51151\n"
                "Segment area    18045.86318\n"
                "Sector area     48815.09395\n"
                "Degree (arc)      23.09528\n"
                "Degree (chord)    23.25456\n"
                "Angle (DMS)     90°53'17.84\"\n"
                "PI              N 1202.73438  E 1149.60938\n"
                "PC              N 1000.00000  E 1000.00000\n"
                "PT              N 1050.00000  E 1350.00000\n"
                "Centre          N 852.69231  E 1199.61538\n"
                "Mid-curve       N 1098.28331  E 1164.53096\n"
                "Back bearing    36°25'32.71\"\n"
                "Forward bearing 127°18'50.55\"\n",
                ""},
        // With --pc the first point is the PC and the stations run to the third.
        RunCase{"stationsToTheThirdPoint",
                {throughWith({"--pc", "10+00", "--interval", "100", "--csv"})},
                0,
                "station,arc,deflection,deflection_dms,chord,subchord,northing,easting\r\n"
                "10+00.00,0.00000,0.00000,\"0°00'00.00\"\"\",0.00000,-,1000.00000,1000.00000\r\n"
                "11+00.00,100.00000,11.54764,\"11°32'51.50\"\"\",99.32437,99.32437,1066.49525,"
                "1073.78152\r\n"
                "12+00.00,200.00000,23.09528,\"23°05'43.01\"\"\",194.62781,99.32437,1098.71952,"
                "1167.73325\r\n"
                "13+00.00,300.00000,34.64292,\"34°38'34.51\"\"\",282.05218,99.32437,1091.50750,"
                "1266.79544\r\n"
                "13+93.54,393.53622,45.44414,\"45°26'38.92\"\"\",353.55339,92.98318,1050.00000,"
                "1350.00000\r\n",
                ""},
        // The points give the turn, so offset lines need no --turn: the line
        // 1 to the left of the PT (forward bearing 127°18'50.55") lies toward
        // 37°18'50.55", N +0.79532 E +0.60618.
        RunCase{"offsetLinesBesideIt",
                {throughWith({"--pc", "10+00", "--interval", "200", "--offset", "-1,1", "--csv"})},
                0,
                "station,arc,deflection,deflection_dms,chord,subchord,northing,easting,"
                "northing_-1,easting_-1,northing_1,easting_1\r\n"
                "10+00.00,0.00000,0.00000,\"0°00'00.00\"\"\",0.00000,-,1000.00000,1000.00000,"
                "1000.59378,999.19537,999.40622,1000.80463\r\n"
                "12+00.00,200.00000,23.09528,\"23°05'43.01\"\"\",194.62781,194.62781,1098.71952,"
                "1167.73325,1099.71122,1167.60474,1097.72781,1167.86176\r\n"
                "13+93.54,393.53622,45.44414,\"45°26'38.92\"\"\",353.55339,188.66573,1050.00000,"
                "1350.00000,1050.79532,1350.60618,1049.20468,1349.39382\r\n",
                ""},
        // The second point beyond the centre from the chord: the major arc,
        // which has no PI and no tangent.
        RunCase{"majorArc",
                {throughWith({"--pc", "0"}, {"--through", "1000,1000", "--through", "700,1200",
                                             "--through", "1050,1350"})},
                0,
                "Angle            246.22268\n"
                "Arc              906.96030\n"
                "Radius           211.04878\n"
                "Chord            353.55339\n"
                "Versine          326.33793\n"
                "Tangent                  -\n"
                "External                 -\n"
                "Segment area    116086.86737\n"
                "Sector area     95706.43259\n"
                "Degree (arc)      27.14812\n"
                "Degree (chord)    27.40872\n"
                "Angle (DMS)     246°13'21.66\"\n"
                "PC station      0.00\n"
                "PT station      906.96\n"
                "PI              -\n"
                "PC              N 1000.00000  E 1000.00000\n"
                "PT              N 1050.00000  E 1350.00000\n"
                "Centre          N 910.86957  E 1191.30435\n"
                "Mid-curve       N 701.94193  E 1221.15115\n"
                "Back bearing    204°58'52.46\"\n"
                "Forward bearing 318°45'30.80\"\n",
                ""},
        RunCase{"onALine",
                {throughWith({}, {"--through", "0,0", "--through", "3,3", "--through", "2,2"})},
                1,
                "",
                "tolvane-calc: the three points lie on a line\n"},
        RunCase{"samePoint",
                {throughWith({}, {"--through", "5,6", "--through", "1,2", "--through", "5.0,6"})},
                1,
                "",
                "tolvane-calc: two of the three points are the same\n"},
        RunCase{"radiusTooLargeToStore",
                {throughWith({}, {"--through", "0,0", "--through", "1e30,1e30", "--through",
                                  "2e30,2.0000000001e30"})},
                2,
                "",
                "Floating point overflow.\n"}),
    caseName);

// The points already say where the curve lies and which way it turns, so what would say it again
// is refused, each option by its own name. The options --pc, --interval and --offset are not among
// them and are used with points above. The number of points is counted over the whole command
// line, wherever they stand. The batch comes before that count: "--batch --through 0,0" has one
// point only, yet the message is about --batch.
INSTANTIATE_TEST_SUITE_P(
    ThroughUsageErrors, CalcRuns,
    ::testing::Values(usageCase("twoPoints", {"--through", "0,0", "--through", "1,1"},
                                "--through needs three points, each --through N,E, got 2"),
                      usageCase("fourPoints", throughWith({"--through", "3,4"}),
                                "--through needs three points, each --through N,E, got 4"),
                      usageCase("withKnowns", throughWith({"radius=10", "angle=20"}),
                                "--through fixes the whole curve, so it takes no NAME=VALUE"),
                      usageCase("withPi", throughWith({"--pi", "1+00"}),
                                "--through fixes the whole curve, so it takes no --pi"),
                      usageCase("withPiAt", throughWith({"--pi-at", "1,1"}),
                                "--through fixes the whole curve, so it takes no --pi-at"),
                      usageCase("withBearing", throughWith({"--bearing", "45"}),
                                "--through fixes the whole curve, so it takes no --bearing"),
                      usageCase("withTurn", throughWith({"--turn", "left"}),
                                "--through fixes the whole curve, so it takes no --turn"),
                      usageCase("withMajor", throughWith({"--major"}),
                                "--through fixes the whole curve, so it takes no --major"),
                      usageCase("notAPoint",
                                {"--through", "0,0", "--through", "1;1", "--through", "2,3"},
                                "--through \"1;1\" is not N,E (1000.000,1000.000)"),
                      usageCase("tooLarge",
                                {"--through", "0,0", "--through", "1,2", "--through", "2,1e39"},
                                "--through \"2,1e39\" is too large to store"),
                      usageCase("noPoint", {"--through"}, "--through needs N,E"),
                      usageCase("inBatch", {"--batch", "--through", "0,0"},
                                "--through cannot be used with --batch")),
    caseName);

}  // namespace
}  // namespace tolvane::cli::testing
