/*
 * Builds the About box: a fixed-size dialog with the program's icon, name and version on a
 * bevelled panel, the instructions over its lower part and an OK button beneath. The constructor
 * does this once, placing the controls first, since the default button, the tab order and the
 * focus need them to exist. Pressing OK records the result and hides the box, so the same object
 * can be shown again.
 */
#include "app/Unit2.h"

#include "app/bevel_panel.h"
#include "app/check_mark_glyph.h"
#include "app/fixed_layout_style.h"
#include "app/glyph_button.h"
#include "app/placed_control.h"
#include "app/program_icon.h"
#include "tolvane_version.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QStringList>

using tolvane::place;

namespace {

// One entry per memo line; the blanks at the line ends belong to the text.
constexpr const char* kInstructions[] = {
    "INSTRUCTIONS",
    "You must provide two of the variables. To do this, ",
    "select two of the check boxes at the right side of ",
    "the screen.  Fill in the adjacent text boxes and ",
    "press the Calc button. Angles are ",
    "in degrees.",
    "",
    "If you would like to change the format of your ",
    "units, select the radio button next to your ",
    "choice. Separate the feet and inches with a dash ",
    "(-); if you have fractions of an inch, ",
    "separate the fraction from the inch with a space.",
    "",
    "For example, 100-10 5/16 would be a valid entry.  ",
    "",
};

QString instructionText() {
  QStringList lines;
  for (const char* line : kInstructions) lines << QString::fromLatin1(line);
  // The breaks go between entries only: fifteen entries give fourteen breaks.
  return lines.join(QLatin1Char('\n'));
}

// The geometry counts from the parent's corner: the icon at (10, 8) in Panel1 stands at (14, 14)
// in the window.
QLabel* label(const QString& text, const char* name, const QRect& geometry, QWidget* parent) {
  return place(new QLabel(text, parent), name, geometry);
}

}  // namespace

TAboutBox::TAboutBox(QWidget* owner)
    : DialogWindow(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                              Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral("About"));
  setWindowIcon(tolvane::programIcon());
  setFixedSize(313, 272);
  QFont arial(QStringLiteral("Arial"));
  // Pixels, not points, so that the text does not outgrow the fixed rectangles at another screen
  // resolution.
  arial.setPixelSize(12);
  setFont(arial);

  Panel1 = place(new tolvane::BevelPanel(this), "Panel1", {4, 6, 305, 227});
  OKButton = place(new tolvane::GlyphButton(QStringLiteral("OK"), tolvane::checkMarkGlyph(), this),
                   "OKButton", {124, 240, 78, 26});
  auto* style = new tolvane::FixedLayoutStyle;
  // setStyle() does not take ownership; as a child the style is deleted with the box.
  style->setParent(this);
  OKButton->setStyle(style);
  ProgramIcon = label(QString(), "ProgramIcon", {10, 8, 33, 35}, Panel1);
  ProgramIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  ProgramIcon->setPixmap(tolvane::programPixmap());
  ProductName = label(QStringLiteral("Tolvane"), "ProductName", {54, 8, 92, 15}, Panel1);
  Version = label(QStringLiteral("Version ") + QLatin1String(tolvane::kVersion), "Version",
                  {150, 8, 69, 15}, Panel1);
  Copyright =
      label(QStringLiteral("By the Tolvane developers."), "Copyright", {54, 24, 217, 17}, Panel1);
  Copyright->setWordWrap(true);
  // A child of the window, not of Panel1; made after the panel, it lies on top of it.
  Memo1 = place(new QPlainTextEdit(this), "Memo1", {8, 56, 295, 173});
  Memo1->setPlainText(instructionText());
  // This call sets the interaction flags itself, so it must come before the flags chosen below.
  Memo1->setReadOnly(true);
  // Read-only, yet the keyboard still moves through the text and scrolls it.
  Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  // enterButton() falls back on the default button, so it still finds OK while the memo has the
  // focus.
  OKButton->setDefault(true);
  setTabOrder(OKButton, Memo1);
  OKButton->setFocus();
  connect(OKButton, &QPushButton::clicked, this, [this] {
    // exec() returns this result once the box is hidden; hide() alone would leave it at Rejected.
    setResult(QDialog::Accepted);
    OKButtonClick(OKButton);
  });
}

void TAboutBox::OKButtonClick(QObject*) {
  hide();
}
