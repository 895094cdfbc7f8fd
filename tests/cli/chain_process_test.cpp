// tolvane-calc with a chain of arcs (--compound, --reverse), run as a
// process: the two chains as printed, the stations table as CSV, the
// ordinates from the long chord, each refusal's words, the usage errors and
// the picture. The values themselves are checked in the core's tests against
// tests/core/calc/chain_expected.py (chain_solve_test.cpp); the first case's
// T1, T2, stations, points, centres and its rows at 18+00 and 21+00 are the
// issue's, worked at 40 digits.

#include <string>
#include <vector>

#include "calc_runs.h"

namespace tolvane::cli::testing {
namespace {

INSTANTIATE_TEST_SUITE_P(
    Chain, CalcRuns,
    ::testing::Values(
        RunCase{"compoundFromItsPi",
                {{"--more", "--pi", "20+00", "--pi-at", "5000,3000", "--bearing", "45", "--turn",
                  "right", "--interval", "100", "radius=800", "angle=30", "--compound",
                  "radius=400", "angle=20"}},
                0,
                "Arc 1\n"
                "Angle               30.00000\n"
                "Arc                418.87902\n"
                "Radius             800.00000\n"
                "Chord              414.11047\n"
                "Versine             27.25934\n"
                "Tangent            214.35935\n"
                "External            28.22094\n"
                "Segment area      7551.60819\n"
                "Sector area       167551.60819\n"
                "Degree (arc)         7.16197\n"
                "Degree (chord)       7.16664\n"
                "Angle (DMS)       30°00'00.00\"\n"
                "\n"
                "Arc 2 (compound)\n"
                "Angle               20.00000\n"
                "Arc                139.62634\n"
                "Radius             400.00000\n"
                "Chord              138.91854\n"
                "Versine              6.07690\n"
                "Tangent             70.53079\n"
                "External             6.17064\n"
                "Segment area       563.65657\n"
                "Sector area       27925.26803\n"
                "Degree (arc)        14.32394\n"
                "Degree (chord)      14.36151\n"
                "Angle (DMS)       20°00'00.00\"\n"
                "\n"
                "Chain\n"
                "Total angle         50.00000\n"
                "Total angle (DMS) 50°00'00.00\"\n"
                "Whole length       558.50536\n"
                "T1                 341.55585\n"
                "T2                 256.47963\n"
                "PI station        20+00.00\n"
                "PC station        16+58.44\n"
                "PCC station       20+77.32\n"
                "PT station        22+16.95\n"
                "PI                N 5000.00000  E 3000.00000\n"
                "PC                N 4758.48354  E 2758.48354\n"
                "PCC               N 4965.53878  E 3117.11373\n"
                "PT                N 4977.64633  E 3255.50365\n"
                "Centre 1          N 4192.79812  E 3324.16897\n"
                "Centre 2          N 4579.16845  E 3220.64135\n"
                "Back bearing      45°00'00.00\"\n"
                "Forward bearing   95°00'00.00\"\n"
                "\n"
                " station        arc  deflection  deflection_dms      chord  subchord    northing  "
                "   easting\n"
                "Instrument at the PC, 16+58.44: deflections from the tangent there.\n"
                "16+58.44    0.00000     0.00000     0°00'00.00\"    0.00000         -  4758.48354 "
                " 2758.48354\n"
                "17+00.00   41.55585     1.48811     1°29'17.19\"   41.55118  41.55118  4787.09174 "
                " 2788.61777\n"
                "18+00.00  141.55585     5.06910     5°04'08.74\"  141.37125  99.93491  4849.22457 "
                " 2866.88971\n"
                "19+00.00  241.55585     8.65008     8°39'00.29\"  240.63928  99.93491  4901.11408 "
                " 2952.29735\n"
                "20+00.00  341.55585    12.23107    12°13'51.84\"  338.96761  99.93491  4941.95056 "
                " 3043.50792\n"
                "20+77.32  418.87902    15.00000    15°00'00.00\"  414.11047  77.29308  4965.53878 "
                " 3117.11373\n"
                "Instrument at the PCC, 20+77.32: deflections from the tangent there.\n"
                "20+77.32    0.00000     0.00000     0°00'00.00\"    0.00000         -  4965.53878 "
                " 3117.11373\n"
                "21+00.00   22.67683     1.62411     1°37'26.79\"   22.67379  22.67379  4970.78410 "
                " 3139.17246\n"
                "22+00.00  122.67683     8.78608     8°47'09.89\"  122.19660  99.73979  4978.76545 "
                " 3238.59239\n"
                "22+16.95  139.62634    10.00000    10°00'00.00\"  138.91854  16.94824  4977.64633 "
                " 3255.50365\n",
                ""},
        RunCase{"reverseFromItsPc",
                {{"--pc", "0+00", "--pc-at", "1000,1000", "--bearing", "0", "--turn", "right",
                  "radius=500", "angle=25", "--reverse", "radius=300", "angle=25"}},
                0,
                "Arc 1\n"
                "Angle               25.00000\n"
                "Arc                218.16616\n"
                "Radius             500.00000\n"
                "Chord              216.43961\n"
                "Versine             11.85200\n"
                "Tangent            110.84733\n"
                "External            12.13976\n"
                "Segment area      1714.25641\n"
                "Sector area       54541.53912\n"
                "Degree (arc)        11.45916\n"
                "Degree (chord)      11.47834\n"
                "Angle (DMS)       25°00'00.00\"\n"
                "\n"
                "Arc 2 (reverse)\n"
                "Angle               25.00000\n"
                "Arc                130.89969\n"
                "Radius             300.00000\n"
                "Chord              129.86377\n"
                "Versine              7.11120\n"
                "Tangent             66.50840\n"
                "External             7.28385\n"
                "Segment area       617.13231\n"
                "Sector area       19634.95408\n"
                "Degree (arc)        19.09859\n"
                "Degree (chord)      19.18814\n"
                "Angle (DMS)       25°00'00.00\"\n"
                "\n"
                "Chain\n"
                "Total angle         50.00000\n"
                "Total angle (DMS) 50°00'00.00\"\n"
                "Net angle            0.00000\n"
                "Tangents apart      74.95377\n"
                "Along tangents     338.09461\n"
                "Whole length       349.06585\n"
                "PC station        0+00.00\n"
                "PRC station       2+18.17\n"
                "PT station        3+49.07\n"
                "PC                N 1000.00000  E 1000.00000\n"
                "PRC               N 1211.30913  E 1046.84611\n"
                "PT                N 1338.09461  E 1074.95377\n"
                "Centre 1          N 1000.00000  E 1500.00000\n"
                "Centre 2          N 1338.09461  E 774.95377\n"
                "Back bearing      0°00'00.00\"\n"
                "Forward bearing   0°00'00.00\"\n",
                ""},
        RunCase{"threeArcsNoMore",
                {{"radius=2", "angle=60", "--compound", "radius=6", "angle=60", "--compound",
                  "radius=2", "angle=60"}},
                0,
                "Arc 1\n"
                "Angle      60.00000\n"
                "Arc         2.09440\n"
                "Radius      2.00000\n"
                "Chord       2.00000\n"
                "Versine     0.26795\n"
                "\n"
                "Arc 2 (compound)\n"
                "Angle      60.00000\n"
                "Arc         6.28319\n"
                "Radius      6.00000\n"
                "Chord       6.00000\n"
                "Versine     0.80385\n"
                "\n"
                "Arc 3 (compound)\n"
                "Angle      60.00000\n"
                "Arc         2.09440\n"
                "Radius      2.00000\n"
                "Chord       2.00000\n"
                "Versine     0.26795\n",
                ""},
        RunCase{"stationsAsCsv",
                {{"--pc", "0+00", "--interval", "100", "--csv", "radius=800", "angle=30",
                  "--compound", "radius=400", "angle=20"}},
                0,
                "setup,station,arc,deflection,deflection_dms,chord,subchord\r\n"
                "PC,0+00.00,0.00000,0.00000,\"0°00'00.00\"\"\",0.00000,-\r\n"
                "PC,1+00.00,100.00000,3.58099,\"3°34'51.55\"\"\",99.93491,99.93491\r\n"
                "PC,2+00.00,200.00000,7.16197,\"7°09'43.10\"\"\",199.47957,99.93491\r\n"
                "PC,3+00.00,300.00000,10.74296,\"10°44'34.65\"\"\",298.24527,99.93491\r\n"
                "PC,4+00.00,400.00000,14.32394,\"14°19'26.20\"\"\",395.84633,99.93491\r\n"
                "PC,4+18.88,418.87902,15.00000,\"15°00'00.00\"\"\",414.11047,18.87858\r\n"
                "PCC,4+18.88,0.00000,0.00000,\"0°00'00.00\"\"\",0.00000,-\r\n"
                "PCC,5+00.00,81.12098,5.80986,\"5°48'35.50\"\"\",80.98203,80.98203\r\n"
                "PCC,5+58.51,139.62634,10.00000,\"10°00'00.00\"\"\",138.91854,58.45322\r\n",
                ""},
        RunCase{"ordinatesOfReverse",
                {{"--ordinates", "100", "radius=500", "angle=25", "--reverse", "radius=300",
                  "angle=25"}},
                0,
                "Arc 1\n"
                "Angle      25.00000\n"
                "Arc       218.16616\n"
                "Radius    500.00000\n"
                "Chord     216.43961\n"
                "Versine    11.85200\n"
                "\n"
                "Arc 2 (reverse)\n"
                "Angle      25.00000\n"
                "Arc       130.89969\n"
                "Radius    300.00000\n"
                "Chord     129.86377\n"
                "Versine     7.11120\n"
                "\n"
                "   offset  ordinate\n"
                "  0.00000   0.00000\n"
                "100.00000  11.78443\n"
                "200.00000   3.35621\n"
                "300.00000  -6.53227\n"
                "346.30338   0.00000\n",
                ""},
        RunCase{"fullTurn",
                {{"radius=500", "angle=200", "--compound", "radius=300", "angle=160"}},
                1,
                "",
                "tolvane-calc: the arcs turn 360 degrees or more together\n"},
        RunCase{"zeroLength",
                {{"radius=500", "angle=20", "--reverse", "radius=1e-30", "angle=1e-30"}},
                1,
                "",
                "tolvane-calc: arc 2 has no length\n"},
        RunCase{
            "pairGivesNoArc",
            {{"radius=500", "angle=20", "--compound", "tangent=10", "chord=30"}},
            1,
            "",
            "tolvane-calc: arc 2 gives no arc: no arc has a Chord of twice its Tangent or more\n"},
        RunCase{"piOfReverse",
                {{"--pi", "1+00", "radius=500", "angle=25", "--reverse", "radius=300", "angle=25"}},
                1,
                "",
                "tolvane-calc: only two arcs turning the same way, below 180 degrees together, "
                "have one PI: place the chain from its PC with --pc and --pc-at\n"},
        RunCase{"piAtOfThreeArcs",
                {{"--pi-at", "0,0", "--bearing", "0", "--turn", "left", "radius=500", "angle=25",
                  "--compound", "radius=300", "angle=25", "--compound", "radius=100", "angle=5"}},
                1,
                "",
                "tolvane-calc: only two arcs turning the same way, below 180 degrees together, "
                "have one PI: place the chain from its PC with --pc and --pc-at\n"},
        // A text read as 0 is named with its arc; here it leaves the arc no angle.
        RunCase{"warningNamesItsArc",
                {{"radius=5", "angle=20", "--reverse", "radius=5", "angle=45\u00B060'"}},
                1,
                "",
                "tolvane-calc: arc 2: angle \"45\u00B060'\" has minutes of 60 or more; read as 0\n"
                "tolvane-calc: arc 2 gives no arc: invalid Angle, try again\n"},
        usageCase("chainInBatch", {"--batch", "--compound"},
                  "--compound cannot be used with --batch"),
        usageCase("chainWithMajor",
                  {"--major", "radius=1", "chord=1", "--reverse", "radius=1", "angle=2"},
                  "a chain of arcs (--compound, --reverse) takes no --major"),
        usageCase("chainWithStakeout",
                  {"--stakeout", "1", "radius=1", "angle=20", "--reverse", "radius=1", "angle=2"},
                  "a chain of arcs (--compound, --reverse) takes no --stakeout"),
        usageCase("chainWithOffset",
                  {"--pc", "0", "--interval", "1", "--turn", "left", "--offset", "1", "radius=9",
                   "angle=20", "--reverse", "radius=9", "angle=2"},
                  "a chain of arcs (--compound, --reverse) takes no --offset"),
        usageCase("chainWithTemplate",
                  {"--dxf-template", "-", "radius=1", "angle=20", "--reverse", "radius=1",
                   "angle=2"},
                  "a chain of arcs (--compound, --reverse) takes no --dxf-template"),
        usageCase("arcWithOneKnown", {"radius=1", "angle=20", "--compound", "radius=2"},
                  "arc 2 of the chain takes two NAME=VALUE, got 1"),
        usageCase("firstArcWithThreeKnowns",
                  {"radius=1", "angle=20", "chord=1", "--compound", "radius=2", "angle=3"},
                  "arc 1 of the chain takes two NAME=VALUE, got 3"),
        usageCase("nameTwiceInAnArc", {"radius=1", "angle=20", "--reverse", "angle=2", "angle=3"},
                  "the name \"Angle\" is given twice")),
    caseName);

// The picture in place of the rows: three arcs, each centre and joint labelled.
TEST(ChainPicture, DrawsEveryArcAndLabelsEachJoint) {
  const ProcessResult result =
      runCalc({{"--svg", "-", "radius=2", "angle=60", "--compound", "radius=6", "angle=60",
                "--compound", "radius=2", "angle=60"}});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out.rfind("<?xml", 0), 0U);
  for (const char* label : {">PC<", ">PCC 1<", ">PCC 2<", ">PT<", ">R2 6.00000<", ">C3<"}) {
    EXPECT_NE(result.out.find(label), std::string::npos) << label;
  }
  // A refused chain draws nothing.
  const ProcessResult refused =
      runCalc({{"--svg", "-", "radius=2", "angle=200", "--compound", "radius=6", "angle=160"}});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.out, "");
}

}  // namespace
}  // namespace tolvane::cli::testing
