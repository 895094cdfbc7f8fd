#include "app/fixed_layout_style.h"

#include <qdrawutil.h>
#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace tolvane {

namespace {

constexpr int kIndicatorSize = 13;
constexpr int kTitleIndent = 6;

}  // namespace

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
  painter->setClipRegion(QRegion(option->rect) - title.adjusted(-2, 0, 2, 0));
  qDrawShadeRect(painter, option->rect.adjusted(0, option->fontMetrics.height() / 2, 0, 0),
                 option->palette, /*sunken=*/true, 1, 0);
  painter->restore();

  QStyleOptionGroupBox titleOnly(*box);
  titleOnly.subControls &= ~SC_GroupBoxFrame;
  QProxyStyle::drawComplexControl(control, &titleOnly, painter, widget);
}

}  // namespace tolvane
