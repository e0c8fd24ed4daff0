// The interface repository daemon keeps its repository in an IDL file between runs: what one run loads, or what
// clients define in it, the next run serves the same, ids, TypeCodes and values included.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "backend_idl/definition_order.h"
#include "backend_idl/plant_idl.h"
#include "ifrepo/daemon.h"
#include "support/database_in_use.h"
#include "support/file_replacements.h"
#include "support/kills_while_serving.h"
#include "support/run_program.h"
#include "support/same_repository.h"
#include "support/scratch_dir.h"

namespace {

// A user's database as a user would keep it.
constexpr const char* kDatabase = R"(// Types of the line controller, kept by the repository daemon.
#pragma prefix "x.org"
#pragma ident "line controller 4.2"

typedef long T;                         // hidden inside M by M::T

const double D=3.141592653589793;       // every digit counts
const wstring W=L"\u20ac";

module M {
  typedef string T;

  // Members named like keywords of other languages, or escaped.
  struct S { ::T count; T label; long _component; short linux; string set; };
};

module M {                              // reopened
  interface I {
    struct Node;                        // recursive, declared ahead
    typedef sequence<Node> Nodes;
    struct Node { long v; Nodes children; };
    Node walk(in Node from, out ::T steps);
  };
#pragma version I 2.1
  typedef I other;
};
)";

// Fixture for tests that run the daemon in a work directory inside a scratch directory of the
// test's own. A test writes files there, starts one or more daemons that name them by relative
// path, and talks to them through a client ORB made on demand. Files must be checked after the
// stop or after a known save, since a serving daemon may still replace them.
class IfrepoDaemon : public testing::Test {
 protected:
  // A test that never calls orb() leaves orb_ nil, as the one for bad command lines does, so there
  // is then nothing to destroy.
  void TearDown() override {
    if (!CORBA::is_nil(orb_.in())) orb_->destroy();
  }

  // A client ORB that speaks GIOP 1.2, so that wide strings can pass.
  CORBA::ORB_ptr orb() {
    // The first call makes the ORB and later calls answer the same one, so references from several
    // daemons in one test share it. The caller borrows the pointer: orb_ keeps the ownership, and
    // a caller must not release or destroy it.
    if (CORBA::is_nil(orb_.in())) {
      // Four words are counted and the closing null is not. The words are writable arrays rather
      // than literals because ORB_init takes argc by reference and a plain char** and may take out
      // the options it uses.
      int argc = 4;
      char name[] = "ifrepo_tests", no_server[] = "-ORBNoIIOPServer", giop[] = "-ORBGIOPVersion", v12[] = "1.2";
      char* argv[] = {name, no_server, giop, v12, nullptr};
      orb_ = CORBA::ORB_init(argc, argv);
    }
    return orb_.in();
  }

  // Names are relative to the work directory, as the daemon sees them; an empty name gives the
  // directory itself, which is how the compiler is run in it.
  std::string path(const std::string& name) const { return scratch_.path("work/" + name); }
  // Replaces the text of a file that exists already. The stream is a temporary, so it is flushed
  // and closed at the end of the statement, before a daemon started next can read the file. The
  // directory has to be there already.
  void write(const std::string& name, const std::string& text) const { std::ofstream(path(name)) << text; }
  // Answers an empty string for a file that cannot be opened, so a search for expected text fails
  // as an ordinary expectation. A check that some text is absent needs another one beside it that
  // shows the file is there.
  std::string read(const std::string& name) const {
    std::ifstream in(path(name));
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Follows symbolic links, so a link whose target is gone counts as absent.
  bool exists(const std::string& name) const { return std::filesystem::exists(path(name)); }

  // Returns once the daemon has printed its reference or has ended, since the Daemon constructor
  // waits for that line; the caller tells the two apart by reference(). The counter gives each run
  // an error file of its own, err1, err2 and so on, so err() shows one run's messages even while
  // several daemons are up. These files lie beside the work directory, not in it.
  std::unique_ptr<Daemon> start(const std::vector<std::string>& options) {
    return std::make_unique<Daemon>(work_, options, scratch_.path("err" + std::to_string(++runs_)));
  }

 private:
  CORBA::ORB_var orb_;
  // Has to stay declared before work_, whose initializer calls scratch_.path: members are
  // initialized in the order of their declaration.
  ScratchDir scratch_;
  // The initializer also creates the directory, so it exists before a test body writes its first
  // file or starts a daemon in it.
  const std::string work_ = [this] {
    std::filesystem::create_directory(scratch_.path("work"));
    return scratch_.path("work");
  }();
  int runs_ = 0;
};

// The ids of the definitions of a, having checked that b holds each the same, and a each of b's.
std::set<std::string> same_both_ways(CORBA::Repository_ptr a, CORBA::Repository_ptr b) {
  std::set<std::string> ids, their_ids;
  repotest::expect_same(a, b, ids);
  // One pass finds what b lacks or holds differently; the pass the other way round finds what b
  // holds beyond a, which the first would miss.
  repotest::expect_same(b, a, their_ids);
  EXPECT_EQ(ids, their_ids);
  return ids;
}

// Answers an empty Any when the id is unknown or names something other than a constant, so that
// the caller's extraction fails as an expectation instead of calling through a nil reference. The
// caller owns the result and must keep it while it uses a string extracted from it, because such a
// pointer points into the Any.
CORBA::Any_var constant_value(CORBA::Repository_ptr repository, const char* id) {
  CORBA::Contained_var found = repository->lookup_id(id);
  CORBA::ConstantDef_var constant = CORBA::ConstantDef::_narrow(found.in());
  if (CORBA::is_nil(constant)) return new CORBA::Any;
  return constant->value();
}

// Three runs on two files of the same text: the first loads one file and saves it, the second
// reads that saved file, and the third reads the untouched copy as the measure. Comparing the last
// two shows whether the save lost or changed something.
TEST_F(IfrepoDaemon, ARestartServesTheSameIdsTypeCodesAndValues) {
  write("my db.idl", kDatabase);
  write("copy.idl", kDatabase);
  auto first = start({"--db", "my db"});
  ASSERT_FALSE(first->reference().empty()) << first->err();
  EXPECT_EQ(first->stop(SIGTERM), 0) << first->err();
  // The whole error stream is compared, so an additional warning about a definition that could not
  // be saved would fail the test here.
  EXPECT_EQ(first->err(), "reading in database my db.idl ... done.\nsaving database my db.idl ... done.\n");
  // Shows that the stop really rewrote the file. Without this the comparison below could be
  // between two daemons that read the same text, and would prove nothing about saving.
  EXPECT_NE(read("my db.idl"), kDatabase);

  // The saved file, read by a second run, against the user's file, read by a daemon that has not saved it.
  auto saved = start({"--db", "my db"});
  // Runs beside the other daemon without a clash: the two have different database files, and the
  // system picks a port for each.
  auto original = start({"--db", "copy"});
  ASSERT_FALSE(saved->reference().empty()) << saved->err();
  ASSERT_FALSE(original->reference().empty()) << original->err();
  CORBA::Repository_var restarted = saved->repository(orb()), loaded = original->repository(orb());
  const std::set<std::string> ids = same_both_ways(loaded.in(), restarted.in());
  for (const char* id : {"IDL:x.org/M/S:1.0", "IDL:x.org/M/I:2.1", "IDL:x.org/M/I/Node:1.0", "IDL:x.org/M/I/walk:1.0",
                         "IDL:x.org/M/other:1.0"})
    EXPECT_TRUE(ids.count(id)) << id;

  // Starts at a value other than the expected one, so a failed extraction cannot pass the
  // comparison that follows.
  CORBA::Double d = 0;
  EXPECT_TRUE(constant_value(restarted.in(), "IDL:x.org/D:1.0").in() >>= d);
  EXPECT_EQ(d, 3.141592653589793);
  const CORBA::WChar* w = nullptr;
  // Held in a variable and not used as a temporary, because w points into this Any and is read two
  // statements later.
  CORBA::Any_var wide = constant_value(restarted.in(), "IDL:x.org/W:1.0");
  EXPECT_TRUE(wide.in() >>= w);
  // A wstring must not be built from a null pointer, so a failed extraction is compared as an
  // empty string and fails as an expectation.
  EXPECT_EQ(std::wstring(w ? w : L""), L"\u20ac");
  // The shadowed ::T stays the long, and the member escaped in the file keeps its name.
  CORBA::Contained_var s = restarted->lookup_id("IDL:x.org/M/S:1.0");
  CORBA::StructDef_var s_def = CORBA::StructDef::_narrow(s.in());
  ASSERT_FALSE(CORBA::is_nil(s_def.in()));
  CORBA::StructMemberSeq_var members = s_def->members();
  // The test ends here on a wrong count, before members are indexed.
  ASSERT_EQ(members->length(), 5u);
  // The file declares count as ::T and label as T, both inside M. A save that wrote plain T for
  // the first would bind it to M::T on reload, and unalias would then lead to a string instead of
  // a long.
  EXPECT_EQ(members[0].type->unalias()->kind(), CORBA::tk_long);
  EXPECT_EQ(members[1].type->unalias()->kind(), CORBA::tk_string);
  EXPECT_STREQ(members[2].name.in(), "component");
  EXPECT_STREQ(members[3].name.in(), "linux");
  // One daemon is stopped with SIGINT and the other with SIGTERM: both signals have to end in an
  // orderly stop with status 0.
  EXPECT_EQ(saved->stop(SIGINT), 0) << saved->err();
  EXPECT_EQ(original->stop(SIGTERM), 0) << original->err();
}

// Each run loads what the one before saved: after two restarts every definition is there as the user's file
// gives it, and each saved file defines a struct before it is used outside the struct's own recursion.
TEST_F(IfrepoDaemon, TwoRestartsKeepEveryDefinition) {
  write("db.idl", std::string(kDatabase) + idltest::kPlant);
  write("copy.idl", std::string(kDatabase) + idltest::kPlant);
  // The first pass loads the user's text and the second loads what the first saved, so the second
  // save is made from the daemon's own output. The daemon started after the loop reads that second
  // save, and its content is compared with an untouched copy.
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    auto daemon = start({"--db", "db"});
    ASSERT_FALSE(daemon->reference().empty()) << daemon->err();
    EXPECT_EQ(daemon->stop(SIGTERM), 0) << daemon->err();
    const std::string saved = read("db.idl");
    // Comparing with an empty list, rather than asking whether the list is empty, makes a failure
    // print the faults found, next to the saved text.
    EXPECT_EQ(idltest::DefinitionOrder::faults(saved), std::vector<std::string>{}) << saved;
  }
  auto restarted = start({"--db", "db"});
  auto original = start({"--db", "copy"});
  ASSERT_FALSE(restarted->reference().empty()) << restarted->err();
  ASSERT_FALSE(original->reference().empty()) << original->err();
  CORBA::Repository_var kept = restarted->repository(orb()), loaded = original->repository(orb());
  const std::set<std::string> ids = same_both_ways(loaded.in(), kept.in());
  for (const char* id : {"IDL:x.org/Plant/Reading:1.0", "IDL:x.org/Plant/Readings:1.0", "IDL:x.org/Plant/Report:1.0",
                         "IDL:x.org/Plant/Overrun:1.0", "IDL:x.org/Plant/Logger/history:1.0", "IDL:x.org/M/I:2.1"})
    EXPECT_TRUE(ids.count(id)) << id;
  EXPECT_EQ(restarted->stop(SIGTERM), 0) << restarted->err();
  EXPECT_EQ(original->stop(SIGTERM), 0) << original->err();
}

