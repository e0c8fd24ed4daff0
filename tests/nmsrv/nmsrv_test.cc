// The naming daemon keeps its naming graph in a database file between runs: what clients bound, the contexts they
// made and the references they keep work the same after a restart, a damaged file is kept aside and never
// overwritten, and a save that cannot be written leaves the old file and fails the stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/client_orb.h"
#include "support/database_in_use.h"
#include "support/file_replacements.h"
#include "support/kills_while_serving.h"
#include "support/naming_daemon.h"
#include "support/process_usage.h"
#include "support/scratch_dir.h"

namespace {

using Component = std::pair<std::string, std::string>;

CosNaming::Name name(const std::vector<Component>& components) {
  CosNaming::Name n;
  n.length(static_cast<CORBA::ULong>(components.size()));
  for (CORBA::ULong i = 0; i < n.length(); ++i) {
    n[i].id = CORBA::string_dup(components[i].first.c_str());
    n[i].kind = CORBA::string_dup(components[i].second.c_str());
  }
  return n;
}

const char* const usage =
    "    --help\n"
    "    --ior <IOR ref file>\n"
    "    --db <db file>\n"
    "    --lb <load balancing : round_robin or random>\n"
    "    --iterators <most binding iterators alive>\n"
    "    --save-interval <milliseconds, 0 to save only at the stop>\n";

class Nmsrv : public testing::Test {
 protected:
  void SetUp() override {
    orb_ = client_orb();
    std::filesystem::create_directory(work_);
  }
  void TearDown() override { orb_->destroy(); }

  CORBA::ORB_ptr orb() { return orb_.in(); }

  std::unique_ptr<NamingDaemon> start(std::vector<std::string> options, unsigned port = 0, rlim_t limit = 0) {
    return std::make_unique<NamingDaemon>(NamingDaemon::Start{
        NMSRV, work_, scratch_.path("err" + std::to_string(++runs_)), std::move(options), port, limit});
  }

  // A reference to an object that no one serves: the daemon stores and returns it, and never calls it.
  CORBA::Object_ptr object(const std::string& key) {
    return orb_->string_to_object(("corbaloc::127.0.0.1:1/" + key).c_str());
  }
  std::string text(CORBA::Object_ptr reference) {
    if (CORBA::is_nil(reference)) return "nil";
    return CORBA::String_var(orb_->object_to_string(reference)).in();
  }

