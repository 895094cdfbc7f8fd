#include "tests/app/window_driver.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QPushButton>
#include <QWindow>

namespace tolvane::apptest {

std::unique_ptr<TForm1> startMainWindow() {
  auto form = std::make_unique<TForm1>();
  form->show();
  if (!QTest::qWaitForWindowExposed(form.get()) || !focusBackTo(*form)) return nullptr;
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

void press(int key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(keyboardWindow(), static_cast<Qt::Key>(key), modifiers);
}

void type(const QString& text) {
  for (QChar c : text) QTest::keyClick(keyboardWindow(), c.toLatin1());
}

void click(QWidget* control) {
  click(control, control->rect().center());
}

void click(QWidget* control, QPoint at) {
  QWidget* window = control->window();
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                    control->mapTo(window, at));
}

void typeInto(QWidget* editBox, const QString& text) {
  click(editBox);
  press(Qt::Key_A, Qt::ControlModifier);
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
  if (!box->isActiveWindow()) {
    box->activateWindow();
    return;
  }
  timer_.stop();
  seen_ = describe(*box);
  answered_ = true;
  answer_(*box);
}

ModalAnswer::Answer pressing(int key) {
  return [key](QWidget& box) { QTest::keyClick(box.windowHandle(), static_cast<Qt::Key>(key)); };
}

void requestClose(QWidget& box) {
  QCloseEvent request;
  QCoreApplication::sendEvent(box.windowHandle(), &request);
}

}  // namespace tolvane::apptest
