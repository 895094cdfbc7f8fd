/*
 * Lays out a contents widget above rows of buttons, wrapping the buttons where their minimum
 * widths no longer fit side by side. The size hints reserve the height of kMostRows rows whatever
 * the width, and setGeometry gives the contents what the rows in use leave over. leastWidth and
 * setGeometry both wrap through rowStarts, so at the minimum width the rows still fit the reserved
 * height.
 */
#include "app/button_rows.h"

#include <QWidget>

#include <algorithm>

namespace tolvane {

ButtonRows::ButtonRows(QWidget* window, QWidget* contents, int spacing)
    : QLayout(window), contents_(new QWidgetItem(contents)), gap_(spacing) {
  addChildWidget(contents);
}

ButtonRows::~ButtonRows() {
  delete contents_;
  qDeleteAll(buttons_);
}

void ButtonRows::addItem(QLayoutItem* item) {
  buttons_.append(item);
  invalidate();
}

int ButtonRows::count() const {
  return static_cast<int>(buttons_.size()) + 1;
}

// The contents first, then the buttons.
QLayoutItem* ButtonRows::itemAt(int index) const {
  if (index == 0) return contents_;
  return buttons_.value(index - 1);
}

// Index 0, the contents, is refused like an index out of range, as the destructor deletes that
// item. A button's item belongs to the caller once it is taken.
QLayoutItem* ButtonRows::takeAt(int index) {
  if (index < 1 || index > buttons_.size()) return nullptr;
  QLayoutItem* item = buttons_.takeAt(index - 1);
  invalidate();
  return item;
}

// Gives the index at which each row after the first begins, so a single row gives an empty list.
// Three buttons of 60 with a gap of 10 in a width of 140: two take 130, the third would need 200,
// and the list is {2}. A button wider than the whole width gets a row to itself, since an empty
// row never wraps.
QList<int> ButtonRows::rowStarts(int width) const {
  QList<int> starts;
  int used = 0;
  for (int i = 0; i < buttons_.size(); ++i) {
    const int least = buttons_[i]->minimumSize().width();
    if (used > 0 && used + gap_ + least > width) {
      starts.append(i);
      used = 0;
    }
    used += (used > 0 ? gap_ : 0) + least;
  }
  return starts;
}

int ButtonRows::rowHeight() const {
  int tallest = 0;
  for (const QLayoutItem* item : buttons_) tallest = std::max(tallest, item->sizeHint().height());
  return tallest;
}

int ButtonRows::heightOf(int rows) const {
  return rows * rowHeight() + std::max(0, rows - 1) * gap_;
}

// Starts at the widest button and widens pixel by pixel until rowStarts makes at most kMostRows
// rows; the width of all buttons side by side ends the search at the latest.
int ButtonRows::leastWidth() const {
  int width = 0;
  int all = std::max<int>(0, static_cast<int>(buttons_.size()) - 1) * gap_;
  for (const QLayoutItem* item : buttons_) {
    width = std::max(width, item->minimumSize().width());
    all += item->minimumSize().width();
  }
  while (width < all && rowStarts(width).size() + 1 > kMostRows) ++width;
  return width;
}

QSize ButtonRows::around(int width, int height) const {
  const QMargins margins = contentsMargins();
  return {width + margins.left() + margins.right(), height + margins.top() + margins.bottom()};
}

QSize ButtonRows::sizeHint() const {
  int width = std::max<int>(0, static_cast<int>(buttons_.size()) - 1) * gap_;
  for (const QLayoutItem* item : buttons_) {
    width += std::max(item->sizeHint().width(), item->minimumSize().width());
  }
  const QSize contents = contents_->sizeHint();
  return around(std::max(width, contents.width()), contents.height() + gap_ + heightOf(kMostRows));
}

QSize ButtonRows::minimumSize() const {
  const QSize contents = contents_->minimumSize();
  return around(std::max(leastWidth(), contents.width()),
                contents.height() + gap_ + heightOf(kMostRows));
}

Qt::Orientations ButtonRows::expandingDirections() const {
  return Qt::Horizontal | Qt::Vertical;
}

void ButtonRows::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  const QRect room = contentsRect();
  QList<int> starts = rowStarts(room.width());
  rows_ = static_cast<int>(starts.size()) + 1;
  starts.append(static_cast<int>(buttons_.size()));
  const int height = rowHeight();
  int y = room.bottom() + 1 - heightOf(rows_);
  contents_->setGeometry(QRect(room.left(), room.top(), room.width(), y - gap_ - room.top()));
  int first = 0;
  for (const int end : starts) {
    // Between its least width and its own, as a row of buttons shares its room.
    int least = 0;
    int more = 0;
    for (int i = first; i < end; ++i) {
      least += buttons_[i]->minimumSize().width();
      more += std::max(0, buttons_[i]->sizeHint().width() - buttons_[i]->minimumSize().width());
    }
    const int spare = room.width() - least - (end - first - 1) * gap_;
    // Three buttons of least width 60 and own width 80, gap 10, in a room of 220: spare is 20 of
    // the 60 wanted, so each grows by a third of its 20, cut to 6, and is 66 wide.
    const double share = more > 0 ? std::clamp(double(spare) / more, 0.0, 1.0) : 0.0;
    int x = room.left();
    for (int i = first; i < end; ++i) {
      QLayoutItem* item = buttons_[i];
      const int wider = std::max(0, item->sizeHint().width() - item->minimumSize().width());
      const int width = item->minimumSize().width() + static_cast<int>(share * wider);
      // The last button stands at the right end of its row.
      if (i + 1 == buttons_.size()) x = std::max(x, room.right() + 1 - width);
      item->setGeometry(QRect(x, y, width, height));
      x += width + gap_;
    }
    y += height + gap_;
    first = end;
  }
}

}  // namespace tolvane
