// The README's commands of tolvane-calc, run as a user would type them: each
// `$ tolvane-calc ...` line of a fenced block prints exactly the lines shown
// under it, and each command the numbered items give in backticks runs and
// succeeds. A change of output that leaves the README behind fails here.
//
// The lines under an example are standard error, then standard output, as a
// terminal shows them when the warning comes before the rows. A line
// "(the five rows as in N., then an empty line)" stands for the five lines
// shown under example N, then an empty line; any other line in parentheses
// is a fault, so the README says nothing this test cannot check.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "run_process.h"

namespace tolvane::cli::testing {
namespace {

std::string readmeText() {
  std::ifstream in(std::string(TOLVANE_SOURCE_DIR) + "/README.md");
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

// A command line of the README as the shell runs it: `tolvane-calc ARGS`,
// maybe fed by `printf FORMAT |`, maybe with `> FILE`, maybe with a comment.
struct ShellCommand {
  std::vector<std::string> args;  // tolvane-calc's, its own name left out
  std::string input;              // what printf writes into the pipe
  std::string outputFile;         // where `> FILE` sends standard output
  int number = 0;                 // N of a trailing "# N." comment
  std::string error;              // why the line cannot be run as written
};

// What printf writes for a format with no conversions: only the escapes the
// README's batch lines use are read, so no other one is taken for text.
bool printfOutput(const std::string& format, std::string& output) {
  static const std::map<char, char> kEscapes = {{'n', '\n'}, {'t', '\t'}, {'\\', '\\'}};
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == '%') {
      output += format[++i];
    } else if (format[i] == '%') {
      return false;
    } else if (format[i] == '\\') {
      const auto escape = i + 1 < format.size() ? kEscapes.find(format[i + 1]) : kEscapes.end();
      if (escape == kEscapes.end()) return false;
      output += escape->second;
      ++i;
    } else {
      output += format[i];
    }
  }
  return true;
}

// Splits `text` into words as the shell does for plain, "double-quoted" and
// 'single-quoted' words and any mix of them (NAME="VALUE"), with `|` and `>`
// as operators and `#` starting a comment. Anything that would need more of
// the shell (expansions, other operators, globs) is an error, not a guess.
ShellCommand parseShell(const std::string& text) {
  struct Token {
    std::string text;
    bool isOperator;
  };
  ShellCommand command;
  auto fail = [&command](std::string reason) {
    command.error = std::move(reason);
    return command;
  };
  std::vector<Token> tokens;
  std::string word;
  bool inWord = false;
  auto endWord = [&] {
    if (inWord) tokens.push_back({word, false});
    word.clear();
    inWord = false;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ' ' || c == '\t') {
      endWord();
    } else if (c == '#' && !inWord) {
      static const std::regex kNumber(R"(#\s*(\d+)\..*)");
      std::smatch match;
      const std::string comment = text.substr(i);
      if (std::regex_match(comment, match, kNumber)) command.number = std::stoi(match[1]);
      break;
    } else if (c == '|' || c == '>') {
      endWord();
      tokens.push_back({std::string(1, c), true});
    } else if (c == '\'') {
      const std::size_t close = text.find('\'', i + 1);
      if (close == std::string::npos) return fail("an unclosed quote");
      word += text.substr(i + 1, close - i - 1);
      inWord = true;
      i = close;
    } else if (c == '"') {
      inWord = true;
      for (++i; i < text.size() && text[i] != '"'; ++i) {
        if (text[i] == '$' || text[i] == '`') return fail("an expansion");
        if (text[i] == '\\' && i + 1 < text.size() &&
            std::string("\"\\$`").find(text[i + 1]) != std::string::npos) {
          ++i;
        }
        word += text[i];
      }
      if (i == text.size()) return fail("an unclosed quote");
    } else if (c == '\\' && i + 1 < text.size()) {
      word += text[++i];
      inWord = true;
    } else if (std::string("$`;&<()*?[{~").find(c) != std::string::npos) {
      return fail(std::string("'") + c + "', which needs more of the shell");
    } else {
      word += c;
      inWord = true;
    }
  }
  endWord();

