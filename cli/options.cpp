/*
 * Holds the table of command-line options with their help texts, looks names up in it, and wraps
 * text into columns. The table is built once, on the first call of optionDescriptions: the solve's
 * options, then the road's, each list taking in the layout tables of its own section. findOption
 * searches that same table, so whatever it finds also has a description. Several help texts take
 * their limits and choices from constants and choice functions, so those numbers follow the code.
 * wrapped uses no table and can be called on its own.
 */
#include "cli/options.h"

#include "calc/layout_table.h"
#include "cli/dxf_options.h"
#include "cli/picture_size.h"
#include "numeric/precision.h"

namespace tolvane::cli {

namespace {

// The separator goes in front of every item but the first, so a single item comes out bare and an
// empty list gives an empty text. The caller's last must bring its own spaces: {"2", "4", "8"}
// with " or " grows as "2", "2, 4", "2, 4 or 8", and two items have only last between them.
std::string joined(const std::vector<std::string>& items, const char* last) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += i + 1 == items.size() ? last : ", ";
    text += items[i];
  }
  return text;
}

// "Degree (arc)" -> "degree-arc": the row's name in lower case, its words
// joined by hyphens.
std::string commandLineName(const char* rowName) {
  std::string name;
  for (const char* c = rowName; *c != '\0'; ++c) {
    // Parentheses go without leaving a hyphen behind, so in "Degree (arc)" the space alone makes
    // the one hyphen. Each space makes its own, so two in a row would give two.
    if (*c == '(' || *c == ')') continue;
    if (*c == ' ') {
      name += '-';
    } else {
      // Only ASCII capitals are shifted, whatever the locale: 'D' is 68, and 68 - 65 + 97 = 100 is
      // 'd'. Other bytes pass unchanged. The arithmetic yields an int, hence the cast back to
      // char.
      name += static_cast<char>(*c >= 'A' && *c <= 'Z' ? *c - 'A' + 'a' : *c);
    }
  }
  return name;
}

// The tables' options, each where its section of the help lists it.
void addTableOptions(HelpSection section, std::vector<OptionDescription>& options) {
  // The options follow the order of layoutTables(), and a table added there reaches the help and
  // findOption with no change here.
  for (const TableDescription& table : layoutTables()) {
    // Two truth values are compared: the Road section keeps the tables that are on a road, any
    // other section those that are not. With one call for Solve and one for Road, each table is
    // listed exactly once.
    if (table.onRoad() != (section == HelpSection::Road)) continue;
    // The dashes are part of the stored name because findOption compares whole names, dashes
    // included.
    options.push_back(
        {std::string("--") + table.option, table.stepName, table.optionHelp, section});
  }
}

