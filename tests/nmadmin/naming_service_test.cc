// The shell against the naming daemon: what it binds survives a restart, and its listings, references and URLs are
// those of the daemon's graph and address.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "nmadmin/nmadmin.h"
#include "support/client_orb.h"
#include "support/naming_daemon.h"
#include "support/scratch_dir.h"

namespace {

class NmadminNamingService : public testing::Test {
 protected:
  void TearDown() override {
    if (!CORBA::is_nil(orb_.in())) orb_->destroy();
  }

  CORBA::ORB_ptr orb() {
    if (CORBA::is_nil(orb_.in())) orb_ = client_orb();
    return orb_.in();
  }

  // The daemon with a database, at the port given or, with 0, at one the system picks.
  std::unique_ptr<NamingDaemon> start(unsigned port = 0) {
    auto daemon = std::make_unique<NamingDaemon>(NamingDaemon::Start{.program = NMSRV,
                                                                     .directory = scratch_.dir(),
                                                                     .err = scratch_.path("nmsrv.err"),
                                                                     .options = {"--db", "n.db"},
                                                                     .port = port,
                                                                     .file_size_limit = 0});
    EXPECT_NE(daemon->reference(), "") << daemon->err();
    return daemon;
  }

  // A reference to an object that no server serves: the shell only stores and prints it.
  std::string stringified(const std::string& key) {
    CORBA::Object_var object = orb()->string_to_object(("corbaloc::127.0.0.1:1/" + key).c_str());
    CORBA::String_var ior = orb()->object_to_string(object.in());
    return ior.in();
  }

  ScratchDir scratch_;
  CORBA::ORB_var orb_;
};

TEST_F(NmadminNamingService, WhatItBindsSurvivesARestartAtTheSameAddress) {
  auto daemon = start();
  const std::string port = std::to_string(daemon->port(orb()));
  const Nmadmin shell("corbaloc::127.0.0.1:" + port + "/NameService");
  const std::string ior = stringified("k");

  EXPECT_EQ(shell.run({"mkdir", "dir"}).status, 0);
  const Outcome bind = shell.run({"bind", "dir/a.k", ior});
  EXPECT_EQ(bind.status, 0) << bind;
  EXPECT_EQ(bind.out, ior + "\n");
  const Outcome dir = shell.run({"cat", "dir"});
  ASSERT_EQ(dir.status, 0) << dir;
  EXPECT_EQ(daemon->stop(), 0) << daemon->err();

  daemon = start(std::stoul(port));
  const struct {
    std::vector<std::string> command;
    std::string out;
  } cases[] = {
      {{"ls", "dir"}, "\ta.k\n"},
      {{"cat", "dir/a.k"}, ior + "\n"},
      {{"locurl", "/"}, "corbaloc::127.0.0.1:" + port + "/NameService\n"},
      {{"url", "dir"}, "corbaname::127.0.0.1:" + port + "#dir\n"},
      {{"url", "dir/a.k"}, "corbaname::127.0.0.1:" + port + "#dir/a.k\n"},
  };
  for (const auto& c : cases) {
    const Outcome run = shell.run(c.command);
    EXPECT_EQ(run.status, 0) << c.command[0] << "\n" << run;
    EXPECT_EQ(run.out, c.out) << c.command[0];
  }
  // The reference to dir taken before the restart reaches it; only the root has the extended interface, so the
  // listing through dir shows ids alone.
  const Outcome through_dir = Nmadmin(dir.out.substr(0, dir.out.size() - 1)).run({"ls"});
  EXPECT_EQ(through_dir.status, 0) << through_dir;
  EXPECT_EQ(through_dir.out, "\ta \n");

  const Outcome rm = shell.run({"rm", "x"});
  EXPECT_EQ(rm.status, 1) << rm;
  EXPECT_EQ(rm.out, "");
  EXPECT_EQ(rm.err, "NotFound: x\nMissing Node (Rest of name: x)\n\n");
  EXPECT_EQ(daemon->stop(), 0) << daemon->err();
}

TEST_F(NmadminNamingService, TheInteractiveLoopWalksTheGraphWithStringifiedNames) {
  auto daemon = start();
  const Nmadmin shell("corbaloc::127.0.0.1:" + std::to_string(daemon->port(orb())) + "/NameService");
  // A line of more than 6,000 characters.
  const std::string ior = stringified(std::string(3000, 'o'));
  const Outcome run = shell.interact(
      "mkdir a.b\n"
      "cd a.b\n"
      "mkdir c\n"
      "cd c\n"
      "pwd\n"
      "cd ..\n"
      "pwd\n"
      "bind obj " +
      ior +
      "\n"
      "bind obj " +
      ior +
      "\n"
      "cat /a.b/obj\n"
      "repoid obj\n"
      "ls\n"
      "cd /\n"
      "ls\n"
      "cd ..\n"
      "pwd\n"
      "rm a.b/c/d\n"
      "cd a.b.c\n"
      "exit\n");
  EXPECT_EQ(run.status, 0) << run;
  EXPECT_EQ(run.out,
            "nmadmin> nmadmin> nmadmin> nmadmin> nmadmin> /a.b/c\n"
            "nmadmin> nmadmin> /a.b\n"
            "nmadmin> " +
                ior +
                "\n"
                "nmadmin> " +
                ior +
                "\n"
                "nmadmin> " +
                ior +
                "\n"
                "nmadmin> \n"
                "nmadmin> \tc\n\tobj\n"
                "nmadmin> nmadmin> \ta.b\n"
                "nmadmin> nmadmin> /\n"
                "nmadmin> nmadmin> nmadmin> ");
  EXPECT_EQ(run.err,
            "CosNaming administration tool for ZORV(tm)\n"
            "AlreadyBound: obj\n"
            "NotFound: a.b/c/d\nMissing Node (Rest of name: d)\n\n"
            "InvalidName: a.b.c\n");
  EXPECT_EQ(daemon->stop(), 0) << daemon->err();
}

// A binding whose object cannot be reached fails the command that reaches for it, with one line naming the exception,
// and the shell goes on with the rest of the graph; as one command on its own it ends with status 1.
TEST_F(NmadminNamingService, AnEntryThatCannotBeReachedFailsOnlyItsCommand) {
  auto daemon = start();
  const Nmadmin shell("corbaloc::127.0.0.1:" + std::to_string(daemon->port(orb())) + "/NameService");
  ASSERT_EQ(shell.run({"mkdir", "dir"}).status, 0);
  ASSERT_EQ(shell.run({"bind", "dir/dead", stringified("k")}).status, 0);
  const std::string unreachable = "(COMM_FAILURE|TRANSIENT): dir/dead\n";

  const Outcome run = shell.interact("ls dir/dead\ncd dir/dead\npwd\ncd dir\nls\nexit\n");
  EXPECT_EQ(run.status, 0) << run;
  EXPECT_EQ(run.out, "nmadmin> nmadmin> nmadmin> /\nnmadmin> nmadmin> \tdead\nnmadmin> ");
  EXPECT_THAT(run.err,
              testing::MatchesRegex("CosNaming administration tool for ZORV\\(tm\\)\n" + unreachable + unreachable));

  for (const char* command : {"ls", "cd"}) {
    const Outcome one = shell.run({command, "dir/dead"});
    EXPECT_EQ(one.status, 1) << command << "\n" << one;
    EXPECT_EQ(one.out, "") << command;
    EXPECT_THAT(one.err, testing::MatchesRegex(unreachable)) << command;
  }
  EXPECT_EQ(daemon->stop(), 0) << daemon->err();
}

}  // namespace
