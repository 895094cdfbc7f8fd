#pragma once

// A layout table for a QTableView: the core's texts, right-aligned under
// their titles, read where they lie, so that a table of 100000 rows costs no
// more than the strings it already has; and the widths its columns need.

#include "formats/table_text.h"

#include <QAbstractTableModel>

#include <vector>

class QFontMetricsF;

namespace tolvane {

class TextTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit TextTableModel(QObject* parent);

  void setTable(TextTable table);
  const TextTable& table() const noexcept { return table_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 private:
  TextTable table_;
};

// The width each column needs, the window's and the printed page's alike: its
// title in the titles' font, and its widest cell. Texts that differ only in
// their digits are measured once, as the fonts' digits are of one width: a
// table of 100000 rows has few such shapes.
std::vector<double> columnWidths(const TextTable& table, const QFontMetricsF& titles,
                                 const QFontMetricsF& cells);

}  // namespace tolvane
