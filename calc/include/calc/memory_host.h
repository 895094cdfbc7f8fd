#pragma once

// A CalcHost in memory: the five boxes are strings, the format is a flag, and
// the messages shown are kept in order. The command line runs the Calc
// operation on one, and so do the tests, the fuzz targets and the benchmarks.

#include <string>
#include <string_view>
#include <vector>

#include "calc/calc_host.h"
#include "solver/quantity.h"

namespace tolvane {

// What every box shows when the window opens: the stored 0 as decimal text.
inline constexpr std::string_view kStartText = "   0.00000";

class MemoryHost : public CalcHost {
 public:
  explicit MemoryHost(bool feetInches = false, Precision precision = {})
      : feetInches_(feetInches), precision_(precision) {
    clear();
  }

  [[nodiscard]] std::string boxText(Quantity q) const override {
    read_[q] = true;
    return boxes_[q];
  }
  void setBoxText(Quantity q, const std::string& text) override { boxes_[q] = text; }
  [[nodiscard]] bool feetInchesChosen() const override { return feetInches_; }
  [[nodiscard]] Precision precision() const override { return precision_; }
  void showMessage(std::string_view text) override { messages_.emplace_back(text); }

  // Every box kStartText, no box read and no messages, as the window starts.
  // The boxes keep their strings' storage, so a batch reuses it line after line.
  void clear() {
    for (Quantity q : kAllQuantities) {
      boxes_[q] = kStartText;
      read_[q] = false;
    }
    messages_.clear();
  }

  void setFeetInches(bool feetInches) noexcept { feetInches_ = feetInches; }

  std::string& box(Quantity q) noexcept { return boxes_[q]; }
  const std::string& box(Quantity q) const noexcept { return boxes_[q]; }
  const PerQuantity<std::string>& boxes() const noexcept { return boxes_; }
  // Whether the Calc operation has read the box since the last clear().
  bool wasRead(Quantity q) const noexcept { return read_[q]; }
  const std::vector<std::string>& messages() const noexcept { return messages_; }

 private:
  bool feetInches_;
  Precision precision_;
  PerQuantity<std::string> boxes_;
  mutable PerQuantity<bool> read_;
  std::vector<std::string> messages_;
};

}  // namespace tolvane
