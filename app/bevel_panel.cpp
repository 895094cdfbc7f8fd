/*
 * Paints a two-pixel frame: a sunken line along the edge and a raised one just inside it.
 */
#include "app/bevel_panel.h"

#include <qdrawutil.h>
#include <QPainter>

namespace tolvane {

void BevelPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  qDrawShadePanel(&painter, rect(), palette(), /*sunken=*/true, 1);
  qDrawShadePanel(&painter, rect().adjusted(1, 1, -1, -1), palette(), /*sunken=*/false, 1);
}

}  // namespace tolvane
