#pragma once

// What the Layout window lists for a solved arc, worked out here so that the
// window only moves text: the five quantities and the curve data, each table
// (layout_table.h) at its step (table_step.h) or the reason there is none, the
// values the main window copies, and the name a saved file gets.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calc_host.h"
#include "calc/layout_report.h"
#include "calc/layout_table.h"
#include "calc/table_step.h"
#include "formats/table_text.h"
#include "numeric/precision.h"
#include "numeric/real48.h"
#include "solver/chain_geometry.h"
#include "solver/known_pairs.h"
#include "solver/quantity_store.h"
#include "solver/route_stations.h"

namespace tolvane {

inline constexpr std::size_t kLayoutDataRows = kQuantityCount + kCurveDataRows;

// The five quantities in the window's order (Angle, Arc, Radius, Chord,
// Versine) as their boxes show them, then the seven rows of curve data, as
// tolvane-calc --more writes them.
[[nodiscard]] std::array<NamedText, kLayoutDataRows> layoutDataRows(const QuantityStore& store,
                                                                    TextStyle style);
// The same, with the tangent, external or degree of curve that solved the arc
// shown as given (givenCurveDataRows).
[[nodiscard]] std::array<NamedText, kLayoutDataRows> layoutDataRows(const QuantityStore& store,
                                                                    const GivenKnowns& given,
                                                                    TextStyle style);

// Whether two stores hold the same arc, byte for byte: how the layout tells a
// new arc, whose steps start again from their defaults, from the one it shows.
[[nodiscard]] bool sameArc(const QuantityStore& a, const QuantityStore& b) noexcept;

// A Step box of the layout and how it follows what the layout shows. A new
// arc gives every step its default; a new format or precision shows a typed
// step anew in it and gives an untouched one the new default. The interval of
// a table on a road is decimal in either format, so only a new arc moves it.
struct StepBox {
  std::string text;
  bool typed = false;  // typed by the user since it last got its default
};

// Follows a new arc and/or a new style (format or precision): `shownStep` is
// the step the table was last made with, if there was one. Returns whether
// the box changed.
//   Arc 10, Angle 90, new arc: Ordinates "1.00000", untyped
//   typed "0.5" then feet-inches: "0-6", still typed
bool followLayout(StepBox& box, const QuantityStore& arc, LayoutTable table, bool newArc,
                  bool newStyle, std::optional<Real48> shownStep, TextStyle style);

// A table ready to show: the step read from its box, and the table under its
// titles, or the message that stands in its place.
struct LayoutTableView {
  std::optional<Real48> step;       // the step read, if it is one
  TextTable table;                  // empty when there is a message
  std::string message;              // "" when there is a table
  std::optional<TableRoad> road{};  // where the curve lies, for the stations
  // The stations, points and bearings under the curve data (routeLines), as
  // far as the curve was placed; none for another table.
  std::vector<NamedText> roadRows{};
};

// The Stations tab's boxes that place the curve's points: the PI's N,E and
// the back bearing, read as tolvane-calc reads --pi-at and --bearing, and the
// turn. A blank N,E places no points. The offsets, read as tolvane-calc reads
// --offset, put lines beside the curve on the side the turn gives; blank, none.
struct RoadPointsText {
  std::string_view piAt;
  std::string_view bearing;
  Turn turn = Turn::Right;
  std::string_view offsets{};
};

// Reads the step from the first 255 characters of its text, as the box holds
// them (table_step.h), and builds the table for the solved arc under the
// window's column titles; the message is stepFaultMessage's or
// tableFaultMessage's.
[[nodiscard]] LayoutTableView layoutTable(const QuantityStore& store, LayoutTable table,
                                          std::string_view stepText, TextStyle style);

// The stations table as the Stations tab shows it: the station of the PC, or
// of the PI (`given`), read as tolvane-calc reads --pc or --pi, the interval as
// it reads --interval (its step), the curve placed by the tangent of its curve
// data, and the table as --interval gives it, under the window's titles; or
// the message in its place:
//   "The stations need the station of the PC or the PI." (a blank station)
//   "The station is not a station: 50+84.98, 1+234.567 or a number."
//   "The interval is not a number."   "A PI needs an arc of less than 180 degrees."
// An arc solved from its tangent is placed by that tangent as it was given
// (`tangent`), as tolvane-calc places it. With the PI's N,E the rows get each
// station's N,E as --pi-at, --bearing and --turn give them:
//   "The PI's N,E is not two numbers: 5000,3000."
//   "The points need the back bearing: 45°30'00\" or N45°30'00\"E."
// The offsets' messages are offsetTextMessage's and offsetProblemMessage's.
// The road's rows are made wherever the station places the curve, also with
// no interval.
[[nodiscard]] LayoutTableView stationsTable(const QuantityStore& store, StationGiven given,
                                            std::string_view station, std::string_view interval,
                                            TextStyle style, const GivenKnowns& knowns = {},
                                            RoadPointsText points = {});

// The stations table of `view` made again with the curve's points and the
// lines beside it, as --pi-at (or --through) and --offset give it; a view with
// a message stays as it is.
[[nodiscard]] LayoutTableView placedStationsTable(const QuantityStore& store, LayoutTableView view,
                                                  const std::optional<CurvePoints>& points,
                                                  const std::vector<OffsetLine>& lines,
                                                  TextStyle style);

// The table at that step as tolvane-calc --csv writes it, with "." as the
// mark; "" for a step that gives no table. A table on a road is laid on `road`;
// its texts are written to `precision`, as --decimals and --fraction choose.
[[nodiscard]] std::string layoutCsv(const QuantityStore& store, LayoutTable table, Real48 step,
                                    bool feetInches, const TableRoad* road = nullptr,
                                    Precision precision = {});

// The five boxes as the host shows them, one line each in the window's order,
// the name and the text without its leading blanks separated by a tab:
//   "Angle\t90.00000\nArc\t10.00000\nRadius\t6.36620\nChord\t9.00316\nVersine\t1.86462\n"
[[nodiscard]] std::string copiedValues(const CalcHost& host);

// The name a saved file of the arc starts with: the radius in decimal with
// five places and the angle without trailing zeros, "." as the mark whatever
// the format, then the extension.
//   Arc 10, Angle 90, "csv" -> "arc-r6.36620-a90.csv"
//   Radius 10, Angle 22.5, "svg" -> "arc-r10.00000-a22.5.svg"
[[nodiscard]] std::string layoutFileName(const QuantityStore& store, std::string_view extension);

// The name a table's CSV file is saved as: the arc's name with the table's
// title in lower case, so that the three tables of one arc keep three files.
//   Arc 10, Angle 90, Stakeout -> "arc-r6.36620-a90-stakeout.csv"
[[nodiscard]] std::string layoutCsvFileName(const QuantityStore& store, LayoutTable table);

// The longest start a chain's file name keeps: with a table's title and the
// extension the name stays within 80 characters, which every file system and
// a save dialog's box take whole.
inline constexpr std::size_t kMostChainFileStem = 64;

// The name a saved file of a chain of arcs starts with: "chain", then each
// arc's radius and angle in decimal without trailing zeros, "-reverse" before
// an arc turning the other way; past kMostChainFileStem characters, the count
// of arcs, the first arc's radius and angle and the whole length instead.
//   R 800 A 30, R 400 A 20, "svg" -> "chain-r800-a30-r400-a20.svg"
//   R 500 A 25, the other way R 300 A 25 -> "chain-r500-a25-reverse-r300-a25.svg"
//   four arcs of R 1234.56789 A 12.5 -> "chain-4-arcs-r1234.56789-a12.5-l1077.36373.svg"
[[nodiscard]] std::string chainFileName(const std::vector<ChainArc>& arcs,
                                        std::string_view extension);

// A chain's table's CSV file: the chain's name with the table's title.
//   R 800 A 30, R 400 A 20, Stations -> "chain-r800-a30-r400-a20-stations.csv"
[[nodiscard]] std::string chainCsvFileName(const std::vector<ChainArc>& arcs, LayoutTable table);

}  // namespace tolvane