  std::string path(const std::string& file) const { return work_ + "/" + file; }
  void write(const std::string& file, const std::string& bytes) const {
    std::ofstream(path(file), std::ios::binary) << bytes;
  }
  std::string read(const std::string& file) const {
    std::ifstream in(path(file), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool exists(const std::string& file) const { return std::filesystem::exists(path(file)); }
  // The second line of a database: the number of contexts besides the root that it lists.
  std::string contexts_listed(const std::string& file) const {
    std::istringstream in(read(file));
    std::string header, count;
    std::getline(in, header);
    std::getline(in, count);
    return count;
  }
  std::vector<std::string> files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(work_)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  CORBA::ORB_var orb_;
  ScratchDir scratch_;
  const std::string work_ = scratch_.path("work");
  int runs_ = 0;
};

TEST_F(Nmsrv, AnEmptyDaemonWritesTheEmptyDatabaseAndReadsItBack) {
  auto first = start({"--db", "n.db"});
  ASSERT_FALSE(first->reference().empty()) << first->err();
  EXPECT_EQ(first->stop(SIGTERM), 0);
  EXPECT_EQ(read("n.db"), "ZORV Naming Service DB - v2003_11_08\n0\n0\n");
  EXPECT_EQ(first->err(), "warning: database n.db does not exist.\nsaving to database n.db ... done.\n");

  auto second = start({"--db", "n.db"});
  ASSERT_FALSE(second->reference().empty()) << second->err();
  EXPECT_EQ(second->stop(SIGINT), 0);
  EXPECT_EQ(second->err(), "reading in database n.db ... done.\nsaving to database n.db ... done.\n");

  // Without --db nothing is written anywhere.
  auto plain = start({});
  ASSERT_FALSE(plain->reference().empty()) << plain->err();
  EXPECT_EQ(plain->stop(SIGTERM), 0);
  EXPECT_EQ(plain->err(), "");
  EXPECT_EQ(files(), std::vector<std::string>{"n.db"});
}

// The file lists each context besides the root once, by its object id, and binds the daemon's own contexts by that
// id: the nine lines of an object (a, k) and a context dir in the root.
TEST_F(Nmsrv, TheFileNamesTheDaemonsOwnContextsByTheirIds) {
  auto daemon = start({"--db", "n.db"});
  ASSERT_FALSE(daemon->reference().empty()) << daemon->err();
  CosNaming::NamingContextExt_var root = daemon->root(orb());
  CORBA::Object_var thing = object("thing");
  root->bind(name({{"a", "k"}}), thing.in());
  CosNaming::NamingContext_var dir = root->bind_new_context(name({{"dir", ""}}));
  ASSERT_EQ(daemon->stop(SIGTERM), 0) << daemon->err();

  std::vector<std::string> lines;
  std::istringstream in(read("n.db"));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 9u) << read("n.db");
  EXPECT_EQ(lines[0], "ZORV Naming Service DB - v2003_11_08");
  EXPECT_EQ(lines[1], "1");
  EXPECT_EQ(lines[3], "2");
  EXPECT_EQ(lines[4], "a.k");
  EXPECT_EQ(lines[5], "nobject: " + text(thing.in()));
  EXPECT_EQ(lines[6], "dir");
  EXPECT_EQ(lines[7], "ncontext: " + lines[2]);
  EXPECT_EQ(lines[8], "0");
}

TEST_F(Nmsrv, ARestartKeepsEveryBindingAndEveryReference) {
  // A second daemon, whose context the first binds.
  auto other = start({});
  ASSERT_FALSE(other->reference().empty()) << other->err();
  CosNaming::NamingContextExt_var other_root = other->root(orb());
  CosNaming::NamingContext_var far = other_root->bind_new_context(name({{"far", ""}}));
  CORBA::Object_var thing = object("thing");
  far->bind(name({{"deep", ""}}), thing.in());

  const std::vector<Component> odd_names = {
      {std::string(5000, 'x'), "long"},
      {"line\nfeed", "kind\n"},
      {"a.b/c\\d", "k.i/n\\d"},
      {".", "/"},
      {"\\", ""},
      {"ends in CR\r", ""},
      {"", ""},
  };
  auto daemon = start({"--db", "n.db"});
  ASSERT_FALSE(daemon->reference().empty()) << daemon->err();
  const unsigned port = daemon->port(orb());
  std::string dir_reference, loose_reference;
  {
    CosNaming::NamingContextExt_var root = daemon->root(orb());
    CosNaming::NamingContext_var dir = root->bind_new_context(name({{"dir", ""}}));
    dir->bind(name({{"a", "k"}}), thing.in());
    for (const Component& odd : odd_names) dir->bind(name({odd}), thing.in());
    root->bind_context(name({{"again", ""}}), dir.in());
    dir->bind_context(name({{"up", ""}}), root.in());
    root->bind(name({{"nil object", ""}}), CORBA::Object::_nil());
    root->bind_context(name({{"nil context", ""}}), CosNaming::NamingContext::_nil());
    root->bind_context(name({{"remote", ""}}), far.in());
    CosNaming::NamingContext_var loose = root->new_context();
    loose->bind(name({{"inside", ""}}), thing.in());
    CosNaming::NamingContext_var gone = root->bind_new_context(name({{"gone", ""}}));
    gone->destroy();
    dir_reference = text(dir.in());
    loose_reference = text(loose.in());
  }
  ASSERT_EQ(daemon->stop(SIGTERM), 0) << daemon->err();

  auto restarted = start({"--db", "n.db"}, port);
  ASSERT_FALSE(restarted->reference().empty()) << restarted->err();
  // A binding to a context destroyed before the stop is left out, with a message; the file is sound all the same.
  EXPECT_NE(restarted->err().find("\nNamingContext_impl::restore-ObjectNotActive-gone\n"
                                  "                                           -"),
            std::string::npos)
      << restarted->err();
  EXPECT_EQ(restarted->err().find("oops"), std::string::npos) << restarted->err();
  CosNaming::NamingContextExt_var root = restarted->root(orb());
  CORBA::Object_var kept = orb()->string_to_object(dir_reference.c_str());
  CosNaming::NamingContext_var dir = CosNaming::NamingContext::_narrow(kept.in());
  ASSERT_FALSE(CORBA::is_nil(dir.in()));
  EXPECT_EQ(text(CORBA::Object_var(dir->resolve(name({{"a", "k"}})))), text(thing.in()));
  for (const Component& odd : odd_names) {
    SCOPED_TRACE(odd.first.substr(0, 20));
    EXPECT_EQ(text(CORBA::Object_var(root->resolve(name({{"dir", ""}, odd})))), text(thing.in()));
  }
  // Both bindings of dir name the one context, and its binding of the root leads back.
  dir->bind(name({{"new", ""}}), thing.in());
  EXPECT_EQ(text(CORBA::Object_var(root->resolve(name({{"again", ""}, {"new", ""}})))), text(thing.in()));
  EXPECT_EQ(text(CORBA::Object_var(root->resolve(name({{"dir", ""}, {"up", ""}, {"dir", ""}, {"a", "k"}})))),
            text(thing.in()));
  EXPECT_EQ(text(CORBA::Object_var(root->resolve(name({{"nil object", ""}})))), "nil");
  EXPECT_EQ(text(CORBA::Object_var(root->resolve(name({{"nil context", ""}})))), "nil");
  EXPECT_THROW(CORBA::Object_var(root->resolve(name({{"nil context", ""}, {"x", ""}}))),
               CosNaming::NamingContext::CannotProceed);
  EXPECT_EQ(text(CORBA::Object_var(root->resolve(name({{"remote", ""}, {"deep", ""}})))), text(thing.in()));
  CORBA::Object_var loose_object = orb()->string_to_object(loose_reference.c_str());
  CosNaming::NamingContext_var loose = CosNaming::NamingContext::_narrow(loose_object.in());
  ASSERT_FALSE(CORBA::is_nil(loose.in()));
  EXPECT_EQ(text(CORBA::Object_var(loose->resolve(name({{"inside", ""}})))), text(thing.in()));
  EXPECT_THROW(CORBA::Object_var(root->resolve(name({{"gone", ""}}))), CosNaming::NamingContext::NotFound);
  EXPECT_EQ(restarted->stop(SIGTERM), 0) << restarted->err();
  EXPECT_FALSE(exists("n.db.bad"));
  EXPECT_EQ(other->stop(SIGTERM), 0);
}

TEST_F(Nmsrv, FilesWithCrLfAndWithTheOlderHeaderLoad) {
  CORBA::Object_var thing = object("thing");
  const std::string ior = text(thing.in());
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"CR LF",
       "ZORV Naming Service DB - v2003_11_08\r\n1\r\nctx1\r\n1\r\ndir\r\nncontext: ctx1\r\n1\r\na\\\r\nb.k\r\n"
       "nobject: " +
           ior + "\r\n"},
      {"older header", "ZORV Naming Service DB\n1\ndir\nncontext: ctx1\nctx1\n1\na\\\nb.k\nnobject: " + ior + "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    write("n.db", c.bytes);
    auto daemon = start({"--db", "n.db"});
    ASSERT_FALSE(daemon->reference().empty()) << daemon->err();
    CosNaming::NamingContextExt_var root = daemon->root(orb());
    EXPECT_EQ(text(CORBA::Object_var(root->resolve(name({{"dir", ""}, {"a\nb", "k"}})))), ior);
    EXPECT_EQ(daemon->stop(SIGTERM), 0);
    EXPECT_EQ(daemon->err(), "reading in database n.db ... done.\nsaving to database n.db ... done.\n");
    EXPECT_EQ(read("n.db").find('\r'), std::string::npos);
    EXPECT_FALSE(exists("n.db.bad"));
  }
}

// A file that cannot be taken as it stands is served as far as it can be read, and kept aside before the stop
// writes the file anew: first as n.db.bad, then, that name being taken, as n.db.bad.1.
TEST_F(Nmsrv, ADamagedFileIsKeptAsBadAndNeverOverwritten) {
  CORBA::Object_var thing = object("thing");
  {
    auto daemon = start({"--db", "n.db"});
    ASSERT_FALSE(daemon->reference().empty()) << daemon->err();
    CosNaming::NamingContextExt_var root = daemon->root(orb());
    for (const char* id : {"a", "b", "c", "d"}) root->bind(name({{id, ""}}), thing.in());
    ASSERT_EQ(daemon->stop(SIGTERM), 0) << daemon->err();
  }
  const std::string good = read("n.db");
  const std::string ior = text(thing.in());
  constexpr char garbage[] =
      "\x7f"
      "ELF\0\x01\x02 garbage\n";
  const struct {
    const char* what;
    std::string bytes;
    const char* oops;
    const char* kept;  // a binding served from the damaged file, or null
    const char* bad;
  } cases[] = {
      {"truncated", good.substr(0, good.size() / 2), "oops: n.db appears to be corrupted\n", "a", "n.db.bad"},
      {"garbage", std::string(garbage, sizeof garbage - 1), "oops: n.db does not look like new NamingService db\n",
       nullptr, "n.db.bad.1"},
      {"unreadable reference",
       "ZORV Naming Service DB - v2003_11_08\n0\n3\na\nnobject: " + ior + "\nb\nnobject: IOR:zz\nc\nnobject: " + ior +
           "\n",
       "oops: n.db appears to be corrupted\n", "c", "n.db.bad.2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    write("n.db", c.bytes);
    auto daemon = start({"--db", "n.db"});
    ASSERT_FALSE(daemon->reference().empty()) << daemon->err();
    EXPECT_NE(daemon->err().find(c.oops), std::string::npos) << daemon->err();
    CosNaming::NamingContextExt_var root = daemon->root(orb());
    if (c.kept != nullptr) {
      EXPECT_EQ(text(CORBA::Object_var(root->resolve(name({{c.kept, ""}})))), ior);
    }
    root->rebind(name({{"served", ""}}), thing.in());
    EXPECT_EQ(daemon->stop(SIGTERM), 0) << daemon->err();
    EXPECT_EQ(read(c.bad), c.bytes);

    auto next = start({"--db", "n.db"});
    ASSERT_FALSE(next->reference().empty()) << next->err();
    EXPECT_EQ(next->err().find("oops"), std::string::npos) << next->err();
    CosNaming::NamingContextExt_var next_root = next->root(orb());
    EXPECT_EQ(text(CORBA::Object_var(next_root->resolve(name({{"served", ""}})))), ior);
    next->end();
  }
}

// Each entry that cannot be read is left out with a warning that names it and the oops line, and the file is kept
// aside before it is written anew: a damaged reference or context id is never taken for a context that clients
// destroyed, which alone is left out with the restore-ObjectNotActive lines and no oops.
TEST_F(Nmsrv, EveryEntryThatCannotBeReadIsReportedAndTheFileKeptAsBad) {
  CORBA::Object_var thing = object("thing");
  {
    auto daemon = start({"--db", "n.db"});
    ASSERT_FALSE(daemon->reference().empty()) << daemon->err();
    CosNaming::NamingContextExt_var root = daemon->root(orb());
    root->bind(name({{"a", ""}}), thing.in());
    root->bind(name({{"b", ""}}), thing.in());
    CosNaming::NamingContext_var dir = root->bind_new_context(name({{"dir", ""}}));
    dir->bind(name({{"inside", ""}}), thing.in());
    CosNaming::NamingContext_var gone = root->bind_new_context(name({{"gone", ""}}));
    gone->destroy();
    ASSERT_EQ(daemon->stop(SIGTERM), 0) << daemon->err();
  }
  // The header, 1, dir's id, 4, a, its IOR, b, its IOR, dir, its id, gone, (destroyed), 1, inside, its IOR.
  std::vector<std::string> good;
  std::istringstream in(read("n.db"));
  for (std::string line; std::getline(in, line);) good.push_back(line);
  ASSERT_EQ(good.size(), 15u) << read("n.db");
  ASSERT_EQ(good[9], "ncontext: " + good[2]);
  ASSERT_EQ(good[11], "ncontext: (destroyed)");
  const std::string id = good[2];
  const std::string other_id = id.substr(0, id.size() - 1) + (id.back() == 'x' ? 'y' : 'x');
  const struct {
    const char* what;
    std::size_t line;
    std::string becomes;
    const char* lost;   // the binding left out, or null when the file is sound
    const char* named;  // its key line, which the warning names
  } cases[] = {
      {"as written", 0, good[0], nullptr, nullptr},
      {"an object's IOR: made IOX:", 5, "nobject: IOX:" + good[5].substr(13), "a", "a"},
      {"an unreadable object reference", 5, "nobject: IOR:zz", "a", "a"},
      {"an object bound by a context id", 5, "nobject: " + id, "a", "a"},
      {"a name that cannot be read", 6, "b.k.x", "b", "b.k.x"},
      {"a character of the listed context id", 2, other_id, "dir", "dir"},
      {"a character of the context id bound", 9, "ncontext: " + other_id, "dir", "dir"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.what);
    std::vector<std::string> lines = good;
    lines[c.line] = c.becomes;
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\n";
    const std::string file = "case" + std::to_string(i) + ".db";
    write(file, bytes);
    auto daemon = start({"--db", file});
    ASSERT_FALSE(daemon->reference().empty()) << daemon->err();
    const std::string err = daemon->err();
    EXPECT_NE(
        err.find("\nNamingContext_impl::restore-ObjectNotActive-gone\n" + std::string(43, ' ') + "-(destroyed)\n"),
        std::string::npos)
        << err;
    CosNaming::NamingContextExt_var root = daemon->root(orb());
    const auto served = [&](const std::vector<Component>& n) {
      try {
        return text(CORBA::Object_var(root->resolve(name(n)))) == text(thing.in());
      } catch (const CosNaming::NamingContext::NotFound&) {
        return false;
      }
    };
    for (const auto& [n, first] : std::vector<std::pair<std::vector<Component>, const char*>>{
             {{{"a", ""}}, "a"}, {{{"b", ""}}, "b"}, {{{"dir", ""}, {"inside", ""}}, "dir"}}) {
      EXPECT_EQ(served(n), c.lost == nullptr || std::string(first) != c.lost) << first;
    }
    EXPECT_EQ(daemon->stop(SIGTERM), 0) << daemon->err();
    if (c.lost == nullptr) {
      EXPECT_EQ(err.find("oops"), std::string::npos) << err;
      EXPECT_EQ(err.find("warning"), std::string::npos) << err;
      EXPECT_FALSE(exists(file + ".bad"));
      continue;
    }
    EXPECT_NE(err.find("warning: cannot restore the binding " + std::string(c.named) + " in " + file + ": "),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("\noops: " + file + " appears to be corrupted\n"), std::string::npos) << err;
    EXPECT_EQ(read(file + ".bad"), bytes);
  }
}

TEST_F(Nmsrv, ASaveThatCannotBeWrittenKeepsTheOldFileAndFailsTheStop) {
  CORBA::Object_var thing = object("thing");
  {
    auto daemon = start({"--db", "n.db"});
    ASSERT_FALSE(daemon->reference().empty()) << daemon->err();
    CosNaming::NamingContextExt_var root = daemon->root(orb());
    root->bind(name({{"kept", ""}}), thing.in());
    ASSERT_EQ(daemon->stop(SIGTERM), 0) << daemon->err();
  }
  const std::string old = read("n.db");
  // Files of this run may not grow beyond 4096 bytes, and a name of 5,000 characters makes the new one larger.
  auto daemon = start({"--db", "n.db"}, 0, 4096);
  ASSERT_FALSE(daemon->reference().empty()) << daemon->err();
  CosNaming::NamingContextExt_var root = daemon->root(orb());
  root->bind(name({{std::string(5000, 'x'), ""}}), thing.in());
  EXPECT_EQ(daemon->stop(SIGTERM), 1);
  EXPECT_EQ(read("n.db"), old);
  EXPECT_EQ(files(), std::vector<std::string>{"n.db"});
  const std::string err = daemon->err();
  EXPECT_NE(err.find("warning: trouble saving NamingService to n.db\n"), std::string::npos) << err;
  EXPECT_EQ(err.find("done.", err.find("saving")), std::string::npos) << err;
}

// Every bind a client was told is done is in the database, however close to the stop it came: the daemon refuses
// new requests, lets those under way finish and only then saves.
TEST_F(Nmsrv, EveryAcknowledgedBindOfFourClientsSurvivesAStop) {
  auto daemon = start({"--db", "n.db"});
  ASSERT_FALSE(daemon->reference().empty()) << daemon->err();
  CosNaming::NamingContextExt_var root = daemon->root(orb());
  CORBA::Object_var thing = object("thing");
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<int> acknowledged(4, 0);
  std::vector<std::thread> clients;
  for (int client = 0; client < 4; ++client) {
    clients.emplace_back([&, client] {
      for (int n = 0;; ++n) {
        try {
          root->bind(name({{std::to_string(client) + "-" + std::to_string(n), ""}}), thing.in());
        } catch (const CORBA::SystemException&) {
          return;
        }
        std::lock_guard<std::mutex> lock(mutex);
        acknowledged[client] = n + 1;
        changed.notify_all();
      }
    });
  }
  {
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait(lock, [&] { return *std::min_element(acknowledged.begin(), acknowledged.end()) >= 20; });
  }
  EXPECT_EQ(daemon->stop(SIGTERM), 0) << daemon->err();
  for (std::thread& client : clients) client.join();

  auto restarted = start({"--db", "n.db"});
  ASSERT_FALSE(restarted->reference().empty()) << restarted->err();
  CosNaming::NamingContextExt_var again = restarted->root(orb());
  for (int client = 0; client < 4; ++client) {
    for (int n = 0; n < acknowledged[client]; ++n) {
      const std::string id = std::to_string(client) + "-" + std::to_string(n);
      EXPECT_NO_THROW(CORBA::Object_var(again->resolve(name({{id, ""}})))) << id << " of " << acknowledged[client];
    }
  }
}

// Each kind of change that a client makes is in the file soon afterwards, while the daemon serves: the file is
// replaced after each of them in turn, and a daemon killed after the last restarts with all of them.
TEST_F(Nmsrv, EveryKindOfChangeIsSavedWhileServing) {
  auto daemon = start({"--db", "n.db", "--save-interval", "20"});
  ASSERT_FALSE(daemon->reference().empty()) << daemon->err();
  CosNaming::NamingContextExt_var root = daemon->root(orb());
  CORBA::Object_var thing = object("thing"), other = object("other");
  CosNaming::NamingContext_var dir, loose;
  const auto word = [](const char* id) { return name({{id, ""}}); };
  ASSERT_NO_FATAL_FAILURE(kills_while_serving::kill_after_each_is_saved(
      *daemon, path("n.db"),
      {{"bind", [&] { root->bind(word("a"), thing.in()); }},
       {"rebind", [&] { root->rebind(word("a"), other.in()); }},
       {"bind_new_context", [&] { dir = root->bind_new_context(word("dir")); }},
       {"bind in another context", [&] { dir->bind(word("b"), thing.in()); }},
       {"new_context", [&] { loose = root->new_context(); }},
       {"bind_context", [&] { root->bind_context(word("loose"), loose.in()); }},
       {"rebind_context", [&] { root->rebind_context(word("loose"), dir.in()); }},
       {"unbind", [&] { root->unbind(word("loose")); }},
       {"destroy", [&] { loose->destroy(); }}}));

  auto restarted = start({"--db", "n.db"});
  ASSERT_FALSE(restarted->reference().empty()) << restarted->err();
  EXPECT_EQ(restarted->err(), "reading in database n.db ... done.\n");
  CosNaming::NamingContextExt_var again = restarted->root(orb());
  EXPECT_EQ(text(CORBA::Object_var(again->resolve(name({{"a", ""}})))), text(other.in()));
  EXPECT_EQ(text(CORBA::Object_var(again->resolve(name({{"dir", ""}, {"b", ""}})))), text(thing.in()));
  EXPECT_THROW(CORBA::Object_var(again->resolve(name({{"loose", ""}}))), CosNaming::NamingContext::NotFound);
  EXPECT_EQ(contexts_listed("n.db"), "1");
}

// The start-up idiom of bind_new_context that ignores AlreadyBound, and every other way the call fails, leaves no
// context behind: the file lists only the one context that was bound.
TEST_F(Nmsrv, AFailedBindNewContextLeavesNoContextBehind) {
  auto daemon = start({"--db", "n.db"});
  ASSERT_FALSE(daemon->reference().empty()) << daemon->err();
  CosNaming::NamingContextExt_var root = daemon->root(orb());
  CORBA::Object_var thing = object("thing");
  root->bind(name({{"obj", ""}}), thing.in());
  CosNaming::NamingContext_var dir = root->bind_new_context(name({{"dir", ""}}));
  dir->bind(name({{"x", ""}}), thing.in());
  const struct {
    std::vector<Component> name;
    const char* raises;
  } cases[] = {
      {{{"dir", ""}}, "AlreadyBound"},
      {{{"dir", ""}, {"x", ""}}, "AlreadyBound"},
      {{{"missing", ""}, {"y", ""}}, "NotFound"},
      {{{"obj", ""}, {"y", ""}}, "CannotProceed"},
      {{}, "InvalidName"},
  };
  for (int round = 0; round < 3; ++round) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.raises);
      std::string raised = "nothing";
      try {
        CosNaming::NamingContext_var made = root->bind_new_context(name(c.name));
      } catch (const CORBA::Exception& e) {
        raised = e._repoid();
      }
      EXPECT_EQ(raised, std::string("IDL:omg.org/CosNaming/NamingContext/") + c.raises + ":1.0");
    }
  }
  ASSERT_EQ(daemon->stop(SIGTERM), 0) << daemon->err();
  EXPECT_EQ(contexts_listed("n.db"), "1");
}

