#pragma once

namespace tolvane {

// The five quantities of an arc, in the order their rows stand in the window.
enum class Quantity { Angle, Arc, Radius, Chord, Versine };

constexpr Quantity kAllQuantities[] = {Quantity::Angle, Quantity::Arc, Quantity::Radius,
                                       Quantity::Chord, Quantity::Versine};

// "Angle", "Arc", "Radius", "Chord", "Versine".
const char* quantityName(Quantity q) noexcept;

}  // namespace tolvane
