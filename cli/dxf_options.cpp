/*
 * Reads and checks --dxf, --dxf-template and --unit, and words the lists of units and the refusal
 * to draw. withDxfOption takes one option at a time and keeps only a pointer to its argument, so
 * the arguments must outlive the options. checkDxfOptions has to come after the last of them,
 * because whether a unit fits depends on which files were asked for. Both hand back either the
 * updated copy or a UsageError. One table of units serves the check and the lists, so they agree
 * on what is accepted.
 */
#include "cli/dxf_options.h"

#include <string>
#include <vector>

#include "cli/options.h"

namespace tolvane::cli {

namespace {

// Every unit --unit takes, and what each means to the template and to the
// curve; nothing where a file does not take it.
struct UnitChoice {
  const char* symbol;
  std::optional<DxfUnit> templateUnit;
  std::optional<LengthUnit> curveUnit;
};

// Built on the first call and not changed afterwards, so pointers to its entries stay good until
// the program ends.
const std::vector<UnitChoice>& unitTable() {
  static const std::vector<UnitChoice> units = [] {
    std::vector<UnitChoice> all;
    for (const FullSizeUnit unit : kFullSizeUnits) {
      std::optional<LengthUnit> curve;
      if (unit == FullSizeUnit::Metre) curve = LengthUnit::Metre;
      if (unit == FullSizeUnit::Foot) curve = LengthUnit::Foot;
      all.push_back({unitSymbol(unit), unit, curve});
    }
    // Only the curve takes this one: usft with --dxf-template ends in UnitNotTaken.
    all.push_back({"usft", std::nullopt, LengthUnit::UsSurveyFoot});
    return all;
  }();
  return units;
}

// Null when no symbol matches exactly, letter case included.
const UnitChoice* unitChoice(std::string_view symbol) {
  for (const UnitChoice& choice : unitTable()) {
    if (symbol == choice.symbol) return &choice;
  }
  return nullptr;
}

// The FILE of --dxf or --dxf-template, where `file` keeps it.
Parsed<const char*> fileOf(const char* file, std::string_view option, const char* argument) {
  if (argument == nullptr || *argument == '\0') {
    return fail(UsageError{UsageCode::FileOptionNeedsFile, std::string(option)});
  }
  if (file != nullptr) return fail(UsageError{UsageCode::FileOptionTwice, std::string(option)});
  // Most likely an option that left it without its FILE; "./-name" names
  // such a file.
  if (argument[0] == '-' && argument[1] != '\0') {
    UsageError error{UsageCode::FileLikeOption, argument};
    error.option = std::string(option);
    return fail(std::move(error));
  }
  // A lone "-" comes through as a FILE; "-x" does not.
  return argument;
}

}  // namespace

bool isDxfOption(std::string_view option) noexcept {
  return option == "--dxf" || option == "--dxf-template" || option == "--unit";
}

Parsed<DxfOptions> withDxfOption(DxfOptions options, std::string_view option,
                                 const char* argument) {
  if (option == "--dxf" || option == "--dxf-template") {
    // A reference to the field itself, so fileOf can see whether the option was given before and
    // the assignment below fills the right one.
    const char*& file = option == "--dxf" ? options.curveFile : options.templateFile;
    const Parsed<const char*> named = fileOf(file, option, argument);
    if (!named) return fail(named.error());
    file = *named;
    return options;
  }
  if (argument == nullptr || *argument == '\0') {
    return fail(UsageError{UsageCode::FileOptionNeedsFile, std::string(option)});
  }
  if (options.unitText != nullptr) {
    return fail(UsageError{UsageCode::FileOptionTwice, std::string(option)});
  }
  options.unitText = argument;
  return options;
}

// `curveFile` is the name of another option whose file takes the curve's unit, or null, and not a
// path: it goes into the error as the option's name. Without --unit the units stay as they came
// in.
Parsed<DxfOptions> checkDxfOptions(DxfOptions options, bool batch, const char* curveFile) {
  for (const auto& [file, name] :
       {std::pair{options.curveFile, "--dxf"}, std::pair{options.templateFile, "--dxf-template"},
        std::pair{options.unitText, "--unit"}}) {
    if (batch && file != nullptr) return fail(UsageError{UsageCode::NotInBatch, name});
  }
  if (options.unitText == nullptr) return options;
  if (!options.any() && curveFile == nullptr) return fail(UsageError{UsageCode::UnitNeedsFile});
  const UnitChoice* choice = unitChoice(options.unitText);
  if (choice == nullptr) return fail(UsageError{UsageCode::NotAUnit, options.unitText});
  // With both files the unit must suit each, and the template is checked first: usft given with
  // --dxf and --dxf-template is refused for the template.
  if (options.templateFile != nullptr) {
    if (!choice->templateUnit) {
      UsageError error{UsageCode::UnitNotTaken, options.unitText};
      error.option = "--dxf-template";
      return fail(std::move(error));
    }
    options.templateUnit = *choice->templateUnit;
  }
  if (options.curveFile != nullptr || curveFile != nullptr) {
    if (!choice->curveUnit) {
      UsageError error{UsageCode::UnitNotTaken, options.unitText};
      error.option = options.curveFile != nullptr ? "--dxf" : curveFile;
      return fail(std::move(error));
    }
    options.curveUnit = *choice->curveUnit;
  }
  return options;
}

std::string unitChoices() {
  std::vector<std::string> symbols;
  for (const UnitChoice& choice : unitTable()) symbols.emplace_back(choice.symbol);
  return listWithOr(symbols);
}

// Every option but --dxf-template gets the curve's units.
std::string unitChoicesOf(std::string_view option) {
  const bool curve = option != "--dxf-template";
  std::vector<std::string> symbols;
  for (const UnitChoice& choice : unitTable()) {
    if (curve ? choice.curveUnit.has_value() : choice.templateUnit.has_value()) {
      symbols.emplace_back(choice.symbol);
    }
  }
  return listWithOr(symbols);
}

std::string dxfRefusalReason(DxfRefusal refusal) {
  switch (refusal) {
    case DxfRefusal::NothingToDraw:
      break;
  }
  return "there is no arc to draw: it has neither chord nor versine";
}

}  // namespace tolvane::cli