// The solve's options: the format, the precision, the curve data, the tables
// off a road, the picture, the batch and the three that stand alone.
std::vector<OptionDescription> solveOptions() {
  const HelpSection solve = HelpSection::Solve;
  // The order of the entries is the order in which optionDescriptions hands them out. The list is
  // made in three steps because the tables' options come from data and must land between --more
  // and --csv.
  std::vector<OptionDescription> options = {
      {"--feet", "", "read and show lengths as feet-inches text", solve},
      {"--decimals", "N",
       "write decimal texts with N decimals (0 to " + std::to_string(kMaxDecimals) +
           ") instead of " + std::to_string(kWindowDecimals) + ", and no digit past the " +
           std::to_string(kHeldDigits) +
           " significant ones a stored value holds (zeros in their places); angles in DMS keep "
           "hundredths of a second",
       solve},
      {"--fraction", "D",
       "with --feet, write lengths to 1/D inch (D is " + fractionChoices() + ") instead of 1/" +
           std::to_string(kWindowFraction) + ", halves going to the even step",
       solve},
      {"--more", "",
       "print the curve data after the five quantities: Tangent, External, Segment area, Sector "
       "area, Degree (arc), Degree (chord) and Angle (DMS), \"-\" where a value is not defined",
       solve},
  };
  // This appends to what is already there, so moving the call changes where the tables stand in
  // the list.
  addTableOptions(solve, options);
  // The limits come from the constants that layoutReason also quotes for a size out of range, so
  // the help and the error name the same range.
  const std::string side =
      std::to_string(kLeastPictureSide) + " to " + std::to_string(kMostPictureSide);
  // Adding at the end keeps the order written here. The bare "--" is an entry like the others, so
  // findOption finds it too, and it gets its line of description.
  options.insert(
      options.end(),
      {
          {"--csv", "", "print the table alone, as CSV (RFC 4180) with \".\" as the decimal mark",
           solve},
          {"--svg", "FILE",
           "also write the drawing of the solved arc to FILE as an SVG picture of 800 x 500: the "
           "arc to scale with its chord, radii, versine and centre, each labelled, as the "
           "window's Layout draws it (only when the run succeeds); FILE \"-\" is standard "
           "output, where the picture is written in place of the rows, and a file whose name "
           "begins with \"-\" is given as ./-name",
           solve},
          {"--size", "WxH",
           "with --svg, the picture's width and height in whole pixels, each from " + side +
               ", laid out as the window lays out its drawing",
           solve},
          {"--dxf", "FILE",
           "also write the curve to FILE as DXF (AutoCAD 2000) for CAD: the arc, its chord "
           "and radii on layer CURVE, the tangents on TANGENTS, each station's point on "
           "STATIONS and its name on LABELS, x the easting and y the northing with --pi-at, "
           "--pc-at or --through, else in the arc's own frame (the PC at 0,0, the back tangent "
           "up the y axis); the stations are the PC and PT, or every --interval; FILE \"-\" is "
           "standard output, in place of the rows",
           solve},
          {"--dxf-template", "FILE",
           "also write the full-size template's outline to FILE as DXF at 1:1, for a cutting "
           "machine: the arc and its chord on layer CURVE, a tick and a line up to the arc at "
           "each ordinate (every --ordinates STEP, else the Ordinates tab's step) on ORDINATES "
           "and their lengths on LABELS; FILE \"-\" is standard output",
           solve},
          {"--unit", "UNIT",
           "the unit of the lengths in the files for other tools (" + unitChoices() +
               "): --dxf-template takes " + unitChoicesOf("--dxf-template") +
               " (mm unless given, ft with --feet), --dxf, --landxml and --points " +
               unitChoicesOf("--dxf") + " (ft with --feet or 100-unit stations, else m)",
           solve},
          {"--batch", "",
           "solve each line of standard input, NAME=VALUE<tab>NAME=VALUE, and write one line "
           "for each: status (ok, message, fault or usage), Angle, Arc, Radius, Chord, Versine "
           "and the message, tab-separated, and with --more the seven values of curve data "
           "(empty fields unless ok); the lines so far are written whenever the input pauses",
           solve},
          {"--", "", "end the options: every argument after it is NAME=VALUE", solve},
          {"--help", "", "show this help", solve},
          {"--version", "", "show the version", solve},
      });
  return options;
}

