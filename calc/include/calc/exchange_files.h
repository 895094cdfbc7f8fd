#pragma once

// The files for other tools that the Layout window saves and the page
// downloads, each described once (its command, the kind its name ends in, its
// extension and file type), and each made from the layout as the fronts show
// it, so that the window, the page and tolvane-calc write the same bytes:
//   layoutExchangeFile(model, ExchangeFile::LandXml, choices)
//     -> the LandXML of the curve as the Stations tab places it, or the
//        sentence that says why there is none

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/chain_layout.h"
#include "calc/chain_solve.h"
#include "calc/dxf_file.h"
#include "calc/exchange_curve.h"
#include "calc/full_size_template.h"
#include "calc/layout_model.h"
#include "calc/layout_sheet.h"
#include "numeric/result.h"
#include "solver/quantity_store.h"

namespace tolvane {

enum class ExchangeFile { LandXml, Dxf, FullSizeDxf, Points };

struct ExchangeFileDescription {
  ExchangeFile file;
  const char* command;      // "LandXML…": the window's menu item, the page's button
  const char* title;        // "Save LandXML": the file dialog's title
  const char* kind;         // "-full-size": what the arc's file name ends in, before the extension
  const char* extension;    // "xml"
  const char* filter;       // "LandXML files (*.xml)": the file dialog's file type
  const char* mediaType;    // "application/xml": the page's download
  const char* controlName;  // "LandXml": the window's actSaveLandXml, the page's save-landxml
};

[[nodiscard]] const std::array<ExchangeFileDescription, 4>& exchangeFiles() noexcept;
[[nodiscard]] const ExchangeFileDescription& describe(ExchangeFile file) noexcept;

// The name a file is offered under: the arc's, then the kind, as each table's
// CSV is named ("arc-r100-a90-points.csv"), or "arc" before there is an arc.
[[nodiscard]] std::string exchangeFileName(const std::optional<QuantityStore>& arc,
                                           ExchangeFile file);
// The same for a chain, after every arc (chainFileName):
//   "chain-r800-a30-r400-a20-points.csv"
[[nodiscard]] std::string exchangeFileName(const std::vector<ChainArc>& arcs, ExchangeFile file);

// The orders a points file can be written in, and each one's name: "PNEZD".
inline constexpr PointsOrder kPointsOrders[] = {PointsOrder::Pnezd, PointsOrder::Penzd};
[[nodiscard]] const char* pointsOrderName(PointsOrder order) noexcept;

// What the fronts choose beyond the layout itself.
struct ExchangeChoices {
  PointsOrder order = PointsOrder::Pnezd;
  std::int64_t firstPoint = 1;
  FullSizeUnit templateUnit = FullSizeUnit::Millimetre;  // as the full-size template's
  std::int64_t clock = 0;  // when the file says it was written, seconds since 1970 (UTC)
};

// Why the layout gives no such file, in the window's words.
struct ExchangeFileRefused {
  std::string message;
};

// What a layout shows that the files are made from: the arc, the knowns it
// was solved from and the style, the Stations tab's table as shown (its road,
// interval and any message) with its turn, and the Ordinates tab's step.
struct ExchangeLayout {
  const QuantityStore& arc;
  const GivenKnowns& given;
  TextStyle style;
  const LayoutTableView& stations;
  Turn turn = Turn::Right;
  std::optional<Real48> ordinateStep;
};

// The whole file: LandXML, DXF and points from the curve as the Stations tab
// places it (its lengths in feet for feet-inches text or 100-unit stations,
// else metres), the full-size DXF from the arc at the Ordinates tab's step.
// Else the sentence the front shows: the Stations tab's own message where it
// shows one, or the file's refusal.
[[nodiscard]] Result<std::string, ExchangeFileRefused> exchangeFile(const ExchangeLayout& layout,
                                                                    ExchangeFile file,
                                                                    const ExchangeChoices& choices);

// What a layout of a chain of arcs shows that its files are made from: the
// chain, where it was placed (placeChain), the Stations tab's interval (none:
// the PC, each joint and the PT), the style, and the first arc's turn for a
// chain off the grid.
struct ChainExchangeLayout {
  const ChainSolve& chain;
  const PlacedChain& placed;
  std::optional<Real48> interval;
  TextStyle style;
  Turn turn = Turn::Right;
};

// A chain's LandXML, DXF or points (chainExchangeCurve, lengths in feet for
// feet-inches text or 100-unit stations, else metres), or the sentence the
// front shows: the placement's refusal or problem, the file's refusal, and
// for the full-size DXF "A full-size DXF is drawn for one arc, not for a
// chain.".
[[nodiscard]] Result<std::string, ExchangeFileRefused> chainExchangeFile(
    const ChainExchangeLayout& layout, ExchangeFile file, const ExchangeChoices& choices);

// The same for a chain laid out as a front shows it (chainLayout from these
// tabs): its refusal or the Stations tab's message where it shows one, else
// the file of the chain placed as that tab places it, at its interval, turning
// as its Turn box says where the chain is in its own frame.
[[nodiscard]] Result<std::string, ExchangeFileRefused> chainLayoutExchangeFile(
    const ChainSolve& chain, const ChainLayout& shown, const std::vector<TabState>& tabs,
    TextStyle style, ExchangeFile file, const ExchangeChoices& choices);

// The same for the layout a LayoutModel holds ("Calculate an arc first."
// before there is an arc).
[[nodiscard]] Result<std::string, ExchangeFileRefused> layoutExchangeFile(
    const LayoutModel& model, ExchangeFile file, const ExchangeChoices& choices);

}  // namespace tolvane
