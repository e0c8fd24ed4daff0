// The shell against a naming service without the extended interface, which the test serves itself and watches.
#include <gtest/gtest.h>

#include <string>

#include "nmadmin/nmadmin.h"
#include "support/recording_naming.h"

namespace {

TEST(NmadminPlainService, LsListsIdsAndDestroysItsIterator) {
  RecordingNamingService service({"a", "b"});
  const Nmadmin shell(service.reference());
  for (int run = 1; run <= 2; ++run) {
    const Outcome ls = shell.run({"ls"});
    EXPECT_EQ(ls.status, 0) << ls;
    EXPECT_EQ(ls.out, "\ta \n\tb \n");
    EXPECT_EQ(service.context().iterators_destroyed(), run);
  }
}

TEST(NmadminPlainService, AFailedOneShotCommandEndsWithStatusOne) {
  RecordingNamingService service;
  const Nmadmin shell(service.reference());
  const struct {
    std::vector<std::string> command;
    std::string err;
  } cases[] = {
      {{"rm", "x"}, "NotFound: x\nMissing Node (Rest of name: x)\n\n"},
      // Without the extended interface a path has no kinds and no escapes.
      {{"cat", "/d/x.y\\z"}, "NotFound: /d/x.y\\z\nMissing Node (Rest of name: dx.y\\z)\n\n"},
      {{"LS"}, "unknown command: LS\n"},
      {{"cd"}, "syntax error\n"},
      {{"locurl"}, "syntax error: locurl <name>\n"},
      {{"bind", "x", "IOR:0"}, "invalid stringified IOR\n"},
      {{"url", "x"}, "we aren't talking to an Interoperable Naming Service\n"},
  };
  for (const auto& c : cases) {
    const Outcome run = shell.run(c.command);
    EXPECT_EQ(run.status, 1) << c.command[0] << "\n" << run;
    EXPECT_EQ(run.err, c.err) << c.command[0];
  }
  const Outcome pwd = shell.run({"pwd"});
  EXPECT_EQ(pwd.status, 0) << pwd;
  EXPECT_EQ(pwd.out, "/\n");
}

TEST(NmadminPlainService, TheInteractiveLoopRunsEveryEndedLineOfAnyLength) {
  RecordingNamingService service({"a"});
  const Nmadmin shell(service.reference());
  const std::string long_name(5000, 'n');
  const Outcome run = shell.interact("ls\n \t \npwd\nrm " + long_name + "\nbogus\nexit now\nls\n");
  EXPECT_EQ(run.status, 0) << run;
  EXPECT_EQ(run.out, "nmadmin> \ta \nnmadmin> nmadmin> /\nnmadmin> nmadmin> nmadmin> ");
  EXPECT_EQ(run.err, "CosNaming administration tool for ZORV(tm)\nNotFound: " + long_name +
                         "\nMissing Node (Rest of name: " + long_name + ")\n\nunknown command: bogus\n");

  // A last line without its line end is not run, and the end of the input ends the loop with status 0.
  const Outcome cut = shell.interact("pwd\nls");
  EXPECT_EQ(cut.status, 0) << cut;
  EXPECT_EQ(cut.out, "nmadmin> /\nnmadmin> ");
  EXPECT_EQ(service.context().iterators_destroyed(), 1);
}

// A service that does not answer is named with its address.
TEST(NmadminPlainService, WithoutANamingServiceItSaysSoAndEndsWithStatusOne) {
  const struct {
    const char* service;
    const char* err;
  } cases[] = {
      {"", "no name service available, use -ORBNamingAddr ...\n"},
      {"corbaloc::127.0.0.1:1/NameService",
       "error: cannot use the initial reference NameService at inet:127.0.0.1:1: COMM_FAILURE\n"},
  };
  for (const auto& c : cases) {
    const Outcome run = Nmadmin(c.service).run({"ls"});
    EXPECT_EQ(run.status, 1) << c.service << "\n" << run;
    EXPECT_EQ(run.err, c.err);
  }
}

}  // namespace
