// The main window right after start: its frame, fonts, controls and focus.

#include "app/Unit2.h"
#include "app/clickable_label.h"
#include "app/program_icon.h"
#include "window_driver.h"

#include <QAccessible>
#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSet>

using namespace tolvane::apptest;

// Compares a freshly started main window with fixed expectations, before anything is ticked or
// solved. Qt Test runs init() before each test function, and again before each row of a data
// table, so every check gets a new, active form that cleanup() then destroys. A function ending in
// _data fills the table and its namesake fetches the columns by name, so names and types must
// agree in both. The window is compared piece by piece, while centredFrame() feeds plain numbers
// to the placement function and needs nothing from the form.
class StartState : public MainWindowTest {
  Q_OBJECT

  QWidget* control(const QString& name) const { return form->findChild<QWidget*>(name); }

 private slots:
  // The row's tag doubles as the object name by which controls() looks the widget up, so a renamed
  // control needs its tag renamed too.
  void controls_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("tabStop");
    // Radio buttons sit inside the group box; everything else in the window.
    const auto row = [](const char* name, const char* kind, const char* caption, QRect geometry,
                        bool enabled, bool tabStop) {
      QTest::newRow(name) << kind << caption << geometry << enabled << tabStop;
    };
    row("gbxFormat", "QGroupBox", "Format", {2, 1, 153, 52}, true, false);
    // A widget's geometry is relative to its parent: (6, 14) here plus the group box's (2, 1) puts
    // this button at (8, 15) in the window. Of the two radio buttons, the checked one is the tab
    // stop.
    row("rdoMetric", "QRadioButton", "Metric or US (Decimal)", {6, 14, 135, 17}, true, true);
    row("rdoUs", "QRadioButton", "US (Feet and Inches)", {6, 32, 137, 17}, true, false);
    row("lblAngle", "QLabel", "Angle", {6, 66, 31, 15}, true, false);
    row("txtAngle", "QLineEdit", "", {53, 60, 83, 21}, false, true);
    row("chkAngle", "QCheckBox", "", {140, 64, 13, 13}, true, false);
    row("lblArc", "QLabel", "Arc", {6, 88, 17, 15}, true, false);
    row("txtArc", "QLineEdit", "", {53, 85, 83, 21}, false, true);
    row("chkArc", "QCheckBox", "", {140, 89, 13, 13}, true, false);
    row("lblRadius", "QLabel", "Radius", {6, 113, 40, 15}, true, false);
    row("txtRadius", "QLineEdit", "", {53, 109, 83, 21}, false, true);
    row("chkRadius", "QCheckBox", "", {140, 113, 13, 13}, true, false);
    row("lblChord", "QLabel", "Chord", {6, 137, 34, 15}, true, false);
    row("txtChord", "QLineEdit", "", {53, 134, 83, 21}, false, true);
    row("chkChord", "QCheckBox", "", {140, 137, 13, 13}, true, false);
    row("lblVersine", "QLabel", "Versine", {6, 162, 42, 15}, true, false);
    row("txtVersine", "QLineEdit", "", {53, 158, 83, 21}, false, true);
    row("chkVersine", "QCheckBox", "", {140, 162, 13, 13}, true, false);
    // Being a tab stop and being enabled are separate: Calc and the edit boxes accept Tab by
    // policy, but Tab passes over them while they are disabled.
    row("cmdCalc", "QPushButton", "Calc", {10, 185, 65, 23}, false, true);
    row("cmdExit", "QPushButton", "Exit", {81, 185, 65, 23}, true, true);
  }

  void controls() {
    QFETCH(QString, kind);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    QFETCH(bool, enabled);
    QFETCH(bool, tabStop);
    QWidget* widget = control(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(widget);
    // inherits() also accepts subclasses, so a QuantityBox passes as the QLineEdit named in the
    // table.
    QVERIFY(widget->inherits(kind.toLatin1()));
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(widget->isEnabled(), enabled);
    // Tests the one bit, because StrongFocus and WheelFocus contain TabFocus as well.
    QCOMPARE(bool(widget->focusPolicy() & Qt::TabFocus), tabStop);
    // Each cast gives null for the other kinds, so one table serves them all. An edit box matches
    // none of the three, and its caption column is not compared.
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) QCOMPARE(button->text(), caption);
    if (auto* label = qobject_cast<QLabel*>(widget)) QCOMPARE(label->text(), caption);
    if (auto* group = qobject_cast<QGroupBox*>(widget)) QCOMPARE(group->title(), caption);
  }

  // The lookups do much of the checking: each asks for a name together with a class, and
  // findControl() ends the run if no such control exists. Both lists must keep the same order and
  // length, since entry i of one is compared with entry i of the other.
  void twentyControlsInDeclaredOrder() {
    const QWidget* const declared[] = {
        findLabel(*form, "lblArc"),     findLabel(*form, "lblAngle"),
        findLabel(*form, "lblRadius"),  findLabel(*form, "lblChord"),
        findLabel(*form, "lblVersine"), findCheck(*form, "chkArc"),
        findCheck(*form, "chkAngle"),   findCheck(*form, "chkRadius"),
        findCheck(*form, "chkChord"),   findCheck(*form, "chkVersine"),
        findButton(*form, "cmdCalc"),   findButton(*form, "cmdExit"),
        findGroup(*form, "gbxFormat"),  findRadio(*form, "rdoMetric"),
        findRadio(*form, "rdoUs"),      findEdit(*form, "txtArc"),
        findEdit(*form, "txtAngle"),    findEdit(*form, "txtRadius"),
        findEdit(*form, "txtChord"),    findEdit(*form, "txtVersine")};
    const QStringList names{"lblArc",  "lblAngle", "lblRadius", "lblChord",  "lblVersine",
                            "chkArc",  "chkAngle", "chkRadius", "chkChord",  "chkVersine",
                            "cmdCalc", "cmdExit",  "gbxFormat", "rdoMetric", "rdoUs",
                            "txtArc",  "txtAngle", "txtRadius", "txtChord",  "txtVersine"};
    for (int i = 0; i < names.size(); ++i) QCOMPARE(declared[i]->objectName(), names[i]);
  }

  void nothingTickedOrComputed() {
    for (QCheckBox* box : form->findChildren<QCheckBox*>()) QVERIFY(!box->isChecked());
    QVERIFY(findRadio(*form, "rdoMetric")->isChecked());
    QVERIFY(!findRadio(*form, "rdoUs")->isChecked());
    // With no box ticked the pair code is 0.
    QCOMPARE(form->calculator().selection().PairCode(), 0);
    // findChildren() searches the whole tree below the form, so an edit box added in a nested
    // widget or in the owned About box must meet these expectations too.
    for (QLineEdit* box : form->findChildren<QLineEdit*>()) {
      QCOMPARE(box->text(), QStringLiteral("   0.00000"));
      QCOMPARE(box->maxLength(), 255);
    }
  }

  void window() {
    QCOMPARE(form->windowTitle(), QStringLiteral("Tolvane"));
    QCOMPARE(form->size(), QSize(158, 213));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(form->minimumSize(), form->maximumSize());
    const Qt::WindowFlags flags = form->windowFlags();
    // The window type is a value within the masked bits, not a single flag: Qt::Dialog includes
    // the Qt::Window bit, so testing it without the mask could match other types.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QVERIFY(flags & Qt::WindowTitleHint);
    for (Qt::WindowType absent : {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint,
                                  Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint}) {
      QVERIFY(!(flags & absent));
    }
    const QRect area = form->screen()->availableGeometry();
    // Compares the frame, not the client area, so a title bar shifts the client area down from the
    // centre.
    QCOMPARE(form->frameGeometry().center(), area.center());
  }

  // Where the client area goes so that the frame around it is centred on the
  // screen's available area.
  void centredFrame_data() {
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("clientAt");
    const QMargins titleBar(1, 20, 1, 1);
    // The frame makes the outer size 160 x 234. Across, (1024 - 160) / 2 = 432, plus the left
    // margin 1 gives 433; down, (768 - 234) / 2 = 267, plus the top margin 20 gives 287.
    QTest::newRow("main window") << QSize(158, 213) << titleBar << QRect(0, 0, 1024, 768)
                                 << QPoint(433, 287);
    // Odd remainders round down: the outer width is 315, and (1024 - 315) / 2 = 354.5 becomes 354,
    // plus 1 gives 355.
    QTest::newRow("About box") << QSize(313, 272) << titleBar << QRect(0, 0, 1024, 768)
                               << QPoint(355, 257);
    QTest::newRow("no frame") << QSize(158, 213) << QMargins() << QRect(0, 0, 1024, 768)
                              << QPoint(433, 277);
    QTest::newRow("panel along the top")
        << QSize(158, 213) << titleBar << QRect(0, 30, 1024, 738) << QPoint(433, 302);
    // The area's own origin is added: 1024 + (1280 - 160) / 2 + 1 = 1585.
    QTest::newRow("second screen")
        << QSize(158, 213) << titleBar << QRect(1024, 0, 1280, 1024) << QPoint(1585, 415);
    // Plain centring would give x = 10 - 5 + 1 = 6 and push the frame off the area. The expected
    // point keeps the frame's top left corner at the area's (10, 10), so the title bar stays in
    // reach.
    QTest::newRow("frame larger than the area")
        << QSize(158, 213) << titleBar << QRect(10, 10, 150, 200) << QPoint(11, 30);
  }

  void centredFrame() {
    QFETCH(QSize, client);
    QFETCH(QMargins, frame);
    QFETCH(QRect, area);
    QFETCH(QPoint, clientAt);
    QCOMPARE(tolvane::centredClientPosition(client, frame, area), clientAt);
  }

  void icon() {
    const QImage picture = tolvane::programPixmap().toImage();
    QCOMPARE(picture.size(), QSize(32, 32));
    // A set keeps one entry per distinct value, so its size after all 1024 pixels is the number of
    // colours used. Alpha is part of QRgb and counts as a difference.
    QSet<QRgb> colours;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) colours.insert(picture.pixel(x, y));
    }
    QVERIFY(colours.size() <= 16);
    QVERIFY(!form->windowIcon().isNull());
    QCOMPARE(form->windowIcon().pixmap(32, 32).toImage(), picture);
    QCOMPARE(findAboutBox(*form)->windowIcon().pixmap(32, 32).toImage(), picture);
  }

  // Fixed pitch is requested for the window's Arial, yet the face found must be
  // Arial or its metric twin, never a monospaced family.
  void fontsLookLikeArial_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("pitchRequested");
    QTest::newRow("window") << "Form1" << 11 << true;
    QTest::newRow("edit box") << "txtArc" << 11 << true;
    QTest::newRow("radio button") << "rdoMetric" << 11 << true;
    QTest::newRow("push button") << "cmdCalc" << 11 << true;
    QTest::newRow("label") << "lblVersine" << 12 << false;
  }

  void fontsLookLikeArial() {
    QFETCH(QString, name);
    QFETCH(int, pixelSize);
    QFETCH(bool, pitchRequested);
    // findChild() looks below the form and cannot return the form itself, hence the separate case
    // for its own name.
    const QWidget* widget = name == form->objectName() ? form.get() : control(name);
    QCOMPARE(widget->font().family(), QStringLiteral("Arial"));
    QCOMPARE(widget->font().pixelSize(), pixelSize);
    QCOMPARE(widget->font().fixedPitch(), pitchRequested);
    // font() holds what was asked for, QFontInfo what the system matched to it; a missing Arial
    // shows up only in the second.
    const QFontInfo found(widget->font());
    QVERIFY2(QStringList({"Arial", "Liberation Sans"}).contains(found.family()),
             qPrintable(found.family()));
    QVERIFY(!found.fixedPitch());
    QCOMPARE(found.pixelSize(), pixelSize);
  }

  // What a screen reader says of each quantity's check box, which has no
  // caption, and of its edit box.
  void accessibleNames() {
    for (tolvane::Quantity q : tolvane::kAllQuantities) {
      const QString name = QString::fromLatin1(tolvane::quantityName(q));
      const QAccessibleInterface* check =
          QAccessible::queryAccessibleInterface(findCheck(*form, q));
      const QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(findEdit(*form, q));
      // The interfaces are null if Qt has none for a widget, so this must come before their use.
      QVERIFY(check && edit);
      QCOMPARE(check->text(QAccessible::Name), name + " known");
      QCOMPARE(edit->text(QAccessible::Name), name);
    }
  }

  // In the control table only rdoMetric and cmdExit are both enabled and tab stops, so one Tab
  // from Exit wraps round to rdoMetric.
  void focusOnExitAndCalcIsTheDefault() {
    QCOMPARE(focusName(), QStringLiteral("cmdExit"));
    press(Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("rdoMetric"));
    // Away from a push button, Enter goes to Calc.
    QVERIFY(findButton(*form, "cmdCalc")->isDefault());
    QVERIFY(!findButton(*form, "cmdExit")->isDefault());
  }

  // The box exists before it is first opened, and as a child of the form it is deleted with it.
  void aboutBoxMadeHiddenAndOwned() {
    QVERIFY(findAboutBox(*form));
    QCOMPARE(findAboutBox(*form)->parent(), form.get());
    QVERIFY(findAboutBox(*form)->isHidden());
  }
};

TOLVANE_WINDOW_TEST_MAIN(StartState)
#include "start_state_test.moc"
