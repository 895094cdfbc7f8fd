#include "app/layout_window.h"

#include "app/application_setup.h"
#include "app/arc_view.h"
#include "app/button_rows.h"
#include "app/full_size_export.h"
#include "app/message_boxes.h"
#include "app/named_combo_box.h"
#include "app/program_icon.h"
#include "app/proportional_font.h"
#include "app/text_table_model.h"
#include "calc/calculator.h"
#include "calc/chain_full_size.h"
#include "calc/curve_solve.h"
#include "calc/directed_curve.h"
#include "calc/layout_picture.h"
#include "calc/print_page.h"
#include "calc/route_report.h"
#include "calc/through_solve.h"
#include "calc/window_place.h"
#include "numeric/arithmetic_fault.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMoveEvent>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QShowEvent>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string_view>
#include <utility>

namespace tolvane {

namespace {

constexpr QSize kFirstSize(780, 620);
// The least rows a table shows, however short the screen.
constexpr int kLeastTableRows = 8;
// The curve data's values get the width of this text, whatever the arc: the
// window's least size must not grow with a long value.
const char kValueRoom[] = "0000000.00000";
// A step box holds this much at once; a longer step shows its start.
const char kStepRoom[] = "00000000000.00000";
// Text on the rows' colours keeps at least WCAG's 4.5 : 1.
constexpr double kLeastContrast = 4.5;
// Where it must cover the main window, it is at least this wide, or as wide
// as its tables need.
constexpr int kNarrowestBeside = 520;
// Between the main window's frame and this one's, when it opens beside it.
constexpr int kBesideGap = 8;
// Around the window's contents, and left of the step box.
constexpr int kMargin = 6;
constexpr ColumnPadding kViewPadding{8, 28};
// A push button's frame and margins beside its caption, in pixels.
constexpr int kButtonSides = 16;
// When, after it is shown, the window manager has framed it, in ms.
constexpr int kFramedAfter[] = {200, 1000};

const QLatin1String kPlaceKey("LayoutWindow/place");
// The client area inside that frame: with the frame it tells the window
// manager's margins before this run's window has been framed.
const QLatin1String kClientKey("LayoutWindow/client");
const QLatin1String kFolderKey("LayoutWindow/saveFolder");
const QLatin1String kUnitKey("LayoutWindow/fullSizeUnit");
const QLatin1String kDecimalsKey("LayoutWindow/decimals");
const QLatin1String kFractionKey("LayoutWindow/fraction");

// What the settings hold, or Precision{} where they hold nothing on offer.
Precision rememberedPrecision() {
  const QSettings settings(programId());
  return chosenPrecision(settings.value(kDecimalsKey, kStandardDecimals).toInt(),
                         settings.value(kFractionKey, kWindowFraction).toInt());
}

void compactRows(QTableView* table) {
  table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
}

double channelLight(double v) {
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// WCAG 2's contrast ratio.
double contrast(const QColor& a, const QColor& b) {
  const auto luminance = [](const QColor& c) {
    return 0.2126 * channelLight(c.redF()) + 0.7152 * channelLight(c.greenF()) +
           0.0722 * channelLight(c.blueF());
  };
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Whether the text reads on the alternate rows' colour, active or not.
bool alternateRowsRead(const QPalette& colours) {
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    if (contrast(colours.color(group, QPalette::Text),
                 colours.color(group, QPalette::AlternateBase)) < kLeastContrast) {
      return false;
    }
  }
  return true;
}

ScreenRect screenRect(const QRect& r) {
  return {r.x(), r.y(), r.width(), r.height()};
}

ScreenSize screenSize(const QSize& s) {
  return {s.width(), s.height()};
}

// The margins between a frame and the client area inside it.
QMargins marginsBetween(const QRect& outer, const QRect& inner) {
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

QString fromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string toUtf8(const QString& text) {
  return text.toStdString();
}

QPushButton* button(const QString& text, const char* name, QWidget* parent) {
  auto* control = new QPushButton(text, parent);
  control->setObjectName(QLatin1String(name));
  return control;
}

// The file a save dialog chose ("" if none), and the index of its filter.
struct ChosenFile {
  QString path;
  int filter = 0;
};

// A save dialog that starts at `path`.
ChosenFile chooseFile(QWidget* parent, const QString& title, const QString& path,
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
  return {dialog.selectedFiles().front(),
          static_cast<int>(std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter())))};
}

QString paperName(const QPageSize& paper) {
  return paper.name();
}

}  // namespace

LayoutWindow::LayoutWindow(QWidget* owner, char decimalMark)
    : QDialog(owner, Qt::Window),
      decimalMark_(decimalMark),
      precision_(rememberedPrecision()),
      model_(style()) {
  setObjectName(QStringLiteral("LayoutWindow"));
  setWindowTitle(QStringLiteral("Tolvane Layout"));
  setWindowIcon(programIcon());
  keepProportionalFont(*this);
  // Closing the main window ends the program, this one open or not.
  setAttribute(Qt::WA_QuitOnClose, false);
  setSizeGripEnabled(true);
  tables_.reserve(layoutTables().size());
  createControls();
  fitToFont();
  followPalette();
  resize(kFirstSize);
  refresh();
}

// A step box with the focus loses it as the window is destroyed, after this
// window has stopped being one, and would take its step then. The program
// ends with this window open, and without hiding it first.
LayoutWindow::~LayoutWindow() {
  for (TablePage& page : tables_) {
    disconnect(page.step, nullptr, this, nullptr);
    if (page.station) disconnect(page.station, nullptr, this, nullptr);
  }
  if (isVisible()) rememberPlace();
}

// The controls are made in the order Tab visits them.
void LayoutWindow::createControls() {
  contents_ = new QStackedWidget(this);
  contents_->setObjectName(QStringLiteral("stkLayout"));

  auto* noArc = new QLabel(QLatin1String(kNoArcMessage), contents_);
  noArc->setObjectName(QStringLiteral("lblNoArc"));
  noArc->setAlignment(Qt::AlignCenter);
  contents_->addWidget(noArc);

  auto* laidOut = new QWidget(contents_);
  contents_->addWidget(laidOut);
  auto* parts = new QVBoxLayout(laidOut);
  parts->setContentsMargins(0, 0, 0, 0);
  auto* top = new QHBoxLayout;
  parts->addLayout(top, 3);
  top->addLayout(createCurveData(laidOut));
  drawing_ = new ArcView(laidOut);
  drawing_->setObjectName(QStringLiteral("arcView"));
  top->addWidget(drawing_, 1);
  parts->addWidget(createChainPanel(laidOut));
  parts->addWidget(createTabs(laidOut), 2);

  createButtons();
  tables_[0].step->setFocus();
  createShortcuts();
  createOtherKnowns();
}

// The curve data, and under it the precision it words.
QLayout* LayoutWindow::createCurveData(QWidget* parent) {
  curveData_ = new QTableWidget(static_cast<int>(kLayoutDataRows), 2, parent);
  curveData_->setObjectName(QStringLiteral("tblCurveData"));
  curveData_->horizontalHeader()->hide();
  curveData_->verticalHeader()->hide();
  curveData_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  curveData_->setSelectionBehavior(QAbstractItemView::SelectRows);
  curveData_->setTabKeyNavigation(false);
  curveData_->setShowGrid(false);
  curveData_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  curveData_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  curveData_->setTextElideMode(Qt::ElideRight);
  curveData_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  // It would show all its rows: the window opens tall enough for them where
  // the screen has the height.
  curveData_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  auto* dataColumn = new QVBoxLayout;
  dataColumn->addWidget(curveData_, 1);
  auto* choices = new QFormLayout;
  choices->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  decimals_ = new QSpinBox(parent);
  decimals_->setObjectName(QStringLiteral("spnDecimals"));
  decimals_->setRange(kStandardDecimals, kMaxDecimals);
  decimals_->setSpecialValueText(fromUtf8(decimalsChoiceCaption(kStandardDecimals)));
  decimals_->setValue(precision_.decimals.value_or(kStandardDecimals));
  decimals_->setAccessibleName(QStringLiteral("Decimals"));
  // Named, or a screen reader announces the box by its value; before it has
  // one, which may already be announced.
  announceComboBoxesByName();
  fraction_ = new QComboBox(parent);
  fraction_->setObjectName(QStringLiteral("cboFraction"));
  fraction_->setAccessibleName(QStringLiteral("Fraction"));
  for (const int d : kInchFractions) fraction_->addItem(fromUtf8(fractionChoiceCaption(d)), d);
  fraction_->setCurrentIndex(fraction_->findData(precision_.fraction));
  choices->addRow(QStringLiteral("&Decimals:"), decimals_);
  choices->addRow(QStringLiteral("&Fraction:"), fraction_);
  dataColumn->addLayout(choices);
  connect(decimals_, &QSpinBox::valueChanged, this, [this] { choosePrecision(); });
  connect(fraction_, &QComboBox::currentIndexChanged, this, [this] { choosePrecision(); });
  return dataColumn;
}

// A tab for each table, with the step box of the one shown beside their titles.
QTabWidget* LayoutWindow::createTabs(QWidget* parent) {
  tabs_ = new QTabWidget(parent);
  tabs_->setObjectName(QStringLiteral("tabTables"));
  // The tabs' titles whole beside the step box, never cut or scrolled.
  tabs_->setUsesScrollButtons(false);
  tabs_->setElideMode(Qt::ElideNone);
  // The step box beside the tabs' titles, not above the table: a row less.
  auto* corner = new QWidget(tabs_);
  auto* stepRow = new QHBoxLayout(corner);
  stepRow->setContentsMargins(kMargin, 0, 0, 2);
  stepLabel_ = new QLabel(QStringLiteral("S&tep:"), corner);
  steps_ = new QStackedWidget(corner);
  stepRow->addWidget(stepLabel_);
  stepRow->addWidget(steps_);
  tabs_->setCornerWidget(corner, Qt::TopRightCorner);
  for (const TableDescription& table : layoutTables()) createTablePage(table);
  stepLabel_->setBuddy(tables_[0].step);
  connect(tabs_, &QTabWidget::currentChanged, this, [this] {
    steps_->setCurrentIndex(static_cast<int>(visibleIndex()));
    // A road's step is its interval of station.
    stepLabel_->setText(visibleTable().station ? QStringLiteral("&Interval:")
                                               : QStringLiteral("S&tep:"));
    stepLabel_->setBuddy(visibleTable().step);
    updateButtons();
  });
  return tabs_;
}

// The buttons under the contents, on one row or, where the window is narrow,
// two; Close at the right end.
void LayoutWindow::createButtons() {
  auto* buttons = new ButtonRows(this, contents_,
                                 QWidget::style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing));
  buttons->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  copy_ = button(QStringLiteral("&Copy"), "cmdCopy", this);
  saveCsv_ = button(QStringLiteral("&Save CSV…"), "cmdSaveCsv", this);
  savePicture_ = button(QStringLiteral("Save &Picture…"), "cmdSavePicture", this);
  print_ = button(QStringLiteral("P&rint…"), "cmdPrint", this);
  preview_ = button(QStringLiteral("Pre&view…"), "cmdPrintPreview", this);
  preview_->setToolTip(QStringLiteral("Print Preview"));
  fullSize_ = button(QStringLiteral("F&ull Size"), "cmdFullSize", this);
  export_ = button(QStringLiteral("E&xport"), "cmdExport", this);
  otherKnownsButton_ = button(QStringLiteral("&Knowns…"), "cmdOtherKnowns", this);
  // Among the buttons, where it stays as rows are added: a second click never
  // lands on a row's Remove.
  anotherArc_ = button(QStringLiteral("Another &Arc"), "cmdAnotherArc", this);
  anotherArc_->setToolTip(
      QStringLiteral("Adds an arc after the last, joined tangent to it: a compound or reverse "
                     "curve, or an arch of several centres"));
  connect(anotherArc_, &QPushButton::clicked, this, [this] { addChainArc(); });
  close_ = button(QStringLiteral("Close"), "cmdClose", this);
  createFullSizeMenu();
  createExportMenu();
  for (QPushButton* b : {copy_, saveCsv_, savePicture_, print_, preview_, fullSize_, export_,
                         otherKnownsButton_, anotherArc_, close_}) {
    buttons->addWidget(b);
  }
  connect(otherKnownsButton_, &QPushButton::clicked, this, [this] { openOtherKnowns(); });
  connect(copy_, &QPushButton::clicked, this, [this] { copyTable(); });
  connect(saveCsv_, &QPushButton::clicked, this, [this] { chooseCsvFile(); });
  connect(savePicture_, &QPushButton::clicked, this, [this] { choosePictureFile(); });
  connect(print_, &QPushButton::clicked, this, [this] { print(); });
  connect(preview_, &QPushButton::clicked, this, [this] { preview(); });
  connect(close_, &QPushButton::clicked, this, &QDialog::reject);
  // No default button: QDialog would press it on Enter in the step box.
  for (QPushButton* b : {copy_, saveCsv_, savePicture_, print_, preview_, fullSize_, export_,
                         otherKnownsButton_, anotherArc_, close_}) {
    b->setAutoDefault(false);
  }
}

