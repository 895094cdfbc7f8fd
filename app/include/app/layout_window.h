#pragma once

// The Layout window, "Tolvane Layout": the arc of the main window's last Calc
// that solved, laid out. The curve data, the drawing to scale, the tables of
// ordinates and of stakeout with their steps, and buttons to copy the table,
// save it as CSV, save the picture, print and preview the pages, and print or
// save the full-size template (full_size_export.h) in the unit chosen on the
// Full Size menu, which the drawing's right-click menu has too; and the
// Stations tab, the stakeout of the arc from the station of its PC or PI every
// interval of station, as tolvane-calc --interval prints it. Before the first such
// Calc it says "Calculate an arc first." in place of all that.
//
// It is not modal: the main window works on while it is open, and it follows
// each Calc that solves and each switch of format. There is one, made the
// first time it is asked for; it opens beside the main window where the
// screen has room, else below or above it, else beside it with the main
// window moved to the screen's edge, else where it covers least of it (no
// box of the main window is hidden but where nothing else fits), and
// afterwards, place and size as it was left, where the
// user left it, in this run or the last (calc/window_place.h), never past the
// screen's free area. Its least size comes from the font alone: a value too
// long for the curve data is cut short with "…" and whole in its tool tip,
// and the tables show at least eight rows. Escape closes it.
//
// It keeps its place and size, the folder of the last save and the chosen
// precision in the program's settings (programId()), and reads them when it
// is made. The Decimals box at "Standard" shows the main window's five
// decimals; the Fraction, 1/2 to 1/64 inch, counts in feet and inches only.
//
// Other Knowns… (the first button) opens a small window to solve any two of the nine knowns
// (calc/curve_solve.h), angles in decimal or DMS, the major arc where the
// pair has one; the arc it solves is the one laid out, the main window's
// boxes untouched. A refusal or a text it cannot read is said in a message
// box, and the arc shown stays. The Stations tab places the curve on the
// grid as well, from its PI's N,E, back bearing and turn.
//
// Copy, Save CSV…, Print… and Preview… wait for a table while the tab shown
// says why it has none.
//
// Enter presses the push button that has the focus, and nothing else: in the
// step box it only takes the step. The window opens with the focus in the
// step box of the table shown.
//
// Another Arc adds an arc to a chain after the one shown, turning the same
// way (a compound curve) or the other way (a reverse curve), from two of the
// nine knowns as Knowns… takes them; each added arc has its own row and can
// be removed. With a chain, the curve data lists each arc's and the chain's
// rows, the drawing and the tables are the chain's (calc/chain_layout.h),
// the Stations tab runs through every joint and the full-size template is
// the chain's; a chain that cannot be made says why in one sentence.
//
// The tabs' boxes and tables are a LayoutModel's (calc/layout_model.h), which
// says how they follow a new arc, format or precision; the window shows them
// and hands it what the user types.

#include "app/full_size_export.h"
#include "app/layout_export.h"
#include "calc/exchange_files.h"
#include "calc/chain_layout.h"
#include "calc/layout_model.h"
#include "calc/layout_sheet.h"
#include "calc/table_fit.h"
#include "solver/quantity_store.h"

#include <QDialog>
#include <QPageSize>

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QMenu;
class QPagedPaintDevice;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTabWidget;
class QTableView;
class QTableWidget;

namespace tolvane {

class ArcView;
class TextTableModel;

class LayoutWindow : public QDialog {
  Q_OBJECT

 public:
  LayoutWindow(QWidget* owner, char decimalMark);
  ~LayoutWindow() override;

  // The arc to lay out (none before the first Calc that solved), in the
  // chosen format.
  // The arc of the last Calc that solved, with what its pair holds beyond the
  // store (givenOfPairCode), which the curve data and the stations use.
  void showArc(const std::optional<QuantityStore>& arc, const GivenKnowns& knowns, bool feetInches);
  void showArc(const std::optional<QuantityStore>& arc, bool feetInches) {
    showArc(arc, {}, feetInches);
  }
  // The arc shown, the main window's or one solved by Knowns…, in the format
  // switched to.
  void showFormat(bool feetInches);

