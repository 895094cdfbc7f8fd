#include "app/quantity_box.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>

namespace tolvane {

namespace {

// Disabled text is the enabled text softened toward the background, but only
// down to 7 : 1, WCAG's enhanced level: the thin strokes of an 11-pixel font
// come out lighter than the pen, and the result is what the user came for.
constexpr double kAimedContrast = 7.0;
// QLineEdit keeps this much room on each side of its text.
constexpr int kTextSideRoom = 2;

double channelLight(int value) {
  const double v = value / 255.0;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c) {
  return 0.2126 * channelLight(c.red()) + 0.7152 * channelLight(c.green()) +
         0.0722 * channelLight(c.blue());
}

double contrast(const QColor& a, const QColor& b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor mix(const QColor& from, const QColor& to, double t) {
  const auto channel = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
  return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                channel(from.blue(), to.blue()));
}

// The colour nearest to `background` on the way to `text` that still gives
// the aimed contrast. A text colour that falls short of it is moved on toward
// black or white instead, whichever stands further from the background:
// against any background that one gives at least 4.58 : 1 (the square root of
// 21), more than the 4.5 : 1 that text must have.
QColor softenedText(const QColor& text, const QColor& background) {
  const QColor extreme = contrast(Qt::black, background) > contrast(Qt::white, background)
                             ? QColor(Qt::black)
                             : QColor(Qt::white);
  QColor from = background;
  QColor to = text;
  if (contrast(text, background) < kAimedContrast) {
    if (contrast(extreme, background) < kAimedContrast) return extreme;
    from = text;
    to = extreme;
  }
  // Halving the step keeps the colour that reads and moves the one that
  // does not.
  double low = 0.0;
  double high = 1.0;
  for (int step = 0; step < 16; ++step) {
    const double middle = (low + high) / 2;
    (contrast(mix(from, to, middle), background) >= kAimedContrast ? high : low) = middle;
  }
  const QColor found = mix(from, to, high);
  return contrast(found, background) >= kAimedContrast ? found : to;
}

}  // namespace

QuantityBox::QuantityBox(QWidget* parent) : QLineEdit(parent) {
  makeDisabledTextReadable();
  connect(this, &QLineEdit::textChanged, this, &QuantityBox::updateToolTip);
}

void QuantityBox::write(const QString& text) {
  setText(text);
  // setText leaves the caret at the end, and the box scrolled to show it.
  setCursorPosition(0);
}

bool QuantityBox::textFits() const {
  QStyleOptionFrame option;
  initStyleOption(&option);
  const QRect contents = style()
                             ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                             .marginsRemoved(textMargins());
  // One pixel more for the caret after the last character.
  const int used =
      static_cast<int>(std::lround(QFontMetricsF(font()).horizontalAdvance(text()))) + 1;
  return used <= contents.width() - 2 * kTextSideRoom;
}

void QuantityBox::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  switch (event->type()) {
    case QEvent::PaletteChange:
      if (!settingPalette_) makeDisabledTextReadable();
      break;
    case QEvent::FontChange:
    case QEvent::StyleChange:
      updateToolTip();
      break;
    default:
      break;
  }
}

void QuantityBox::makeDisabledTextReadable() {
  // Worked out afresh from the palette the box inherits, so that a change of
  // the desktop's palette gives the same colours as a start in it.
  const QPalette inherited =
      parentWidget() ? parentWidget()->palette() : QApplication::palette(this);
  const QColor base = inherited.color(QPalette::Active, QPalette::Base);
  const QColor text = inherited.color(QPalette::Active, QPalette::Text);
  // The window's colour says "not for typing", as it does in Fusion's own
  // light palette; should the window be the colour of the box, a touch of the
  // text colour still tells them apart.
  QColor background = inherited.color(QPalette::Disabled, QPalette::Window);
  if (background.rgb() == base.rgb()) background = mix(base, text, 0.08);
  const QColor readable = softenedText(text, background);

  QPalette own = palette();
  own.setColor(QPalette::Disabled, QPalette::Base, background);
  own.setColor(QPalette::Disabled, QPalette::Text, readable);
  settingPalette_ = true;
  setPalette(own);
  settingPalette_ = false;
}

void QuantityBox::updateToolTip() {
  setToolTip(textFits() ? QString() : text());
}

}  // namespace tolvane
