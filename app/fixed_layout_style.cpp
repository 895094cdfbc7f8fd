/*
 * Wraps a style of the same kind as the application's and changes what fixed layouts depend on:
 * the check box size, the group box's title and frame, and the push buttons' default ring and
 * focus mark. What it does not change goes on to the wrapped style. The ring and the mark follow
 * the focus of the whole DialogWindow, not the button's own state, so that window has to repaint
 * its push buttons when the focus moves.
 */
#include "app/fixed_layout_style.h"

#include "app/dialog_window.h"

#include <qdrawutil.h>
#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>

namespace tolvane {

namespace {

// Fits the 13 x 13 check box rectangles of the main window.
constexpr int kIndicatorSize = 13;
constexpr int kTitleIndent = 6;
// The focus mark lies this far inside a push button's edge.
constexpr int kFocusInset = 3;

// A rectangle of every other pixel, as focus has long been drawn on push
// buttons, in the colour of the button's caption.
void drawFocusMark(QPainter* painter, const QRect& rect, const QColor& colour) {
  const QBrush dots(colour, Qt::Dense4Pattern);
  painter->save();
  // The dots count from the mark's own corner, so the pattern does not depend on where the button
  // stands.
  painter->setBrushOrigin(rect.topLeft());
  painter->fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), dots);
  painter->fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), dots);
  // The sides leave out the corners, which the top and bottom rows cover: at a height of 17 they
  // fill the 15 rows between.
  painter->fillRect(QRect(rect.left(), rect.top() + 1, 1, rect.height() - 2), dots);
  painter->fillRect(QRect(rect.right(), rect.top() + 1, 1, rect.height() - 2), dots);
  painter->restore();
}

}  // namespace

// QProxyStyle takes ownership of its base style, so it gets a new instance, not the one the
// application is using.
FixedLayoutStyle::FixedLayoutStyle()
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

int FixedLayoutStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                  const QWidget* widget) const {
  if (metric == PM_IndicatorWidth || metric == PM_IndicatorHeight) return kIndicatorSize;
  return QProxyStyle::pixelMetric(metric, option, widget);
}

QRect FixedLayoutStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                       SubControl subControl, const QWidget* widget) const {
  QRect rect = QProxyStyle::subControlRect(control, option, subControl, widget);
  if (control == CC_GroupBox && subControl == SC_GroupBoxLabel) rect.translate(kTitleIndent, 0);
  return rect;
}

void FixedLayoutStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                          QPainter* painter, const QWidget* widget) const {
  const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
  if (control != CC_GroupBox || !box || !(box->subControls & SC_GroupBoxFrame)) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  // An etched line through the middle of the title, broken where the title is.
  const QRect title = subControlRect(CC_GroupBox, option, SC_GroupBoxLabel, widget);
  painter->save();
  // The gap is two pixels wider than the title on either side: a title from x = 8 to 40 leaves 6
  // to 42 free.
  painter->setClipRegion(QRegion(option->rect) - title.adjusted(-2, 0, 2, 0));
  qDrawShadeRect(painter, option->rect.adjusted(0, option->fontMetrics.height() / 2, 0, 0),
                 option->palette, /*sunken=*/true, 1, 0);
  painter->restore();

  // With the frame bit cleared, the wrapped style adds the title without a frame of its own.
  QStyleOptionGroupBox titleOnly(*box);
  titleOnly.subControls &= ~SC_GroupBoxFrame;
  QProxyStyle::drawComplexControl(control, &titleOnly, painter, widget);
}

void FixedLayoutStyle::drawControl(ControlElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const {
  const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
  const auto* window = widget ? qobject_cast<const DialogWindow*>(widget->window()) : nullptr;
  if (element != CE_PushButton || !button || !window) {
    QProxyStyle::drawControl(element, option, painter, widget);
    return;
  }
  QStyleOptionButton look(*button);
  // The ring marks the button that Enter would press: with the focus on Exit it is Exit, although
  // Calc is the default.
  if (window->enterButton() == widget) {
    look.features |= QStyleOptionButton::DefaultButton;
  } else {
    look.features &= ~QStyleOptionButton::DefaultButton;
  }
  // The window's own focus, as Enter sees it, active or not.
  const bool focused = window->focusWidget() == widget;
  // Keeps the wrapped style from drawing its own focus sign beside the dotted one.
  look.state &= ~State_HasFocus;
  QProxyStyle::drawControl(element, &look, painter, widget);
  if (focused) {
    // A 65 x 23 button gets a mark of 59 x 17.
    const QRect inside = look.rect.adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset);
    drawFocusMark(painter, inside, look.palette.color(QPalette::ButtonText));
  }
}

}  // namespace tolvane