// A database that cannot be read ends the daemon before it serves, and the file stays as it was.
TEST_F(IfrepoDaemon, ADatabaseThatCannotBeReadEndsTheDaemonAndIsKept) {
  // Each case gives the value for --db, the file the test writes, its text, and a part of the
  // message expected. In the last one the written file is named plain, and the database path
  // treats that name as a directory.
  const struct {
    const char* db;
    const char* file;
    const char* text;
    const char* error;
  } cases[] = {
      {"lost", "lost.idl", "#include \"absent.idl\"\ninterface Kept {};\n", "error: preprocessor failed"},
      {"broken", "broken.idl", "interface Kept {};\ninterface {\n", "error"},
      // Its lock file cannot be made either, which the daemon meets first.
      {"plain/db", "plain", "not a directory", "error: cannot lock database plain/db.idl: plain/db.idl.lock: "},
  };
  // The first two files begin with, or include next to, a definition that is valid by itself. A
  // daemon that served or saved what it had understood so far would replace the user's file with a
  // part of it, so the checks look for no reference, no save and unchanged text.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.db);
    write(c.file, c.text);
    auto daemon = start({"--db", c.db});
    EXPECT_EQ(daemon->reference(), "");
    // With an empty reference, end() passes signal 0, which delivers nothing, and waits for the
    // daemon to end by itself. If it served after all, end() kills it and the status is 256 plus
    // the signal, so the check fails without hanging.
    EXPECT_EQ(daemon->end(), 1);
    EXPECT_NE(daemon->err().find(c.error), std::string::npos) << daemon->err();
    EXPECT_EQ(daemon->err().find("saving"), std::string::npos) << daemon->err();
    EXPECT_EQ(read(c.file), c.text);
    EXPECT_FALSE(exists(std::string(c.file) + ".bak"));
  }
}