void LayoutWindow::createShortcuts() {
  // Ctrl+C copies the table unless an edit box takes it for its own text.
  connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this,
          [this] { copy_->animateClick(); });
  connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this,
          [this] { print_->animateClick(); });
}

// The full-size template's two commands and the unit of a decimal length, on
// the Full Size button and, with Save Picture… and Print…, on the drawing's
// right-click menu.
void LayoutWindow::createFullSizeMenu() {
  printFullSize_ = new QAction(QStringLiteral("Print &Full Size…"), this);
  printFullSize_->setObjectName(QStringLiteral("actPrintFullSize"));
  saveFullSize_ = new QAction(QStringLiteral("Save Full-Size P&DF…"), this);
  saveFullSize_->setObjectName(QStringLiteral("actSaveFullSizePdf"));
  connect(printFullSize_, &QAction::triggered, this, [this] { printFullSize(); });
  connect(saveFullSize_, &QAction::triggered, this, [this] { chooseFullSizePdf(); });

  const std::optional<FullSizeUnit> remembered =
      unitOfSymbol(QSettings(programId()).value(kUnitKey).toString().toStdString());
  unit_ = remembered.value_or(FullSizeUnit::Millimetre);
  units_ = new QMenu(QStringLiteral("&Unit"), this);
  units_->setObjectName(QStringLiteral("mnuFullSizeUnit"));
  auto* group = new QActionGroup(units_);
  for (const FullSizeUnit unit : kFullSizeUnits) {
    QAction* item = units_->addAction(QLatin1String(unitSymbol(unit)));
    item->setObjectName(QStringLiteral("actUnit_%1").arg(QLatin1String(unitSymbol(unit))));
    item->setCheckable(true);
    item->setChecked(unit == unit_);
    group->addAction(item);
    connect(item, &QAction::triggered, this, [this, unit] {
      unit_ = unit;
      QSettings(programId()).setValue(kUnitKey, QLatin1String(unitSymbol(unit)));
    });
  }

  auto* menu = new QMenu(fullSize_);
  menu->setObjectName(QStringLiteral("mnuFullSize"));
  menu->addAction(printFullSize_);
  menu->addAction(saveFullSize_);
  menu->addSeparator();
  menu->addMenu(units_);
  fullSize_->setMenu(menu);

  auto* savePicture = new QAction(QStringLiteral("Save &Picture…"), this);
  connect(savePicture, &QAction::triggered, this, [this] { savePicture_->click(); });
  printOnDrawing_ = new QAction(QStringLiteral("P&rint…"), this);
  connect(printOnDrawing_, &QAction::triggered, this, [this] { print_->click(); });
  auto* separator = new QAction(this);
  separator->setSeparator(true);
  drawing_->setContextMenuPolicy(Qt::ActionsContextMenu);
  drawing_->addActions({savePicture, printOnDrawing_, separator, printFullSize_, saveFullSize_,
                        units_->menuAction()});
}

// The files for other tools, one menu item each, as the core lists them.
void LayoutWindow::createExportMenu() {
  auto* menu = new QMenu(export_);
  menu->setObjectName(QStringLiteral("mnuExport"));
  for (const ExchangeFileDescription& file : exchangeFiles()) {
    QAction* item = menu->addAction(QString::fromUtf8(file.command));
    item->setObjectName(QStringLiteral("actSave%1").arg(QLatin1String(file.controlName)));
    connect(item, &QAction::triggered, this,
            [this, kind = file.file] { chooseExchangeFile(kind); });
  }
  export_->setMenu(menu);
}

void LayoutWindow::createTablePage(const TableDescription& table) {
  TablePage& page = tables_.emplace_back();
  page.kind = table.table;
  const QLatin1String name(table.controlName);
  auto* tab = new QWidget(tabs_);
  auto* layout = new QVBoxLayout(tab);
  layout->setContentsMargins(0, 0, 0, 0);
  // A table on a road starts from a station, the PC's or the PI's, and its
  // step (the box beside the tabs) is the interval of station.
  if (table.onRoad()) {
    auto* stationRow = new QHBoxLayout;
    layout->addLayout(stationRow);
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
    stationRow->addWidget(givenLabel);
    stationRow->addWidget(page.given);
    stationRow->addWidget(page.station, 1);
    createRoadRows(page, tab, layout);
  }
  page.step = new QLineEdit(steps_);
  page.step->setObjectName(QStringLiteral("txt%1Step").arg(name));
  page.step->setMaxLength(static_cast<int>(kBoxTextLimit));
  // One label names the step box of whichever tab is shown: each box says
  // whose it is.
  page.step->setAccessibleName(QStringLiteral("%1 %2").arg(
      QLatin1String(table.title),
      table.onRoad() ? QStringLiteral("interval") : QStringLiteral("step")));
  page.step->installEventFilter(this);
  steps_->addWidget(page.step);

  page.stack = new QStackedWidget(tab);
  layout->addWidget(page.stack, 1);
  page.model = new TextTableModel(this);
  page.view = new QTableView(page.stack);
  page.view->setObjectName(QStringLiteral("tbl%1s").arg(name));
  page.view->setAccessibleName(QStringLiteral("%1 table").arg(QLatin1String(table.title)));
  page.view->setModel(page.model);
  page.view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  page.view->setSelectionBehavior(QAbstractItemView::SelectRows);
  page.view->setTabKeyNavigation(false);
  page.view->verticalHeader()->hide();
  page.view->setFrameShape(QFrame::NoFrame);
  page.view->viewport()->installEventFilter(this);
  page.stack->addWidget(page.view);
  page.message = new QLabel(page.stack);
  page.message->setObjectName(QStringLiteral("lbl%1Message").arg(name));
  page.message->setAlignment(Qt::AlignCenter);
  page.message->setWordWrap(true);
  page.stack->addWidget(page.message);

  tabs_->addTab(tab, QLatin1String(table.title));
  // tables_ has room for every page: a page stays where it is made.
  const std::size_t index = tables_.size() - 1;
  connect(page.step, &QLineEdit::textEdited, this,
          [this, index](const QString& text) { model_.editStep(index, toUtf8(text)); });
  connect(page.step, &QLineEdit::editingFinished, this, [this, &page, index] {
    model_.takeStep(index, toUtf8(page.step->text()));
    refreshTable(page);
    updateButtons();
  });
  if (page.station) connectRoad(page, index);
}

