/*
 * Keeps the box texts and messages in strings, for the caller to read after a solve.
 */
#include "cli/string_host.h"

namespace tolvane::cli {

std::string StringHost::boxText(Quantity q) const {
  return box(q);
}

void StringHost::setBoxText(Quantity q, const std::string& text) {
  box(q) = text;
}

void StringHost::showMessage(std::string_view text) {
  // No space comes before the first message.
  if (!messages_.empty()) messages_ += ' ';
  messages_.append(text);
}

void StringHost::clear() {
  for (std::string& text : boxes_) text = "   0.00000";
  messages_.clear();
}

}  // namespace tolvane::cli
