/*
 * Builds the SVG by appending to one string from top to bottom. SVG paints later elements over
 * earlier ones, so the order of writing is the stacking: white page, curves, lines, dots, then
 * each label's box and its text. The groups carry the colours, line caps and font their elements
 * inherit, and the picture's own numbers go through appendNumber, which settles their decimals and
 * point.
 */
#include "formats/svg_picture.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string_view>

#include "formats/xml_text.h"

namespace tolvane {

namespace {

// Two decimals; a value that is not finite (never made by the layout) as 0.
void appendNumber(std::string& out, double value) {
  // Below 0.005 both decimals are zeros anyway, so only the sign is lost: -0.004 gives "0.00", not
  // "-0.00".
  if (!std::isfinite(value) || std::fabs(value) < 0.005) value = 0;
  char buffer[64];
#ifdef __cpp_lib_to_chars
  const auto written =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
  out.append(buffer, written.ptr);
#else
  // A C++ library without the floating-point to_chars (Emscripten's): printf
  // rounds the exact binary value as well; its point may be the locale's.
  const int length = std::snprintf(buffer, sizeof buffer, "%.2f", value);
  for (int i = 0; i < length; ++i) {
    const char c = buffer[i];
    // Of a finite value's "%.2f" text only the point is neither digit nor minus, so "12,50"
    // becomes "12.50".
    out += (c >= '0' && c <= '9') || c == '-' ? c : '.';
  }
#endif
}

void appendAttribute(std::string& out, std::string_view name, double value) {
  out += ' ';
  out += name;
  out += "=\"";
  appendNumber(out, value);
  out += '"';
}

void appendPoint(std::string& out, VectorPoint p) {
  appendNumber(out, p.x);
  out += ' ';
  appendNumber(out, p.y);
}

void appendStroke(std::string& out, VectorStroke stroke) {
  appendAttribute(out, "stroke-width", strokeWidth(stroke));
  // Without the dash attribute SVG draws a solid line, so the other strokes need only their width.
  if (stroke == VectorStroke::Dashed) {
    out += " stroke-dasharray=\"";
    appendNumber(out, kDashPattern[0]);
    out += ' ';
    appendNumber(out, kDashPattern[1]);
    out += '"';
  }
}

// Each line in the middle of its share of the box, its baseline a third of
// the font size below that middle.
void appendLabelText(std::string& out, const VectorLabel& label, double pictureFontSize) {
  const double size = labelFontSize(label, pictureFontSize);
  const std::string_view text = label.text;
  const std::size_t lineBreak = text.find('\n');
  // Only the first newline divides the text; a further one stays inside the second line.
  const int lines = lineBreak == std::string_view::npos ? 1 : 2;
  const double x = label.left + label.width / 2;
  const double lineHeight = label.height / lines;
  out += "<text";
  appendAttribute(out, "x", x);
  // With top 100, height 40 and size 14, one line has its baseline at 100 + 20 + 4.9 = 124.9; two
  // lines have theirs at 114.9 and 134.9.
  if (lines == 1) appendAttribute(out, "y", label.top + lineHeight / 2 + size * 0.35);
  // The labels' group already gives the picture's size, so only a different one is written.
  if (size != pictureFontSize) appendAttribute(out, "font-size", size);
  out += '>';
  if (lines == 1) {
    appendXmlEscaped(out, text);
  } else {
    for (int i = 0; i < 2; ++i) {
      out += "<tspan";
      // Repeating x centres the second line again instead of continuing where the first one ended.
      appendAttribute(out, "x", x);
      appendAttribute(out, "y", label.top + (i + 0.5) * lineHeight + size * 0.35);
      out += '>';
      appendXmlEscaped(out, i == 0 ? text.substr(0, lineBreak) : text.substr(lineBreak + 1));
      out += "</tspan>";
    }
  }
  out += "</text>\n";
}

}  // namespace

std::string svgText(const VectorPicture& picture) {
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"";
  appendAttribute(out, "width", picture.width);
  appendAttribute(out, "height", picture.height);
  out += " viewBox=\"0 0 ";
  appendPoint(out, {picture.width, picture.height});
  out += "\">\n";
  out += "<rect x=\"0\" y=\"0\" width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  // Without fill "none" SVG would fill the area under each open curve with black.
  out += "<g fill=\"none\" stroke=\"black\" stroke-linecap=\"round\">\n";
  for (const VectorCurve& curve : picture.curves) {
    out += "<path d=\"M ";
    appendPoint(out, curve.start);
    for (const auto& piece : curve.pieces) {
      out += " C ";
      appendPoint(out, piece[0]);
      out += ' ';
      appendPoint(out, piece[1]);
      out += ' ';
      appendPoint(out, piece[2]);
    }
    out += '"';
    appendStroke(out, curve.stroke);
    out += "/>\n";
  }
  for (const VectorLine& line : picture.lines) {
    out += "<line";
    appendAttribute(out, "x1", line.from.x);
    appendAttribute(out, "y1", line.from.y);
    appendAttribute(out, "x2", line.to.x);
    appendAttribute(out, "y2", line.to.y);
    appendStroke(out, line.stroke);
    out += "/>\n";
  }
  // Dots need their own group, since the one before has no fill.
  out += "</g>\n<g fill=\"black\">\n";
  for (const VectorDot& dot : picture.dots) {
    out += "<circle";
    appendAttribute(out, "cx", dot.centre.x);
    appendAttribute(out, "cy", dot.centre.y);
    appendAttribute(out, "r", dot.radius);
    out += "/>\n";
  }
  out += "</g>\n<g font-family=\"";
  // Written unescaped, so the family list must hold no double quote or markup character.
  out += kPictureFontFamily;
  out += "\" text-anchor=\"middle\"";
  appendAttribute(out, "font-size", picture.fontSize);
  out += ">\n";
  for (const VectorLabel& label : picture.labels) {
    out += "<rect";
    appendAttribute(out, "x", label.left);
    appendAttribute(out, "y", label.top);
    appendAttribute(out, "width", label.width);
    appendAttribute(out, "height", label.height);
    // At 0.85 opacity a line beneath the label still shows faintly.
    out += " fill=\"white\" fill-opacity=\"0.85\" stroke=\"none\"/>\n";
    appendLabelText(out, label, picture.fontSize);
  }
  out += "</g>\n</svg>\n";
  return out;
}

}  // namespace tolvane
