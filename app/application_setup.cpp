#include "app/application_setup.h"

#include "app/program_icon.h"

#include <QApplication>

namespace tolvane {

void setUpApplication() {
  // Only the name: a display name would make Qt append " — Tolvane" to the
  // captions "About" and "Information" on some desktops.
  QApplication::setApplicationName(QStringLiteral("Tolvane"));
  // The desktop entry's name without ".desktop" (data/CMakeLists.txt): on
  // Wayland the shell finds the entry, its name and icon, by it.
  QGuiApplication::setDesktopFileName(programId());
  QApplication::setWindowIcon(programIcon());
}

QString programId() {
  return QStringLiteral(TOLVANE_APP_ID);
}

}  // namespace tolvane
