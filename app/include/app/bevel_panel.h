#pragma once

// A panel framed by two bevels, a lowered one outside and a raised one inside,
// so it reads as a raised plate set into the window.

#include <QWidget>

namespace tolvane {

class BevelPanel : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace tolvane
