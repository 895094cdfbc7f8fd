// How the program ends: Exit, Enter right after start, or a close request from
// the system each end the event loop with exit code 0, without a question.

#include "window_driver.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

using namespace tolvane::apptest;

class ProgramEnd : public MainWindowTest {
  Q_OBJECT

 private slots:
  void endsWithExitCodeZero_data() {
    QTest::addColumn<int>("how");
    QTest::newRow("Exit clicked") << 0;
    QTest::newRow("Enter right after start") << 1;
    QTest::newRow("close request from the system") << 2;
    QTest::newRow("Exit with a value typed and not calculated") << 3;
  }

  void endsWithExitCodeZero() {
    QFETCH(int, how);
    if (how == 3) {
      click(findCheck(*form, "chkArc"));
      typeInto(findEdit(*form, "txtArc"), "12");
    }
    const std::function<void()> ways[] = {
        [this] { click(findButton(*form, "cmdExit")); },
        [] { press(Qt::Key_Return); },
        [this] { requestClose(*form); },
        [this] { click(findButton(*form, "cmdExit")); },
    };
    ModalAnswer question(pressing(Qt::Key_Escape));
    // The event loop runs as in the program's main; the program's exit code
    // is what it returns. Should the window stay open, the loop is ended with
    // 1 once the failure is plain.
    QTimer::singleShot(0, form.get(), ways[how]);
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    giveUp.start(30000);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!form->isVisible());
    QVERIFY(!question.answered());
  }
};

TOLVANE_WINDOW_TEST_MAIN(ProgramEnd)
#include "program_end_test.moc"
