#include "cli/solve.h"

#include "solver/arithmetic_fault.h"
#include "solver/calculator.h"

namespace tolvane::cli {

SolveResult solveFromStart(const SolveRequest& request, char decimalMark, StringHost& host) {
  host.clear();
  Calculator calc(decimalMark);
  for (const KnownText& known : {request.first, request.second}) {
    calc.selection.tick(known.quantity, true);
    host.box(known.quantity).assign(known.text);
  }
  try {
    calc.Calc(host);
  } catch (const ArithmeticFault& fault) {
    return {SolveStatus::Fault, fault.what()};
  }
  return {host.messages().empty() ? SolveStatus::Ok : SolveStatus::Message, nullptr};
}

}  // namespace tolvane::cli
