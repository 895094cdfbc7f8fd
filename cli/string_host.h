#pragma once

// The command line's CalcHost: the five boxes are strings, the messages are
// collected, and the format is fixed for the whole run.

#include <array>
#include <string>
#include <string_view>

#include "calc/calc_host.h"

namespace tolvane::cli {

class StringHost : public CalcHost {
 public:
  explicit StringHost(bool feetInches) noexcept : feetInches_(feetInches) {}

  std::string boxText(Quantity q) const override;
  void setBoxText(Quantity q, const std::string& text) override;
  bool feetInchesChosen() const override { return feetInches_; }
  // The cases show at most one message; more would be joined by a space.
  void showMessage(std::string_view text) override;

  // Every box "   0.00000" and no messages, as the window starts. Keeps the
  // strings' storage, so a batch reuses it line after line.
  void clear();

  const std::string& box(Quantity q) const { return boxes_[static_cast<std::size_t>(q)]; }
  std::string& box(Quantity q) { return boxes_[static_cast<std::size_t>(q)]; }
  const std::string& messages() const noexcept { return messages_; }

 private:
  bool feetInches_;
  std::array<std::string, 5> boxes_;
  std::string messages_;
};

}  // namespace tolvane::cli
