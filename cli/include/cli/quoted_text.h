#pragma once

// Text from the user quoted in a message, made safe to show on a terminal.

#include <string>
#include <string_view>

namespace tolvane::cli {

// Appends `text` between double quotes. Control characters (bytes below 0x20,
// 0x7F, and the C1 controls U+0080 to U+009F) and every byte that is not part
// of well-formed UTF-8 are written as \xHH, so no byte of it can move the
// cursor, recolour the terminal or cut the line; the zero-width characters and
// the controls of writing direction (U+200B to U+200F, U+202A to U+202E,
// U+2060 to U+2069, U+FEFF) as \u{HHHH}, so that no text can pass for another:
//   "a" ESC "[31m"  -> "a\x1B[31m"      "caf" E9 (Latin-1)  -> "caf\xE9"
//   "café" (UTF-8)  -> "café"           "x" NUL "y"         -> "x\x00y"
//   "abc" U+202E "fed"  -> "abc\u{202E}fed"
void appendQuoted(std::string& out, std::string_view text);

}  // namespace tolvane::cli
