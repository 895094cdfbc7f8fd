#pragma once

// What the Calc operation needs from whoever shows it: read a box, write a box,
// which format is chosen and how finely, show a message. The window, the
// command line and the tests each implement this.

#include <string>
#include <string_view>

#include "numeric/precision.h"
#include "solver/quantity.h"

namespace tolvane {

class CalcHost {
 public:
  virtual ~CalcHost() = default;
  [[nodiscard]] virtual std::string boxText(Quantity q) const = 0;
  virtual void setBoxText(Quantity q, const std::string& text) = 0;
  // True while lengths are typed and shown as feet-inches text.
  [[nodiscard]] virtual bool feetInchesChosen() const = 0;
  // How finely the boxes are written; the main window keeps Precision{}, five
  // decimals and 1/32 inch.
  [[nodiscard]] virtual Precision precision() const { return {}; }
  // Shows a report of unusable input and returns once the user has seen it.
  virtual void showMessage(std::string_view text) = 0;
};

}  // namespace tolvane
