#include "app/Unit1.h"

#include "app/Unit2.h"
#include "app/clickable_label.h"
#include "app/fixed_layout_style.h"
#include "app/layout_window.h"
#include "app/message_boxes.h"
#include "app/placed_control.h"
#include "app/program_icon.h"
#include "app/proportional_font.h"
#include "app/quantity_box.h"
#include "calc/format_switch.h"
#include "calc/layout_sheet.h"
#include "calc/tick_keys.h"
#include "formats/decimal_mark.h"
#include "numeric/arithmetic_fault.h"

#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <cstddef>
#include <exception>
#include <iterator>

using tolvane::place;
using tolvane::Quantity;

namespace {

// Where each quantity's row stands: its label, edit box and check box.
struct RowPlaces {
  QRect label;
  QRect editBox;
  QRect checkBox;
};

const tolvane::PerQuantity<RowPlaces> kRowPlaces = [] {
  tolvane::PerQuantity<RowPlaces> rows;
  rows[Quantity::Angle] = {{6, 66, 31, 15}, {53, 60, 83, 21}, {140, 64, 13, 13}};
  rows[Quantity::Arc] = {{6, 88, 17, 15}, {53, 85, 83, 21}, {140, 89, 13, 13}};
  rows[Quantity::Radius] = {{6, 113, 40, 15}, {53, 109, 83, 21}, {140, 113, 13, 13}};
  rows[Quantity::Chord] = {{6, 137, 34, 15}, {53, 134, 83, 21}, {140, 137, 13, 13}};
  rows[Quantity::Versine] = {{6, 162, 42, 15}, {53, 158, 83, 21}, {140, 162, 13, 13}};
  return rows;
}();

using Handler = void (TForm1::*)(QObject*);

// The handlers of each quantity's check box and label.
struct RowHandlers {
  Handler checkBox;
  Handler label;
};

const tolvane::PerQuantity<RowHandlers> kRowHandlers = [] {
  tolvane::PerQuantity<RowHandlers> rows;
  rows[Quantity::Angle] = {&TForm1::chkAngleClick, &TForm1::lblAngleClick};
  rows[Quantity::Arc] = {&TForm1::chkArcClick, &TForm1::lblArcClick};
  rows[Quantity::Radius] = {&TForm1::chkRadiusClick, &TForm1::lblRadiusClick};
  rows[Quantity::Chord] = {&TForm1::chkChordClick, &TForm1::lblChordClick};
  rows[Quantity::Versine] = {&TForm1::chkVersineClick, &TForm1::lblVersineClick};
  return rows;
}();

// Fixed pitch is set either way, so that a label's own font does not take the
// window's fixed pitch.
QFont arial(int pixelSize, bool fixedPitch) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixelSize);
  font.setFixedPitch(fixedPitch);
  return font;
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : DialogWindow(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      calc_(tolvane::localeDecimalMark()) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Tolvane"));
  setWindowIcon(tolvane::programIcon());
  setFixedSize(158, 213);
  // Fixed pitch is asked for, as the window always has; Arial has no fixed-pitch
  // face, and Qt ranks the family name above the pitch, so font matching keeps
  // Arial (or its metric twin Liberation Sans) rather than a monospaced family.
  setFont(arial(11, true));

  createControls();
  arrangeTabOrder();
  connectHandlers();
  cmdCalc_->setDefault(true);
  cmdExit_->setFocus();
  runHandler(&TForm1::FormCreate, this);
}

