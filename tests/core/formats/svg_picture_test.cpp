/*
 * Checks the SVG text of pictures built by hand. The first test compares a whole document, which
 * fixes the number format and the order of the parts: curves, lines, dots, then labels. The second
 * searches the output for the label elements alone.
 */
#include "formats/svg_picture.h"

#include <gtest/gtest.h>

#include <string>

namespace tolvane {
namespace {

TEST(SvgText, WritesEachPartOfThePicture) {
  VectorPicture picture;
  picture.width = 200;
  picture.height = 100.5;
  picture.fontSize = 12;
  // 30.125 is an exact tie in binary too and is expected as 30.12; -0.001 rounds to zero and must
  // lose its minus sign.
  picture.lines = {{{10, 20}, {30.125, 40}, VectorStroke::Thin},
                   {{0, 0}, {5, -0.001}, VectorStroke::Dashed}};
  picture.curves = {{{1, 2}, {{{{3, 4}, {5, 6}, {7, 8}}}}, VectorStroke::Bold}};
  picture.dots = {{{50, 60}, 3}};
  // The text is centred at x = 10 + 40 / 2 = 30. Its baseline is the middle of the box plus 0.35
  // of the font size: 28 + 0.35 * 12 = 32.20.
  picture.labels = {{10, 20, 40, 16, "Arc <1> & \"2\""}};
  EXPECT_EQ(svgText(picture),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"200.00\" "
            "height=\"100.50\" viewBox=\"0 0 200.00 100.50\">\n"
            "<rect x=\"0\" y=\"0\" width=\"100%\" height=\"100%\" fill=\"white\"/>\n"
            "<g fill=\"none\" stroke=\"black\" stroke-linecap=\"round\">\n"
            "<path d=\"M 1.00 2.00 C 3.00 4.00 5.00 6.00 7.00 8.00\" stroke-width=\"2.00\"/>\n"
            "<line x1=\"10.00\" y1=\"20.00\" x2=\"30.12\" y2=\"40.00\" stroke-width=\"1.00\"/>\n"
            "<line x1=\"0.00\" y1=\"0.00\" x2=\"5.00\" y2=\"0.00\" stroke-width=\"1.00\" "
            "stroke-dasharray=\"6.00 4.00\"/>\n"
            "</g>\n"
            "<g fill=\"black\">\n"
            "<circle cx=\"50.00\" cy=\"60.00\" r=\"3.00\"/>\n"
            "</g>\n"
            "<g font-family=\"Liberation Sans, Arial, Helvetica, sans-serif\" "
            "text-anchor=\"middle\" font-size=\"12.00\">\n"
            "<rect x=\"10.00\" y=\"20.00\" width=\"40.00\" height=\"16.00\" fill=\"white\" "
            "fill-opacity=\"0.85\" stroke=\"none\"/>\n"
            "<text x=\"30.00\" y=\"32.20\">Arc &lt;1&gt; &amp; &quot;2&quot;</text>\n"
            "</g>\n"
            "</svg>\n");
}

// A label of its own size says so; one of two lines has a line in each half
// of its box.
TEST(SvgText, LabelsOfTwoLinesAndOwnSize) {
  VectorPicture picture;
  picture.width = 100;
  picture.height = 100;
  picture.fontSize = 14;
  // Each half of the first box is 20 high, so the middles are at 30 and 50 and the baselines 3.5
  // lower. The second label's size equals the picture's 14, so no font-size is expected on it.
  picture.labels = {{10, 20, 60, 40, "Radius\n1 < 2", 10}, {0, 0, 30, 18, "Arc 1", 14}};
  const std::string svg = svgText(picture);
  EXPECT_NE(svg.find("<text x=\"40.00\" font-size=\"10.00\">"
                     "<tspan x=\"40.00\" y=\"33.50\">Radius</tspan>"
                     "<tspan x=\"40.00\" y=\"53.50\">1 &lt; 2</tspan></text>\n"),
            std::string::npos)
      << svg;
  EXPECT_NE(svg.find("<text x=\"15.00\" y=\"13.90\">Arc 1</text>\n"), std::string::npos) << svg;
}

}  // namespace
}  // namespace tolvane
