#pragma once

// What the program tells the system about itself before any window exists:
// its title "Tolvane" (also the caption of the fault report), its desktop
// entry and its icon.

#include <QString>

namespace tolvane {

void setUpApplication();

// The program's id, org.tolvane.Tolvane: its desktop entry's name, and the
// name its windows keep their settings under (QSettings(programId())).
QString programId();

}  // namespace tolvane
