#pragma once

// Drives the real windows the way a user would: keys go to the window that has
// the keyboard focus and from there to its focused control, clicks go through
// the window under the pointer, and modal boxes are answered from the event
// loop while they run.

#include "app/Unit1.h"
#include "app/Unit2.h"
#include "app/application_setup.h"
#include "app/clickable_label.h"
#include "app/quantity_box.h"
#include "solver/quantity.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QMessageBox>
#include <QPalette>
#include <QPoint>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace tolvane::apptest {

// A control of a window found by its object name, the name a user's manual
// would give it ("txtArc", "OKButton"). The windows keep their controls
// private; a control that is not there ends the test run at once.
template <typename Control>
Control* findControl(const QWidget& window, const char* name) {
  auto* control = window.findChild<Control*>(QString::fromLatin1(name));
  if (!control) qFatal("%s has no %s", qPrintable(window.objectName()), name);
  return control;
}

inline tolvane::QuantityBox* findEdit(const QWidget& window, const char* name) {
  return findControl<tolvane::QuantityBox>(window, name);
}
inline QCheckBox* findCheck(const QWidget& window, const char* name) {
  return findControl<QCheckBox>(window, name);
}
inline QPushButton* findButton(const QWidget& window, const char* name) {
  return findControl<QPushButton>(window, name);
}
inline QRadioButton* findRadio(const QWidget& window, const char* name) {
  return findControl<QRadioButton>(window, name);
}
inline tolvane::ClickableLabel* findLabel(const QWidget& window, const char* name) {
  return findControl<tolvane::ClickableLabel>(window, name);
}
inline QGroupBox* findGroup(const QWidget& window, const char* name) {
  return findControl<QGroupBox>(window, name);
}
// A quantity's edit box ("txtArc") and check box ("chkArc").
tolvane::QuantityBox* findEdit(const QWidget& window, tolvane::Quantity q);
QCheckBox* findCheck(const QWidget& window, tolvane::Quantity q);
// The About box the main window made at its start.
inline TAboutBox* findAboutBox(const QWidget& form) {
  return findControl<TAboutBox>(form, "AboutBox");
}

// A new main window, shown and active, as the program starts it; null if it
// never became active.
std::unique_ptr<TForm1> startMainWindow();

// A new main window shown as on an X display without a window manager:
// nothing ever activates it, so Qt sends its controls no focus events, yet
// keys typed over it reach its focused control. Null if it was activated.
std::unique_ptr<TForm1> startNeverActivated();

// A window manager makes a newly shown window the active one, and gives the
// focus back to the window below when a box on top closes. Where there is
// none (the offscreen platform, a bare X server) the driver does it.
bool focusBackTo(QWidget& window);

// A dark desktop palette: the "darker" colour scheme of qt6ct, whose disabled
// text (#808080 on #3d3d3d boxes) has a contrast of only 2.7 : 1.
QPalette darkPalette();

void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void type(const QString& text);
// Keys to a window that need not be active, as a bare X server gives them to
// the window under the pointer.
void pressIn(QWidget& window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void typeIn(QWidget& window, const QString& text);
// A left click at the middle of a control (or at a point of it).
void click(QWidget* control);
void click(QWidget* control, QPoint at);
// Clicks into an edit box, selects all and types the text over it.
void typeInto(QWidget* editBox, const QString& text);
// The name of the control that has the keyboard focus.
QString focusName();

// What a modal box showed while it was open.
struct SeenBox {
  const QWidget* identity = nullptr;  // compared only: the box may be gone
  QString caption;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;
  QString defaultButton;
  QString escapeButton;
  QString focus;
  QPoint position;
};

// Waits, from the event loop, for the next modal box to be shown and active
// (activating it as a window manager would); notes what it shows and then
// answers it. The answer must close the box.
class ModalAnswer {
 public:
  using Answer = std::function<void(QWidget& box)>;
  explicit ModalAnswer(Answer answer);

  bool answered() const noexcept { return answered_; }
  const SeenBox& seen() const noexcept { return seen_; }

 private:
  void poll();

  Answer answer_;
  QTimer timer_;
  bool answered_ = false;
  SeenBox seen_;
};

// Answers: a key pressed on the box, or a close request as the window
// manager's close box sends it.
ModalAnswer::Answer pressing(int key);
void requestClose(QWidget& box);

// Closes the menus left open.
void closePopups();

// The start and end of each test function of the main window: it starts with
// a new main window, shown and active as the program starts it, and ends with
// the window and whatever it left open closed, so that no function sees
// another's window.
class MainWindowTest : public QObject {
  Q_OBJECT

 protected:
  std::unique_ptr<TForm1> form;

 protected slots:
  // Qt Test calls these by name; a test class that declares its own calls
  // them from there.
  void init();
  void cleanup();
};

}  // namespace tolvane::apptest

// A Qt Test main that sets the program up as its own main does.
#define TOLVANE_WINDOW_TEST_MAIN(TestClass) \
  int main(int argc, char* argv[]) {        \
    QApplication app(argc, argv);           \
    tolvane::setUpApplication();            \
    TestClass test;                         \
    return QTest::qExec(&test, argc, argv); \
  }