// The row under the station that places the curve on the grid.
void LayoutWindow::createRoadRows(TablePage& page, QWidget* tab, QLayout* layout) {
  auto* row = new QHBoxLayout;
  static_cast<QVBoxLayout*>(layout)->addLayout(row);
  auto* piLabel = new QLabel(QStringLiteral("PI &N,E:"), tab);
  page.piAt = new QLineEdit(tab);
  page.piAt->setObjectName(QStringLiteral("txtPiAt"));
  page.piAt->setAccessibleName(QStringLiteral("PI's northing and easting"));
  page.piAt->setPlaceholderText(QStringLiteral("5000,3000"));
  piLabel->setBuddy(page.piAt);
  page.piLabel = piLabel;
  auto* bearingLabel = new QLabel(QStringLiteral("&Bearing:"), tab);
  page.bearing = new QLineEdit(tab);
  page.bearing->setObjectName(QStringLiteral("txtBearing"));
  page.bearing->setAccessibleName(QStringLiteral("Back bearing"));
  page.bearing->setPlaceholderText(QStringLiteral("N45°30'E"));
  bearingLabel->setBuddy(page.bearing);
  for (QLineEdit* box : {page.piAt, page.bearing}) {
    box->setMaxLength(static_cast<int>(kBoxTextLimit));
  }
  page.turn = new QComboBox(tab);
  page.turn->setObjectName(QStringLiteral("cboTurn"));
  page.turn->setAccessibleName(QStringLiteral("Turn"));
  page.turn->addItems({QStringLiteral("right"), QStringLiteral("left")});
  row->addWidget(piLabel);
  row->addWidget(page.piAt, 1);
  row->addWidget(bearingLabel);
  row->addWidget(page.bearing, 1);
  auto* turnLabel = new QLabel(QStringLiteral("Turn:"), tab);
  turnLabel->setBuddy(page.turn);
  row->addWidget(turnLabel);
  row->addWidget(page.turn);
  auto* offsetsLabel = new QLabel(QStringLiteral("&Offsets:"), tab);
  page.offsets = new QLineEdit(tab);
  page.offsets->setObjectName(QStringLiteral("txtOffsets"));
  page.offsets->setAccessibleName(QStringLiteral("Offsets"));
  page.offsets->setPlaceholderText(QStringLiteral("-3.5,3.5"));
  page.offsets->setMaxLength(static_cast<int>(kBoxTextLimit));
  offsetsLabel->setBuddy(page.offsets);
  row->addWidget(offsetsLabel);
  row->addWidget(page.offsets, 1);
}

RoadPointsText LayoutWindow::pointsOf(const TablePage& page, std::string& piAt,
                                      std::string& bearing, std::string& offsets) const {
  piAt = toUtf8(page.piAt->text());
  bearing = toUtf8(page.bearing->text());
  offsets = toUtf8(page.offsets->text());
  return {piAt, bearing, page.turn->currentIndex() == 1 ? Turn::Left : Turn::Right, offsets};
}

void LayoutWindow::connectRoad(TablePage& page, std::size_t index) {
  connect(page.station, &QLineEdit::textEdited, this, [this, &page, index](const QString& text) {
    model_.editRoad(index, givenOf(page), toUtf8(text));
  });
  const auto chooseRoad = [this, &page, index] {
    model_.chooseRoad(index, givenOf(page), toUtf8(page.station->text()));
    refreshTable(page);
    refresh();
  };
  connect(page.station, &QLineEdit::editingFinished, this, chooseRoad);
  connect(page.given, &QComboBox::currentIndexChanged, this, chooseRoad);
  const auto editPoints = [this, &page, index] {
    std::string piAt;
    std::string bearing;
    std::string offsets;
    model_.editPoints(index, pointsOf(page, piAt, bearing, offsets));
  };
  const auto choosePoints = [this, &page, index] {
    std::string piAt;
    std::string bearing;
    std::string offsets;
    model_.choosePoints(index, pointsOf(page, piAt, bearing, offsets));
    refresh();
  };
  for (QLineEdit* box : {page.piAt, page.bearing, page.offsets}) {
    connect(box, &QLineEdit::textEdited, this, editPoints);
    connect(box, &QLineEdit::editingFinished, this, choosePoints);
  }
  connect(page.turn, &QComboBox::currentIndexChanged, this, choosePoints);
}

// A small window of its own: two knowns, their texts, the major arc, Solve.
void LayoutWindow::createOtherKnowns() {
  otherKnowns_ = new QDialog(this);
  otherKnowns_->setObjectName(QStringLiteral("dlgOtherKnowns"));
  otherKnowns_->setWindowTitle(QStringLiteral("Other Knowns"));
  auto* form = new QFormLayout(otherKnowns_);
  knownsForm_ = form;
  knownsFrom_ = new QComboBox(otherKnowns_);
  knownsFrom_->setObjectName(QStringLiteral("cboKnownsFrom"));
  knownsFrom_->setAccessibleName(QStringLiteral("Solve from"));
  knownsFrom_->addItems({QStringLiteral("Two knowns"), QStringLiteral("Angle from two bearings"),
                         QStringLiteral("Through three points")});
  connect(knownsFrom_, &QComboBox::currentIndexChanged, this, [this] { followKnownChoice(); });
  const auto known = [this](const char* name, const QString& accessible, int chosen) {
    auto* box = new QComboBox(otherKnowns_);
    box->setObjectName(QLatin1String(name));
    box->setAccessibleName(accessible);
    for (const Known k : kAllKnowns) box->addItem(QLatin1String(knownName(k)));
    box->setCurrentIndex(chosen);
    connect(box, &QComboBox::currentIndexChanged, this, [this] { followKnownChoice(); });
    return box;
  };
  const auto text = [this](const char* name, const QString& accessible) {
    auto* box = new QLineEdit(otherKnowns_);
    box->setObjectName(QLatin1String(name));
    box->setAccessibleName(accessible);
    box->setMaxLength(static_cast<int>(kBoxTextLimit));
    return box;
  };
  // Tangent and Angle to start with: the pair a road's plans give most.
  firstKnown_ = known("cboFirstKnown", QStringLiteral("First known"), 5);
  firstText_ = text("txtFirstKnown", QStringLiteral("First known's value"));
  secondKnown_ = known("cboSecondKnown", QStringLiteral("Second known"), 0);
  secondText_ = text("txtSecondKnown", QStringLiteral("Second known's value"));
  major_ = new QCheckBox(QStringLiteral("The &major arc"), otherKnowns_);
  major_->setObjectName(QStringLiteral("chkMajor"));
  backBearing_ = text("txtBackBearing", QStringLiteral("Back bearing"));
  backBearing_->setPlaceholderText(QStringLiteral("N45°30'E"));
  aheadBearing_ = text("txtAheadBearing", QStringLiteral("Ahead bearing"));
  aheadBearing_->setPlaceholderText(QStringLiteral("S80°30'E"));
  // The bearings give the angle: the one known is any other.
  directedKnown_ = new QComboBox(otherKnowns_);
  directedKnown_->setObjectName(QStringLiteral("cboDirectedKnown"));
  directedKnown_->setAccessibleName(QStringLiteral("Known with the bearings"));
  for (const Known k : kAllKnowns) {
    if (!isAngle(k)) directedKnown_->addItem(QLatin1String(knownName(k)), static_cast<int>(k));
  }
  directedKnown_->setCurrentIndex(directedKnown_->findText(QStringLiteral("Radius")));
  directedText_ = text("txtDirectedKnown", QStringLiteral("Known's value"));
  for (std::size_t i = 0; i < throughTexts_.size(); ++i) {
    throughTexts_[i] = text(qPrintable(QStringLiteral("txtThrough%1").arg(i + 1)),
                            QStringLiteral("Point %1's northing and easting").arg(i + 1));
  }
  solve_ = button(QStringLiteral("&Solve"), "cmdSolve", otherKnowns_);
  solve_->setDefault(true);
  arrangeOtherKnowns();
  followKnownChoice();
}

// The rows of Other Knowns, in the order Tab goes through them, and Solve.
void LayoutWindow::arrangeOtherKnowns() {
  QFormLayout* form = knownsForm_;
  form->addRow(QStringLiteral("&Give:"), knownsFrom_);
  form->addRow(QStringLiteral("&First:"), firstKnown_);
  form->addRow(QString(), firstText_);
  form->addRow(QStringLiteral("S&econd:"), secondKnown_);
  form->addRow(QString(), secondText_);
  form->addRow(major_);
  form->addRow(QStringLiteral("&Back bearing:"), backBearing_);
  form->addRow(QStringLiteral("&Ahead bearing:"), aheadBearing_);
  form->addRow(QStringLiteral("&Known:"), directedKnown_);
  form->addRow(QString(), directedText_);
  for (std::size_t i = 0; i < throughTexts_.size(); ++i) {
    form->addRow(QStringLiteral("Point &%1 N,E:").arg(i + 1), throughTexts_[i]);
  }
  form->addRow(solve_);
  connect(solve_, &QPushButton::clicked, this, [this] {
    switch (knownsFrom_->currentIndex()) {
      case 1:
        solveFromBearings();
        return;
      case 2:
        solveThroughPoints();
        return;
      default:
        solveOtherKnowns();
    }
  });
}

void LayoutWindow::openOtherKnowns() {
  otherKnowns_->show();
  otherKnowns_->raise();
  otherKnowns_->activateWindow();
  firstKnown_->setFocus();
}

