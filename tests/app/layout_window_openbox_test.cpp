// Where the Layout window reopens under a real X server and window manager:
// under_openbox.sh runs each test function in a process of its own on Xvfb
// with openbox, on settings of its own. Openbox frames the Layout window with
// a 5 pixel handle at the bottom and the main window with a 1 pixel edge, and
// tells no frame for a hidden window: a place counted with the wrong window's
// frame opens the window 4 pixels taller each time. The offscreen platform
// frames every window alike, so only here does that show.

#include "app/layout_window.h"
#include "window_driver.h"

#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QWindow>

#include <memory>

using namespace tolvane::apptest;
using tolvane::LayoutWindow;

namespace {

// Long enough for openbox to frame a window it has just mapped, in ms.
constexpr int kFramedWithin = 10000;
// How long a reopened window may take to reach the place it should have; one
// that does not is told where it is after that.
constexpr int kSettledWithin = 10000;

QString rectText(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Its frame and client area, the two the settings keep.
QString placeText(const QWidget& window) {
  return QStringLiteral("frame %1, client %2")
      .arg(rectText(window.frameGeometry()), rectText(window.geometry()));
}

QMargins frameOf(const QWidget& window) {
  return window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
}

// What the first run left, for the next run to compare with: kept beside the
// program's settings, and written by the test, not by the window.
QSettings leftPlace() {
  return QSettings(
      QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("left.ini")),
      QSettings::IniFormat);
}

}  // namespace

class LayoutWindowOpenboxTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TForm1> form;

  // Arc 10 and Angle 90 calculated, so that the Layout window has its tables.
  void solve() {
    for (QCheckBox* box : form->findChildren<QCheckBox*>()) {
      if (box->isChecked()) click(box);
    }
    click(findCheck(*form, "chkArc"));
    click(findCheck(*form, "chkAngle"));
    typeInto(findEdit(*form, "txtArc"), QStringLiteral("10"));
    typeInto(findEdit(*form, "txtAngle"), QStringLiteral("90"));
    click(findButton(*form, "cmdCalc"));
  }

  // Ctrl+L over the main window, as a user opens it; null unless it was
  // shown and framed.
  LayoutWindow* openLayout() {
    pressIn(*form, Qt::Key_L, Qt::ControlModifier);
    auto* window = form->findChild<LayoutWindow*>(QStringLiteral("LayoutWindow"));
    if (!window || !QTest::qWaitForWindowExposed(window)) return nullptr;
    if (!QTest::qWaitFor([window] { return !frameOf(*window).isNull(); }, kFramedWithin)) {
      return nullptr;
    }
    return window;
  }

  // Where it opened: waits, a bounded while, for the frame and client area
  // it should have, and tells the ones it has.
  QString reopened(const QString& left) {
    LayoutWindow* window = openLayout();
    if (!window) return QStringLiteral("not shown and framed");
    const auto place = [window] { return placeText(*window); };
    static_cast<void>(QTest::qWaitFor([&] { return place() == left; }, kSettledWithin));
    return place();
  }

 private slots:
  void initTestCase() {
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
             "run by under_openbox.sh, on X");
    // The settings must be the run's own, never the user's.
    QVERIFY2(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"), "run by under_openbox.sh");
  }

  void init() {
    form = startMainWindow();
    QVERIFY(form);
    QVERIFY2(QTest::qWaitFor([this] { return !frameOf(*form).isNull(); }, kFramedWithin),
             "no window manager framed the main window");
  }

  void cleanup() { form.reset(); }

  // Moved and sized by the user, closed and opened five times: each time as
  // it was left, to the pixel.
  void reopensAsItWasLeft() {
    QSettings(tolvane::programId()).clear();
    solve();
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    // The fixture shows the fault only where the two frames differ.
    QVERIFY2(frameOf(*window) != frameOf(*form),
             "openbox framed both windows alike: a place counted with the main window's frame "
             "would not show");
    const QRect area = window->screen()->availableGeometry();
    window->resize(window->minimumSize() + QSize(31, 17));
    window->move(area.topLeft() + QPoint(41, 29));
    // On a busy machine openbox may frame the moved window only after Qt has
    // seen it there: the place to keep is where it stands framed.
    const auto framedThere = [&] {
      const QRect frame = window->frameGeometry();
      return window->pos() == area.topLeft() + QPoint(41, 29) &&
             window->size() == window->minimumSize() + QSize(31, 17) &&
             frame.contains(window->geometry()) && frame != window->geometry();
    };
    QTRY_VERIFY_WITH_TIMEOUT(framedThere(), kFramedWithin);
    const QString left = placeText(*window);
    leftPlace().setValue(QStringLiteral("place"), left);
    QStringList openings;
    for (int cycle = 1; cycle <= 5; ++cycle) {
      click(findButton(*window, "cmdClose"));
      QVERIFY(window->isHidden());
      openings << reopened(left);
    }
    QCOMPARE(openings.join(QLatin1String("; ")), QStringList(5, left).join(QLatin1String("; ")));
  }

  // The next run, on the same settings (a process of its own under
  // under_openbox.sh; run in the same process, new windows): placed before
  // openbox has framed it, it opens as the last run left it.
  void reopensAsItWasLeftInTheNextRun() {
    const QString left = leftPlace().value(QStringLiteral("place")).toString();
    QVERIFY2(!left.isEmpty(), "reopensAsItWasLeft runs first and leaves it");
    solve();
    QCOMPARE(reopened(left), left);
  }
};

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  tolvane::setUpApplication();
  LayoutWindowOpenboxTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "layout_window_openbox_test.moc"