void TForm1::createControls() {
  auto* style = new tolvane::FixedLayoutStyle;
  style->setParent(this);
  for (Quantity q : tolvane::kAllQuantities) {
    const RowPlaces& places = kRowPlaces[q];
    const std::string name = tolvane::quantityName(q);
    auto* label = place(new tolvane::ClickableLabel(QString::fromStdString(name), this),
                        ("lbl" + name).c_str(), places.label);
    label->setFont(arial(12, false));
    labels_[q] = label;
    auto* checkBox = place(new QCheckBox(this), ("chk" + name).c_str(), places.checkBox);
    checkBox->setStyle(style);
    // Taken by a click only: Tab passes check boxes by.
    checkBox->setFocusPolicy(Qt::ClickFocus);
    // It has no caption: a screen reader says this.
    checkBox->setAccessibleName(QString::fromStdString(name) + QStringLiteral(" known"));
    checkBoxes_[q] = checkBox;
  }
  cmdCalc_ = place(new QPushButton(QStringLiteral("Calc"), this), "cmdCalc", {10, 185, 65, 23});
  cmdCalc_->setEnabled(false);
  cmdCalc_->setStyle(style);
  cmdCalc_->installEventFilter(this);
  cmdExit_ = place(new QPushButton(QStringLiteral("Exit"), this), "cmdExit", {81, 185, 65, 23});
  cmdExit_->setStyle(style);
  gbxFormat_ = place(new QGroupBox(QStringLiteral("Format"), this), "gbxFormat", {2, 1, 153, 52});
  gbxFormat_->setStyle(style);
  rdoMetric_ = place(new QRadioButton(QStringLiteral("Metric or US (Decimal)"), gbxFormat_),
                     "rdoMetric", {6, 14, 135, 17});
  rdoMetric_->setChecked(true);
  rdoUs_ = place(new QRadioButton(QStringLiteral("US (Feet and Inches)"), gbxFormat_), "rdoUs",
                 {6, 32, 137, 17});
  moveFormatTabStop();
  for (Quantity q : tolvane::kAllQuantities) {
    const std::string name = "txt" + std::string(tolvane::quantityName(q));
    auto* editBox = place(new tolvane::QuantityBox(this), name.c_str(), kRowPlaces[q].editBox);
    editBox->setMaxLength(static_cast<int>(tolvane::kBoxTextLimit));
    editBox->setEnabled(false);
    editBox->setAccessibleName(QString::fromLatin1(tolvane::quantityName(q)));
    editBoxes_[q] = editBox;
  }
}

