// The options tolvane-calc takes are the ones its help and its manual page
// list, each way round: an option described but missing from one of them, or
// listed there but not taken, fails. The README's tour lists options too, each
// one taken, but leaves the whole list to the manual page.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/options.h"
#include "cli/route_options.h"

namespace tolvane::cli {
namespace {

using Names = std::set<std::string>;

std::string fileText(const std::string& relative) {
  std::ifstream in(std::string(TOLVANE_SOURCE_DIR) + "/" + relative);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The "--name" words of `text`, "--" alone included.
Names optionWords(const std::string& text) {
  static const std::regex word("--[a-z][a-z-]*|--(?=[\\s`|]|$)");
  Names names;
  for (std::sregex_iterator it(text.begin(), text.end(), word), end; it != end; ++it) {
    names.insert(it->str());
  }
  return names;
}

Names described() {
  Names names;
  for (const OptionDescription& option : optionDescriptions()) names.insert(option.name);
  return names;
}

// The items of the help's option lists: lines "  --name ...".
Names helpItems() {
  Names names;
  for (const std::string& line : linesOf(helpText())) {
    if (line.rfind("  --", 0) != 0) continue;
    names.insert(line.substr(2, line.find(' ', 2) - 2));
  }
  return names;
}

// The tag of each .TP paragraph that names an option: ".BI \-\-pi\-at " n,e"",
// in .B or .BI as the package's check reads the installed page.
Names manualItems() {
  Names names;
  bool tag = false;
  for (std::string line : linesOf(fileText("docs/man/tolvane-calc.1"))) {
    const bool isTag = tag;
    tag = line == ".TP";
    if (!isTag || (line.rfind(".B ", 0) != 0 && line.rfind(".BI ", 0) != 0)) continue;
    std::string word = line.substr(line.find(' ') + 1);
    word = word.substr(0, word.find(' '));
    std::string name;
    for (std::size_t i = 0; i < word.size(); ++i) {
      if (word[i] == '\\' && i + 1 < word.size() && word[i + 1] == '-') continue;
      name += word[i];
    }
    if (name.rfind("--", 0) == 0) names.insert(name);
  }
  return names;
}

// The README's list of options: the lines after its heading "The options",
// up to the next heading.
Names readmeList() {
  std::string list;
  bool inList = false;
  for (const std::string& line : linesOf(fileText("README.md"))) {
    if (line.rfind("#", 0) == 0) inList = line.find("The options") != std::string::npos;
    if (inList) list += line + "\n";
  }
  return optionWords(list);
}

struct ListCase {
  const char* name;
  Names (*listed)();
  bool listsAll;  // else it may leave options to the manual page
};

inline void PrintTo(const ListCase& c, std::ostream* os) {
  *os << c.name;
}

class OptionLists : public ::testing::TestWithParam<ListCase> {};

TEST_P(OptionLists, ListOnlyOptionsTakenAndEveryOneWhereWhole) {
  const Names listed = GetParam().listed();
  ASSERT_FALSE(listed.empty()) << "no list found";
  for (const std::string& option : described()) {
    if (!GetParam().listsAll) break;
    EXPECT_EQ(listed.count(option), 1u) << GetParam().name << " does not list " << option;
  }
  for (const std::string& option : listed) {
    EXPECT_NE(findOption(option), nullptr)
        << GetParam().name << " lists " << option << ", which tolvane-calc does not take";
  }
}

INSTANTIATE_TEST_SUITE_P(Lists, OptionLists,
                         ::testing::Values(ListCase{"help", helpItems, true},
                                           ListCase{"manual", manualItems, true},
                                           ListCase{"readme", readmeList, false}),
                         [](const auto& param) { return std::string(param.param.name); });

// Every option the help's text mentions, in its items or its prose, is taken.
TEST(OptionLists, HelpMentionsOnlyOptionsTaken) {
  for (const std::string& option : optionWords(helpText())) {
    EXPECT_NE(findOption(option), nullptr) << option;
  }
}

// The parser takes every option described (whatever it then says of the
// arguments, never "unknown option") and no other.
TEST(OptionLists, ParserTakesExactlyTheDescribedOptions) {
  for (const OptionDescription& option : optionDescriptions()) {
    const char* argv[] = {"tolvane-calc", option.name.c_str(), "1", "arc=1", "angle=1"};
    const Parsed<Command> command = parseCommandLine(5, argv, '.');
    if (!command) {
      EXPECT_NE(command.error().code, UsageCode::UnknownOption) << option.name;
    }
  }
  for (const char* unknown : {"--feets", "--ordinate", "--Feet", "--pi-", "--help-me"}) {
    const char* argv[] = {"tolvane-calc", unknown, "arc=1", "angle=1"};
    const Parsed<Command> command = parseCommandLine(4, argv, '.');
    ASSERT_FALSE(command) << unknown;
    EXPECT_EQ(command.error().code, UsageCode::UnknownOption) << unknown;
  }
}

struct WrapCase {
  const char* name;
  std::string text;
  std::size_t indent;
  const char* first;
  std::string wrapped;
};

inline void PrintTo(const WrapCase& c, std::ostream* os) {
  *os << c.name;
}

class HelpWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(HelpWrap, BreaksAtTheLastBlankThatFits) {
  const WrapCase& c = GetParam();
  EXPECT_EQ(wrapped(c.text, c.indent, c.first), c.wrapped);
}

// 79 columns at most: 13 of indent leave 66 for the text.
const std::string k66(66, 'a');
const std::string kIndent(13, ' ');
INSTANTIATE_TEST_SUITE_P(
    Cases, HelpWrap,
    ::testing::Values(WrapCase{"afterTheItemsName", "show this help", 13, "  --help",
                               "  --help     show this help\n"},
                      WrapCase{"fillsTheLastColumn", k66 + " b", 13, "",
                               kIndent + k66 + "\n" + kIndent + "b\n"},
                      // "°" is two bytes and one column: 63 letters, a blank and "°a" fill 66.
                      WrapCase{"countsCharactersNotBytes", std::string(63, 'a') + " °a", 13, "",
                               kIndent + std::string(63, 'a') + " °a\n"},
                      // A word too long for any line stands alone, whole.
                      WrapCase{"keepsALongWordWhole", "a " + std::string(90, 'b') + " c", 0, "",
                               "a\n" + std::string(90, 'b') + "\nc\n"},
                      WrapCase{"blanksRunTogether", "a   b", 2, "", "  a b\n"}),
    [](const auto& param) { return std::string(param.param.name); });

// Each known's NAME, made from its row's name, reads back as that known in
// any case.
TEST(KnownNames, EachReadsBackAsItsKnown) {
  const std::vector<std::string> expected = {"angle",    "arc",        "radius",
                                             "chord",    "versine",    "tangent",
                                             "external", "degree-arc", "degree-chord"};
  EXPECT_EQ(knownNames(), expected);
  for (Known known : kAllKnowns) {
    std::string upper = knownOnCommandLine(known);
    for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    EXPECT_EQ(knownNamed(knownOnCommandLine(known)), known) << knownName(known);
    EXPECT_EQ(knownNamed(upper), known) << upper;
  }
  EXPECT_EQ(knownNamed("degree"), std::nullopt);
  EXPECT_EQ(knownNamed("degree (arc)"), std::nullopt);
}

}  // namespace
}  // namespace tolvane::cli
