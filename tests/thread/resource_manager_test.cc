/*
 * Checks the limits of the resource manager and its count of open connections, replaying strings
 * of steps on a fresh manager for each case.
 */
#include <gtest/gtest.h>
#include <zorv/thread/resource_manager.h>

#include <string>

namespace {

TEST(ResourceManager, CountsOpenConnectionsAgainstTheLimit) {
  ZORV::ResourceManager manager;
  EXPECT_EQ(manager.connection_limit(), 10u);
  EXPECT_EQ(manager.request_limit(), 10u);
  EXPECT_EQ(manager.request_limit(4), 4u);
  EXPECT_EQ(manager.request_limit(), 4u);

  // Each step acquires (a) or releases (r) one connection; the answers of the acquisitions follow.
  struct Case {
    unsigned long limit;
    std::string steps;
    std::string granted;
  };
  // With limit 2, the third acquisition is refused and not counted, so one release makes room for
  // exactly one more: y, y, n, then y, n. A limit of 0 refuses nothing.
  const Case cases[] = {
      {2, "aaaraa", "yynyn"},
      {0, "aaaaa", "yyyyy"},
      {1, "araa", "yyn"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.limit);
    ZORV::ResourceManager counted;
    EXPECT_EQ(counted.connection_limit(c.limit), c.limit);
    std::string granted;
    for (const char step : c.steps) {
      if (step == 'a') {
        granted += counted.acquire_connection() ? 'y' : 'n';
      } else {
        counted.release_connection();
      }
    }
    EXPECT_EQ(granted, c.granted);
  }
}

}  // namespace