// The road's options: the major arc, the station, the tables on a road and
// the PI's point with its direction.
std::vector<OptionDescription> roadOptions() {
  const HelpSection road = HelpSection::Road;
  // Built in the same three steps as the solve's list: these entries, then the tables on a road,
  // then the rest.
  std::vector<OptionDescription> options = {
      {"--major", "", "the arc above 180 degrees of a chord with a radius or a degree of curve",
       road},
      {"--pc", "STATION",
       "the station of the PC: 50+84.98 (100 units a station), 1+234.567 (1000 units) or a "
       "plain number; prints the curve data and the PI, PC and PT stations (PC = PI - "
       "Tangent, PT = PC + Arc), written as STATION is, in decimal even with --feet",
       road},
      {"--pi", "STATION", "the station of the PI instead", road},
      {"--degree-base", "LENGTH",
       "the length a degree of curve is measured on, for degree-arc and degree-chord and the "
       "curve data: 100 unless given (20 or 30 in metric practice); decimal even with --feet",
       road},
  };
  // The road's tables come after --degree-base and before --pi-at.
  addTableOptions(road, options);
  options.insert(
      options.end(),
      {
          {"--pi-at", "N,E",
           "the PI's northing and easting: adds the PC, PT, centre and mid-curve points, the "
           "back and forward bearings, and northing and easting to every station; needs "
           "--bearing and --turn",
           road},
          {"--bearing", "AZIMUTH",
           "the direction of travel on the back tangent, PC toward PI: an azimuth clockwise "
           "from north (45, 45°00'00\") or a quadrant bearing (N45°00'00\"E, S30dW)",
           road},
          {"--turn", "left|right", "the way the curve turns", road},
          {"--offset", "D[,D...]",
           "with --interval and --turn (or --ahead-bearing, --pt-at or --through, which give the "
           "turn), lines beside "
           "the curve (curb, edge of pavement) at "
           "offsets D, negative left and positive right of the direction of stationing, decimal "
           "even with --feet, each given once: adds for each D, after the other columns, the "
           "northing and easting of every station's point on that line (northing_D, easting_D), "
           "or without --pi-at the radius of the line's arc and the chord from its PC (radius_D, "
           "chord_D), staked out at the same deflections; an offset that reaches the centre is "
           "refused",
           road},
          {"--through", "N,E",
           "a point the curve passes through; given three times, in order along the curve, "
           "they fix it wholly: its PC at the first (--pc gives the first's station), its PT at "
           "the third, with the centre, bearings and points as --pi-at gives them; three on a "
           "line, or two the same, are refused, and it takes no NAME=VALUE, --pi, --pi-at, "
           "--bearing, --turn or --major",
           road},
          {"--ahead-bearing", "AZIMUTH",
           "the direction of travel on the ahead tangent, PI toward PT, written as --bearing "
           "is: with --bearing it gives the Angle and the turn (a --turn given must agree), so "
           "one NAME=VALUE of the other knowns completes the curve; --pi-at or --pc-at places "
           "it",
           road},
          {"--pc-at", "N,E",
           "the PC's northing and easting: places the curve from its PC as --pi-at does from "
           "its PI, with --bearing and --turn or --ahead-bearing",
           road},
          {"--compound", "",
           "start the next arc of a chain, turning the same way as the arc before it (a compound "
           "curve, joined at a PCC); each arc takes two NAME=VALUE of its own (no --major), and "
           "the chain takes --more, --pc, --interval, --pc-at, --bearing, --turn, --ordinates "
           "(from the chain's long chord), --csv and --svg, and --pi and --pi-at for two arcs "
           "turning the same way below 180 degrees together, its one PI; --turn is the first "
           "arc's",
           road},
          {"--reverse", "",
           "start the next arc of a chain, turning the other way (a reverse curve, joined at a "
           "PRC)",
           road},
          {"--pt-at", "N,E",
           "the PT's northing and easting: with --pc-at and --pi-at, and no NAME=VALUE, the "
           "three points give the Angle, the turn and the Tangent (the mean of PC-PI and PI-PT, "
           "which must agree to 0.001 or 1e-9 of their length)",
           road},
          {"--landxml", "FILE",
           "also write the curve as a LandXML 1.2 file to FILE, for surveying and design "
           "software: an alignment from the PC's station with the curve (rot, radius, length, "
           "chord, delta, tangent, external, midOrd, dirStart and dirEnd, its start, centre, "
           "end and PI), the tangents PC-PI and PI-PT as lines, and the points as CgPoints, "
           "each named by its station and coded PC, PT, CC (the centre) or the station; the "
           "points are every station of --interval (else the PC and the PT), the centre, and "
           "each --offset line's stations; numbers in the precision chosen, angles and "
           "directions in decimal degrees (directions counter-clockwise from north, as LandXML "
           "counts them); needs the curve's coordinates (--pi-at or --pc-at, or --through); "
           "FILE \"-\" is standard output, written in place of the rows; the date is now, or "
           "SOURCE_DATE_EPOCH",
           road},
          {"--points", "FILE",
           "also write the points --landxml lists to FILE as CSV for a data collector, a line "
           "each: point number, northing, easting, an empty elevation and the code as the "
           "description (PNEZD); needs the curve's coordinates, as --landxml does; FILE \"-\" "
           "is standard output",
           road},
          {"--points-order", "PNEZD|PENZD",
           "with --points, the order of the fields: PNEZD (the default) or PENZD, easting "
           "before northing",
           road},
          {"--first-point", "N",
           "with --points, the number of the first point, 1 unless given (1 to 999999999)", road},
      });
  return options;
}

