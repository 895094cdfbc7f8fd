// The main window's menu (where a right-click opens it and what it copies)
// and the Layout window: what it shows before and after a Calc and a switch of
// format, its tables and steps, and what it copies, saves and prints.

#include "app/layout_window.h"
#include "app/full_size_export.h"
#include "calc/layout_picture.h"
#include "window_driver.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolTip>
#include <QXmlStreamReader>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <optional>
#include <tuple>
#include <utility>
#include <variant>

using namespace tolvane::apptest;
using tolvane::LayoutWindow;

namespace {

void rightClick(QWidget& window, QPoint at) {
  QTest::mouseClick(window.windowHandle(), Qt::RightButton, Qt::NoModifier, at);
}

QStringList texts(const QTableWidget& table, int column) {
  QStringList out;
  for (int row = 0; row < table.rowCount(); ++row) out << table.item(row, column)->text();
  return out;
}

// What the window says of a save: "" when it saved.
QString saidOf(const QString& path, const tolvane::Result<void, tolvane::ExportFailure>& done) {
  return done ? QString() : tolvane::exportFailureText(path, done.error());
}

bool isProblem(const tolvane::Result<void, tolvane::ExportFailure>& done,
               tolvane::ExportProblem problem) {
  if (done) return false;
  const auto* found = std::get_if<tolvane::ExportProblem>(&done.error());
  return found && *found == problem;
}

QString cell(const QTableView& table, int row, int column) {
  return table.model()->index(row, column).data().toString();
}

QString rectText(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The whole rows a table has room for.
int rowsInSight(const QTableView& table) {
  return table.viewport()->height() / table.verticalHeader()->defaultSectionSize();
}

double luminance(const QColor& c) {
  const auto linear = [](double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

// WCAG 2's contrast ratio.
double contrastOf(const QColor& a, const QColor& b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// White on black, as high-contrast schemes have it.
QPalette highContrastPalette() {
  QPalette palette(QColor(Qt::black), QColor(Qt::black));
  for (const QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText}) {
    palette.setColor(role, Qt::white);
  }
  palette.setColor(QPalette::Base, Qt::black);
  palette.setColor(QPalette::AlternateBase, QColor(0x30, 0x30, 0x30));
  palette.setColor(QPalette::Highlight, QColor(0xff, 0xff, 0x00));
  palette.setColor(QPalette::HighlightedText, Qt::black);
  return palette;
}

// qt6ct's "airy": dark grey text, and alternate rows of 92, 91, 90 under it
// (1.89 : 1).
QPalette airyPalette() {
  QPalette palette = QApplication::style()->standardPalette();
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::Text, QColor(50, 50, 50));
    palette.setColor(group, QPalette::Base, QColor(0xff, 0xff, 0xff));
    palette.setColor(group, QPalette::AlternateBase, QColor(92, 91, 90));
  }
  return palette;
}

// The lengths of a page's solid bars: runs of dark pixels at least 500 long
// that repeat, at the same start and length within a pixel, over at least 10
// rows.
QList<int> barLengths(const QImage& page) {
  struct Run {
    int start;
    int length;
    int rows;
    int lastRow;
  };
  QList<Run> runs;
  for (int y = 0; y < page.height(); ++y) {
    const uchar* row = page.constScanLine(y);
    const bool gray = page.format() == QImage::Format_Grayscale8;
    for (int x = 0; x < page.width();) {
      const auto dark = [&](int at) {
        return gray ? row[at] < 128 : qGray(page.pixel(at, y)) < 128;
      };
      if (!dark(x)) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < page.width() && dark(x)) ++x;
      const int length = x - start;
      if (length < 500) continue;
      bool joined = false;
      for (Run& run : runs) {
        if (run.lastRow == y - 1 && std::abs(run.start - start) <= 1 &&
            std::abs(run.length - length) <= 1) {
          ++run.rows;
          run.lastRow = y;
          joined = true;
          break;
        }
      }
      if (!joined) runs.append({start, length, 1, y});
    }
  }
  QList<int> lengths;
  for (const Run& run : runs) {
    if (run.rows >= 10) lengths << run.length;
  }
  return lengths;
}

// What pdftotext (poppler-utils) makes of a PDF, with the options given.
QString pdfText(QStringList arguments) {
  QProcess tool;
  arguments << QStringLiteral("-");
  tool.start(QStringLiteral("pdftotext"), arguments);
  if (!tool.waitForFinished(60000) || tool.exitCode() != 0) {
    qWarning("pdftotext: %s", qPrintable(tool.errorString()));
    return {};
  }
  return QString::fromUtf8(tool.readAllStandardOutput());
}

// Answers a save dialog: notes the file it offered, and saves it under that
// name in `folder`.
ModalAnswer::Answer savingIn(const QString& folder, QString& offered) {
  return [&offered, folder](QWidget& box) {
    auto* dialog = qobject_cast<QFileDialog*>(&box);
    if (!dialog) {
      requestClose(box);
      return;
    }
    offered = dialog->selectedFiles().value(0);
    dialog->setDirectory(folder);
    static_cast<QDialog*>(dialog)->accept();  // QFileDialog hides its accept()
  };
}

// Answers a save dialog by noting the file it offered, and closes it.
ModalAnswer::Answer offering(QString& offered) {
  return [&offered](QWidget& box) {
    if (auto* dialog = qobject_cast<QFileDialog*>(&box)) {
      offered = dialog->selectedFiles().value(0);
    }
    requestClose(box);
  };
}

// The desktop's locale for the rest of a test function.
class UsingLocale {
 public:
  explicit UsingLocale(const QString& name) { QLocale::setDefault(QLocale(name)); }
  ~UsingLocale() { QLocale::setDefault(was_); }
  UsingLocale(const UsingLocale&) = delete;
  UsingLocale& operator=(const UsingLocale&) = delete;

