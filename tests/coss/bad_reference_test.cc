// Every daemon and tool turns a reference that it cannot use into one line that names it, and status 1: a reference
// of the ORB's options that ORB_init cannot read, and a name service that the programs publishing in it, or the
// shell, cannot reach.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/loopback_socket.h"
#include "support/run_program.h"
#include "support/scratch_dir.h"

namespace {

// How far a program goes with the naming options, in order: ORB_init reads them; a daemon that publishes in the
// naming service calls the "NameService" the ORB has; the shell resolves it also through the default prefix.
enum class Reach { orb_init, naming, default_prefix };

struct Program {
  const char* path;
  std::vector<std::string> words;  // after the ORB's options
  Reach reach;
  bool errors_on_stdout;
};

struct BadReference {
  std::vector<std::string> options;
  std::string line;
  Reach needs;  // the programs that go at least this far meet it
};

TEST(BadReference, EveryProgramNamesWhatItCannotUseInOneLineAndEndsWithStatusOne) {
  ScratchDir scratch;
  const std::string missing = "file://" + scratch.path("missing.ior");
  const std::string empty = "file://" + scratch.path("empty.ior");
  std::ofstream(scratch.path("empty.ior")).flush();
  const support::LoopbackSocket refusing(0);
  const std::string port = std::to_string(refusing.port());
  const std::string unreachable = "corbaloc::127.0.0.1:" + port + "/NameService";

  const Program programs[] = {
      {NMADMIN, {"ls"}, Reach::default_prefix, false},
      {NMSRV, {}, Reach::orb_init, false},
      {EVCHAN, {}, Reach::naming, false},
      {TIMESRV, {}, Reach::naming, false},
      {PROPSRV, {}, Reach::naming, false},
      {IFREPO, {}, Reach::orb_init, false},
      {REFDUMP, {"corbaloc::127.0.0.1:1/x"}, Reach::orb_init, true},
      {ZORV_IDL, {"x.idl"}, Reach::orb_init, false},
  };
  const BadReference references[] = {
      {{"-ORBNamingIOR", missing},
       "Error: ORB_init(): cannot use -ORBNamingIOR " + missing + ": it cannot be read or reached\n",
       Reach::orb_init},
      {{"-ORBNamingIOR", empty},
       "Error: ORB_init(): cannot use -ORBNamingIOR " + empty + ": it is no object reference\n",
       Reach::orb_init},
      {{"-ORBInitRef", "NameService=garbage"},
       "Error: ORB_init(): cannot use -ORBInitRef NameService=garbage: it is no object reference\n",
       Reach::orb_init},
      {{"-ORBInitRef", "NameService=IOR:zz"},
       "Error: ORB_init(): cannot use -ORBInitRef NameService=IOR:zz: it is malformed\n",
       Reach::orb_init},
      {{"-ORBInitRef", "NameService"}, "Error: ORB_init(): invalid -ORBInitRef value: NameService\n", Reach::orb_init},
      {{"-ORBNamingIOR", unreachable},
       "error: cannot use the initial reference NameService at inet:127.0.0.1:" + port + ": COMM_FAILURE\n",
       Reach::naming},
      {{"-ORBDefaultInitRef", missing},
       "error: cannot use the initial reference NameService: BAD_PARAM\n",
       Reach::default_prefix},
  };
  for (const Program& program : programs) {
    for (const BadReference& reference : references) {
      if (program.reach < reference.needs) continue;
      std::vector<std::string> words{program.path};
      words.insert(words.end(), reference.options.begin(), reference.options.end());
      words.insert(words.end(), program.words.begin(), program.words.end());
      SCOPED_TRACE(program.path + (" " + reference.options[0] + " " + reference.options[1]));
      const Outcome run = run_program(words, scratch.dir(), scratch.path("out"), scratch.path("err"));
      EXPECT_EQ(run.status, 1) << run;
      EXPECT_EQ(program.errors_on_stdout ? run.out : run.err, reference.line);
      EXPECT_EQ(program.errors_on_stdout ? run.err : run.out, "");
    }
  }
}

}  // namespace