// The first run mixes definitions that IDL can express with ones it cannot. Its stop has to warn
// of each one left out, end with status 1 and still write the others; the second run proves that
// the file can be read. The second then leaves something out itself, to show what happens to the
// earlier file.
TEST_F(IfrepoDaemon, WhatIdlCannotExpressIsLeftOutAndTheNextRunLoadsTheRest) {
  auto first = start({"--db", "db"});
  ASSERT_FALSE(first->reference().empty()) << first->err();
  // A missing database file is a warning and not an error: the daemon starts with an empty
  // repository and serves.
  EXPECT_EQ(first->err(), "warning: database db.idl does not exist.\n");
  {
    CORBA::Repository_var repository = first->repository(orb());
    CORBA::IDLType_var long_type = repository->get_primitive(CORBA::pk_long);
    // The repository accepts a struct without members, but IDL's grammar asks for at least one.
    CORBA::StructDef_var empty = repository->create_struct("IDL:Empty:1.0", "Empty", "1.0", CORBA::StructMemberSeq());
    CORBA::InterfaceDef_var thing =
        repository->create_interface("IDL:Thing:1.0", "Thing", "1.0", CORBA::InterfaceDefSeq());
    // Ids and versions that clients chose, not those the names give.
    CORBA::AliasDef_var chosen = repository->create_alias("LOCAL:the chosen one", "Chosen", "1.0", long_type);
    CORBA::AliasDef_var versioned = repository->create_alias("IDL:Versioned:3.4", "Versioned", "3.4", long_type);
    // An id that would end its pragma line early and start one of its own.
    CORBA::AliasDef_var injected =
        repository->create_alias("LOCAL:x\"\n#pragma ID Thing \"LOCAL:stolen", "Injected", "1.0", long_type);
    // What the repository takes but IDL refuses: a base named twice, an operation or attribute name inherited
    // twice, two parameters of one name, a box of a value type.
    CORBA::InterfaceDefSeq twice;
    twice.length(2);
    // Sequence elements own their references, so each slot gets a duplicate of its own while thing
    // keeps the one it holds.
    twice[0] = CORBA::InterfaceDef::_duplicate(thing.in());
    twice[1] = CORBA::InterfaceDef::_duplicate(thing.in());
    // The create call hands a reference to the caller, who needs it no further; releasing it drops
    // the client's reference and leaves the definition in the repository.
    CORBA::release(repository->create_interface("IDL:Twice:1.0", "Twice", "1.0", twice));
    CORBA::InterfaceDef_var other =
        repository->create_interface("IDL:Other:1.0", "Other", "1.0", CORBA::InterfaceDefSeq());
    // This attribute is size and the operation added to Other next is Size. IDL treats identifiers
    // that differ only in case as the same name, so an interface that inherits from both has a
    // clash.
    CORBA::release(thing->create_attribute("IDL:Thing/size:1.0", "size", "1.0", long_type, CORBA::ATTR_NORMAL));
    CORBA::release(
        other->create_operation("IDL:Other/Size:1.0", "Size", "1.0", long_type, CORBA::OP_NORMAL, {}, {}, {}));
    // Assigning to the slot releases the second reference to Thing that it held. The list is now
    // Thing and Other, the bases of Both.
    twice[1] = CORBA::InterfaceDef::_duplicate(other.in());
    CORBA::release(repository->create_interface("IDL:Both:1.0", "Both", "1.0", twice));
    CORBA::ParDescriptionSeq params;
    params.length(2);
    // Names the parameters a and A, which collide in IDL for the same reason as size and Size. The
    // operation is added to Other itself, so it must go alone while Other is kept.
    for (CORBA::ULong n = 0; n < 2; ++n) {
      params[n].name = n == 0 ? "a" : "A";
      params[n].type_def = CORBA::IDLType::_duplicate(long_type.in());
      params[n].mode = CORBA::PARAM_IN;
    }
    CORBA::release(other->create_operation("IDL:Other/f:1.0", "f", "1.0", long_type, CORBA::OP_NORMAL, params, {}, {}));
    CORBA::ValueBoxDef_var inner = repository->create_value_box("IDL:Inner:1.0", "Inner", "1.0", long_type);
    CORBA::release(repository->create_value_box("IDL:Outer:1.0", "Outer", "1.0", inner));
  }
  // Status 1 tells whoever stops the daemon that the save is not complete, even though a file was
  // written.
  EXPECT_EQ(first->stop(SIGTERM), 1);
  // The line end after each name makes the match exact, so a warning about a longer name that
  // begins the same way does not count.
  for (const char* name : {"::Empty", "::Injected", "::Twice", "::Both", "::Other::f", "::Outer"})
    EXPECT_NE(first->err().find(std::string("warning: cannot save ") + name + "\n"), std::string::npos) << name;
  // The closing word of a full save must not appear when something was left out.
  EXPECT_EQ(first->err().find("done."), std::string::npos) << first->err();
  // Kept for the end of the test, where the backup that the second run leaves is compared with
  // this text.
  const std::string saved = read("db.idl");

  auto second = start({"--db", "db"});
  ASSERT_FALSE(second->reference().empty()) << second->err();
  {
    CORBA::Repository_var repository = second->repository(orb());
    for (const char* id :
         {"IDL:Thing:1.0", "LOCAL:the chosen one", "IDL:Versioned:3.4", "IDL:Other:1.0", "IDL:Inner:1.0"}) {
      CORBA::Contained_var found = repository->lookup_id(id);
      EXPECT_FALSE(CORBA::is_nil(found.in())) << id;
    }
    CORBA::Contained_var versioned = repository->lookup_id("IDL:Versioned:3.4");
    if (!CORBA::is_nil(versioned.in())) {
      // version() returns a string that the caller must free; the String_var does so at the end of
      // the statement.
      EXPECT_STREQ(CORBA::String_var(versioned->version()).in(), "3.4");
    }
    CORBA::Contained_var empty = repository->lookup("Empty");
    EXPECT_TRUE(CORBA::is_nil(empty.in()));
    // Left out again: the file of the first run stays beside the new one.
    CORBA::StructDef_var again = repository->create_struct("IDL:Void:1.0", "Void", "1.0", CORBA::StructMemberSeq());
  }
  // Void has no members, so this save is incomplete too, and the file it replaces has to survive
  // as db.idl.bak, byte for byte.
  EXPECT_EQ(second->stop(SIGTERM), 1);
  EXPECT_EQ(read("db.idl.bak"), saved);
  EXPECT_NE(read("db.idl").find("interface Thing"), std::string::npos);
  // No db.idl.bak.new may be left behind once the daemon has ended.
  EXPECT_FALSE(exists("db.idl.bak.new"));
}

TEST_F(IfrepoDaemon, ASaveThatCannotBeWrittenFailsTheStop) {
  // The directory has to exist at the start, because the daemon makes its lock file beside the
  // database before it serves. Removing it afterwards takes away the place to save to while the
  // daemon runs on.
  std::filesystem::create_directory(path("gone"));
  auto daemon = start({"--db", "gone/db"});
  ASSERT_FALSE(daemon->reference().empty()) << daemon->err();
  // With the lock file that the daemon holds in it.
  std::filesystem::remove_all(path("gone"));
  // The daemon has to end with status 1 and an error that names the database, and must not claim
  // that the save was done.
  EXPECT_EQ(daemon->stop(SIGTERM), 1);
  EXPECT_NE(daemon->err().find("error: cannot save database gone/db.idl\n"), std::string::npos) << daemon->err();
  EXPECT_EQ(daemon->err().find("done."), std::string::npos) << daemon->err();
}

// What a client was told is done is in the database, however close to the stop it came: the daemon stops taking
// requests, lets those under way finish and only then saves.
TEST_F(IfrepoDaemon, ChangesConfirmedBeforeTheStopAreSaved) {
  // Each connection read and served in a thread of its own, so that requests run while the main thread saves.
  auto daemon = start({"--db", "busy", "-ORBThreadPerConnection"});
  ASSERT_FALSE(daemon->reference().empty()) << daemon->err();
  CORBA::Repository_var repository = daemon->repository(orb());
  CORBA::IDLType_var long_type = repository->get_primitive(CORBA::pk_long);
  // Guards confirmed, which the writer thread sets and this thread waits on.
  std::mutex mutex;
  std::condition_variable changed;
  int confirmed = 0;
  // Creates A0, A1, A2 and so on without a limit; the loop ends when a call fails because the
  // daemon has stopped taking requests. The thread shares the repository reference with the test
  // body, which therefore has to join it before leaving.
  std::thread writer([&] {
    for (int n = 0;; ++n) {
      const std::string name = "A" + std::to_string(n), id = "IDL:" + name + ":1.0";
      try {
        // The call returns when the daemon has answered, and the count goes up after that. An
        // alias whose answer was lost in the stop may or may not be in the file; it is not
        // counted, so the test makes no demand about it.
        CORBA::AliasDef_var alias = repository->create_alias(id.c_str(), name.c_str(), "1.0", long_type);
      } catch (const CORBA::SystemException&) {
        return;
      }
      std::lock_guard<std::mutex> lock(mutex);
      // A count and not an index: after A19 is answered it is 20, and the check after the restart
      // covers A0 to A19.
      confirmed = n + 1;
      changed.notify_all();
    }
  });
  {
    std::unique_lock<std::mutex> lock(mutex);
    // Waits for 20 answers so that the stop lands in a running stream of changes rather than
    // before the first one. The predicate is tested under the lock, so a notification sent before
    // the wait began is not lost.
    changed.wait(lock, [&] { return confirmed >= 20; });
  }
  // An EXPECT and not an ASSERT: an ASSERT would return from the test with the writer still
  // joinable, and destroying such a thread ends the whole program.
  EXPECT_EQ(daemon->stop(SIGTERM), 0) << daemon->err();
  // After the join the writer no longer touches confirmed, so the loop below reads it without the
  // lock.
  writer.join();

  auto restarted = start({"--db", "busy"});
  ASSERT_FALSE(restarted->reference().empty()) << restarted->err();
  CORBA::Repository_var reloaded = restarted->repository(orb());
  for (int n = 0; n < confirmed; ++n) {
    const std::string id = "IDL:A" + std::to_string(n) + ":1.0";
    CORBA::Contained_var found = reloaded->lookup_id(id.c_str());
    EXPECT_FALSE(CORBA::is_nil(found.in())) << id << " of " << confirmed;
  }
}