void TForm1::arrangeTabOrder() {
  // The whole chain in the order of the tab positions, check boxes included:
  // Tab never stops at them, but from a clicked check box it goes on from its
  // place in the chain.
  QWidget* const chain[] = {checkBoxes_[Quantity::Arc],
                            editBoxes_[Quantity::Angle],
                            editBoxes_[Quantity::Arc],
                            editBoxes_[Quantity::Radius],
                            editBoxes_[Quantity::Chord],
                            editBoxes_[Quantity::Versine],
                            checkBoxes_[Quantity::Angle],
                            checkBoxes_[Quantity::Radius],
                            checkBoxes_[Quantity::Chord],
                            checkBoxes_[Quantity::Versine],
                            cmdCalc_,
                            cmdExit_,
                            rdoMetric_,
                            rdoUs_};
  for (std::size_t i = 1; i < std::size(chain); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void TForm1::connectHandlers() {
  const auto onToggle = [this](QCheckBox* box, Handler handler) {
    connect(box, &QCheckBox::toggled, this, [this, box, handler] { runHandler(handler, box); });
  };
  for (Quantity q : tolvane::kAllQuantities) onToggle(checkBoxes_[q], kRowHandlers[q].checkBox);

  const auto onClick = [this](QPushButton* button, Handler handler) {
    connect(button, &QPushButton::clicked, this,
            [this, button, handler] { runHandler(handler, button); });
  };
  onClick(cmdCalc_, &TForm1::cmdCalcClick);
  onClick(cmdExit_, &TForm1::cmdExitClick);

  // A radio button's handler runs only when it becomes the selected one.
  const auto onSelected = [this](QRadioButton* button, Handler handler) {
    connect(button, &QRadioButton::toggled, this, [this, button, handler](bool selected) {
      moveFormatTabStop();
      if (!selected) return;
      runHandler(handler, button);
      // Also after a fault halfway through: the format is switched all the same.
      // The format alone: the Layout window may show an arc of its own Knowns….
      runHandler([this] {
        if (layout_) layout_->showFormat(feetInchesChosen());
      });
    });
  };
  onSelected(rdoMetric_, &TForm1::rdoMetricClick);
  onSelected(rdoUs_, &TForm1::rdoUsClick);

  const auto onLabel = [this](tolvane::ClickableLabel* label, Handler handler) {
    connect(label, &tolvane::ClickableLabel::clicked, this,
            [this, label, handler] { runHandler(handler, label); });
  };
  for (Quantity q : tolvane::kAllQuantities) onLabel(labels_[q], kRowHandlers[q].label);
}

void TForm1::runHandler(Handler handler, QObject* Sender) {
  runHandler([this, handler, Sender] { (this->*handler)(Sender); });
}

void TForm1::runHandler(const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& error) {
    tolvane::showFaultReport(this, QString::fromStdString(tolvane::faultReport(error)));
  }
}

std::string TForm1::boxText(Quantity q) const {
  return editBoxes_[q]->text().toStdString();
}

void TForm1::setBoxText(Quantity q, const std::string& text) {
  editBoxes_[q]->write(QString::fromStdString(text));
}

bool TForm1::feetInchesChosen() const {
  return rdoUs_->isChecked();
}

void TForm1::showMessage(std::string_view text) {
  tolvane::showInformation(this,
                           QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void TForm1::chkArcClick(QObject*) {
  tickChanged(Quantity::Arc);
}
void TForm1::chkAngleClick(QObject*) {
  tickChanged(Quantity::Angle);
}
void TForm1::chkRadiusClick(QObject*) {
  tickChanged(Quantity::Radius);
}
void TForm1::chkChordClick(QObject*) {
  tickChanged(Quantity::Chord);
}
void TForm1::chkVersineClick(QObject*) {
  tickChanged(Quantity::Versine);
}

void TForm1::cmdCalcClick(QObject*) {
  if (calc_.calculate(*this) != tolvane::CalcOutcome::Solved) return;
  solvedArc_ = calc_.store();
  solvedKnowns_ = tolvane::givenOfPairCode(calc_.store(), calc_.selection().PairCode());
  followInLayout();
}

void TForm1::cmdExitClick(QObject*) {
  close();
}

void TForm1::FormClick(QObject*) {
  showAboutBox();
}

void TForm1::FormCreate(QObject*) {
  AboutDlg = new TAboutBox(this);
  MetricFormat();
}

void TForm1::lblArcClick(QObject*) {
  showAboutBox();
}
void TForm1::lblAngleClick(QObject*) {
  showAboutBox();
}
void TForm1::lblRadiusClick(QObject*) {
  showAboutBox();
}
void TForm1::lblChordClick(QObject*) {
  showAboutBox();
}
void TForm1::lblVersineClick(QObject*) {
  showAboutBox();
}

void TForm1::rdoMetricClick(QObject*) {
  tolvane::switchToDecimal(calc_, *this);
}

void TForm1::rdoUsClick(QObject*) {
  tolvane::switchToFeetInches(calc_, *this);
}

void TForm1::CalcButAct(std::int16_t ArcOn, std::int16_t AngleOn, std::int16_t RadiusOn,
                        std::int16_t VersineOn, std::int16_t ChordOn) {
  cmdCalc_->setEnabled(tolvane::CalcButAct(ArcOn, AngleOn, RadiusOn, VersineOn, ChordOn));
}

void TForm1::MetricFormat() {
  calc_.MetricFormat(*this);
}

void TForm1::showAboutBox() {
  AboutDlg->exec();
}

void TForm1::tickChanged(Quantity q) {
  const bool ticked = checkBoxes_[q]->isChecked();
  calc_.selection().tick(q, ticked);
  editBoxes_[q]->setEnabled(ticked);
  const tolvane::Selection& s = calc_.selection();
  CalcButAct(s.ArcOn(), s.AngleOn(), s.RadiusOn(), s.VersineOn(), s.ChordOn());
}

void TForm1::toggleKnown(Quantity q) {
  QCheckBox* checkBox = checkBoxes_[q];
  // Unticked, its edit box would pass the focus on to the next control, Exit
  // perhaps, which Enter would press; the check box keeps it, as after a click.
  if (focusWidget() == editBoxes_[q]) checkBox->setFocus(Qt::ShortcutFocusReason);
  checkBox->click();
  if (checkBox->isChecked()) {
    editBoxes_[q]->setFocus(Qt::ShortcutFocusReason);
    // To be typed over, also where no focus event comes to select it.
    editBoxes_[q]->selectAll();
  }
  repaintPushButtons();
}

void TForm1::moveFormatTabStop() {
  // The selected radio button is the group's only tab stop; the other still
  // takes the focus by a click or an arrow key.
  for (QRadioButton* button : {rdoMetric_, rdoUs_}) {
    button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

// Clicks on a disabled edit box, or on the group box around the radio buttons,
// reach the window too; only a point that no control covers is background.
bool TForm1::isBackground(const QPoint& at) const {
  return rect().contains(at) && !childAt(at);
}

void TForm1::mousePressEvent(QMouseEvent* event) {
  backgroundPressed_ =
      event->button() == Qt::LeftButton && isBackground(event->position().toPoint());
  event->accept();
}

void TForm1::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = backgroundPressed_ && event->button() == Qt::LeftButton &&
                     isBackground(event->position().toPoint());
  backgroundPressed_ = false;
  event->accept();
  if (click) runHandler(&TForm1::FormClick, this);
}

void TForm1::contextMenuEvent(QContextMenuEvent* event) {
  event->accept();
  showContextMenu(event->globalPos());
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == cmdCalc_ && event->type() == QEvent::ContextMenu) {
    contextMenuEvent(static_cast<QContextMenuEvent*>(event));
    return true;
  }
  return DialogWindow::eventFilter(watched, event);
}

void TForm1::showContextMenu(const QPoint& at) {
  if (!contextMenu_) {
    contextMenu_ = new QMenu(this);
    contextMenu_->setObjectName(QStringLiteral("mnuContext"));
    // A window of its own, in the desktop's font rather than the window's Arial.
    tolvane::keepProportionalFont(*contextMenu_);
    QAction* copy = contextMenu_->addAction(QStringLiteral("Copy Values"), this,
                                            [this] { runHandler([this] { copyValues(); }); });
    copy->setObjectName(QStringLiteral("actCopyValues"));
    QAction* layout = contextMenu_->addAction(QStringLiteral("Layout…"), this,
                                              [this] { runHandler([this] { showLayout(); }); });
    layout->setObjectName(QStringLiteral("actLayout"));
    // Shown beside the item only; keyPressEvent takes the key.
    layout->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    layout->setShortcutContext(Qt::WidgetShortcut);
    contextMenu_->addSeparator();
    for (const tolvane::TickKey& key : tolvane::kTickKeys) {
      const Quantity q = key.quantity;
      QAction* item = contextMenu_->addAction(
          QLatin1String(tolvane::quantityName(q)) + QStringLiteral(" Known"), this,
          [this, q] { runHandler([this, q] { toggleKnown(q); }); });
      item->setObjectName(QLatin1String("actKnown") + tolvane::quantityName(q));
      item->setCheckable(true);
      item->setShortcut(QKeySequence(QStringLiteral("Ctrl+") + QLatin1Char(key.digit)));
      item->setShortcutContext(Qt::WidgetShortcut);
      knownItems_[q] = item;
    }
  }
  for (Quantity q : tolvane::kAllQuantities)
    knownItems_[q]->setChecked(checkBoxes_[q]->isChecked());
  contextMenu_->popup(at);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_L && event->modifiers() == Qt::ControlModifier) {
    event->accept();
    runHandler([this] { showLayout(); });
    return;
  }
  // The digits of the keypad too.
  const bool control = (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
  if (control && event->key() >= Qt::Key_0 && event->key() <= Qt::Key_9) {
    if (const auto q = tolvane::tickedBy(static_cast<char>('0' + (event->key() - Qt::Key_0)))) {
      event->accept();
      runHandler([this, q] { toggleKnown(*q); });
      return;
    }
  }
  DialogWindow::keyPressEvent(event);
}

void TForm1::copyValues() {
  QGuiApplication::clipboard()->setText(QString::fromStdString(tolvane::copiedValues(*this)));
}

void TForm1::showLayout() {
  if (!layout_) {
    layout_ = new tolvane::LayoutWindow(this, calc_.DecimalMark());
    layout_->showArc(solvedArc_, solvedKnowns_, feetInchesChosen());
  }
  layout_->show();
  layout_->raise();
  layout_->activateWindow();
}

void TForm1::followInLayout() {
  if (layout_) layout_->showArc(solvedArc_, solvedKnowns_, feetInchesChosen());
}
