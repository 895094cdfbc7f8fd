#pragma once

// A push button with a small picture 2 pixels from its left edge and its
// caption centred in the space to the right of the picture (QPushButton would
// centre picture and caption together).

#include <QPixmap>
#include <QPushButton>

namespace tolvane {

class GlyphButton : public QPushButton {
  Q_OBJECT

 public:
  GlyphButton(const QString& text, const QPixmap& glyph, QWidget* parent);

  const QPixmap& glyph() const noexcept { return glyph_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap glyph_;
};

}  // namespace tolvane