// A binding iterator that its client never destroys lives only as long as fewer than the bound were used since:
// beyond it, the one unused longest is destroyed. The bound is 100 unless --iterators gives another.
TEST_F(Nmsrv, BindingIteratorsBeyondTheBoundAreDestroyedLongestUnusedFirst) {
  const auto iterators = [this](const NamingDaemon& daemon, int count) {
    CosNaming::NamingContextExt_var root = daemon.root(orb());
    CORBA::Object_var thing = object("thing");
    for (const char* id : {"a", "b", "c"}) root->rebind(name({{id, ""}}), thing.in());
    std::vector<CosNaming::BindingIterator_var> made(count);
    for (auto& iterator : made) {
      CosNaming::BindingList_var first;
      root->list(1, first.out(), iterator.out());
    }
    return made;
  };
  const auto alive = [](CosNaming::BindingIterator_ptr iterator) {
    CosNaming::Binding_var binding;
    try {
      return iterator->next_one(binding.out()) ? "next" : "none";
    } catch (const CORBA::OBJECT_NOT_EXIST&) {
      return "gone";
    }
  };
  auto plain = start({});
  ASSERT_FALSE(plain->reference().empty()) << plain->err();
  std::vector<CosNaming::BindingIterator_var> made = iterators(*plain, 101);
  EXPECT_STREQ(alive(made[0].in()), "gone");
  EXPECT_STREQ(alive(made[1].in()), "next");
  EXPECT_STREQ(alive(made[100].in()), "next");

  auto bounded = start({"--iterators", "3"});
  ASSERT_FALSE(bounded->reference().empty()) << bounded->err();
  made = iterators(*bounded, 3);
  EXPECT_STREQ(alive(made[0].in()), "next");
  made.push_back(std::move(iterators(*bounded, 1).front()));
  const std::vector<std::string> expected = {"next", "gone", "next", "next"};
  for (std::size_t i = 0; i < made.size(); ++i) EXPECT_EQ(alive(made[i].in()), expected[i]) << i;
  made[0]->destroy();
  EXPECT_STREQ(alive(made[0].in()), "gone");
}

