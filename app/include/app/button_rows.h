#pragma once

// A window's contents above a row of push buttons that wraps onto a second
// row where the width is short, so that a narrow window keeps every button
// whole and in reach: the first row as many buttons as their least widths
// let it hold, the last button at the right end of the last row. The window's
// least height counts both rows at any width, and where one row holds them
// the contents take the second row's height: the least size never changes
// with the width, so a window manager keeps to it.
//   buttons 50, 75, 95, 55, 70, 85 and 50 wide, spacing 6, in 458 pixels:
//   the first five on one row, the last two on a second, the last at its right.

#include <QLayout>
#include <QList>

namespace tolvane {

class ButtonRows : public QLayout {
 public:
  // Two rows at most: the least width is where seven buttons take two.
  static constexpr int kMostRows = 2;

  ButtonRows(QWidget* window, QWidget* contents, int spacing);
  ~ButtonRows() override;
  ButtonRows(const ButtonRows&) = delete;
  ButtonRows& operator=(const ButtonRows&) = delete;

  // Buttons are added with addWidget, in their order on the rows.
  void addItem(QLayoutItem* item) override;
  int count() const override;
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  QSize sizeHint() const override;
  QSize minimumSize() const override;
  Qt::Orientations expandingDirections() const override;
  void setGeometry(const QRect& rect) override;

  // The rows the buttons took when last laid out.
  int rows() const noexcept { return rows_; }

 private:
  // The first button of each row after the first.
  QList<int> rowStarts(int width) const;
  int rowHeight() const;
  int heightOf(int rows) const;
  int leastWidth() const;
  QSize around(int width, int height) const;  // with the margins

  QLayoutItem* contents_;
  QList<QLayoutItem*> buttons_;
  int gap_;
  int rows_ = 1;
};

}  // namespace tolvane
