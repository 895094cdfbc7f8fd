/*
 * Builds images from compiled-in XPM data; QPixmap needs an existing QGuiApplication.
 */
#include "app/program_icon.h"

#include "tolvane.xpm"

namespace tolvane {

QPixmap programPixmap() {
  return QPixmap(tolvane_xpm);
}

QIcon programIcon() {
  return QIcon(programPixmap());
}

}  // namespace tolvane
