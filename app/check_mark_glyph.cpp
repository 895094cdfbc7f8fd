#include "app/check_mark_glyph.h"

#include <QPainter>
#include <QPolygonF>

namespace tolvane {

QPixmap checkMarkGlyph() {
  QPixmap glyph(16, 16);
  glyph.fill(Qt::transparent);
  QPainter painter(&glyph);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPolygonF stroke{{QPointF(2.5, 8.5), QPointF(6.5, 12.5), QPointF(13.5, 3.5)}};
  // A dark green outline under a bright green stroke keeps the mark clear on
  // light and dark buttons alike.
  painter.setPen(QPen(QColor(0, 96, 0), 4.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPolyline(stroke);
  painter.setPen(QPen(QColor(32, 192, 32), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPolyline(stroke);
  return glyph;
}

}  // namespace tolvane
