#include "app/layout_window.h"

#include "app/arc_view.h"
#include "app/program_icon.h"
#include "app/proportional_font.h"
#include "app/text_table_model.h"
#include "calc/calculator.h"
#include "calc/layout_picture.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace tolvane {

namespace {

constexpr QSize kFirstSize(780, 620);
// Between the main window's frame and this one's, when it opens beside it.
constexpr int kBesideGap = 8;
// Beside the main window it may be narrower than it first is, down to this.
constexpr int kNarrowestBeside = 520;

void compactRows(QTableView* table) {
  table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
}

// Each column as wide as its title and its widest text, with room to spare.
void fitColumns(QTableView* table, const TextTable& texts) {
  const std::vector<double> widths = columnWidths(
      texts, QFontMetricsF(table->horizontalHeader()->font()), QFontMetricsF(table->font()));
  for (std::size_t column = 0; column < widths.size(); ++column) {
    table->setColumnWidth(static_cast<int>(column),
                          static_cast<int>(std::ceil(widths[column])) + 28);
  }
}

QString fromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string toUtf8(const QString& text) {
  return text.toStdString();
}

bool sameArc(const std::optional<QuantityStore>& a, const std::optional<QuantityStore>& b) {
  if (a.has_value() != b.has_value()) return false;
  if (!a) return true;
  for (const Quantity q : kAllQuantities) {
    if ((*a)[q].bytes() != (*b)[q].bytes()) return false;
  }
  return true;
}

QPushButton* button(const QString& text, const char* name, QWidget* parent) {
  auto* control = new QPushButton(text, parent);
  control->setObjectName(QLatin1String(name));
  return control;
}

// A save dialog that starts at `path`; the file chosen, or "" if none.
QString chooseFile(QWidget* parent, const QString& title, const QString& path,
                   const QStringList& filters, const QStringList& suffixes) {
  QFileDialog dialog(parent, title);
  dialog.setObjectName(QStringLiteral("dlgSave"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(filters);
  dialog.setDefaultSuffix(suffixes.front());
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
    dialog.setDefaultSuffix(suffixes.value(static_cast<int>(filters.indexOf(filter))));
  });
  const QFileInfo start(path);
  dialog.setDirectory(start.absolutePath());
  dialog.selectFile(start.fileName());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

}  // namespace

LayoutWindow::LayoutWindow(QWidget* owner, char decimalMark)
    : QDialog(owner, Qt::Window), decimalMark_(decimalMark) {
  setObjectName(QStringLiteral("LayoutWindow"));
  setWindowTitle(QStringLiteral("Tolvane Layout"));
  setWindowIcon(programIcon());
  keepProportionalFont(*this);
  // Closing the main window ends the program, this one open or not.
  setAttribute(Qt::WA_QuitOnClose, false);
  setSizeGripEnabled(true);
  tables_.reserve(layoutTables().size());
  createControls();
  resize(kFirstSize);
  refresh();
}

// A step box with the focus loses it as the window is destroyed, after this
// window has stopped being one, and would take its step then.
LayoutWindow::~LayoutWindow() {
  for (TablePage& page : tables_) {
    disconnect(page.step, nullptr, this, nullptr);
    if (page.station) disconnect(page.station, nullptr, this, nullptr);
  }
}

void LayoutWindow::createControls() {
  auto* root = new QVBoxLayout(this);
  contents_ = new QStackedWidget(this);
  contents_->setObjectName(QStringLiteral("stkLayout"));
  root->addWidget(contents_, 1);

  auto* noArc = new QLabel(QStringLiteral("Calculate an arc first."), contents_);
  noArc->setObjectName(QStringLiteral("lblNoArc"));
  noArc->setAlignment(Qt::AlignCenter);
  contents_->addWidget(noArc);

  auto* laidOut = new QWidget(contents_);
  contents_->addWidget(laidOut);
  auto* parts = new QVBoxLayout(laidOut);
  parts->setContentsMargins(0, 0, 0, 0);
  auto* top = new QHBoxLayout;
  parts->addLayout(top, 3);

  curveData_ = new QTableWidget(static_cast<int>(kLayoutDataRows), 2, laidOut);
  curveData_->setObjectName(QStringLiteral("tblCurveData"));
  curveData_->horizontalHeader()->hide();
  curveData_->verticalHeader()->hide();
  curveData_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  curveData_->setSelectionBehavior(QAbstractItemView::SelectRows);
  curveData_->setTabKeyNavigation(false);
  curveData_->setAlternatingRowColors(true);
  curveData_->setShowGrid(false);
  curveData_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  curveData_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  compactRows(curveData_);
  top->addWidget(curveData_);

  drawing_ = new ArcView(laidOut);
  drawing_->setObjectName(QStringLiteral("arcView"));
  top->addWidget(drawing_, 1);

  tabs_ = new QTabWidget(laidOut);
  tabs_->setObjectName(QStringLiteral("tabTables"));
  parts->addWidget(tabs_, 2);
  for (const TableDescription& table : layoutTables()) createTablePage(table);
  connect(tabs_, &QTabWidget::currentChanged, this, [this] { updateButtons(); });

  auto* buttons = new QHBoxLayout;
  root->addLayout(buttons);
  copy_ = button(QStringLiteral("&Copy"), "cmdCopy", this);
  saveCsv_ = button(QStringLiteral("&Save CSV…"), "cmdSaveCsv", this);
  savePicture_ = button(QStringLiteral("Save &Picture…"), "cmdSavePicture", this);
  print_ = button(QStringLiteral("P&rint…"), "cmdPrint", this);
  close_ = button(QStringLiteral("Close"), "cmdClose", this);
  for (QPushButton* b : {copy_, saveCsv_, savePicture_, print_}) buttons->addWidget(b);
  buttons->addStretch(1);
  buttons->addWidget(close_);
  connect(copy_, &QPushButton::clicked, this, [this] { copyTable(); });
  connect(saveCsv_, &QPushButton::clicked, this, [this] { chooseCsvFile(); });
  connect(savePicture_, &QPushButton::clicked, this, [this] { choosePictureFile(); });
  connect(print_, &QPushButton::clicked, this, [this] { print(); });
  connect(close_, &QPushButton::clicked, this, &QDialog::reject);
  // No default button: QDialog would press it on Enter in the step box.
  for (QPushButton* b : {copy_, saveCsv_, savePicture_, print_, close_}) b->setAutoDefault(false);
  tables_[0].step->setFocus();
  // Ctrl+C copies the table unless an edit box takes it for its own text.
  connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this,
          [this] { copy_->animateClick(); });
  connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this,
          [this] { print_->animateClick(); });

  // The controls were made in the order Tab visits them.
}

