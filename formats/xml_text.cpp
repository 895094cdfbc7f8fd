/*
 * Escapes byte by byte; UTF-8 text passes intact, because its multibyte sequences contain no ASCII
 * bytes that could match a case.
 */
#include "formats/xml_text.h"

namespace tolvane {

void appendXmlEscaped(std::string& out, std::string_view text) {
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
}

}  // namespace tolvane
