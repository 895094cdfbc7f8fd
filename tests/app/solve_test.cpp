// Calc from the window: a solve typed and entered, a rejected solve and its
// message box, and the fault report of an error that ends the handler.

#include "formats/feet_inches.h"
#include "window_driver.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace tolvane::apptest;

namespace {

// How the user closes a message box.
enum class Closing { Enter, Escape, CloseRequest };

ModalAnswer::Answer answerOf(Closing how) {
  switch (how) {
    case Closing::Enter:
      return pressing(Qt::Key_Return);
    case Closing::Escape:
      return pressing(Qt::Key_Escape);
    case Closing::CloseRequest:
      break;
  }
  return requestClose;
}

}  // namespace

Q_DECLARE_METATYPE(Closing)

class Solve : public MainWindowTest {
  Q_OBJECT

  // In the quantities' order: Angle, Arc, Radius, Chord, Versine.
  QStringList boxTexts() const {
    QStringList texts;
    for (tolvane::Quantity q : tolvane::kAllQuantities) texts << findEdit(*form, q)->text();
    return texts;
  }

 private slots:
  void typedAndEntered() {
    click(findCheck(*form, "chkAngle"));
    click(findCheck(*form, "chkArc"));
    press(Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("txtAngle"));
    type("90");
    press(Qt::Key_Tab);
    type("10");
    press(Qt::Key_Return);
    QCOMPARE(boxTexts(),
             QStringList({"  90.00000", "  10.00000", "   6.36620", "   9.00316", "   1.86462"}));
    QCOMPARE(focusName(), QStringLiteral("txtArc"));
  }

  // Every way of closing the message box goes on with the display step.
  void rejected_data() {
    QTest::addColumn<Closing>("how");
    QTest::newRow("Enter") << Closing::Enter;
    QTest::newRow("Escape") << Closing::Escape;
    QTest::newRow("close request") << Closing::CloseRequest;
  }

  void rejected() {
    QFETCH(Closing, how);
    click(findCheck(*form, "chkRadius"));
    click(findCheck(*form, "chkAngle"));
    typeInto(findEdit(*form, "txtRadius"), "");
    typeInto(findEdit(*form, "txtAngle"), "45");
    ModalAnswer box(answerOf(how));
    click(findButton(*form, "cmdCalc"));
    QVERIFY(box.answered());
    QCOMPARE(box.seen().caption, QStringLiteral("Information"));
    QCOMPARE(box.seen().text, QStringLiteral("Enter the Radius."));
    QCOMPARE(box.seen().icon, QMessageBox::Information);
    QCOMPARE(box.seen().buttons, QStringList{"&OK"});
    QCOMPARE(box.seen().defaultButton, QStringLiteral("&OK"));
    QCOMPARE(box.seen().escapeButton, QStringLiteral("&OK"));
    QCOMPARE(boxTexts(),
             QStringList({"  45.00000", "   0.00000", "   0.00000", "   0.00000", "   0.00000"}));
    QVERIFY(form->isVisible());
  }

  // A fault ends Calc at the step where it happens: a value beyond the storage
  // range where it is read, a division by a radius stored as 0 in the solve.
  // The boxes keep their texts and the window goes on working.
  void faultReport_data() {
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("arcText");
    QTest::addColumn<QString>("secondText");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("radiusOfArc10");
    QTest::newRow("overflow") << "Angle"
                              << "1e39"
                              << "90"
                              << "Floating point overflow."
                              << "   6.36620";
    QTest::newRow("division by zero") << "Chord"
                                      << "1e-38"
                                      << "5e-39"
                                      << "Floating point division by zero."
                                      << "   1.59155";
  }

  void faultReport() {
    QFETCH(QString, second);
    QFETCH(QString, arcText);
    QFETCH(QString, secondText);
    QFETCH(QString, report);
    QFETCH(QString, radiusOfArc10);
    QLineEdit* secondBox = form->findChild<QLineEdit*>("txt" + second);
    click(findCheck(*form, "chkArc"));
    click(form->findChild<QCheckBox*>("chk" + second));
    typeInto(findEdit(*form, "txtArc"), arcText);
    typeInto(secondBox, secondText);
    {
      ModalAnswer box(pressing(Qt::Key_Return));
      press(Qt::Key_Return);
      QVERIFY(box.answered());
      QCOMPARE(box.seen().caption, QStringLiteral("Tolvane"));
      QCOMPARE(box.seen().icon, QMessageBox::Critical);
      QCOMPARE(box.seen().text, report);
      QCOMPARE(box.seen().buttons, QStringList{"OK"});
    }
    QCOMPARE(findEdit(*form, "txtArc")->text(), arcText);
    QCOMPARE(secondBox->text(), secondText);

    QVERIFY(focusBackTo(*form));
    typeInto(findEdit(*form, "txtArc"), "10");
    press(Qt::Key_Return);
    QCOMPARE(findEdit(*form, "txtRadius")->text(), radiusOfArc10);
  }

  // In feet-inches the lengths are read and shown as feet-inches text, the
  // angle as decimal text.
  void inFeetAndInches() {
    click(findRadio(*form, "rdoUs"));
    click(findCheck(*form, "chkArc"));
    click(findCheck(*form, "chkAngle"));
    typeInto(findEdit(*form, "txtArc"), "10-6");
    typeInto(findEdit(*form, "txtAngle"), "90");
    press(Qt::Key_Return);
    QCOMPARE(findEdit(*form, "txtArc")->text(), QStringLiteral("10-6"));
    QCOMPARE(findEdit(*form, "txtAngle")->text(), QStringLiteral("  90.00000"));
    const tolvane::QuantityStore& store = form->calculator().store();
    QCOMPARE(findEdit(*form, "txtRadius")->text(),
             QString::fromStdString(tolvane::writeFeetInches(store.Radius())));
    QVERIFY(!store.Radius().isZero());
  }
};

TOLVANE_WINDOW_TEST_MAIN(Solve)
#include "solve_test.moc"