// The major arc only where the pair has one.
void LayoutWindow::followKnownChoice() {
  if (!solve_) return;
  // Only the rows of the choice made are shown, and so reached by Tab.
  const int from = knownsFrom_->currentIndex();
  for (QWidget* box : {static_cast<QWidget*>(firstKnown_), static_cast<QWidget*>(firstText_),
                       static_cast<QWidget*>(secondKnown_), static_cast<QWidget*>(secondText_),
                       static_cast<QWidget*>(major_)}) {
    knownsForm_->setRowVisible(box, from == 0);
  }
  for (QWidget* box :
       {static_cast<QWidget*>(backBearing_), static_cast<QWidget*>(aheadBearing_),
        static_cast<QWidget*>(directedKnown_), static_cast<QWidget*>(directedText_)}) {
    knownsForm_->setRowVisible(box, from == 1);
  }
  for (QLineEdit* box : throughTexts_) knownsForm_->setRowVisible(box, from == 2);
  major_->setEnabled(hasMajorArc(kAllKnowns[firstKnown_->currentIndex()],
                                 kAllKnowns[secondKnown_->currentIndex()]));
}

// The two knowns solved as the page's Other knowns solves them; the arc that
// solved is laid out, the main window's boxes are not written.
void LayoutWindow::solveOtherKnowns() {
  const std::string first = toUtf8(firstText_->text());
  const std::string second = toUtf8(secondText_->text());
  const CurveRequest request{
      {kAllKnowns[firstKnown_->currentIndex()], first},
      {kAllKnowns[secondKnown_->currentIndex()], second},
      major_->isEnabled() && major_->isChecked() ? ArcChoice::Major : ArcChoice::Minor};
  const CurveSolve solve = solveCurve(request, {feetInches_, decimalMark_});
  if (solve.status == CurveStatus::Fault) {
    showFaultReport(otherKnowns_, fromUtf8(faultReport(solve.fault)));
    return;
  }
  for (const auto& [entry, reading] :
       {std::pair{request.first, solve.first}, std::pair{request.second, solve.second}}) {
    if (reading && reading->problem) {
      showInformation(otherKnowns_, fromUtf8(knownTextMessage(entry.known, *reading->problem)));
      return;
    }
  }
  if (solve.status == CurveStatus::Rejected) {
    showInformation(otherKnowns_, fromUtf8(pairRejectionMessage(*solve.rejection)));
    return;
  }
  showArc(solve.store, solve.given, feetInches_);
}

// The angle from the back and ahead bearings with one other known, as
// tolvane-calc --bearing and --ahead-bearing solve it.
void LayoutWindow::solveFromBearings() {
  const std::string backText = toUtf8(backBearing_->text());
  const std::string aheadText = toUtf8(aheadBearing_->text());
  const std::string otherText = toUtf8(directedText_->text());
  const Result<Bearing, BearingProblem> back = readBearing(backText, decimalMark_);
  if (!back) {
    showInformation(otherKnowns_, fromUtf8(bearingMessage(back.error(), BearingRole::Back)));
    return;
  }
  const Result<Bearing, BearingProblem> ahead = readBearing(aheadText, decimalMark_);
  if (!ahead) {
    showInformation(otherKnowns_, fromUtf8(bearingMessage(ahead.error(), BearingRole::Ahead)));
    return;
  }
  const TextStyle style{feetInches_, decimalMark_};
  const KnownEntry other{static_cast<Known>(directedKnown_->currentData().toInt()), otherText};
  const DirectedCurve directed =
      solveDirectedCurve({back->azimuth, ahead->azimuth, std::nullopt, std::nullopt}, other, style);
  if (directed.refusal) {
    showInformation(otherKnowns_, fromUtf8(directionRefusalMessage(*directed.refusal, style)));
    return;
  }
  const CurveSolve& solve = directed.solve;
  if (solve.status == CurveStatus::Fault) {
    showFaultReport(otherKnowns_, fromUtf8(faultReport(solve.fault)));
    return;
  }
  if (solve.second && solve.second->problem) {
    showInformation(otherKnowns_, fromUtf8(knownTextMessage(other.known, *solve.second->problem)));
    return;
  }
  if (solve.status == CurveStatus::Rejected) {
    showInformation(otherKnowns_, fromUtf8(pairRejectionMessage(*solve.rejection)));
    return;
  }
  layOut(solve.store, solve.given, feetInches_, directionLines(directed, style));
}

// The arc through three points, as tolvane-calc --through solves it.
void LayoutWindow::solveThroughPoints() {
  std::array<std::string, kThroughPointCount> texts;
  for (std::size_t i = 0; i < kThroughPointCount; ++i) texts[i] = toUtf8(throughTexts_[i]->text());
  const Result<ThroughPoints, ThroughTextFault> points =
      readThroughPoints({texts[0], texts[1], texts[2]}, decimalMark_);
  if (!points) {
    showInformation(otherKnowns_, fromUtf8(throughTextMessage(points.error())));
    return;
  }
  const ThroughSolve solve = solveThrough(*points);
  if (solve.status == CurveStatus::Fault) {
    showFaultReport(otherKnowns_, fromUtf8(faultReport(solve.fault)));
    return;
  }
  if (solve.rejection) {
    showInformation(otherKnowns_, fromUtf8(throughProblemMessage(*solve.rejection)));
    return;
  }
  showArc(solve.store, solve.given, feetInches_);
}

// Under the drawing, once Another Arc is pressed: the arc shown as the
// chain's first, a row for each arc added after it, and why the chain cannot
// be made. Hidden without a row, so that the window needs no more room.
QWidget* LayoutWindow::createChainPanel(QWidget* parent) {
  chainPanel_ = new QWidget(parent);
  chainPanel_->setObjectName(QStringLiteral("pnlChain"));
  auto* column = new QVBoxLayout(chainPanel_);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(2);
  firstArc_ = new QLabel(chainPanel_);
  firstArc_->setObjectName(QStringLiteral("lblFirstArc"));
  column->addWidget(firstArc_);
  chainRefusal_ = new QLabel(chainPanel_);
  chainRefusal_->setObjectName(QStringLiteral("lblChainRefusal"));
  chainRefusal_->setWordWrap(true);
  chainRefusal_->hide();
  column->addWidget(chainRefusal_);
  chainPanel_->hide();
  return chainPanel_;
}

// A row for one more arc: the same way as the one before it (compound) or
// the other way (reverse), and two knowns, Radius and Angle to start with.
void LayoutWindow::addChainArc() {
  if (chainRows_.size() + 1 >= kMostChainArcs) return;
  ChainRow arc;
  arc.row = new QWidget(chainPanel_);
  auto* line = new QHBoxLayout(arc.row);
  line->setContentsMargins(0, 0, 0, 0);
  arc.name = new QLabel(arc.row);
  arc.way = new QComboBox(arc.row);
  arc.way->addItems({QStringLiteral("Same way"), QStringLiteral("Other way")});
  arc.way->setItemData(0, QStringLiteral("A compound curve: the arcs join at a PCC"),
                       Qt::ToolTipRole);
  arc.way->setItemData(1, QStringLiteral("A reverse curve: the arcs join at a PRC"),
                       Qt::ToolTipRole);
  // The row stays within the window's width: the choices give up their
  // longest captions' room before the boxes do.
  const auto compact = [](QComboBox* box) {
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(6);
  };
  compact(arc.way);
  const auto known = [&arc, &compact](Known chosen) {
    auto* box = new QComboBox(arc.row);
    compact(box);
    for (const Known k : kAllKnowns) box->addItem(QLatin1String(knownName(k)));
    box->setCurrentIndex(static_cast<int>(
        std::find(std::begin(kAllKnowns), std::end(kAllKnowns), chosen) - std::begin(kAllKnowns)));
    return box;
  };
  const auto text = [&arc] {
    auto* box = new QLineEdit(arc.row);
    box->setMaxLength(static_cast<int>(kBoxTextLimit));
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QLatin1String(kValueRoom)) / 2 + 12);
    return box;
  };
  arc.firstKnown = known(Known::Radius);
  arc.firstText = text();
  arc.secondKnown = known(Known::Angle);
  arc.secondText = text();
  arc.remove = button(QStringLiteral("Remove"), "", arc.row);
  arc.remove->setAutoDefault(false);
  // As narrow as its caption, as the window's own buttons may be.
  arc.remove->setMinimumWidth(arc.remove->fontMetrics().horizontalAdvance(arc.remove->text()) +
                              kButtonSides);
  arc.remove->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  line->addWidget(arc.name);
  line->addWidget(arc.way);
  line->addWidget(arc.firstKnown);
  line->addWidget(arc.firstText, 1);
  line->addWidget(arc.secondKnown);
  line->addWidget(arc.secondText, 1);
  line->addWidget(arc.remove);
  // Before the refusal's line, so that Tab goes from row to row.
  static_cast<QVBoxLayout*>(chainPanel_->layout())
      ->insertWidget(static_cast<int>(chainRows_.size()) + 1, arc.row);
  chainPanel_->show();
  for (QComboBox* box : {arc.way, arc.firstKnown, arc.secondKnown}) {
    connect(box, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
  }
  for (QLineEdit* box : {arc.firstText, arc.secondText}) {
    connect(box, &QLineEdit::editingFinished, this, [this] { refresh(); });
  }
  QWidget* row = arc.row;
  connect(arc.remove, &QPushButton::clicked, this, [this, row] { removeChainArc(row); });
  // Tab goes through the rows in order, after the precision and before the tabs.
  QWidget* before =
      chainRows_.empty() ? static_cast<QWidget*>(fraction_) : chainRows_.back().remove;
  for (QWidget* next :
       {static_cast<QWidget*>(arc.way), static_cast<QWidget*>(arc.firstKnown),
        static_cast<QWidget*>(arc.firstText), static_cast<QWidget*>(arc.secondKnown),
        static_cast<QWidget*>(arc.secondText), static_cast<QWidget*>(arc.remove)}) {
    setTabOrder(before, next);
    before = next;
  }
  chainRows_.push_back(arc);
  nameChainRows();
  arc.row->show();
  arc.firstText->setFocus();
  anotherArc_->setEnabled(chainRows_.size() + 1 < kMostChainArcs);
}

