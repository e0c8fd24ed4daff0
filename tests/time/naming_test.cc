// timesrv publishes its service in the naming service of its command line before it serves: by the time it answers,
// clients find it there, under its default name or the one given, with the leading contexts made.
#include <coss/CosNaming.h>
#include <coss/CosTime.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "support/naming_daemon.h"
#include "support/recording_naming.h"
#include "support/scratch_dir.h"
#include "time/timesrv_process.h"

namespace {

TEST(TimesrvNaming, PublishesTheServiceUnderItsNameBeforeItServes) {
  ScratchDir scratch;
  NamingDaemon naming(NamingDaemon::Start{NMSRV, scratch.dir(), scratch.path("nmsrv.err")});
  const std::string root_reference = naming.reference();
  ASSERT_EQ(root_reference.rfind("IOR:", 0), 0u) << naming.err();
  CORBA::ORB_var orb = client_orb();
  CosNaming::NamingContextExt_var root = naming.root(orb.in());
  ASSERT_FALSE(CORBA::is_nil(root.in()));

  struct Case {
    std::vector<std::string> options;
    const char* name;  // as the naming service finds it
  };
  const Case cases[] = {{{}, "TimeService"},
                        {{"--regname", "Clock"}, "Clock"},
                        {{"--regname", "site/clocks/Main.time"}, "site/clocks/Main.time"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> options{"-ORBInitRef", "NameService=" + root_reference};
    options.insert(options.end(), c.options.begin(), c.options.end());
    ScratchDir run;
    Timesrv daemon(run, options);
    CosTime::TimeService_var service = daemon.service(orb.in());
    ASSERT_FALSE(CORBA::is_nil(service.in())) << daemon.process->err();
    // Answered once the daemon serves, which is after it has registered.
    CosTime::UTO_var now = service->universal_time();

    CORBA::Object_var found = root->resolve_str(c.name);
    EXPECT_TRUE(found->_is_equivalent(service.in()));
    CosTime::TimeService_var published = CosTime::TimeService::_narrow(found.in());
    ASSERT_FALSE(CORBA::is_nil(published.in()));
    CosTime::UTO_var also_now = published->universal_time();
    EXPECT_GE(also_now->time(), now->time());
    EXPECT_EQ(daemon.process->err(), "");
  }
  // The process's ORB goes, so that a later test can make one that serves.
  root = CosNaming::NamingContextExt::_nil();
  orb->destroy();
}

// The reference goes to a pipe that nobody reads any more. The write fails, and the daemon goes on to publish the
// service and serve it rather than end on SIGPIPE.
TEST(TimesrvNaming, AReaderOfTheReferenceThatWentAwayDoesNotEndTheDaemon) {
  ScratchDir scratch;
  RecordingNamingService naming;
  int ends[2];
  ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
  ::close(ends[0]);
  std::vector<std::string> words{TIMESRV,        "--ior",
                                 "--regname",    "Clock",
                                 "-ORBIIOPAddr", "inet:127.0.0.1:0",
                                 "-ORBInitRef",  "NameService=" + naming.reference()};
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, scratch.path("err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, TIMESRV, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(ends[1]);
  ASSERT_EQ(spawned, 0);

  CORBA::Object_var found = naming.context().bindings().wait_for("Clock");
  CosTime::TimeService_var service = CosTime::TimeService::_narrow(found.in());
  if (!CORBA::is_nil(service.in())) {
    CosTime::UTO_var now = service->universal_time();
    EXPECT_EQ(now->inaccuracy(), 10000000u);
  }
  ::kill(pid, SIGKILL);
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "ended with status " << status;
  EXPECT_FALSE(CORBA::is_nil(service.in()));
}

}  // namespace
