#include "cli/batch.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "cli/memory_stream.h"

namespace tolvane::cli {
namespace {

constexpr const char* kArcAngleResult = "ok\t90.00000\t10.00000\t6.36620\t9.00316\t1.86462\t\n";
constexpr const char* kNoTab =
    "usage\t\t\t\t\t\texpected two fields NAME=VALUE separated by a tab\n";
constexpr const char* kTooLong = "usage\t\t\t\t\t\tline too long\n";

std::string runInMemory(const std::string& input, std::size_t chunk) {
  StringSource source(input, chunk);
  StringSink sink;
  BatchSolver solver(false, '.');
  EXPECT_EQ(runBatch(source, sink, solver), BatchEnd::AllRead);
  return sink.text;
}

TEST(Batch, GivesTheSameLinesHoweverTheInputArrives) {
  // A byte order mark at the start, a CR before the newline, an empty line
  // and a last line without a newline.
  const std::string input =
      "\xEF\xBB\xBF"
      "arc=10\tangle=90\r\n\nchord=9\tangle=45\n\narc=10\tangle=90";
  const std::string expected = std::string(kArcAngleResult) + kNoTab +
                               "ok\t45.00000\t9.23555\t11.75907\t9.00000\t0.89511\t\n" + kNoTab +
                               kArcAngleResult;
  for (std::size_t chunk : {std::size_t{1}, std::size_t{2}, std::size_t{7}, std::string::npos}) {
    EXPECT_EQ(runInMemory(input, chunk), expected) << "chunk " << chunk;
  }
}

// Only the input's first line may begin with the mark; elsewhere it is part
// of the name.
TEST(Batch, SkipsAByteOrderMarkAtTheStartOnly) {
  EXPECT_EQ(runInMemory("\xEF\xBB\xBF\n\xEF\xBB\xBF"
                        "arc=10\tangle=90\n",
                        std::string::npos),
            std::string(kNoTab) +
                "usage\t\t\t\t\t\tunknown name \"\\u{FEFF}arc\" (names: angle, arc, radius, "
                "chord, versine, tangent, external, degree-arc, degree-chord)\n");
}

TEST(Batch, SkipsALineTooLongToHoldAndGoesOn) {
  // 131072 bytes with its newline is the longest line read; one byte more is
  // too long.
  const std::string longest = "arc=10\tangle=90" + std::string(131071 - 15, ' ');
  const std::string tooLong(131072, 'x');
  // The longest line is read; its angle value is far longer than a box holds.
  const std::string longestResult =
      "usage\t\t\t\t\t\tthe angle value is 131058 characters long; a box holds at most 255\n";
  for (std::size_t chunk : {std::size_t{1000}, std::string::npos}) {
    EXPECT_EQ(
        runInMemory(longest + "\n" + tooLong + "\narc=10\tangle=90\n" + tooLong + tooLong, chunk),
        longestResult + kTooLong + kArcAngleResult + kTooLong)
        << "chunk " << chunk;
  }
}

// Hands out its bursts one a read; after a burst marked as a pause, nothing
// more is ready until the next read, as when a writer waits for the answers.
class PausingSource : public ByteSource {
 public:
  struct Burst {
    std::string text;
    bool pause;
  };
  explicit PausingSource(std::vector<Burst> bursts) : bursts_(std::move(bursts)) {}

  long read(char* buffer, std::size_t size) override {
    paused_ = false;
    if (next_ == bursts_.size()) return 0;
    const Burst& burst = bursts_[next_++];
    const std::size_t count = burst.text.copy(buffer, size);
    paused_ = burst.pause;
    return static_cast<long>(count);
  }
  bool ready() override { return !paused_; }

 private:
  std::vector<Burst> bursts_;
  std::size_t next_ = 0;
  bool paused_ = false;
};

class WriteRecordingSink : public ByteSink {
 public:
  bool write(const char* data, std::size_t size) override {
    writes.emplace_back(data, size);
    return true;
  }
  std::vector<std::string> writes;
};

TEST(Batch, WritesTheAnswersSoFarWhenTheInputPauses) {
  const std::string chordAngle = "ok\t45.00000\t9.23555\t11.75907\t9.00000\t0.89511\t\n";
  std::string bulk;
  for (int i = 0; i < 1000; ++i) bulk += "arc=10\tangle=90\n";
  // A pause after a partial line answers the whole lines before it; input
  // that is always ready is answered in large blocks (50 bytes a line).
  PausingSource source(
      {{"arc=10\tangle=90\nchord=9\tan", true}, {"gle=45\n", true}, {bulk, false}});
  WriteRecordingSink sink;
  BatchSolver solver(false, '.');
  EXPECT_EQ(runBatch(source, sink, solver), BatchEnd::AllRead);
  ASSERT_EQ(sink.writes.size(), 3u);
  EXPECT_EQ(sink.writes[0], kArcAngleResult);
  EXPECT_EQ(sink.writes[1], chordAngle);
  std::string bulkAnswers;
  for (int i = 0; i < 1000; ++i) bulkAnswers += kArcAngleResult;
  EXPECT_TRUE(sink.writes[2] == bulkAnswers) << sink.writes[2].size() << " bytes";
}

class FailingSource : public ByteSource {
 public:
  long read(char* buffer, std::size_t size) override {
    if (given_) return -1;
    given_ = true;
    const std::string line = "arc=10\tangle=90\n";
    line.copy(buffer, size);
    return static_cast<long>(line.size());
  }

 private:
  bool given_ = false;
};

TEST(Batch, AReadErrorEndsItAfterTheLinesRead) {
  FailingSource source;
  StringSink sink;
  BatchSolver solver(false, '.');
  EXPECT_EQ(runBatch(source, sink, solver), BatchEnd::ReadFailed);
  EXPECT_EQ(sink.text, kArcAngleResult);
}

}  // namespace
}  // namespace tolvane::cli