// Each kind of change that a client makes is in the file soon afterwards, while the daemon serves: the file is
// replaced after each of them in turn, and a daemon killed after the last restarts with all of them.
TEST_F(IfrepoDaemon, EveryKindOfChangeIsSavedWhileServing) {
  // Saves come within milliseconds of a change, so the test need not stop the daemon to see them.
  auto daemon = start({"--db", "r", "--save-interval", "20"});
  ASSERT_FALSE(daemon->reference().empty()) << daemon->err();
  CORBA::Repository_var repository = daemon->repository(orb());
  CORBA::IDLType_var long_type = repository->get_primitive(CORBA::pk_long);
  // Declared outside the steps because later steps use what earlier ones made: the alias is
  // created in the module and then renamed, and moved goes into that same module. The steps
  // therefore depend on their order.
  CORBA::ModuleDef_var module;
  CORBA::AliasDef_var alias, moved, gone;
  CORBA::ConstantDef_var constant;
  const auto long_any = [](CORBA::Long n) {
    CORBA::Any any;
    any <<= n;
    return any;
  };
  // A fatal failure inside the helper returns from the helper alone; this wrapper ends the test as
  // well, so the restart below is not tried after an incomplete run. The steps end with T renamed
  // to U, V moved from the top into M, K changed from 1 to 2, and G created and destroyed again.
  ASSERT_NO_FATAL_FAILURE(kills_while_serving::kill_after_each_is_saved(
      *daemon, path("r.idl"),
      {{"create_module", [&] { module = repository->create_module("IDL:M:1.0", "M", "1.0"); }},
       {"create_alias", [&] { alias = module->create_alias("IDL:M/T:1.0", "T", "1.0", long_type.in()); }},
       {"_set_name", [&] { alias->name("U"); }},
       {"create_constant",
        [&] { constant = repository->create_constant("IDL:K:1.0", "K", "1.0", long_type.in(), long_any(1)); }},
       {"_set_value", [&] { constant->value(long_any(2)); }},
       {"create_alias at the top", [&] { moved = repository->create_alias("IDL:V:1.0", "V", "1.0", long_type.in()); }},
       {"move", [&] { moved->move(module.in(), "V", "1.0"); }},
       {"create_alias to destroy", [&] { gone = repository->create_alias("IDL:G:1.0", "G", "1.0", long_type.in()); }},
       {"destroy", [&] { gone->destroy(); }}}));

  auto restarted = start({"--db", "r"});
  ASSERT_FALSE(restarted->reference().empty()) << restarted->err();
  // The exact text shows that the restart after the kill read the file without a warning.
  EXPECT_EQ(restarted->err(), "reading in database r.idl ... done.\n");
  CORBA::Repository_var again = restarted->repository(orb());
  // The new names must be there and the old ones gone. A save that missed the rename would still
  // show M::T, one that missed the move a V at the top, and one that missed the destroy G.
  for (const char* name : {"M::U", "M::V"})
    EXPECT_FALSE(CORBA::is_nil(CORBA::Contained_var(again->lookup(name)))) << name;
  for (const char* name : {"M::T", "V", "G"})
    EXPECT_TRUE(CORBA::is_nil(CORBA::Contained_var(again->lookup(name)))) << name;
  CORBA::Long value = 0;
  EXPECT_TRUE(constant_value(again.in(), "IDL:K:1.0").in() >>= value);
  EXPECT_EQ(value, 2);
}

// Every name a client may give a definition comes back at the next start: names that are IDL keywords, or that the
// scanner reads as one, and names that begin with underscores, as simple names and inside scoped ones.
TEST_F(IfrepoDaemon, NamesThatNeedTheEscapeComeBackAfterARestart) {
  // Used three ways below: as aliases at the top, as members of one struct, and as the text from
  // which the expected ids are built. IDL drops one leading underscore from an identifier, so a
  // name such as _x has to be written with a further one to be read back unchanged.
  const char* names[] = {"_", "_x", "__y", "module", "Interface", "Object", "typeId", "manages", "eventtype", "TRUE"};
  auto first = start({"--db", "db"});
  ASSERT_FALSE(first->reference().empty()) << first->err();
  {
    CORBA::Repository_var repository = first->repository(orb());
    CORBA::IDLType_var long_type = repository->get_primitive(CORBA::pk_long);
    // The module's name needs the escape too, so the references to T from the operation and the
    // struct members test it inside a scoped name.
    CORBA::ModuleDef_var module = repository->create_module("IDL:_M:1.0", "_M", "1.0");
    CORBA::AliasDef_var inner = module->create_alias("IDL:_M/T:1.0", "T", "1.0", long_type.in());
    CORBA::InterfaceDef_var user = module->create_interface("IDL:_M/I:1.0", "I", "1.0", {});
    CORBA::release(user->create_operation("IDL:_M/I/op:1.0", "op", "1.0", inner.in(), CORBA::OP_NORMAL, {}, {}, {}));
    CORBA::StructMemberSeq members;
    members.length(std::size(names));
    for (size_t n = 0; n < std::size(names); ++n) {
      CORBA::release(
          repository->create_alias((std::string("IDL:") + names[n] + ":1.0").c_str(), names[n], "1.0", long_type.in()));
      members[n].name = names[n];
      members[n].type_def = CORBA::IDLType::_duplicate(inner.in());
    }
    CORBA::release(module->create_struct("IDL:_M/S:1.0", "S", "1.0", members));
  }
  // Status 0 means that the save left nothing out, so each of these names was written.
  EXPECT_EQ(first->stop(SIGTERM), 0) << first->err();

  auto restarted = start({"--db", "db"});
  ASSERT_FALSE(restarted->reference().empty()) << restarted->err();
  CORBA::Repository_var again = restarted->repository(orb());
  for (const char* name : names) {
    CORBA::Contained_var found = again->lookup(name);
    ASSERT_FALSE(CORBA::is_nil(found.in())) << name;
    // The id is compared as well as the name: it has to hold the name as the client gave it, for
    // instance IDL:__y:1.0, without an underscore added or lost.
    EXPECT_EQ(std::string(CORBA::String_var(found->id()).in()), std::string("IDL:") + name + ":1.0");
  }
  CORBA::OperationDef_var op = CORBA::OperationDef::_narrow(CORBA::Contained_var(again->lookup("_M::I::op")));
  ASSERT_FALSE(CORBA::is_nil(op.in()));
  // The result type is narrowed to Contained to get at its id. A primitive type is not Contained
  // and would give nil, so the assertion also shows that the result is still a named definition
  // and was not reduced to long.
  CORBA::Contained_var result = CORBA::Contained::_narrow(CORBA::IDLType_var(op->result_def()));
  ASSERT_FALSE(CORBA::is_nil(result.in()));
  EXPECT_STREQ(CORBA::String_var(result->id()).in(), "IDL:_M/T:1.0");
  CORBA::StructDef_var s = CORBA::StructDef::_narrow(CORBA::Contained_var(again->lookup_id("IDL:_M/S:1.0")));
  ASSERT_FALSE(CORBA::is_nil(s.in()));
  CORBA::StructMemberSeq_var members = s->members();
  ASSERT_EQ(members->length(), std::size(names));
  for (size_t n = 0; n < std::size(names); ++n) EXPECT_STREQ(members[n].name.in(), names[n]);
  EXPECT_EQ(restarted->stop(SIGTERM), 0) << restarted->err();
}

// Wide characters need GIOP 1.2 on both sides: the compiler speaks it, the daemon publishes it.
TEST_F(IfrepoDaemon, TheCompilerFeedsWideConstantsToTheDaemon) {
  write("wide.idl", "module M { const wstring W = L\"\\u20ac\\u00fc\"; const wchar C = L'\\u00e9'; };\n");
  auto daemon = start({});
  ASSERT_FALSE(daemon->reference().empty()) << daemon->err();
  const ScratchDir streams;
  // Runs in the work directory, so that wide.idl is found by its bare name, while its output
  // streams go to a scratch directory of their own. The compiler finds the daemon through the
  // reference it printed.
  const Outcome fed = run_program({ZORV_IDL, "-ORBIfaceRepoIOR", daemon->reference(), "--feed-ir", "wide.idl"},
                                  path(""), streams.path("out"), streams.path("err"));
  ASSERT_EQ(fed.status, 0) << fed;
  CORBA::Repository_var repository = daemon->repository(orb());
  const CORBA::WChar* w = nullptr;
  CORBA::Any_var wide = constant_value(repository.in(), "IDL:M/W:1.0");
  EXPECT_TRUE(wide.in() >>= w);
  EXPECT_EQ(std::wstring(w ? w : L""), L"\u20ac\u00fc");
  CORBA::WChar c = 0;
  // Wide characters go through the to_wchar helper because the C++ mapping does not require WChar
  // to be a type distinct from the integers, so a plain extraction could not tell them apart.
  EXPECT_TRUE(constant_value(repository.in(), "IDL:M/C:1.0").in() >>= CORBA::Any::to_wchar(c));
  EXPECT_EQ(c, L'\u00e9');
  EXPECT_EQ(daemon->stop(SIGTERM), 0) << daemon->err();
}