  // printf FORMAT | tolvane-calc ARGS [> FILE], or tolvane-calc ARGS [> FILE]
  std::size_t next = 0;
  if (tokens.size() >= 3 && tokens[0].text == "printf" && !tokens[0].isOperator) {
    if (tokens[1].isOperator || !tokens[2].isOperator || tokens[2].text != "|") {
      return fail("printf with other than one format");
    }
    if (!printfOutput(tokens[1].text, command.input)) {
      return fail("a printf format with other than \\n, \\t, \\\\ and %%");
    }
    next = 3;
  }
  if (next >= tokens.size() || tokens[next].isOperator || tokens[next].text != "tolvane-calc") {
    return fail("no tolvane-calc to run");
  }
  for (++next; next < tokens.size(); ++next) {
    if (!tokens[next].isOperator) {
      command.args.push_back(tokens[next].text);
    } else if (tokens[next].text == ">" && next + 2 == tokens.size() &&
               !tokens[next + 1].isOperator) {
      command.outputFile = tokens[++next].text;
    } else {
      return fail("a '" + tokens[next].text + "' the test does not follow");
    }
  }
  return command;
}

// A `$ ` line of a fenced block that runs tolvane-calc, and the lines under it.
struct Example {
  std::size_t line;  // in the README, from 1
  std::string text;  // after "$ "
  std::vector<std::string> shown;
};

// A numbered item of the section that holds the examples, its lines joined
// as Markdown joins them, and the commands in its backticks.
struct Item {
  std::size_t line;
  int number;
  std::vector<std::string> commands;   // spans that run tolvane-calc
  std::vector<std::string> additions;  // spans of options "--..." to add to its first
};

bool runsCalc(const std::string& text) {
  return text.rfind("tolvane-calc", 0) == 0 || text.rfind("printf ", 0) == 0;
}

struct Readme {
  std::vector<Example> examples;
  std::vector<Item> items;
};

Readme readmeCommands(const std::string& text) {
  Readme readme;
  const std::vector<std::string> lines = linesOf(text);
  bool inFence = false;
  bool inExample = false;
  // Headings, outside the fenced blocks, bound the section of the examples.
  auto isHeading = [&](std::size_t i) { return !inFence && lines[i].rfind("#", 0) == 0; };
  std::size_t heading = 0;
  std::optional<std::size_t> section;  // the heading before the first example
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (isHeading(i)) heading = i;
    if (line.rfind("```", 0) == 0) {
      inFence = !inFence;
      inExample = false;
    } else if (inFence && line.rfind("$ ", 0) == 0) {
      inExample = runsCalc(line.substr(2));
      if (inExample) readme.examples.push_back({i + 1, line.substr(2), {}});
      if (inExample && !section) section = heading;
    } else if (inExample) {
      readme.examples.back().shown.push_back(line);
    }
  }
  if (!section) return readme;

  static const std::regex kItem(R"((\d+)\. (.*))");
  static const std::regex kSpan("`([^`]*)`");
  inFence = false;
  for (std::size_t i = *section + 1; i < lines.size() && !isHeading(i); ++i) {
    if (lines[i].rfind("```", 0) == 0) inFence = !inFence;
    std::smatch match;
    if (inFence || !std::regex_match(lines[i], match, kItem)) continue;
    Item item{i + 1, std::stoi(match[1]), {}, {}};
    std::string joined = match[2];
    // Its lines go on, indented, to a blank line or the next item.
    for (; i + 1 < lines.size() && lines[i + 1].rfind(" ", 0) == 0 &&
           lines[i + 1].find_first_not_of(' ') != std::string::npos;
         ++i) {
      joined += " " + lines[i + 1].substr(lines[i + 1].find_first_not_of(' '));
    }
    for (std::sregex_iterator it(joined.begin(), joined.end(), kSpan), end; it != end; ++it) {
      const std::string span = (*it)[1];
      if (runsCalc(span)) item.commands.push_back(span);
      if (span.rfind("--", 0) == 0) item.additions.push_back(span);
    }
    readme.items.push_back(item);
  }
  return readme;
}

