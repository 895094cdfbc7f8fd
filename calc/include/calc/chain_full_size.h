#pragma once

// The full-size template of a chain of arcs (chain_solve.h), tiled over
// sheets as one arc's is (full_size_template.h): every arc of the chain at
// 1:1, its long chord from the PC to the PT, and each arc's centre where it
// falls on a printed sheet. A carpenter's three-centred arch is such a chain,
// traced whole from its sheets.
//
// The chain lies with its long chord level and the first arc bulging above
// it, its box (every arc, not the centres) with a margin of 10 mm around it
// centred on the grid. Its ordinate ticks are the Ordinates tab's rows, from
// the same chord (chainOrdinateTable), above it where the chain bulges as the
// first arc does and below it where it crosses over.

#include <cstddef>
#include <optional>

#include "calc/chain_solve.h"
#include "calc/full_size_template.h"

namespace tolvane {

// How many sheets, or why it cannot be printed, as fullSizeSheetCount says it.
[[nodiscard]] Result<std::size_t, TemplateRefusal> chainFullSizeSheetCount(const ChainSolve& chain,
                                                                           TextStyle style,
                                                                           FullSizeUnit unit,
                                                                           PaperSize paper);

// The template with what each printed sheet holds: each stretch of the chain
// inside a sheet as a polyline within kArcTolerance of the circles, the
// chord's pieces, the centres (the first on a sheet in `centre`, the others
// in `moreCentres`) and the ticks of the ordinates at `ordinateStep` (none
// without a step or where the chain has no ordinates).
[[nodiscard]] Result<FullSizeTemplate, TemplateRefusal> chainFullSizeTemplate(
    const ChainSolve& chain, TextStyle style, FullSizeUnit unit, PaperSize paper,
    std::optional<Real48> ordinateStep = std::nullopt);

}  // namespace tolvane
