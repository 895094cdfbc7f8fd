/*
 * Turns a single arc or a chain of arcs into the text of an exchange file, or into a refusal that
 * carries a message. The work runs in layers: the entry points that take a layout gather what the
 * tabs show, the next layer places the curve in its road and length unit, and one shared writer
 * picks the format. The full-size DXF leaves this path early, since it is drawn straight from the
 * arc and needs no placed curve. Errors from the geometry and the writers come in several types
 * and are turned into one refusal type on the way out. A constant table describes the formats and
 * also shapes the offered file names.
 */
#include "calc/exchange_files.h"

#include "calc/chain_exchange.h"
#include "calc/layout_sheet.h"
#include "calc/print_page.h"
#include "calc/route_report.h"

namespace tolvane {

namespace {

// The rows must stand in the order of ExchangeFile's values, because describe() uses the value as
// the index. A new format needs its row at the matching place and the array's size raised.
constexpr std::array<ExchangeFileDescription, 4> kExchangeFiles{{
    {ExchangeFile::LandXml, "LandXML…", "Save LandXML", "", "xml", "LandXML files (*.xml)",
     "application/xml", "LandXml"},
    {ExchangeFile::Dxf, "DXF…", "Save DXF", "", "dxf", "DXF drawings (*.dxf)", "image/vnd.dxf",
     "Dxf"},
    {ExchangeFile::FullSizeDxf, "Full-Size DXF…", "Save Full-Size DXF", "-full-size", "dxf",
     "DXF drawings (*.dxf)", "image/vnd.dxf", "FullSizeDxf"},
    {ExchangeFile::Points, "Points CSV…", "Save Points CSV", "-points", "csv", "CSV files (*.csv)",
     "text/csv", "Points"},
}};

// Gives the first tab that shows the table, or null when the model has none, so callers test the
// pointer before reading it.
const TabState* tabOf(const LayoutModel& model, LayoutTable table) {
  for (const TabState& tab : model.tabs()) {
    if (tab.table == table) return &tab;
  }
  return nullptr;
}

Result<std::string, ExchangeFileRefused> refused(std::string message) {
  return fail(ExchangeFileRefused{std::move(message)});
}

// The curve as the Stations tab places it: its road where the tab has one,
// else the arc alone, from station 0 in its own frame.
Result<ExchangeCurve, ExchangeFileRefused> layoutCurve(const ExchangeLayout& layout) {
  // A message on the Stations tab stands in place of a layout, so it becomes the refusal before
  // its road is read.
  if (!layout.stations.message.empty()) return fail(ExchangeFileRefused{layout.stations.message});
  ExchangeRoad road;
  if (const std::optional<TableRoad>& placed = layout.stations.road) {
    road = exchangeRoadOf(*placed, Real48(0));
  }
  // Set after the road is chosen: the assignment above replaces the whole road and would overwrite
  // an interval set earlier.
  road.interval = layout.stations.step;
  // On the grid the arc turns as its points do; off it, as the tab says.
  if (!road.points) road.turn = layout.turn;
  // Needs the road's form, so it has to follow the choice of road.
  const LengthUnit unit = impliedLengthUnit(layout.style.feetInches, road.form);
  Result<ExchangeCurve, RouteProblem> curve =
      exchangeCurve(layout.arc, layout.given, road, unit, layout.style);
  if (!curve) return fail(ExchangeFileRefused{routeProblemMessage(curve.error())});
  return std::move(*curve);
}

// The curve's LandXML, DXF or points, or the file's refusal in the window's words.
Result<std::string, ExchangeFileRefused> curveFile(const ExchangeCurve& curve, ExchangeFile file,
                                                   const ExchangeChoices& choices) {
  // Handled apart from the other two formats because its writer fails with a different refusal
  // type, which has its own messages.
  if (file == ExchangeFile::Dxf) {
    Result<std::string, DxfRefusal> dxf = dxfFile(curve);
    if (!dxf) return refused(dxfRefusalMessage(dxf.error()));
    return std::move(*dxf);
  }
  // Whatever is not LandXML is written as points here, so callers must deal with FullSizeDxf
  // before they come this far.
  Result<std::string, ExchangeRefusal> text =
      file == ExchangeFile::LandXml ? landXmlFile(curve, choices.clock)
                                    : pointsFile(curve, choices.order, choices.firstPoint);
  if (!text) return refused(exchangeRefusalMessage(text.error()));
  return std::move(*text);
}

}  // namespace

const std::array<ExchangeFileDescription, 4>& exchangeFiles() noexcept {
  return kExchangeFiles;
}

// The value is not checked against the table, so it must be one of the four described kinds, 0 to
// 3.
const ExchangeFileDescription& describe(ExchangeFile file) noexcept {
  return kExchangeFiles[static_cast<std::size_t>(file)];
}

const char* pointsOrderName(PointsOrder order) noexcept {
  return order == PointsOrder::Pnezd ? "PNEZD" : "PENZD";
}

namespace {

// The name with the file's kind before its extension.
std::string withKind(std::string name, const ExchangeFileDescription& description) {
  // The name must end in a dot and the extension; the 1 is for the dot. With "arc.csv" and "csv"
  // the place is 7 - 3 - 1 = 3, which gives "arc-points.csv". An empty kind leaves the name as it
  // was.
  name.insert(name.size() - std::string_view(description.extension).size() - 1, description.kind);
  return name;
}

}  // namespace

std::string exchangeFileName(const std::optional<QuantityStore>& arc, ExchangeFile file) {
  // The same extension goes to both calls, which is what lets withKind() find the dot.
  return withKind(offeredFileName(arc, describe(file).extension), describe(file));
}

std::string exchangeFileName(const std::vector<ChainArc>& arcs, ExchangeFile file) {
  return withKind(chainFileName(arcs, describe(file).extension), describe(file));
}

Result<std::string, ExchangeFileRefused> exchangeFile(const ExchangeLayout& layout,
                                                      ExchangeFile file,
                                                      const ExchangeChoices& choices) {
  // Taken before layoutCurve(), so a message on the Stations tab does not stop a full-size
  // drawing. This is also the one format that uses templateUnit and ordinateStep.
  if (file == ExchangeFile::FullSizeDxf) {
    Result<std::string, DxfRefusal> dxf =
        dxfTemplateFile(layout.arc, layout.style, choices.templateUnit, layout.ordinateStep);
    if (!dxf) return refused(dxfRefusalMessage(dxf.error()));
    return std::move(*dxf);
  }
  Result<ExchangeCurve, ExchangeFileRefused> curve = layoutCurve(layout);
  if (!curve) return fail(curve.error());
  return curveFile(*curve, file, choices);
}

Result<std::string, ExchangeFileRefused> chainExchangeFile(const ChainExchangeLayout& layout,
                                                           ExchangeFile file,
                                                           const ExchangeChoices& choices) {
  if (file == ExchangeFile::FullSizeDxf) {
    return refused("A full-size DXF is drawn for one arc, not for a chain.");
  }
  const PlacedChain& placed = layout.placed;
  // Refusals of the chain itself are reported ahead of route problems, and both before the placed
  // form is used.
  if (placed.refusal) {
    return refused(chainRefusalMessage(layout.chain, ChainRefusal{*placed.refusal}));
  }
  if (placed.problem) return refused(routeProblemMessage(*placed.problem));
  const LengthUnit unit = impliedLengthUnit(layout.style.feetInches, placed.form);
  Result<ExchangeCurve, RouteProblem> curve =
      chainExchangeCurve(layout.chain, placed, layout.interval, unit, layout.style, layout.turn);
  if (!curve) return refused(routeProblemMessage(curve.error()));
  return curveFile(*curve, file, choices);
}

Result<std::string, ExchangeFileRefused> chainLayoutExchangeFile(const ChainSolve& chain,
                                                                 const ChainLayout& shown,
                                                                 const std::vector<TabState>& tabs,
                                                                 TextStyle style, ExchangeFile file,
                                                                 const ExchangeChoices& choices) {
  if (!shown.refusal.empty()) return refused(shown.refusal);
  std::optional<Real48> interval;
  Turn turn = Turn::Right;
  // The two lists are paired by index, and the loop ends with the shorter one. Without a Stations
  // tab the interval stays unset and the turn stays right. If several tabs showed stations, the
  // last would decide.
  for (std::size_t t = 0; t < tabs.size() && t < shown.tabs.size(); ++t) {
    if (tabs[t].table != LayoutTable::Stations) continue;
    const LayoutTableView& view = shown.tabs[t].view;
    if (!view.message.empty()) return refused(view.message);
    interval = view.step;
    turn = tabs[t].turn;
  }
  const PlacedChain placed = shown.placed.value_or(PlacedChain{});
  return chainExchangeFile({chain, placed, interval, style, turn}, file, choices);
}

Result<std::string, ExchangeFileRefused> layoutExchangeFile(const LayoutModel& model,
                                                            ExchangeFile file,
                                                            const ExchangeChoices& choices) {
  // Comes first because the arc is dereferenced below.
  if (!model.arc()) return refused(kNoArcMessage);
  const TabState* stations = tabOf(model, LayoutTable::Stations);
  const TabState* ordinates = tabOf(model, LayoutTable::Ordinates);
  // Used when the model has no Stations tab, so that a missing tab is not in itself a refusal
  // here.
  const LayoutTableView none;
  const ExchangeLayout layout{*model.arc(),
                              model.given(),
                              model.style(),
                              stations ? stations->view : none,
                              stations ? stations->turn : Turn::Right,
                              ordinates ? ordinates->view.step : std::nullopt};
  return exchangeFile(layout, file, choices);
}

}  // namespace tolvane