 private:
  QLocale was_;
};

// Each page of a PDF as pdftoppm (poppler-utils) renders it in grey, at 72
// dpi: a pixel to a point.
QList<QImage> renderedPages(const QString& pdf, const QString& folder) {
  QProcess render;
  const QString stem = QDir(folder).filePath(QStringLiteral("rendered"));
  render.start(QStringLiteral("pdftoppm"),
               {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-gray"), pdf, stem});
  if (!render.waitForFinished(120000) || render.exitCode() != 0) return {};
  QList<QImage> pages;
  const QDir rendered(folder);
  for (const QString& name :
       rendered.entryList({QStringLiteral("rendered*.pgm")}, QDir::Files, QDir::Name)) {
    pages << QImage(rendered.filePath(name));
  }
  return pages;
}

// Where a page has ink: the pixels darker than mid grey.
QRect inkOf(const QImage& page) {
  QRect ink;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      if (qGray(page.pixel(x, y)) < 128) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

// The words pdftotext finds on one page of a PDF, each with its box in points.
struct PdfWord {
  QString text;
  QRectF box;
};

QList<PdfWord> pdfWords(const QString& pdf, int page) {
  const QString boxes =
      pdfText({QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
               QStringLiteral("-l"), QString::number(page), pdf});
  const QRegularExpression word(QStringLiteral(
      "xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)<"));
  QList<PdfWord> words;
  for (auto found = word.globalMatch(boxes); found.hasNext();) {
    const QRegularExpressionMatch m = found.next();
    words.append(
        {m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                               QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
  }
  return words;
}

constexpr double kPointsPerMm = 72 / 25.4;

// What tolvane-calc (the build's own) writes for these arguments, line by
// line, with the C locale's ".".
QStringList calcLines(const QStringList& arguments) {
  QProcess calc;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
  calc.setProcessEnvironment(environment);
  calc.start(QStringLiteral(TOLVANE_CALC_PATH), arguments);
  if (!calc.waitForFinished(60000)) return {};
  return QString::fromUtf8(calc.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// The curve data as tolvane-calc --more writes it: each row's name padded,
// then its whole value (a value cut short is whole in its accessible text).
QStringList curveDataLines(const QTableWidget& table) {
  QStringList lines;
  for (int row = 0; row < table.rowCount(); ++row) {
    const QTableWidgetItem* value = table.item(row, 1);
    const QVariant whole = value->data(Qt::AccessibleTextRole);
    lines << table.item(row, 0)->text() + QLatin1Char('|') +
                 (whole.isValid() ? whole.toString() : value->text());
  }
  return lines;
}

// tolvane-calc's lines in the same form: the name (known from the window's
// rows) and the value after its padding.
QStringList namedLines(const QStringList& calc, const QStringList& window) {
  QStringList lines;
  for (int i = 0; i < calc.size(); ++i) {
    const QString name = i < window.size() ? window[i].section(QLatin1Char('|'), 0, 0) : QString();
    lines << (calc[i].startsWith(name)
                  ? name + QLatin1Char('|') + calc[i].mid(name.size()).trimmed()
                  : calc[i]);
  }
  return lines;
}

}  // namespace

class LayoutWindowTest : public MainWindowTest {
  Q_OBJECT

  QMenu* menu() const { return form->findChild<QMenu*>(QStringLiteral("mnuContext")); }
  LayoutWindow* layout() const {
    return form->findChild<LayoutWindow*>(QStringLiteral("LayoutWindow"));
  }

  // Ticks the two, types their values and presses Calc, in the main window.
  void solve(const char* first, const QString& firstText, const char* second,
             const QString& secondText) {
    QVERIFY(focusBackTo(*form));
    for (QCheckBox* box : form->findChildren<QCheckBox*>()) {
      if (box->isChecked()) click(box);
    }
    const QString tick[] = {QLatin1String("chk") + first, QLatin1String("chk") + second};
    click(findControl<QCheckBox>(*form, qPrintable(tick[0])));
    click(findControl<QCheckBox>(*form, qPrintable(tick[1])));
    typeInto(findControl<QWidget>(*form, qPrintable(QLatin1String("txt") + first)), firstText);
    typeInto(findControl<QWidget>(*form, qPrintable(QLatin1String("txt") + second)), secondText);
    click(findControl<QWidget>(*form, "cmdCalc"));
  }

  // Another Arc pressed, and the new last row's two knowns typed (Radius and
  // Angle unless chosen), turning the same way or the other way.
  void addArc(LayoutWindow& window, const QString& first, const QString& second,
              bool otherWay = false) {
    click(findControl<QWidget>(window, "cmdAnotherArc"));
    const QString n = QString::number(
        window.findChildren<QWidget*>(QRegularExpression(QStringLiteral("^pnlArc[0-9]+$"))).size() +
        1);
    findControl<QComboBox>(window, qPrintable(QStringLiteral("cboArcWay") + n))
        ->setCurrentIndex(otherWay ? 1 : 0);
    typeInto(findControl<QWidget>(window, qPrintable(QStringLiteral("txtArcFirstKnown") + n)),
             first);
    typeInto(findControl<QWidget>(window, qPrintable(QStringLiteral("txtArcSecondKnown") + n)),
             second);
    press(Qt::Key_Tab);
  }

  LayoutWindow* openLayout() {
    pressIn(*form, Qt::Key_L, Qt::ControlModifier);
    LayoutWindow* window = layout();
    if (window && !QTest::qWaitForWindowExposed(window)) return nullptr;
    return window;
  }

 private slots:
  void init() {
    MainWindowTest::init();
    QGuiApplication::clipboard()->clear();
  }

  // A point of the main window's client area; a right-click there opens the
  // menu, and never the About box.
  void rightClickOpensTheMenu_data() {
    QTest::addColumn<QPoint>("at");
    QTest::newRow("background between Calc and Exit") << QPoint(78, 196);
    QTest::newRow("background left of the rows") << QPoint(2, 100);
    QTest::newRow("label Arc") << QPoint(14, 95);
    QTest::newRow("disabled edit box") << QPoint(94, 95);
    QTest::newRow("disabled Calc") << QPoint(42, 196);
    QTest::newRow("Exit") << QPoint(113, 196);
    QTest::newRow("group box frame") << QPoint(3, 30);
    QTest::newRow("format button") << QPoint(40, 22);
    QTest::newRow("check box") << QPoint(146, 95);
  }

  void rightClickOpensTheMenu() {
    QFETCH(QPoint, at);
    ModalAnswer about(pressing(Qt::Key_Return));
    rightClick(*form, at);
    QVERIFY(menu());
    QTRY_VERIFY(menu()->isVisible());
    QStringList items;
    for (const QAction* action : menu()->actions()) {
      items << (action->text() + ' ' + action->shortcut().toString()).trimmed();
    }
    QCOMPARE(items, QStringList({"Copy Values", "Layout… Ctrl+L", "", "Angle Known Ctrl+1",
                                 "Arc Known Ctrl+2", "Radius Known Ctrl+3", "Chord Known Ctrl+4",
                                 "Versine Known Ctrl+5"}));
    closePopups();
    QVERIFY(!about.answered());
  }

  // An item for each check box, ticked as the box is, that does what its key
  // does.
  void menuTicksAQuantity() {
    click(findControl<QWidget>(*form, "chkChord"));
    rightClick(*form, QPoint(78, 196));
    QTRY_VERIFY(menu() && menu()->isVisible());
    auto* chord = findControl<QAction>(*menu(), "actKnownChord");
    auto* radius = findControl<QAction>(*menu(), "actKnownRadius");
    QVERIFY(chord->isChecked());
    QVERIFY(!radius->isChecked());
    radius->trigger();
    QVERIFY(findControl<QCheckBox>(*form, "chkRadius")->isChecked());
    QCOMPARE(form->calculator().selection().PairCode(), 20);
    QVERIFY(findControl<QWidget>(*form, "cmdCalc")->isEnabled());
    QCOMPARE(focusName(), QStringLiteral("txtRadius"));
    closePopups();
    rightClick(*form, QPoint(78, 196));
    QTRY_VERIFY(menu()->isVisible());
    QVERIFY(radius->isChecked());
    chord->trigger();
    QVERIFY(!findControl<QCheckBox>(*form, "chkChord")->isChecked());
    QCOMPARE(form->calculator().selection().PairCode(), 4);
  }

  // An enabled edit box keeps its own menu of text commands.
  void enabledEditBoxKeepsItsOwnMenu() {
    click(findControl<QWidget>(*form, "chkArc"));
    rightClick(*form, QPoint(94, 95));
    QTRY_VERIFY(QApplication::activePopupWidget());
    QVERIFY(QApplication::activePopupWidget() != menu());
    QVERIFY(!menu() || !menu()->isVisible());
  }

  // What the context-menu key sends, from the X display's keyboard on: a
  // context menu event for the control with the focus, from the keyboard.
  void contextMenuKey() {
    const auto menuKey = [this] {
      QWidget* focus = form->focusWidget();
      QVERIFY(focus);
      QContextMenuEvent event(QContextMenuEvent::Keyboard, focus->rect().center(),
                              focus->mapToGlobal(focus->rect().center()));
      QApplication::sendEvent(focus, &event);
    };
    QCOMPARE(focusName(), QStringLiteral("cmdExit"));
    menuKey();
    QVERIFY(menu());
    QTRY_VERIFY(menu()->isVisible());
    closePopups();
    click(findControl<QWidget>(*form, "chkArc"));
    click(findControl<QWidget>(*form, "txtArc"));
    menuKey();
    QTRY_VERIFY(QApplication::activePopupWidget());
    QVERIFY(QApplication::activePopupWidget() != menu());
  }

  void copyValues() {
    solve("Arc", "10", "Angle", "90");
    rightClick(*form, QPoint(78, 196));
    QTRY_VERIFY(menu() && menu()->isVisible());
    menu()->actions().at(0)->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("Angle\t90.00000\nArc\t10.00000\nRadius\t6.36620\n"
                            "Chord\t9.00316\nVersine\t1.86462\n"));
    closePopups();
    click(findControl<QWidget>(*form, "rdoUs"));
    form->copyValues();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("Angle\t90.00000\nArc\t10-0\nRadius\t6-4 13/32\n"
                            "Chord\t9-0 1/32\nVersine\t1-10 3/8\n"));
  }

  void beforeTheFirstCalc() {
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Tolvane Layout"));
    QVERIFY(!window->isModal());
    auto* contents = findControl<QStackedWidget>(*window, "stkLayout");
    QCOMPARE(contents->currentWidget(), findControl<QWidget>(*window, "lblNoArc"));
    QCOMPARE(findControl<QLabel>(*window, "lblNoArc")->text(),
             QStringLiteral("Calculate an arc first."));
    for (const char* name : {"cmdCopy", "cmdSaveCsv", "cmdSavePicture", "cmdPrint"}) {
      QVERIFY2(!findControl<QWidget>(*window, name)->isEnabled(), name);
    }
    // Asked all the same, the saves write nothing and say why.
    QTemporaryDir folder;
    const QString csvPath = folder.filePath(QStringLiteral("arc.csv"));
    const QString svgPath = folder.filePath(QStringLiteral("arc.svg"));
    QVERIFY(isProblem(window->saveCsv(csvPath), tolvane::ExportProblem::NoTable));
    QVERIFY(isProblem(window->savePicture(svgPath), tolvane::ExportProblem::NoArc));
    QVERIFY(!QFile::exists(csvPath) && !QFile::exists(svgPath));
    // The menu's item opens the same window.
    form->showLayout();
    QCOMPARE(form->findChildren<LayoutWindow*>().size(), 1);
  }

  // The desktop's font, unless it is fixed-pitch (on a system with only the
  // Liberation fonts, "sans-serif" is Liberation Mono): then Liberation Sans
  // at its size. Also when the desktop's font changes while the window is
  // open.
  void fontNeverFixedPitch_data() {
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QString>("switchedTo");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Liberation Mono") << "Liberation Mono"
                                     << ""
                                     << "Liberation Sans";
    QTest::newRow("monospace") << "Monospace"
                               << ""
                               << "Liberation Sans";
    // Its face does not say it is fixed-pitch; its letters do.
    QTest::newRow("Noto Sans Mono") << "Noto Sans Mono"
                                    << ""
                                    << "Liberation Sans";
    QTest::newRow("a proportional font is kept") << "Liberation Serif"
                                                 << ""
                                                 << "Liberation Serif";
    QTest::newRow("to a fixed-pitch font while open") << "Liberation Serif"
                                                      << "Liberation Mono"
                                                      << "Liberation Sans";
    QTest::newRow("from a fixed-pitch font while open") << "Liberation Mono"
                                                        << "Liberation Serif"
                                                        << "Liberation Serif";
  }

  void fontNeverFixedPitch() {
    QFETCH(QString, desktop);
    QFETCH(QString, switchedTo);
    QFETCH(QString, shown);
    if (!QFontDatabase::hasFamily(desktop) && desktop != "Monospace") {
      QSKIP(qPrintable(desktop + " is not installed"));
    }
    const QFont original = QApplication::font();
    const auto restore = qScopeGuard([&] { QApplication::setFont(original); });
    QApplication::setFont(QFont(desktop, 13));
    solve("Arc", "10", "Angle", "90");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    // The main window's menu too, a window of its own.
    QVERIFY(focusBackTo(*form));
    rightClick(*form, QPoint(78, 196));
    QTRY_VERIFY(menu() && menu()->isVisible());
    if (!switchedTo.isEmpty()) {
      QApplication::setFont(QFont(switchedTo, 13));
      QCoreApplication::processEvents();
    }
    for (const QWidget* part :
         {static_cast<QWidget*>(window), findControl<QWidget>(*window, "tblCurveData"),
          findControl<QWidget>(*window, "tblOrdinates"), static_cast<QWidget*>(menu())}) {
      const QFontInfo found(part->font());
      QCOMPARE(found.family(), shown);
      QCOMPARE(found.pointSize(), 13);
    }
  }

  // It follows each Calc that solves and each switch of format, not a Calc
  // that is rejected; the main window works on while it is open.
  void followsTheMainWindow() {
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    solve("Arc", "10", "Angle", "90");
    auto* data = findControl<QTableWidget>(*window, "tblCurveData");
    QCOMPARE(findControl<QStackedWidget>(*window, "stkLayout")->currentIndex(), 1);
    QCOMPARE(texts(*data, 0), QStringList({"Angle", "Arc", "Radius", "Chord", "Versine", "Tangent",
                                           "External", "Segment area", "Sector area",
                                           "Degree (arc)", "Degree (chord)", "Angle (DMS)"}));
    QCOMPARE(texts(*data, 1),
             QStringList({"90.00000", "10.00000", "6.36620", "9.00316", "1.86462", "6.36620",
                          "2.63697", "11.56675", "31.83099", "900.00000", "-", "90°00'00.00\""}));
    auto* tabs = findControl<QTabWidget>(*window, "tabTables");
    QCOMPARE(tabs->tabText(0), QStringLiteral("Ordinates"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Stakeout"));
    auto* ordinates = findControl<QTableView>(*window, "tblOrdinates");
    QCOMPARE(findControl<QLineEdit>(*window, "txtOrdinateStep")->text(), QStringLiteral("1.00000"));
    QCOMPARE(ordinates->model()->rowCount(), 11);
    QCOMPARE(ordinates->model()->headerData(1, Qt::Horizontal).toString(),
             QStringLiteral("Ordinate"));
    QCOMPARE(cell(*ordinates, 1, 1), QStringLiteral("0.81513"));

    click(findControl<QWidget>(*form, "rdoUs"));
    QCOMPARE(texts(*data, 1).mid(0, 6),
             QStringList({"90.00000", "10-0", "6-4 13/32", "9-0 1/32", "1-10 3/8", "6-4 13/32"}));
    QCOMPARE(findControl<QLineEdit>(*window, "txtOrdinateStep")->text(), QStringLiteral("1-0"));
    QCOMPARE(cell(*ordinates, 1, 1), QStringLiteral("0-9 25/32"));

    // A rejected Calc keeps the arc that solved last, though the store holds
    // the angle it read.
    const QStringList solved = texts(*data, 1);
    ModalAnswer message(pressing(Qt::Key_Return));
    solve("Radius", "", "Angle", "45");
    QVERIFY(message.answered());
    QCOMPARE(findControl<QStackedWidget>(*window, "stkLayout")->currentIndex(), 1);
    QCOMPARE(texts(*data, 1), solved);
    QCOMPARE(cell(*ordinates, 1, 1), QStringLiteral("0-9 25/32"));

    // More than half a circle: no ordinates, a stakeout.
    click(findControl<QWidget>(*form, "rdoMetric"));
    solve("Radius", "10", "Angle", "270");
    QCOMPARE(findControl<QStackedWidget>(*window, "stkLayout")->currentIndex(), 1);
    QCOMPARE(findControl<QLabel>(*window, "lblOrdinateMessage")->text(),
             QStringLiteral("Ordinates need an arc of at most 180 degrees."));
    QVERIFY(!findControl<QLabel>(*window, "lblOrdinateMessage")->isHidden());
    QVERIFY(!findControl<QWidget>(*window, "cmdCopy")->isEnabled());
    QVERIFY(!findControl<QWidget>(*window, "cmdSaveCsv")->isEnabled());
    findControl<QTabWidget>(*window, "tabTables")->setCurrentIndex(1);
    QVERIFY(findControl<QWidget>(*window, "cmdCopy")->isEnabled());
    QCOMPARE(findControl<QLineEdit>(*window, "txtStakeoutStep")->text(), QStringLiteral("5.00000"));
    QCOMPARE(findControl<QTableView>(*window, "tblStakeouts")->model()->rowCount(), 11);
  }

  // Near the half circle the curve data is worked from the pair typed, as
  // tolvane-calc --more radius=100 chord=199.99999999 writes it, not back
  // through the angle the store rounded (which gives Tangent 9994145.85075).
  void curveDataNearTheHalfCircleFromThePairTyped() {
    solve("Radius", "100", "Chord", "199.99999999");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    const QStringList values = texts(*findControl<QTableWidget>(*window, "tblCurveData"), 1);
    QCOMPARE(values.mid(5, 2), QStringList({"9994146.30494", "9994046.30544"}));
  }

  void stepAndCopy() {
    solve("Arc", "10", "Angle", "90");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    QVERIFY(focusBackTo(*window));
    findControl<QTabWidget>(*window, "tabTables")->setCurrentIndex(1);
    typeInto(findControl<QWidget>(*window, "txtStakeoutStep"), "2.5");
    press(Qt::Key_Return);
    auto* stakeout = findControl<QTableView>(*window, "tblStakeouts");
    QCOMPARE(stakeout->model()->rowCount(), 5);
    QCOMPARE(cell(*stakeout, 1, 4), QStringLiteral("2.43624"));
    // Enter took the step and pressed no button; on a button it presses that.
    QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
    QVERIFY(window->isVisible());
    findControl<QWidget>(*window, "cmdCopy")->setFocus();
    press(Qt::Key_Return);
    const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
    QCOMPARE(lines.size(), 7);  // the header, five rows and the end of the last
    QCOMPARE(lines[0],
             QStringLiteral("Arc\tDeflection\tDeflection (DMS)\tChord\tTangent x\tTangent y"));
    QCOMPARE(lines[2],
             QStringLiteral("2.50000\t11.25000\t11°15'00.00\"\t2.48397\t2.43624\t0.48460"));

    typeInto(findControl<QWidget>(*window, "txtStakeoutStep"), "0");
    press(Qt::Key_Tab);
    QCOMPARE(findControl<QLabel>(*window, "lblStakeoutMessage")->text(),
             QStringLiteral("The step must be a length above 0."));
    QVERIFY(!findControl<QWidget>(*window, "cmdCopy")->isEnabled());
  }

  // The Stations tab: the table as tolvane-calc --pi 1+234.567 --interval 20
  // gives it for the same arc, copied, saved and printed as the other tabs'.
  void stationsTab() {
    solve("Radius", "300", "Angle", "38.255555555556");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    QVERIFY(focusBackTo(*window));
    auto* tabs = findControl<QTabWidget>(*window, "tabTables");
    QCOMPARE(tabs->tabText(2), QStringLiteral("Stations"));
    tabs->setCurrentIndex(2);
    // A tenth of the arc of 200.3, decimal; no station yet.
    auto* interval = findControl<QLineEdit>(*window, "txtStationStep");
    QCOMPARE(interval->text(), QStringLiteral("20.00000"));
    QCOMPARE(findControl<QLabel>(*window, "lblStationMessage")->text(),
             QStringLiteral("The stations need the station of the PC or the PI."));
    QVERIFY(!findControl<QWidget>(*window, "cmdCopy")->isEnabled());

    findControl<QComboBox>(*window, "cboStationGiven")->setCurrentIndex(1);
    typeInto(findControl<QWidget>(*window, "txtStation"), "1+234.567");
    press(Qt::Key_Return);
    auto* stations = findControl<QTableView>(*window, "tblStations");
    QCOMPARE(stations->model()->rowCount(), 12);
    QCOMPARE(cell(*stations, 4, 0), QStringLiteral("1+200.000"));
    QCOMPARE(cell(*stations, 11, 3), QStringLiteral("19°07'40.00\""));
    QCOMPARE(cell(*stations, 11, 4), QStringLiteral("196.60559"));

    click(findControl<QWidget>(*window, "cmdCopy"));
    const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
    QCOMPARE(lines.size(), 14);  // the header, twelve rows and the end of the last
    QCOMPARE(lines[0],
             QStringLiteral("Station\tArc\tDeflection\tDeflection (DMS)\tChord\tSub-chord"));
    QCOMPARE(lines[2],
             QStringLiteral("1+140.000\t9.48023\t0.90529\t0°54'19.06\"\t9.47983\t9.47983"));

    QTemporaryDir folder;
    const QString csvPath = folder.filePath(QStringLiteral("stations.csv"));
    QCOMPARE(saidOf(csvPath, window->saveCsv(csvPath)), QString());
    QFile csv(csvPath);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QByteArray written = csv.readAll();
    QVERIFY(
        written.startsWith("station,arc,deflection,deflection_dms,chord,subchord\r\n"
                           "1+130.520,0.00000,0.00000,\"0\xC2\xB0"
                           "00'00.00\"\"\",0.00000,-\r\n"));
    QVERIFY(
        written.endsWith("1+330.825,200.30562,19.12778,\"19\xC2\xB0"
                         "07'40.00\"\"\","
                         "196.60559,10.82481\r\n"));
    const QString pagePath = folder.filePath(QStringLiteral("page.pdf"));
    {
      QPdfWriter page(pagePath);
      QVERIFY(window->printPages(page));
    }
    QVERIFY(QFileInfo(pagePath).size() > 1000);

    // Feet and inches: the lengths follow, the interval and the stations stay.
    click(findControl<QWidget>(*form, "rdoUs"));
    QCOMPARE(interval->text(), QStringLiteral("20.00000"));
    QCOMPARE(cell(*stations, 1, 0), QStringLiteral("1+140.000"));
    QCOMPARE(cell(*stations, 1, 1), QStringLiteral("9-5 3/4"));

    typeInto(interval, "0");
    press(Qt::Key_Tab);
    QCOMPARE(findControl<QLabel>(*window, "lblStationMessage")->text(),
             QStringLiteral("The interval must be above 0."));
    QVERIFY(!findControl<QWidget>(*window, "cmdCopy")->isEnabled());
  }

  // Knowns… solves any two of the nine in the Layout window alone: its curve
  // data is tolvane-calc --more's for the same knowns, the main window's
  // boxes stay as they were, and Enter in a box presses Solve.
  void otherKnownsAsTolvaneCalcMore() {
    struct Case {
      const char* name;
      bool feetInches;
      int first;  // the index in kAllKnowns
      const char* firstText;
      int second;
      const char* secondText;
      bool major;
      QStringList calc;  // tolvane-calc's arguments besides --more
    };
    const Case cases[] = {
        {"tangent and a DMS angle",
         false,
         5,
         "104.04723",
         0,
         "38°15'20\"",
         false,
         {"tangent=104.04723", "angle=38°15'20\""}},
        {"degree of curve and external",
         false,
         7,
         "19.5",
         6,
         "12.5",
         false,
         {"degree-arc=19.5", "external=12.5"}},
        {"the major arc of a chord and radius",
         false,
         3,
         "150",
         2,
         "100",
         true,
         {"--major", "chord=150", "radius=100"}},
        {"feet and inches",
         true,
         5,
         "100-6",
         0,
         "45d30m",
         false,
         {"--feet", "tangent=100-6", "angle=45d30m"}},
    };
    solve("Arc", "10", "Angle", "90");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    auto* data = findControl<QTableWidget>(*window, "tblCurveData");
    const QString mainArc = findControl<QLineEdit>(*form, "txtArc")->text();
    for (const Case& c : cases) {
      click(findControl<QWidget>(*form, c.feetInches ? "rdoUs" : "rdoMetric"));
      click(findControl<QWidget>(*window, "cmdOtherKnowns"));
      auto* dialog = findControl<QDialog>(*window, "dlgOtherKnowns");
      QVERIFY(QTest::qWaitForWindowExposed(dialog));
      findControl<QComboBox>(*window, "cboFirstKnown")->setCurrentIndex(c.first);
      findControl<QComboBox>(*window, "cboSecondKnown")->setCurrentIndex(c.second);
      auto* major = findControl<QCheckBox>(*window, "chkMajor");
      QCOMPARE(major->isEnabled(), c.major);
      if (c.major) major->setChecked(true);
      typeInto(findControl<QWidget>(*window, "txtFirstKnown"), QString::fromUtf8(c.firstText));
      typeInto(findControl<QWidget>(*window, "txtSecondKnown"), QString::fromUtf8(c.secondText));
      press(Qt::Key_Return);
      const QStringList shown = curveDataLines(*data);
      QStringList arguments{QStringLiteral("--more")};
      arguments << c.calc;
      QCOMPARE(namedLines(calcLines(arguments), shown), shown);
      if (c.major) major->setChecked(false);
      dialog->close();
    }
    // The main window's boxes are its own Calc's, in the format chosen last;
    // a switch of format shows the arc of the last Knowns… in it, not the
    // main window's.
    click(findControl<QWidget>(*form, "rdoMetric"));
    QCOMPARE(findControl<QLineEdit>(*form, "txtArc")->text(), mainArc);
    const QStringList decimal = curveDataLines(*data);
    QCOMPARE(namedLines(calcLines({"--more", "tangent=100.5", "angle=45d30m"}), decimal), decimal);
  }

  // Knowns… from the keyboard: Tab visits every control of its window in
  // order (the major arc only where the pair has one), each box holds 255
  // characters, and Enter in a box presses Solve.
  void otherKnownsByKeyboard() {
    solve("Arc", "10", "Angle", "90");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    QVERIFY(focusBackTo(*window));
    findControl<QWidget>(*window, "cmdOtherKnowns")->setFocus();
    press(Qt::Key_Return);
    auto* dialog = findControl<QDialog>(*window, "dlgOtherKnowns");
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QVERIFY(focusBackTo(*dialog));
    QCOMPARE(focusName(), QStringLiteral("cboFirstKnown"));
    findControl<QComboBox>(*window, "cboFirstKnown")->setCurrentIndex(3);   // Chord
    findControl<QComboBox>(*window, "cboSecondKnown")->setCurrentIndex(7);  // Degree (arc)
    QStringList reached;
    for (int i = 0; i < 6; ++i) {
      press(Qt::Key_Tab);
      reached << focusName();
    }
    QCOMPARE(reached, QStringList({"txtFirstKnown", "cboSecondKnown", "txtSecondKnown", "chkMajor",
                                   "cmdSolve", "cboKnownsFrom"}));
    for (const char* box : {"txtFirstKnown", "txtSecondKnown"}) {
      QCOMPARE(findControl<QLineEdit>(*window, box)->maxLength(), 255);
    }
    typeInto(findControl<QWidget>(*window, "txtFirstKnown"), "150");
    typeInto(findControl<QWidget>(*window, "txtSecondKnown"), "5");
    press(Qt::Key_Return);
    QCOMPARE(texts(*findControl<QTableWidget>(*window, "tblCurveData"), 0).value(9),
             QStringLiteral("Degree (arc)"));
    QCOMPARE(texts(*findControl<QTableWidget>(*window, "tblCurveData"), 1).value(9),
             QStringLiteral("5.00000"));
    // Tangent and Angle have no major arc: its box is passed over.
    findControl<QComboBox>(*window, "cboFirstKnown")->setCurrentIndex(5);
    findControl<QComboBox>(*window, "cboSecondKnown")->setCurrentIndex(0);
    QVERIFY(!findControl<QWidget>(*window, "chkMajor")->isEnabled());
  }

  // Knowns… also gives the angle from two bearings with one known, or the arc
  // through three points: each choice shows only its boxes, in Tab order, and
  // the arc laid out has the curve data tolvane-calc --more gives them.
  void knownsFromDirectionsAsTolvaneCalcMore() {
    const struct {
      const char* name;
      int from;           // the choice of cboKnownsFrom
      QStringList boxes;  // the choice's boxes, in Tab order
      QStringList texts;
      QStringList calc;  // tolvane-calc's arguments besides --more
      int rows;          // the curve data's: the bearings add their turn
    } cases[] = {
        {"two bearings and a radius",
         1,
         {"txtBackBearing", "txtAheadBearing", "cboDirectedKnown", "txtDirectedKnown"},
         {"N45°00'00\"E", "S80°30'00\"E", "", "500"},
         {"--bearing", "N45°00'00\"E", "--ahead-bearing", "S80°30'00\"E", "radius=500"},
         13},
        {"three points",
         2,
         {"txtThrough1", "txtThrough2", "txtThrough3"},
         {"1000,1000", "1100,1180", "1050,1350"},
         {"--through", "1000,1000", "--through", "1100,1180", "--through", "1050,1350"},
         12},
    };
    solve("Arc", "10", "Angle", "90");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    auto* data = findControl<QTableWidget>(*window, "tblCurveData");
    click(findControl<QWidget>(*window, "cmdOtherKnowns"));
    auto* dialog = findControl<QDialog>(*window, "dlgOtherKnowns");
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    auto* from = findControl<QComboBox>(*window, "cboKnownsFrom");
    QCOMPARE(from->accessibleName(), QStringLiteral("Solve from"));
    for (const auto& c : cases) {
      QVERIFY(focusBackTo(*dialog));
      from->setCurrentIndex(c.from);
      QVERIFY2(!findControl<QWidget>(*window, "txtFirstKnown")->isVisible(), c.name);
      from->setFocus();
      QStringList reached;
      for (int i = 0; i <= c.boxes.size(); ++i) {
        press(Qt::Key_Tab);
        reached << focusName();
      }
      QCOMPARE(reached, QStringList(c.boxes) << "cmdSolve");
      for (int i = 0; i < c.boxes.size(); ++i) {
        auto* box = findControl<QWidget>(*window, qPrintable(c.boxes[i]));
        QVERIFY2(!box->accessibleName().isEmpty(), qPrintable(c.boxes[i]));
        if (!c.texts[i].isEmpty()) typeInto(box, c.texts[i]);
      }
      press(Qt::Key_Return);
      const QStringList shown = curveDataLines(*data);
      QCOMPARE(shown.size(), c.rows);
      QStringList arguments{QStringLiteral("--more")};
      arguments << c.calc;
      // The command line follows the curve data with the curve's points.
      const QStringList calc = calcLines(arguments).mid(0, shown.size());
      QCOMPARE(namedLines(calc, shown), shown);
    }
  }

  // Bearings or points that give no arc say the core's sentence in a message
  // box; the arc shown stays.
  void knownsFromDirectionsThatSolveNothing() {
    const struct {
      int from;
      QStringList boxes;
      QStringList texts;
      const char* message;
    } cases[] = {
        {1,
         {"txtBackBearing", "txtAheadBearing", "txtDirectedKnown"},
         {"45", "45", "500"},
         "The ahead bearing is the back bearing: they give no curve."},
        {1,
         {"txtBackBearing", "txtAheadBearing", "txtDirectedKnown"},
         {"45", "east", "500"},
         "The ahead bearing is not an azimuth (45°30'00\") or a quadrant bearing "
         "(N45°30'00\"E)."},
        {1,
         {"txtBackBearing", "txtAheadBearing", "txtDirectedKnown"},
         {"45", "99.5", "abc"},
         "The Radius is not a number."},
        {2,
         {"txtThrough1", "txtThrough2", "txtThrough3"},
         {"0,0", "10,10", "20,20"},
         "The three points lie on a line."},
        {2,
         {"txtThrough1", "txtThrough2", "txtThrough3"},
         {"0,0", "10", "20,20"},
         "Point 2 is not N,E (1000.000,1000.000)."},
    };
    solve("Arc", "10", "Angle", "90");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    auto* data = findControl<QTableWidget>(*window, "tblCurveData");
    const QStringList before = texts(*data, 1);
    click(findControl<QWidget>(*window, "cmdOtherKnowns"));
    auto* dialog = findControl<QDialog>(*window, "dlgOtherKnowns");
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    for (const auto& c : cases) {
      QVERIFY(focusBackTo(*dialog));
      findControl<QComboBox>(*window, "cboKnownsFrom")->setCurrentIndex(c.from);
      for (int i = 0; i < c.boxes.size(); ++i) {
        typeInto(findControl<QWidget>(*window, qPrintable(c.boxes[i])), c.texts[i]);
      }
      ModalAnswer message(pressing(Qt::Key_Return));
      click(findControl<QWidget>(*window, "cmdSolve"));
      QVERIFY(message.answered());
      QCOMPARE(message.seen().text, QString::fromUtf8(c.message));
      QCOMPARE(texts(*data, 1), before);
    }
  }

  // A pair that fits no arc, or a text that is no value, says the core's
  // sentence in a message box; the arc shown stays.
  void otherKnownsThatSolveNothing() {
    solve("Arc", "10", "Angle", "90");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    auto* data = findControl<QTableWidget>(*window, "tblCurveData");
    const QStringList before = texts(*data, 1);
    const struct {
      int first;
      const char* firstText;
      int second;
      const char* secondText;
      const char* message;
    } cases[] = {
        {5, "100", 3, "250", "No arc has a Chord of twice its Tangent or more."},
        {5, "abc", 0, "30", "The Tangent is not a number."},
        {5, "100", 0, "45°60'", "The Angle has minutes of 60 or more."},
        {2, "100", 7, "5",
         "Radius and Degree (arc) both give the radius: give one of them and "
         "one other value."},
    };
    click(findControl<QWidget>(*window, "cmdOtherKnowns"));
    auto* dialog = findControl<QDialog>(*window, "dlgOtherKnowns");
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    for (const auto& c : cases) {
      QVERIFY(focusBackTo(*dialog));
      findControl<QComboBox>(*window, "cboFirstKnown")->setCurrentIndex(c.first);
      findControl<QComboBox>(*window, "cboSecondKnown")->setCurrentIndex(c.second);
      typeInto(findControl<QWidget>(*window, "txtFirstKnown"), QString::fromUtf8(c.firstText));
      typeInto(findControl<QWidget>(*window, "txtSecondKnown"), QString::fromUtf8(c.secondText));
      ModalAnswer message(pressing(Qt::Key_Return));
      click(findControl<QWidget>(*window, "cmdSolve"));
      QVERIFY(message.answered());
      QCOMPARE(message.seen().text, QString::fromUtf8(c.message));
      QCOMPARE(texts(*data, 1), before);
    }
  }

  // The road on the grid: the Stations tab's PI N,E, back bearing and turn
  // give the rows and the table tolvane-calc --pi 1+234.567 --interval 20
  // --pi-at 5000,3000 --bearing 45 --turn right gives, --more and --csv.
  void stationsOnTheGridAsTolvaneCalc() {
    solve("Radius", "300", "Angle", "38.255555555556");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    QVERIFY(focusBackTo(*window));
    findControl<QTabWidget>(*window, "tabTables")->setCurrentIndex(2);
    findControl<QComboBox>(*window, "cboStationGiven")->setCurrentIndex(1);
    typeInto(findControl<QWidget>(*window, "txtStation"), "1+234.567");
    press(Qt::Key_Tab);
    typeInto(findControl<QWidget>(*window, "txtPiAt"), "5000,3000");
    press(Qt::Key_Tab);
    typeInto(findControl<QWidget>(*window, "txtBearing"), "45");
    press(Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("cboTurn"));
    const QStringList road{"--pi",      "1+234.567", "--interval", "20",     "--pi-at",
                           "5000,3000", "--bearing", "45",         "--turn", "right"};
    const QStringList shown = curveDataLines(*findControl<QTableWidget>(*window, "tblCurveData"));
    QCOMPARE(shown.size(), 22);
    QCOMPARE(shown[15], QStringLiteral("PI|N 5000.00000  E 3000.00000"));
    QStringList more = road;
    more << "--more"
         << "radius=300"
         << "angle=38.255555555556";
    QStringList calc = calcLines(more);
    // The command line follows the curve data with the table.
    calc = calc.mid(0, shown.size());
    QCOMPARE(namedLines(calc, shown), shown);

    QTemporaryDir folder;
    const QString csvPath = folder.filePath(QStringLiteral("stations.csv"));
    QCOMPARE(saidOf(csvPath, window->saveCsv(csvPath)), QString());
    QFile csv(csvPath);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    QStringList csvArguments = road;
    csvArguments << "--csv"
                 << "radius=300"
                 << "angle=38.255555555556";
    QProcess tool;
    tool.start(QStringLiteral(TOLVANE_CALC_PATH), csvArguments);
    QVERIFY(tool.waitForFinished(60000));
    QCOMPARE(csv.readAll(), tool.readAllStandardOutput());

    // Turned left from a quadrant bearing; a bearing that is none says so.
    click(findControl<QComboBox>(*window, "cboTurn"));
    findControl<QComboBox>(*window, "cboTurn")->setCurrentIndex(1);
    closePopups();
    auto* stations = findControl<QTableView>(*window, "tblStations");
    QCOMPARE(cell(*stations, 0, 6), QStringLiteral("4926.42750"));
    typeInto(findControl<QWidget>(*window, "txtBearing"), "east");
    press(Qt::Key_Tab);
    QCOMPARE(
        findControl<QLabel>(*window, "lblStationMessage")->text(),
        QString::fromUtf8("The back bearing is not an azimuth (45°30'00\") or a quadrant bearing "
                          "(N45°30'00\"E)."));
  }

  // Export's files are the bytes tolvane-calc writes for the curve the
  // Stations tab places; off the grid, LandXML and points say what places it.
  void exportsWhatTolvaneCalcWrites() {
    qputenv("SOURCE_DATE_EPOCH", "1767225600");
    solve("Radius", "300", "Angle", "38.255555555556");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    findControl<QTabWidget>(*window, "tabTables")->setCurrentIndex(2);
    findControl<QComboBox>(*window, "cboStationGiven")->setCurrentIndex(1);
    typeInto(findControl<QWidget>(*window, "txtStation"), "1+234.567");
    press(Qt::Key_Tab);
    typeInto(findControl<QWidget>(*window, "txtPiAt"), "5000,3000");
    press(Qt::Key_Tab);
    typeInto(findControl<QWidget>(*window, "txtBearing"), "45");
    press(Qt::Key_Tab);
    typeInto(findControl<QWidget>(*window, "txtOffsets"), "-3.5,3.5");
    press(Qt::Key_Tab);
    const QStringList road{
        "--pi", "1+234.567", "--interval", "20",       "--pi-at",  "5000,3000",  "--bearing",
        "45",   "--turn",    "right",      "--offset", "-3.5,3.5", "radius=300", "angle=38d15m20s"};
    using tolvane::ExchangeFile;
    using tolvane::PointsOrder;
    const struct {
      const char* name;
      ExchangeFile file;
      PointsOrder order;
      QStringList calc;
    } cases[] = {
        {"LandXML", ExchangeFile::LandXml, PointsOrder::Pnezd, {"--landxml", "-"}},
        {"points", ExchangeFile::Points, PointsOrder::Pnezd, {"--points", "-"}},
        {"points PENZD",
         ExchangeFile::Points,
         PointsOrder::Penzd,
         {"--points", "-", "--points-order", "PENZD"}},
        {"DXF", ExchangeFile::Dxf, PointsOrder::Pnezd, {"--dxf", "-"}},
        {"full-size DXF",
         ExchangeFile::FullSizeDxf,
         PointsOrder::Pnezd,
         {"--dxf-template", "-", "--unit", "mm"}},
    };
    QTemporaryDir folder;
    for (const auto& c : cases) {
      const QString path = folder.filePath(QStringLiteral("curve.out"));
      QCOMPARE(saidOf(path, window->saveExchangeFile(path, c.file, c.order)), QString());
      QFile saved(path);
      QVERIFY(saved.open(QIODevice::ReadOnly));
      QProcess tool;
      tool.start(QStringLiteral(TOLVANE_CALC_PATH), c.calc + road);
      QVERIFY(tool.waitForFinished(60000));
      const QByteArray expected = tool.readAllStandardOutput();
      QVERIFY2(expected.contains(c.file == ExchangeFile::FullSizeDxf ? "ORDINATES" : "4926.4275"),
               c.name);
      QCOMPARE(saved.readAll(), expected);
    }
    QCOMPARE(window->suggestedExchangePath(ExchangeFile::Points).section('/', -1),
             QStringLiteral("arc-r300.00000-a38.25556-points.csv"));
    typeInto(findControl<QWidget>(*window, "txtPiAt"), "");
    press(Qt::Key_Tab);
    const QString path = folder.filePath(QStringLiteral("off.xml"));
    QCOMPARE(saidOf(path, window->saveExchangeFile(path, ExchangeFile::LandXml)),
             QString::fromStdString(
                 tolvane::exchangeRefusalMessage(tolvane::ExchangeRefusal::NoCoordinates)));
    QVERIFY(!QFile::exists(path));
    qunsetenv("SOURCE_DATE_EPOCH");
  }

  // Lines beside the curve: the Stations tab's Offsets, after the turn in the
  // Tab order, give the table tolvane-calc --offset -3.5,3.5 --csv gives, on
  // the grid and (radius and chord per line) off it; an offset that is no
  // number or reaches the centre says the core's sentence in the table's place.
  void offsetsAsTolvaneCalc() {
    solve("Radius", "300", "Angle", "38.255555555556");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    QVERIFY(focusBackTo(*window));
    findControl<QTabWidget>(*window, "tabTables")->setCurrentIndex(2);
    findControl<QComboBox>(*window, "cboStationGiven")->setCurrentIndex(1);
    typeInto(findControl<QWidget>(*window, "txtStation"), "1+234.567");
    press(Qt::Key_Tab);
    typeInto(findControl<QWidget>(*window, "txtPiAt"), "5000,3000");
    press(Qt::Key_Tab);
    typeInto(findControl<QWidget>(*window, "txtBearing"), "45");
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("txtOffsets"));
    auto* offsets = findControl<QLineEdit>(*window, "txtOffsets");
    QCOMPARE(offsets->accessibleName(), QStringLiteral("Offsets"));
    QCOMPARE(offsets->maxLength(), 255);
    typeInto(offsets, "-3.5,3.5");
    press(Qt::Key_Tab);
    const struct {
      const char* name;
      const char* piAt;
      QStringList calc;
    } cases[] = {
        {"on the grid",
         "5000,3000",
         {"--pi", "1+234.567", "--interval", "20", "--pi-at", "5000,3000", "--bearing", "45",
          "--turn", "right", "--offset", "-3.5,3.5", "--csv", "radius=300", "angle=38d15m20s"}},
        {"off the grid",
         "",
         {"--pi", "1+234.567", "--interval", "20", "--turn", "right", "--offset", "-3.5,3.5",
          "--csv", "radius=300", "angle=38d15m20s"}},
    };
    QTemporaryDir folder;
    for (const auto& c : cases) {
      typeInto(findControl<QWidget>(*window, "txtPiAt"), QString::fromUtf8(c.piAt));
      press(Qt::Key_Tab);
      const QString csvPath = folder.filePath(QStringLiteral("stations.csv"));
      QCOMPARE(saidOf(csvPath, window->saveCsv(csvPath)), QString());
      QFile csv(csvPath);
      QVERIFY(csv.open(QIODevice::ReadOnly));
      QProcess tool;
      tool.start(QStringLiteral(TOLVANE_CALC_PATH), c.calc);
      QVERIFY(tool.waitForFinished(60000));
      const QByteArray expected = tool.readAllStandardOutput();
      QVERIFY2(expected.contains("3.5"), c.name);
      QCOMPARE(csv.readAll(), expected);
    }
    const struct {
      const char* offsets;
      const char* message;
    } refusals[] = {
        {"3.5;4", "The offset \"3.5;4\" is not a number."},
        {"3.5,3.50", "The offset \"3.50\" is given twice."},
        {"300", "The offset 300 reaches the centre of the curve, 300.00000 to the right."},
    };
    for (const auto& r : refusals) {
      typeInto(offsets, QString::fromUtf8(r.offsets));
      press(Qt::Key_Tab);
      QCOMPARE(findControl<QLabel>(*window, "lblStationMessage")->text(),
               QString::fromUtf8(r.message));
    }
    // An empty box again: the table without lines.
    typeInto(offsets, QString());
    press(Qt::Key_Tab);
    QVERIFY(findControl<QTableView>(*window, "tblStations")->isVisible());
  }

  // The step box beside the tabs is captioned for the tab shown: a road's
  // step is its interval.
  void stepBoxCaptionFollowsTheTab_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Ordinates") << 0 << "txtOrdinateStep"
                               << "S&tep:";
    QTest::newRow("Stakeout") << 1 << "txtStakeoutStep"
                              << "S&tep:";
    QTest::newRow("Stations") << 2 << "txtStationStep"
                              << "&Interval:";
  }

  void stepBoxCaptionFollowsTheTab() {
    QFETCH(int, tab);
    QFETCH(QString, box);
    QFETCH(QString, caption);
    solve("Arc", "10", "Angle", "90");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    auto* tabs = findControl<QTabWidget>(*window, "tabTables");
    // From another tab, so that the caption has to follow.
    tabs->setCurrentIndex(tab == 2 ? 0 : 2);
    tabs->setCurrentIndex(tab);
    auto* step = findControl<QLineEdit>(*window, qPrintable(box));
    QVERIFY(step->isVisible());
    QStringList captions;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
      if (label->buddy() == step && label->isVisible()) captions << label->text();
    }
    QCOMPARE(captions, QStringList({caption}));
  }

  // The station given is the PC's or the PI's, and the table follows the
  // switch: Radius 100, Angle 90 has a tangent of 100 (100 tan 45°), so a PI
  // at 10+00 puts the PC, the first station, at 9+00.
  void stationsFollowThePcOrThePi() {
    solve("Radius", "100", "Angle", "90");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    QVERIFY(focusBackTo(*window));
    findControl<QTabWidget>(*window, "tabTables")->setCurrentIndex(2);
    typeInto(findControl<QWidget>(*window, "txtStation"), "10+00");
    press(Qt::Key_Return);
    auto* stations = findControl<QTableView>(*window, "tblStations");
    auto* given = findControl<QComboBox>(*window, "cboStationGiven");
    QCOMPARE(given->currentText(), QStringLiteral("PC"));
    QCOMPARE(cell(*stations, 0, 0), QStringLiteral("10+00.00"));
    given->setCurrentIndex(1);
    QCOMPARE(given->currentText(), QStringLiteral("PI"));
    QCOMPARE(cell(*stations, 0, 0), QStringLiteral("9+00.00"));
    given->setCurrentIndex(0);
    QCOMPARE(cell(*stations, 0, 0), QStringLiteral("10+00.00"));
  }

  // A step typed is shown in the new format; one left alone gets the new
  // format's default.
  void stepsFollowTheFormat() {
    solve("Chord", "3.3", "Radius", "10");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    QVERIFY(focusBackTo(*window));
    typeInto(findControl<QWidget>(*window, "txtOrdinateStep"), "0.5");
    press(Qt::Key_Return);
    QCOMPARE(findControl<QLineEdit>(*window, "txtStakeoutStep")->text(), QStringLiteral("0.25000"));
    click(findControl<QWidget>(*form, "rdoUs"));
    QCOMPARE(findControl<QLineEdit>(*window, "txtOrdinateStep")->text(), QStringLiteral("0-6"));
    QCOMPARE(findControl<QLineEdit>(*window, "txtStakeoutStep")->text(), QStringLiteral("0-3"));
  }

  // A step box holds at most 255 characters, as the main window's boxes do.
  void stepBoxHoldsABoxsText_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("box");
    QTest::newRow("Ordinates") << 0 << "txtOrdinateStep";
    QTest::newRow("Stakeout") << 1 << "txtStakeoutStep";
  }

  void stepBoxHoldsABoxsText() {
    QFETCH(int, tab);
    QFETCH(QString, box);
    solve("Arc", "10", "Angle", "90");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    QVERIFY(focusBackTo(*window));
    findControl<QTabWidget>(*window, "tabTables")->setCurrentIndex(tab);
    auto* step = findControl<QLineEdit>(*window, qPrintable(box));
    QGuiApplication::clipboard()->setText(QString(300, '0') + '2');
    click(step);
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(step->text(), QString(255, '0'));
    type("1");
    QCOMPARE(step->text(), QString(255, '0'));
  }

  // The Stations tab's boxes hold at most 255 characters too.
  void stationsBoxesHoldABoxsText_data() {
    QTest::addColumn<QString>("box");
    QTest::newRow("Station") << "txtStation";
    QTest::newRow("Interval") << "txtStationStep";
  }

  void stationsBoxesHoldABoxsText() {
    QFETCH(QString, box);
    solve("Arc", "10", "Angle", "90");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    QVERIFY(focusBackTo(*window));
    findControl<QTabWidget>(*window, "tabTables")->setCurrentIndex(2);
    auto* text = findControl<QLineEdit>(*window, qPrintable(box));
    QGuiApplication::clipboard()->setText(QString(300, '1') + '2');
    click(text);
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(text->text(), QString(255, '1'));
    type("3");
    QCOMPARE(text->text(), QString(255, '1'));
  }

  void ctrlLFromAnEditBox() {
    click(findControl<QWidget>(*form, "chkArc"));
    click(findControl<QWidget>(*form, "txtArc"));
    QCOMPARE(focusName(), QStringLiteral("txtArc"));
    QVERIFY(openLayout());
    QVERIFY(layout()->isVisible());
  }

  void savesCsvAndSvg() {
    solve("Arc", "10", "Angle", "90");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QDir(documents).exists()) documents = QDir::homePath();

    QString offered;
    ModalAnswer csvDialog(savingIn(folder.path(), offered));
    click(findControl<QWidget>(*window, "cmdSaveCsv"));
    QVERIFY(csvDialog.answered());
    QCOMPARE(offered, QDir(documents).filePath(QStringLiteral("arc-r6.36620-a90-ordinates.csv")));
    QFile csv(folder.filePath(QStringLiteral("arc-r6.36620-a90-ordinates.csv")));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QByteArray written = csv.readAll();
    QVERIFY(written.startsWith("offset,ordinate\r\n0.00000,0.00000\r\n1.00000,0.81513\r\n"));
    QVERIFY(written.endsWith("9.00316,0.00000\r\n"));

    // The next dialog starts in the folder of the last save.
    ModalAnswer svgDialog(savingIn(folder.path(), offered));
    click(findControl<QWidget>(*window, "cmdSavePicture"));
    QVERIFY(svgDialog.answered());
    QCOMPARE(offered, QDir(folder.path()).filePath(QStringLiteral("arc-r6.36620-a90.svg")));
    QFile svg(folder.filePath(QStringLiteral("arc-r6.36620-a90.svg")));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&svg);
    QStringList labels;
    while (!xml.atEnd()) {
      xml.readNext();
      if (xml.isStartElement() && xml.name() == QLatin1String("text")) {
        labels << xml.readElementText();
      }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(labels, QStringList({"Arc 10.00000", "Chord 9.00316", "Radius 6.36620",
                                  "Versine 1.86462", "Angle 90.00000°"}));
  }

  // Save CSV… offers the shown table's own name, so that the three tables of
  // one arc are three files: saving one never replaces another.
  void saveCsvNamesTheShownTable() {
    solve("Arc", "10", "Angle", "90");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    auto* tabs = findControl<QTabWidget>(*window, "tabTables");
    tabs->setCurrentIndex(2);
    typeInto(findControl<QWidget>(*window, "txtStation"), "10+00");
    press(Qt::Key_Return);
    QTemporaryDir folder;
    const struct {
      int tab;
      const char* name;
    } cases[] = {
        {0, "arc-r6.36620-a90-ordinates.csv"},
        {1, "arc-r6.36620-a90-stakeout.csv"},
        {2, "arc-r6.36620-a90-stations.csv"},
    };
    QSet<QByteArray> written;
    for (const auto& c : cases) {
      tabs->setCurrentIndex(c.tab);
      QString offered;
      ModalAnswer csvDialog(savingIn(folder.path(), offered));
      click(findControl<QWidget>(*window, "cmdSaveCsv"));
      QVERIFY2(csvDialog.answered(), c.name);
      QCOMPARE(QFileInfo(offered).fileName(), QLatin1String(c.name));
      QFile csv(folder.filePath(QLatin1String(c.name)));
      QVERIFY2(csv.open(QIODevice::ReadOnly), c.name);
      written << csv.readAll();
    }
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 3);
    QCOMPARE(written.size(), 3);
  }

  void picturesAndThePrintedPage() {
    solve("Arc", "10", "Angle", "90");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    QTemporaryDir folder;
    const QString pdfPath = folder.filePath(QStringLiteral("arc.PDF"));
    QCOMPARE(saidOf(pdfPath, window->savePicture(pdfPath)), QString());
    const QString pngPath = folder.filePath(QStringLiteral("arc.png"));
    QCOMPARE(saidOf(pngPath, window->savePicture(pngPath)), QString());
    const QString txtPath = folder.filePath(QStringLiteral("arc.txt"));
    QVERIFY(isProblem(window->savePicture(txtPath), tolvane::ExportProblem::UnknownPictureType));
    QVERIFY(!QFile::exists(txtPath));
    const QString pagePath = folder.filePath(QStringLiteral("page.pdf"));
    {
      QPdfWriter page(pagePath);
      QVERIFY(window->printPages(page));
    }
    for (const QString& path : {pdfPath, pagePath}) {
      QFile pdf(path);
      QVERIFY(pdf.open(QIODevice::ReadOnly));
      QVERIFY(pdf.size() > 1000);
      QVERIFY(pdf.read(5) == "%PDF-");
    }
    const QImage png(pngPath);
    QCOMPARE(png.size(), QSize(1600, 1000));
  }

  // What failed and where: the step and the system's error, in its words.
  void saveErrorsSayWhatFailedAndWhere() {
    solve("Arc", "10", "Angle", "90");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    const QString noFile = QString::fromLocal8Bit(std::strerror(ENOENT));
    QTemporaryDir folder;
    const QString csvPath = folder.filePath(QStringLiteral("no such folder/arc.csv"));
    // No temporary file can be made beside either target.
    const QString svgPath = QStringLiteral("/proc/nope.svg");
    for (const auto& [path, done] : {std::pair(svgPath, window->savePicture(svgPath)),
                                     std::pair(csvPath, window->saveCsv(csvPath))}) {
      QVERIFY2(!done, qPrintable(path));
      const auto* error = std::get_if<tolvane::SaveError>(&done.error());
      QVERIFY2(error, qPrintable(path));
      QCOMPARE(error->step, tolvane::SaveStep::Create);
      QCOMPARE(error->error, ENOENT);
      QCOMPARE(saidOf(path, done), QStringLiteral("Could not save \"%1\": %2.").arg(path, noFile));
    }
  }

  // Each way a save can fail has its words, as the window's warning shows them.
  void exportFailureWords() {
    using tolvane::ExportProblem;
    const struct {
      const char* name;
      tolvane::ExportFailure failure;
      QString words;
    } cases[] = {
        {"a folder that is not there", tolvane::SaveError{tolvane::SaveStep::Create, ENOENT},
         QStringLiteral("Could not save \"/proc/nope.svg\": %1.")
             .arg(QString::fromLocal8Bit(std::strerror(ENOENT)))},
        {"a full disk", tolvane::SaveError{tolvane::SaveStep::Write, ENOSPC},
         QStringLiteral("Could not save \"/proc/nope.svg\": %1.")
             .arg(QString::fromLocal8Bit(std::strerror(ENOSPC)))},
        {"no table", ExportProblem::NoTable, QStringLiteral("There is no table to save.")},
        {"no arc", ExportProblem::NoArc, QStringLiteral("There is no arc to draw.")},
        {"a picture of no type", ExportProblem::UnknownPictureType,
         QStringLiteral("Name the file .svg, .pdf or .png.")},
        {"no PDF", ExportProblem::PdfNotMade, QStringLiteral("The PDF could not be made.")},
        {"no PNG", ExportProblem::PngNotMade, QStringLiteral("The PNG could not be made.")},
        // A chord of 100 m on A4 takes 556 sheets (fullSizeThroughItsMenus).
        {"too many sheets", tolvane::TemplateRefusal{tolvane::TemplateProblem::TooManySheets, 556},
         QStringLiteral("The full-size template would take 556 sheets, more than 500: choose a "
                        "larger unit or paper.")},
    };
    for (const auto& c : cases) {
      const QString said = tolvane::exportFailureText(QStringLiteral("/proc/nope.svg"), c.failure);
      QVERIFY2(said == c.words, qPrintable(QStringLiteral("%1: %2").arg(c.name, said)));
    }
  }

  // A save that fails leaves the next dialog where the last save was.
  void aFailedSaveLeavesTheStartFolder() {
    solve("Arc", "10", "Angle", "90");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    QTemporaryDir folder;
    QString offered;
    {
      ModalAnswer csvDialog(savingIn(folder.path(), offered));
      click(findControl<QWidget>(*window, "cmdSaveCsv"));
      QVERIFY(csvDialog.answered());
    }
    // A folder gone by the time the file is written: the save fails, whoever
    // runs the test.
    const QString gone = folder.filePath(QStringLiteral("gone"));
    QVERIFY(QDir().mkpath(gone));
    std::optional<ModalAnswer> warning;
    ModalAnswer pictureDialog([&](QWidget& box) {
      auto* dialog = qobject_cast<QFileDialog*>(&box);
      if (!dialog) {
        requestClose(box);
        return;
      }
      warning.emplace(pressing(Qt::Key_Return));
      dialog->setDirectory(gone);
      QDir(gone).removeRecursively();
      static_cast<QDialog*>(dialog)->accept();
    });
    click(findControl<QWidget>(*window, "cmdSavePicture"));
    QVERIFY(pictureDialog.answered());
    QTRY_VERIFY(warning && warning->answered());
    const QString failed = QDir(gone).filePath(QStringLiteral("arc-r6.36620-a90.svg"));
    QVERIFY2(warning->seen().text.startsWith(QStringLiteral("Could not save \"%1\": ").arg(failed)),
             qPrintable(warning->seen().text));
    // Back again, so that a dialog could start there.
    QVERIFY(QDir().mkpath(gone));
    ModalAnswer nextDialog(offering(offered));
    click(findControl<QWidget>(*window, "cmdSaveCsv"));
    QVERIFY(nextDialog.answered());
    QCOMPARE(offered,
             QDir(folder.path()).filePath(QStringLiteral("arc-r6.36620-a90-ordinates.csv")));
  }

  // Every control in reach of Tab; Escape closes the window, and it opens
  // again, the same one, where it was left.
  void keyboard() {
    solve("Arc", "10", "Angle", "90");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    QVERIFY(focusBackTo(*window));
    QStringList reached;
    for (int i = 0; i < 20; ++i) {
      press(Qt::Key_Tab);
      reached << focusName();
    }
    for (const char* name : {"tblCurveData", "txtOrdinateStep", "tblOrdinates", "cmdCopy",
                             "cmdSaveCsv", "cmdSavePicture", "cmdPrint", "cmdClose"}) {
      QVERIFY2(reached.contains(QLatin1String(name)), name);
    }
    QVERIFY(reached.contains(QString()) || reached.contains(QStringLiteral("qt_tabwidget_tabbar")));

    // Inside the screen: a place past its edge would be brought back.
    window->resize(window->minimumSize());
    const QPoint moved = window->screen()->availableGeometry().topLeft() + QPoint(23, 17);
    window->move(moved);
    QTRY_COMPARE(window->pos(), moved);
    press(Qt::Key_Escape);
    QVERIFY(window->isHidden());
    QVERIFY(form->isVisible());
    QVERIFY(openLayout() == window);
    QCOMPARE(window->pos(), moved);
  }

  // What a screen reader announces each box and table by: one Step label
  // serves every tab, and a box without a name is read out by its value.
  void controlsHaveAccessibleNames_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("Ordinates step") << "txtOrdinateStep"
                                    << "Ordinates step";
    QTest::newRow("Stakeout step") << "txtStakeoutStep"
                                   << "Stakeout step";
    QTest::newRow("Stations interval") << "txtStationStep"
                                       << "Stations interval";
    QTest::newRow("Station") << "txtStation"
                             << "Station";
    QTest::newRow("Ordinates table") << "tblOrdinates"
                                     << "Ordinates table";
    QTest::newRow("Stakeout table") << "tblStakeouts"
                                    << "Stakeout table";
    QTest::newRow("Stations table") << "tblStations"
                                    << "Stations table";
    QTest::newRow("Decimals") << "spnDecimals"
                              << "Decimals";
    QTest::newRow("Fraction") << "cboFraction"
                              << "Fraction";
    QTest::newRow("PI's N,E") << "txtPiAt"
                              << "PI's northing and easting";
    QTest::newRow("Back bearing") << "txtBearing"
                                  << "Back bearing";
    QTest::newRow("Turn") << "cboTurn"
                          << "Turn";
    QTest::newRow("First known") << "cboFirstKnown"
                                 << "First known";
    QTest::newRow("First known's value") << "txtFirstKnown"
                                         << "First known's value";
    QTest::newRow("Second known") << "cboSecondKnown"
                                  << "Second known";
    QTest::newRow("Second known's value") << "txtSecondKnown"
                                          << "Second known's value";
  }

