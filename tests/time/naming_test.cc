// timesrv publishes its service in the naming service of its command line before it serves: by the time it answers,
// clients find it there, under its default name or the one given, with the leading contexts made.
#include <coss/CosNaming.h>
#include <coss/CosTime.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/naming_daemon.h"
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
}

}  // namespace
