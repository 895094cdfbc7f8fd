#pragma once

// Combo boxes that a screen reader announces by their accessible name, as it
// does every other control, with the choice as their value. Qt on Linux
// announces a combo box by its choice and leaves the name to its label, so
// the Layout window's Fraction box was read out as "1/32 inch".

namespace tolvane {

// From now on, for every combo box that is not editable and has an
// accessible name; once is enough, again does nothing.
void announceComboBoxesByName();

}  // namespace tolvane
