#pragma once

// The program's windows are dialog windows with two habits of their own:
// - no cancel button: QDialog would reject and hide itself on Escape, here
//   Escape does nothing (a close request from the system still closes);
// - centred on the screen the first time they are shown (QDialog centres over
//   the owner instead, every time); later showings keep the place where the
//   window was left.

#include <QDialog>

namespace tolvane {

class DialogWindow : public QDialog {
  Q_OBJECT

 public:
  using QDialog::QDialog;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void centreOnScreen();
};

}  // namespace tolvane