void LayoutWindow::removeChainArc(QWidget* row) {
  const auto found = std::find_if(chainRows_.begin(), chainRows_.end(),
                                  [row](const ChainRow& arc) { return arc.row == row; });
  if (found == chainRows_.end()) return;
  chainRows_.erase(found);
  // Its own button is what is being clicked: the row goes once the click is done.
  row->hide();
  row->deleteLater();
  nameChainRows();
  chainPanel_->setVisible(!chainRows_.empty());
  anotherArc_->setEnabled(true);
  anotherArc_->setFocus();
  refresh();
}

// Each row named by its arc's number, the tests' names too (cboArcWay2, ...).
void LayoutWindow::nameChainRows() {
  for (std::size_t i = 0; i < chainRows_.size(); ++i) {
    const ChainRow& arc = chainRows_[i];
    const QString n = QString::number(i + 2);
    arc.row->setObjectName(QStringLiteral("pnlArc") + n);
    arc.name->setText(QStringLiteral("Arc %1:").arg(n));
    arc.way->setObjectName(QStringLiteral("cboArcWay") + n);
    arc.way->setAccessibleName(QStringLiteral("Arc %1's way").arg(n));
    arc.firstKnown->setObjectName(QStringLiteral("cboArcFirstKnown") + n);
    arc.firstKnown->setAccessibleName(QStringLiteral("Arc %1's first known").arg(n));
    arc.firstText->setObjectName(QStringLiteral("txtArcFirstKnown") + n);
    arc.firstText->setAccessibleName(QStringLiteral("Arc %1's first known's value").arg(n));
    arc.secondKnown->setObjectName(QStringLiteral("cboArcSecondKnown") + n);
    arc.secondKnown->setAccessibleName(QStringLiteral("Arc %1's second known").arg(n));
    arc.secondText->setObjectName(QStringLiteral("txtArcSecondKnown") + n);
    arc.secondText->setAccessibleName(QStringLiteral("Arc %1's second known's value").arg(n));
    arc.remove->setObjectName(QStringLiteral("cmdRemoveArc") + n);
    arc.remove->setAccessibleName(QStringLiteral("Remove arc %1").arg(n));
  }
}

// The rows typed, up to the first that is not, solved after the arc shown.
void LayoutWindow::solveChainRows() {
  chainTexts_.clear();
  chainRequests_.clear();
  chain_.reset();
  if (!arc_) return;
  chainTexts_.reserve(2 * chainRows_.size());
  for (const ChainRow& arc : chainRows_) {
    chainTexts_.push_back(toUtf8(arc.firstText->text()));
    chainTexts_.push_back(toUtf8(arc.secondText->text()));
  }
  for (std::size_t i = 0; i < chainRows_.size(); ++i) {
    const ChainRow& arc = chainRows_[i];
    const ChainArcRequest request{
        {{kAllKnowns[arc.firstKnown->currentIndex()], chainTexts_[2 * i]},
         {kAllKnowns[arc.secondKnown->currentIndex()], chainTexts_[2 * i + 1]}},
        arc.way->currentIndex() == 1 ? ChainLink::Other : ChainLink::Same};
    if (!chainArcTyped(request)) break;
    chainRequests_.push_back(request);
  }
  if (chainRequests_.empty()) return;
  chain_ = solveChainAfter(*arc_, knowns_, chainRequests_, style());
}

// A chain has no stakeout of its own, and its Stations tab's N,E is the
// point its station names.
void LayoutWindow::followChainTabs() {
  for (std::size_t i = 0; i < tables_.size(); ++i) {
    TablePage& page = tables_[i];
    const bool shown = !chain_ || !chainShown_.refusal.empty() || i >= chainShown_.tabs.size() ||
                       chainShown_.tabs[i].shown;
    tabs_->setTabVisible(static_cast<int>(i), shown);
    if (!page.piLabel) continue;
    const bool pc = chain_ && givenOf(page) == StationGiven::Pc;
    page.piLabel->setText(pc ? QStringLiteral("PC &N,E:") : QStringLiteral("PI &N,E:"));
    page.piAt->setAccessibleName(pc ? QStringLiteral("PC's northing and easting")
                                    : QStringLiteral("PI's northing and easting"));
    page.piAt->setPlaceholderText(pc ? QStringLiteral("1000,1000") : QStringLiteral("5000,3000"));
    // Offsets typed for a chain would lay nothing: the box is shut and says why.
    const QString noOffsets = chain_ ? QString::fromUtf8(kChainTakesNoOffsets) : QString();
    page.offsets->setEnabled(!chain_);
    page.offsets->setToolTip(noOffsets);
    page.offsets->setAccessibleDescription(noOffsets);
  }
}

// The chain's table for the tab, each setup's line in a row across it.
void LayoutWindow::showChainTable(TablePage& page) {
  const LayoutTableView& view = viewOf(page);
  if (!view.message.empty()) {
    page.needs.clear();
    page.model->setTable({});
    page.message->setText(fromUtf8(view.message));
    page.stack->setCurrentWidget(page.message);
    return;
  }
  const std::vector<ChainSetup>& setups = chainShown_.tabs[indexOf(page)].setups;
  page.model->setTable(withSetupLines(view.table, setups));
  for (std::size_t k = 0; k < setups.size(); ++k) {
    page.view->setSpan(static_cast<int>(setups[k].firstRow + k), 0, 1,
                       static_cast<int>(view.table.columns()));
  }
  measureColumns(page);
  fitColumns(page);
  fitTableHeight(page);
  page.stack->setCurrentWidget(page.view);
}

const LayoutTableView& LayoutWindow::viewOf(const TablePage& page) const {
  if (!chain_) return shownOf(page);
  const std::size_t index = indexOf(page);
  if (!chainShown_.refusal.empty() || index >= chainShown_.tabs.size()) return chainRefused_;
  return chainShown_.tabs[index].view;
}

void LayoutWindow::showArc(const std::optional<QuantityStore>& arc, const GivenKnowns& knowns,
                           bool feetInches) {
  layOut(arc, knowns, feetInches, {});
}

void LayoutWindow::layOut(const std::optional<QuantityStore>& arc, const GivenKnowns& knowns,
                          bool feetInches, std::vector<NamedText> directions) {
  directions_ = std::move(directions);
  arc_ = arc;
  knowns_ = knowns;
  feetInches_ = feetInches;
  follow();
  refresh();
}

void LayoutWindow::showFormat(bool feetInches) {
  feetInches_ = feetInches;
  follow();
  refresh();
}

// The model follows the arc and style shown, the Step boxes as it rewrites them.
void LayoutWindow::follow() {
  for (const std::size_t index : model_.show(arc_, knowns_, style())) {
    setStep(tables_[index], fromUtf8(model_.tab(index).step.text));
  }
}

std::size_t LayoutWindow::indexOf(const TablePage& page) const {
  return static_cast<std::size_t>(&page - tables_.data());
}

const LayoutTableView& LayoutWindow::shownOf(const TablePage& page) const {
  return model_.tab(indexOf(page)).view;
}

StationGiven LayoutWindow::givenOf(const TablePage& page) const {
  return page.given->currentIndex() == 1 ? StationGiven::Pi : StationGiven::Pc;
}

void LayoutWindow::choosePrecision() {
  const Precision chosen = chosenPrecision(decimals_->value(), fraction_->currentData().toInt());
  if (chosen == precision_) return;
  precision_ = chosen;
  QSettings settings(programId());
  settings.setValue(kDecimalsKey, decimals_->value());
  settings.setValue(kFractionKey, precision_.fraction);
  follow();
  refresh();
}

void LayoutWindow::refresh() {
  contents_->setCurrentIndex(arc_ ? 1 : 0);
  solveChainRows();
  chainShown_ =
      chain_ ? chainLayout(*chain_, chainRequests_, model_.tabs(), style()) : ChainLayout{};
  chainRefused_ = {};
  chainRefused_.message = chainShown_.refusal;
  chainRefusal_->setText(fromUtf8(chainShown_.refusal));
  chainRefusal_->setVisible(!chainShown_.refusal.empty());
  followChainTabs();
  if (!chain_) {
    drawing_->showArc(arc_, style());
  } else if (chainShown_.refusal.empty()) {
    drawing_->showChain(chain_, style());
  } else {
    drawing_->showArc(std::nullopt, style());
  }
  if (arc_) {
    const auto& first = layoutDataRows(*arc_, knowns_, style());
    firstArc_->setText(QStringLiteral("Arc 1: Radius %1, Angle %2")
                           .arg(fromUtf8(std::string(withoutLeadingBlanks(first[2].text))),
                                fromUtf8(std::string(withoutLeadingBlanks(first[0].text)))));
    if (chain_) {
      showCurveData(chainShown_.sections);
    } else {
      const auto dataRows = layoutDataRows(*arc_, knowns_, style());
      // Under the curve data, the road's stations and points, as --more with
      // the road's options writes them.
      std::vector<NamedText> rows(dataRows.begin(), dataRows.end());
      rows.insert(rows.end(), directions_.begin(), directions_.end());
      for (const TablePage& page : tables_) {
        if (!page.station) continue;
        const std::vector<NamedText>& road = shownOf(page).roadRows;
        rows.insert(rows.end(), road.begin(), road.end());
      }
      std::vector<ChainLine> lines;
      lines.reserve(rows.size());
      for (NamedText& row : rows) lines.push_back({row.name, std::move(row.text)});
      showCurveData({{std::string(), std::move(lines)}});
    }
    for (TablePage& page : tables_) showTableOf(page);
  }
  updateButtons();
}