// "--db repo" names the file repo.idl: a second daemon on it refuses before it reads it, the first serves and saves
// on, and a killed daemon's restart takes the database at once.
TEST_F(IfrepoDaemon, ASecondDaemonOnADatabaseInUseRefusesAndAKilledOneNeverBlocksItsRestart) {
  const auto expect_refused = [](Daemon& daemon) { expect_in_use(daemon, "repo.idl"); };
  // With interval 0 the daemon saves only at its stop. The interface First is therefore in its
  // memory alone while the second daemon is refused, and the stop has to bring it into the file.
  auto first = start({"--db", "repo", "--save-interval", "0"});
  ASSERT_FALSE(first->reference().empty()) << first->err();
  CORBA::Repository_var repository = first->repository(orb());
  CORBA::InterfaceDef_var first_interface =
      repository->create_interface("IDL:First:1.0", "First", "1.0", CORBA::InterfaceDefSeq());
  // The temporary pointer lives to the end of the full statement, so the refused daemon exists
  // while it is checked and is gone before the next line.
  expect_refused(*start({"--db", "repo"}));
  EXPECT_EQ(first->stop(SIGTERM), 0) << first->err();
  EXPECT_NE(read("repo.idl").find("interface First"), std::string::npos) << read("repo.idl");

  auto killed = start({"--db", "repo"});
  ASSERT_FALSE(killed->reference().empty()) << killed->err();
  // SIGKILL cannot be caught, so the daemon has no chance to clean up after itself. The status is
  // 256 plus the signal number, which tells a kill from an ordinary exit.
  ASSERT_EQ(killed->stop(SIGKILL), 256 + SIGKILL);
  auto restarted = start({"--db", "repo"});
  ASSERT_FALSE(restarted->reference().empty()) << restarted->err();
  // The restart must not merely ignore what the killed daemon left: it has to hold the database
  // again, so another daemon is refused as before.
  expect_refused(*start({"--db", "repo"}));
  EXPECT_EQ(restarted->stop(SIGTERM), 0) << restarted->err();
  // An orderly stop takes the lock file away.
  EXPECT_FALSE(exists("repo.idl.lock"));
}

// A database on an operator's data volume, reached through a symbolic link, is one database whatever path reaches
// it. Saves write the file that the link points at and leave the link as it was. While a daemon serves, a second one
// is refused by every path to the file and by a hard link to the file it started from or last saved.
TEST_F(IfrepoDaemon, ADatabaseIsOneWhateverPathOrLinkReachesIt) {
  std::filesystem::create_directory(path("volume"));
  // The target is relative to the directory that holds the link, so it is the volume directory
  // inside work.
  std::filesystem::create_symlink("volume/repo.idl", path("repo.idl"));
  // The message is expected to name the database as this command line gave it, with .idl added,
  // and not the path it resolves to.
  const auto expect_refused = [this](const std::string& db) {
    SCOPED_TRACE(db);
    expect_in_use(*start({"--db", db}), db + ".idl");
  };
  auto first = start({"--db", "repo", "--save-interval", "20"});
  ASSERT_FALSE(first->reference().empty()) << first->err();
  // Watches the file that the link points at, and is set up before the first change so that the
  // save it causes cannot slip by unseen.
  FileReplacements replaced(path("volume/repo.idl"));
  ASSERT_TRUE(replaced.watching());
  CORBA::Repository_var repository = first->repository(orb());
  CORBA::InterfaceDef_var(repository->create_interface("IDL:First:1.0", "First", "1.0", CORBA::InterfaceDefSeq()));
  // The hard link below has to be made to a file that the daemon saved, so the test first waits
  // until the save has replaced the file.
  ASSERT_TRUE(replaced.wait_for(1, FileReplacements::patience));
  std::filesystem::create_hard_link(path("volume/repo.idl"), path("saved.idl"));
  // Four ways to the same file: through the symbolic link, by its relative path, by its full path,
  // and by a hard link that shares no part of the name.
  for (const std::string& db :
       {std::string("repo"), std::string("volume/repo"), path("volume/repo"), std::string("saved")})
    expect_refused(db);
  // The temporary releases the returned reference at once; the interface itself stays in the
  // repository.
  CORBA::InterfaceDef_var(repository->create_interface("IDL:Second:1.0", "Second", "1.0", CORBA::InterfaceDefSeq()));
  EXPECT_EQ(first->stop(SIGTERM), 0) << first->err();
  // A save that replaced the link by an ordinary file would fail here, and the file on the volume
  // would have stayed old.
  EXPECT_EQ(std::filesystem::read_symlink(path("repo.idl")), "volume/repo.idl");
  EXPECT_NE(read("volume/repo.idl").find("interface Second"), std::string::npos) << read("volume/repo.idl");
  // The hard link kept the file of the save it was made to, which the next save replaced.
  EXPECT_EQ(read("saved.idl").find("interface Second"), std::string::npos) << read("saved.idl");
  // The database is the single entry left on the volume: no lock file, backup or half-written file
  // may remain beside it after a complete save.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path("volume")), {}), 1);
  EXPECT_FALSE(exists("repo.idl.lock"));

  // Made before the daemon starts, so it is a second name for the very file that the daemon loads.
  // Interval 0 then keeps that file from being replaced while the refusal is tested.
  std::filesystem::create_hard_link(path("volume/repo.idl"), path("found.idl"));
  auto restarted = start({"--db", "volume/repo", "--save-interval", "0"});
  ASSERT_FALSE(restarted->reference().empty()) << restarted->err();
  expect_refused("found");
  EXPECT_EQ(restarted->stop(SIGTERM), 0) << restarted->err();
}

