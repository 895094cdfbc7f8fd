// Takes the README's pictures: drives the real main window with the tests'
// driver and saves what the screen shows of it, after a solve in each format
// (decimal text in the light palette, feet-inches in a dark one, with the
// focus on Exit), of the About box, and of the Layout window after Arc 10 and
// Angle 90. The folder to write to is the one argument.

#include "app/clickable_label.h"
#include "app/layout_window.h"
#include "window_driver.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QWindow>

#include <cstdio>

using namespace tolvane::apptest;

namespace {

// What the screen shows of the window once it has painted.
bool save(QWidget& window, const QString& path) {
  if (!QTest::qWaitForWindowExposed(&window)) return false;
  window.repaint();
  QCoreApplication::processEvents();
  const QPixmap shot = window.screen()->grabWindow(window.winId());
  std::printf("%s\n", qPrintable(path));
  return !shot.isNull() && shot.save(path);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  tolvane::setUpApplication();
  // The windows open where they first do, whatever the user's settings hold.
  const tolvane::apptest::OwnSettings settings;
  if (argc != 2) {
    std::fprintf(stderr, "usage: take_screenshots FOLDER\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  // A caret that does not blink is drawn the same on every run.
  QApplication::setCursorFlashTime(0);

  const std::unique_ptr<TForm1> form = startMainWindow();
  if (!form) return 1;
  click(findCheck(*form, "chkArc"));
  click(findCheck(*form, "chkAngle"));
  typeInto(findEdit(*form, "txtArc"), "10");
  typeInto(findEdit(*form, "txtAngle"), "90");
  press(Qt::Key_Return);
  bool saved = save(*form, folder.filePath("window-decimal.png"));

  const QPalette light = QApplication::palette();
  QApplication::setPalette(darkPalette());
  click(findRadio(*form, "rdoUs"));
  typeInto(findEdit(*form, "txtArc"), "100-10 5/16");
  typeInto(findEdit(*form, "txtAngle"), "45");
  press(Qt::Key_Return);
  for (int i = 0; i < 10 && !findButton(*form, "cmdExit")->hasFocus(); ++i) press(Qt::Key_Tab);
  saved = saved && findButton(*form, "cmdExit")->hasFocus() &&
          save(*form, folder.filePath("window-feet-inches-dark.png"));
  QApplication::setPalette(light);

  bool aboutSaved = false;
  ModalAnswer about([&](QWidget& box) {
    aboutSaved = save(box, folder.filePath("about-box.png"));
    pressing(Qt::Key_Return)(box);
  });
  click(findLabel(*form, "lblArc"));
  if (!focusBackTo(*form)) return 1;

  click(findRadio(*form, "rdoMetric"));
  typeInto(findEdit(*form, "txtArc"), "10");
  typeInto(findEdit(*form, "txtAngle"), "90");
  press(Qt::Key_Return);
  form->showLayout();
  auto* layout = form->findChild<tolvane::LayoutWindow*>(QStringLiteral("LayoutWindow"));
  if (!layout) return 1;
  // Wide enough for every column, wherever the screen left room for it.
  const QRect place(40, 40, 780, 620);
  layout->setGeometry(place);
  for (int i = 0; i < 100 && layout->geometry() != place; ++i) QTest::qWait(20);
  const bool layoutSaved = save(*layout, folder.filePath("layout-window.png"));
  return saved && aboutSaved && layoutSaved ? 0 : 1;
}
