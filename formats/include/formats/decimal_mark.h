#pragma once

namespace tolvane {

// The decimal point of the user's locale (LC_NUMERIC, LC_ALL or LANG), read
// without changing the process's locale; "." where the locale gives none or
// gives more than one byte.
[[nodiscard]] char localeDecimalMark() noexcept;

}  // namespace tolvane
