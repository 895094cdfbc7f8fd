#include "numeric/result.h"

#include <gtest/gtest.h>

#include <string>

namespace tolvane {
namespace {

enum class Why { Empty, TooLong };

Result<int, Why> lengthOf(const std::string& text) {
  if (text.empty()) return fail(Why::Empty);
  if (text.size() > 3) return fail(Why::TooLong);
  return static_cast<int>(text.size());
}

TEST(Result, HoldsTheValueOrWhatWasWrong) {
  const Result<int, Why> three = lengthOf("abc");
  ASSERT_TRUE(three);
  EXPECT_EQ(*three, 3);
  const Result<int, Why> empty = lengthOf("");
  ASSERT_FALSE(empty);
  EXPECT_EQ(empty.error(), Why::Empty);
  EXPECT_EQ(lengthOf("abcd").error(), Why::TooLong);
}

TEST(Result, VoidIsSuccessUntilFailed) {
  const Result<void, std::string> done;
  EXPECT_TRUE(done.ok());
  // An error converts from what it can be made of: a message from its letters.
  const Result<void, std::string> refused = fail("no room");
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error(), "no room");
}

}  // namespace
}  // namespace tolvane
