#include "cli/batch.h"

#include <gtest/gtest.h>

#include <string>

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
  // A CR before the newline, an empty line and a last line without a newline.
  const std::string input = "arc=10\tangle=90\r\n\nchord=9\tangle=45\n\narc=10\tangle=90";
  const std::string expected = std::string(kArcAngleResult) + kNoTab +
                               "ok\t45.00000\t9.23555\t11.75907\t9.00000\t0.89511\t\n" + kNoTab +
                               kArcAngleResult;
  for (std::size_t chunk : {std::size_t{1}, std::size_t{2}, std::size_t{7}, std::string::npos}) {
    EXPECT_EQ(runInMemory(input, chunk), expected) << "chunk " << chunk;
  }
}

TEST(Batch, SkipsALineTooLongToHoldAndGoesOn) {
  const std::string longest = "arc=10\tangle=90" + std::string(kBatchLineLimit - 16, ' ');
  const std::string tooLong(kBatchLineLimit, 'x');
  // The longest line is read (its angle box, cut to 255 characters, reads as 0).
  const std::string longestResult =
      "message\t0.00000\t10.00000\t0.00000\t0.00000\t0.00000\tInput a valid Arc and Angle.\n";
  for (std::size_t chunk : {std::size_t{1000}, std::string::npos}) {
    EXPECT_EQ(
        runInMemory(longest + "\n" + tooLong + "\narc=10\tangle=90\n" + tooLong + tooLong, chunk),
        longestResult + kTooLong + kArcAngleResult + kTooLong)
        << "chunk " << chunk;
  }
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
