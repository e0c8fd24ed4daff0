// What a daemon started on a database that another daemon serves must do: end with status 1 before it serves, having
// said no more than that the database is in use. Daemon is one of the tests' daemon processes: reference() is empty
// when it did not serve, end() waits for its end, err() is what it wrote on its error stream.
#pragma once

#include <gtest/gtest.h>

#include <string>

// file is the database file as the daemon names it.
template <class Daemon>
void expect_in_use(Daemon& daemon, const std::string& file) {
  EXPECT_EQ(daemon.reference(), "");
  EXPECT_EQ(daemon.end(), 1);
  EXPECT_EQ(daemon.err(), "error: database " + file + " is in use by another process\n");
}