// The iterators that list hands out while a context does not change share one listing of it, so that a hundred of
// them over 20,000 names hold about what one does (one copy each held 2.5 MB), and each keeps the answers it had
// when the context changes: a later list makes a new listing.
TEST_F(Nmsrv, IteratorsOfAnUnchangedContextShareOneListing) {
  constexpr int count = 20000;
  std::string db = "ZORV Naming Service DB - v2003_11_08\n0\n" + std::to_string(count) + "\n";
  for (int i = 0; i < count; ++i) db += "name " + std::to_string(100000 + i) + "\nnobject: (null)\n";
  write("n.db", db);
  auto daemon = start({"--db", "n.db", "--save-interval", "0", "--iterators", "101"});
  ASSERT_FALSE(daemon->reference().empty()) << daemon->err();
  CosNaming::NamingContextExt_var root = daemon->root(orb());
  const auto list = [&] {
    CosNaming::BindingList_var first;
    CosNaming::BindingIterator_var rest;
    root->list(0, first.out(), rest.out());
    return rest;
  };
  const auto ids = [](CosNaming::BindingIterator_ptr iterator) {
    CosNaming::BindingList_var all;
    iterator->next_n(count + 1, all.out());
    std::vector<std::string> seen;
    for (CORBA::ULong i = 0; i < all->length(); ++i) seen.emplace_back(all[i].binding_name[0].id.in());
    return seen;
  };
  std::vector<CosNaming::BindingIterator_var> made;
  made.push_back(list());
  const long one = support::resident_octets(daemon->pid());
  for (int i = 1; i < 100; ++i) made.push_back(list());
  const long hundred = support::resident_octets(daemon->pid());
  EXPECT_LT(hundred - one, 8L << 20) << "99 more iterators over " << count << " names";

  root->unbind(name({{"name 100000", ""}}));
  root->bind(name({{"name 200000", ""}}), CORBA::Object::_nil());
  CosNaming::BindingIterator_var after = list();
  const std::vector<std::string> before_change = ids(made[0].in()), after_change = ids(after.in());
  ASSERT_EQ(before_change.size(), std::size_t(count));
  EXPECT_EQ(before_change.front(), "name 100000");
  EXPECT_EQ(before_change.back(), "name 119999");
  EXPECT_EQ(ids(made[99].in()), before_change);
  ASSERT_EQ(after_change.size(), std::size_t(count));
  EXPECT_EQ(after_change.front(), "name 100001");
  EXPECT_EQ(after_change.back(), "name 200000");
}

