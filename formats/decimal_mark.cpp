/*
 * Finds the decimal mark of the user's numeric locale without changing the process's own.
 */
#include "formats/decimal_mark.h"

#include <langinfo.h>
#include <locale.h>

namespace tolvane {

char localeDecimalMark() noexcept {
  char mark = '.';
  if (locale_t loc = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0))) {
    const char* point = nl_langinfo_l(RADIXCHAR, loc);
    // A mark longer than one byte cannot be returned, so '.' stays.
    if (point && point[0] != '\0' && point[1] == '\0' &&
        static_cast<unsigned char>(point[0]) < 0x80) {
      mark = point[0];
    }
    freelocale(loc);
  }
  return mark;
}

}  // namespace tolvane