void LayoutWindow::createTablePage(const TableDescription& table) {
  TablePage& page = tables_.emplace_back();
  page.kind = table.table;
  const QLatin1String name(table.controlName);
  auto* tab = new QWidget(tabs_);
  auto* layout = new QVBoxLayout(tab);
  auto* stepRow = new QHBoxLayout;
  layout->addLayout(stepRow);
  // A table on a road starts from a station, the PC's or the PI's, and its
  // step is the interval of station.
  if (table.onRoad()) {
    auto* givenLabel = new QLabel(QStringLiteral("St&ation of the"), tab);
    page.given = new QComboBox(tab);
    page.given->setObjectName(QStringLiteral("cbo%1Given").arg(name));
    page.given->addItems({QStringLiteral("PC"), QStringLiteral("PI")});
    givenLabel->setBuddy(page.given);
    page.station = new QLineEdit(tab);
    page.station->setObjectName(QStringLiteral("txt%1").arg(name));
    page.station->setAccessibleName(QStringLiteral("Station"));
    page.station->setMaxLength(static_cast<int>(kBoxTextLimit));
    page.station->setPlaceholderText(QStringLiteral("50+84.98"));
    stepRow->addWidget(givenLabel);
    stepRow->addWidget(page.given);
    stepRow->addWidget(page.station);
    stepRow->addSpacing(12);
  }
  auto* stepLabel =
      new QLabel(table.onRoad() ? QStringLiteral("&Interval:") : QStringLiteral("S&tep:"), tab);
  page.step = new QLineEdit(tab);
  page.step->setObjectName(QStringLiteral("txt%1Step").arg(name));
  page.step->setMaxLength(static_cast<int>(kBoxTextLimit));
  stepLabel->setBuddy(page.step);
  stepRow->addWidget(stepLabel);
  stepRow->addWidget(page.step);
  stepRow->addStretch(1);

  page.stack = new QStackedWidget(tab);
  layout->addWidget(page.stack, 1);
  page.model = new TextTableModel(this);
  page.view = new QTableView(page.stack);
  page.view->setObjectName(QStringLiteral("tbl%1s").arg(name));
  page.view->setModel(page.model);
  page.view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  page.view->setSelectionBehavior(QAbstractItemView::SelectRows);
  page.view->setTabKeyNavigation(false);
  page.view->setAlternatingRowColors(true);
  page.view->verticalHeader()->hide();
  compactRows(page.view);
  page.stack->addWidget(page.view);
  page.message = new QLabel(page.stack);
  page.message->setObjectName(QStringLiteral("lbl%1Message").arg(name));
  page.message->setAlignment(Qt::AlignCenter);
  page.message->setWordWrap(true);
  page.stack->addWidget(page.message);

  tabs_->addTab(tab, QLatin1String(table.title));
  // tables_ has room for every page: a page stays where it is made.
  connect(page.step, &QLineEdit::textEdited, this, [&page] { page.stepTyped = true; });
  const auto retabulate = [this, &page] {
    refreshTable(page);
    updateButtons();
  };
  connect(page.step, &QLineEdit::editingFinished, this, retabulate);
  if (page.station) {
    connect(page.station, &QLineEdit::editingFinished, this, retabulate);
    connect(page.given, &QComboBox::currentIndexChanged, this, retabulate);
  }
}

