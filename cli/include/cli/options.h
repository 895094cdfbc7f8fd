#pragma once

// Every option tolvane-calc takes, described once: its name, the argument it
// takes and its line of help. The parser takes exactly these, and the usage,
// --help and every list of names and choices in the messages are built from
// them and from the core's own lists (the tables, the knowns, the precision
// choices), so a new table, known or choice needs no wording here.
//   --decimals N   "write decimal texts with N decimals (0 to 12) instead of 5, ..."

#include <string>
#include <string_view>
#include <vector>

#include "solver/known_pairs.h"

namespace tolvane::cli {

// The help's two sections: the solve's options and the road's.
enum class HelpSection { Solve, Road };

struct OptionDescription {
  std::string name;      // "--decimals"
  std::string argument;  // "N"; empty for an option that takes none
  std::string help;      // one line, wrapped where --help writes it
  HelpSection section;
};

// Every option in the order --help lists it.
[[nodiscard]] const std::vector<OptionDescription>& optionDescriptions();
[[nodiscard]] const OptionDescription* findOption(std::string_view name);

// "a, b or c" and "a, b and c".
[[nodiscard]] std::string listWithOr(const std::vector<std::string>& items);
[[nodiscard]] std::string listWithAnd(const std::vector<std::string>& items);

// The inch fractions on offer as --fraction lists them: "2, 4, 8, 16, 32 or 64".
[[nodiscard]] std::string fractionChoices();

// Every known's NAME, "angle" to "degree-chord", in the order of kAllKnowns.
[[nodiscard]] const std::vector<std::string>& knownNames();

// `text` laid out in lines of at most kHelpColumns columns (a character of
// UTF-8 is one column), each after `indent` blanks; the first after `first`,
// which is no wider than the indent.
inline constexpr std::size_t kHelpColumns = 79;
[[nodiscard]] std::string wrapped(std::string_view text, std::size_t indent,
                                  std::string_view first = {});

}  // namespace tolvane::cli
