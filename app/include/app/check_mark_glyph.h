#pragma once

// The green check mark that the About box's OK button carries, 16 x 16.

#include <QPixmap>

namespace tolvane {

QPixmap checkMarkGlyph();

}  // namespace tolvane