void LayoutWindow::showArc(const std::optional<QuantityStore>& arc, bool feetInches) {
  const bool newArc = !sameArc(arc, arc_);
  const bool newFormat = feetInches != feetInches_;
  arc_ = arc;
  feetInches_ = feetInches;
  if (arc_) {
    for (TablePage& page : tables_) {
      if (page.station) {
        // An interval of station is decimal in either format.
        if (!newArc) continue;
        const TextStyle decimal{false, decimalMark_};
        page.step->setText(fromUtf8(stepText(defaultStep(*arc_, page.kind, false), decimal)));
        page.stepTyped = false;
      } else if (newArc || (newFormat && !page.stepTyped)) {
        page.step->setText(fromUtf8(stepText(defaultStep(*arc_, page.kind, feetInches), style())));
        page.stepTyped = false;
      } else if (newFormat && page.shown.step) {
        page.step->setText(fromUtf8(stepText(*page.shown.step, style())));
      }
    }
  }
  refresh();
}

void LayoutWindow::refresh() {
  contents_->setCurrentIndex(arc_ ? 1 : 0);
  drawing_->showArc(arc_, style());
  if (arc_) {
    const auto rows = layoutDataRows(*arc_, style());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const int row = static_cast<int>(i);
      auto* name = new QTableWidgetItem(QString::fromLatin1(rows[i].name));
      auto* value = new QTableWidgetItem(fromUtf8(std::string(withoutLeadingBlanks(rows[i].text))));
      value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      curveData_->setItem(row, 0, name);
      curveData_->setItem(row, 1, value);
    }
    curveData_->resizeColumnsToContents();
    curveData_->setColumnWidth(1, curveData_->columnWidth(1) + 12);
    // Room for a scroll bar, which a short window needs.
    curveData_->setFixedWidth(curveData_->columnWidth(0) + curveData_->columnWidth(1) +
                              2 * curveData_->frameWidth() +
                              curveData_->verticalScrollBar()->sizeHint().width());
    for (TablePage& page : tables_) refreshTable(page);
  }
  updateButtons();
}

void LayoutWindow::refreshTable(TablePage& page) {
  if (!arc_) return;
  if (page.station) {
    const StationGiven given =
        page.given->currentIndex() == 1 ? StationGiven::Pi : StationGiven::Pc;
    page.shown = stationsTable(*arc_, given, toUtf8(page.station->text()),
                               toUtf8(page.step->text()), style());
  } else {
    page.shown = layoutTable(*arc_, page.kind, toUtf8(page.step->text()), style());
  }
  if (page.shown.message.empty()) {
    page.model->setTable(page.shown.table);
    fitColumns(page.view, page.shown.table);
    page.stack->setCurrentWidget(page.view);
  } else {
    page.model->setTable({});
    page.message->setText(fromUtf8(page.shown.message));
    page.stack->setCurrentWidget(page.message);
  }
}

void LayoutWindow::updateButtons() {
  const bool table = arc_ && visibleTable().shown.message.empty();
  copy_->setEnabled(table);
  saveCsv_->setEnabled(table);
  savePicture_->setEnabled(arc_.has_value());
  print_->setEnabled(arc_.has_value());
}

// The tabs stand in the order of tables_.
std::size_t LayoutWindow::visibleIndex() const {
  const int index = tabs_->currentIndex();
  return index > 0 ? std::min(static_cast<std::size_t>(index), tables_.size() - 1) : 0;
}

LayoutWindow::TablePage& LayoutWindow::visibleTable() {
  return tables_[visibleIndex()];
}

const LayoutWindow::TablePage& LayoutWindow::visibleTable() const {
  return tables_[visibleIndex()];
}

void LayoutWindow::copyTable() {
  if (!copy_->isEnabled()) return;
  QGuiApplication::clipboard()->setText(
      fromUtf8(tableText(visibleTable().shown.table, TableForm::TabSeparated)));
}