  // The pages Print… sends to the printer (layout_export.h), onto any paged
  // device; false with no arc or a device that cannot be painted on.
  bool printPages(QPagedPaintDevice& device, PageRange range = {}) const;
  // The visible table as CSV and the picture (by the file's type), as the
  // buttons save them once a file is chosen (the words: exportFailureText).
  Result<void, ExportFailure> saveCsv(const QString& path) const;
  Result<void, ExportFailure> savePicture(const QString& path) const;
  // Where the save dialogs, and the print dialog's Print to File, start: the
  // folder of the last save, else the documents folder (or home, if there is
  // none), and a name from the arc, "arc-r6.36620-a90.pdf"; a CSV's names
  // the shown table too, "arc-r6.36620-a90-stakeout.csv".
  QString suggestedPath(const char* extension) const;
  // The full-size template on that paper as Save Full-Size PDF… writes it,
  // in the unit chosen; a TemplateRefusal for more than 500 sheets.
  Result<void, ExportFailure> saveFullSizePdf(const QString& path,
                                              QPageSize::PageSizeId paper) const;
  // A file for other tools (exchange_files.h) as Export's menu saves it, from
  // what the tabs show; the full-size DXF in the unit chosen for the template.
  Result<void, ExportFailure> saveExchangeFile(const QString& path, ExchangeFile file,
                                               PointsOrder order = PointsOrder::Pnezd) const;
  // Where its save dialog starts: the folder as for the others, the arc's
  // name and the file's kind, "arc-r6.36620-a90-points.csv".
  QString suggestedExchangePath(ExchangeFile file) const;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The controls of one tab, its state the model's tab of the same index.
  struct TablePage {
    LayoutTable kind;
    // A table on a road's station, the PC's or the PI's; its step is the interval.
    QComboBox* given = nullptr;
    QLineEdit* station = nullptr;
    // Where the curve lies on the grid: the PI's N,E, the back bearing, the turn.
    QLabel* piLabel = nullptr;  // the PI's, or a chain's PC's where the station is the PC's
    QLineEdit* piAt = nullptr;
    QLineEdit* bearing = nullptr;
    QComboBox* turn = nullptr;
    // The lines beside the curve, on the side the turn gives.
    QLineEdit* offsets = nullptr;
    QLineEdit* step = nullptr;
    QStackedWidget* stack = nullptr;
    QTableView* view = nullptr;
    TextTableModel* model = nullptr;
    QLabel* message = nullptr;
    std::vector<ColumnNeed> needs;  // what the shown table's columns measure
  };

  // An arc of the chain after the first: the way it turns, its two knowns.
  struct ChainRow {
    QWidget* row = nullptr;
    QLabel* name = nullptr;
    QComboBox* way = nullptr;
    QComboBox* firstKnown = nullptr;
    QLineEdit* firstText = nullptr;
    QComboBox* secondKnown = nullptr;
    QLineEdit* secondText = nullptr;
    QPushButton* remove = nullptr;
  };

  void createControls();
  QWidget* createChainPanel(QWidget* parent);
  void addChainArc();
  void removeChainArc(QWidget* row);
  void nameChainRows();
  void solveChainRows();
  void showCurveData(const std::vector<ChainDataSection>& sections);
  void showChainTable(TablePage& page);
  void followChainTabs();
  QLayout* createCurveData(QWidget* parent);
  QTabWidget* createTabs(QWidget* parent);
  void createButtons();
  void createShortcuts();
  void createTablePage(const TableDescription& table);
  void createRoadRows(TablePage& page, QWidget* tab, QLayout* layout);
  void connectRoad(TablePage& page, std::size_t index);
  RoadPointsText pointsOf(const TablePage& page, std::string& piAt, std::string& bearing,
                          std::string& offsets) const;
  void createOtherKnowns();
  void arrangeOtherKnowns();
  void openOtherKnowns();
  void solveOtherKnowns();
  void solveFromBearings();
  void layOut(const std::optional<QuantityStore>& arc, const GivenKnowns& knowns, bool feetInches,
              std::vector<NamedText> directions);
  void solveThroughPoints();
  void followKnownChoice();
  void refresh();
  void refreshTable(TablePage& page);
  void showTableOf(TablePage& page);
  void fitToFont();
  void measureColumns(TablePage& page);
  void fitColumns(TablePage& page);
  void fitTableHeight(TablePage& page);
  void followPalette();
  void setStep(TablePage& page, const QString& text);
  void follow();
  std::size_t indexOf(const TablePage& page) const;
  const LayoutTableView& shownOf(const TablePage& page) const;
  // The tab's view: the model's, or with a chain the chain's.
  const LayoutTableView& viewOf(const TablePage& page) const;
  StationGiven givenOf(const TablePage& page) const;
  void choosePrecision();
  void updateButtons();
  void createExportMenu();
  void chooseExchangeFile(ExchangeFile file);
  std::size_t visibleIndex() const;
  TablePage& visibleTable();
  const TablePage& visibleTable() const;
  TextStyle style() const noexcept { return {feetInches_, decimalMark_, precision_}; }
  void copyTable();
  void chooseCsvFile();
  void choosePictureFile();
  void print();
  void preview();
  void createFullSizeMenu();
  Result<FullSizeSheets, TemplateRefusal> fullSizeSheets(PaperSize paper) const;
  bool confirmSheets(const Result<FullSizeSheets, TemplateRefusal>& sheets, const QString& paper,
                     const QString& action);
  void printFullSize();
  void chooseFullSizePdf();
  void place();
  int narrowestBeside() const;
  void rememberPlace() const;
  void keepOnScreen();
  void saved(const QString& path, const Result<void, ExportFailure>& done);
  void report(const QString& problem);

