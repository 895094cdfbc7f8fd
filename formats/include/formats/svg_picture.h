#pragma once

// A picture made of lines, cubic Bezier curves, dots and text labels on a
// white page, in pixels with y downwards, and its text as an SVG file. The
// Layout window paints the same list with its own painter, so the stroke
// widths and the dash pattern are given here for both.

#include <array>
#include <string>
#include <vector>

namespace tolvane {

struct VectorPoint {
  double x = 0;
  double y = 0;
};

enum class VectorStroke {
  Bold,    // 2 pixels
  Thin,    // 1 pixel
  Dashed,  // 1 pixel, 6 on and 4 off
};

[[nodiscard]] constexpr double strokeWidth(VectorStroke stroke) noexcept {
  return stroke == VectorStroke::Bold ? 2.0 : 1.0;
}
// The dashes and gaps of a dashed stroke, in pixels.
inline constexpr std::array<double, 2> kDashPattern = {6.0, 4.0};

struct VectorLine {
  VectorPoint from;
  VectorPoint to;
  VectorStroke stroke;
};

// From `start` through each piece: two control points and an end.
struct VectorCurve {
  VectorPoint start;
  std::vector<std::array<VectorPoint, 3>> pieces;
  VectorStroke stroke;
};

struct VectorDot {
  VectorPoint centre;
  double radius;
};

// A text centred in its box; the box is filled with the page's colour first,
// so that a line under the label does not cross its text. A text of two lines
// has a "\n" between them, each line centred in its half of the box.
struct VectorLabel {
  double left;
  double top;
  double width;
  double height;
  std::string text;     // UTF-8
  double fontSize = 0;  // pixels; 0 for the picture's
};

// The size the label is written in.
[[nodiscard]] constexpr double labelFontSize(const VectorLabel& label,
                                             double pictureFontSize) noexcept {
  return label.fontSize > 0 ? label.fontSize : pictureFontSize;
}

struct VectorPicture {
  double width = 0;
  double height = 0;
  double fontSize = 14;  // pixels, of the labels that give none
  std::vector<VectorLine> lines;
  std::vector<VectorCurve> curves;
  std::vector<VectorDot> dots;
  std::vector<VectorLabel> labels;
};

// The family the labels ask for, Liberation Sans or its metric twins.
inline constexpr const char* kPictureFontFamily = "Liberation Sans, Arial, Helvetica, sans-serif";

// A standalone SVG 1.1 document of the picture's size, black on white:
//   <?xml version="1.0" encoding="UTF-8"?>
//   <svg xmlns="http://www.w3.org/2000/svg" width="800" height="500" ...>
// Coordinates are written with two decimals and "." whatever the locale, and
// the labels' text is escaped for XML.
[[nodiscard]] std::string svgText(const VectorPicture& picture);

}  // namespace tolvane