QString LayoutWindow::saveCsv(const QString& path) const {
  const TablePage& page = visibleTable();
  if (!arc_ || !page.shown.step || !page.shown.message.empty()) {
    return QStringLiteral("There is no table to save.");
  }
  const TableRoad* road = page.shown.road ? &*page.shown.road : nullptr;
  const std::string csv = layoutCsv(*arc_, page.kind, *page.shown.step, feetInches_, road);
  return saveWholeFile(path, QByteArray(csv.data(), static_cast<qsizetype>(csv.size())));
}

QString LayoutWindow::savePicture(const QString& path) const {
  if (!arc_) return QStringLiteral("There is no arc to draw.");
  return tolvane::savePicture(path, *arc_, style());
}

bool LayoutWindow::printPage(QPagedPaintDevice& device) const {
  if (!arc_) return false;
  const TablePage& page = visibleTable();
  const QString table = tabs_->tabText(tabs_->currentIndex());
  const QString caption =
      page.station
          ? QStringLiteral("%1 from the %2 at %3, interval %4")
                .arg(table, page.given->currentText(), page.station->text(), page.step->text())
          : QStringLiteral("%1, step %2").arg(table, page.step->text());
  LayoutPage content{layoutDataRows(*arc_, style()), *arc_, style(), caption, page.shown.table,
                     fromUtf8(page.shown.message)};
  return paintLayoutPage(device, content);
}

QString LayoutWindow::suggestedPath(const char* extension) const {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  const std::string name =
      arc_ ? layoutFileName(*arc_, extension) : std::string("arc.") + extension;
  return QDir(folder).filePath(fromUtf8(name));
}

void LayoutWindow::chooseCsvFile() {
  const QString path =
      chooseFile(this, QStringLiteral("Save CSV"), suggestedPath("csv"),
                 {QStringLiteral("CSV files (*.csv)"), QStringLiteral("All files (*)")},
                 {QStringLiteral("csv"), QStringLiteral("csv")});
  if (!path.isEmpty()) report(saveCsv(path));
}

void LayoutWindow::choosePictureFile() {
  const QStringList suffixes{QStringLiteral("svg"), QStringLiteral("pdf"), QStringLiteral("png")};
  QString path =
      chooseFile(this, QStringLiteral("Save Picture"), suggestedPath("svg"),
                 {QStringLiteral("SVG pictures (*.svg)"), QStringLiteral("PDF documents (*.pdf)"),
                  QStringLiteral("PNG images (*.png)")},
                 suffixes);
  if (path.isEmpty()) return;
  report(savePicture(path));
}

void LayoutWindow::print() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QStringLiteral("Tolvane Layout"));
  QPrintDialog dialog(&printer, this);
  dialog.setObjectName(QStringLiteral("dlgPrint"));
  if (dialog.exec() != QDialog::Accepted) return;
  if (!printPage(printer)) report(QStringLiteral("The page could not be printed."));
}

void LayoutWindow::report(const QString& problem) {
  if (problem.isEmpty()) return;
  QMessageBox::warning(this, windowTitle(), problem);
}

void LayoutWindow::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) {
    if (placed_) {
      setGeometry(lastPlace_);
    } else {
      placeBesideOwner();
      placed_ = true;
    }
  }
  QDialog::showEvent(event);
}

void LayoutWindow::hideEvent(QHideEvent* event) {
  if (!event->spontaneous()) lastPlace_ = geometry();
  QDialog::hideEvent(event);
}

void LayoutWindow::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    event->accept();
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    if (focused && focused->isEnabled()) focused->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

void LayoutWindow::placeBesideOwner() {
  const QWidget* owner = parentWidget();
  if (!owner) return;
  const QRect area = owner->screen()->availableGeometry();
  // The window manager frames both windows alike.
  const QMargins frame = owner->windowHandle() ? owner->windowHandle()->frameMargins() : QMargins();
  resize(size().boundedTo(area.size().shrunkBy(frame) - QSize(2 * kBesideGap, 2 * kBesideGap)));
  const QRect beside = owner->frameGeometry();
  // The room right and left of the main window, frames included.
  const int right = area.right() - beside.right() - kBesideGap;
  const int left = beside.left() - kBesideGap - area.left();
  const int room = std::max(right, left);
  if (room < size().grownBy(frame).width() && room >= kNarrowestBeside) {
    resize(room - frame.left() - frame.right(), height());
  }
  const QSize outer = size().grownBy(frame);
  int x = area.left() + std::max(0, (area.width() - outer.width()) / 2);
  if (right >= outer.width()) {
    x = beside.right() + 1 + kBesideGap;
  } else if (left >= outer.width()) {
    x = beside.left() - kBesideGap - outer.width();
  }
  const int top = std::clamp(beside.top(), area.top(),
                             std::max(area.top(), area.bottom() + 1 - outer.height()));
  move(x, top);
}

}  // namespace tolvane
