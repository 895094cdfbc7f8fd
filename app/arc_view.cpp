#include "app/arc_view.h"

#include "app/vector_painter.h"
#include "calc/layout_picture.h"

#include <QPainter>

namespace tolvane {

ArcView::ArcView(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ArcView::showArc(const std::optional<QuantityStore>& arc, TextStyle style) {
  arc_ = arc;
  chain_.reset();
  style_ = style;
  update();
}

void ArcView::showChain(const std::optional<ChainSolve>& chain, TextStyle style) {
  chain_ = chain;
  style_ = style;
  update();
}

QSize ArcView::sizeHint() const {
  return {480, 300};
}

// Small enough that a short, narrow screen (1280 x 800 at twice the scale)
// keeps the height for the tables' rows and the width beside the main window.
QSize ArcView::minimumSizeHint() const {
  return {200, 72};
}

void ArcView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPalette& colours = palette();
  if (!arc_ && !chain_) {
    painter.fillRect(rect(), colours.base());
    return;
  }
  const VectorPicture picture =
      chain_ ? chainLayoutPicture(*chain_, style_, width(), height(), metricsOf(font()))
             : layoutPicture(*arc_, style_, width(), height(), metricsOf(font()));
  paintPicture(painter, picture, {colours.color(QPalette::Base), colours.color(QPalette::Text)},
               font());
}

}  // namespace tolvane
