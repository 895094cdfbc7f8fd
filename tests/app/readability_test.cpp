// Reading the results: the colours of a disabled box in a light and a dark
// palette, and a text too long for its box, shown from its start with the
// whole text as its tool tip.

#include "app/layout_window.h"
#include "window_driver.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolTip>

#include <algorithm>
#include <cmath>

using namespace tolvane::apptest;

namespace {

// Relative luminance and contrast ratio as WCAG 2 defines them.
double luminance(const QColor& c) {
  const auto linear = [](double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double contrast(const QColor& a, const QColor& b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A light palette whose window is as white as its boxes, with faint
// disabled text.
QPalette flatPalette() {
  QPalette palette(QColor(Qt::white));
  for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
    palette.setColor(role, Qt::white);
  }
  palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0xd0, 0xd0, 0xd0));
  return palette;
}

QPalette namedPalette(const QString& name) {
  if (name == "dark") return darkPalette();
  if (name == "flat") return flatPalette();
  return QApplication::palette();
}

}  // namespace

class Readability : public MainWindowTest {
  Q_OBJECT

  QPalette original;

  QList<QLineEdit*> boxes() const {
    return {findEdit(*form, "txtAngle"), findEdit(*form, "txtArc"), findEdit(*form, "txtRadius"),
            findEdit(*form, "txtChord"), findEdit(*form, "txtVersine")};
  }

  void solve(bool feetInches, const QString& arc, const QString& angle) {
    if (feetInches) click(findRadio(*form, "rdoUs"));
    click(findCheck(*form, "chkArc"));
    click(findCheck(*form, "chkAngle"));
    typeInto(findEdit(*form, "txtArc"), arc);
    typeInto(findEdit(*form, "txtAngle"), angle);
    press(Qt::Key_Return);
    click(findCheck(*form, "chkArc"));
    click(findCheck(*form, "chkAngle"));
  }

 private slots:
  void initTestCase() { original = QApplication::palette(); }
  // Each function starts the window itself, in the palette it tries.
  void init() {}
  void cleanup() {
    MainWindowTest::cleanup();
    QApplication::setPalette(original);
  }

  // The palette is the desktop's when the program starts, or the desktop
  // switches to it while the window is open.
  void disabledTextReads_data() {
    QTest::addColumn<QString>("palette");
    QTest::addColumn<bool>("switchedWhileOpen");
    QTest::newRow("light") << "light" << false;
    QTest::newRow("dark") << "dark" << false;
    QTest::newRow("dark, switched to while open") << "dark" << true;
    QTest::newRow("window as white as the boxes") << "flat" << false;
  }

  void disabledTextReads() {
    QFETCH(QString, palette);
    QFETCH(bool, switchedWhileOpen);
    if (!switchedWhileOpen) QApplication::setPalette(namedPalette(palette));
    form = startMainWindow();
    QVERIFY(form);
    if (switchedWhileOpen) QApplication::setPalette(namedPalette(palette));

    for (QLineEdit* box : boxes()) {
      QVERIFY(!box->isEnabled());
      const QPalette& colours = box->palette();
      const QColor text = colours.color(QPalette::Disabled, QPalette::Text);
      const QColor background = colours.color(QPalette::Disabled, QPalette::Base);
      const QColor editable = colours.color(QPalette::Active, QPalette::Base);
      QVERIFY2(contrast(text, background) >= 4.5,
               qPrintable(text.name() + " on " + background.name()));
      // Not the colour of a box that takes typing.
      QVERIFY2(contrast(background, editable) >= 1.1,
               qPrintable(background.name() + " against " + editable.name()));
    }

    // As drawn: the background inside the frame, and text strokes that reach
    // the contrast.
    const QImage drawn = findEdit(*form, "txtAngle")->grab().toImage();
    const QColor background =
        findEdit(*form, "txtAngle")->palette().color(QPalette::Disabled, QPalette::Base);
    QCOMPARE(drawn.pixelColor(4, drawn.height() / 2), background);
    double strongest = 0;
    for (int y = 3; y < drawn.height() - 3; ++y) {
      for (int x = 3; x < drawn.width() - 3; ++x) {
        strongest = std::max(strongest, contrast(drawn.pixelColor(x, y), background));
      }
    }
    QVERIFY2(strongest >= 4.5, qPrintable(QString::number(strongest)));
  }

