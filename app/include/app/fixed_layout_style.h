#pragma once

// Touches that fit Qt's own style to the windows:
// - check box indicators are 13 x 13, the size of the check boxes themselves
//   (Fusion draws 14 x 14, which would be clipped);
// - a group box's frame line runs through the middle of its title, with the
//   title set a little in from the left, so radio buttons placed just below
//   the title are not crossed by the frame;
// - in a DialogWindow the default ring goes to the push button that Enter
//   presses, and the focused push button carries a dotted rectangle inside its
//   frame (Fusion draws focus with the same outline as the ring, so the two
//   could not be told apart).

#include <QProxyStyle>

namespace tolvane {

class FixedLayoutStyle : public QProxyStyle {
  Q_OBJECT

 public:
  // Builds on a fresh copy of the application's style.
  FixedLayoutStyle();

  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                       SubControl subControl, const QWidget* widget = nullptr) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget = nullptr) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;
};

}  // namespace tolvane
