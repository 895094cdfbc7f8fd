/*
 * Serves a table of ready-made texts to Qt views, read-only, and works out how wide its columns
 * must be. The model keeps one table, which is replaced whole, and answers the view's questions
 * about counts, cells and titles from it. The width calculation stands apart from the model: it
 * takes a table and two fonts' metrics, and uses the digit-blind hash to measure one text of each
 * shape.
 */
#include "app/text_table_model.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace tolvane {

namespace {

// A hash of the text with every digit as 0 (FNV-1a): texts of one shape are
// as wide as each other.
std::uint64_t shapeOf(const std::string& text) noexcept {
  std::uint64_t hash = 0xcbf29ce484222325u;
  for (const char c : text) {
    // "12.5" and "90.7" both hash as "00.0"; "-12.5" keeps its sign and so has another shape.
    const char shaped = c >= '1' && c <= '9' ? '0' : c;
    // Without the cast, a byte above 127 would be sign-extended where char is signed and change
    // the upper bits too.
    hash = (hash ^ static_cast<unsigned char>(shaped)) * 0x100000001b3u;
  }
  return hash;
}

}  // namespace

TextTableModel::TextTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void TextTableModel::setTable(TextTable table) {
  // The table must change between these two calls, so that views drop their old indexes and ask
  // for the counts again.
  beginResetModel();
  table_ = std::move(table);
  endResetModel();
}

int TextTableModel::rowCount(const QModelIndex& parent) const {
  // Cells have no children, so a valid parent has no rows.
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
  // Row titles and sections out of range go to Qt's default, which numbers them from 1.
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
  for (std::size_t column = 0; column < table.columns(); ++column) {
    // Starting from the title gives a table without rows usable widths.
    widths[column] = titles.horizontalAdvance(QString::fromStdString(table.header[column]));
    // A column has a few shapes: a short list is searched faster than a map.
    std::vector<std::uint64_t> shapes;
    for (std::size_t row = 0; row < table.rows(); ++row) {
      const std::string& text = table.cell(row, column);
      const std::uint64_t shape = shapeOf(text);
      // Skipping a known shape relies on the cell font's digits being equally wide.
      if (std::find(shapes.begin(), shapes.end(), shape) != shapes.end()) continue;
      shapes.push_back(shape);
      widths[column] =
          std::max(widths[column], cells.horizontalAdvance(QString::fromStdString(text)));
    }
  }
  return widths;
}

}  // namespace tolvane
