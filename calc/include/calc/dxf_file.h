#pragma once

// The curve and the full-size template as ASCII DXF, for CAD and for cutting
// machines: whole files as text, the same bytes from every front.
//
//   Result<std::string, DxfRefusal> dxf = dxfFile(curve);   // an ExchangeCurve
//   if (!dxf) say(dxfRefusalMessage(dxf.error()));
//   else writeWholeFile(path, *dxf);
//
//   Result<std::string, DxfRefusal> cut =
//       dxfTemplateFile(store, style, *unitOfSymbol("mm"), ordinateStep);
//
// The files are AutoCAD 2000 DXF (AC1015): the oldest version whose header
// says the drawing's unit ($INSUNITS), which a cutting machine's software
// scales by; every reader of DXF takes it. Numbers are written with the core's
// decimal formatting, "." as the mark, rounded at the twelfth decimal, so that
// a point a million metres out on its grid keeps its micrometres; no clock,
// so the bytes depend on the curve alone.

#include <optional>
#include <string>

#include "calc/exchange_curve.h"
#include "calc/full_size_template.h"
#include "calc/layout_report.h"
#include "numeric/real48.h"
#include "numeric/result.h"
#include "solver/quantity_store.h"

namespace tolvane {

// The unit one length of the template is, as the full-size template takes it:
// mm, cm, m, in or ft (unitSymbol, unitOfSymbol); feet-inches lengths are
// always feet (templateUnit).
using DxfUnit = FullSizeUnit;

// The layers, each named once: the arcs, their chords and radii; the tangents;
// the points to stake; their names. The template keeps its ordinate ticks and
// lines on their own layer, so that a machine can mark them rather than cut.
inline constexpr const char* kDxfCurveLayer = "CURVE";
inline constexpr const char* kDxfTangentsLayer = "TANGENTS";
inline constexpr const char* kDxfStationsLayer = "STATIONS";
inline constexpr const char* kDxfLabelsLayer = "LABELS";
inline constexpr const char* kDxfOrdinatesLayer = "ORDINATES";

// Why no DXF can be drawn.
enum class DxfRefusal {
  NothingToDraw,  // no arc, or one with neither chord nor versine
};

// The window's words for a refusal, one sentence:
//   "There is no arc to draw: solve one with a chord or a versine."
[[nodiscard]] std::string dxfRefusalMessage(DxfRefusal refusal);

// The curve in its coordinates (x the easting, y the northing) where it has
// them, else in the arc's own frame (the PC at 0,0, the back tangent up the y
// axis): on layer CURVE an ARC per arc of the curve, its chord and its two
// radii as LINEs; on TANGENTS each tangent as a LINE; on STATIONS each point
// to stake as a POINT, and on LABELS its name as a TEXT standing at it.
// $INSUNITS is the curve's unit (metres 6, feet 2: US survey feet too, which
// differ by 2 parts in a million and which older readers do not know).
[[nodiscard]] Result<std::string, DxfRefusal> dxfFile(const ExchangeCurve& curve);

// The full-size template's outline at 1:1, in `unit` (templateUnit decides,
// as for the printed template): on layer CURVE the arc and its chord, the
// chord along the x axis from 0,0 to the chord's length and the arc above
// it; on ORDINATES a tick across the chord and a line up to the arc at each
// row of the ordinate table at `ordinateStep` (none without a step or past a
// half turn); on LABELS each row's offset under its tick and its ordinate
// beside the arc, in the style's format and precision with "." as the mark.
// No sheets: a machine cuts it whole.
[[nodiscard]] Result<std::string, DxfRefusal> dxfTemplateFile(const QuantityStore& store,
                                                              TextStyle style, DxfUnit unit,
                                                              std::optional<Real48> ordinateStep);

}  // namespace tolvane