TEST_F(Nmsrv, RoundRobinTakesTheMembersOfAKindInTurn) {
  auto daemon = start({"--lb", "round_robin"});
  ASSERT_FALSE(daemon->reference().empty()) << daemon->err();
  CosNaming::NamingContextExt_var root = daemon->root(orb());
  for (const char* id : {"a", "b", "c"}) root->bind(name({{id, "k"}}), CORBA::Object_var(object(id)).in());
  for (const char* expected : {"a", "b", "c", "a"}) {
    EXPECT_EQ(text(CORBA::Object_var(root->resolve(name({{"x", "k"}})))), text(CORBA::Object_var(object(expected))));
  }
  // Any other value leaves balancing off.
  auto plain = start({"--lb", "sometimes"});
  ASSERT_FALSE(plain->reference().empty()) << plain->err();
  CosNaming::NamingContextExt_var plain_root = plain->root(orb());
  plain_root->bind(name({{"a", "k"}}), CORBA::Object_var(object("a")).in());
  EXPECT_THROW(CORBA::Object_var(plain_root->resolve(name({{"x", "k"}}))), CosNaming::NamingContext::NotFound);
}

// The root is an extended naming context, every other context a plain one; an operation that neither knows is
// refused.
TEST_F(Nmsrv, TheSkeletonsAnswerForTheirInterfaces) {
  auto daemon = start({});
  ASSERT_FALSE(daemon->reference().empty()) << daemon->err();
  CosNaming::NamingContextExt_var root = daemon->root(orb());
  CosNaming::NamingContext_var sub = root->new_context();
  EXPECT_TRUE(root->_is_a("IDL:omg.org/CosNaming/NamingContextExt:1.0"));
  EXPECT_TRUE(root->_is_a("IDL:omg.org/CosNaming/NamingContext:1.0"));
  EXPECT_TRUE(sub->_is_a("IDL:omg.org/CosNaming/NamingContext:1.0"));
  EXPECT_FALSE(sub->_is_a("IDL:omg.org/CosNaming/NamingContextExt:1.0"));
  EXPECT_STREQ(CORBA::String_var(root->to_url(":h", "x_y z")).in(), "corbaname::h#x%5fy%20z");
  for (CORBA::Object_ptr target :
       {static_cast<CORBA::Object_ptr>(root.in()), static_cast<CORBA::Object_ptr>(sub.in())}) {
    CORBA::Request_var request = target->_request("no_such_operation");
    try {
      request->invoke();
      ADD_FAILURE() << "an unknown operation was served";
    } catch (const CORBA::BAD_OPERATION& e) {
      EXPECT_EQ(e.minor(), 0u);
      EXPECT_EQ(e.completed(), CORBA::COMPLETED_NO);
    }
  }
}

