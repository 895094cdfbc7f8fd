#pragma once

// How the results of a solve are written: the five boxes as the window shows
// them, or one tab-separated batch line.

#include <cstddef>
#include <string>
#include <string_view>

#include "calc/memory_host.h"
#include "cli/solve.h"
#include "cli/solve_request.h"
#include "numeric/real48.h"

namespace tolvane::cli {

inline constexpr std::size_t kBoxNameColumns = 8;

// Five lines, Angle to Versine, each the name in eight columns (or more, to
// line up with longer names below), a space and the box text as shown:
//   "Angle      90.00000\n" "Arc        10.00000\n" ... "Versine     1.86462\n"
void appendBoxLines(std::string& out, const MemoryHost& host,
                    std::size_t nameColumns = kBoxNameColumns);

// One such line: "Tangent" and "   6.36620" in 14 columns ->
//   "Tangent           6.36620\n"
void appendNamedLine(std::string& out, std::string_view name, std::string_view text,
                     std::size_t nameColumns);

// The messages the solve showed, joined by a space (a case shows at most one).
void appendMessages(std::string& out, const MemoryHost& host);

// The text of the fault report: "Floating point overflow.".
void appendFaultReport(std::string& out, const char* fault);

// The warning for a value that is not a number, without the program's name:
//   "arc \"abc\" is not a number; read as 0"
void appendNotANumberWarning(std::string& out, const KnownText& known);

// The warning for a feet-inches value read only in part, without the
// program's name: "arc \"2.5e-3\" is not feet-inches text; read as 0-3"
void appendPartlyReadWarning(std::string& out, const KnownText& known, Real48 length);

// One batch line: status word, the five box texts without their leading blanks,
// and the message or fault report, separated by tabs, then `more` as given (the
// fields that --more adds, each after its tab), ended by a newline:
//   "ok\t90.00000\t10.00000\t6.36620\t9.00316\t1.86462\t\n"
//   "fault\t\t\t\t\t\tFloating point overflow.\n"
void appendBatchLine(std::string& out, const SolveResult& result, const MemoryHost& host,
                     std::string_view more = {});

// The batch line of a line that names no solve: "usage", five empty fields,
// the reason and `more`.
void appendBatchUsageLine(std::string& out, std::string_view reason, std::string_view more = {});

}  // namespace tolvane::cli
