// The two format buttons: what a switch shows and stores, which button is the
// tab stop, a click on the selected button, and a fault halfway through.

#include "window_driver.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace tolvane::apptest;

class FormatSwitch : public MainWindowTest {
  Q_OBJECT

  // Arc 10 and Angle 90 solved in decimal text; Arc stays ticked.
  void solveArcAndAngle() {
    click(findCheck(*form, "chkArc"));
    click(findCheck(*form, "chkAngle"));
    typeInto(findEdit(*form, "txtArc"), "10");
    typeInto(findEdit(*form, "txtAngle"), "90");
    press(Qt::Key_Return);
    click(findCheck(*form, "chkAngle"));
  }

 private slots:
  void feetInchesRightAfterStart() {
    click(findRadio(*form, "rdoUs"));
    for (QLineEdit* box : {findEdit(*form, "txtArc"), findEdit(*form, "txtChord"),
                           findEdit(*form, "txtRadius"), findEdit(*form, "txtVersine")}) {
      QCOMPARE(box->text(), QStringLiteral("0-0"));
    }
    QCOMPARE(findEdit(*form, "txtAngle")->text(), QStringLiteral("   0.00000"));
    // The selected button is the group's only tab stop.
    QVERIFY(findRadio(*form, "rdoUs")->focusPolicy() & Qt::TabFocus);
    QVERIFY(!(findRadio(*form, "rdoMetric")->focusPolicy() & Qt::TabFocus));
  }

  void backAndForthKeepsFiveDecimals() {
    solveArcAndAngle();
    click(findRadio(*form, "rdoUs"));
    QCOMPARE(findEdit(*form, "txtArc")->text(), QStringLiteral("10-0"));
    click(findRadio(*form, "rdoMetric"));
    QCOMPARE(findEdit(*form, "txtRadius")->text(), QStringLiteral("   6.36620"));
    QCOMPARE(form->calculator().store().Radius(), tolvane::Real48(6.36620L));
    QVERIFY(findRadio(*form, "rdoMetric")->focusPolicy() & Qt::TabFocus);
  }

  void decimalDropsTypedFeetInches() {
    solveArcAndAngle();
    click(findRadio(*form, "rdoUs"));
    typeInto(findEdit(*form, "txtArc"), "10-6");
    click(findRadio(*form, "rdoMetric"));
    QCOMPARE(findEdit(*form, "txtArc")->text(), QStringLiteral("  10.00000"));
  }

  // If the handler ran, the typed text would be replaced.
  void selectedButtonClickedAgain_data() {
    QTest::addColumn<bool>("feetInches");
    QTest::addColumn<QString>("typed");
    QTest::newRow("rdoMetric") << false << "5";
    QTest::newRow("rdoUs") << true << "7-0";
  }

  void selectedButtonClickedAgain() {
    QFETCH(bool, feetInches);
    QFETCH(QString, typed);
    QRadioButton* selected = feetInches ? findRadio(*form, "rdoUs") : findRadio(*form, "rdoMetric");
    click(selected);
    click(findCheck(*form, "chkArc"));
    typeInto(findEdit(*form, "txtArc"), typed);
    click(selected);
    QVERIFY(selected->isChecked());
    QCOMPARE(findEdit(*form, "txtArc")->text(), typed);
  }

  // Storing "1e39" fails at the chord: the arc before it is already shown in
  // feet-inches, the chord keeps its typed text and its stored value, the
  // radius and versine after it are untouched.
  void faultStopsAtThatLength() {
    solveArcAndAngle();
    click(findCheck(*form, "chkChord"));
    typeInto(findEdit(*form, "txtChord"), "1e39");
    const tolvane::QuantityStore before = form->calculator().store();
    ModalAnswer box(pressing(Qt::Key_Return));
    click(findRadio(*form, "rdoUs"));
    QVERIFY(box.answered());
    QCOMPARE(box.seen().caption, QStringLiteral("Tolvane"));
    QCOMPARE(box.seen().icon, QMessageBox::Critical);
    QCOMPARE(box.seen().text, QStringLiteral("Floating point overflow."));

    QVERIFY(findRadio(*form, "rdoUs")->isChecked());
    QCOMPARE(findEdit(*form, "txtArc")->text(), QStringLiteral("10-0"));
    QCOMPARE(findEdit(*form, "txtChord")->text(), QStringLiteral("1e39"));
    QCOMPARE(findEdit(*form, "txtRadius")->text(), QStringLiteral("   6.36620"));
    QCOMPARE(findEdit(*form, "txtVersine")->text(), QStringLiteral("   1.86462"));
    const tolvane::QuantityStore& after = form->calculator().store();
    QCOMPARE(after.Chord(), before.Chord());
    QCOMPARE(after.Radius(), before.Radius());
    QCOMPARE(after.Versine(), before.Versine());
  }
};

TOLVANE_WINDOW_TEST_MAIN(FormatSwitch)
#include "format_switch_test.moc"
