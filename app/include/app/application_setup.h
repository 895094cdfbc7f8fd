#pragma once

// What the program tells the system about itself before any window exists:
// its title "Tolvane" (also the caption of the fault report), its desktop
// entry and its icon.

namespace tolvane {

void setUpApplication();

}  // namespace tolvane
