/*
 * Turns the outcome of a solve into text, each function adding to the end of a string the caller
 * owns, so that pieces can share a line. Batch lines are tab-separated: a status word, the boxes
 * in the order of kAllQuantities, then the messages or the reason. The caller's extra text comes
 * last, before the line end.
 */
#include "cli/result_text.h"

#include "cli/quoted_text.h"
#include "formats/feet_inches.h"
#include "formats/table_text.h"
#include "numeric/arithmetic_fault.h"

namespace tolvane::cli {

void appendBoxLines(std::string& out, const MemoryHost& host, std::size_t nameColumns) {
  for (Quantity q : kAllQuantities) appendNamedLine(out, quantityName(q), host.box(q), nameColumns);
}

void appendNamedLine(std::string& out, std::string_view name, std::string_view text,
                     std::size_t nameColumns) {
  out += name;
  // The subtraction is unsigned, so nameColumns must not be less than the name's length; 12
  // columns and a name of 9 give 4 blanks.
  out.append(nameColumns - name.size() + 1, ' ');
  out += text;
  out += '\n';
}

void appendMessages(std::string& out, const MemoryHost& host) {
  for (std::size_t i = 0; i < host.messages().size(); ++i) {
    if (i > 0) out += ' ';
    out += host.messages()[i];
  }
}

void appendFaultReport(std::string& out, const char* fault) {
  out += faultReport(fault);
}

void appendNotANumberWarning(std::string& out, const KnownText& known) {
  out += nameOnCommandLine(known.quantity);
  out += ' ';
  appendQuoted(out, known.text);
  out += " is not a number; read as 0";
}

void appendPartlyReadWarning(std::string& out, const KnownText& known, Real48 length) {
  out += nameOnCommandLine(known.quantity);
  out += ' ';
  appendQuoted(out, known.text);
  out += " is not feet-inches text; read as ";
  out += writeFeetInches(length);
}

void appendBatchLine(std::string& out, const SolveResult& result, const MemoryHost& host,
                     std::string_view more) {
  switch (result.status) {
    case SolveStatus::Ok:
    case SolveStatus::Message:
      out += result.status == SolveStatus::Ok ? "ok" : "message";
      for (Quantity q : kAllQuantities) {
        out += '\t';
        out += withoutLeadingBlanks(host.box(q));
      }
      out += '\t';
      appendMessages(out, host);
      break;
    case SolveStatus::Fault:
      // One tab before each of five boxes and one before the message, so the count must follow
      // kAllQuantities.
      out += "fault\t\t\t\t\t\t";
      appendFaultReport(out, result.fault);
      break;
  }
  // No tab is added before this text; it must bring its own.
  out += more;
  out += '\n';
}

void appendBatchUsageLine(std::string& out, std::string_view reason, std::string_view more) {
  out += "usage\t\t\t\t\t\t";
  out += reason;
  out += more;
  out += '\n';
}

}  // namespace tolvane::cli