  void controlsHaveAccessibleNames() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    solve("Arc", "10", "Angle", "90");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    QAccessibleInterface* announced =
        QAccessible::queryAccessibleInterface(findControl<QWidget>(*window, qPrintable(control)));
    QVERIFY(announced);
    QCOMPARE(announced->text(QAccessible::Name), name);
    // The choice is still read out, as the box's value.
    if (auto* box = qobject_cast<QComboBox*>(announced->object())) {
      QCOMPARE(announced->text(QAccessible::Value), box->currentText());
    }
  }

  void closeButtonClosesIt() {
    solve("Arc", "10", "Angle", "90");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    click(findControl<QWidget>(*window, "cmdClose"));
    QVERIFY(window->isHidden());
    QVERIFY(form->isVisible());
    QVERIFY(openLayout() == window);
  }

  // Where the Layout window first opens, by the room the screen leaves beside
  // the main window: the right side if it has room for the window's least width,
  // else the left, else beside the main window moved to the screen's edge,
  // else against the edge of the screen where it covers least of the main
  // window. Some rows need a wide screen and some a narrow one;
  // app.layout_window_wide runs this on a wide one.
  void opensBesideTheMainWindow_data() {
    QTest::addColumn<QString>("mainWindow");
    QTest::addColumn<int>("screenWidth");  // at least, or at most if negative
    QTest::addColumn<QString>("side");
    QTest::newRow("room on the right") << "left edge" << 800 << "right";
    QTest::newRow("room on both sides") << "centre" << 1734 << "right";
    QTest::newRow("room on the left only") << "right edge" << 800 << "left";
    // Covering least of it where even that has no room (1280 x 800 at 2x).
    QTest::newRow("room on neither side") << "centre" << -1213 << "main window moved aside";
  }

  void opensBesideTheMainWindow() {
    QFETCH(QString, mainWindow);
    QFETCH(int, screenWidth);
    QFETCH(QString, side);
    const QRect area = form->screen()->availableGeometry();
    if (screenWidth > 0 && area.width() < screenWidth) QSKIP("the screen is too narrow");
    if (screenWidth < 0 && area.width() > -screenWidth) QSKIP("the screen is too wide");
    const QRect started = form->frameGeometry();
    if (mainWindow == "left edge") form->move(area.left(), started.top());
    if (mainWindow == "right edge") form->move(area.right() + 1 - started.width(), started.top());
    const QRect main = form->frameGeometry();
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    const QRect layout = window->frameGeometry();
    QVERIFY2(area.contains(layout), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                   .arg(layout.x())
                                                   .arg(layout.y())
                                                   .arg(layout.width())
                                                   .arg(layout.height())));
    QVERIFY(layout.width() >= window->minimumWidth());
    if (side == "right") QCOMPARE(layout.left(), main.right() + 1 + 8);
    if (side == "left") QCOMPARE(layout.right(), main.left() - 1 - 8);
    if (side == "main window moved aside" && form->frameGeometry() != main) {
      const QRect moved = form->frameGeometry();
      QCOMPARE(moved.left(), area.left());
      QCOMPARE(moved.top(), main.top());
      QCOMPARE(layout.left(), moved.right() + 1 + 8);
      return;
    }
    if (side == "main window moved aside") {
      const auto covered = [&main](const QRect& r) {
        const QRect shared = r.intersected(main);
        return shared.isEmpty() ? 0 : shared.width() * shared.height();
      };
      QVERIFY(layout.left() == area.left() || layout.right() == area.right());
      const int across =
          layout.left() == area.left() ? area.right() + 1 - layout.width() : area.left();
      QVERIFY(covered(layout) <= covered(QRect(QPoint(across, layout.top()), layout.size())));
    }
    // Level with the main window, or as high as the screen's bottom needs.
    QCOMPARE(layout.top(), qMax(area.top(), qMin(main.top(), area.bottom() + 1 - layout.height())));
  }

  // On whatever screen it runs (app.layout_window_small: 1024 x 768,
  // app.layout_window_2x: 1280 x 800 at twice the scale), the window opens
  // inside the free area, each table with at least eight rows in sight and
  // the Stakeout's columns in its width; long values change none of that.
  void fitsTheScreen() {
    solve("Arc", "10", "Angle", "90");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    const QRect area = window->screen()->availableGeometry();
    QVERIFY2(area.contains(window->frameGeometry()), qPrintable(rectText(window->frameGeometry())));
    // Beside the main window, not over it, where the screen is 1280 wide.
    if (area.width() >= 1280) QVERIFY(!window->frameGeometry().intersects(form->frameGeometry()));
    auto* tabs = findControl<QTabWidget>(*window, "tabTables");
    const char* const names[] = {"tblOrdinates", "tblStakeouts"};
    for (int tab = 0; tab < 2; ++tab) {
      tabs->setCurrentIndex(tab);
      auto* table = findControl<QTableView>(*window, names[tab]);
      QTRY_VERIFY(table->isVisible());
      QVERIFY2(rowsInSight(*table) >= 8, names[tab]);
      int used = 0;
      for (int column = 0; column < table->model()->columnCount(); ++column) {
        used += table->columnWidth(column);
        const QString title = table->model()->headerData(column, Qt::Horizontal).toString();
        QVERIFY2(table->columnWidth(column) >=
                     table->horizontalHeader()->fontMetrics().horizontalAdvance(title) + 8,
                 qPrintable(QStringLiteral("%1: %2 of %3")
                                .arg(title)
                                .arg(table->columnWidth(column))
                                .arg(table->viewport()->width())));
      }
      // Narrower than its columns only to keep the main window in sight
      // (1280 x 800 at twice the scale): the table scrolls to each of them.
      const bool scrolls = table->horizontalScrollBar()->isVisible() &&
                           !window->frameGeometry().intersects(form->frameGeometry());
      QVERIFY2(used <= table->viewport()->width() || scrolls,
               qPrintable(QStringLiteral("%1 of %2").arg(used).arg(table->viewport()->width())));
    }
    const QSize least = window->minimumSize();
    const QRect place = window->frameGeometry();
    for (const auto& [first, firstText, second, secondText] :
         {std::tuple{"Arc", "1e10", "Radius", "1e20"},
          std::tuple{"Arc", "123456789012", "Angle", "90"},
          std::tuple{"Arc", "1e-20", "Angle", "30"}}) {
      solve(first, firstText, second, secondText);
      QCOMPARE(window->minimumSize(), least);
      QCOMPARE(window->frameGeometry(), place);
    }
  }

  // At its least width the buttons take two rows, each whole, Close at the
  // right end of the second; wide, one row. The least size is the same
  // either way, so a window resized to it neither grows nor loses a button.
  void buttonsWrapWhereTheWindowIsNarrow() {
    solve("Arc", "10", "Angle", "90");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    QTRY_COMPARE(window->minimumSize(), window->layout()->totalMinimumSize());
    const QSize least = window->minimumSize();
    const QRect area = window->screen()->availableGeometry();
    window->move(area.topLeft());
    QTRY_COMPARE(window->pos(), area.topLeft());
    auto* copy = findControl<QPushButton>(*window, "cmdCopy");
    auto* close = findControl<QPushButton>(*window, "cmdClose");
    struct Case {
      const char* name;
      int width;
      bool twoRows;
    };
    std::vector<Case> cases{{"least width", least.width(), true}};
    // As wide as the buttons ask for, they take one row, where the screen
    // has room for that.
    const int oneRow = window->layout()->sizeHint().width();
    if (oneRow <= area.width() - 16) cases.push_back({"wide", oneRow, false});
    cases.push_back({"least width again", least.width(), true});
    for (const Case& c : cases) {
      window->resize(c.width, least.height());
      QTRY_COMPARE(window->size(), QSize(c.width, least.height()));
      QTRY_COMPARE(close->y() > copy->y(), c.twoRows);
      QCOMPARE(window->minimumSize(), least);
      QVERIFY2(close->geometry().right() == window->width() - 1 - 6, c.name);
      QVERIFY2(close->geometry().bottom() <= window->height() - 1, c.name);
      QVERIFY2(rowsInSight(*findControl<QTableView>(*window, "tblOrdinates")) >= 8, c.name);
    }
  }

  // A value too long for the curve data is cut short, its start shown, and
  // read whole in its tool tip; the column keeps its width.
  void longValuesAreCutShort() {
    solve("Arc", "10", "Angle", "90");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    auto* data = findControl<QTableWidget>(*window, "tblCurveData");
    const int width = data->width();
    QVERIFY(data->item(1, 1)->toolTip().isEmpty());
    solve("Arc", "1e10", "Radius", "1e20");
    QCOMPARE(data->width(), width);
    QTableWidgetItem* arc = data->item(1, 1);
    QCOMPARE(arc->toolTip(), QStringLiteral("10000000000.00000"));
    QVERIFY2(arc->text().startsWith(QLatin1String("10000000000.")), qPrintable(arc->text()));
    QVERIFY(arc->text().endsWith(QChar(0x2026)));
    QVERIFY(data->fontMetrics().horizontalAdvance(arc->text()) < data->columnWidth(1));
    // As many of the radius's digits as there is room for, not "9.…".
    QTableWidgetItem* radius = data->item(2, 1);
    QVERIFY(radius->toolTip().startsWith(QLatin1String("9.99999999999")));
    QVERIFY2(radius->text().startsWith(QLatin1String("9.99999")), qPrintable(radius->text()));
    QVERIFY(data->item(0, 1)->toolTip().isEmpty());  // the angle fits

    const QRect cell = data->visualItemRect(arc);
    QHelpEvent help(QEvent::ToolTip, cell.center(), data->viewport()->mapToGlobal(cell.center()));
    QApplication::sendEvent(data->viewport(), &help);
    QTRY_COMPARE(QToolTip::text(), arc->toolTip());
    QToolTip::hideText();
  }

  // The window writes a step from its start, as the main window writes its
  // boxes, and Tab into the box keeps the start in sight.
  void stepBoxShowsItsStart() {
    solve("Radius", "1e20", "Angle", "90");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    auto* step = findControl<QLineEdit>(*window, "txtOrdinateStep");
    QVERIFY(step->fontMetrics().horizontalAdvance(step->text()) > step->width());
    QCOMPARE(step->cursorPosition(), 0);
    QCOMPARE(findControl<QLineEdit>(*window, "txtStakeoutStep")->cursorPosition(), 0);
    QVERIFY(focusBackTo(*window));
    findControl<QWidget>(*window, "tblCurveData")->setFocus();
    for (int i = 0; i < 4 && focusName() != QLatin1String("txtOrdinateStep"); ++i) {
      press(Qt::Key_Tab);
    }
    QCOMPARE(focusName(), QStringLiteral("txtOrdinateStep"));
    QTRY_COMPARE(step->cursorPosition(), 0);
    QCOMPARE(step->selectedText(), step->text());
  }

  // One Step box stands beside the tabs' titles, the shown table's; Alt+T
  // goes to it.
  void stepBoxOfTheShownTable() {
    solve("Arc", "10", "Angle", "90");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    QVERIFY(focusBackTo(*window));
    auto* tabs = findControl<QTabWidget>(*window, "tabTables");
    auto* ordinates = findControl<QLineEdit>(*window, "txtOrdinateStep");
    auto* stakeout = findControl<QLineEdit>(*window, "txtStakeoutStep");
    findControl<QWidget>(*window, "cmdCopy")->setFocus();
    press(Qt::Key_T, Qt::AltModifier);
    QCOMPARE(focusName(), QStringLiteral("txtOrdinateStep"));
    QVERIFY(ordinates->isVisible() && !stakeout->isVisible());
    tabs->setCurrentIndex(1);
    QVERIFY(stakeout->isVisible() && !ordinates->isVisible());
    findControl<QWidget>(*window, "cmdCopy")->setFocus();
    press(Qt::Key_T, Qt::AltModifier);
    QCOMPARE(focusName(), QStringLiteral("txtStakeoutStep"));
    // Level with the tabs' titles.
    const QRect bar(tabs->tabBar()->mapTo(window, QPoint()), tabs->tabBar()->size());
    const QRect box(stakeout->mapTo(window, QPoint()), stakeout->size());
    QVERIFY(box.top() < bar.bottom() && box.bottom() > bar.top());
  }

  // Its place and size and the folder of the last save hold from one run to
  // the next, in the test's settings and never the user's; the main window
  // starts where it always does.
  void remembersBetweenRuns() {
    const QPoint mainPlace = form->pos();
    solve("Arc", "10", "Angle", "90");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    const QRect area = window->screen()->availableGeometry();
    const QSize size = window->minimumSize() + QSize(21, 13);
    window->resize(size);
    const QPoint at = area.topLeft() + QPoint(13, 11);
    window->move(at);
    QTRY_COMPARE(window->pos(), at);
    QTemporaryDir folder;
    QString offered;
    {
      ModalAnswer csv(savingIn(folder.path(), offered));
      click(findControl<QWidget>(*window, "cmdSaveCsv"));
      QVERIFY(csv.answered());
    }
    // The program ends with the window open, and starts again.
    form.reset();
    form = startMainWindow();
    QVERIFY(form);
    QCOMPARE(form->pos(), mainPlace);
    solve("Arc", "10", "Angle", "90");
    window = openLayout();
    QVERIFY(window);
    QCOMPARE(window->pos(), at);
    QCOMPARE(window->size(), size);
    ModalAnswer svg(savingIn(folder.path(), offered));
    click(findControl<QWidget>(*window, "cmdSavePicture"));
    QVERIFY(svg.answered());
    QCOMPARE(offered, QDir(folder.path()).filePath(QStringLiteral("arc-r6.36620-a90.svg")));
    QVERIFY(QSettings(tolvane::programId()).fileName().startsWith(QDir::tempPath()));
    QVERIFY(!QSettings(tolvane::programId()).fileName().startsWith(QDir::homePath()));
  }

  // The chosen decimals show in the curve data, the tables and the CSV, the
  // fraction in feet and inches; the choice outlives the window, and the main
  // window's boxes keep five decimals and 1/32 inch.
  void precisionIsChosenAndRemembered() {
    solve("Arc", "10", "Angle", "90");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    auto* decimals = findControl<QSpinBox>(*window, "spnDecimals");
    auto* fraction = findControl<QComboBox>(*window, "cboFraction");
    QCOMPARE(decimals->text(), QStringLiteral("Standard"));
    QCOMPARE(fraction->currentText(), QStringLiteral("1/32 inch"));
    QVERIFY(!fraction->isEnabled());
    decimals->setValue(9);
    auto* data = findControl<QTableWidget>(*window, "tblCurveData");
    // The radius is 20 / pi, 6.3661977236758...
    QCOMPARE(texts(*data, 1).mid(0, 3),
             QStringList({"90.000000000", "10.000000000", "6.366197724"}));
    // The ordinate 1 from the chord's end, sqrt(r^2 - (r sin 45 - 1)^2) - r cos 45,
    // is 0.8151279175826... (mpmath, 30 digits); 9.7815 in, 12.5046 sixteenths.
    auto* ordinates = findControl<QTableView>(*window, "tblOrdinates");
    QCOMPARE(findControl<QLineEdit>(*window, "txtOrdinateStep")->text(),
             QStringLiteral("1.000000000"));
    QCOMPARE(cell(*ordinates, 1, 1), QStringLiteral("0.815127918"));
    QTemporaryDir folder;
    const QString csvPath = folder.filePath(QStringLiteral("ordinates.csv"));
    QCOMPARE(saidOf(csvPath, window->saveCsv(csvPath)), QString());
    QFile csv(csvPath);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QByteArray written = csv.readAll();
    QVERIFY2(written.contains("\r\n1.000000000,0.815127918"), written.constData());
    QCOMPARE(findEdit(*form, tolvane::Quantity::Radius)->text().trimmed(),
             QStringLiteral("6.36620"));

    click(findControl<QWidget>(*form, "rdoUs"));
    QVERIFY(fraction->isEnabled());
    fraction->setCurrentIndex(fraction->findText(QStringLiteral("1/16 inch")));
    QCOMPARE(texts(*data, 1).mid(0, 6),
             QStringList({"90.000000000", "10-0", "6-4 3/8", "9-0 1/16", "1-10 3/8", "6-4 3/8"}));
    QCOMPARE(cell(*ordinates, 1, 1), QStringLiteral("0-9 13/16"));
    QCOMPARE(findEdit(*form, tolvane::Quantity::Radius)->text().trimmed(),
             QStringLiteral("6-4 13/32"));

    // Made anew, as at the next start.
    form.reset();
    form = startMainWindow();
    QVERIFY(form);
    click(findControl<QWidget>(*form, "rdoUs"));
    solve("Arc", "10", "Angle", "90");
    window = openLayout();
    QVERIFY(window);
    QCOMPARE(findControl<QSpinBox>(*window, "spnDecimals")->value(), 9);
    QCOMPARE(findControl<QComboBox>(*window, "cboFraction")->currentText(),
             QStringLiteral("1/16 inch"));
    QCOMPARE(texts(*findControl<QTableWidget>(*window, "tblCurveData"), 1).mid(0, 3),
             QStringList({"90.000000000", "10-0", "6-4 3/8"}));
  }

  // Left partly past the screen's edge, it opens inside it again.
  void aPlacePastTheEdgeIsBroughtBack() {
    solve("Arc", "10", "Angle", "90");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    const QRect area = window->screen()->availableGeometry();
    window->move(area.right() - 100, area.bottom() - 80);
    QTRY_COMPARE(window->pos(), QPoint(area.right() - 100, area.bottom() - 80));
    click(findControl<QWidget>(*window, "cmdClose"));
    QVERIFY(openLayout() == window);
    QVERIFY2(area.contains(window->frameGeometry()), qPrintable(rectText(window->frameGeometry())));
  }

  // In the desktop's light, dark and high-contrast schemes, and one whose
  // alternate row colour is nearly as dark as its text (qt6ct's "airy"),
  // every row's text keeps 4.5 : 1, switched to while the window is open.
  void rowColoursKeepTheTextReadable_data() {
    QTest::addColumn<QPalette>("colours");
    QTest::addColumn<bool>("alternated");
    QTest::newRow("light") << QApplication::style()->standardPalette() << true;
    QTest::newRow("dark") << darkPalette() << true;
    QTest::newRow("high contrast") << highContrastPalette() << true;
    QTest::newRow("alternate rows too dark") << airyPalette() << false;
  }

  void rowColoursKeepTheTextReadable() {
    QFETCH(QPalette, colours);
    QFETCH(bool, alternated);
    const QPalette original = QApplication::palette();
    const auto restore = qScopeGuard([&original] { QApplication::setPalette(original); });
    solve("Arc", "10", "Angle", "90");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    QApplication::setPalette(colours);
    QCoreApplication::processEvents();
    auto* data = findControl<QTableWidget>(*window, "tblCurveData");
    for (QAbstractItemView* rows : {static_cast<QAbstractItemView*>(data),
                                    findControl<QAbstractItemView>(*window, "tblOrdinates"),
                                    findControl<QAbstractItemView>(*window, "tblStakeouts")}) {
      const QPalette& seen = rows->palette();
      const QColor text = seen.color(QPalette::Active, QPalette::Text);
      QVERIFY(contrastOf(text, seen.color(QPalette::Active, QPalette::Base)) >= 4.5);
      QCOMPARE(rows->alternatingRowColors(), alternated);
      if (alternated) {
        QVERIFY(contrastOf(text, seen.color(QPalette::Active, QPalette::AlternateBase)) >= 4.5);
      }
    }
    // As drawn: the second row's background right of its name.
    const QImage drawn = data->viewport()->grab().toImage();
    const QRect second = data->visualItemRect(data->item(1, 0));
    const QColor behind = drawn.pixelColor(second.right() - 2, second.center().y());
    QVERIFY2(contrastOf(colours.color(QPalette::Active, QPalette::Text), behind) >= 4.5,
             qPrintable(behind.name()));
  }

  // With the desktop font at 9 to 16 points, no two parts of the window
  // overlap, no caption is cut, rows are as tall as their text, and the
  // window stays on the screen as far as its least size allows.
  void anyDesktopFontSize_data() {
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("switchedWhileOpen");
    for (const int points : {9, 11, 14, 16}) {
      QTest::addRow("%d pt", points) << points << false;
    }
    QTest::newRow("16 pt, switched to while open") << 16 << true;
  }

  void anyDesktopFontSize() {
    QFETCH(int, points);
    QFETCH(bool, switchedWhileOpen);
    const QFont original = QApplication::font();
    const auto restore = qScopeGuard([&original] { QApplication::setFont(original); });
    QFont desktop = original;
    desktop.setPointSize(points);
    if (!switchedWhileOpen) QApplication::setFont(desktop);
    solve("Arc", "10", "Angle", "90");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    if (switchedWhileOpen) QApplication::setFont(desktop);
    QCoreApplication::processEvents();
    // The layout settles from the event loop.
    QTRY_COMPARE(window->minimumSize(), window->layout()->totalMinimumSize());
    QCOMPARE(QFontInfo(window->font()).pointSize(), points);

    auto* data = findControl<QTableWidget>(*window, "tblCurveData");
    auto* tabs = findControl<QTabWidget>(*window, "tabTables");
    QList<QWidget*> parts{data, findControl<QWidget>(*window, "arcView"), tabs->tabBar(),
                          tabs->cornerWidget(), findControl<QWidget>(*window, "tblOrdinates")};
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
      if (!button->isVisible()) continue;
      parts << button;
      // The caption whole; a narrow window's buttons are only as wide as that.
      const QString caption = QString(button->text()).remove(QLatin1Char('&'));
      QVERIFY2(button->width() >= button->fontMetrics().horizontalAdvance(caption) + 8,
               qPrintable(button->text()));
      QVERIFY2(button->height() >= button->fontMetrics().height(),
               qPrintable(QStringLiteral("%1: %2 of %3, window %4 least %5 layout %6")
                              .arg(button->text())
                              .arg(button->height())
                              .arg(button->fontMetrics().height())
                              .arg(rectText(window->geometry()))
                              .arg(window->minimumHeight())
                              .arg(window->layout()->minimumSize().height())));
    }
    QVERIFY(tabs->tabBar()->width() >= tabs->tabBar()->sizeHint().width());
    for (int i = 0; i < parts.size(); ++i) {
      const QRect a(parts[i]->mapTo(window, QPoint()), parts[i]->size());
      QVERIFY2(window->rect().contains(a), qPrintable(parts[i]->objectName()));
      for (int j = 0; j < i; ++j) {
        const QRect b(parts[j]->mapTo(window, QPoint()), parts[j]->size());
        QVERIFY2(!a.intersects(b), qPrintable(parts[i]->objectName() + QLatin1String(" on ") +
                                              parts[j]->objectName()));
      }
    }
    const QFontMetrics metrics(data->font());
    for (int row = 0; row < data->rowCount(); ++row) {
      QVERIFY(data->rowHeight(row) >= metrics.height());
      QVERIFY2(data->columnWidth(0) >= metrics.horizontalAdvance(data->item(row, 0)->text()) + 6,
               qPrintable(data->item(row, 0)->text()));
    }
    // Each title whole: a table too wide for the view scrolls.
    tabs->setCurrentIndex(1);
    auto* stakeout = findControl<QTableView>(*window, "tblStakeouts");
    QTRY_VERIFY(stakeout->isVisible());
    for (int column = 0; column < stakeout->model()->columnCount(); ++column) {
      QVERIFY2(
          stakeout->columnWidth(column) >= stakeout->horizontalHeader()->sectionSizeHint(column),
          qPrintable(stakeout->model()->headerData(column, Qt::Horizontal).toString()));
    }
    tabs->setCurrentIndex(0);
    auto* ordinates = findControl<QTableView>(*window, "tblOrdinates");
    QVERIFY(ordinates->verticalHeader()->defaultSectionSize() >= ordinates->fontMetrics().height());
    QVERIFY(rowsInSight(*ordinates) >= 8);
    const QRect area = window->screen()->availableGeometry();
    if (area.size().expandedTo(window->minimumSize()) == area.size()) {
      QVERIFY2(area.contains(window->frameGeometry()),
               qPrintable(rectText(window->frameGeometry())));
    }
  }

  // Closed and opened again five times, and after a restart, it has the place
  // and size it was left with, frame and client area alike: none of them one
  // frame's margins taller or further left.
  void reopensAsItWasLeft() {
    solve("Arc", "10", "Angle", "90");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    const QRect area = window->screen()->availableGeometry();
    window->resize(window->minimumSize() + QSize(31, 17));
    const QPoint at = area.topLeft() + QPoint(41, 29);
    window->move(at);
    QTRY_COMPARE(window->pos(), at);
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    for (int cycle = 1; cycle <= 5; ++cycle) {
      click(findControl<QWidget>(*window, "cmdClose"));
      QVERIFY(window->isHidden());
      QVERIFY(openLayout() == window);
      QCOMPARE(window->frameGeometry(), frame);
      QCOMPARE(window->geometry(), client);
    }
    form.reset();
    form = startMainWindow();
    QVERIFY(form);
    window = openLayout();
    QVERIFY(window);
    QCOMPARE(window->frameGeometry(), frame);
    QCOMPARE(window->geometry(), client);
  }

  // Left over the middle of the screen, it opens there again in the next run,
  // where the main window starts centred: the main window goes aside.
  void mainWindowGoesAsideFromARememberedPlace() {
    solve("Arc", "10", "Angle", "90");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    const QRect area = window->screen()->availableGeometry();
    window->resize(window->minimumSize());
    const QPoint at(area.center().x() - window->frameGeometry().width() / 2, area.top());
    window->move(at);
    QTRY_COMPARE(window->pos(), at);
    const QRect left = window->frameGeometry();
    form.reset();
    form = startMainWindow();
    QVERIFY(form);
    QVERIFY(form->frameGeometry().intersects(left));
    window = openLayout();
    QVERIFY(window);
    QCOMPARE(window->frameGeometry(), left);
    QVERIFY2(!form->frameGeometry().intersects(left), qPrintable(rectText(form->frameGeometry())));
    QVERIFY(area.contains(form->frameGeometry()));
  }

  // While the Layout window is open, the main window's five boxes, their ticks
  // and Calc stay in sight, whatever the screen (app.layout_window_small,
  // _svga, _laptop, _wide, _2x and _wide_2x run this), and with a larger
  // desktop font; both windows stay inside the free area. On 1280 x 800 at
  // twice the scale the Layout window is narrow enough to stand beside the
  // main window moved to the screen's edge.
  void keepsTheMainWindowInSight_data() {
    QTest::addColumn<int>("points");
    QTest::newRow("desktop font") << 0;
    QTest::newRow("14 pt") << 14;
  }

  void keepsTheMainWindowInSight() {
    QFETCH(int, points);
    const QFont original = QApplication::font();
    const auto restore = qScopeGuard([&original] { QApplication::setFont(original); });
    if (points > 0) {
      QFont desktop = original;
      desktop.setPointSize(points);
      QApplication::setFont(desktop);
    }
    solve("Arc", "10", "Angle", "90");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    QTRY_COMPARE(window->minimumSize(), window->layout()->totalMinimumSize());
    QCoreApplication::processEvents();
    QRect working;
    for (const char* name :
         {"txtAngle", "txtArc", "txtRadius", "txtChord", "txtVersine", "chkAngle", "chkArc",
          "chkRadius", "chkChord", "chkVersine", "cmdCalc"}) {
      const QWidget* control = findControl<QWidget>(*form, name);
      working |= QRect(control->mapToGlobal(QPoint()), control->size());
    }
    const QRect area = window->screen()->availableGeometry();
    const QRect layout = window->frameGeometry();
    const QSize least = window->minimumSize() + layout.size() - window->size();
    // 14 pt at twice the scale on 1280 x 800 is a 28 pt font on a 640 x 400
    // screen: eight rows of each table make the Layout window alone taller
    // than the screen. Every other screen and font holds both windows.
    if (least.width() > area.width() || least.height() > area.height()) {
      QSKIP("the Layout window alone, at its least size, is taller than the screen");
    }
    const QString seen = QStringLiteral("area %1, main %2, its boxes %3, layout %4")
                             .arg(rectText(area), rectText(form->frameGeometry()),
                                  rectText(working), rectText(layout));
    QVERIFY2(!layout.intersects(working), qPrintable(seen));
    QVERIFY2(!layout.intersects(form->frameGeometry()), qPrintable(seen));
    QVERIFY2(area.contains(layout), qPrintable(seen));
    QVERIFY2(area.contains(form->frameGeometry()), qPrintable(seen));
    // However narrow, every button whole and in the window, none on another.
    const QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
    for (int i = 0; i < buttons.size(); ++i) {
      const QRect a(buttons[i]->mapTo(window, QPoint()), buttons[i]->size());
      QVERIFY2(window->rect().contains(a), qPrintable(buttons[i]->objectName()));
      const QString caption = QString(buttons[i]->text()).remove(QLatin1Char('&'));
      QVERIFY2(a.width() >= buttons[i]->fontMetrics().horizontalAdvance(caption) + 8,
               qPrintable(buttons[i]->objectName()));
      for (int j = 0; j < i; ++j) {
        const QRect b(buttons[j]->mapTo(window, QPoint()), buttons[j]->size());
        QVERIFY2(!a.intersects(b), qPrintable(buttons[i]->objectName()));
      }
    }
  }

  // On every screen each table's columns fill its width (or, too wide for it,
  // scroll), and the curve data shows all its rows unless the window is as
  // tall as the free area, or as the room under the main window, lets it be.
  void sharesTheSpace_data() { keepsTheMainWindowInSight_data(); }

  void sharesTheSpace() {
    QFETCH(int, points);
    const QFont original = QApplication::font();
    const auto restore = qScopeGuard([&original] { QApplication::setFont(original); });
    if (points > 0) {
      QFont desktop = original;
      desktop.setPointSize(points);
      QApplication::setFont(desktop);
    }
    solve("Arc", "10", "Angle", "90");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    QTRY_COMPARE(window->minimumSize(), window->layout()->totalMinimumSize());
    QCoreApplication::processEvents();
    const QRect area = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    auto* data = findControl<QTableWidget>(*window, "tblCurveData");
    const int rows = data->rowCount() * data->verticalHeader()->defaultSectionSize();
    // As tall as it can be: the free area's height, or down from under the
    // main window to the area's bottom.
    const bool asTallAsItCan =
        frame.height() >= area.height() ||
        (frame.bottom() == area.bottom() && frame.top() == form->frameGeometry().bottom() + 1 + 8);
    QVERIFY2(data->viewport()->height() >= rows || asTallAsItCan,
             qPrintable(QStringLiteral("%1 of %2 in %3, area %4")
                            .arg(data->viewport()->height())
                            .arg(rows)
                            .arg(rectText(frame), rectText(area))));
    auto* tabs = findControl<QTabWidget>(*window, "tabTables");
    const char* const names[] = {"tblOrdinates", "tblStakeouts"};
    for (int tab = 0; tab < 2; ++tab) {
      tabs->setCurrentIndex(tab);
      auto* table = findControl<QTableView>(*window, names[tab]);
      QTRY_VERIFY(table->isVisible());
      int used = 0;
      for (int column = 0; column < table->model()->columnCount(); ++column) {
        used += table->columnWidth(column);
      }
      const QString seen =
          QStringLiteral("%1: %2 of %3").arg(names[tab]).arg(used).arg(table->viewport()->width());
      if (table->horizontalScrollBar()->isVisible()) {
        QVERIFY2(used > table->viewport()->width(), qPrintable(seen));
      } else {
        QVERIFY2(used == table->viewport()->width(), qPrintable(seen));
      }
    }
  }

  // Every row of a long table once and in order, over as many pages as it
  // takes, each with the table's titles whole and "Page N of M" at its foot,
  // the table across the page's width.
  void printsEveryRow_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("box");
    QTest::newRow("Ordinates") << 0 << "txtOrdinateStep";
    QTest::newRow("Stakeout") << 1 << "txtStakeoutStep";
  }

  void printsEveryRow() {
    QFETCH(int, tab);
    QFETCH(QString, box);
    solve("Arc", "10", "Angle", "90");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    QVERIFY(focusBackTo(*window));
    findControl<QTabWidget>(*window, "tabTables")->setCurrentIndex(tab);
    typeInto(findControl<QWidget>(*window, qPrintable(box)), "0.01");
    press(Qt::Key_Return);
    auto* table = findControl<QTableView>(*window, tab == 0 ? "tblOrdinates" : "tblStakeouts");
    const QAbstractItemModel& model = *table->model();
    QVERIFY(model.rowCount() > 900);
    QStringList expected;
    for (int row = 0; row < model.rowCount(); ++row) {
      QStringList cells;
      for (int column = 0; column < model.columnCount(); ++column)
        cells << cell(*table, row, column);
      expected << cells.join(' ');
    }
    QStringList titleWords;
    for (int column = 0; column < model.columnCount(); ++column) {
      titleWords << model.headerData(column, Qt::Horizontal).toString().split(' ');
    }

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("pages.pdf"));
    {
      QPdfWriter pages(path);
      pages.setPageSize(QPageSize(QPageSize::A4));
      QVERIFY(window->printPages(pages));
    }
    const QString text = pdfText({QStringLiteral("-layout"), path});
    QStringList pages = text.split('\f');
    if (pages.last().trimmed().isEmpty()) pages.removeLast();
    QVERIFY(pages.size() >= 10);
    QStringList printed;
    const QRegularExpression number(QStringLiteral("^-?[0-9]"));
    for (int p = 0; p < pages.size(); ++p) {
      const QString& page = pages[p];
      QVERIFY2(page.contains(QStringLiteral("Page %1 of %2").arg(p + 1).arg(pages.size())),
               qPrintable(QString::number(p + 1)));
      for (const QString& word : titleWords) {
        QVERIFY2(page.contains(word), qPrintable(QStringLiteral("%1 on %2").arg(word).arg(p + 1)));
      }
      for (const QString& line : page.split('\n')) {
        const QStringList tokens = line.split(' ', Qt::SkipEmptyParts);
        if (tokens.size() == model.columnCount() && number.match(tokens[0]).hasMatch()) {
          printed << tokens.join(' ');
        }
      }
    }
    QCOMPARE(printed.size(), expected.size());
    QCOMPARE(printed, expected);

    // The words of the second page from the left half to near the printable
    // area's right: the table takes the page's width.
    const QString boxes =
        pdfText({QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("2"),
                 QStringLiteral("-l"), QStringLiteral("2"), path});
    const QRegularExpression word(QStringLiteral("xMin=\"([0-9.]+)\"[^>]*xMax=\"([0-9.]+)\""));
    double left = 1e9;
    double right = 0;
    for (auto found = word.globalMatch(boxes); found.hasNext();) {
      const QRegularExpressionMatch m = found.next();
      left = std::min(left, m.captured(1).toDouble());
      right = std::max(right, m.captured(2).toDouble());
    }
    const double pageWidth = QPageSize(QPageSize::A4).size(QPageSize::Point).width();
    QVERIFY2(right >= 0.9 * pageWidth && left <= 0.5 * pageWidth,
             qPrintable(QStringLiteral("%1 to %2").arg(left).arg(right)));
  }

  // A range of pages from the print dialog: those pages, as they are in the
  // whole printout, and no others.
  void printsAPageRange() {
    solve("Arc", "10", "Angle", "90");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    QVERIFY(focusBackTo(*window));
    typeInto(findControl<QWidget>(*window, "txtOrdinateStep"), "0.01");
    press(Qt::Key_Return);
    QTemporaryDir folder;
    const auto pagesOf = [&](const QString& name, tolvane::PageRange range) {
      const QString path = folder.filePath(name);
      {
        QPdfWriter writer(path);
        if (!window->printPages(writer, range)) return QStringList();
      }
      QStringList pages = pdfText({QStringLiteral("-layout"), path}).split('\f');
      if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
      return pages;
    };
    const QStringList whole = pagesOf(QStringLiteral("whole.pdf"), {});
    QVERIFY(whole.size() >= 4);
    QCOMPARE(pagesOf(QStringLiteral("two.pdf"), {2, 3}), whole.mid(1, 2));
    QCOMPARE(pagesOf(QStringLiteral("first.pdf"), {1, 1}), whole.mid(0, 1));
    QCOMPARE(pagesOf(QStringLiteral("rest.pdf"), {3, 0}), whole.mid(2));
  }

  // Print Preview shows the pages Print would print.
  void printPreviewShowsEveryPage() {
    solve("Arc", "10", "Angle", "90");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    QVERIFY(focusBackTo(*window));
    typeInto(findControl<QWidget>(*window, "txtOrdinateStep"), "0.01");
    press(Qt::Key_Return);
    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("pages.pdf")));
    QVERIFY(window->printPages(printer));
    QStringList pages = pdfText({printer.outputFileName()}).split('\f');
    if (pages.last().trimmed().isEmpty()) pages.removeLast();

    int previewed = -1;
    ModalAnswer preview([&previewed](QWidget& box) {
      auto* shown = box.findChild<QPrintPreviewWidget*>();
      if (shown) previewed = shown->pageCount();
      requestClose(box);
    });
    click(findControl<QWidget>(*window, "cmdPrintPreview"));
    QVERIFY(preview.answered());
    QCOMPARE(preview.seen().caption.isEmpty(), false);
    QVERIFY(pages.size() >= 10);
    QCOMPARE(previewed, pages.size());
  }

  // Print… and Preview… print the table: a tab that says why it has none
  // leaves them disabled, the drawing's Print… too, until it has one.
  void printingNeedsATable_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("mend");
    QTest::newRow("Ordinates at step 0") << 0 << "txtOrdinateStep"
                                         << "0"
                                         << "1";
    QTest::newRow("Stakeout at step abc") << 1 << "txtStakeoutStep"
                                          << "abc"
                                          << "1";
    QTest::newRow("Stations without a station") << 2 << "txtStation"
                                                << ""
                                                << "10+00";
  }

  void printingNeedsATable() {
    QFETCH(int, tab);
    QFETCH(QString, box);
    QFETCH(QString, fault);
    QFETCH(QString, mend);
    solve("Arc", "10", "Angle", "90");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    QVERIFY(focusBackTo(*window));
    findControl<QTabWidget>(*window, "tabTables")->setCurrentIndex(tab);
    QAction* printOnDrawing = nullptr;
    for (QAction* action : findControl<QWidget>(*window, "arcView")->actions()) {
      if (action->text() == QStringLiteral("P&rint…")) printOnDrawing = action;
    }
    QVERIFY(printOnDrawing);
    const auto enabled = [&] {
      return QList<bool>({findControl<QWidget>(*window, "cmdPrint")->isEnabled(),
                          findControl<QWidget>(*window, "cmdPrintPreview")->isEnabled(),
                          printOnDrawing->isEnabled()});
    };
    typeInto(findControl<QWidget>(*window, qPrintable(box)), fault);
    press(Qt::Key_Return);
    QVERIFY(!findControl<QWidget>(*window, "cmdCopy")->isEnabled());
    QCOMPARE(enabled(), QList<bool>({false, false, false}));
    QTemporaryDir folder;
    QVERIFY(isProblem(window->saveCsv(folder.filePath(QStringLiteral("arc.csv"))),
                      tolvane::ExportProblem::NoTable));
    typeInto(findControl<QWidget>(*window, qPrintable(box)), mend);
    press(Qt::Key_Return);
    QVERIFY(findControl<QWidget>(*window, "cmdCopy")->isEnabled());
    QCOMPARE(enabled(), QList<bool>({true, true, true}));
  }

  // Every page keeps 10 mm clear on each side, or the printer's own margin
  // where it is wider; the title, the drawing, the table and "Page N of M"
  // all stand inside. Each page is rendered with a pixel to a point; the first
  // reaches its margins, so the page is no smaller than it has to be.
  void printedPagesKeepTheirMargins_data() {
    QTest::addColumn<bool>("printer");  // else a PDF writer
    QTest::addColumn<bool>("fullPage");
    QTest::addColumn<QMarginsF>("own");  // mm
    QTest::addColumn<QMarginsF>("kept");
    const QMarginsF tens(10, 10, 10, 10);
    // Qt's PDF printer keeps 10 points (3.53 mm), as many drivers keep 3 to 4 mm.
    QTest::newRow("Qt's PDF printer") << true << false << QMarginsF() << tens;
    QTest::newRow("a printer's full page") << true << true << QMarginsF() << tens;
    QTest::newRow("a writer without margins") << false << false << QMarginsF(0, 0, 0, 0) << tens;
    QTest::newRow("a printer's wider margins")
        << false << false << QMarginsF(5, 25, 20, 15) << QMarginsF(10, 25, 20, 15);
  }

  void printedPagesKeepTheirMargins() {
    QFETCH(bool, printer);
    QFETCH(bool, fullPage);
    QFETCH(QMarginsF, own);
    QFETCH(QMarginsF, kept);
    solve("Arc", "10", "Angle", "90");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    QVERIFY(focusBackTo(*window));
    typeInto(findControl<QWidget>(*window, "txtOrdinateStep"), "0.05");
    press(Qt::Key_Return);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("pages.pdf"));
    if (printer) {
      QPrinter device(QPrinter::HighResolution);
      device.setOutputFormat(QPrinter::PdfFormat);
      device.setOutputFileName(path);
      device.setPageSize(QPageSize(QPageSize::A4));
      device.setFullPage(fullPage);
      QVERIFY(window->printPages(device));
    } else {
      QPdfWriter device(path);
      device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, own,
                                       QPageLayout::Millimeter));
      QVERIFY(window->printPages(device));
    }
    const QList<QImage> pages = renderedPages(path, folder.path());
    QVERIFY(pages.size() >= 2);
    const QRectF inside =
        QRectF(QPointF(), pages[0].size())
            .marginsRemoved(QMarginsF(kept.left() * kPointsPerMm, kept.top() * kPointsPerMm,
                                      kept.right() * kPointsPerMm, kept.bottom() * kPointsPerMm));
    // A pixel either way for the rounding of the rendering.
    const QRectF loose = inside.marginsAdded(QMarginsF(1, 1, 1, 1));
    for (int p = 0; p < pages.size(); ++p) {
      const QRect ink = inkOf(pages[p]);
      QVERIFY2(loose.contains(QRectF(ink)),
               qPrintable(QStringLiteral("page %1: ink %2 outside %3,%4 to %5,%6")
                              .arg(p + 1)
                              .arg(rectText(ink))
                              .arg(inside.left())
                              .arg(inside.top())
                              .arg(inside.right())
                              .arg(inside.bottom())));
    }
    const QRectF first = inkOf(pages[0]);
    const QRectF tight = inside.marginsRemoved(QMarginsF(4, 8, 4, 8));
    QVERIFY2(first.left() < tight.left() && first.top() < tight.top() &&
                 first.right() > tight.right() && first.bottom() > tight.bottom(),
             qPrintable(rectText(first.toRect())));
  }

  // Print to File offers what a save dialog would: the arc's name in the
  // folder of the last save. A file printed is a save: the next dialog
  // starts in its folder.
  void printToFileOffersTheArcsName() {
    solve("Arc", "10", "Angle", "90");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    QTemporaryDir folder;
    QString offered;
    {
      ModalAnswer csvDialog(savingIn(folder.path(), offered));
      click(findControl<QWidget>(*window, "cmdSaveCsv"));
      QVERIFY(csvDialog.answered());
    }
    QTemporaryDir other;
    const QString printed = other.filePath(QStringLiteral("pages.pdf"));
    QString suggested;
    ModalAnswer printDialog([&](QWidget& box) {
      auto* file = box.findChild<QLineEdit*>(QStringLiteral("filename"));
      auto* printers = box.findChild<QComboBox*>(QStringLiteral("printers"));
      if (!file || !printers) {
        requestClose(box);
        return;
      }
      suggested = file->text();
      printers->setCurrentIndex(printers->count() - 1);  // Print to File (PDF), the last
      file->setText(printed);
      static_cast<QPrintDialog&>(box).accept();
    });
    click(findControl<QWidget>(*window, "cmdPrint"));
    QVERIFY(printDialog.answered());
    QCOMPARE(suggested, QDir(folder.path()).filePath(QStringLiteral("arc-r6.36620-a90.pdf")));
    QVERIFY(pdfText({printed}).contains(QLatin1String("Page 1 of 1")));

    ModalAnswer nextDialog(offering(offered));
    click(findControl<QWidget>(*window, "cmdSaveCsv"));
    QVERIFY(nextDialog.answered());
    QCOMPARE(offered,
             QDir(other.path()).filePath(QStringLiteral("arc-r6.36620-a90-ordinates.csv")));
  }

  // Radius 1000 mm, Angle 90 on A4 takes 14 sheets and the assembly sheet;
  // rendered at 300 dpi every page's 100 mm bar is 1181 pixels long (100 /
  // 25.4 * 300 = 1181.1) and its 4 in bar 1200.
  void fullSizePdfKeepsTheScale() {
    solve("Radius", "1000", "Angle", "90");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("template.pdf"));
    QCOMPARE(saidOf(path, window->saveFullSizePdf(path, QPageSize::A4)), QString());
    const auto counted = tolvane::fullSizeSheetCount(form->calculator().store(), {},
                                                     tolvane::FullSizeUnit::Millimetre,
                                                     tolvane::pdfPrintableArea(QPageSize::A4));
    QVERIFY(counted.ok());
    QCOMPARE(*counted, std::size_t{14});

    QProcess render;
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-gray"), path,
                  folder.filePath(QStringLiteral("page"))});
    QVERIFY(render.waitForFinished(120000));
    QCOMPARE(render.exitCode(), 0);
    QStringList pages = QDir(folder.path()).entryList({QStringLiteral("page*.pgm")});
    QCOMPARE(pages.size(), static_cast<int>(*counted) + 1);
    for (const QString& name : pages) {
      const QList<int> bars = barLengths(QImage(folder.filePath(name)));
      const auto near = [&bars](int length) {
        return std::any_of(bars.begin(), bars.end(),
                           [length](int bar) { return std::abs(bar - length) <= 2; });
      };
      QVERIFY2(near(1181) && near(1200),
               qPrintable(name + QLatin1String(": ") + QString::number(bars.size()) +
                          QLatin1String(" bars")));
    }
  }

  // The unit is chosen on the Full Size button's menu, kept between runs,
  // and not chosen for feet-inches lengths, which are feet; the drawing's
  // right-click menu has the template's commands too. Before saving it says
  // how many sheets it takes, and above 500 it refuses with the number.
  void fullSizeThroughItsMenus() {
    solve("Radius", "1000", "Angle", "90");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    auto* fullSize = findControl<QPushButton>(*window, "cmdFullSize");
    QVERIFY(fullSize->menu());
    QStringList items;
    for (const QAction* action : fullSize->menu()->actions()) items << action->text();
    QCOMPARE(items, QStringList({"Print &Full Size…", "Save Full-Size P&DF…", "", "&Unit"}));
    QStringList onDrawing;
    for (const QAction* action : findControl<QWidget>(*window, "arcView")->actions()) {
      onDrawing << action->text();
    }
    QCOMPARE(onDrawing, QStringList({"Save &Picture…", "P&rint…", "", "Print &Full Size…",
                                     "Save Full-Size P&DF…", "&Unit"}));
    auto* units = findControl<QMenu>(*window, "mnuFullSizeUnit");
    QStringList symbols;
    for (const QAction* action : units->actions()) symbols << action->text();
    QCOMPARE(symbols, QStringList({"mm", "cm", "m", "in", "ft"}));
    QVERIFY(findControl<QAction>(*window, "actUnit_mm")->isChecked());

    QTemporaryDir folder;
    QString offered;
    std::optional<ModalAnswer> confirm;
    ModalAnswer file([&](QWidget& box) {
      confirm.emplace(pressing(Qt::Key_Return));
      savingIn(folder.path(), offered)(box);
    });
    findControl<QAction>(*window, "actSaveFullSizePdf")->trigger();
    QVERIFY(file.answered());
    QTRY_VERIFY(confirm && confirm->answered());
    QVERIFY2(confirm->seen().text.contains(QLatin1String("14 sheets of A4")) ||
                 confirm->seen().text.contains(QLatin1String("14 sheets of US Letter")),
             qPrintable(confirm->seen().text));
    const QString saved = QDir(folder.path()).filePath(QFileInfo(offered).fileName());
    QVERIFY2(QFile::exists(saved), qPrintable(saved));
    QCOMPARE(QFileInfo(offered).suffix(), QStringLiteral("pdf"));

    // A chord of 100 m on A4 takes 556 sheets.
    findControl<QAction>(*window, "actUnit_m")->trigger();
    solve("Chord", "100", "Versine", "0.2");
    const QString refused =
        saidOf(folder.filePath("long.pdf"),
               window->saveFullSizePdf(folder.filePath("long.pdf"), QPageSize::A4));
    QVERIFY2(
        refused.contains(QLatin1String("556 sheets")) && refused.contains(QLatin1String("500")),
        qPrintable(refused));
    QVERIFY(!QFile::exists(folder.filePath("long.pdf")));
    // Print Full Size… says so once the print dialog has named the paper.
    std::optional<ModalAnswer> refusal;
    ModalAnswer printDialog([&refusal](QWidget& box) {
      refusal.emplace(pressing(Qt::Key_Return));
      // The printer as it is, without the dialog's checks of a file to print to.
      static_cast<QDialog&>(box).done(QDialog::Accepted);
    });
    findControl<QAction>(*window, "actPrintFullSize")->trigger();
    QVERIFY(printDialog.answered());
    QVERIFY(refusal && refusal->answered());
    QVERIFY2(refusal->seen().text.contains(QLatin1String("sheets, more than 500")),
             qPrintable(refusal->seen().text));

    // The next run keeps metres; feet and inches are drawn in feet.
    form.reset();
    form = startMainWindow();
    QVERIFY(form);
    window = openLayout();
    QVERIFY(window);
    QVERIFY(findControl<QAction>(*window, "actUnit_m")->isChecked());
    solve("Radius", "10", "Angle", "90");
    QVERIFY(findControl<QMenu>(*window, "mnuFullSizeUnit")->isEnabled());
    click(findControl<QWidget>(*form, "rdoUs"));
    QVERIFY(!findControl<QMenu>(*window, "mnuFullSizeUnit")->isEnabled());
  }

  // Before saving it says how many sheets of which paper: the locale's paper
  // is offered first, and the file's type chooses. Radius 100 mm, Angle 90
  // (chord 141.4, versine 29.3, with 10 mm about them) fits one sheet of
  // either; Radius 1000 takes several. Rendered with a pixel to a point, A4
  // is 595 x 842 and Letter 612 x 792.
  void fullSizeConfirmNamesSheetsAndPaper_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("radius");
    QTest::addColumn<QString>("paper");  // the file type chosen
    QTest::addColumn<QString>("first");  // the file type offered first
    QTest::addColumn<QString>("says");
    QTest::addColumn<QSize>("page");
    QTest::newRow("one sheet of A4") << "en_GB"
                                     << "100"
                                     << "A4"
                                     << "A4"
                                     << "takes 1 sheet of A4," << QSize(595, 842);
    QTest::newRow("Letter chosen in a metric locale") << "en_GB"
                                                      << "1000"
                                                      << "Letter"
                                                      << "A4"
                                                      << "sheets of Letter" << QSize(612, 792);
    QTest::newRow("a US locale offers Letter first")
        << "en_US"
        << "100"
        << "Letter"
        << "Letter"
        << "takes 1 sheet of Letter" << QSize(612, 792);
  }

  void fullSizeConfirmNamesSheetsAndPaper() {
    QFETCH(QString, locale);
    QFETCH(QString, radius);
    QFETCH(QString, paper);
    QFETCH(QString, first);
    QFETCH(QString, says);
    QFETCH(QSize, page);
    const UsingLocale desktop(locale);
    solve("Radius", radius, "Angle", "90");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    QTemporaryDir folder;
    QString offered;
    QStringList types;
    std::optional<ModalAnswer> confirm;
    ModalAnswer file([&](QWidget& box) {
      if (auto* dialog = qobject_cast<QFileDialog*>(&box)) {
        types = dialog->nameFilters();
        for (const QString& type : types) {
          if (type.contains(paper)) dialog->selectNameFilter(type);
        }
        confirm.emplace(pressing(Qt::Key_Return));
      }
      savingIn(folder.path(), offered)(box);
    });
    findControl<QAction>(*window, "actSaveFullSizePdf")->trigger();
    QVERIFY(file.answered());
    QVERIFY2(types.value(0).contains(first), qPrintable(types.join(QLatin1String(" | "))));
    QTRY_VERIFY(confirm && confirm->answered());
    QVERIFY2(confirm->seen().text.contains(says), qPrintable(confirm->seen().text));
    const QString saved = QDir(folder.path()).filePath(QFileInfo(offered).fileName());
    const QList<QImage> pages = renderedPages(saved, folder.path());
    QVERIFY(pages.size() >= 2);
    for (const QImage& sheet : pages) QCOMPARE(sheet.size(), page);
  }

  // A template of more than 500 sheets is refused before the file dialog,
  // with the count: Radius 30000 mm, Angle 90 on A4 takes 546 of them, a
  // chord of 100 m with a versine of 0.2 m 556.
  void fullSizeRefusedBeforeTheFileDialog_data() {
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QStringList>("arc");
    QTest::addColumn<QString>("says");
    QTest::newRow("Radius 30000 mm, Angle 90")
        << "mm" << QStringList({"Radius", "30000", "Angle", "90"})
        << "The full-size template would take 546 sheets, more than 500";
    QTest::newRow("Chord 100 m, Versine 0.2 m")
        << "m" << QStringList({"Chord", "100", "Versine", "0.2"})
        << "The full-size template would take 556 sheets, more than 500";
  }

  void fullSizeRefusedBeforeTheFileDialog() {
    QFETCH(QString, unit);
    QFETCH(QStringList, arc);
    QFETCH(QString, says);
    const UsingLocale desktop(QStringLiteral("en_GB"));
    solve(qPrintable(arc[0]), arc[1], qPrintable(arc[2]), arc[3]);
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    findControl<QAction>(*window, qPrintable(QLatin1String("actUnit_") + unit))->trigger();
    bool fileDialog = false;
    ModalAnswer refusal([&fileDialog](QWidget& box) {
      fileDialog = qobject_cast<QFileDialog*>(&box) != nullptr;
      requestClose(box);
    });
    findControl<QAction>(*window, "actSaveFullSizePdf")->trigger();
    QVERIFY(refusal.answered());
    QVERIFY(!fileDialog);
    QVERIFY2(refusal.seen().text.startsWith(says), qPrintable(refusal.seen().text));
  }

  // Each sheet names its neighbours in the 10 mm strips they overlap: a
  // chord of 500 mm under a versine of 10 lies on three sheets side by side,
  // A1, B1 and C1, each 190 mm of A4's printable width (10 mm margins). So on
  // the page of A1 (the second, after the map) "B1 ▸" stands in the strip at
  // the right edge, 538.6 to 566.9 points from the left, and on B1's "◂ A1"
  // in the strip at the left, 28.3 to 56.7.
  void fullSizeNeighboursAtTheirEdges_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("neighbour");
    QTest::addColumn<double>("from");  // mm from the paper's left edge
    QTest::newRow("A1's right: B1") << 2 << "B1" << 190.0;
    QTest::newRow("B1's left: A1") << 3 << "A1" << 10.0;
    QTest::newRow("B1's right: C1") << 3 << "C1" << 190.0;
    QTest::newRow("C1's left: B1") << 4 << "B1" << 10.0;
  }

  void fullSizeNeighboursAtTheirEdges() {
    QFETCH(int, page);
    QFETCH(QString, neighbour);
    QFETCH(double, from);
    solve("Chord", "500", "Versine", "10");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    findControl<QAction>(*window, "actUnit_mm")->trigger();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("template.pdf"));
    QCOMPARE(saidOf(path, window->saveFullSizePdf(path, QPageSize::A4)), QString());
    const QRectF strip(from * kPointsPerMm, 0, tolvane::kSheetOverlap * kPointsPerMm, 1e4);
    QStringList found;
    for (const PdfWord& word : pdfWords(path, page)) {
      if (word.text != neighbour) continue;
      found << QStringLiteral("%1 to %2").arg(word.box.left()).arg(word.box.right());
      // The sheet's own name and caption name only the sheet.
      QVERIFY2(strip.contains(word.box), qPrintable(found.last()));
    }
    QCOMPARE(found.size(), 1);
  }

  // The Ordinates tab's stations go onto the template, each tick with the
  // table's offset and its ordinate: Radius 100 mm, Angle 90 at a step of 10
  // has 16, from 0 to the chord's 141.42136. Without a step there are none.
  void fullSizeCarriesTheOrdinates_data() {
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("ticks");
    QTest::newRow("step 10") << "10" << true;
    QTest::newRow("no step") << "0" << false;
  }

  void fullSizeCarriesTheOrdinates() {
    QFETCH(QString, step);
    QFETCH(bool, ticks);
    solve("Radius", "100", "Angle", "90");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    QVERIFY(focusBackTo(*window));
    findControl<QAction>(*window, "actUnit_mm")->trigger();
    typeInto(findControl<QWidget>(*window, "txtOrdinateStep"), "10");
    press(Qt::Key_Return);
    auto* table = findControl<QTableView>(*window, "tblOrdinates");
    QCOMPARE(table->model()->rowCount(), 16);
    QCOMPARE(cell(*table, 15, 0), QStringLiteral("141.42136"));
    QStringList rows;
    for (int row = 0; row < table->model()->rowCount(); ++row) {
      rows << cell(*table, row, 0) + QLatin1Char(' ') + cell(*table, row, 1);
    }
    typeInto(findControl<QWidget>(*window, "txtOrdinateStep"), step);
    press(Qt::Key_Return);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("template.pdf"));
    QCOMPARE(saidOf(path, window->saveFullSizePdf(path, QPageSize::A4)), QString());
    QStringList words;
    for (const PdfWord& word : pdfWords(path, 2)) words << word.text;
    for (const QString& row : rows) {
      const QStringList texts = row.split(QLatin1Char(' '));
      // 0.00000 is the offset and the ordinate at both ends.
      if (texts[1] == QLatin1String("0.00000") && texts[0] != QLatin1String("0.00000")) continue;
      QCOMPARE(words.contains(texts[0]), ticks);
      QCOMPARE(words.contains(texts[1]), ticks);
    }
  }

  // As the program's main runs it: the event loop ends with the main window.
  // Another Arc makes a chain of the arc shown and the arcs typed after it:
  // a row still blank is no arc yet, the Stakeout tab goes (the Stations tab
  // runs through the chain), and removing a row names the rows after it anew;
  // with every row removed the window shows the one arc again.
  void chainAddsAndRemovesArcs() {
    solve("Radius", "800", "Angle", "30");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    QVERIFY(focusBackTo(*window));
    auto* data = findControl<QTableWidget>(*window, "tblCurveData");
    auto* tabs = findControl<QTabWidget>(*window, "tabTables");
    const QStringList single = curveDataLines(*data);
    QCOMPARE(findControl<QLabel>(*window, "lblFirstArc")->text(),
             QStringLiteral("Arc 1: Radius 800.00000, Angle 30.00000"));

    click(findControl<QWidget>(*window, "cmdAnotherArc"));
    QCOMPARE(focusName(), QStringLiteral("txtArcFirstKnown2"));
    QCOMPARE(findControl<QComboBox>(*window, "cboArcFirstKnown2")->currentText(),
             QStringLiteral("Radius"));
    QCOMPARE(findControl<QComboBox>(*window, "cboArcSecondKnown2")->currentText(),
             QStringLiteral("Angle"));
    QCOMPARE(curveDataLines(*data), single);
    QVERIFY(tabs->isTabVisible(1));

    typeInto(findControl<QWidget>(*window, "txtArcFirstKnown2"), "400");
    press(Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("cboArcSecondKnown2"));
    typeInto(findControl<QWidget>(*window, "txtArcSecondKnown2"), "20");
    press(Qt::Key_Tab);
    // Tab goes through the row to its Remove, not past the tables first.
    QCOMPARE(focusName(), QStringLiteral("cmdRemoveArc2"));
    const QStringList chain = curveDataLines(*data);
    QVERIFY2(chain.contains(QStringLiteral("Arc 2, from the PCC|")), qPrintable(chain.join('\n')));
    QVERIFY(chain.contains(QStringLiteral("T1|341.55585")));
    QVERIFY(chain.contains(QStringLiteral("T2|256.47963")));
    QVERIFY(!tabs->isTabVisible(1));
    // Offsets lay nothing beside a chain: their box is shut and says why.
    auto* offsets = findControl<QLineEdit>(*window, "txtOffsets");
    QVERIFY(!offsets->isEnabled());
    QCOMPARE(offsets->toolTip(), QStringLiteral("A chain of arcs takes no offset lines."));
    // A switch of format solves the chain anew, its texts in feet and inches as
    // tolvane-calc --feet writes them.
    click(findControl<QWidget>(*form, "rdoUs"));
    QVERIFY(curveDataLines(*data).contains(QStringLiteral("Whole length|558-6 1/16")));
    QVERIFY(curveDataLines(*data).contains(QStringLiteral("T1|341-6 21/32")));
    click(findControl<QWidget>(*form, "rdoMetric"));
    QVERIFY(curveDataLines(*data).contains(QStringLiteral("T1|341.55585")));

    addArc(*window, "300", "10", true);
    QVERIFY(curveDataLines(*data).contains(QStringLiteral("Arc 3, from the PRC 2|")));
    click(findControl<QWidget>(*window, "cmdRemoveArc2"));
    QTRY_VERIFY(!window->findChild<QWidget*>(QStringLiteral("pnlArc3")));
    // The reverse arc is now the second, and named so.
    QCOMPARE(findControl<QLineEdit>(*window, "txtArcFirstKnown2")->text(), QStringLiteral("300"));
    QCOMPARE(findControl<QComboBox>(*window, "cboArcWay2")->currentIndex(), 1);
    QVERIFY(curveDataLines(*data).contains(QStringLiteral("Arc 2, from the PRC|")));

    click(findControl<QWidget>(*window, "cmdRemoveArc2"));
    QTRY_VERIFY(!window->findChild<QWidget*>(QStringLiteral("pnlArc2")));
    QCOMPARE(curveDataLines(*data), single);
    QVERIFY(tabs->isTabVisible(1));
    QVERIFY(offsets->isEnabled());
    QCOMPARE(offsets->toolTip(), QString());
  }

  // The compound curve from its PI: the stations through the PCC, the
  // instrument's move there in a row across the table, the curve data's
  // road rows, the ordinates from the long chord, and the saved CSV
  // tolvane-calc's to the byte.
  void compoundChainAsTolvaneCalc() {
    solve("Radius", "800", "Angle", "30");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    QVERIFY(focusBackTo(*window));
    addArc(*window, "400", "20");
    auto* tabs = findControl<QTabWidget>(*window, "tabTables");
    tabs->setCurrentIndex(2);
    findControl<QComboBox>(*window, "cboStationGiven")->setCurrentIndex(1);
    typeInto(findControl<QWidget>(*window, "txtStation"), "20+00");
    press(Qt::Key_Tab);
    typeInto(findControl<QWidget>(*window, "txtPiAt"), "5000,3000");
    press(Qt::Key_Tab);
    typeInto(findControl<QWidget>(*window, "txtBearing"), "45");
    press(Qt::Key_Tab);
    auto* interval = findControl<QLineEdit>(*window, "txtStationStep");
    typeInto(interval, "100");
    press(Qt::Key_Tab);

    const QStringList data = curveDataLines(*findControl<QTableWidget>(*window, "tblCurveData"));
    for (const char* row : {"Whole length|558.50536", "PC station|16+58.44", "PCC station|20+77.32",
                            "PT station|22+16.95"}) {
      QVERIFY2(data.contains(QLatin1String(row)), row);
    }
    auto* stations = findControl<QTableView>(*window, "tblStations");
    QCOMPARE(
        cell(*stations, 0, 0),
        QString::fromUtf8("Instrument at the PC, 16+58.44: deflections from the tangent there."));
    QCOMPARE(stations->columnSpan(0, 0), stations->model()->columnCount());
    QStringList rows;
    for (int row = 0; row < stations->model()->rowCount(); ++row) rows << cell(*stations, row, 0);
    const int pcc = static_cast<int>(rows.indexOf(
        QString::fromUtf8("Instrument at the PCC, 20+77.32: deflections from the tangent there.")));
    QVERIFY2(pcc > 0, qPrintable(rows.join('\n')));
    const int at1800 = static_cast<int>(rows.indexOf(QStringLiteral("18+00.00")));
    QVERIFY(at1800 > 0 && at1800 < pcc);
    QCOMPARE(cell(*stations, at1800, 2), QStringLiteral("5.06910"));
    QCOMPARE(cell(*stations, at1800, 4), QStringLiteral("141.37125"));
    const int at2100 = static_cast<int>(rows.indexOf(QStringLiteral("21+00.00")));
    QVERIFY(at2100 > pcc);
    QCOMPARE(cell(*stations, at2100, 2), QStringLiteral("1.62411"));

    QTemporaryDir folder;
    const QString csvPath = folder.filePath(QStringLiteral("chain.csv"));
    QCOMPARE(saidOf(csvPath, window->saveCsv(csvPath)), QString());
    QFile csv(csvPath);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    QProcess tool;
    tool.start(QStringLiteral(TOLVANE_CALC_PATH),
               {"--pi", "20+00", "--pi-at", "5000,3000", "--bearing", "45", "--turn", "right",
                "--interval", "100", "--csv", "radius=800", "angle=30", "--compound", "radius=400",
                "angle=20"});
    QVERIFY(tool.waitForFinished(60000));
    const QByteArray expected = tool.readAllStandardOutput();
    QVERIFY(expected.startsWith("setup,"));
    QCOMPARE(csv.readAll(), expected);

    // Export's files are the chain's, as tolvane-calc writes them.
    qputenv("SOURCE_DATE_EPOCH", "1767225600");
    using tolvane::ExchangeFile;
    for (const auto& [file, option] :
         {std::pair{ExchangeFile::LandXml, "--landxml"},
          std::pair{ExchangeFile::Points, "--points"}, std::pair{ExchangeFile::Dxf, "--dxf"}}) {
      const QString path = folder.filePath(QStringLiteral("chain.out"));
      QCOMPARE(saidOf(path, window->saveExchangeFile(path, file)), QString());
      QFile saved(path);
      QVERIFY(saved.open(QIODevice::ReadOnly));
      QProcess calc;
      calc.start(QStringLiteral(TOLVANE_CALC_PATH),
                 {option, "-", "--pi", "20+00", "--pi-at", "5000,3000", "--bearing", "45", "--turn",
                  "right", "--interval", "100", "radius=800", "angle=30", "--compound",
                  "radius=400", "angle=20"});
      QVERIFY(calc.waitForFinished(60000));
      const QByteArray written = calc.readAllStandardOutput();
      // The joint by its code, or in the drawing by its station.
      QVERIFY2(written.contains(file == ExchangeFile::Dxf ? "20+77.32" : "PCC"), option);
      QCOMPARE(saved.readAll(), written);
    }
    qunsetenv("SOURCE_DATE_EPOCH");
    QCOMPARE(window->suggestedExchangePath(ExchangeFile::Points).section('/', -1),
             QStringLiteral("chain-r800-a30-r400-a20-points.csv"));

    // The ordinates from the long chord, the chain's picture saved.
    tabs->setCurrentIndex(0);
    QVERIFY(findControl<QTableView>(*window, "tblOrdinates")->model()->rowCount() > 2);
    const QString svgPath = folder.filePath(QStringLiteral("chain.svg"));
    QCOMPARE(saidOf(svgPath, window->savePicture(svgPath)), QString());
    QFile svg(svgPath);
    QVERIFY(svg.open(QIODevice::ReadOnly));
    QVERIFY(svg.readAll().contains("PCC"));
  }

  // A chain prints as it is shown: each arc's curve data and the chain's
  // under their titles, its drawing, and the stations with each setup's line
  // across the page; Print… and Preview… are there for it.
  void printedPagesOfAChain() {
    solve("Radius", "800", "Angle", "30");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    QVERIFY(focusBackTo(*window));
    addArc(*window, "400", "20");
    auto* tabs = findControl<QTabWidget>(*window, "tabTables");
    tabs->setCurrentIndex(2);
    findControl<QComboBox>(*window, "cboStationGiven")->setCurrentIndex(1);
    typeInto(findControl<QWidget>(*window, "txtStation"), "20+00");
    press(Qt::Key_Tab);
    typeInto(findControl<QWidget>(*window, "txtPiAt"), "5000,3000");
    press(Qt::Key_Tab);
    typeInto(findControl<QWidget>(*window, "txtBearing"), "45");
    press(Qt::Key_Tab);
    typeInto(findControl<QWidget>(*window, "txtStationStep"), "100");
    press(Qt::Key_Tab);
    QVERIFY(findControl<QWidget>(*window, "cmdPrint")->isEnabled());
    QVERIFY(findControl<QWidget>(*window, "cmdPrintPreview")->isEnabled());

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("chain.pdf"));
    {
      QPdfWriter pages(path);
      pages.setPageSize(QPageSize(QPageSize::A4));
      QVERIFY(window->printPages(pages));
    }
    const QString text = pdfText({path});
    for (const char* line :
         {"Arc 1", "Arc 2, from the PCC", "The chain", "T1", "341.55585", "PCC station", "20+77.32",
          "Instrument at the PC, 16+58.44: deflections from the tangent there.",
          "Instrument at the PCC, 20+77.32: deflections from the tangent there.", "18+00.00",
          "5.06910", "Page 1 of 2", "Page 2 of 2"}) {
      QVERIFY2(text.contains(QLatin1String(line)), line);
    }
    // The table's caption stands over its rows, on the page after the drawing.
    const QStringList pages = text.split('\f');
    QVERIFY(!pages[0].contains(QLatin1String("Stations from the PI")));
    QVERIFY(pages[1].contains(QLatin1String("Stations from the PI at 20+00, interval 100")));
    // The drawing is the chain's: each arc labelled by its number.
    QVERIFY2(text.contains(QLatin1String("R2 400.00000")), qPrintable(text));
    // The setup lines in order, the PCC's after the stations of the first arc.
    QVERIFY(text.indexOf(QLatin1String("18+00.00")) >
            text.indexOf(QLatin1String("Instrument at the PC,")));
    QVERIFY(text.indexOf(QLatin1String("21+00.00")) >
            text.indexOf(QLatin1String("Instrument at the PCC,")));
  }

  // A chain of many arcs at a short interval takes pages of curve data and
  // of stations: every page numbered in the whole, every station printed once
  // and every setup's line.
  void printedPagesOfALongChain() {
    solve("Radius", "400", "Angle", "20");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    QVERIFY(focusBackTo(*window));
    for (int i = 0; i < 9; ++i) addArc(*window, "400", "20", i % 2 == 0);
    auto* tabs = findControl<QTabWidget>(*window, "tabTables");
    tabs->setCurrentIndex(2);
    typeInto(findControl<QWidget>(*window, "txtStation"), "0+00");
    press(Qt::Key_Tab);
    typeInto(findControl<QWidget>(*window, "txtStationStep"), "5");
    press(Qt::Key_Tab);
    auto* stations = findControl<QTableView>(*window, "tblStations");
    QStringList shownStations;
    int setups = 0;
    for (int row = 0; row < stations->model()->rowCount(); ++row) {
      const QString first = cell(*stations, row, 0);
      if (first.startsWith(QLatin1String("Instrument at"))) {
        ++setups;
      } else {
        shownStations << first;
      }
    }
    QCOMPARE(setups, 10);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("long.pdf"));
    {
      QPdfWriter pages(path);
      pages.setPageSize(QPageSize(QPageSize::A4));
      QVERIFY(window->printPages(pages));
    }
    QStringList pages = pdfText({QStringLiteral("-layout"), path}).split('');
    if (pages.last().trimmed().isEmpty()) pages.removeLast();
    QVERIFY(pages.size() >= 4);
    QVERIFY2(pages[0].contains(QLatin1String("Arc 1")), qPrintable(pages[0]));
    const QRegularExpression station(QStringLiteral("^\\s*(\\d+\\+\\d\\d\\.\\d\\d)\\s+\\S"));
    QStringList printedStations;
    int printedSetups = 0;
    for (int p = 0; p < pages.size(); ++p) {
      QVERIFY2(pages[p].contains(QStringLiteral("Page %1 of %2").arg(p + 1).arg(pages.size())),
               qPrintable(QString::number(p + 1)));
      for (const QString& line : pages[p].split('\n')) {
        if (line.contains(QLatin1String("Instrument at"))) ++printedSetups;
        const QRegularExpressionMatch m = station.match(line);
        // A station's row, not the curve data's "PC station 0+00.00".
        if (m.hasMatch() && line.trimmed().startsWith(m.captured(1))) {
          printedStations << m.captured(1);
        }
      }
    }
    QCOMPARE(printedSetups, setups);
    QCOMPARE(printedStations, shownStations);
  }

  // A chain's files are offered under the chain's name, every arc in it, so
  // that a compound and a reverse curve of the same arcs keep a file each.
  void chainFilesAreNamedAfterEveryArc() {
    solve("Radius", "800", "Angle", "30");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    QVERIFY(focusBackTo(*window));
    addArc(*window, "400", "20", true);
    QTemporaryDir folder;
    const struct {
      const char* button;
      const char* name;
    } cases[] = {
        {"cmdSaveCsv", "chain-r800-a30-reverse-r400-a20-ordinates.csv"},
        {"cmdSavePicture", "chain-r800-a30-reverse-r400-a20.svg"},
    };
    for (const auto& c : cases) {
      QString offered;
      ModalAnswer dialog(savingIn(folder.path(), offered));
      click(findControl<QWidget>(*window, c.button));
      QVERIFY2(dialog.answered(), c.name);
      QCOMPARE(QFileInfo(offered).fileName(), QLatin1String(c.name));
      QVERIFY2(QFile::exists(folder.filePath(QLatin1String(c.name))), c.name);
    }
  }

  // A chain that cannot be made says why in one sentence, in the panel and in
  // each table's place, and draws nothing.
  void chainRefusals_data() {
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QString>("radius");
    QTest::addColumn<QString>("said");
    QTest::newRow("a full turn together") << "200"
                                          << "400"
                                          << "The arcs turn 360 degrees or more together.";
    QTest::newRow("a radius that is no number") << "20"
                                                << "abc"
                                                << "Arc 2: The Radius is not a number.";
  }

  void chainRefusals() {
    QFETCH(QString, angle);
    QFETCH(QString, radius);
    QFETCH(QString, said);
    solve("Radius", "800", "Angle", "170");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    QVERIFY(focusBackTo(*window));
    addArc(*window, radius, angle);
    QCOMPARE(findControl<QLabel>(*window, "lblChainRefusal")->text(), said);
    QVERIFY(findControl<QLabel>(*window, "lblChainRefusal")->isVisible());
    QCOMPARE(findControl<QLabel>(*window, "lblOrdinateMessage")->text(), said);
    QVERIFY(!findControl<QWidget>(*window, "cmdCopy")->isEnabled());
    QVERIFY(!findControl<QWidget>(*window, "cmdSavePicture")->isEnabled());
    // The arcs that solved are still listed, the first at the top.
    const QStringList data = curveDataLines(*findControl<QTableWidget>(*window, "tblCurveData"));
    QCOMPARE(data.value(0), QStringLiteral("Arc 1|"));
    QCOMPARE(data.value(3), QStringLiteral("Radius|800.00000"));
  }

  // A carpenter's three-centred arch, typed as a chain of three arcs, is
  // saved full size as the whole arch: the assembly sheet lists each arc, and
  // the sheets are as many as the chain's template takes.
  void fullSizePdfOfAThreeCentredArch() {
    solve("Radius", "400", "Angle", "60");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    QVERIFY(focusBackTo(*window));
    addArc(*window, "1000", "60");
    addArc(*window, "400", "60");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("arch.pdf"));
    QCOMPARE(saidOf(path, window->saveFullSizePdf(path, QPageSize::A4)), QString());
    const QString first = pdfText({QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                   QStringLiteral("1"), path});
    for (const char* line :
         {"Arc 1", "Arc 2, from the PCC 1", "Arc 3, from the PCC 2", "Whole length"}) {
      QVERIFY2(first.contains(QLatin1String(line)), qPrintable(first));
    }
    // The whole arch on the map: its span, 1400 mm with its margins, takes 8
    // columns of sheets 180 mm apart, the springing line on the second row.
    QVERIFY2(first.contains(QLatin1String("H2")), qPrintable(first));
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    QVERIFY(info.waitForFinished(60000));
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
            .match(QString::fromUtf8(info.readAllStandardOutput()));
    QVERIFY(pages.hasMatch());
    QVERIFY(pages.captured(1).toInt() > 8);
  }

  // A reverse curve has no PI: asked for one, the Stations tab says so, and
  // from its PC's N,E it is placed as tolvane-calc --pc-at places it.
  void reverseChainFromItsPc() {
    solve("Radius", "500", "Angle", "25");
    LayoutWindow* window = openLayout();
    QVERIFY(window);
    QVERIFY(focusBackTo(*window));
    addArc(*window, "300", "25", true);
    findControl<QTabWidget>(*window, "tabTables")->setCurrentIndex(2);
    findControl<QComboBox>(*window, "cboStationGiven")->setCurrentIndex(1);
    typeInto(findControl<QWidget>(*window, "txtStation"), "0+00");
    press(Qt::Key_Tab);
    QCOMPARE(
        findControl<QLabel>(*window, "lblStationMessage")->text(),
        QStringLiteral("A PI needs two arcs turning the same way, below 180 degrees together."));
    findControl<QComboBox>(*window, "cboStationGiven")->setCurrentIndex(0);
    typeInto(findControl<QWidget>(*window, "txtPiAt"), "1000,1000");
    press(Qt::Key_Tab);
    typeInto(findControl<QWidget>(*window, "txtBearing"), "0");
    press(Qt::Key_Tab);
    const QStringList data = curveDataLines(*findControl<QTableWidget>(*window, "tblCurveData"));
    for (const char* row :
         {"PRC station|2+18.17", "PT station|3+49.07", "PRC|N 1211.30913  E 1046.84611"}) {
      QVERIFY2(data.contains(QLatin1String(row)), qPrintable(data.join('\n')));
    }
  }

  void exitEndsTheProgramWithTheLayoutOpen() {
    QVERIFY(openLayout());
    QVERIFY(focusBackTo(*form));
    QTimer::singleShot(0, form.get(), [this] { click(findControl<QWidget>(*form, "cmdExit")); });
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    giveUp.start(30000);
    QCOMPARE(QApplication::exec(), 0);
  }
};

TOLVANE_WINDOW_TEST_MAIN(LayoutWindowTest)
#include "layout_window_test.moc"