// The implementation name is part of every persistent reference: one given on the command line is kept.
TEST_F(Nmsrv, AnImplementationNameOnTheCommandLineStaysInForce) {
  const auto names = [](const std::string& reference, const std::string& word) {
    std::string hex;
    for (const unsigned char c : word) {
      hex += "0123456789abcdef"[c >> 4];
      hex += "0123456789abcdef"[c & 15];
    }
    return reference.find(hex) != std::string::npos;
  };
  auto other = start({"-POAImplName", "Other"});
  auto plain = start({});
  ASSERT_FALSE(other->reference().empty()) << other->err();
  ASSERT_FALSE(plain->reference().empty()) << plain->err();
  EXPECT_TRUE(names(other->reference(), "Other"));
  EXPECT_FALSE(names(plain->reference(), "Other"));
}

// A second daemon on a database in use would serve a graph of its own and overwrite the first one's file at its stop.
// It refuses before it reads anything, while the first serves on; the lock goes with a killed daemon, so its restart
// takes the database at once, and an orderly stop leaves nothing beside the database.
TEST_F(Nmsrv, ASecondDaemonOnADatabaseInUseRefusesAndAKilledOneNeverBlocksItsRestart) {
  const auto expect_refused = [](NamingDaemon& daemon) { expect_in_use(daemon, "n.db"); };
  CORBA::Object_var thing = object("thing");
  auto first = start({"--db", "n.db"});
  ASSERT_FALSE(first->reference().empty()) << first->err();
  CosNaming::NamingContextExt_var root = first->root(orb());
  root->bind(name({{"first", ""}}), thing.in());
  expect_refused(*start({"--db", "n.db"}));
  EXPECT_EQ(text(CORBA::Object_var(root->resolve(name({{"first", ""}})))), text(thing.in()));
  ASSERT_EQ(first->stop(SIGKILL), 256 + SIGKILL);

  auto restarted = start({"--db", "n.db"});
  ASSERT_FALSE(restarted->reference().empty()) << restarted->err();
  root = restarted->root(orb());
  root->rebind(name({{"restarted", ""}}), thing.in());
  expect_refused(*start({"--db", "n.db"}));
  EXPECT_EQ(restarted->stop(SIGTERM), 0) << restarted->err();
  EXPECT_NE(read("n.db").find("restarted"), std::string::npos) << read("n.db");
  EXPECT_EQ(files(), std::vector<std::string>{"n.db"});
}

