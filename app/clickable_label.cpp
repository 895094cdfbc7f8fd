/*
 * Turns a left press and release on the same label into clicked(); pressed_ links the two events,
 * and a release outside the label gives no click.
 */
#include "app/clickable_label.h"

#include <QMouseEvent>

namespace tolvane {

ClickableLabel::ClickableLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  // Cleared before the signal, whose handler may run an event loop of its own.
  pressed_ = false;
  event->accept();
  if (click) emit clicked();
}

}  // namespace tolvane
