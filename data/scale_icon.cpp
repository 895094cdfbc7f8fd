// scale_icon: writes a pixel-art picture at another size as a PNG for the icon
// theme. Each pixel of the result takes the colour of the picture's pixel
// under its centre, whole: no blending, so no blur. At a whole multiple every
// pixel becomes a clean square; at 48 from 32 every other row and column is
// doubled, the odd ones, which keeps the drive bays' one-pixel white lines.
//
//   scale_icon tolvane.xpm 64 64x64/apps/tolvane.png

#include <QImage>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace {

// The source pixel under the centre of pixel `to` of `toSize`, from `fromSize`:
// (to + 1/2) * fromSize / toSize, rounded down.
int sourcePixel(int to, int toSize, int fromSize) {
  return (2 * to + 1) * fromSize / (2 * toSize);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: scale_icon PICTURE SIZE OUTPUT.png\n");
    return 64;
  }
  const QImage picture =
      QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
  if (picture.isNull()) {
    std::fprintf(stderr, "scale_icon: cannot read %s\n", argv[1]);
    return 1;
  }
  const int size = std::atoi(argv[2]);
  if (size < 1 || size > 1024) {
    std::fprintf(stderr, "scale_icon: a size from 1 to 1024, not %s\n", argv[2]);
    return 64;
  }
  QImage icon(size, size, QImage::Format_ARGB32);
  for (int y = 0; y < size; ++y) {
    const int fromY = sourcePixel(y, size, picture.height());
    for (int x = 0; x < size; ++x) {
      icon.setPixel(x, y, picture.pixel(sourcePixel(x, size, picture.width()), fromY));
    }
  }
  if (!icon.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
    std::fprintf(stderr, "scale_icon: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