// The rows under their sections' titles, each title across both columns.
void LayoutWindow::showCurveData(const std::vector<ChainDataSection>& sections) {
  curveData_->clearSpans();
  int count = 0;
  for (const ChainDataSection& section : sections) {
    count += static_cast<int>(section.rows.size()) + (section.title.empty() ? 0 : 1);
  }
  curveData_->setRowCount(count);
  const QFontMetrics metrics(curveData_->font());
  // What an item view keeps on each side of a cell's text.
  const int sides =
      2 * (curveData_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, curveData_) + 1);
  int row = 0;
  for (const ChainDataSection& section : sections) {
    if (!section.title.empty()) {
      auto* title = new QTableWidgetItem(fromUtf8(section.title));
      QFont bold = curveData_->font();
      bold.setBold(true);
      title->setFont(bold);
      curveData_->setItem(row, 0, title);
      curveData_->setItem(row, 1, new QTableWidgetItem());
      curveData_->setSpan(row, 0, 1, 2);
      ++row;
    }
    for (const ChainLine& named : section.rows) {
      const QString text = fromUtf8(std::string(withoutLeadingBlanks(named.text)));
      auto* name = new QTableWidgetItem(fromUtf8(named.name));
      auto* value = new QTableWidgetItem(text);
      value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // A value cut short is read whole in its tool tip. Cut here: the view
      // cuts "9.99999999999486198E19" to "9.…".
      const int room = curveData_->columnWidth(1) - sides;
      if (metrics.horizontalAdvance(text) > room) {
        value->setText(metrics.elidedText(text, Qt::ElideRight, room));
        value->setToolTip(text);
        value->setData(Qt::AccessibleTextRole, text);
      }
      curveData_->setItem(row, 0, name);
      curveData_->setItem(row, 1, value);
      ++row;
    }
  }
}

// A chain's tables are made with the chain's, from the model's boxes.
void LayoutWindow::refreshTable(TablePage& page) {
  if (chain_) {
    refresh();
    return;
  }
  showTableOf(page);
}

// Shows the table the model made for the tab, or its message.
void LayoutWindow::showTableOf(TablePage& page) {
  if (!arc_) return;
  page.view->clearSpans();
  if (chain_) {
    showChainTable(page);
    return;
  }
  const LayoutTableView& view = shownOf(page);
  if (view.message.empty()) {
    page.model->setTable(view.table);
    measureColumns(page);
    fitColumns(page);
    fitTableHeight(page);
    page.stack->setCurrentWidget(page.view);
  } else {
    page.needs.clear();
    page.model->setTable({});
    page.message->setText(fromUtf8(view.message));
    page.stack->setCurrentWidget(page.message);
  }
}

void LayoutWindow::setStep(TablePage& page, const QString& text) {
  page.step->setText(text);
  // setText leaves the caret at the end, and the box scrolled to show it.
  page.step->setCursorPosition(0);
}

// What the shown table's columns need, the margins the view and its header
// keep around a text included; the window's titles do not wrap.
void LayoutWindow::measureColumns(TablePage& page) {
  QTableView* view = page.view;
  page.needs = columnNeeds(viewOf(page).table, QFontMetricsF(view->horizontalHeader()->font()),
                           QFontMetricsF(view->font()));
  const int sides =
      2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
  for (std::size_t column = 0; column < page.needs.size(); ++column) {
    ColumnNeed& need = page.needs[column];
    need.cells += sides;
    need.title = std::max<double>(
        need.title, view->horizontalHeader()->sectionSizeHint(static_cast<int>(column)));
    need.titleWord = need.title;
  }
}

// Each column as wide as its title and its widest text, with room to spare
// while the view has it, the columns across the view's whole width;
// narrower, the room to spare goes first.
void LayoutWindow::fitColumns(TablePage& page) {
  const int room = page.view->viewport()->width();
  const std::vector<double> widths = tolvane::fitColumns(page.needs, room, kViewPadding, true);
  const bool filled = std::accumulate(widths.begin(), widths.end(), 0.0) <= room + 0.5;
  int used = 0;
  for (std::size_t column = 0; column < widths.size(); ++column) {
    // Rounded down, so that columns that fill the room do not pass it; the
    // last takes the pixels that rounding leaves.
    int width = static_cast<int>(std::floor(widths[column]));
    if (filled && column + 1 == widths.size()) width = std::max(width, room - used);
    page.view->setColumnWidth(static_cast<int>(column), width);
    used += width;
  }
}

// The titles, the least rows and a horizontal scroll bar, which a long value
// may bring.
void LayoutWindow::fitTableHeight(TablePage& page) {
  QTableView* view = page.view;
  const int titles = std::max(view->horizontalHeader()->sizeHint().height(),
                              view->horizontalHeader()->fontMetrics().height() + 8);
  const int scrollBar = view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
  // A road's two rows stand above its table: the tab as a whole needs no
  // more room than the others, so the window still fits a small screen.
  const int stationRow =
      page.station ? page.station->sizeHint().height() + page.piAt->sizeHint().height() : 0;
  view->setMinimumHeight(titles + kLeastTableRows * view->verticalHeader()->defaultSectionSize() +
                         2 * view->frameWidth() + scrollBar - stationRow);
}

// Everything measured from the font, and only from it: the rows' height, the
// curve data's columns, the step box and the tables' least height.
void LayoutWindow::fitToFont() {
  // A narrow window may shrink its buttons to their captions, below the
  // style's least width, so that it still fits beside the main window.
  for (QPushButton* b : {copy_, saveCsv_, savePicture_, print_, preview_, fullSize_, export_,
                         otherKnownsButton_, anotherArc_, close_}) {
    const QString caption = QString(b->text()).remove(QLatin1Char('&'));
    const int indicator =
        b->menu() ? b->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, b) : 0;
    b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    b->setMinimumWidth(b->fontMetrics().horizontalAdvance(caption) + indicator + kButtonSides);
  }
  compactRows(curveData_);
  const QFontMetrics metrics(curveData_->font());
  const int padding = 12;
  int names = 0;
  for (const NamedText& row : layoutDataRows(QuantityStore(), style())) {
    names = std::max(names, metrics.horizontalAdvance(QString::fromLatin1(row.name)));
  }
  // The road's rows too, "Forward bearing" the widest.
  names = std::max(names, metrics.horizontalAdvance(QStringLiteral("Forward bearing")));
  curveData_->setColumnWidth(0, names + padding);
  curveData_->setColumnWidth(1, metrics.horizontalAdvance(QLatin1String(kValueRoom)) + padding);
  // One row in sight at least, the precision under it: a window narrow
  // enough for two rows of buttons still fits a short screen (1280 x 800 at
  // twice the scale).
  curveData_->setMinimumHeight(curveData_->verticalHeader()->defaultSectionSize() +
                               2 * curveData_->frameWidth());
  // Room for a scroll bar, which a short window needs.
  curveData_->setFixedWidth(
      curveData_->columnWidth(0) + curveData_->columnWidth(1) + 2 * curveData_->frameWidth() +
      curveData_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, curveData_));
  for (TablePage& page : tables_) {
    compactRows(page.view);
    const QFontMetrics stepMetrics(page.step->font());
    page.step->setMinimumWidth(stepMetrics.horizontalAdvance(QLatin1String(kStepRoom)) + 16);
    fitTableHeight(page);
    if (!page.needs.empty()) {
      measureColumns(page);
      fitColumns(page);
    }
  }
}

// Rows are alternated only where the scheme's alternate colour keeps the text
// readable; some schemes' is nearly as dark as their text.
void LayoutWindow::followPalette() {
  const bool alternate = alternateRowsRead(palette());
  curveData_->setAlternatingRowColors(alternate);
  for (TablePage& page : tables_) page.view->setAlternatingRowColors(alternate);
}

void LayoutWindow::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (tables_.size() < layoutTables().size()) return;  // the controls are being made
  switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
      fitToFont();
      refresh();
      break;
    case QEvent::PaletteChange:
      followPalette();
      break;
    default:
      break;
  }
}

bool LayoutWindow::eventFilter(QObject* watched, QEvent* event) {
  for (TablePage& page : tables_) {
    // Events come while the page is being made.
    if (page.view && watched == page.view->viewport() && event->type() == QEvent::Resize) {
      fitColumns(page);
    } else if (watched == page.step && event->type() == QEvent::FocusIn) {
      // Tab selects the whole step; the box still shows its start.
      QTimer::singleShot(0, page.step, [step = page.step] {
        if (step->hasSelectedText() && step->selectedText() == step->text()) {
          step->setSelection(static_cast<int>(step->text().size()),
                             -static_cast<int>(step->text().size()));
        }
      });
    }
  }
  return QDialog::eventFilter(watched, event);
}