// A constant of each kind with the values that are hardest to write: after a save and a start each is served
// exactly as the client gave it (its type and the bytes of its value), or, where IDL has no literal for it, the save
// leaves it out with a warning and the rest of the file is read again.
TEST_F(IfrepoDaemon, EveryConstantComesBackExactlyOrIsLeftOutWithAWarning) {
  using Float = CORBA::Float;
  using Double = CORBA::Double;
  using LongDouble = CORBA::LongDouble;
  // Loaded at the start and never touched by the client. It serves two checks: the backup must
  // equal this text, and Before must still be defined after the restart.
  constexpr const char* kWhole = "const long Before = 7;\n";
  write("db.idl", kWhole);
  // Interval 0 leaves one save, at the stop, when all the constants are there. The backup is then
  // the file as the test wrote it and not an earlier save of the daemon.
  auto first = start({"--db", "db", "--save-interval", "0"});
  ASSERT_FALSE(first->reference().empty()) << first->err();
  CORBA::Repository_var repository = first->repository(orb());
  const auto primitive = [&](CORBA::PrimitiveKind kind) { return CORBA::IDLType_var(repository->get_primitive(kind)); };
  const auto any = [](auto value) {
    CORBA::Any a;
    a <<= value;
    return a;
  };
  // Digits and scale are given apart from the text because they belong to the type: 12.30 is used
  // below with five digits and scale 2 as well as with four and 2.
  const auto fixed = [](const char* text, CORBA::UShort digits, CORBA::Short scale) {
    CORBA::Any a;
    a <<= CORBA::Any::from_fixed(FixedBase(text), digits, scale);
    return a;
  };
  CORBA::EnumMemberSeq enumerators(2);
  enumerators.length(2);
  enumerators[0] = CORBA::string_dup("Red");
  enumerators[1] = CORBA::string_dup("Green");
  CORBA::EnumDef_var colour = repository->create_enum("IDL:Colour:1.0", "Colour", "1.0", enumerators);
  CORBA::Any green;
  // The Any gets the type of the enum first and then the position of the enumerator, counted from
  // 0, so 1 is Green.
  green.set_type(CORBA::TypeCode_var(colour->type()));
  ASSERT_TRUE(green.enum_put(1));
  // A fixed type behind a name. A constant of plain fixed takes its digits and scale from its
  // literal, so 123.45 gives five and 2, but 12.30 cannot give five; a constant of type Money has
  // them from the alias, whatever the literal shows.
  CORBA::AliasDef_var money =
      repository->create_alias("IDL:Money:1.0", "Money", "1.0", CORBA::IDLType_var(repository->create_fixed(4, 2)));
  // Lets a NaN be given through an alias, so that the decision to leave it out has to look past
  // the name of the type.
  CORBA::AliasDef_var real = repository->create_alias("IDL:Real:1.0", "Real", "1.0", primitive(CORBA::pk_double));
  std::string every_byte;
  // Starts at 1 because a zero byte would end the C string that is passed on; the string has 255
  // bytes.
  for (int c = 1; c < 256; ++c) every_byte += static_cast<char>(c);
  CORBA::Any nested = any(CORBA::Long(1));

  // The last column, kept, tells whether the constant must come back or be left out with a
  // warning. The strings aim at the escapes: Bounded fills its bound of 3 with a, a quote and a
  // backslash, and Wide puts 1f and a right after characters beyond ASCII, where an escape of
  // variable length could swallow them as hex digits. The type column owns its references, hence
  // the duplicates of the aliases.
  const struct {
    const char* name;
    CORBA::IDLType_var type;
    CORBA::Any value;
    bool kept;
  } cases[] = {
      {"FloatMax", primitive(CORBA::pk_float), any(std::numeric_limits<Float>::max()), true},
      {"FloatLowest", primitive(CORBA::pk_float), any(std::numeric_limits<Float>::lowest()), true},
      {"FloatSubnormal", primitive(CORBA::pk_float), any(std::numeric_limits<Float>::denorm_min()), true},
      {"FloatNegativeZero", primitive(CORBA::pk_float), any(Float(-0.0f)), true},
      {"FloatTenth", primitive(CORBA::pk_float), any(Float(0.1f)), true},
      {"FloatNaN", primitive(CORBA::pk_float), any(std::numeric_limits<Float>::quiet_NaN()), false},
      {"FloatInfinity", primitive(CORBA::pk_float), any(std::numeric_limits<Float>::infinity()), false},
      {"DoubleMax", primitive(CORBA::pk_double), any(std::numeric_limits<Double>::max()), true},
      {"DoubleMin", primitive(CORBA::pk_double), any(std::numeric_limits<Double>::min()), true},
      {"DoubleSubnormal", primitive(CORBA::pk_double), any(std::numeric_limits<Double>::denorm_min()), true},
      {"DoubleNegativeZero", primitive(CORBA::pk_double), any(Double(-0.0)), true},
      {"DoubleThird", primitive(CORBA::pk_double), any(Double(1.0 / 3)), true},
      {"DoubleNaN", primitive(CORBA::pk_double), any(std::numeric_limits<Double>::quiet_NaN()), false},
      {"DoubleInfinity", primitive(CORBA::pk_double), any(std::numeric_limits<Double>::infinity()), false},
      {"DoubleMinusInfinity", primitive(CORBA::pk_double), any(-std::numeric_limits<Double>::infinity()), false},
      {"RealNaN", CORBA::IDLType::_duplicate(real.in()), any(std::numeric_limits<Double>::quiet_NaN()), false},
      {"LongDoubleMax", primitive(CORBA::pk_longdouble), any(std::numeric_limits<LongDouble>::max()), true},
      {"LongDoubleSubnormal", primitive(CORBA::pk_longdouble), any(std::numeric_limits<LongDouble>::denorm_min()),
       true},
      {"LongDoubleNegativeZero", primitive(CORBA::pk_longdouble), any(LongDouble(-0.0L)), true},
      {"LongDoubleThird", primitive(CORBA::pk_longdouble), any(LongDouble(1.0L / 3)), true},
      {"LongDoubleNaN", primitive(CORBA::pk_longdouble), any(std::numeric_limits<LongDouble>::quiet_NaN()), false},
      {"LongDoubleInfinity", primitive(CORBA::pk_longdouble), any(-std::numeric_limits<LongDouble>::infinity()), false},
      {"ShortMin", primitive(CORBA::pk_short), any(std::numeric_limits<CORBA::Short>::min()), true},
      {"UShortMax", primitive(CORBA::pk_ushort), any(std::numeric_limits<CORBA::UShort>::max()), true},
      {"LongMin", primitive(CORBA::pk_long), any(std::numeric_limits<CORBA::Long>::min()), true},
      {"ULongMax", primitive(CORBA::pk_ulong), any(std::numeric_limits<CORBA::ULong>::max()), true},
      {"LongLongMin", primitive(CORBA::pk_longlong), any(std::numeric_limits<CORBA::LongLong>::min()), true},
      {"LongLongMax", primitive(CORBA::pk_longlong), any(std::numeric_limits<CORBA::LongLong>::max()), true},
      {"ULongLongMax", primitive(CORBA::pk_ulonglong), any(std::numeric_limits<CORBA::ULongLong>::max()), true},
      {"OctetMax", primitive(CORBA::pk_octet), any(CORBA::Any::from_octet(255)), true},
      {"Yes", primitive(CORBA::pk_boolean), any(CORBA::Any::from_boolean(true)), true},
      {"CharNul", primitive(CORBA::pk_char), any(CORBA::Any::from_char('\0')), true},
      {"CharQuote", primitive(CORBA::pk_char), any(CORBA::Any::from_char('\'')), true},
      {"CharBackslash", primitive(CORBA::pk_char), any(CORBA::Any::from_char('\\')), true},
      {"CharNewline", primitive(CORBA::pk_char), any(CORBA::Any::from_char('\n')), true},
      {"CharBrace", primitive(CORBA::pk_char), any(CORBA::Any::from_char('{')), true},
      {"CharHigh", primitive(CORBA::pk_char), any(CORBA::Any::from_char('\xff')), true},
      {"WCharNul", primitive(CORBA::pk_wchar), any(CORBA::Any::from_wchar(L'\0')), true},
      {"WCharQuote", primitive(CORBA::pk_wchar), any(CORBA::Any::from_wchar(L'\'')), true},
      {"WCharBackslash", primitive(CORBA::pk_wchar), any(CORBA::Any::from_wchar(L'\\')), true},
      {"WCharEuro", primitive(CORBA::pk_wchar), any(CORBA::Any::from_wchar(L'\u20ac')), true},
      {"WCharLast", primitive(CORBA::pk_wchar), any(CORBA::Any::from_wchar(L'\uffff')), true},
      {"WCharSurrogate", primitive(CORBA::pk_wchar), any(CORBA::Any::from_wchar(CORBA::WChar(0xD800))), true},
      {"EveryByte", primitive(CORBA::pk_string), any(every_byte.c_str()), true},
      {"Bounded", CORBA::IDLType_var(repository->create_string(3)), any(CORBA::Any::from_string("a\"\\", 3)), true},
      {"Wide", primitive(CORBA::pk_wstring),
       any(L"\"\\\n\t\u00e9"
           L"1f\u20ac"
           L"a\uffff"),
       true},
      {"WideBeyond", primitive(CORBA::pk_wstring), any(L"smile \U0001F600"), false},
      {"Price", CORBA::IDLType_var(repository->create_fixed(5, 2)), fixed("123.45", 5, 2), true},
      {"Debt", CORBA::IDLType_var(repository->create_fixed(3, 1)), fixed("-12.5", 3, 1), true},
      {"Nothing", CORBA::IDLType_var(repository->create_fixed(1, 0)), fixed("0", 1, 0), true},
      {"Padded", CORBA::IDLType_var(repository->create_fixed(5, 2)), fixed("12.30", 5, 2), false},
      {"Huge", CORBA::IDLType_var(repository->create_fixed(20, 0)), fixed("12345678901234567890", 20, 0), false},
      {"Cost", CORBA::IDLType::_duplicate(money.in()), fixed("12.30", 4, 2), true},
      {"Go", CORBA::IDLType::_duplicate(colour.in()), green, true},
      {"Anything", primitive(CORBA::pk_any), any(nested), false},
  };
  for (const auto& c : cases) {
    const std::string id = std::string("IDL:") + c.name + ":1.0";
    // The repository takes every one of these values, also those that IDL cannot write; that shows
    // at the save and not at the creation.
    ASSERT_NO_THROW(CORBA::release(repository->create_constant(id.c_str(), c.name, "1.0", c.type.in(), c.value)))
        << c.name;
  }
  EXPECT_EQ(first->stop(SIGTERM), 1) << first->err();
  EXPECT_EQ(read("db.idl.bak"), kWhole);

  auto restarted = start({"--db", "db"});
  ASSERT_FALSE(restarted->reference().empty()) << restarted->err();
  EXPECT_EQ(restarted->err(), "reading in database db.idl ... done.\n");
  CORBA::Repository_var again = restarted->repository(orb());
  EXPECT_FALSE(CORBA::is_nil(CORBA::Contained_var(again->lookup("Before"))));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string id = std::string("IDL:") + c.name + ":1.0";
    // The line end is needed here: without it the warning about DoubleMinusInfinity would also
    // count as one about DoubleMin, which is kept.
    const std::string warning = std::string("warning: cannot save ::") + c.name + "\n";
    // Checked in both directions, so a constant that was kept must not have a warning and one left
    // out must have one.
    EXPECT_EQ(first->err().find(warning) != std::string::npos, !c.kept) << first->err();
    CORBA::Contained_var found = again->lookup_id(id.c_str());
    ASSERT_EQ(CORBA::is_nil(found.in()), !c.kept);
    if (c.kept) {
      // Comparing the bytes tells -0.0 from 0.0, which comparing the numbers would not.
      EXPECT_TRUE(constant_value(again.in(), id.c_str()).in() == c.value);
    }
  }
  // What the first run could not express is gone by now, so this save is complete and the status
  // is 0 again.
  EXPECT_EQ(restarted->stop(SIGTERM), 0) << restarted->err();
}

