// tolvane-calc --offset run as a process: the lines beside the curve in the
// stations table, with the curve's points and without, the refusal of an
// offset that reaches the centre, and the option's usage errors. The values
// themselves are checked in the core's tests (offset_lines_test.cpp).

#include "calc_runs.h"

namespace tolvane::cli::testing {
namespace {

// In every case the named known values follow the options, then come the exit status, the exact
// output and the message. The PC station is the PI less the tangent, 1234.567 - 104.047 =
// 1130.520, and the PT is the PC plus the arc, 1330.825. Between them rows fall on whole multiples
// of the interval, so the first and last subchords are short. Negative offsets lie to the left. At
// the PC on bearing 45°, 3.5 to the right moves N by -2.47487 and E by +2.47487. In CSV the
// seconds mark is a quote, so that cell is quoted and the mark doubled.
INSTANTIATE_TEST_SUITE_P(
    Offsets, CalcRuns,
    ::testing::Values(
        // The example: 1+200.000 at N 4972.432 E 2978.943 on the left line and N 4966.479 E
        // 2982.624 on the right (route_expected.py).
        RunCase{
            "metricOffsetsOnTheGrid",
            {{"--pi", "1+234.567", "--interval", "20", "--pi-at", "5000,3000", "--bearing", "45",
              "--turn", "right", "--offset", "-3.5,3.5", "radius=300", "angle=38°15'20\""}},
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
            "  station        arc  deflection  deflection_dms      chord  subchord    northing     "
            "easting  northing_-3.5  easting_-3.5  northing_3.5  easting_3.5\n"
            "1+130.520    0.00000     0.00000     0°00'00.00\"    0.00000         -  4926.42750  "
            "2926.42750     4928.90237    2923.95263    4923.95263   2928.90237\n"
            "1+140.000    9.48023     0.90529     0°54'19.06\"    9.47983   9.47983  4933.02401  "
            "2933.23583     4935.57584    2930.84038    4930.47217   2935.63127\n"
            "1+160.000   29.48023     2.81515     2°48'54.56\"   29.46837  19.99630  4946.21623  "
            "2948.26304     4948.92198    2946.04291    4943.51049   2950.48316\n"
            "1+180.000   49.48023     4.72501     4°43'30.05\"   49.42416  19.99630  4958.37808  "
            "2964.13570     4961.22571    2962.10075    4955.53045   2966.17064\n"
            "1+200.000   69.48023     6.63487     6°38'05.54\"   69.32504  19.99630  4969.45552  "
            "2980.78328     4972.43239    2978.94256    4966.47866   2982.62401\n"
            "1+220.000   89.48023     8.54473     8°32'41.04\"   89.14891  19.99630  4979.39934  "
            "2998.13184     4982.49222    2996.49352    4976.30646   2999.77016\n"
            "1+240.000  109.48023    10.45459    10°27'16.53\"  108.87373  19.99630  4988.16535  "
            "3016.10429     4991.36050    3014.67565    4984.97020   3017.53293\n"
            "1+260.000  129.48023    12.36445    12°21'52.02\"  128.47759  19.99630  4995.71461  "
            "3034.62078     4998.99784    3033.40816    4992.43139   3035.83340\n"
            "1+280.000  149.48023    14.27431    14°16'27.52\"  147.93870  19.99630  5002.01359  "
            "3053.59905     5005.37030    3052.60785    4998.65688   3054.59026\n"
            "1+300.000  169.48023    16.18417    16°11'03.01\"  167.23546  19.99630  5007.03429  "
            "3072.95479     5010.44957    3072.18940    5003.61900   3073.72018\n"
            "1+320.000  189.48023    18.09403    18°05'38.50\"  186.34642  19.99630  5010.75441  "
            "3092.60199     5014.21310    3092.06582    5007.29572   3093.13816\n"
            "1+330.825  200.30562    19.12778    19°07'40.00\"  196.60559  10.82481  5012.21942  "
            "3103.32720     5015.69520    3102.91616    5008.74364   3103.73825\n",
            ""},
        RunCase{"metricOffsetsOnTheGridCsvToThousandths",
                {{"--csv", "--decimals", "3", "--pi", "1+234.567", "--interval", "20", "--pi-at",
                  "5000,3000", "--bearing", "45", "--turn", "right", "--offset", "-3.5,3.5",
                  "radius=300", "angle=38°15'20\""}},
                0,
                "station,arc,deflection,deflection_dms,chord,subchord,northing,easting,northing_-3."
                "5,easting_-3.5,northing_3.5,easting_3.5\r\n"
                "1+130.520,0.000,0.000,\"0°00'00.00\"\"\",0.000,-,4926.428,2926.428,4928.902,2923."
                "953,4923.953,2928.902\r\n"
                "1+140.000,9.480,0.905,\"0°54'19.06\"\"\",9.480,9.480,4933.024,2933.236,4935.576,"
                "2930.840,4930.472,2935.631\r\n"
                "1+160.000,29.480,2.815,\"2°48'54.56\"\"\",29.468,19.996,4946.216,2948.263,4948."
                "922,2946.043,4943.510,2950.483\r\n"
                "1+180.000,49.480,4.725,\"4°43'30.05\"\"\",49.424,19.996,4958.378,2964.136,4961."
                "226,2962.101,4955.530,2966.171\r\n"
                "1+200.000,69.480,6.635,\"6°38'05.54\"\"\",69.325,19.996,4969.456,2980.783,4972."
                "432,2978.943,4966.479,2982.624\r\n"
                "1+220.000,89.480,8.545,\"8°32'41.04\"\"\",89.149,19.996,4979.399,2998.132,4982."
                "492,2996.494,4976.306,2999.770\r\n"
                "1+240.000,109.480,10.455,\"10°27'16.53\"\"\",108.874,19.996,4988.165,3016.104,"
                "4991.360,3014.676,4984.970,3017.533\r\n"
                "1+260.000,129.480,12.364,\"12°21'52.02\"\"\",128.478,19.996,4995.715,3034.621,"
                "4998.998,3033.408,4992.431,3035.833\r\n"
                "1+280.000,149.480,14.274,\"14°16'27.52\"\"\",147.939,19.996,5002.014,3053.599,"
                "5005.370,3052.608,4998.657,3054.590\r\n"
                "1+300.000,169.480,16.184,\"16°11'03.01\"\"\",167.235,19.996,5007.034,3072.955,"
                "5010.450,3072.189,5003.619,3073.720\r\n"
                "1+320.000,189.480,18.094,\"18°05'38.50\"\"\",186.346,19.996,5010.754,3092.602,"
                "5014.213,3092.066,5007.296,3093.138\r\n"
                "1+330.825,200.306,19.128,\"19°07'40.00\"\"\",196.606,10.825,5012.219,3103.327,"
                "5015.695,3102.916,5008.744,3103.738\r\n",
                ""},
        // Without points: the radius of each line's arc (-12 toward the centre of a left turn) and
        // the chord from its PC.
        RunCase{"usOffsetsWithoutPointsCsv",
                {{"--csv", "--pc", "50+84.98", "--interval", "100", "--turn", "left", "--offset",
                  "-12,24.5", "degree-arc=7°09'43.1\"", "angle=45°49'45\""}},
                0,
                "station,arc,deflection,deflection_dms,chord,subchord,radius_-12,chord_-12,radius_"
                "24.5,chord_24.5\r\n"
                "50+84.98,0.00000,0.00000,\"0°00'00.00\"\"\",0.00000,-,788.00002,0.00000,824.50002,"
                "0.00000\r\n"
                "51+00.00,15.02000,0.53786,\"0°32'16.31\"\"\",15.01978,15.01978,788.00002,14.79448,"
                "824.50002,15.47976\r\n"
                "52+00.00,115.02000,4.11885,\"4°07'07.86\"\"\",114.92096,99.93491,788.00002,113."
                "19714,824.50002,118.44041\r\n"
                "53+00.00,215.02000,7.69984,\"7°41'59.41\"\"\",214.37337,99.93491,788.00002,211."
                "15777,824.50002,220.93856\r\n"
                "54+00.00,315.02000,11.28082,\"11°16'50.96\"\"\",312.98867,99.93491,788.00002,308."
                "29384,824.50002,322.57394\r\n"
                "55+00.00,415.02000,14.86181,\"14°51'42.51\"\"\",410.38174,99.93491,788.00002,404."
                "22602,824.50002,422.94968\r\n"
                "56+00.00,515.02000,18.44279,\"18°26'34.06\"\"\",506.17229,99.93491,788.00002,498."
                "57971,824.50002,521.67382\r\n"
                "57+00.00,615.02000,22.02378,\"22°01'25.61\"\"\",599.98624,99.93491,788.00002,590."
                "98645,824.50002,618.36082\r\n"
                "57+24.88,639.89590,22.91458,\"22°54'52.50\"\"\",622.97347,24.87490,788.00002,613."
                "62886,824.50002,642.05203\r\n",
                ""},
        // Offsets are decimal with --feet, as the stations and the interval are; the radius and
        // chords are lengths.
        RunCase{"offsetsInFeetAreDecimal",
                {{"--feet", "--pc", "100", "--interval", "50", "--turn", "right", "--offset", "1.5",
                  "radius=100-0", "angle=30"}},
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
                "station        arc  deflection  deflection_dms       chord    subchord  "
                "radius_1.5    chord_1.5\n"
                " 100.00        0-0     0.00000     0°00'00.00\"         0-0           -        "
                "98-6          0-0\n"
                " 150.00       50-0    14.32394    14°19'26.20\"  49-5 25/32  49-5 25/32        "
                "98-6     48-8 7/8\n"
                " 152.36  52-4 5/16    15.00000    15°00'00.00\"   51-9 5/32    2-4 5/16        "
                "98-6  50-11 27/32\n",
                ""},
        // The rest is printed, the table is not.
        RunCase{"offsetReachingTheCentre",
                {{"--pi", "1+234.567", "--interval", "20", "--turn", "right", "--offset",
                  "-3.5,300", "radius=300", "angle=38°15'20\""}},
                1,
                "Angle            38.25556\n"
                "Arc             200.30562\n"
                "Radius          300.00000\n"
                "Chord           196.60559\n"
                "Versine          16.56295\n"
                "Tangent         104.04723\n"
                "External         17.53083\n"
                "Segment area   2183.18889\n"
                "Sector area    30045.84307\n"
                "Degree (arc)     19.09859\n"
                "Degree (chord)   19.18814\n"
                "Angle (DMS)    38°15'20.00\"\n"
                "PI station     1+234.567\n"
                "PC station     1+130.520\n"
                "PT station     1+330.825\n",
                "The offset 300 reaches the centre of the curve, 300.00000 to the right.\n"},
        RunCase{"offsetPassingTheCentreCsv",
                {{"--csv", "--pi", "1+234.567", "--interval", "20", "--turn", "left", "--offset",
                  "-300.5", "radius=300", "angle=38°15'20\""}},
                1,
                "",
                "The offset -300.5 passes the centre of the curve, 300.00000 to the left.\n"}),
    caseName);

const std::vector<std::string> kMetric = {
    "--pi",   "1+234.567", "--interval", "20",
    "--turn", "right",     "radius=300", "angle=38\u00B015'20\""};

// Puts the case's own options first and kMetric after them, so {"--offset", "1e39"} becomes
// --offset 1e39 --pi 1+234.567 and so on. An option meant to lack its value cannot be tested
// through here, because kMetric would follow it and it would no longer be the last argument. That
// is why offsetWithoutList writes out its arguments with --offset at the end.
std::vector<std::string> withMetric(std::vector<std::string> args) {
  // The parameter is the function's own copy, so appending to it changes neither the caller's list
  // nor kMetric, which the next case needs as it was.
  args.insert(args.end(), kMetric.begin(), kMetric.end());
  // Returning a parameter taken by value moves it out, so the strings are not copied a second
  // time.
  return args;
}

// Each case breaks one rule and expects the message for that rule, which quotes the offending item
// as typed where there is one. A list that is blank as a whole has its own message, while an empty
// item between two commas is reported as not a number. Repeats are found by value and not by
// spelling: 3.50 equals the earlier 3.5, and the later spelling is the one quoted. The list of 21
// is one past the limit of 20. 1-6 is refused even with --feet, since offsets are decimal. 1e39
// reads as a number and is refused for its size alone.
INSTANTIATE_TEST_SUITE_P(
    OffsetUsageErrors, CalcRuns,
    ::testing::Values(
        usageCase("offsetWithoutInterval",
                  {"--pc", "0", "--turn", "left", "--offset", "1", "arc=10", "angle=90"},
                  "--offset needs --interval"),
        usageCase("offsetWithoutTurn",
                  {"--pc", "0", "--interval", "1", "--offset", "1", "arc=10", "angle=90"},
                  "--offset needs --turn, the side of the centre"),
        // With --offset the turn needs no --pi-at; without it, it still does.
        usageCase("turnWithoutPiAtOrOffset",
                  {"--pc", "0", "--interval", "1", "--turn", "left", "arc=10", "angle=90"},
                  "--turn needs --pi-at"),
        usageCase("offsetWithoutList", {"--pc", "0", "arc=10", "angle=90", "--offset"},
                  "--offset needs D[,D...]"),
        usageCase("offsetTwice", withMetric({"--offset", "1", "--offset", "2"}),
                  "one list of offsets at a time: --offset D[,D...], once"),
        usageCase("offsetBlank", withMetric({"--offset", " "}),
                  "--offset \" \" gives no offset (D[,D...]: -3.5,3.5)"),
        usageCase("offsetNotANumber", withMetric({"--offset", "-3.5,right"}),
                  "the offset \"right\" is not a number"),
        usageCase("offsetEmptyItem", withMetric({"--offset", "-3.5,,3.5"}),
                  "the offset \"\" is not a number"),
        usageCase("offsetInFeetInches", withMetric({"--feet", "--offset", "1-6"}),
                  "the offset \"1-6\" is not a number"),
        usageCase("offsetTooLarge", withMetric({"--offset", "1e39"}),
                  "the offset \"1e39\" is too large to store"),
        usageCase("sameOffsetTwice", withMetric({"--offset", "3.5,-3.5,3.50"}),
                  "the offset \"3.50\" is given twice"),
        usageCase("tooManyOffsets",
                  withMetric({"--offset", "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21"}),
                  "give at most 20 offsets"),
        usageCase("offsetInABatch", {"--batch", "--offset", "1"},
                  "--offset cannot be used with --batch")),
    caseName);

}  // namespace
}  // namespace tolvane::cli::testing
