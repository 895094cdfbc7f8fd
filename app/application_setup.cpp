#include "app/application_setup.h"

#include "app/program_icon.h"

#include <QApplication>

namespace tolvane {

void setUpApplication() {
  // Only the name: a display name would make Qt append " — Tolvane" to the
  // captions "About" and "Information" on some desktops.
  QApplication::setApplicationName(QStringLiteral("Tolvane"));
  QGuiApplication::setDesktopFileName(QStringLiteral("tolvane"));
  QApplication::setWindowIcon(programIcon());
}

}  // namespace tolvane
