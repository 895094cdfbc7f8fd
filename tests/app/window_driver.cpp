/*
 * Turns test steps into Qt events on real windows and waits for their effect. Keys go to the
 * focused window or to a named one, clicks to the top-level window that holds the control. A modal
 * box blocks the code that opened it, so a ModalAnswer must exist before the step that opens the
 * box; its timer then works from inside the box's event loop.
 */
#include "window_driver.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QPushButton>
#include <QWindow>

#include <iterator>

namespace tolvane::apptest {

// The pointer from qPrintable() lives until the end of the full expression, so it is passed on
// directly and not stored.
tolvane::QuantityBox* findEdit(const QWidget& window, tolvane::Quantity q) {
  return findEdit(window, qPrintable(QLatin1String("txt") + tolvane::quantityName(q)));
}

QCheckBox* findCheck(const QWidget& window, tolvane::Quantity q) {
  return findCheck(window, qPrintable(QLatin1String("chk") + tolvane::quantityName(q)));
}

std::unique_ptr<TForm1> startMainWindow() {
  auto form = std::make_unique<TForm1>();
  form->show();
  if (!QTest::qWaitForWindowExposed(form.get()) || !focusBackTo(*form)) return nullptr;
  return form;
}

std::unique_ptr<TForm1> startNeverActivated() {
  auto form = std::make_unique<TForm1>();
  // Shown and working, but kept off the screen: the offscreen platform would
  // activate any window it shows.
  form->setAttribute(Qt::WA_DontShowOnScreen);
  form->show();
  QCoreApplication::processEvents();
  // The window handle must exist because pressIn() and typeIn() send their keys to it.
  if (!form->windowHandle() || form->isActiveWindow() || QGuiApplication::focusWindow()) {
    return nullptr;
  }
  return form;
}

bool focusBackTo(QWidget& window) {
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}

namespace {

QWindow* keyboardWindow() {
  QWindow* window = QGuiApplication::focusWindow();
  if (!window) qWarning("no window has the keyboard focus");
  return window;
}

}  // namespace

// keyClick() is overloaded for char and Qt::Key, so the int needs the cast.
void press(int key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(keyboardWindow(), static_cast<Qt::Key>(key), modifiers);
}

// The focused window is looked up for each character, so typing follows a focus change. Characters
// outside Latin-1 become 0 and cannot be typed.
void type(const QString& text) {
  for (QChar c : text) QTest::keyClick(keyboardWindow(), c.toLatin1());
}

void pressIn(QWidget& window, int key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(window.windowHandle(), static_cast<Qt::Key>(key), modifiers);
}

void typeIn(QWidget& window, const QString& text) {
  for (QChar c : text) QTest::keyClick(window.windowHandle(), c.toLatin1());
}

QPalette darkPalette() {
  // The roles in QPalette's order, as qt6ct's colour schemes list them.
  const char* const active[] = {"#ffffff", "#424245", "#979797", "#5e5c5b", "#302f2e",
                                "#4a4947", "#ffffff", "#ffffff", "#ffffff", "#3d3d3d",
                                "#222020", "#e7e4e0", "#12608a", "#f9f9f9", "#0986d3",
                                "#a70b06", "#5c5b5a", "#ffffff", "#3f3f36", "#ffffff"};
  const char* const disabled[] = {"#808080", "#424245", "#979797", "#5e5c5b", "#302f2e",
                                  "#4a4947", "#808080", "#ffffff", "#808080", "#3d3d3d",
                                  "#222020", "#e7e4e0", "#12608a", "#808080", "#0986d3",
                                  "#a70b06", "#5c5b5a", "#ffffff", "#3f3f36", "#ffffff"};
  QPalette palette;
  for (int role = 0; role < int(std::size(active)); ++role) {
    const auto r = static_cast<QPalette::ColorRole>(role);
    // NoRole sits in the middle of the enum; its table entry is a filler that keeps the tool tip
    // roles after it at their index.
    if (r == QPalette::NoRole) continue;
    palette.setColor(QPalette::Active, r, QColor(active[role]));
    palette.setColor(QPalette::Inactive, r, QColor(active[role]));
    palette.setColor(QPalette::Disabled, r, QColor(disabled[role]));
  }
  return palette;
}

void click(QWidget* control) {
  click(control, control->rect().center());
}

void click(QWidget* control, QPoint at) {
  QWidget* window = control->window();
  // The event goes to the top-level window, so the point is converted: (5, 5) in rdoMetric becomes
  // (13, 20).
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                    control->mapTo(window, at));
}

void typeInto(QWidget* editBox, const QString& text) {
  click(editBox);
  press(Qt::Key_A, Qt::ControlModifier);
  // Typing nothing would leave the selected old text in place, so empty text needs Delete.
  if (text.isEmpty()) {
    press(Qt::Key_Delete);
  } else {
    type(text);
  }
}

QString focusName() {
  const QWidget* focus = QApplication::focusWidget();
  return focus ? focus->objectName() : QString();
}

namespace {

// Copies everything out, since the answer may destroy the box. For a box that is no QMessageBox,
// text, icon and buttons keep their defaults.
SeenBox describe(QWidget& box) {
  SeenBox seen;
  seen.identity = &box;
  seen.caption = box.windowTitle();
  seen.position = box.pos();
  if (const QWidget* focus = box.focusWidget()) seen.focus = focus->objectName();
  if (const auto* message = qobject_cast<QMessageBox*>(&box)) {
    seen.text = message->text();
    seen.icon = message->icon();
    for (const QAbstractButton* button : message->buttons()) seen.buttons << button->text();
    if (message->defaultButton()) seen.defaultButton = message->defaultButton()->text();
    if (message->escapeButton()) seen.escapeButton = message->escapeButton()->text();
  }
  return seen;
}

}  // namespace

ModalAnswer::ModalAnswer(Answer answer) : answer_(std::move(answer)) {
  QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { poll(); });
  timer_.start(1);
}

void ModalAnswer::poll() {
  QWidget* box = QApplication::activeModalWidget();
  if (!box || !box->isVisible()) return;
  // Activation may take effect later, so the next tick checks again.
  if (!box->isActiveWindow()) {
    box->activateWindow();
    return;
  }
  // Stopped before answering: an answer that processes events would otherwise let the timer fire
  // and answer twice.
  timer_.stop();
  seen_ = describe(*box);
  answered_ = true;
  answer_(*box);
}

ModalAnswer::Answer pressing(int key) {
  return [key](QWidget& box) { QTest::keyClick(box.windowHandle(), static_cast<Qt::Key>(key)); };
}

// Sent to the window handle, the way a platform close request arrives, rather than by calling
// close() on the widget.
void requestClose(QWidget& box) {
  QCloseEvent request;
  QCoreApplication::sendEvent(box.windowHandle(), &request);
}

void closePopups() {
  while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

void MainWindowTest::init() {
  form = startMainWindow();
  // A failure here keeps the test function from running with a null form.
  QVERIFY(form);
}

void MainWindowTest::cleanup() {
  // Menus are closed first, while the window they were opened from still exists.
  closePopups();
  form.reset();
}

}  // namespace tolvane::apptest
