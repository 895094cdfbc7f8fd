/*
 * Answers a stream of lines, each two NAME=VALUE fields with a tab between them. runBatch cuts the
 * bytes it reads into lines inside one fixed buffer and hands each to solveLine, or to usageLine
 * when the line has outgrown the buffer. solveLine picks between two solvers and appends its
 * answer to the text BlockWriter gathers, which goes to the sink when a block is full, when the
 * input has nothing ready, and at the end. A bad line gets its reason in the output and the
 * reading goes on; a failed read or write stops it.
 */
#include "cli/batch.h"

#include <cstring>
#include <memory>

#include "cli/layout_text.h"
#include "cli/result_text.h"
#include "cli/route_options.h"
#include "cli/route_run.h"
#include "cli/solve.h"

namespace tolvane::cli {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kOutputBlock = 1 << 16;
// Reads ask for at least this much, unless one line fills the buffer.
constexpr std::size_t kReadBlock = kBatchLineLimit / 2;

// Result lines are gathered and written a block at a time.
class BlockWriter {
 public:
  // Room for two blocks: the text passes kOutputBlock by no more than one line's answer before
  // writeIfFull empties it.
  explicit BlockWriter(ByteSink& sink) : sink_(sink) { text_.reserve(2 * kOutputBlock); }

  std::string& text() noexcept { return text_; }

  bool writeIfFull() { return text_.size() < kOutputBlock || flush(); }

  bool flushIfAny() { return text_.empty() || flush(); }

  // The text is dropped even when the write fails, so a failed block is not sent twice.
  bool flush() {
    const bool written = sink_.write(text_.data(), text_.size());
    text_.clear();
    return written;
  }

 private:
  ByteSink& sink_;
  std::string text_;
};

}  // namespace

void BatchSolver::solveLine(std::string_view line, std::string& out) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const std::size_t tab = line.find('\t');
  if (tab == std::string_view::npos) {
    usageLine("expected two fields NAME=VALUE separated by a tab", out);
    return;
  }
  const std::string_view first = line.substr(0, tab);
  const std::string_view second = line.substr(tab + 1);
  if (second.find('\t') != std::string_view::npos) {
    usageLine("more than two fields", out);
    return;
  }
  // The fields are parsed as a CurveRequest first, and once more as a SolveRequest where
  // takesCurveSolve declines the pair.
  const Parsed<CurveRequest> curve = parseCurveRequest(first, second, choice_);
  if (!curve) {
    usageLine(usageReason(curve.error()), out);
    return;
  }
  if (takesCurveSolve(*curve, {}, decimalMark_)) {
    appendCurveBatchLine(out, *curve,
                         {host_.feetInchesChosen(), decimalMark_, host_.precision(), degreeBase_},
                         curveData_);
    return;
  }
  const Parsed<SolveRequest> request = parseRequest(first, second);
  if (!request) {
    usageLine(usageReason(request.error()), out);
    return;
  }
  const SolveResult result = solveFromStart(*request, decimalMark_, host_);
  if (!curveData_) {
    appendBatchLine(out, result, host_);
  } else if (result.status != SolveStatus::Ok) {
    // A line with no result carries kNoCurveDataFields here, as usageLine's lines do when
    // curveData_ is set.
    appendBatchLine(out, result, host_, kNoCurveDataFields);
  } else {
    more_.clear();
    appendCurveDataFields(more_, result.store, result.given,
                          {host_.feetInchesChosen(), decimalMark_, host_.precision(), degreeBase_});
    appendBatchLine(out, result, host_, more_);
  }
}

void BatchSolver::usageLine(std::string_view reason, std::string& out) const {
  appendBatchUsageLine(out, reason, curveData_ ? kNoCurveDataFields : std::string_view());
}

BatchEnd runBatch(ByteSource& input, ByteSink& output, BatchSolver& solver) {
  BlockWriter writer(output);
  const std::unique_ptr<char[]> buffer(new char[kBatchLineLimit]);
  std::size_t lineStart = 0;  // the line not yet ended is buffer[lineStart, filled)
  std::size_t filled = 0;
  bool overlong = false;  // the line being read has outgrown the buffer and is skipped
  bool firstLine = true;

  const auto endLine = [&](std::string_view line) {
    // Some Windows editors begin a UTF-8 file with a byte order mark; it is
    // not part of the first name.
    if (firstLine && line.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
      line.remove_prefix(kByteOrderMark.size());
    }
    firstLine = false;
    if (overlong) {
      solver.usageLine("line too long", writer.text());
      overlong = false;
    } else {
      solver.solveLine(line, writer.text());
    }
    return writer.writeIfFull();
  };

  for (;;) {
    // Less than kReadBlock is free, so the unfinished line moves to the front. With nothing before
    // it to reclaim, a full buffer means the line is too long, and its bytes are dropped while the
    // reading goes on to its newline. Either way at least one byte is free for the read below, so
    // its 0 means the end of input and not a full buffer.
    if (kBatchLineLimit - filled < kReadBlock) {
      if (lineStart > 0) {
        std::memmove(buffer.get(), buffer.get() + lineStart, filled - lineStart);
        filled -= lineStart;
        lineStart = 0;
      } else if (filled == kBatchLineLimit) {
        overlong = true;
        filled = 0;
      }
    }
    // Whoever waits for these answers before writing more input gets them
    // now; bulk input is always ready and keeps its large blocks.
    if (!input.ready() && !writer.flushIfAny()) return BatchEnd::WriteFailed;
    const long count = input.read(buffer.get() + filled, kBatchLineLimit - filled);
    if (count < 0) {
      // The answers already made still go out; the line left unfinished gets none.
      writer.flush();
      return BatchEnd::ReadFailed;
    }
    if (count == 0) break;

    const char* const base = buffer.get();
    // The bytes before the new ones are known to hold no newline, so the search skips them.
    const char* scan = base + filled;
    filled += static_cast<std::size_t>(count);
    const char* const end = base + filled;
    while (const char* newline = static_cast<const char*>(
               std::memchr(scan, '\n', static_cast<std::size_t>(end - scan)))) {
      if (!endLine(std::string_view(base + lineStart,
                                    static_cast<std::size_t>(newline - base) - lineStart))) {
        return BatchEnd::WriteFailed;
      }
      lineStart = static_cast<std::size_t>(newline - base) + 1;
      scan = newline + 1;
    }
    if (lineStart == filled) lineStart = filled = 0;
  }
  // The last line may lack its newline. An overlong one is reported even when its dropped bytes
  // leave nothing in the buffer.
  if ((lineStart < filled || overlong) &&
      !endLine(std::string_view(buffer.get() + lineStart, filled - lineStart))) {
    return BatchEnd::WriteFailed;
  }
  return writer.flushIfAny() ? BatchEnd::AllRead : BatchEnd::WriteFailed;
}

}  // namespace tolvane::cli
