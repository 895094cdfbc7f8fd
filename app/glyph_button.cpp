/*
 * Paints the button in two passes: the style draws it without caption or icon, then the glyph and
 * caption are drawn over it.
 */
#include "app/glyph_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace tolvane {

namespace {

constexpr int kGlyphLeft = 2;

}  // namespace

GlyphButton::GlyphButton(const QString& text, const QPixmap& glyph, QWidget* parent)
    : QPushButton(text, parent), glyph_(glyph) {}

void GlyphButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  // Left in place, the caption would be drawn twice, here by the style and again below.
  option.text.clear();
  option.icon = QIcon();
  // The style draws the frame, the default-button ring and the focus mark.
  painter.drawControl(QStyle::CE_PushButton, option);

  // In a button 25 high, a glyph 16 high starts at y = 4, the odd pixel falling below it.
  painter.drawPixmap(kGlyphLeft, (height() - glyph_.height()) / 2, glyph_);
  const int textLeft = kGlyphLeft + glyph_.width();
  painter.drawItemText(QRect(textLeft, 0, width() - textLeft, height()),
                       Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(), text(),
                       QPalette::ButtonText);
}

}  // namespace tolvane
