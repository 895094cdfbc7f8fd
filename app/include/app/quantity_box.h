#pragma once

// The edit box of one quantity. Disabled, it holds a computed value, which is
// the answer the user came for, so it keeps its text readable in whatever
// palette the desktop gives: the enabled text softened only down to 7 : 1
// against its background, never below 4.5 : 1, while that background takes
// the window's colour to show that the box cannot be typed in. A text too
// long for the box is shown from its start (the most significant digits)
// after every write, and as a whole in its tool tip.

#include <QLineEdit>

namespace tolvane {

class QuantityBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit QuantityBox(QWidget* parent);

  // Replaces the text and shows its start.
  void write(const QString& text);

  // Whether the whole text can be seen at once.
  bool textFits() const;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void makeDisabledTextReadable();
  void updateToolTip();

  bool settingPalette_ = false;
};

}  // namespace tolvane
