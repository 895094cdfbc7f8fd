#pragma once

// The words for a station, an interval and a stations table that cannot be
// made, as the Stations tab shows them (layout_sheet.h), for every table on a
// road: one arc's and a chain's alike.

#include <string>

#include "calc/layout_table.h"
#include "calc/table_step.h"
#include "formats/station_text.h"

namespace tolvane {

//   "The station is not a station: 50+84.98, 1+234.567 or a number."
[[nodiscard]] std::string stationMessage(StationProblem problem);
//   "The interval is not a number."
[[nodiscard]] std::string intervalMessage(IntervalFault fault);
// The stations' step is their interval, and said so.
[[nodiscard]] std::string stationsFaultMessage(const TableFault& fault);

}  // namespace tolvane
