// The About box: which clicks open it, how it looks and reads, and how it
// closes and opens again.

#include "app/Unit2.h"
#include "app/clickable_label.h"
#include "app/glyph_button.h"
#include "window_driver.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>

using namespace tolvane::apptest;

// Drives the main window with simulated clicks and keys. A ModalAnswer has to exist before the
// click that opens the box: its callback receives the shown box and closes it, and answered() is
// checked once the click has returned.
class AboutBox : public MainWindowTest {
  Q_OBJECT

 private slots:
  // A point of the main window, in its client area, and whether a click there
  // opens the About box.
  void clicks_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("opens");
    QTest::newRow("background between Calc and Exit") << QPoint(78, 196) << true;
    QTest::newRow("background left of the rows") << QPoint(2, 100) << true;
    QTest::newRow("background right of the check boxes") << QPoint(155, 120) << true;
    QTest::newRow("label Arc") << QPoint(14, 95) << true;
    QTest::newRow("label Versine") << QPoint(26, 169) << true;
    // Disabled controls and the group box count as places of their own: a click on them must not
    // pass through to the window behind.
    QTest::newRow("disabled edit box") << QPoint(94, 95) << false;
    QTest::newRow("disabled Calc") << QPoint(42, 196) << false;
    QTest::newRow("group box frame") << QPoint(3, 30) << false;
    QTest::newRow("group box, beside the buttons") << QPoint(150, 40) << false;
    QTest::newRow("format button") << QPoint(40, 22) << false;
    QTest::newRow("check box") << QPoint(146, 95) << false;
  }

  void clicks() {
    QFETCH(QPoint, at);
    QFETCH(bool, opens);
    ModalAnswer box(pressing(Qt::Key_Return));
    click(form.get(), at);
    // The answer is armed for the rows that open nothing too; there it must stay unused.
    QCOMPARE(box.answered(), opens);
    // The box shown must be the form's own instance, not a second one made for the click.
    if (opens) QCOMPARE(box.seen().identity, findAboutBox(*form));
  }

  void clickOnEnabledEditBoxDoesNotOpen() {
    click(findCheck(*form, "chkArc"));
    // Armed only after the tick has enabled the edit box, so that the click on the edit box alone
    // is judged.
    ModalAnswer box(pressing(Qt::Key_Return));
    click(findEdit(*form, "txtArc"));
    QVERIFY(!box.answered());
  }

  void labelLeavesTheWindowAsItWas() {
    click(findCheck(*form, "chkArc"));
    typeInto(findEdit(*form, "txtArc"), "12");
    ModalAnswer box(pressing(Qt::Key_Return));
    // The label belongs to a quantity that is not ticked, so the checks below also show that
    // clicking it neither ticks Chord nor enables its edit box.
    click(findLabel(*form, "lblChord"));
    QVERIFY(box.answered());
    QVERIFY(findCheck(*form, "chkArc")->isChecked());
    QVERIFY(findEdit(*form, "txtArc")->isEnabled());
    QCOMPARE(findEdit(*form, "txtArc")->text(), QStringLiteral("12"));
    QVERIFY(!findEdit(*form, "txtChord")->isEnabled());
  }

  void firstShowing() {
    TAboutBox* about = findAboutBox(*form);
    QRect frame;
    ModalAnswer box([&](QWidget& shown) {
      // Taken inside the callback, while the box is still on screen; the Return on the next line
      // closes it.
      frame = shown.frameGeometry();
      pressing(Qt::Key_Return)(shown);
    });
    click(findLabel(*form, "lblAngle"));
    QVERIFY(box.answered());
    QCOMPARE(box.seen().caption, QStringLiteral("About"));
    QCOMPARE(box.seen().focus, QStringLiteral("OKButton"));
    // The whole frame, title bar included, is centred on the part of the screen that windows may
    // use.
    QCOMPARE(frame.center(), form->screen()->availableGeometry().center());
    QCOMPARE(about->size(), QSize(313, 272));
    // Equal minimum and maximum sizes mean the user cannot resize the box.
    QCOMPARE(about->minimumSize(), about->maximumSize());
    const Qt::WindowFlags flags = about->windowFlags();
    QVERIFY(flags & Qt::WindowStaysOnTopHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(findControl<tolvane::GlyphButton>(*about, "OKButton")->isDefault());
  }

  // Each row is named after a control's object name, which controls() uses to find it. Geometry is
  // relative to the control's parent widget, not always to the box.
  void controls_data() {
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::newRow("Panel1") << QRect(4, 6, 305, 227) << "";
    QTest::newRow("OKButton") << QRect(124, 240, 78, 26) << "OK";
    QTest::newRow("ProgramIcon") << QRect(10, 8, 33, 35) << "";
    QTest::newRow("ProductName") << QRect(54, 8, 92, 15) << "Tolvane";
    QTest::newRow("Version") << QRect(150, 8, 69, 15) << "Version 2.02";
    QTest::newRow("Copyright") << QRect(54, 24, 217, 17) << "";
    QTest::newRow("Memo1") << QRect(8, 56, 295, 173) << "";
  }

  void controls() {
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    // The row's tag is the lookup key, so a renamed control fails at the QVERIFY below rather than
    // being skipped.
    const QWidget* widget = findAboutBox(*form)->findChild<QWidget*>(QTest::currentDataTag());
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(widget->font().family(), QStringLiteral("Arial"));
    QCOMPARE(widget->font().pixelSize(), 12);
    if (const auto* label = qobject_cast<const QLabel*>(widget); label && !text.isEmpty()) {
      QCOMPARE(label->text(), text);
    }
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
      QCOMPARE(button->text(), text);
    }
  }

  void pictures() {
    const TAboutBox* about = findAboutBox(*form);
    QCOMPARE(findControl<QLabel>(*about, "ProgramIcon")->pixmap().size(), QSize(32, 32));
    // The credit line fits on its one line.
    const QFontMetrics metrics(findControl<QLabel>(*about, "Copyright")->font());
    QVERIFY(metrics.horizontalAdvance(findControl<QLabel>(*about, "Copyright")->text()) <=
            findControl<QLabel>(*about, "Copyright")->width());
    QVERIFY(!findControl<QLabel>(*about, "Copyright")->text().isEmpty());
    // The check mark is green.
    const QImage glyph = findControl<tolvane::GlyphButton>(*about, "OKButton")->glyph().toImage();
    int green = 0;
    for (int y = 0; y < glyph.height(); ++y) {
      for (int x = 0; x < glyph.width(); ++x) {
        const QColor c = glyph.pixelColor(x, y);
        // Counts a pixel that is more than half opaque and whose green is over twice its red and
        // over twice its blue: (0, 128, 0) counts, (100, 180, 100) does not, as 180 is below 200.
        if (c.alpha() > 128 && c.green() > 2 * c.red() && c.green() > 2 * c.blue()) ++green;
      }
    }
    QVERIFY(green > 10);
  }

  void instructions() {
    // Compared exactly: trailing spaces, double spaces and the empty last line all matter.
    const QStringList expected{
        "INSTRUCTIONS",
        "You must provide two of the variables. To do this, ",
        "select two of the check boxes at the right side of ",
        "the screen.  Fill in the adjacent text boxes and ",
        "press the Calc button. Angles are ",
        "in degrees.",
        "",
        "If you would like to change the format of your ",
        "units, select the radio button next to your ",
        "choice. Separate the feet and inches with a dash ",
        "(-); if you have fractions of an inch, ",
        "separate the fraction from the inch with a space.",
        "",
        "For example, 100-10 5/16 would be a valid entry.  ",
        "",
    };
    QStringList lines;
    const QTextDocument* text =
        findControl<QPlainTextEdit>(*findAboutBox(*form), "Memo1")->document();
    // A text block is a paragraph of the document, not a line as wrapped on screen, so the result
    // does not depend on the memo's width or font.
    for (QTextBlock block = text->begin(); block.isValid(); block = block.next()) {
      lines << block.text();
    }
    QCOMPARE(lines, expected);
  }

  void memoReadOnlyAndScrollable() {
    QPlainTextEdit* memo = findControl<QPlainTextEdit>(*findAboutBox(*form), "Memo1");
    const QString before = memo->toPlainText();
    int scrolled = 0;
    ModalAnswer box([&](QWidget& shown) {
      // The click puts the focus in the memo, so that the keys after it are aimed there and not at
      // the OK button.
      click(memo);
      type("typed");
      press(Qt::Key_Backspace);
      press(Qt::Key_Delete);
      press(Qt::Key_PageDown);
      // Read before the OK click closes the box; a value above 0 proves that Page Down moved the
      // text even though typing is refused.
      scrolled = memo->verticalScrollBar()->value();
      click(findControl<tolvane::GlyphButton>(*findAboutBox(*form), "OKButton"));
      Q_UNUSED(shown);
    });
    click(findLabel(*form, "lblRadius"));
    QVERIFY(box.answered());
    QCOMPARE(memo->toPlainText(), before);
    QVERIFY(memo->isReadOnly());
    QVERIFY(scrolled > 0);
  }

  // However it is closed, the box is hidden, not destroyed, and the program
  // goes on.
  void closing_data() {
    // The number is an index into the answers array in closing(), so the rows and that array must
    // keep the same order.
    QTest::addColumn<int>("how");
    QTest::addColumn<int>("result");
    QTest::newRow("OK clicked") << 0 << int(QDialog::Accepted);
    QTest::newRow("Enter") << 1 << int(QDialog::Accepted);
    QTest::newRow("space bar on OK") << 2 << int(QDialog::Accepted);
    QTest::newRow("close box") << 3 << int(QDialog::Rejected);
  }

  void closing() {
    QFETCH(int, how);
    QFETCH(int, result);
    const ModalAnswer::Answer answers[] = {
        [this](QWidget&) {
          click(findControl<tolvane::GlyphButton>(*findAboutBox(*form), "OKButton"));
        },
        pressing(Qt::Key_Return), pressing(Qt::Key_Space), requestClose};
    // Qt emits this signal when the last visible primary window closes; a count of 0 shows that
    // closing the box was not taken for the end of the program.
    QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);
    // A QPointer becomes null when its object is destroyed, which lets the checks below tell a
    // hidden box from a deleted one.
    QPointer<TAboutBox> about = findAboutBox(*form);
    ModalAnswer box(answers[how]);
    // The same background point, between Calc and Exit, that clicks_data() lists as opening the
    // box.
    click(form.get(), QPoint(78, 196));
    QVERIFY(box.answered());
    QVERIFY(about);
    QVERIFY(about->isHidden());
    QCOMPARE(about->result(), result);
    QVERIFY(form->isVisible());
    QCOMPARE(lastWindowClosed.count(), 0);
  }

  void escapeLeavesItOpen() {
    bool stillOpen = false;
    ModalAnswer box([&](QWidget& shown) {
      QTest::keyClick(shown.windowHandle(), Qt::Key_Escape);
      // Recorded right after Escape and before Return, which then closes the box so that the test
      // can go on.
      stillOpen = shown.isVisible();
      pressing(Qt::Key_Return)(shown);
    });
    click(findLabel(*form, "lblArc"));
    QVERIFY(box.answered());
    QVERIFY(stillOpen);
  }

  void opensAgainWhereItWasLeft() {
    const QPoint moved(37, 41);
    ModalAnswer first([&](QWidget& shown) {
      shown.move(moved);
      // A window system may carry out a move with a delay, so the position is polled until it
      // matches before the box is closed.
      QTRY_COMPARE(shown.pos(), moved);
      requestClose(shown);
    });
    click(findLabel(*form, "lblArc"));
    QVERIFY(first.answered());
    // The main window must have the focus back before the second click is sent.
    QVERIFY(focusBackTo(*form));

    ModalAnswer second(pressing(Qt::Key_Return));
    click(findLabel(*form, "lblArc"));
    QVERIFY(second.answered());
    // Same instance and same position: the centring seen in firstShowing() must not be applied
    // again when the box reopens.
    QCOMPARE(second.seen().identity, first.seen().identity);
    QCOMPARE(second.seen().position, moved);
  }
};

TOLVANE_WINDOW_TEST_MAIN(AboutBox)
#include "about_box_test.moc"
