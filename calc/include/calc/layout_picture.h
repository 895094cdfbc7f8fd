#pragma once

// The drawing of a solved arc as the Layout window, its printed page, the saved
// pictures and tolvane-calc --svg show it: the arc picture (arc_picture.h)
// fitted into a rectangle, with a label beside each item that gives its value
// in the chosen format, as one VectorPicture (formats/svg_picture.h) that
// every painter draws alike.

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "calc/layout_report.h"
#include "formats/svg_picture.h"
#include "solver/arc_picture.h"
#include "solver/quantity_store.h"

namespace tolvane {

// The smallest size a label is written in, in pixels, unless the front's own
// size is smaller still or the front asks for a larger least size.
inline constexpr double kLeastLabelFontSize = 8;

// How large the labels' texts come out, in pixels.
struct TextMetrics {
  double fontSize = 14;
  double lineHeight = 18;  // the height of a label's box
  std::function<double(std::string_view)> width;
  // The width at a smaller size, for a front whose hinted fonts do not scale
  // evenly; without it the width at fontSize is scaled.
  std::function<double(std::string_view, double)> widthAtSize;
  // Below this a label is left out rather than written smaller: a page read
  // on a phone asks for more than the window's 8.
  double leastFontSize = kLeastLabelFontSize;
};

// For a painter that cannot measure text (an SVG file is drawn by whoever
// opens it): 0.6 of the font size for each character, a little wider than
// Liberation Sans writes digits, and a line 1.3 font sizes high.
[[nodiscard]] TextMetrics estimatedMetrics(double fontSize);

// The labels' texts in PictureItem order, the values as the Layout window
// lists them (lengths in the chosen format, the angle in decimal degrees), of
// the arc as it lies (arc_shape.h):
//   "Arc 10.00000", "Chord 9.00316", "Radius 6.36620", "Versine 1.86462",
//   "Angle 90.00000°"
[[nodiscard]] std::array<std::string, kPictureItems> pictureLabelTexts(const QuantityStore& store,
                                                                       TextStyle style);

// The picture in a width x height rectangle. The arc and its lines take at
// least 60 % of the width or of the height, as much more as leaves the labels
// room; each label stands beside what it names, inside the rectangle, clear of
// every drawn line and of the other labels. A label with no such room breaks
// into its name and its value on two lines, then is written smaller, down to
// the metrics' least size (8 pixels), and only then is left out: its value is in the table beside.
// The labels' sizes come from `metrics`, measured at its font size and scaled for a smaller one.
// The arc is bold, the radii toward a centre that is not drawn dashed, the other lines thin, the
// centre a dot. An arc with nothing to draw gets the one label "No arc to draw." in the middle.
[[nodiscard]] VectorPicture layoutPicture(const QuantityStore& store, TextStyle style, double width,
                                          double height, const TextMetrics& metrics);

// The share of the width or of the height the arc and its lines take at least.
inline constexpr double kLeastGeometryShare = 0.6;

// The saved picture's size: what the SVG, PDF and PNG files hold.
inline constexpr double kSavedPictureWidth = 800;
inline constexpr double kSavedPictureHeight = 500;
inline constexpr double kSavedPictureFontSize = 14;

// layoutPicture at the saved size, or at another, with estimated metrics.
[[nodiscard]] VectorPicture savedPicture(const QuantityStore& store, TextStyle style,
                                         double width = kSavedPictureWidth,
                                         double height = kSavedPictureHeight);
// The SVG text of the saved picture.
[[nodiscard]] std::string layoutSvg(const QuantityStore& store, TextStyle style,
                                    double width = kSavedPictureWidth,
                                    double height = kSavedPictureHeight);

}  // namespace tolvane
