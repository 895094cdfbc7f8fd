#include "cli/quoted_text.h"

#include <gtest/gtest.h>

#include <string>

namespace tolvane::cli {
namespace {

using namespace std::string_literals;

struct QuoteCase {
  std::string text;
  std::string quoted;  // without the quotes around it
};

TEST(AppendQuoted, EscapesControlsInvisibleCharactersAndBytesThatAreNotUtf8) {
  const QuoteCase cases[] = {
      {"arc", "arc"},
      {"", ""},
      {" ~\"\\", " ~\"\\"},
      {"x\0y"s, "x\\x00y"},
      {"\t\n\r\x1b[2J\x1f", "\\x09\\x0A\\x0D\\x1B[2J\\x1F"},
      {"\x7f", "\\x7F"},
      // Well-formed UTF-8 of two, three and four bytes stays, at the edges of
      // each form; the C1 controls U+0080 to U+009F are escaped.
      {"\xc2\xa0\xc3\xa9\xdf\xbf", "\xc2\xa0\xc3\xa9\xdf\xbf"},
      {"\xc2\x80\xc2\x9b\xc2\x9f", "\\xC2\\x80\\xC2\\x9B\\xC2\\x9F"},
      {"\xe0\xa0\x80\xe2\x82\xac\xed\x9f\xbf\xef\xbf\xbf",
       "\xe0\xa0\x80\xe2\x82\xac\xed\x9f\xbf\xef\xbf\xbf"},
      {"\xf0\x90\x80\x80\xf4\x8f\xbf\xbf", "\xf0\x90\x80\x80\xf4\x8f\xbf\xbf"},
      // The zero-width characters and the controls of writing direction, at
      // the edges of each range: U+200A stays, U+200B to U+200F are escaped,
      // U+2010 stays; U+2029, U+202A to U+202E, U+202F; U+205F, U+2060 to
      // U+2069, U+206A; U+FEFE, U+FEFF.
      {"\xe2\x80\x8a\xe2\x80\x8b\xe2\x80\x8f\xe2\x80\x90",
       "\xe2\x80\x8a\\u{200B}\\u{200F}\xe2\x80\x90"},
      {"\xe2\x80\xa9\xe2\x80\xaa\xe2\x80\xae\xe2\x80\xaf",
       "\xe2\x80\xa9\\u{202A}\\u{202E}\xe2\x80\xaf"},
      {"\xe2\x81\x9f\xe2\x81\xa0\xe2\x81\xa9\xe2\x81\xaa",
       "\xe2\x81\x9f\\u{2060}\\u{2069}\xe2\x81\xaa"},
      {"\xef\xbb\xbe\xef\xbb\xbf", "\xef\xbb\xbe\\u{FEFF}"},
      {"abc\xe2\x80\xae"
       "fed",
       "abc\\u{202E}fed"},
      // Latin-1, a lone continuation byte, bytes that never occur, overlong
      // forms, a surrogate, a value above U+10FFFF, a cut sequence.
      {"caf\xe9", "caf\\xE9"},
      {"\x80", "\\x80"},
      {"\xc0\xaf\xc1\xbf\xf5\xff", "\\xC0\\xAF\\xC1\\xBF\\xF5\\xFF"},
      {"\xe0\x9f\xbf", "\\xE0\\x9F\\xBF"},
      {"\xf0\x8f\xbf\xbf", "\\xF0\\x8F\\xBF\\xBF"},
      {"\xed\xa0\x80", "\\xED\\xA0\\x80"},
      {"\xf4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
      {"\xe2\x82", "\\xE2\\x82"},
      {"\xe2\x82x", "\\xE2\\x82x"},
      {"\xc3", "\\xC3"},
  };
  for (const QuoteCase& c : cases) {
    std::string out = "reason ";
    appendQuoted(out, c.text);
    EXPECT_EQ(out, "reason \"" + c.quoted + "\"") << c.quoted;
  }
}

}  // namespace
}  // namespace tolvane::cli
