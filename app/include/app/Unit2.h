#pragma once

// The About box: product name, version, a credit line, the program's icon and
// the usage instructions. The main window owns one and shows it modally; OK or
// the close box hides it, so the next showing finds it where it was left.

#include "app/dialog_window.h"

class QLabel;
class QPlainTextEdit;

namespace tolvane {
class BevelPanel;
class GlyphButton;
}  // namespace tolvane

class TAboutBox : public tolvane::DialogWindow {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* owner);

  void OKButtonClick(QObject* Sender);

 private:
  // Named as the user sees them; the tests find them by these object names.
  tolvane::BevelPanel* Panel1;
  tolvane::GlyphButton* OKButton;
  QLabel* ProgramIcon;
  QLabel* ProductName;
  QLabel* Version;
  QLabel* Copyright;
  QPlainTextEdit* Memo1;
};
