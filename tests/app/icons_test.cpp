// The icons the menu and the software centre show, as the build makes them:
// each at its size, in none but the picture's own colours (nothing blended,
// so nothing blurred), and at a whole multiple of 32 each pixel of the
// window's picture a clean square.

#include "app/program_icon.h"

#include <QImage>
#include <QSet>
#include <QTest>

namespace {

QImage builtIcon(int size) {
  return QImage(QStringLiteral(TOLVANE_ICON_DIR "/%1x%1/apps/tolvane.png").arg(size))
      .convertToFormat(QImage::Format_ARGB32);
}

QImage windowPicture() {
  return tolvane::programPixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

QSet<QRgb> coloursOf(const QImage& image) {
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
  }
  return colours;
}

}  // namespace

class Icons : public QObject {
  Q_OBJECT

 private slots:
  void onlyThePicturesColours_data() {
    QTest::addColumn<int>("size");
    for (int size : {16, 32, 48, 64, 128, 256}) QTest::addRow("%d", size) << size;
  }
  void onlyThePicturesColours() {
    QFETCH(int, size);
    const QImage icon = builtIcon(size);
    QCOMPARE(icon.size(), QSize(size, size));
    const QSet<QRgb> extra = coloursOf(icon) - coloursOf(windowPicture());
    QVERIFY2(extra.isEmpty(), qPrintable(QStringLiteral("%1 blended colours").arg(extra.size())));
  }

  void wholeMultiplesRepeatEachPixel_data() {
    QTest::addColumn<int>("size");
    for (int size : {32, 64, 128, 256}) QTest::addRow("%d", size) << size;
  }
  void wholeMultiplesRepeatEachPixel() {
    QFETCH(int, size);
    const QImage picture = windowPicture();
    const QImage icon = builtIcon(size);
    const int factor = size / picture.width();
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        if (icon.pixel(x, y) != picture.pixel(x / factor, y / factor)) {
          QFAIL(qPrintable(QStringLiteral("pixel %1, %2 differs").arg(x).arg(y)));
        }
      }
    }
  }
};

QTEST_MAIN(Icons)
#include "icons_test.moc"
