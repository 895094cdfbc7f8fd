#include "app/dialog_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

#include <algorithm>

namespace tolvane {

QPoint centredClientPosition(QSize client, QMargins frame, const QRect& area) {
  const QSize outer = client.grownBy(frame);
  const int left = area.x() + std::max(0, (area.width() - outer.width()) / 2);
  const int top = area.y() + std::max(0, (area.height() - outer.height()) / 2);
  return {left + frame.left(), top + frame.top()};
}

DialogWindow::DialogWindow(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {
  // The ring and the focus mark of the push buttons hang on where the focus
  // is in this window.
  focusWatch_ =
      connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if ((old && old->window() == this) || (now && now->window() == this)) repaintPushButtons();
      });
}

// The controls lose the focus as they are destroyed, after this window has
// stopped being one.
DialogWindow::~DialogWindow() {
  disconnect(focusWatch_);
}

QList<QPushButton*> DialogWindow::pushButtons() const {
  // Owned windows (the About box of the main window) are children too.
  QList<QPushButton*> own = findChildren<QPushButton*>();
  own.removeIf([this](const QPushButton* button) { return button->window() != this; });
  return own;
}

QPushButton* DialogWindow::enterButton() const {
  // focusWidget() is the window's own record of its focus, kept whether or not
  // the window is active; keys reach that widget either way.
  if (auto* focused = qobject_cast<QPushButton*>(focusWidget())) {
    return focused->isEnabled() ? focused : nullptr;
  }
  for (QPushButton* button : pushButtons()) {
    if (button->isDefault()) return button->isEnabled() ? button : nullptr;
  }
  return nullptr;
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Cancel)) {
    event->accept();
    return;
  }
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    event->accept();
    if (QPushButton* button = enterButton()) button->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool DialogWindow::focusNextPrevChild(bool next) {
  // Tab in a window that is not active moves the focus without focus events.
  const bool moved = QDialog::focusNextPrevChild(next);
  repaintPushButtons();
  return moved;
}

void DialogWindow::repaintPushButtons() {
  for (QPushButton* button : pushButtons()) button->update();
}

void DialogWindow::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) {
    // Auto-default buttons would take the default from Calc on every focus
    // event, and press themselves on Enter; the rule above decides instead.
    for (QPushButton* button : pushButtons()) button->setAutoDefault(false);
    // A window that was placed once (here or by the user) is WA_Moved, and
    // QDialog then leaves its position alone too.
    if (!testAttribute(Qt::WA_Moved)) {
      // Before the first showing the window manager may not have told the
      // frame yet; then an owner already on screen, framed by the same window
      // manager, lends the size of its own.
      QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
      const QWidget* owner = parentWidget();
      if (frame.isNull() && owner && owner->windowHandle())
        frame = owner->windowHandle()->frameMargins();
      centreOnScreen(frame);
      if (windowHandle()) {
        centringPending_ = true;
        windowHandle()->installEventFilter(this);
      }
    }
  }
  QDialog::showEvent(event);
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event) {
  if (centringPending_ && watched == windowHandle() && event->type() == QEvent::Expose &&
      windowHandle()->isExposed()) {
    centringPending_ = false;
    watched->removeEventFilter(this);
    const QMargins frame = windowHandle()->frameMargins();
    if (frame != assumedFrame_) centreOnScreen(frame);
  }
  return QDialog::eventFilter(watched, event);
}

void DialogWindow::centreOnScreen(QMargins frame) {
  assumedFrame_ = frame;
  const QWidget* owner = parentWidget();
  const QRect area = (owner ? owner->screen() : screen())->availableGeometry();
  // The client area's geometry: what a move() would place, the frame or the
  // client, depends on whether the frame is known yet.
  setGeometry(QRect(centredClientPosition(size(), frame, area), size()));
}

}  // namespace tolvane
