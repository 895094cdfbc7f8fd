#pragma once

// Keeps a window in the desktop's font unless Qt resolves that font to a
// fixed-pitch face, as on a system whose only fonts are Liberation's, where
// "sans-serif" is Liberation Mono: the window then takes Liberation Sans,
// which the package depends on, at the desktop font's size. It looks again
// whenever the desktop's font changes.

class QWidget;

namespace tolvane {

void keepProportionalFont(QWidget& window);

}  // namespace tolvane
