// The keyboard on the main window: Tab order, Enter, Escape, the space bar on
// a check box and the arrow keys on the format buttons.

#include "window_driver.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

using namespace tolvane::apptest;

class Keyboard : public MainWindowTest {
  Q_OBJECT

  void clickAll(const QStringList& names) {
    for (const QString& name : names) click(form->findChild<QWidget*>(name));
  }

  // Moves the focus with Tab to the named control, as a user would.
  void tabTo(const QString& name) {
    for (int i = 0; i < 20 && focusName() != name; ++i) press(Qt::Key_Tab);
    QCOMPARE(focusName(), name);
  }

 private slots:
  // From the control that has the focus after the clicks, each key press moves
  // the focus to the next name.
  void tabOrder_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("focusRuns");
    QTest::newRow("start, Tab") << QStringList{} << int(Qt::Key_Tab)
                                << QStringList{"rdoMetric", "cmdExit", "rdoMetric"};
    QTest::newRow("start, Shift+Tab") << QStringList{} << int(Qt::Key_Backtab)
                                      << QStringList{"rdoMetric", "cmdExit", "rdoMetric"};
    QTest::newRow("Angle and Arc, Tab")
        << QStringList{"chkAngle", "chkArc"} << int(Qt::Key_Tab)
        << QStringList{"txtAngle", "txtArc", "cmdCalc", "cmdExit", "rdoMetric", "txtAngle"};
    QTest::newRow("Angle and Arc, Shift+Tab")
        << QStringList{"chkAngle", "chkArc"} << int(Qt::Key_Backtab)
        << QStringList{"rdoMetric", "cmdExit", "cmdCalc", "txtArc", "txtAngle", "rdoMetric"};
    QTest::newRow("Radius and Versine, Tab")
        << QStringList{"chkRadius", "chkVersine"} << int(Qt::Key_Tab)
        << QStringList{"cmdCalc", "cmdExit", "rdoMetric", "txtRadius", "txtVersine", "cmdCalc"};
    QTest::newRow("all five, Tab")
        << QStringList{"chkArc", "chkAngle", "chkRadius", "chkChord", "chkVersine"}
        << int(Qt::Key_Tab) << QStringList{"cmdExit",   "rdoMetric", "txtAngle",   "txtArc",
                                           "txtRadius", "txtChord",  "txtVersine", "cmdExit"};
    QTest::newRow("feet-inches chosen, Tab")
        << QStringList{"rdoUs", "chkChord", "chkArc"} << int(Qt::Key_Tab)
        << QStringList{"txtArc", "txtChord", "cmdCalc", "cmdExit", "rdoUs", "txtArc"};
  }

  void tabOrder() {
    QFETCH(QStringList, clicks);
    QFETCH(int, key);
    QFETCH(QStringList, focusRuns);
    clickAll(clicks);
    const Qt::KeyboardModifiers modifiers =
        key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
    QStringList visited;
    for (int i = 0; i < focusRuns.size(); ++i) {
      press(key, modifiers);
      visited << focusName();
    }
    QCOMPARE(visited, focusRuns);
  }

  // Arc and Radius ticked with "5" typed for the radius: a Calc shows it as
  // "   5.00000" (an arc of 0 gives zeros without a message).
  void enter_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("outcome");
    const QStringList pair{"chkArc", "chkRadius"};
    QTest::newRow("Exit focused at start") << QStringList{} << "cmdExit"
                                           << "closed";
    QTest::newRow("radio button, Calc disabled") << QStringList{} << "rdoMetric"
                                                 << "nothing";
    QTest::newRow("edit box, one tick") << QStringList{"chkRadius"} << "txtRadius"
                                        << "nothing";
    QTest::newRow("edit box, two ticks") << pair << "txtRadius"
                                         << "calculated";
    QTest::newRow("check box, two ticks") << pair << "chkRadius"
                                          << "calculated";
    QTest::newRow("radio button, two ticks") << pair << "rdoMetric"
                                             << "calculated";
    QTest::newRow("Calc focused") << pair << "cmdCalc"
                                  << "calculated";
    QTest::newRow("Exit focused, two ticks") << pair << "cmdExit"
                                             << "closed";
  }

  void enter() {
    QFETCH(QStringList, clicks);
    QFETCH(QString, focus);
    QFETCH(QString, outcome);
    clickAll(clicks);
    if (findEdit(*form, "txtRadius")->isEnabled()) typeInto(findEdit(*form, "txtRadius"), "5");
    const QString typed = findEdit(*form, "txtRadius")->text();
    if (focus == "chkRadius") {
      // Off and on again: the check box takes the focus and stays ticked.
      click(findCheck(*form, "chkRadius"));
      click(findCheck(*form, "chkRadius"));
      QCOMPARE(focusName(), focus);
    } else {
      tabTo(focus);
    }

    press(Qt::Key_Return);
    QCOMPARE(form->isVisible(), outcome != "closed");
    if (outcome == "calculated")
      QCOMPARE(findEdit(*form, "txtRadius")->text(), QStringLiteral("   5.00000"));
    if (outcome == "nothing") QCOMPARE(findEdit(*form, "txtRadius")->text(), typed);
  }

  // As on an X display without a window manager, where Enter once pressed
  // Exit from an edit box: the window is never activated, Qt sends its
  // controls no focus events, and the keys typed over it still reach its
  // focused control. The same rule holds.
  void enterInAWindowNeverActivated_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("tabs");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("outcome");
    const QStringList pair{"chkArc", "chkRadius", "txtRadius"};
    QTest::newRow("Exit focused at start") << QStringList{} << 0 << "cmdExit"
                                           << "closed";
    QTest::newRow("edit box, one tick") << QStringList{"chkRadius", "txtRadius"} << 0 << "txtRadius"
                                        << "nothing";
    QTest::newRow("edit box, two ticks") << pair << 0 << "txtRadius"
                                         << "calculated";
    QTest::newRow("check box, two ticks") << pair + QStringList{"chkArc", "chkArc"} << 0 << "chkArc"
                                          << "calculated";
    QTest::newRow("Calc reached by Tab") << pair << 1 << "cmdCalc"
                                         << "calculated";
    QTest::newRow("Exit reached by Tab") << pair << 2 << "cmdExit"
                                         << "closed";
  }

  void enterInAWindowNeverActivated() {
    QFETCH(QStringList, clicks);
    QFETCH(int, tabs);
    QFETCH(QString, focus);
    QFETCH(QString, outcome);
    form.reset();
    form = startNeverActivated();
    QVERIFY(form);
    for (const QString& name : clicks) {
      click(form->findChild<QWidget*>(name));
      if (name == "txtRadius") {
        pressIn(*form, Qt::Key_A, Qt::ControlModifier);
        typeIn(*form, "5");
      }
    }
    for (int i = 0; i < tabs; ++i) pressIn(*form, Qt::Key_Tab);
    QCOMPARE(form->focusWidget()->objectName(), focus);
    const QString typed = findEdit(*form, "txtRadius")->text();

    pressIn(*form, Qt::Key_Return);
    QVERIFY(!form->isActiveWindow());
    QCOMPARE(form->isVisible(), outcome != "closed");
    if (outcome == "calculated")
      QCOMPARE(findEdit(*form, "txtRadius")->text(), QStringLiteral("   5.00000"));
    if (outcome == "nothing") QCOMPARE(findEdit(*form, "txtRadius")->text(), typed);
  }

  // The ring marks the button Enter presses, the dotted focus mark inside
  // the frame the focused one, whether the focus came by the keyboard or by
  // the mouse.
  void pushButtonsShowFocusAndEnter() {
    const auto frameOf = [](QPushButton* button) {
      QImage drawn = button->grab().toImage();
      QPainter hide(&drawn);
      hide.fillRect(drawn.rect().adjusted(2, 2, -2, -2), Qt::black);
      return drawn;
    };
    const auto insideOf = [](QPushButton* button) {
      const QImage drawn = button->grab().toImage();
      return drawn.copy(drawn.rect().adjusted(2, 2, -2, -2));
    };
    clickAll({"chkArc", "chkRadius"});
    typeInto(findEdit(*form, "txtRadius"), "5");
    const QImage calcFrame = frameOf(findButton(*form, "cmdCalc"));
    const QImage calcInside = insideOf(findButton(*form, "cmdCalc"));

    click(findButton(*form, "cmdCalc"));
    QCOMPARE(focusName(), QStringLiteral("cmdCalc"));
    // Away from the button, which a hover would tint.
    QTest::mouseMove(form->windowHandle(), QPoint(78, 210));
    QCOMPARE(frameOf(findButton(*form, "cmdCalc")), calcFrame);
    QVERIFY(insideOf(findButton(*form, "cmdCalc")) != calcInside);

    tabTo("cmdExit");
    QVERIFY(frameOf(findButton(*form, "cmdCalc")) != calcFrame);

    tabTo("rdoMetric");
    QCOMPARE(frameOf(findButton(*form, "cmdCalc")), calcFrame);
    QCOMPARE(insideOf(findButton(*form, "cmdCalc")), calcInside);
  }

  void escapeDoesNothing_data() {
    QTest::addColumn<bool>("inEditBox");
    QTest::newRow("Exit focused") << false;
    QTest::newRow("edit box focused") << true;
  }

  void escapeDoesNothing() {
    QFETCH(bool, inEditBox);
    if (inEditBox) {
      click(findCheck(*form, "chkArc"));
      typeInto(findEdit(*form, "txtArc"), "12");
    }
    const QString before = findEdit(*form, "txtArc")->text();
    ModalAnswer anyBox(pressing(Qt::Key_Return));
    press(Qt::Key_Escape);
    QVERIFY(form->isVisible());
    QVERIFY(!anyBox.answered());
    QCOMPARE(findEdit(*form, "txtArc")->text(), before);
  }

  void spaceTogglesAClickedCheckBox() {
    click(findCheck(*form, "chkArc"));
    QCOMPARE(focusName(), QStringLiteral("chkArc"));
    QVERIFY(findCheck(*form, "chkArc")->isChecked());
    press(Qt::Key_Space);
    QVERIFY(!findCheck(*form, "chkArc")->isChecked());
    QVERIFY(!findEdit(*form, "txtArc")->isEnabled());
    QCOMPARE(form->calculator().selection().ArcOn(), 0);
    press(Qt::Key_Space);
    QVERIFY(findCheck(*form, "chkArc")->isChecked());
    QVERIFY(findEdit(*form, "txtArc")->isEnabled());
    QCOMPARE(form->calculator().selection().ArcCode(), 1);
  }

  // Each key does what a click on its check box does, and puts the focus in
  // the edit box it opens, its text selected to be typed over; unticked, the
  // check box keeps the focus, as after a click.
  void ctrlDigitTicksAQuantity_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");
    QTest::newRow("Ctrl+1") << int(Qt::Key_1) << "Angle" << 2;
    QTest::newRow("Ctrl+2") << int(Qt::Key_2) << "Arc" << 1;
    QTest::newRow("Ctrl+3") << int(Qt::Key_3) << "Radius" << 4;
    QTest::newRow("Ctrl+4") << int(Qt::Key_4) << "Chord" << 16;
    QTest::newRow("Ctrl+5") << int(Qt::Key_5) << "Versine" << 8;
  }

  void ctrlDigitTicksAQuantity() {
    QFETCH(int, key);
    QFETCH(QString, name);
    QFETCH(int, code);
    QCheckBox* check = findCheck(*form, qPrintable("chk" + name));
    QLineEdit* edit = findEdit(*form, qPrintable("txt" + name));
    press(key, Qt::ControlModifier);
    QVERIFY(check->isChecked());
    QVERIFY(edit->isEnabled());
    QCOMPARE(form->calculator().selection().PairCode(), code);
    QCOMPARE(focusName(), "txt" + name);
    QCOMPARE(edit->selectedText(), edit->text());
    press(key, Qt::ControlModifier);
    QVERIFY(!check->isChecked());
    QVERIFY(!edit->isEnabled());
    QCOMPARE(form->calculator().selection().PairCode(), 0);
    QCOMPARE(focusName(), "chk" + name);
    // Still no tab stop.
    QCOMPARE(check->focusPolicy(), Qt::ClickFocus);
  }

  // A whole solve without the mouse; the keys leave the tab order as it is.
  void solvedFromTheKeyboardAlone() {
    press(Qt::Key_1, Qt::ControlModifier);
    type("90");
    press(Qt::Key_2, Qt::ControlModifier);
    type("10");
    QStringList visited;
    for (int i = 0; i < 4; ++i) {
      press(Qt::Key_Tab);
      visited << focusName();
    }
    QCOMPARE(visited, QStringList({"cmdCalc", "cmdExit", "rdoMetric", "txtAngle"}));
    press(Qt::Key_Return);
    QCOMPARE(findEdit(*form, "txtRadius")->text(), QStringLiteral("   6.36620"));
    QVERIFY(form->isVisible());

    // Unticking another quantity leaves the focus where it is; unticking the
    // one typed in leaves it on the check box, where Enter does not reach Exit.
    press(Qt::Key_3, Qt::ControlModifier);
    press(Qt::Key_2, Qt::ControlModifier);
    QCOMPARE(focusName(), QStringLiteral("txtRadius"));
    press(Qt::Key_3, Qt::ControlModifier);
    QCOMPARE(focusName(), QStringLiteral("chkRadius"));
    press(Qt::Key_Return);
    QVERIFY(form->isVisible());
  }

  // Digits that name no quantity, and the keys without Ctrl, tick nothing.
  void otherDigitsTickNothing_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Ctrl+0") << int(Qt::Key_0) << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+6") << int(Qt::Key_6) << int(Qt::ControlModifier);
    QTest::newRow("1 alone") << int(Qt::Key_1) << int(Qt::NoModifier);
    QTest::newRow("Ctrl+Alt+1") << int(Qt::Key_1) << int(Qt::ControlModifier | Qt::AltModifier);
  }

  void otherDigitsTickNothing() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    press(key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(form->calculator().selection().PairCode(), 0);
    QCOMPARE(focusName(), QStringLiteral("cmdExit"));
  }

  // Where nothing ever activates the window, as Ctrl+L does.
  void ctrlDigitInAWindowNeverActivated() {
    form.reset();
    form = startNeverActivated();
    QVERIFY(form);
    pressIn(*form, Qt::Key_2, Qt::ControlModifier);
    QVERIFY(findCheck(*form, "chkArc")->isChecked());
    QCOMPARE(form->focusWidget()->objectName(), QStringLiteral("txtArc"));
    typeIn(*form, "12");
    QCOMPARE(findEdit(*form, "txtArc")->text(), QStringLiteral("12"));
  }

  // In a window that is not active no focus event tells the buttons that the
  // focus left Exit: what the screen shows of Exit is redrawn all the same,
  // without the ring and the focus mark that said Enter would end the program.
  void ctrlDigitRedrawsTheButtonsOfAnInactiveWindow() {
    QWidget other;
    other.show();
    QVERIFY(focusBackTo(other));
    QVERIFY(!form->isActiveWindow());
    QCOMPARE(form->focusWidget()->objectName(), QStringLiteral("cmdExit"));
    pressIn(*form, Qt::Key_2, Qt::ControlModifier);
    QCOMPARE(form->focusWidget()->objectName(), QStringLiteral("txtArc"));
    QCoreApplication::processEvents();
    QPushButton* exit = findButton(*form, "cmdExit");
    const QImage shown =
        form->screen()
            ->grabWindow(form->winId(), exit->x(), exit->y(), exit->width(), exit->height())
            .toImage();
    QCOMPARE(shown.convertToFormat(QImage::Format_RGB32),
             exit->grab().toImage().convertToFormat(QImage::Format_RGB32));
  }

  // An arrow key that selects the other format button runs its handler: the
  // lengths are shown in the new format.
  void arrowKeysSwitchFormat() {
    tabTo("rdoMetric");
    press(Qt::Key_Down);
    QVERIFY(findRadio(*form, "rdoUs")->isChecked());
    QCOMPARE(focusName(), QStringLiteral("rdoUs"));
    QCOMPARE(findEdit(*form, "txtArc")->text(), QStringLiteral("0-0"));
    QCOMPARE(findEdit(*form, "txtAngle")->text(), QStringLiteral("   0.00000"));
    press(Qt::Key_Up);
    QVERIFY(findRadio(*form, "rdoMetric")->isChecked());
    QCOMPARE(findEdit(*form, "txtArc")->text(), QStringLiteral("   0.00000"));
  }
};

TOLVANE_WINDOW_TEST_MAIN(Keyboard)
#include "keyboard_test.moc"
