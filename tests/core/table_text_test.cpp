/*
 * Checks the texts of the layout tables from single cells up to whole reports. Angles, decimals
 * and lengths are first written one at a time, then a TextTable is laid out in its aligned, CSV
 * and tab-separated forms. Two helper classes stand at either end of writeTable, one making rows
 * and one taking text, to show how often rows are asked for and how large the written pieces are.
 * The last test runs a solved arc through all of this and compares complete tables.
 */
#include "formats/table_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "calc/layout_sheet.h"
#include "calc/layout_table.h"
#include "formats/dms_text.h"
#include "layout_case.h"

namespace tolvane {
namespace {

using Q = Quantity;

// Rounding has to come before the split into degrees, minutes and seconds. 59.999999 is
// 59°59'59.9964", and rounding only the seconds would show 60.00 in their place instead of
// carrying up to 60°00'00.00". Angles too large for the text, such as 1e13, give a dash.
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
  for (const auto& c : cases) {
    EXPECT_EQ(dmsText(Real48(c.degrees), c.mark), c.text) << static_cast<double>(c.degrees);
  }
}

// Decimal texts are padded to ten characters and so is their dash, which keeps a column straight;
// feet-inches and angle texts come unpadded, with a bare dash.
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

// Cells are given row by row, so six cells under two headings make three rows. Width counts
// characters, not bytes: 0°00'00.00" has 11 characters but 12 bytes in UTF-8, and gets 3 blanks to
// fill the 14 of its heading, after the 2 between columns. An empty last cell leaves no trailing
// blanks.
TEST(TableText, AlignsEachColumnToTheRightOfItsWidestText) {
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

// A comma, a quote or a line break forces quotes, and a quote inside is doubled, so a text ending
// in the seconds mark ends in three quotes.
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

// Unlike CSV, this form leaves quotes and commas as they are and ends lines with a bare newline. A
// table with headings but no rows still writes its headings.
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
  const std::string* header() override {
    cells_ = {"n", "square"};
    return cells_.data();
  }
  // The pointer holds only until the next call of header() or row(), which refills the same cells.
  // Only rows are counted, not the header.
  const std::string* row(std::size_t index) override {
    ++made;
    cells_ = {std::to_string(index), std::to_string(index * index)};
    return cells_.data();
  }
  std::size_t made = 0;

 private:
  std::size_t rows_;
  std::vector<std::string> cells_;
};

class BlockSink : public TextSink {
 public:
  // The text is kept even when the write reports failure. With failAt at n, the nth write is the
  // first to return false.
  bool write(std::string_view text) override {
    largest = std::max(largest, text.size());
    out += text;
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
  // Columns of 5 and 10 characters with 2 blanks between and a newline make 18 bytes a line, so
  // the first 36 are the heading and row 0.
  EXPECT_EQ(sink.out.substr(0, 36), "    n      square\n    0           0\n");
  EXPECT_EQ(sink.out.substr(sink.out.size() - 18), "99999  9999800001\n");
  EXPECT_LE(sink.largest, std::size_t{1} << 17);
  // 100001 lines of 18 bytes are about 1.8 million, which at 2^17 bytes a piece takes at least 14
  // writes.
  EXPECT_GT(sink.writes, 10u);

  CountedRows csv(100000);
  BlockSink once;
  ASSERT_TRUE(writeTable(csv, TableForm::Csv, once));
  // CSV needs no column widths, so there is no measuring pass and each row is made once.
  EXPECT_EQ(csv.made, 100000u);

  // A sink that fails ends the walk there.
  CountedRows stopped(100000);
  BlockSink failing;
  failing.failAt = 1;
  EXPECT_FALSE(writeTable(stopped, TableForm::TabSeparated, failing));
  EXPECT_EQ(failing.writes, 1u);
}

TEST(LayoutReport, WritesTheTablesAsCsvWithAPointWhateverTheMark) {
  const QuantityStore store = test::solvedStore({Q::Arc, "10"}, {Q::Angle, "90"});
  // A missing table becomes a text that matches no expected one, so the comparison fails instead
  // of a null being dereferenced.
  const auto text = [&](LayoutTable table, TextStyle style, TableForm form) {
    auto rows = layoutTableRows(store, table, Real48(5.0L), style, ColumnNames::CsvNames);
    return rows ? tableText(*rows, form) : "no table";
  };
  // The deflection is half the angle turned so far: 5 of the arc's 10 turn 45 of its 90 degrees,
  // giving 22.5.
  const std::string decimal =
      "arc,deflection,deflection_dms,chord,tangent_x,tangent_y\r\n"
      "0.00000,0.00000,\"0°00'00.00\"\"\",0.00000,0.00000,0.00000\r\n"
      "5.00000,22.50000,\"22°30'00.00\"\"\",4.87248,4.50158,1.86462\r\n"
      "10.00000,45.00000,\"45°00'00.00\"\"\",9.00316,6.36620,6.36620\r\n";
  EXPECT_EQ(layoutCsv(store, LayoutTable::Stakeout, Real48(5.0L), false), decimal);
  // Only lengths change to feet and inches; the deflection stays in decimal degrees.
  EXPECT_EQ(layoutCsv(store, LayoutTable::Stakeout, Real48(5.0L), true),
            "arc,deflection,deflection_dms,chord,tangent_x,tangent_y\r\n"
            "0-0,0.00000,\"0°00'00.00\"\"\",0-0,0-0,0-0\r\n"
            "5-0,22.50000,\"22°30'00.00\"\"\",4-10 15/32,4-6 1/32,1-10 3/8\r\n"
            "10-0,45.00000,\"45°00'00.00\"\"\",9-0 1/32,6-4 13/32,6-4 13/32\r\n");
  // The last step is cut short to end on the chord, 9.00316 long, where the ordinate is back at
  // zero.
  EXPECT_EQ(layoutCsv(store, LayoutTable::Ordinates, Real48(5.0L), false),
            "offset,ordinate\r\n0.00000,0.00000\r\n5.00000,1.84508\r\n9.00316,0.00000\r\n");
  // The aligned table takes the locale's mark.
  EXPECT_EQ(text(LayoutTable::Ordinates, {true, ','}, TableForm::Aligned),
            "  offset   ordinate\n"
            "     0-0        0-0\n"
            "     5-0  1-10 5/32\n"
            "9-0 1/32        0-0\n");
}

}  // namespace
}  // namespace tolvane
