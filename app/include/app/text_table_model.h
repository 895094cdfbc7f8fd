#pragma once

// A layout table for a QTableView: the core's texts, right-aligned under
// their titles, read where they lie, so that a table of 100000 rows costs no
// more than the strings it already has.

#include "formats/table_text.h"

#include <QAbstractTableModel>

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

}  // namespace tolvane
