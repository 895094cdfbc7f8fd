/*
 * Checks how values become cell text and how cells become a table in aligned, CSV or tab-separated
 * form. The early tests compare short strings: angles in degrees, minutes and seconds, dashes for
 * missing values, padding and quoting. The last test drives the streaming writer, with CountedRows
 * making rows on request and BlockSink recording what arrives. Their counters show how many passes
 * the writer makes over the rows and where it stops.
 */
#include "formats/table_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "formats/internal/dms_text.h"

namespace tolvane {
namespace {

// The first case traced: 0.3456789 of a degree is 20.740734 minutes, and 0.740734 of a minute is
// 44.444 seconds. At the far end 2^43 degrees is still written out, while 1e13 gets a dash.
TEST(DmsText, RoundsToTheHundredthOfASecond) {
  const struct {
    long double degrees;
    char mark;
    const char* text;
  } cases[] = {
      {12.3456789L, '.', "12°20'44.44\""},
      {90, '.', "90°00'00.00\""},
      {0, '.', "0°00'00.00\""},
      {359.9999999L, '.', "360°00'00.00\""},  // the carry runs up into the degrees
      {59.999999L, '.', "60°00'00.00\""},
      {0.0078125L, '.', "0°00'28.13\""},    // 28.125 seconds exactly: the half goes up
      {-0.0078125L, '.', "-0°00'28.13\""},  // and away from zero
      {-1.5L, ',', "-1°30'00,00\""},
      {-1e-7L, '.', "0°00'00.00\""},  // rounds to 0: no sign
      {1234567.25L, '.', "1234567°15'00.00\""},
      {0x1p43L, '.', "8796093022208°00'00.00\""},
      {1e13L, '.', "-"},
      {-1.7e38L, '.', "-"},
  };
  // The value goes through Real48 first, so the expected text is that of the stored, rounded
  // number.
  for (const auto& c : cases) {
    EXPECT_EQ(dmsText(Real48(c.degrees), c.mark), c.text) << static_cast<double>(c.degrees);
  }
}

// Decimal texts are padded to ten characters, and so is the dash that stands in for one.
// Feet-and-inches and DMS texts are not padded, so their dash is bare.
TEST(TableText, WritesADashWhereThereIsNoValue) {
  EXPECT_EQ(decimalOrDash(Real48(2.5L)), "   2.50000");
  EXPECT_EQ(decimalOrDash(std::nullopt), "         -");
  EXPECT_EQ(lengthOrDash(Real48(2.5L), true), "2-6");
  EXPECT_EQ(lengthOrDash(std::nullopt, true), "-");
  EXPECT_EQ(lengthOrDash(std::nullopt, false, ','), "         -");
  EXPECT_EQ(dmsOrDash(std::nullopt), "-");
  EXPECT_EQ(withoutLeadingBlanks("   2.50000"), "2.50000");
  EXPECT_EQ(withoutLeadingBlanks("   "), "");
}

TEST(TableText, AlignsEachColumnToTheRightOfItsWidestText) {
  // The cells are one flat list, row after row: six cells under two headers make three rows.
  // Widths count characters, not bytes: the DMS text is 11 wide although its degree sign takes two
  // bytes in UTF-8, so it gets 14 - 11 = 3 blanks besides the two between columns. The empty last
  // cell leaves no trailing blanks.
  const TextTable table{{"arc", "deflection_dms"}, {"0", "0°00'00.00\"", "10.5", "-", "2-6", ""}};
  EXPECT_EQ(table.rows(), 3u);
  EXPECT_EQ(table.cell(1, 0), "10.5");
  EXPECT_EQ(table.row(2)[0], "2-6");
  EXPECT_EQ(tableText(table, TableForm::Aligned),
            " arc  deflection_dms\n"
            "   0     0°00'00.00\"\n"
            "10.5               -\n"
            " 2-6\n");
  EXPECT_EQ(tableText(TextTable{}, TableForm::Aligned), "");
}

// A comma, a quote or a line break forces quotes, and a quote inside is doubled, so a lone quote
// becomes four. CSV rows end in CR LF, unlike the other two forms.
TEST(TableText, QuotesACsvFieldOnlyWhereItMust) {
  const struct {
    const char* field;
    const char* written;
  } cases[] = {
      {"9.00316", "9.00316"},
      {"9-0 1/32", "9-0 1/32"},  // blanks and dashes need no quotes
      {"", ""},
      {"12°20'44.44\"", "\"12°20'44.44\"\"\""},
      {"1,5", "\"1,5\""},
      {"a\r\nb", "\"a\r\nb\""},
      {"\"", "\"\"\"\""},
  };
  for (const auto& c : cases) {
    std::string out;
    appendCsvField(out, c.field);
    EXPECT_EQ(out, c.written);
  }
  EXPECT_EQ(tableText(TextTable{{"a", "b"}, {"1", "2,5"}}, TableForm::Csv), "a,b\r\n1,\"2,5\"\r\n");
}

// Commas and quotes stay as they are here, since the tab alone separates cells. A header without
// rows still gives its line.
TEST(TableText, SeparatesCellsByTabsForPasting) {
  const auto pasted = [](const TextTable& table) {
    return tableText(table, TableForm::TabSeparated);
  };
  EXPECT_EQ(pasted(TextTable{{"a", "b"}, {"1", "2,5", "9-0 1/32", "12°20'44.44\""}}),
            "a\tb\n1\t2,5\n9-0 1/32\t12°20'44.44\"\n");
  EXPECT_EQ(pasted(TextTable{{"offset"}, {}}), "offset\n");
  EXPECT_EQ(pasted(TextTable{}), "");
}

// Rows made as they are asked for, counting how often: the walk hands on the
// text a block at a time, not all at once.
class CountedRows : public TableRows {
 public:
  explicit CountedRows(std::size_t rows) : rows_(rows) {}
  std::size_t columns() const override { return 2; }
  std::size_t rows() const override { return rows_; }
  // The header and the rows share cells_, so the returned pointer serves only until the next call
  // to either.
  const std::string* header() override {
    cells_ = {"n", "square"};
    return cells_.data();
  }
  const std::string* row(std::size_t index) override {
    ++made;
    // Wide enough for the largest square where size_t is 32 bits (WebAssembly).
    cells_ = {std::to_string(index), std::to_string(std::uint64_t{index} * index)};
    return cells_.data();
  }
  std::size_t made = 0;

