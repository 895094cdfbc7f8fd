#pragma once

// The program's picture: a blue computer tower with two drive bays, 32 x 32 in
// 16 colours. The windows, the About box and the desktop entry all show it.

#include <QIcon>
#include <QPixmap>

namespace tolvane {

QPixmap programPixmap();
QIcon programIcon();

}  // namespace tolvane