void LayoutWindow::updateButtons() {
  fraction_->setEnabled(feetInches_);
  const bool table = arc_ && hasTable(viewOf(visibleTable()));
  copy_->setEnabled(table);
  saveCsv_->setEnabled(table);
  savePicture_->setEnabled(arc_.has_value());
  // The pages print the table: a tab that says why it has none prints nothing.
  print_->setEnabled(table);
  printOnDrawing_->setEnabled(table);
  preview_->setEnabled(table);
  const bool drawn = arc_ && chainShown_.refusal.empty();
  savePicture_->setEnabled(drawn);
  fullSize_->setEnabled(drawn);
  export_->setEnabled(arc_.has_value());
  printFullSize_->setEnabled(drawn);
  saveFullSize_->setEnabled(drawn);
  // Feet-inches lengths are drawn in feet.
  units_->setEnabled(!feetInches_);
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
  const TablePage& page = visibleTable();
  const TextTable copied =
      chain_ ? withSetupLines(viewOf(page).table, chainShown_.tabs[indexOf(page)].setups)
             : shownOf(page).table;
  QGuiApplication::clipboard()->setText(fromUtf8(tableText(copied, TableForm::TabSeparated)));
}

Result<void, ExportFailure> LayoutWindow::saveCsv(const QString& path) const {
  const TablePage& page = visibleTable();
  const LayoutTableView& view = viewOf(page);
  if (!arc_ || !view.step || !view.message.empty()) {
    return fail(ExportProblem::NoTable);
  }
  if (chain_) {
    const std::string csv = chainCsv(*chain_, chainShown_.placed.value_or(PlacedChain{}), page.kind,
                                     *view.step, style());
    if (csv.empty()) return fail(ExportProblem::NoTable);
    const Result<void, SaveError> done =
        saveWholeFile(path, QByteArray(csv.data(), static_cast<qsizetype>(csv.size())));
    if (!done) return fail(done.error());
    return {};
  }
  const TableRoad* road = view.road ? &*view.road : nullptr;
  const std::string csv = layoutCsv(*arc_, page.kind, *view.step, feetInches_, road, precision_);
  const Result<void, SaveError> done =
      saveWholeFile(path, QByteArray(csv.data(), static_cast<qsizetype>(csv.size())));
  if (!done) return fail(done.error());
  return {};
}

Result<void, ExportFailure> LayoutWindow::savePicture(const QString& path) const {
  if (!arc_) return fail(ExportProblem::NoArc);
  if (chain_) {
    if (!chainShown_.refusal.empty()) return fail(ExportProblem::NoArc);
    return tolvane::savePicture(path, savedChainPicture(*chain_, style()));
  }
  return tolvane::savePicture(path, *arc_, style());
}

bool LayoutWindow::printPages(QPagedPaintDevice& device, PageRange range) const {
  if (!arc_) return false;
  const TablePage& page = visibleTable();
  const QString table = tabs_->tabText(tabs_->currentIndex());
  const QString caption =
      page.station
          ? QStringLiteral("%1 from the %2 at %3, interval %4")
                .arg(table, page.given->currentText(), page.station->text(), page.step->text())
          : QStringLiteral("%1, step %2").arg(table, page.step->text());
  const LayoutTableView& shown = viewOf(page);
  LayoutPage content;
  content.rows = layoutDataRows(*arc_, knowns_, style());
  content.arc = *arc_;
  content.style = style();
  content.caption = caption;
  content.table = shown.table;
  content.message = fromUtf8(shown.message);
  if (chain_ && chainShown_.refusal.empty()) {
    content.chain = chain_;
    content.sections = chainShown_.sections;
    content.setups = chainShown_.tabs[indexOf(page)].setups;
  }
  return paintLayoutPages(device, content, range);
}

QString LayoutWindow::suggestedPath(const char* extension) const {
  // Each table's CSV has a name of its own: one never replaces another. A
  // chain's files are named after all its arcs.
  const bool csv = std::string_view(extension) == "csv";
  const std::string name = chain_ ? (csv ? chainCsvFileName(chain_->arcs, visibleTable().kind)
                                         : chainFileName(chain_->arcs, extension))
                                  : (csv ? offeredCsvFileName(arc_, visibleTable().kind)
                                         : offeredFileName(arc_, extension));
  QString folder = QSettings(programId()).value(kFolderKey).toString();
  if (folder.isEmpty() || !QDir(folder).exists()) {
    folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  }
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  return QDir(folder).filePath(fromUtf8(name));
}

void LayoutWindow::chooseCsvFile() {
  const QString path =
      chooseFile(this, QStringLiteral("Save CSV"), suggestedPath("csv"),
                 {QStringLiteral("CSV files (*.csv)"), QStringLiteral("All files (*)")},
                 {QStringLiteral("csv"), QStringLiteral("csv")})
          .path;
  if (!path.isEmpty()) saved(path, saveCsv(path));
}

void LayoutWindow::choosePictureFile() {
  const QStringList suffixes{QStringLiteral("svg"), QStringLiteral("pdf"), QStringLiteral("png")};
  QString path =
      chooseFile(this, QStringLiteral("Save Picture"), suggestedPath("svg"),
                 {QStringLiteral("SVG pictures (*.svg)"), QStringLiteral("PDF documents (*.pdf)"),
                  QStringLiteral("PNG images (*.png)")},
                 suffixes)
          .path;
  if (path.isEmpty()) return;
  saved(path, savePicture(path));
}

Result<void, ExportFailure> LayoutWindow::saveExchangeFile(const QString& path, ExchangeFile file,
                                                           PointsOrder order) const {
  ExchangeChoices choices;
  choices.order = order;
  choices.templateUnit = unit_;
  choices.clock = exchangeClock();
  const Result<std::string, ExchangeFileRefused> text =
      chain_ ? chainLayoutExchangeFile(*chain_, chainShown_, model_.tabs(), style(), file, choices)
             : layoutExchangeFile(model_, file, choices);
  if (!text) return fail(text.error());
  const Result<void, SaveError> done =
      saveWholeFile(path, QByteArray(text->data(), static_cast<qsizetype>(text->size())));
  if (!done) return fail(done.error());
  return {};
}

QString LayoutWindow::suggestedExchangePath(ExchangeFile file) const {
  return QFileInfo(suggestedPath(describe(file).extension))
      .dir()
      .filePath(
          fromUtf8(chain_ ? exchangeFileName(chain_->arcs, file) : exchangeFileName(arc_, file)));
}

// Points go in either order data collectors import; the file type says which.
void LayoutWindow::chooseExchangeFile(ExchangeFile file) {
  const ExchangeFileDescription& description = describe(file);
  QStringList filters;
  QStringList suffixes;
  if (file == ExchangeFile::Points) {
    for (const PointsOrder order : kPointsOrders) {
      filters
          << QStringLiteral("CSV points, %1 (*.csv)").arg(QLatin1String(pointsOrderName(order)));
      suffixes << QLatin1String(description.extension);
    }
  } else {
    filters << QString::fromUtf8(description.filter);
    suffixes << QLatin1String(description.extension);
  }
  filters << QStringLiteral("All files (*)");
  suffixes << QLatin1String(description.extension);
  const ChosenFile chosen = chooseFile(this, QString::fromUtf8(description.title),
                                       suggestedExchangePath(file), filters, suffixes);
  if (chosen.path.isEmpty()) return;
  const PointsOrder order =
      file == ExchangeFile::Points && chosen.filter == 1 ? PointsOrder::Penzd : PointsOrder::Pnezd;
  saved(chosen.path, saveExchangeFile(chosen.path, file, order));
}

void LayoutWindow::print() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QStringLiteral("Tolvane Layout"));
  QPrintDialog dialog(&printer, this);
  dialog.setObjectName(QStringLiteral("dlgPrint"));
  // Print to File offers the file a save dialog would: the arc's name in the
  // folder of the last save. Qt's own offer is "Tolvane Layout.pdf" at home.
  if (auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"))) {
    file->setText(QDir::toNativeSeparators(suggestedPath("pdf")));
  }
  if (dialog.exec() != QDialog::Accepted) return;
  // The pages the dialog's range names, or all.
  PageRange range;
  if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
    range = {static_cast<std::size_t>(printer.fromPage()),
             static_cast<std::size_t>(printer.toPage())};
  }
  if (!printPages(printer, range)) {
    report(QStringLiteral("The pages could not be printed."));
    return;
  }
  // A file printed to is a file saved: the next dialog starts in its folder.
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
    saved(printer.outputFileName(), {});
  }
}

Result<FullSizeSheets, TemplateRefusal> LayoutWindow::fullSizeSheets(PaperSize paper) const {
  if (!arc_) return fail(TemplateRefusal{TemplateProblem::NothingToDraw});
  if (chain_) {
    if (!chainShown_.refusal.empty()) return fail(TemplateRefusal{TemplateProblem::NothingToDraw});
    // The ticks of the Ordinates tab, at the step it shows.
    std::optional<Real48> step;
    for (const TablePage& page : tables_) {
      if (page.kind == LayoutTable::Ordinates && viewOf(page).message.empty()) {
        step = viewOf(page).step;
      }
    }
    Result<FullSizeTemplate, TemplateRefusal> tiled =
        chainFullSizeTemplate(*chain_, style(), unit_, paper, step);
    if (!tiled) return fail(tiled.error());
    FullSizeSheets sheets{std::move(*tiled), layoutDataRows(*arc_, knowns_, style())};
    // Each arc's radius and angle under its title, then the whole length.
    for (const ChainDataSection& section : chainShown_.sections) {
      const bool arc = &section != &chainShown_.sections.back();
      if (arc) sheets.chainRows.push_back({section.title, std::string()});
      for (const ChainLine& row : section.rows) {
        if (arc ? row.name == "Radius" || row.name == "Angle" : row.name == "Whole length") {
          sheets.chainRows.push_back(row);
        }
      }
    }
    return sheets;
  }
  // The ordinate stations of the Ordinates tab, at the step it shows.
  std::optional<Real48> step;
  for (const TablePage& page : tables_) {
    if (page.kind == LayoutTable::Ordinates && shownOf(page).message.empty()) {
      step = shownOf(page).step;
    }
  }
  Result<FullSizeTemplate, TemplateRefusal> tiled =
      fullSizeTemplate(*arc_, style(), unit_, paper, step);
  if (!tiled) return fail(tiled.error());
  return FullSizeSheets{std::move(*tiled), layoutDataRows(*arc_, knowns_, style())};
}