// A fresh folder to run in, so that the files commands write go nowhere else.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    char name[] = "/tmp/tolvane-readme-XXXXXX";
    if (mkdtemp(name) == nullptr) throw std::runtime_error("mkdtemp failed");
    folder_ = name;
    before_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
  }
  ~TemporaryFolder() {
    std::filesystem::current_path(before_);
    std::filesystem::remove_all(folder_);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

 private:
  std::filesystem::path folder_;
  std::filesystem::path before_;
};

struct Ran {
  ProcessResult result;
  std::string file;  // what `> FILE` received
};

Ran runShell(const ShellCommand& command) {
  const TemporaryFolder folder;
  ProcessRun run{command.args, command.input};
  if (!command.outputFile.empty()) {
    std::ofstream{command.outputFile};  // the shell makes it before the program runs
    run.stdoutFile = command.outputFile;
  }
  Ran ran{runCalc(run), {}};
  if (!command.outputFile.empty()) {
    std::ifstream in(command.outputFile);
    std::ostringstream text;
    text << in.rdbuf();
    ran.file = text.str();
  }
  return ran;
}

std::string joinedLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// What is wrong with the fenced examples of `text`: a line each, none when
// every one prints what is shown under it.
std::vector<std::string> exampleFaults(const std::string& text) {
  static const std::regex kSameRows(R"(\(the five rows as in (\d+)\.(, then an empty line)?\))");
  std::vector<std::string> faults;
  std::map<int, std::vector<std::string>> shownByNumber;
  for (const Example& example : readmeCommands(text).examples) {
    const std::string where = "README.md:" + std::to_string(example.line) + ": $ " + example.text;
    const ShellCommand command = parseShell(example.text);
    if (!command.error.empty()) {
      faults.push_back(where + ": cannot run " + command.error);
      continue;
    }
    std::vector<std::string> expected;
    const std::size_t faultsBefore = faults.size();
    for (const std::string& line : example.shown) {
      std::smatch match;
      if (std::regex_match(line, match, kSameRows)) {
        const auto earlier = shownByNumber.find(std::stoi(match[1]));
        if (earlier == shownByNumber.end() || earlier->second.size() != 5) {
          faults.push_back(where + ": \"" + line + "\" names no example of five rows before it");
          continue;
        }
        expected.insert(expected.end(), earlier->second.begin(), earlier->second.end());
        if (match[2].matched) expected.emplace_back();
      } else if (line.rfind("(", 0) == 0) {
        faults.push_back(where + ": \"" + line + "\" says what the test cannot check");
      } else {
        expected.push_back(line);
      }
    }
    if (faults.size() != faultsBefore) continue;
    if (command.number != 0) shownByNumber[command.number] = expected;
    const Ran ran = runShell(command);
    const std::string printed = ran.result.err + ran.result.out;
    if (ran.result.status != 0) {
      faults.push_back(where + ": exit status " + std::to_string(ran.result.status));
    }
    if (printed != joinedLines(expected)) {
      faults.push_back(where + ": shows\n" + joinedLines(expected) + "but prints\n" + printed);
    }
  }
  return faults;
}

