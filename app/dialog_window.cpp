#include "app/dialog_window.h"

#include <QKeyEvent>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

namespace tolvane {

void DialogWindow::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Cancel)) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void DialogWindow::showEvent(QShowEvent* event) {
  // A window that was placed once (here or by the user) is WA_Moved, and
  // QDialog then leaves its position alone too.
  if (!event->spontaneous() && !testAttribute(Qt::WA_Moved)) centreOnScreen();
  QDialog::showEvent(event);
}

void DialogWindow::centreOnScreen() {
  // Before the first showing the window manager may not have told the frame
  // yet; then an owner already on screen, framed by the same window manager,
  // lends the size of its own.
  QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
  const QWidget* owner = parentWidget();
  if (frame.isNull() && owner && owner->windowHandle())
    frame = owner->windowHandle()->frameMargins();
  const QSize outer = size().grownBy(frame);
  const QRect area = (owner ? owner->screen() : screen())->availableGeometry();
  move(area.x() + (area.width() - outer.width()) / 2,
       area.y() + (area.height() - outer.height()) / 2);
}

}  // namespace tolvane