// A database on an operator's data volume, reached through a symbolic link, is one database whatever path reaches
// it. Saves write the file that the link points at and leave the link as it was, and a damaged file is kept aside
// beside that file. While a daemon serves, a second one is refused by every path to the file and by a hard link to
// the file it started from or last saved.
TEST_F(Nmsrv, ADatabaseIsOneWhateverPathOrLinkReachesIt) {
  std::filesystem::create_directory(path("volume"));
  std::filesystem::create_symlink("volume/n.db", path("n.db"));
  const auto expect_refused = [this](const std::string& db) {
    SCOPED_TRACE(db);
    expect_in_use(*start({"--db", db}), db);
  };
  CORBA::Object_var thing = object("thing");
  auto first = start({"--db", "n.db", "--save-interval", "20"});
  ASSERT_FALSE(first->reference().empty()) << first->err();
  FileReplacements replaced(path("volume/n.db"));
  ASSERT_TRUE(replaced.watching());
  CosNaming::NamingContextExt_var root = first->root(orb());
  root->bind(name({{"first", ""}}), thing.in());
  ASSERT_TRUE(replaced.wait_for(1, FileReplacements::patience));
  std::filesystem::create_hard_link(path("volume/n.db"), path("saved.db"));
  for (const std::string& db :
       {std::string("n.db"), std::string("volume/n.db"), path("volume/n.db"), std::string("saved.db")})
    expect_refused(db);
  root->bind(name({{"second", ""}}), thing.in());
  EXPECT_EQ(first->stop(SIGTERM), 0) << first->err();
  EXPECT_EQ(std::filesystem::read_symlink(path("n.db")), "volume/n.db");
  EXPECT_NE(read("volume/n.db").find("second"), std::string::npos) << read("volume/n.db");
  // The hard link kept the file of the save it was made to, which the next save replaced.
  EXPECT_EQ(read("saved.db").find("second"), std::string::npos) << read("saved.db");
  EXPECT_EQ(files(), (std::vector<std::string>{"n.db", "saved.db", "volume"}));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path("volume")), {}), 1);

  std::filesystem::create_hard_link(path("volume/n.db"), path("found.db"));
  auto restarted = start({"--db", "volume/n.db", "--save-interval", "0"});
  ASSERT_FALSE(restarted->reference().empty()) << restarted->err();
  expect_refused("found.db");
  EXPECT_EQ(restarted->stop(SIGTERM), 0) << restarted->err();

  // A damaged file behind the link is kept aside beside itself, with its own bytes, before the save replaces it.
  write("volume/n.db", "damaged\n");
  auto damaged = start({"--db", "n.db"});
  ASSERT_FALSE(damaged->reference().empty()) << damaged->err();
  EXPECT_EQ(damaged->stop(SIGTERM), 0) << damaged->err();
  EXPECT_EQ(read("volume/n.db.bad"), "damaged\n");
  EXPECT_EQ(std::filesystem::read_symlink(path("n.db")), "volume/n.db");
}

TEST_F(Nmsrv, ABadCommandLineGivesTheUsageText) {
  const std::vector<std::vector<std::string>> cases = {{"--help"},
                                                       {"stray"},
                                                       {"--unknown"},
                                                       {"--lb"},
                                                       {"--iterators", "0"},
                                                       {"--iterators", "many"},
                                                       {"--save-interval", "soon"}};
  for (const auto& options : cases) {
    SCOPED_TRACE(options[0]);
    auto daemon = start(options);
    EXPECT_EQ(daemon->reference(), "");
    EXPECT_EQ(daemon->end(), 1);
    EXPECT_NE(daemon->err().find(std::string("usage: ") + NMSRV + " [<options>]\npossible <options> are:\n" + usage),
              std::string::npos)
        << daemon->err();
  }
}

}  // namespace