// What is wrong with the numbered items' commands: each must run with
// status 0 and nothing on standard error, an option an item adds to its
// first command too, and a command sending its output to a file must write it.
std::vector<std::string> itemFaults(const std::string& text) {
  std::vector<std::string> faults;
  for (const Item& item : readmeCommands(text).items) {
    const std::string where = "README.md:" + std::to_string(item.line) + ": ";
    std::vector<std::pair<std::string, ShellCommand>> commands;
    for (const std::string& span : item.commands) commands.emplace_back(span, parseShell(span));
    if (!item.additions.empty() && commands.empty()) {
      faults.push_back(where + "options to add, but no command to add them to");
    }
    for (const std::string& addition : item.additions) {
      if (commands.empty()) break;
      const ShellCommand added = parseShell("tolvane-calc " + addition);
      auto with = commands.front();
      with.first += " with " + addition;
      with.second.args.insert(with.second.args.end(), added.args.begin(), added.args.end());
      with.second.error += added.error;
      commands.push_back(with);
    }
    for (const auto& [span, command] : commands) {
      const std::string named = where + "`" + span + "`";
      if (!command.error.empty()) {
        faults.push_back(named + ": cannot run " + command.error);
        continue;
      }
      const Ran ran = runShell(command);
      if (ran.result.status != 0 || !ran.result.err.empty()) {
        faults.push_back(named + ": exit status " + std::to_string(ran.result.status) + ", " +
                         ran.result.err);
      }
      if (!command.outputFile.empty() && ran.file.empty()) {
        faults.push_back(named + ": writes nothing to " + command.outputFile);
      }
    }
  }
  return faults;
}

TEST(ReadmeExamples, PrintWhatTheReadmeShows) {
  const std::string readme = readmeText();
  ASSERT_FALSE(readmeCommands(readme).examples.empty()) << "no $ tolvane-calc line found";
  for (const std::string& fault : exampleFaults(readme)) ADD_FAILURE() << fault;
}

TEST(ReadmeExamples, NumberedCommandsSucceed) {
  const std::string readme = readmeText();
  ASSERT_FALSE(readmeCommands(readme).items.empty()) << "no numbered item found";
  for (const std::string& fault : itemFaults(readme)) ADD_FAILURE() << fault;
}

// The examples and then the items count on from 1 with no gap, so none is
// missed, and each item gives a command.
TEST(ReadmeExamples, NumberEveryCommandInOrder) {
  const Readme readme = readmeCommands(readmeText());
  int expected = 1;
  for (const Example& example : readme.examples) {
    EXPECT_EQ(parseShell(example.text).number, expected++) << "README.md:" << example.line;
  }
  for (const Item& item : readme.items) {
    EXPECT_EQ(item.number, expected++) << "README.md:" << item.line;
    EXPECT_FALSE(item.commands.empty()) << "README.md:" << item.line << ": no command";
  }
}

// The item with --more promises "the seven rows of curve data after the
// five (Tangent, External, the areas, the degrees of curve, the DMS angle)".
TEST(ReadmeExamples, MoreGivesSevenRowsAfterTheFive) {
  int found = 0;
  for (const Item& item : readmeCommands(readmeText()).items) {
    for (const std::string& span : item.commands) {
      const ShellCommand command = parseShell(span);
      if (std::find(command.args.begin(), command.args.end(), "--more") == command.args.end()) {
        continue;
      }
      ++found;
      const std::vector<std::string> rows = linesOf(runShell(command).result.out);
      std::vector<std::string> names;
      for (const std::string& row : rows) names.push_back(row.substr(0, row.find("  ")));
      std::vector<std::string> expected = {"Angle", "Arc", "Radius", "Chord", "Versine"};
      const std::vector<std::string> seven = {"Tangent",     "External",     "Segment area",
                                              "Sector area", "Degree (arc)", "Degree (chord)",
                                              "Angle (DMS)"};
      expected.insert(expected.end(), seven.begin(), seven.end());
      EXPECT_EQ(names, expected) << "README.md:" << item.line << ": " << span;
    }
  }
  EXPECT_EQ(found, 1);
}

// The checks themselves, on small READMEs: each fault of the kind users met
// is found, and what is right passes.
struct FixtureCase {
  const char* name;
  std::string readme;
  std::vector<std::string> (*faults)(const std::string&);
  std::string fault;  // a piece of the one fault expected, or empty for none
};

inline void PrintTo(const FixtureCase& c, std::ostream* os) {
  *os << c.name;
}

class ReadmeFixtures : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(ReadmeFixtures, FindTheFault) {
  const FixtureCase& c = GetParam();
  const std::vector<std::string> faults = c.faults(c.readme);
  if (c.fault.empty()) {
    EXPECT_TRUE(faults.empty()) << (faults.empty() ? "" : faults.front());
  } else {
    ASSERT_EQ(faults.size(), 1u) << (faults.empty() ? "none" : faults.back());
    EXPECT_NE(faults.front().find(c.fault), std::string::npos) << faults.front();
  }
}

