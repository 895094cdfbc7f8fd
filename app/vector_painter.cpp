#include "app/vector_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace tolvane {

namespace {

// How much of the page's colour shows under a label.
constexpr int kLabelOpacity = 217;  // 0.85 of 255, as in the SVG text

QPointF qt(VectorPoint p) {
  return {p.x, p.y};
}

QPen penFor(VectorStroke stroke, const QColor& ink) {
  const double width = strokeWidth(stroke);
  QPen pen(ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  if (stroke == VectorStroke::Dashed) {
    // QPen counts dashes in widths of the pen.
    pen.setDashPattern({kDashPattern[0] / width, kDashPattern[1] / width});
  }
  return pen;
}

}  // namespace

PictureColours paperColours() {
  return {Qt::white, Qt::black};
}

TextMetrics metricsOf(const QFont& font) {
  const QFontMetricsF metrics(font);
  const double pixels = font.pixelSize() > 0 ? font.pixelSize() : metrics.height() / 1.2;
  const auto qtText = [](std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  };
  return {
      pixels, std::ceil(metrics.height()) + 2,
      [metrics, qtText](std::string_view text) { return metrics.horizontalAdvance(qtText(text)); },
      // A smaller label is painted at a whole pixel size; measured so.
      [font, qtText](std::string_view text, double size) {
        QFont smaller = font;
        smaller.setPixelSize(static_cast<int>(std::lround(size)));
        return QFontMetricsF(smaller).horizontalAdvance(qtText(text));
      },
      kLeastLabelFontSize};
}

void paintPicture(QPainter& painter, const VectorPicture& picture, const PictureColours& colours,
                  QFont font) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(QRectF(0, 0, picture.width, picture.height), colours.page);
  painter.setBrush(Qt::NoBrush);
  for (const VectorCurve& curve : picture.curves) {
    QPainterPath path(qt(curve.start));
    for (const auto& piece : curve.pieces) path.cubicTo(qt(piece[0]), qt(piece[1]), qt(piece[2]));
    painter.setPen(penFor(curve.stroke, colours.ink));
    painter.drawPath(path);
  }
  for (const VectorLine& line : picture.lines) {
    painter.setPen(penFor(line.stroke, colours.ink));
    painter.drawLine(qt(line.from), qt(line.to));
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(colours.ink);
  for (const VectorDot& dot : picture.dots)
    painter.drawEllipse(qt(dot.centre), dot.radius, dot.radius);

  QColor under = colours.page;
  under.setAlpha(kLabelOpacity);
  for (const VectorLabel& label : picture.labels) {
    // Each label at the size the layout gave it; a "\n" breaks its two lines.
    font.setPixelSize(static_cast<int>(std::lround(labelFontSize(label, picture.fontSize))));
    painter.setFont(font);
    const QRectF box(label.left, label.top, label.width, label.height);
    painter.fillRect(box, under);
    painter.setPen(colours.ink);
    painter.drawText(box, Qt::AlignCenter, QString::fromStdString(label.text));
  }
  painter.restore();
}

}  // namespace tolvane
