#pragma once

// Text inside an XML document (the SVG pictures, the LandXML files): the four
// characters that would end or open markup, written as their entities.
//   "A&B <1>" -> "A&amp;B &lt;1&gt;"   "\"x\"" -> "&quot;x&quot;"

#include <string>
#include <string_view>

namespace tolvane {

// Appends `text` to `out` with &, <, > and " escaped, fit for an element's
// text or an attribute between double quotes.
void appendXmlEscaped(std::string& out, std::string_view text);

}  // namespace tolvane
