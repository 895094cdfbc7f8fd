#include "calc/dxf_file.h"

namespace tolvane {

std::string dxfRefusalMessage(DxfRefusal refusal) {
  switch (refusal) {
    case DxfRefusal::NothingToDraw:
      break;
  }
  return "There is no arc to draw: solve one with a chord or a versine.";
}

Result<std::string, DxfRefusal> dxfFile(const ExchangeCurve& curve) {
  if (curve.arcs.empty()) return fail(DxfRefusal::NothingToDraw);
  return std::string();
}

Result<std::string, DxfRefusal> dxfTemplateFile(const QuantityStore&, TextStyle, DxfUnit,
                                                std::optional<Real48>) {
  return fail(DxfRefusal::NothingToDraw);
}

}  // namespace tolvane
