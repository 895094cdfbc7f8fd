#include "app/text_table_model.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cstddef>
#include <string>
#include <unordered_map>

namespace tolvane {

TextTableModel::TextTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void TextTableModel::setTable(TextTable table) {
  beginResetModel();
  table_ = std::move(table);
  endResetModel();
}

int TextTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(table_.rows());
}

int TextTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(table_.columns());
}

QVariant TextTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::TextAlignmentRole) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
  if (role != Qt::DisplayRole) return {};
  return QString::fromStdString(
      table_.cell(static_cast<std::size_t>(index.row()), static_cast<std::size_t>(index.column())));
}

QVariant TextTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 ||
      static_cast<std::size_t>(section) >= table_.columns()) {
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  if (role == Qt::TextAlignmentRole) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
  if (role != Qt::DisplayRole) return {};
  return QString::fromStdString(table_.header[static_cast<std::size_t>(section)]);
}

std::vector<double> columnWidths(const TextTable& table, const QFontMetricsF& titles,
                                 const QFontMetricsF& cells) {
  std::vector<double> widths(table.columns());
  std::unordered_map<std::string, double> measured;
  std::string shape;
  for (std::size_t column = 0; column < table.columns(); ++column) {
    widths[column] = titles.horizontalAdvance(QString::fromStdString(table.header[column]));
    for (std::size_t row = 0; row < table.rows(); ++row) {
      const std::string& text = table.cell(row, column);
      shape = text;
      std::replace_if(
          shape.begin(), shape.end(), [](char c) { return c >= '1' && c <= '9'; }, '0');
      const auto [known, isNew] = measured.try_emplace(shape, 0.0);
      if (isNew) known->second = cells.horizontalAdvance(QString::fromStdString(text));
      widths[column] = std::max(widths[column], known->second);
    }
  }
  return widths;
}

}  // namespace tolvane