// Example 1's rows, as tolvane-calc arc=10 angle=90 prints them.
const std::string kRows =
    "Angle      90.00000\nArc        10.00000\nRadius      6.36620\n"
    "Chord       9.00316\nVersine     1.86462\n";
const std::string kExample1 =
    "## Commands\n\n```\n$ tolvane-calc arc=10 angle=90  # 1. solve\n" + kRows;
const std::string kWarning = "tolvane-calc: arc \"abc\" is not a number; read as 0\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadmeFixtures,
    ::testing::Values(
        FixtureCase{"rowsAsPrinted", kExample1 + "```\n", exampleFaults, ""},
        // Example 1 with one digit of the Radius wrong.
        FixtureCase{"aWrongDigit",
                    "```\n$ tolvane-calc arc=10 angle=90\nAngle      90.00000\n"
                    "Arc        10.00000\nRadius      6.36621\nChord       9.00316\n"
                    "Versine     1.86462\n```\n",
                    exampleFaults, "Radius      6.36621"},
        // The warning alone, as the README once showed it.
        FixtureCase{"theWarningWithoutItsRows",
                    "```\n$ tolvane-calc arc=abc radius=10\n" + kWarning + "```\n", exampleFaults,
                    "but prints\n" + kWarning + "Angle       0.00000\n"},
        FixtureCase{"theWarningBeforeTheRows",
                    "```\n$ tolvane-calc arc=\"abc\" 'radius'=10\n" + kWarning +
                        "Angle       0.00000\nArc         0.00000\nRadius     10.00000\n"
                        "Chord       0.00000\nVersine     0.00000\n```\n",
                    exampleFaults, ""},
        FixtureCase{"rowsAsInAnEarlierExample",
                    kExample1 + "$ tolvane-calc --ordinates 5 arc=10 angle=90  # 2. ordinates\n"
                                "(the five rows as in 1., then an empty line)\n offset  ordinate\n"
                                "0.00000   0.00000\n5.00000   1.84508\n9.00316   0.00000\n```\n",
                    exampleFaults, ""},
        FixtureCase{"rowsAsInNoExample",
                    kExample1 + "$ tolvane-calc --more arc=10 angle=90\n"
                                "(the five rows as in 2.)\n```\n",
                    exampleFaults, "names no example"},
        FixtureCase{"aNoteTheTestCannotCheck", kExample1 + "(and so on)\n```\n", exampleFaults,
                    "cannot check"},
        FixtureCase{"aBatchFedByPrintf",
                    "```\n$ printf 'arc=10\\tangle=90\\n' | tolvane-calc --batch\n"
                    "ok\t90.00000\t10.00000\t6.36620\t9.00316\t1.86462\t\n```\n",
                    exampleFaults, ""},
        FixtureCase{"anExpansion", "```\n$ tolvane-calc arc=$ARC angle=90\n```\n", exampleFaults,
                    "cannot run '$'"},
        // "..." stands for knowns the reader fills in; it is no argument.
        FixtureCase{"aCommandWithAGap",
                    kExample1 + "```\n\n2. `tolvane-calc --feet --fraction\n"
                                "   16 ...`: another fraction of an inch.\n",
                    itemFaults, "exit status 64"},
        FixtureCase{"anOptionToAdd",
                    kExample1 + "```\n\n2. `tolvane-calc --svg arc.svg arc=10 angle=90`\n"
                                "   (`--size 0x750` for another size).\n",
                    itemFaults, "with --size 0x750`: exit status 64"},
        FixtureCase{"outputToAFile",
                    kExample1 + "```\n\n2. `tolvane-calc --stakeout 2.5 --csv arc=10 angle=90 >"
                                " stakeout.csv`: the table as CSV.\n",
                    itemFaults, ""}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace tolvane::cli::testing