  // A switch from a light palette to a dark one while the windows are open
  // gives the result boxes the colours of a start in the dark one, and the
  // Layout window its colours.
  void paletteSwitchFollowed() {
    QApplication::setPalette(darkPalette());
    form = startMainWindow();
    QVERIFY(form);
    QList<QPalette> started;
    for (QLineEdit* box : boxes()) started << box->palette();
    form.reset();
    QApplication::setPalette(original);

    form = startMainWindow();
    QVERIFY(form);
    solve(false, "10", "90");
    pressIn(*form, Qt::Key_L, Qt::ControlModifier);
    auto* layout = findControl<tolvane::LayoutWindow>(*form, "LayoutWindow");
    QVERIFY(QTest::qWaitForWindowExposed(layout));
    QApplication::setPalette(darkPalette());
    QCoreApplication::processEvents();
    for (int i = 0; i < started.size(); ++i) {
      const QPalette& now = boxes()[i]->palette();
      for (QPalette::ColorRole role : {QPalette::Base, QPalette::Text}) {
        QCOMPARE(now.color(QPalette::Disabled, role), started[i].color(QPalette::Disabled, role));
        QCOMPARE(now.color(QPalette::Active, role), started[i].color(QPalette::Active, role));
      }
    }
    const QPalette dark = darkPalette();
    QCOMPARE(layout->palette().color(QPalette::Window), dark.color(QPalette::Window));
    const QImage drawing = findControl<QWidget>(*layout, "arcView")->grab().toImage();
    QCOMPARE(drawing.pixelColor(1, 1), dark.color(QPalette::Base));
  }

  void enabledBoxKeepsThePalettesColours() {
    form = startMainWindow();
    QVERIFY(form);
    click(findCheck(*form, "chkArc"));
    const QPalette& colours = findEdit(*form, "txtArc")->palette();
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::Base}) {
      QCOMPARE(colours.color(QPalette::Active, role),
               QApplication::palette().color(QPalette::Active, role));
    }
  }

  // Long results with Angle 90, after a Calc and after a switch of format.
  void longTextShownFromItsStart_data() {
    QTest::addColumn<bool>("feetInches");
    QTest::addColumn<QString>("arc");
    QTest::addColumn<bool>("switchAfter");
    QTest::addColumn<QString>("arcText");
    QTest::newRow("decimal") << false << "123456789012" << false << "123456789012.00000";
    QTest::newRow("decimal, then feet-inches") << false << "1e13" << true << "";
    QTest::newRow("feet-inches") << true << "1e38" << false << "";
    QTest::newRow("feet-inches, then decimal") << true << "1e12" << true << "";
  }

  void longTextShownFromItsStart() {
    QFETCH(bool, feetInches);
    QFETCH(QString, arc);
    QFETCH(bool, switchAfter);
    QFETCH(QString, arcText);
    form = startMainWindow();
    QVERIFY(form);
    solve(feetInches, arc, "90");
    if (switchAfter) click(feetInches ? findRadio(*form, "rdoMetric") : findRadio(*form, "rdoUs"));
    if (!arcText.isEmpty()) QCOMPARE(findEdit(*form, "txtArc")->text(), arcText);

    // Wider than the whole box, or with room to spare inside its frame.
    int tooLong = 0;
    for (QLineEdit* box : boxes()) {
      QCOMPARE(box->cursorPosition(), 0);
      const int width = box->fontMetrics().horizontalAdvance(box->text());
      if (width > box->width()) {
        ++tooLong;
        QCOMPARE(box->toolTip(), box->text());
      }
      if (width + 12 < box->width()) QCOMPARE(box->toolTip(), QString());
    }
    QCOMPARE(findEdit(*form, "txtAngle")->toolTip(), QString());
    QVERIFY(tooLong >= 3);
  }

  // Resting the pointer on a disabled box shows its tool tip.
  void toolTipShownOverADisabledBox() {
    form = startMainWindow();
    QVERIFY(form);
    solve(false, "123456789012", "90");
    QVERIFY(!findEdit(*form, "txtArc")->isEnabled());
    QTest::mouseMove(form->windowHandle(), findEdit(*form, "txtArc")->geometry().center());
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("123456789012.00000"));
  }

  void typedTextTooLongForTheBox() {
    form = startMainWindow();
    QVERIFY(form);
    click(findCheck(*form, "chkArc"));
    typeInto(findEdit(*form, "txtArc"), "1234567890123456789");
    QCOMPARE(findEdit(*form, "txtArc")->toolTip(), QStringLiteral("1234567890123456789"));
    typeInto(findEdit(*form, "txtArc"), "12345");
    QCOMPARE(findEdit(*form, "txtArc")->toolTip(), QString());
  }
};

TOLVANE_WINDOW_TEST_MAIN(Readability)
#include "readability_test.moc"