  const char decimalMark_;
  std::optional<QuantityStore> arc_;
  GivenKnowns knowns_;
  bool feetInches_ = false;
  Precision precision_;
  bool settling_ = false;          // just shown: the window manager may still move it
  std::vector<TablePage> tables_;  // one for each table, in the order of the tabs
  LayoutModel model_;              // what the tabs hold and show

  QStackedWidget* contents_ = nullptr;
  QTableWidget* curveData_ = nullptr;
  QSpinBox* decimals_ = nullptr;
  QComboBox* fraction_ = nullptr;
  ArcView* drawing_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  QLabel* stepLabel_ = nullptr;
  QStackedWidget* steps_ = nullptr;  // the step box of each table, beside the tabs
  QPushButton* copy_ = nullptr;
  QPushButton* saveCsv_ = nullptr;
  QPushButton* savePicture_ = nullptr;
  QPushButton* print_ = nullptr;
  QAction* printOnDrawing_ = nullptr;  // Print… on the drawing's right-click menu
  QPushButton* preview_ = nullptr;
  QPushButton* fullSize_ = nullptr;
  QPushButton* export_ = nullptr;
  QAction* printFullSize_ = nullptr;
  QAction* saveFullSize_ = nullptr;
  QMenu* units_ = nullptr;
  FullSizeUnit unit_ = FullSizeUnit::Millimetre;  // remembered between runs
  QPushButton* close_ = nullptr;
  // Other Knowns: any two of the nine knowns solved here, the main window untouched.
  QPushButton* otherKnownsButton_ = nullptr;
  QDialog* otherKnowns_ = nullptr;
  QComboBox* firstKnown_ = nullptr;
  QComboBox* secondKnown_ = nullptr;
  QLineEdit* firstText_ = nullptr;
  QLineEdit* secondText_ = nullptr;
  QCheckBox* major_ = nullptr;
  // What gives the arc: two knowns, the angle from two bearings with one
  // known, or three points it passes through.
  QComboBox* knownsFrom_ = nullptr;
  QFormLayout* knownsForm_ = nullptr;
  QLineEdit* backBearing_ = nullptr;
  QLineEdit* aheadBearing_ = nullptr;
  QComboBox* directedKnown_ = nullptr;
  QLineEdit* directedText_ = nullptr;
  std::array<QLineEdit*, 3> throughTexts_{};
  // What the bearings of the arc shown gave (its turn), listed under its
  // curve data as --more writes it; none for an arc from its knowns.
  std::vector<NamedText> directions_;
  QPushButton* solve_ = nullptr;
  // The chain: the arcs typed after the one shown, and what they make.
  QWidget* chainPanel_ = nullptr;
  QLabel* firstArc_ = nullptr;
  QPushButton* anotherArc_ = nullptr;
  QLabel* chainRefusal_ = nullptr;
  std::vector<ChainRow> chainRows_;
  std::vector<std::string> chainTexts_;         // what the requests' views read
  std::vector<ChainArcRequest> chainRequests_;  // the rows typed, up to the first that is not
  std::optional<ChainSolve> chain_;             // none without an arc typed after the first
  ChainLayout chainShown_;
  LayoutTableView chainRefused_;  // what every tab says while the chain is refused
};

}  // namespace tolvane
