// Ticking the known quantities: which edit boxes open, when Calc is enabled,
// and the codes that name the pair.

#include "window_driver.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

using namespace tolvane::apptest;

// Clicks the quantity check boxes of the main window and compares three things with the ticks: the
// Calc button, the edit boxes and the calculator's own selection. One data-driven test runs a list
// of clicks per row and then checks the final state; a separate test covers what happens to typed
// text when its box closes.
class Selection : public MainWindowTest {
  Q_OBJECT

  QCheckBox* checkBox(const QString& name) const { return form->findChild<QCheckBox*>(name); }

 private slots:
  // The code is a sum of one bit per ticked quantity: Arc 1, Angle 2, Radius 4, Versine 8, Chord
  // 16. Versine and Chord thus give 8 + 16 = 24, whatever the order of the clicks. Calc is
  // expected enabled only in the rows that end with exactly two ticks.
  void clicks_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<bool>("calcEnabled");
    QTest::addColumn<int>("code");
    QTest::newRow("one tick") << QStringList{"chkRadius"} << false << 4;
    QTest::newRow("Arc and Angle") << QStringList{"chkArc", "chkAngle"} << true << 3;
    QTest::newRow("Versine and Chord") << QStringList{"chkVersine", "chkChord"} << true << 24;
    QTest::newRow("Arc and Chord") << QStringList{"chkArc", "chkChord"} << true << 17;
    QTest::newRow("Arc and Versine") << QStringList{"chkArc", "chkVersine"} << true << 9;
    QTest::newRow("three ticks") << QStringList{"chkArc", "chkAngle", "chkRadius"} << false << 7;
    // The second click on chkAngle takes its 2 away again: 1 + 2 + 4 - 2 = 5.
    QTest::newRow("three, one unticked")
        << QStringList{"chkArc", "chkAngle", "chkRadius", "chkAngle"} << true << 5;
    QTest::newRow("all five") << QStringList{"chkArc", "chkAngle", "chkRadius", "chkChord",
                                             "chkVersine"}
                              << false << 31;
    QTest::newRow("ticked and unticked") << QStringList{"chkChord", "chkChord"} << false << 0;
  }

  void clicks() {
    QFETCH(QStringList, clicks);
    QFETCH(bool, calcEnabled);
    QFETCH(int, code);
    for (const QString& name : clicks) click(checkBox(name));
    QCOMPARE(findButton(*form, "cmdCalc")->isEnabled(), calcEnabled);
    QCOMPARE(form->calculator().selection().PairCode(), code);
    // Each edit box is open exactly while its quantity is ticked.
    for (tolvane::Quantity q : tolvane::kAllQuantities) {
      // The object names must end in exactly this text, as findChild matches the whole name.
      const QString name = QString::fromLatin1(tolvane::quantityName(q));
      const QCheckBox* box = checkBox("chk" + name);
      QCOMPARE(form->findChild<QLineEdit*>("txt" + name)->isEnabled(), box->isChecked());
      QCOMPARE(form->calculator().selection().isTicked(q), box->isChecked());
    }
  }

  void untickingKeepsTheText() {
    click(findCheck(*form, "chkArc"));
    typeInto(findEdit(*form, "txtArc"), "12");
    // This second click unticks Arc, which disables the box but must not clear it.
    click(findCheck(*form, "chkArc"));
    QVERIFY(!findEdit(*form, "txtArc")->isEnabled());
    QCOMPARE(findEdit(*form, "txtArc")->text(), QStringLiteral("12"));
  }
};

TOLVANE_WINDOW_TEST_MAIN(Selection)
#include "selection_test.moc"
