#include "cli/result_text.h"

#include <cstring>

#include "cli/quoted_text.h"

namespace tolvane::cli {

namespace {

constexpr std::size_t kNameColumns = 8;

std::string_view withoutLeadingBlanks(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string_view() : std::string_view(text).substr(first);
}

}  // namespace

void appendBoxLines(std::string& out, const StringHost& host) {
  for (Quantity q : kAllQuantities) {
    const char* name = quantityName(q);
    const std::size_t length = std::strlen(name);
    out.append(name, length);
    out.append(kNameColumns - length + 1, ' ');
    out += host.box(q);
    out += '\n';
  }
}

void appendFaultReport(std::string& out, const char* fault) {
  out += fault;
  out += '.';
}

void appendNotANumberWarning(std::string& out, const KnownText& known) {
  out += nameOnCommandLine(known.quantity);
  out += ' ';
  appendQuoted(out, known.text);
  out += " is not a number; read as 0";
}

void appendBatchLine(std::string& out, const SolveResult& result, const StringHost& host) {
  switch (result.status) {
    case SolveStatus::Ok:
    case SolveStatus::Message:
      out += result.status == SolveStatus::Ok ? "ok" : "message";
      for (Quantity q : kAllQuantities) {
        out += '\t';
        out += withoutLeadingBlanks(host.box(q));
      }
      out += '\t';
      out += host.messages();
      break;
    case SolveStatus::Fault:
      out += "fault\t\t\t\t\t\t";
      appendFaultReport(out, result.fault);
      break;
  }
  out += '\n';
}

void appendBatchUsageLine(std::string& out, std::string_view reason) {
  out += "usage\t\t\t\t\t\t";
  out += reason;
  out += '\n';
}

}  // namespace tolvane::cli
