#pragma once

// The main window: the format choice at the top, one row per quantity (label,
// edit box, check box), Calc and Exit at the bottom. It moves text between its
// edit boxes and the Calculator it owns, and shows the boxes the Calculator
// asks for; the behaviour itself lives in the core.

#include "app/dialog_window.h"
#include "app/quantity_box.h"
#include "calc/calc_host.h"
#include "calc/calculator.h"
#include "calc/curve_solve.h"
#include "solver/quantity.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QAction;
class QCheckBox;
class QGroupBox;
class QMenu;
class QPushButton;
class QRadioButton;
class TAboutBox;

namespace tolvane {
class ClickableLabel;
class LayoutWindow;
}  // namespace tolvane

class TForm1 : public tolvane::DialogWindow, public tolvane::CalcHost {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);

  std::string boxText(tolvane::Quantity q) const override;
  void setBoxText(tolvane::Quantity q, const std::string& text) override;
  bool feetInchesChosen() const override;
  void showMessage(std::string_view text) override;

  const tolvane::Calculator& calculator() const noexcept { return calc_; }

  void chkArcClick(QObject* Sender);
  void chkAngleClick(QObject* Sender);
  void chkRadiusClick(QObject* Sender);
  void chkChordClick(QObject* Sender);
  void chkVersineClick(QObject* Sender);
  void cmdCalcClick(QObject* Sender);
  void cmdExitClick(QObject* Sender);
  void FormClick(QObject* Sender);
  void FormCreate(QObject* Sender);
  void lblArcClick(QObject* Sender);
  void lblAngleClick(QObject* Sender);
  void lblRadiusClick(QObject* Sender);
  void lblChordClick(QObject* Sender);
  void lblVersineClick(QObject* Sender);
  void rdoMetricClick(QObject* Sender);
  void rdoUsClick(QObject* Sender);
  void CalcButAct(std::int16_t ArcOn, std::int16_t AngleOn, std::int16_t RadiusOn,
                  std::int16_t VersineOn, std::int16_t ChordOn);
  void MetricFormat();

  // The menu of a right-click or of the context-menu key anywhere but in an
  // enabled edit box, which keeps its own: Copy Values and Layout… (Ctrl+L),
  // then one item for each check box, ticked as it is, with its key.
  // Copy Values puts the five boxes on the clipboard as they show them.
  void copyValues();
  // Shows the one Layout window, made the first time.
  void showLayout();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  // A disabled push button keeps its right-clicks from the window, as Qt
  // keeps clicks from going through it; Calc passes them on.
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Ctrl+L and the keys that tick a quantity (calc/tick_keys.h) are handled
  // as keys, not shortcuts: shortcuts wait for the window to be activated,
  // which a display without a window manager never does.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  using Handler = void (TForm1::*)(QObject*);

  void createControls();
  void arrangeTabOrder();
  void connectHandlers();
  // Every handler runs through here, and so does all else the window does
  // when an event comes (the menu's items, Ctrl+L and Ctrl+1 to Ctrl+5, the
  // Layout window following a switch of format): an error that ends it is
  // reported in the fault report and never reaches Qt's event loop.
  void runHandler(Handler handler, QObject* Sender);
  void runHandler(const std::function<void()>& work);
  void showAboutBox();
  void tickChanged(tolvane::Quantity q);
  // The quantity's key and menu item: a click on its check box, then the
  // focus in its edit box, the text selected, if that opened.
  void toggleKnown(tolvane::Quantity q);
  void moveFormatTabStop();
  bool isBackground(const QPoint& at) const;
  void followInLayout();
  void showContextMenu(const QPoint& at);

  // The controls, each with its object name ("txtArc", "cmdCalc"); one label,
  // edit box and check box for each quantity.
  tolvane::PerQuantity<tolvane::ClickableLabel*> labels_;
  tolvane::PerQuantity<tolvane::QuantityBox*> editBoxes_;
  tolvane::PerQuantity<QCheckBox*> checkBoxes_;
  QPushButton* cmdCalc_ = nullptr;
  QPushButton* cmdExit_ = nullptr;
  QGroupBox* gbxFormat_ = nullptr;
  QRadioButton* rdoMetric_ = nullptr;
  QRadioButton* rdoUs_ = nullptr;
  // Created by FormCreate, destroyed with this window.
  TAboutBox* AboutDlg = nullptr;

  tolvane::Calculator calc_;
  bool backgroundPressed_ = false;
  // The store as the last Calc that solved left it: what the Layout window
  // shows, in whichever format is chosen since.
  std::optional<tolvane::QuantityStore> solvedArc_;
  // What the pair of the last Calc that solved holds beyond the store: the
  // curve data near the half circle is worked from it.
  tolvane::GivenKnowns solvedKnowns_;
  QMenu* contextMenu_ = nullptr;
  tolvane::PerQuantity<QAction*> knownItems_;
  tolvane::LayoutWindow* layout_ = nullptr;
};
