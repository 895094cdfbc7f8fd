#pragma once

// A chain of arcs as the Layout window and the page lay it out: its first arc
// the one they already show (the main window's Calc, the page's, Knowns…),
// then the arcs typed after it (chain_solve.h), its curve data in sections
// and each tab's table from the tab's own boxes (layout_model.h).
//
//   ChainSolve chain = solveChainAfter(store, given, {{{{Known::Radius, "400"},
//                                                       {Known::Angle, "20"}}}}, style);
//   ChainLayout shown = chainLayout(chain, model.tabs(), style);
//   shown.sections  // "Arc 1", "Arc 2, from the PCC", "The chain"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "calc/chain_solve.h"
#include "calc/layout_model.h"

namespace tolvane {

// The most arcs a front's list takes: a three-centred arch has three, a
// yard's ladder of curves a few more.
inline constexpr std::size_t kMostChainArcs = 12;

// Why a chain's Stations tab has its Offsets box shut: offset lines are laid
// beside one arc only. Both fronts show it on the box.
inline constexpr const char* kChainTakesNoOffsets = "A chain of arcs takes no offset lines.";

// The chain whose first arc is the one solved already, kept as it was stored
// with what its knowns gave (given), and the arcs after it solved from their
// texts. The first arc goes to solveChain as its exact radius and angle, so
// its refusals are solveChain's.
[[nodiscard]] ChainSolve solveChainAfter(const QuantityStore& first, const GivenKnowns& given,
                                         const std::vector<ChainArcRequest>& next, TextStyle style);

// The exact decimal text of a stored value, "." as its point: it reads back
// as the same value in either format ("800", "0.5", "45.829166666666...").
[[nodiscard]] std::string exactDecimalText(Real48 value);

// Whether an arc's row has been typed: both its texts hold something. A row
// just added, still blank, is no arc yet.
[[nodiscard]] bool chainArcTyped(const ChainArcRequest& arc) noexcept;

// A part of the chain's curve data under its title: each arc's rows, then the
// chain's own with the road's lines.
struct ChainDataSection {
  std::string title;  // "Arc 1", "Arc 2, from the PCC", "The chain"
  std::vector<ChainLine> rows;
};

// A tab of the chain: its table or the message in its place, and for the
// stations the setups that say where the instrument moves. A chain has no
// stakeout of its own (shown false): the stations table runs through it.
struct ChainTabView {
  LayoutTableView view;
  std::vector<ChainSetup> setups;
  std::vector<ChainLine> roadRows;  // what the Stations tab placed (chainRouteLines)
  // What the road's boxes (the N,E and the back bearing) could not give, as
  // the table's place words it, whatever else stops the table: a front tells
  // it on Enter in those boxes. "" when they gave the road, or gave none.
  std::string roadProblem;
  bool shown = true;
};

struct ChainLayout {
  // Why the chain is not laid out, in one sentence ("Arc 2 has no length."),
  // or the fault report; "" when it solved.
  std::string refusal;
  std::vector<ChainDataSection> sections;  // the arcs solved, and the chain once it solved
  std::vector<ChainTabView> tabs;          // one for each tab, none when refused
  std::optional<PlacedChain> placed;       // where the Stations tab put it
};

// Each tab made from its boxes as the model keeps them: the Ordinates from
// the chain's long chord at its step, the Stations from the station of the PC
// or the PI every interval, with the N,E of that same point (the PC's for a
// station of the PC), the back bearing and the first arc's turn. `next`
// are the arcs solveChainAfter was given, whose texts a refusal may name.
//   "The PC's N,E is not two numbers: 1000,1000."   "Arc 2: ..." (a text not read)
[[nodiscard]] ChainLayout chainLayout(const ChainSolve& chain,
                                      const std::vector<ChainArcRequest>& next,
                                      const std::vector<TabState>& tabs, TextStyle style);

// The stations table with the line before each setup's rows in a row of its
// own, its first cell the line and the others empty, as the window lists it
// and the clipboard copies it.
[[nodiscard]] TextTable withSetupLines(const TextTable& table,
                                       const std::vector<ChainSetup>& setups);

// The chain's table as tolvane-calc --csv writes it, "." as the mark, in the
// style's precision: the ordinates from the long chord, or the stations with
// the point the instrument stands on as a first column, "setup" ("PC", "PCC");
// "" for a table the chain has not.
[[nodiscard]] std::string chainCsv(const ChainSolve& chain, const PlacedChain& placed,
                                   LayoutTable table, Real48 step, TextStyle style);

}  // namespace tolvane
