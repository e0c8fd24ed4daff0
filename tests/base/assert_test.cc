#include <gtest/gtest.h>
#include <unistd.h>
#include <zorv/base/assert.h>

namespace {

TEST(Assert, NamesThePlaceOnStandardOutputAndAborts) {
  const auto fail = [] {
    dup2(STDERR_FILENO, STDOUT_FILENO);  // a death test sees only the error stream
    ZORV_ASSERT(1 + 1 == 3);
  };
  EXPECT_EXIT(fail(), testing::KilledBySignal(SIGABRT),
              R"(^\[[0-9]+ - 0x[0-9a-f]+\] assert_test.cc:[0-9]+: assertion failed)");
}

}  // namespace