 private:
  std::size_t rows_;
  std::vector<std::string> cells_;
};

class BlockSink : public TextSink {
 public:
  bool write(std::string_view text) override {
    largest = std::max(largest, text.size());
    out += text;
    // The text is kept even when the write reports failure. With failAt = 1 the first write
    // already returns false; the default is too large to be reached.
    return ++writes < failAt;
  }
  std::string out;
  std::size_t largest = 0;
  std::size_t writes = 0;
  std::size_t failAt = SIZE_MAX;
};

TEST(TableText, WritesMadeRowsABlockAtATime) {
  CountedRows rows(100000);
  BlockSink sink;
  ASSERT_TRUE(writeTable(rows, TableForm::Aligned, sink));
  // Measured, then written: the widest square has ten digits.
  EXPECT_EQ(rows.made, 200000u);
  EXPECT_EQ(sink.out.substr(0, 36), "    n      square\n    0           0\n");
  EXPECT_EQ(sink.out.substr(sink.out.size() - 18), "99999  9999800001\n");
  // Each line is 18 bytes, so 100001 lines make 1800018 bytes; in blocks of at most 131072 that
  // takes at least 14 writes.
  EXPECT_LE(sink.largest, std::size_t{1} << 17);
  EXPECT_GT(sink.writes, 10u);

  CountedRows csv(100000);
  BlockSink once;
  ASSERT_TRUE(writeTable(csv, TableForm::Csv, once));
  // CSV has no widths to measure, so one pass over the rows is enough.
  EXPECT_EQ(csv.made, 100000u);

  // A sink that fails ends the walk there.
  CountedRows stopped(100000);
  BlockSink failing;
  failing.failAt = 1;
  EXPECT_FALSE(writeTable(stopped, TableForm::TabSeparated, failing));
  EXPECT_EQ(failing.writes, 1u);
}

}  // namespace
}  // namespace tolvane