Result<void, ExportFailure> LayoutWindow::saveFullSizePdf(const QString& path,
                                                          QPageSize::PageSizeId paper) const {
  const Result<FullSizeSheets, TemplateRefusal> sheets = fullSizeSheets(pdfPrintableArea(paper));
  if (!sheets) return fail(sheets.error());
  return tolvane::saveFullSizePdf(path, *sheets, paper);
}

// Says how many sheets it takes, or why it cannot be made; true to go on.
bool LayoutWindow::confirmSheets(const Result<FullSizeSheets, TemplateRefusal>& sheets,
                                 const QString& paper, const QString& action) {
  if (!sheets) {
    report(refusalText(sheets.error()));
    return false;
  }
  QMessageBox box(QMessageBox::Question, windowTitle(),
                  sheetCountText(sheets->tiled.sheets.size(), paper), QMessageBox::NoButton, this);
  box.setObjectName(QStringLiteral("msgFullSizeSheets"));
  QPushButton* go = box.addButton(action, QMessageBox::AcceptRole);
  box.addButton(QMessageBox::Cancel);
  box.setDefaultButton(go);
  box.exec();
  return box.clickedButton() == go;
}

void LayoutWindow::printFullSize() {
  if (!arc_) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QStringLiteral("Tolvane full-size template"));
  QPrintDialog dialog(&printer, this);
  dialog.setObjectName(QStringLiteral("dlgPrintFullSize"));
  if (dialog.exec() != QDialog::Accepted) return;
  const Result<FullSizeSheets, TemplateRefusal> sheets = fullSizeSheets(printableArea(printer));
  if (!confirmSheets(sheets, paperName(printer.pageLayout().pageSize()), QStringLiteral("Print"))) {
    return;
  }
  if (!paintFullSize(printer, *sheets)) report(QStringLiteral("The sheets could not be printed."));
}

void LayoutWindow::chooseFullSizePdf() {
  if (!arc_) return;
  // The locale's paper first, and only the papers the template can be made
  // on: one it cannot be made on at all is refused before the file dialog.
  std::vector<QPageSize::PageSizeId> papers{QPageSize::A4, QPageSize::Letter};
  if (localPaper() == QPageSize::Letter) std::swap(papers[0], papers[1]);
  std::optional<TemplateRefusal> refused;
  for (auto paper = papers.begin(); paper != papers.end();) {
    const Result<std::size_t, TemplateRefusal> counted =
        chain_ ? chainFullSizeSheetCount(*chain_, style(), unit_, pdfPrintableArea(*paper))
               : fullSizeSheetCount(*arc_, style(), unit_, pdfPrintableArea(*paper));
    if (counted) {
      ++paper;
      continue;
    }
    if (!refused) refused = counted.error();
    paper = papers.erase(paper);
  }
  if (papers.empty()) {
    report(refusalText(*refused));
    return;
  }
  QStringList filters;
  for (const QPageSize::PageSizeId paper : papers) {
    filters << QStringLiteral("PDF on %1 paper (*.pdf)").arg(QPageSize(paper).name());
  }
  const ChosenFile chosen =
      chooseFile(this, QStringLiteral("Save Full-Size PDF"), suggestedPath("pdf"), filters,
                 QStringList(filters.size(), QStringLiteral("pdf")));
  if (chosen.path.isEmpty()) return;
  const QPageSize::PageSizeId paper = papers[static_cast<std::size_t>(chosen.filter)];
  const Result<FullSizeSheets, TemplateRefusal> sheets = fullSizeSheets(pdfPrintableArea(paper));
  if (!confirmSheets(sheets, QPageSize(paper).name(), QStringLiteral("Save"))) return;
  saved(chosen.path, tolvane::saveFullSizePdf(chosen.path, *sheets, paper));
}

void LayoutWindow::preview() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QStringLiteral("Tolvane Layout"));
  QPrintPreviewDialog dialog(&printer, this);
  dialog.setObjectName(QStringLiteral("dlgPrintPreview"));
  connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
          [this](QPrinter* shown) { printPages(*shown); });
  dialog.exec();
}

// The next save dialog starts where this one saved, in this run and the next.
void LayoutWindow::saved(const QString& path, const Result<void, ExportFailure>& done) {
  if (done) {
    QSettings(programId()).setValue(kFolderKey, QFileInfo(path).absolutePath());
    return;
  }
  report(exportFailureText(path, done.error()));
}

void LayoutWindow::report(const QString& problem) {
  if (problem.isEmpty()) return;
  QMessageBox::warning(this, windowTitle(), problem);
}

void LayoutWindow::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) {
    place();
    // The window manager's frame is known only once it has mapped the
    // window, which may leave the title bar past the screen's edge.
    for (const int wait : kFramedAfter) QTimer::singleShot(wait, this, [this] { keepOnScreen(); });
  }
  QDialog::showEvent(event);
}

// A larger desktop font may make it grow past the screen's edge: it moves
// back in too.
void LayoutWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  keepOnScreen();
}

void LayoutWindow::keepOnScreen() {
  if (!isVisible()) return;
  const ScreenRect area = screenRect(screen()->availableGeometry());
  const ScreenRect outer = screenRect(frameGeometry());
  const ScreenRect inside = fitInside(area, outer, screenSize(minimumSize()));
  if (inside.width < outer.width || inside.height < outer.height) {
    resize(size() - QSize(outer.width - inside.width, outer.height - inside.height));
  }
  if (inside.x != outer.x || inside.y != outer.y) move(inside.x, inside.y);
}

void LayoutWindow::hideEvent(QHideEvent* event) {
  if (!event->spontaneous()) rememberPlace();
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

// Where the user left it, in this run or the last, brought back onto a
// screen; the first time, beside the main window.
void LayoutWindow::place() {
  const QWidget* owner = parentWidget();
  if (layout()) layout()->activate();
  const QSettings settings(programId());
  const QRect remembered = settings.value(kPlaceKey).toRect();
  const QRect rememberedClient = settings.value(kClientKey).toRect();
  // This window's own frame: Qt keeps the last one it was framed with while it
  // is hidden, when the window manager no longer tells it; before it is first
  // framed, the one it had when it was left, else the main window's. Another
  // window's frame may differ (openbox gives this one a handle 4 pixels high),
  // and counted with it the window would grow each time it opens.
  QMargins frame = marginsBetween(frameGeometry(), geometry());
  if (frame.isNull() && windowHandle()) frame = windowHandle()->frameMargins();
  if (frame.isNull() && remembered.contains(rememberedClient)) {
    frame = marginsBetween(remembered, rememberedClient);
  }
  if (frame.isNull() && owner && owner->windowHandle()) {
    frame = owner->windowHandle()->frameMargins();
  }
  const QSize least = minimumSize().grownBy(frame);
  QScreen* screen = remembered.isValid() ? QGuiApplication::screenAt(remembered.center()) : nullptr;
  if (!screen) screen = owner ? owner->screen() : this->screen();
  const ScreenRect area = screenRect(screen->availableGeometry());
  ScreenRect outer;
  if (remembered.isValid()) {
    outer = fitInside(area, screenRect(remembered), screenSize(least));
    // The main window starts centred each run: it goes aside from where
    // this one was left.
    if (owner) {
      const ScreenRect ownerFrame = screenRect(owner->frameGeometry());
      const ScreenRect clear = ownerClearOf(area, outer, ownerFrame, kBesideGap);
      if (!(clear == ownerFrame)) parentWidget()->move(clear.x, clear.y);
    }
  } else if (owner) {
    const BesideRules rules{kBesideGap, narrowestBeside() + frame.left() + frame.right()};
    const ScreenRect ownerFrame = screenRect(owner->frameGeometry());
    // As tall as the curve data's rows ask, where the screen has the height.
    const QSize wanted = size().expandedTo(QSize(0, sizeHint().height())).grownBy(frame);
    const SharedPlaces places =
        placeClearOf(area, ownerFrame, screenSize(wanted), screenSize(least), rules);
    outer = places.window;
    // Where nothing else fits, the main window goes aside, so that its boxes
    // stay in sight while this one is open.
    if (!(places.owner == ownerFrame)) parentWidget()->move(places.owner.x, places.owner.y);
  } else {
    outer = fitInside(area, screenRect(frameGeometry()), screenSize(least));
  }
  // The client area, which setGeometry places whether or not the frame is
  // known yet; move() would place the frame only once it is.
  setGeometry(QRect(outer.x, outer.y, outer.width, outer.height).marginsRemoved(frame));
}

// The width it keeps where it must cover the main window: 520 pixels, or
// where the tables' columns still fit with their least room to spare.
int LayoutWindow::narrowestBeside() const {
  const QTableView* shown = visibleTable().view;
  const int chrome = shown->viewport()->width() > 0 ? width() - shown->viewport()->width() : 0;
  double narrowest = kNarrowestBeside;
  for (const TablePage& page : tables_) {
    double columns = 0;
    for (const ColumnNeed& need : page.needs) {
      columns += std::max(need.cells, need.title) + kViewPadding.least;
    }
    if (columns > 0) narrowest = std::max(narrowest, std::ceil(columns) + chrome);
  }
  return static_cast<int>(narrowest);
}

// The frame's place and size, as place() reads them back.
void LayoutWindow::rememberPlace() const {
  QSettings settings(programId());
  settings.setValue(kPlaceKey, frameGeometry());
  settings.setValue(kClientKey, geometry());
}

}  // namespace tolvane
