#pragma once

// A label that reports a click of the left button (pressed and released on
// it). A plain QLabel lets the click through to the window behind it, which
// would count as a click on the window's background.

#include <QLabel>

namespace tolvane {

class ClickableLabel : public QLabel {
  Q_OBJECT

 public:
  ClickableLabel(const QString& text, QWidget* parent);

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool pressed_ = false;
};

}  // namespace tolvane