// A base, a raised exception or an enclosing scope that a save leaves out (here for a version that no pragma gives)
// takes with it what names it, so that the next start reads the file, and the rest is saved.
TEST_F(IfrepoDaemon, WhatNamesALeftOutDefinitionIsLeftOutWithIt) {
  auto first = start({"--db", "db"});
  ASSERT_FALSE(first->reference().empty()) << first->err();
  {
    CORBA::Repository_var repository = first->repository(orb());
    CORBA::IDLType_var long_type = repository->get_primitive(CORBA::pk_long);
    CORBA::InterfaceDefSeq bases(1);
    bases.length(1);
    // The sequence element takes over the returned reference, so nothing is released by hand. The
    // version beta is the reason why Base is left out; the same holds for Oops below.
    bases[0] = repository->create_interface("IDL:Base:1.0", "Base", "beta", CORBA::InterfaceDefSeq());
    // Count has nothing wrong with it, but it lives in Base and goes with it. Total names Count,
    // so it depends on Base through two steps.
    CORBA::AliasDef_var count = bases[0]->create_alias("IDL:Base/Count:1.0", "Count", "1.0", long_type);
    CORBA::ExceptionDefSeq raised(1);
    raised.length(1);
    raised[0] = repository->create_exception("IDL:Oops:1.0", "Oops", "beta", CORBA::StructMemberSeq());

    CORBA::InterfaceDef_var derived = repository->create_interface("IDL:Derived:1.0", "Derived", "1.0", bases);
    // The value supports Base: bases is passed as the list of supported interfaces, and the base
    // value and the abstract bases stay empty.
    CORBA::ValueDef_var supporter =
        repository->create_value("IDL:Supporter:1.0", "Supporter", "1.0", FALSE, FALSE, nullptr, FALSE, {}, bases, {});
    CORBA::AliasDef_var total = repository->create_alias("IDL:Total:1.0", "Total", "1.0", count);
    CORBA::InterfaceDef_var user = repository->create_interface("IDL:User:1.0", "User", "1.0", {});
    CORBA::release(
        user->create_operation("IDL:User/fails:1.0", "fails", "1.0", long_type, CORBA::OP_NORMAL, {}, raised, {}));
    // Attributes with exceptions are made through ExtInterfaceDef, hence the narrow. The two lists
    // are the exceptions for reading and for writing; Oops is in the second alone, and that has to
    // be enough to leave the attribute out.
    CORBA::release(CORBA::ExtInterfaceDef_var(CORBA::ExtInterfaceDef::_narrow(user))
                       ->create_ext_attribute("IDL:User/guarded:1.0", "guarded", "1.0", long_type, CORBA::ATTR_NORMAL,
                                              {}, raised));
    CORBA::release(
        user->create_operation("IDL:User/works:1.0", "works", "1.0", long_type, CORBA::OP_NORMAL, {}, {}, {}));
  }
  EXPECT_EQ(first->stop(SIGTERM), 1) << first->err();
  // User is not in the list: its two members that name Oops go one by one, and the interface stays
  // with the operation works.
  const char* left_out[] = {"Base", "Oops", "Derived", "Supporter", "Total", "User::fails", "User::guarded"};
  for (const char* name : left_out)
    EXPECT_NE(first->err().find(std::string("warning: cannot save ::") + name + "\n"), std::string::npos) << name;

  auto restarted = start({"--db", "db"});
  ASSERT_FALSE(restarted->reference().empty()) << restarted->err();
  CORBA::Repository_var again = restarted->repository(orb());
  for (const char* name : left_out) EXPECT_TRUE(CORBA::is_nil(CORBA::Contained_var(again->lookup(name)))) << name;
  EXPECT_FALSE(CORBA::is_nil(CORBA::Contained_var(again->lookup("User::works"))));
  EXPECT_EQ(restarted->stop(SIGTERM), 0) << restarted->err();
}

// A struct and an exception destroyed while an alias, a sequence, a struct and an operation still name them: while
// the daemon serves, each save leaves out what uses them, with a warning, and saves the rest, so a daemon killed after
// a later change restarts with it.
TEST_F(IfrepoDaemon, WhatUsesADestroyedDefinitionIsLeftOutAndTheRestSaved) {
  auto first = start({"--db", "db", "--save-interval", "20"});
  ASSERT_FALSE(first->reference().empty()) << first->err();
  CORBA::Repository_var repository = first->repository(orb());
  CORBA::IDLType_var long_type = repository->get_primitive(CORBA::pk_long);
  // Kept outside build because the later steps destroy s and e and add an alias to a.
  CORBA::ModuleDef_var a;
  CORBA::StructDef_var s;
  CORBA::ExceptionDef_var e;
  const auto build = [&] {
    a = repository->create_module("IDL:A:1.0", "A", "1.0");
    CORBA::StructMemberSeq members(1);
    members.length(1);
    members[0].name = CORBA::string_dup("x");
    members[0].type_def = CORBA::IDLType::_duplicate(long_type.in());
    s = a->create_struct("IDL:A/S:1.0", "S", "1.0", members);
    e = a->create_exception("IDL:A/E:1.0", "E", "1.0", members);
    CORBA::AliasDef_var t = a->create_alias("IDL:A/T:1.0", "T", "1.0", s);
    CORBA::AliasDef_var many =
        a->create_alias("IDL:A/Many:1.0", "Many", "1.0", CORBA::IDLType_var(repository->create_sequence(0, s)));
    // The same member list is used again for U, now with type T. U therefore names S only through
    // the alias T, and has to be left out along with it once S is destroyed.
    members[0].type_def = CORBA::IDLType::_duplicate(t.in());
    CORBA::StructDef_var u = a->create_struct("IDL:A/U:1.0", "U", "1.0", members);
    CORBA::InterfaceDef_var i = a->create_interface("IDL:A/I:1.0", "I", "1.0", CORBA::InterfaceDefSeq());
    CORBA::ExceptionDefSeq raised(1);
    raised.length(1);
    raised[0] = CORBA::ExceptionDef::_duplicate(e.in());
    CORBA::OperationDef_var fails =
        i->create_operation("IDL:A/I/fails:1.0", "fails", "1.0", long_type, CORBA::OP_NORMAL,
                            CORBA::ParDescriptionSeq(), raised, CORBA::ContextIdSeq());
    // Created last on purpose: its name in the file shows that the save came after everything else
    // that build makes.
    CORBA::OperationDef_var works =
        i->create_operation("IDL:A/I/works:1.0", "works", "1.0", long_type, CORBA::OP_NORMAL,
                            CORBA::ParDescriptionSeq(), CORBA::ExceptionDefSeq(), CORBA::ContextIdSeq());
  };
  // Each step brings a condition on the file's text. A step consists of several calls and saves
  // are frequent, so a save may fall between two of them; a replaced file alone would not show
  // that the whole step is in it.
  ASSERT_NO_FATAL_FAILURE(kills_while_serving::kill_after_each_is_saved(
      *first, path("db.idl"),
      {{"build", build, [&] { return read("db.idl").find("works") != std::string::npos; }},
       {"destroy",
        [&] {
          s->destroy();
          e->destroy();
        },
        [&] { return read("db.idl").find("struct S") == std::string::npos; }},
       {"create after the destroy",
        [&] { CORBA::release(a->create_alias("IDL:A/Later:1.0", "Later", "1.0", long_type)); },
        [&] { return read("db.idl").find("Later") != std::string::npos; }}}));
  // The error stream goes to a file, so what the daemon wrote can be read after it was killed.
  for (const char* name : {"::A::T", "::A::Many", "::A::U", "::A::I::fails"})
    EXPECT_NE(first->err().find(std::string("warning: cannot save ") + name + "\n"), std::string::npos) << name;
  // This message stands for a save that failed as a whole, as opposed to the warnings about single
  // definitions above.
  EXPECT_EQ(first->err().find("cannot save database"), std::string::npos) << first->err();

  auto restarted = start({"--db", "db"});
  ASSERT_FALSE(restarted->reference().empty()) << restarted->err();
  CORBA::Repository_var again = restarted->repository(orb());
  for (const char* name : {"A::Later", "A::I", "A::I::works"})
    EXPECT_FALSE(CORBA::is_nil(CORBA::Contained_var(again->lookup(name)))) << name;
  for (const char* name : {"A::S", "A::T", "A::Many", "A::U", "A::I::fails"})
    EXPECT_TRUE(CORBA::is_nil(CORBA::Contained_var(again->lookup(name)))) << name;
  EXPECT_EQ(restarted->stop(SIGTERM), 0) << restarted->err();
}

