#pragma once

// Paints the core's VectorPicture with QPainter: the Layout window's drawing,
// its printed page and the saved PDF and PNG pictures all come through here,
// with the stroke widths and dashes the SVG text uses.

#include "calc/layout_picture.h"
#include "formats/svg_picture.h"

#include <QColor>
#include <QFont>

class QPainter;

namespace tolvane {

struct PictureColours {
  QColor page;  // the background, and under each label
  QColor ink;   // lines, the dot and the text
};

// Black on white, as the SVG text draws it.
PictureColours paperColours();

// The font's own measures for laying out a picture in it.
TextMetrics metricsOf(const QFont& font);

// Paints the picture with its top-left corner at the painter's origin; the
// labels in `font` at the picture's font size.
void paintPicture(QPainter& painter, const VectorPicture& picture, const PictureColours& colours,
                  QFont font);

}  // namespace tolvane
