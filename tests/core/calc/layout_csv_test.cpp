// The layout tables written as CSV and as aligned text, through the walker of
// formats/table_text.h.

#include <gtest/gtest.h>

#include <string>

#include "calc/layout_sheet.h"
#include "calc/layout_table.h"
#include "formats/table_text.h"
#include "layout_case.h"

namespace tolvane {
namespace {

using Q = Quantity;

TEST(LayoutReport, WritesTheTablesAsCsvWithAPointWhateverTheMark) {
  const QuantityStore store = test::solvedStore({Q::Arc, "10"}, {Q::Angle, "90"});
  // A refused table becomes the text "no table", so the comparison fails readably and an empty
  // result is not dereferenced.
  const auto text = [&](LayoutTable table, TextStyle style, TableForm form) {
    auto rows = layoutTableRows(store, table, Real48(5.0L), style, ColumnNames::CsvNames);
    return rows ? tableText(*rows, form) : "no table";
  };
  // The deflection is half the central angle: arc 5 on radius 6.36620 turns 45 degrees, which
  // gives 22.50000. CSV doubles the seconds sign inside a quoted field, hence three quotes at its
  // end.
  const std::string decimal =
      "arc,deflection,deflection_dms,chord,tangent_x,tangent_y\r\n"
      "0.00000,0.00000,\"0°00'00.00\"\"\",0.00000,0.00000,0.00000\r\n"
      "5.00000,22.50000,\"22°30'00.00\"\"\",4.87248,4.50158,1.86462\r\n"
      "10.00000,45.00000,\"45°00'00.00\"\"\",9.00316,6.36620,6.36620\r\n";
  EXPECT_EQ(layoutCsv(store, LayoutTable::Stakeout, Real48(5.0L), false), decimal);
  // The lengths turn to feet and inches while the angles stay decimal. 4.87248 ft is 4 ft 10.46976
  // in, nearest to 15/32.
  EXPECT_EQ(layoutCsv(store, LayoutTable::Stakeout, Real48(5.0L), true),
            "arc,deflection,deflection_dms,chord,tangent_x,tangent_y\r\n"
            "0-0,0.00000,\"0°00'00.00\"\"\",0-0,0-0,0-0\r\n"
            "5-0,22.50000,\"22°30'00.00\"\"\",4-10 15/32,4-6 1/32,1-10 3/8\r\n"
            "10-0,45.00000,\"45°00'00.00\"\"\",9-0 1/32,6-4 13/32,6-4 13/32\r\n");
  // Step 5 fits once into the chord of 9.00316, so the chord's end closes the table after a
  // shorter step, with ordinate 0 again.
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
