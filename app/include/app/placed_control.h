#pragma once

// The windows lay out their controls at fixed pixel positions: each control
// gets its name (the one the tests and the handlers know it by) and its
// place within its parent.

#include <QRect>
#include <QString>

namespace tolvane {

template <class Control>
Control* place(Control* control, const char* name, const QRect& geometry) {
  control->setObjectName(QLatin1String(name));
  control->setGeometry(geometry);
  return control;
}

}  // namespace tolvane
