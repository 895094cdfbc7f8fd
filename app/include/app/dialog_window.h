#pragma once

// The program's windows are dialog windows with habits of their own:
// - no cancel button: QDialog would reject and hide itself on Escape, here
//   Escape does nothing (a close request from the system still closes);
// - Enter presses the focused push button; otherwise the default button, if
//   it is enabled; otherwise nothing. The window works this out from its own
//   focus when the key comes, because Qt's moving default button follows
//   focus events that a window never activated (an X display without a window
//   manager) does not get;
// - the outer frame is centred on the screen the first time they are shown
//   (QDialog centres over the owner instead, every time); later showings keep
//   the place where the window was left.

#include <QDialog>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QPushButton;

namespace tolvane {

// Where the client area goes so that its frame is centred on the area; a
// frame larger than the area starts at the area's top-left corner, which keeps
// its title bar in reach. A client of 158 x 213 with a frame of 1, 20, 1, 1
// (left, top, right, bottom) on 0, 0, 1024 x 768 goes to 433, 287: the frame,
// 160 x 234, to 432, 267.
QPoint centredClientPosition(QSize client, QMargins frame, const QRect& area);

class DialogWindow : public QDialog {
  Q_OBJECT

 public:
  DialogWindow(QWidget* parent, Qt::WindowFlags flags);
  ~DialogWindow() override;

  // The button Enter presses now, or null: the default ring is drawn on it.
  QPushButton* enterButton() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The ring and the focus mark, after the focus has moved where no focus
  // event tells (a window never activated).
  void repaintPushButtons();

 private:
  QList<QPushButton*> pushButtons() const;
  void centreOnScreen(QMargins frame);

  // The frame the first centring counted with. A window manager may tell the
  // real one only once the window is on screen; it is centred again then.
  QMargins assumedFrame_;
  QMetaObject::Connection focusWatch_;
  bool centringPending_ = false;
};

}  // namespace tolvane