// Versions keep every digit, and modules with nothing in them stay, through a save and a start; a version that no
// pragma can give is left out with a warning.
TEST_F(IfrepoDaemon, VersionsAndEmptyModulesComeBack) {
  auto first = start({"--db", "db"});
  ASSERT_FALSE(first->reference().empty()) << first->err();
  // The versions are chosen to catch a number read as a fraction: 1.10 must not become 1.1, nor
  // 10.0 become 1.0. KeptId has version 12.345 and an id that ends in 1.0, so neither may be
  // derived from the other. The last two lack the form major.minor.
  const struct {
    const char* name;
    const char* id;
    const char* version;
    bool kept;
  } cases[] = {
      {"Ten", "IDL:Ten:10.0", "10.0", true},        {"Tenth", "IDL:Tenth:1.10", "1.10", true},
      {"KeptId", "IDL:KeptId:1.0", "12.345", true}, {"Chosen", "LOCAL:chosen", "2.7", true},
      {"Dotless", "IDL:Dotless:1.0", "3", false},   {"Worded", "IDL:Worded:1.0", "beta", false},
  };
  {
    CORBA::Repository_var repository = first->repository(orb());
    CORBA::IDLType_var long_type = repository->get_primitive(CORBA::pk_long);
    CORBA::Any one;
    one <<= CORBA::Long(1);
    for (const auto& c : cases)
      CORBA::release(repository->create_constant(c.id, c.name, c.version, long_type.in(), one));
    // IDL's grammar wants at least one definition in a module, so empty ones need care in the
    // save. Outer holds nothing but an empty module, and Spare has an id with a prefix that its
    // name does not give.
    CORBA::ModuleDef_var empty = repository->create_module("IDL:Empty:1.0", "Empty", "1.0");
    CORBA::ModuleDef_var outer = repository->create_module("IDL:Outer:1.0", "Outer", "1.0");
    CORBA::ModuleDef_var inner = outer->create_module("IDL:Outer/Inner:2.3", "Inner", "2.3");
    CORBA::ModuleDef_var spare = repository->create_module("IDL:x.org/Spare:10.0", "Spare", "10.0");
    // What a module holds is left out: the module stays, empty.
    CORBA::ModuleDef_var holder = repository->create_module("IDL:Holder:1.0", "Holder", "1.0");
    // Dotless has a version without a dot and is the single thing in Holder, so Holder becomes
    // empty in the save although it is not empty in the repository.
    CORBA::release(holder->create_constant("IDL:Holder/Dotless:1.0", "Dotless", "3", long_type.in(), one));
    CORBA::ModuleDef_var beta = repository->create_module("IDL:Beta:1.0", "Beta", "beta");
    // A module that holds definitions is written with them, without its version.
    CORBA::ModuleDef_var odd = repository->create_module("IDL:Odd:1.0", "Odd", "odd");
    // Compare Beta above: it is empty and has a version that cannot be written, so it is left out,
    // whereas Odd is kept for the sake of K and loses its version alone.
    CORBA::release(odd->create_constant("IDL:Odd/K:1.0", "K", "1.0", long_type.in(), one));
  }
  EXPECT_EQ(first->stop(SIGTERM), 1) << first->err();

  auto restarted = start({"--db", "db"});
  ASSERT_FALSE(restarted->reference().empty()) << restarted->err();
  CORBA::Repository_var again = restarted->repository(orb());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(first->err().find(std::string("warning: cannot save ::") + c.name + "\n") != std::string::npos, !c.kept)
        << first->err();
    CORBA::Contained_var found = again->lookup(c.name);
    ASSERT_EQ(CORBA::is_nil(found.in()), !c.kept);
    if (!c.kept) continue;
    EXPECT_STREQ(CORBA::String_var(found->id()).in(), c.id);
    EXPECT_STREQ(CORBA::String_var(found->version()).in(), c.version);
  }
  // Both modules are warned about, but for different losses: the lookups below show that Beta is
  // gone while Odd::K is there.
  for (const char* name : {"::Beta", "::Odd"})
    EXPECT_NE(first->err().find(std::string("warning: cannot save ") + name + "\n"), std::string::npos) << name;
  EXPECT_TRUE(CORBA::is_nil(CORBA::Contained_var(again->lookup("Beta"))));
  EXPECT_FALSE(CORBA::is_nil(CORBA::Contained_var(again->lookup("Odd::K"))));
  EXPECT_TRUE(CORBA::is_nil(CORBA::Contained_var(again->lookup("Holder::Dotless"))));
  for (const char* name : {"Empty", "Outer", "Outer::Inner", "Spare", "Holder"}) {
    CORBA::Contained_var module = again->lookup(name);
    ASSERT_FALSE(CORBA::is_nil(module.in())) << name;
    // The kind is checked too, so that a name brought back as some other definition would not
    // pass.
    EXPECT_EQ(module->def_kind(), CORBA::dk_Module) << name;
  }
  for (const auto& [name, id, version] : {std::tuple{"Outer::Inner", "IDL:Outer/Inner:2.3", "2.3"},
                                          std::tuple{"Spare", "IDL:x.org/Spare:10.0", "10.0"}}) {
    CORBA::Contained_var module = again->lookup(name);
    if (CORBA::is_nil(module.in())) continue;
    EXPECT_STREQ(CORBA::String_var(module->id()).in(), id) << name;
    EXPECT_STREQ(CORBA::String_var(module->version()).in(), version) << name;
  }
  EXPECT_EQ(restarted->stop(SIGTERM), 0) << restarted->err();
}

// Each command line is wrong in its own way: a word that belongs to no option, an unknown option,
// --db without its value, and an interval below zero or one above 86400000 milliseconds, which is
// 24 hours. A request for help is treated the same, with the text on the error stream and status
// 1.
TEST_F(IfrepoDaemon, ABadCommandLineGivesTheUsageText) {
  const std::vector<std::vector<std::string>> cases = {
      {"--help"}, {"stray"}, {"--unknown"}, {"--db"}, {"--save-interval", "-1"}, {"--save-interval", "86400001"}};
  for (const auto& options : cases) {
    SCOPED_TRACE(options[0]);
    auto daemon = start(options);
    EXPECT_EQ(daemon->reference(), "");
    EXPECT_EQ(daemon->end(), 1);
    EXPECT_NE(daemon->err().find("usage: "), std::string::npos) << daemon->err();
    // Pins the wording and the order of these three option lines, so a change to the usage text
    // has to be made here too.
    EXPECT_NE(daemon->err().find("    --db <idl database file>\n    --ior <IOR ref file>\n"
                                 "    --save-interval <milliseconds, 0 to save only at the stop>\n"),
              std::string::npos);
  }
}

}  // namespace