// The columns a character of UTF-8 text takes: one for each but its
// continuation bytes.
std::size_t columnsOf(std::string_view text) noexcept {
  // For "45°" in UTF-8 the bytes are 34 35 C2 B0 in hex; B0 is a continuation byte, so the count
  // is 3 where size() gives 4. A character counts as one column however wide a terminal draws it.
  std::size_t columns = 0;
  for (char c : text) {
    // The top two bits of a continuation byte are 10, so masking with C0 leaves 80; ASCII and lead
    // bytes leave something else and are counted.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++columns;
  }
  return columns;
}

}  // namespace

// The list is a local static, filled on the first call and constant from then on. References to
// it, and pointers to its elements, therefore stay good until the program's statics are destroyed.
const std::vector<OptionDescription>& optionDescriptions() {
  static const std::vector<OptionDescription> options = [] {
    std::vector<OptionDescription> all = solveOptions();
    const std::vector<OptionDescription> road = roadOptions();
    // The road's options go after all of the solve's, so the two sections do not mix.
    all.insert(all.end(), road.begin(), road.end());
    return all;
  }();
  return options;
}

// The name must match in full, dashes and case included: "--feet" is found, "--fee" and "--Feet"
// are not. The caller must be ready for a null pointer, and a pointer that is returned belongs to
// the shared list and is not to be deleted.
const OptionDescription* findOption(std::string_view name) {
  for (const OptionDescription& option : optionDescriptions()) {
    // The loop variable is a reference into the static list; were it a copy, this address would
    // dangle after the return.
    if (option.name == name) return &option;
  }
  return nullptr;
}

std::string listWithOr(const std::vector<std::string>& items) {
  return joined(items, " or ");
}

std::string listWithAnd(const std::vector<std::string>& items) {
  return joined(items, " and ");
}

// The numbers keep the order of kInchFractions. The help of --fraction and the message for a
// refused fraction both use this text, so a new fraction shows up in both.
std::string fractionChoices() {
  std::vector<std::string> fractions;
  for (int fraction : kInchFractions) fractions.push_back(std::to_string(fraction));
  return listWithOr(fractions);
}

// Made once, like the option list, in the order of kAllKnowns, so names[i] belongs to the i-th
// known. The spelling is derived from the row's name, so renaming a row also changes what this
// list says.
const std::vector<std::string>& knownNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (Known known : kAllKnowns) all.push_back(commandLineName(knownName(known)));
    return all;
  }();
  return names;
}

// Lays text out after first, with continuation lines indented by indent spaces. For wrapped("read
// and show", 12, "  --feet"), first takes 8 columns, 4 spaces pad it to 12, and the words bring
// the column to 16, 20 and 25. Only spaces separate words, and the result always ends in a
// newline, even when text is empty.
std::string wrapped(std::string_view text, std::size_t indent, std::string_view first) {
  std::string out(first);
  // first must be no longer than indent: the subtraction is unsigned, so a longer one would wrap
  // to a huge count of spaces. Its length is taken in bytes, which equals columns for ASCII.
  out.append(indent - first.size(), ' ');
  std::size_t column = indent;
  bool lineEmpty = true;
  while (!text.empty()) {
    const std::size_t end = text.find(' ');
    const std::string_view word = text.substr(0, end);
    // With no space left, end is npos, and npos + 1 wraps to 0; substr(0) would then return the
    // same text and the loop would not end. An empty view ends it after this word.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // Leading spaces and runs of spaces give empty words; skipping them leaves single spaces
    // between words.
    if (word.empty()) continue;
    const std::size_t width = columnsOf(word);
    // The 1 is the space before the word. If the limit were 80, a word of 9 after column 70 would
    // fit exactly (70 + 1 + 9) and one of 10 would move down. A word too wide for any line is
    // still written, alone and unbroken, since an empty line is never broken again.
    if (!lineEmpty && column + 1 + width > kHelpColumns) {
      out += '\n';
      out.append(indent, ' ');
      column = indent;
      lineEmpty = true;
    }
    // The space is written only once a word is known to follow on the same line, so no wrapped
    // line ends in one.
    if (!lineEmpty) {
      out += ' ';
      ++column;
    }
    out += word;
    // width counts columns, not bytes, so a degree sign does not make a line break early.
    column += width;
    lineEmpty = false;
  }
  out += '\n';
  return out;
}

}  // namespace tolvane::cli
