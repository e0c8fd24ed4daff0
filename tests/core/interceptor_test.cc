/*
 * Calls the hooks of client, server, initialisation and connection interceptors through their
 * static _exec_ functions, without an ORB. Recorders write into a log, and the tests compare it
 * with the expected order of hooks. The first tests cover the order and the effect of answers and
 * exceptions, the next ones changes to the list between, during and alongside the loops, and the
 * last one narrowing. Constructing an interceptor with a priority lists it for the whole process
 * and destroying it unlists it, so one left alive would appear in later tests. Request views have
 * to be made while interceptors are listed.
 */
#include <gtest/gtest.h>
#include <zorv/core/interceptor.h>
#include <zorv/mapping/exception.h>
#include <zorv/reference/object.h>

#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Interceptor::Status;
using Log = std::vector<std::string>;

// What a recorder's hooks share: each writes "name.hook" into the log and answers the recorder's answer, after
// running the recorder's action when one is set.
struct Recording {
  Recording(std::string n, Log& l) : name(std::move(n)), log(&l) {}

  std::string name;
  Log* log;
  Status answer = Interceptor::STATUS_CONTINUE;
  std::function<void()> action;

  Status note(const char* hook) {
    log->push_back(name + "." + hook);
    // The line is written before the action runs, so a throwing action still leaves its trace. The
    // answer is read afterwards, so an action could also change it.
    if (action) action();
    return answer;
  }
};

class ClientRecorder : public Interceptor::ClientInterceptor, public Recording {
 public:
  // Without a priority the interceptor stays unlisted until activate() is called; the other
  // constructor lists it at once.
  ClientRecorder(std::string name, Log& log) : Recording(std::move(name), log) {}
  ClientRecorder(std::string name, Log& log, CORBA::ULong prio)
      : ClientInterceptor(prio), Recording(std::move(name), log) {}

  Status initialize_request(Interceptor::LWRequest_ptr, CORBA::Environment_ptr) override {
    return note("initialize_request");
  }
  Status after_marshal(Interceptor::LWRequest_ptr, CORBA::Environment_ptr) override { return note("after_marshal"); }
  // The buffer is ignored, which lets the entry points below pass a null one.
  Status output_message(CORBA::Buffer*, CORBA::Environment_ptr) override { return note("output_message"); }
  Status input_message(CORBA::Buffer*, CORBA::Environment_ptr) override { return note("input_message"); }
  Status before_unmarshal(Interceptor::LWRequest_ptr, CORBA::Environment_ptr) override {
    return note("before_unmarshal");
  }
  Status finish_request(Interceptor::LWRequest_ptr, CORBA::Environment_ptr) override { return note("finish_request"); }
};

class ServerRecorder : public Interceptor::ServerInterceptor, public Recording {
 public:
  ServerRecorder(std::string name, Log& log, CORBA::ULong prio)
      : ServerInterceptor(prio), Recording(std::move(name), log) {}

  Status input_message(CORBA::Buffer*, CORBA::Environment_ptr) override { return note("input_message"); }
  Status initialize_request(Interceptor::LWServerRequest_ptr, CORBA::Environment_ptr) override {
    return note("initialize_request");
  }
  Status after_unmarshal(Interceptor::LWServerRequest_ptr, CORBA::Environment_ptr) override {
    return note("after_unmarshal");
  }
  Status before_marshal(Interceptor::LWServerRequest_ptr, CORBA::Environment_ptr) override {
    return note("before_marshal");
  }
  Status finish_request(Interceptor::LWServerRequest_ptr, CORBA::Environment_ptr) override {
    return note("finish_request");
  }
  Status output_message(CORBA::Buffer*, CORBA::Environment_ptr) override { return note("output_message"); }
};

class InitRecorder : public Interceptor::InitInterceptor, public Recording {
 public:
  InitRecorder(std::string name, Log& log, CORBA::ULong prio)
      : InitInterceptor(prio), Recording(std::move(name), log) {}

  Status initialize(CORBA::ORB_ptr, const char* orb_id, int&, char**) override {
    // Adds a line of its own ahead of the hook's, to show that the ORB id was handed through.
    // EveryKind::ran expects this extra line for "initialize".
    log->push_back(name + ".orb_id=" + orb_id);
    return note("initialize");
  }
};

class ConnRecorder : public Interceptor::ConnInterceptor, public Recording {
 public:
  ConnRecorder(std::string name, Log& log, CORBA::ULong prio)
      : ConnInterceptor(prio), Recording(std::move(name), log) {}

  // The address becomes part of the hook's name, so the log also proves which one was passed, as
  // in "A.connect:host:1". The temporary string lives until note() has returned, and note() copies
  // it.
  Status client_connect(const char* address) override { return note((std::string("connect:") + address).c_str()); }
  Status client_disconnect(const char* address) override {
    return note((std::string("disconnect:") + address).c_str());
  }
};

// A dynamic request's holders, and the client and server views over them, made while interceptors are listed.
struct Request {
  // The views are declared after the holders they are made over and are therefore destroyed before
  // them. Keep that order when adding members.
  ObjVar<CORBA::Object> target = new CORBA::Object;
  CORBA::String_var operation = "op";
  IOP::ServiceContextList contexts;
  CORBA::Environment_var env = new CORBA::Environment;
  Interceptor::LWRequest_var client;
  Interceptor::LWServerRequest_var server;

  // May be called again: the new views replace the old ones. While no interceptor is listed both
  // come out null, and the entry points then run no hook.
  void make_views() {
    client = Interceptor::ClientInterceptor::_create_request(target, operation, contexts, nullptr);
    server = Interceptor::ServerInterceptor::_create_request(target, "op", contexts, nullptr);
  }
};

// One entry point, as the ORB calls it; answers what the entry point answered.
struct EntryPoint {
  const char* hook;  // as the recorders write it
  std::function<CORBA::Boolean(Request&)> call;
};

// The position in this list carries meaning: 0 to 5 are client hooks, 6 to 11 server hooks, 12
// initialisation, 13 and 14 connections. kind_of() picks the recorders by these ranges, so an
// entry added here needs its bounds adjusted. The names alone would not do, as "input_message" and
// others occur for both client and server.
std::vector<EntryPoint> entry_points() {
  using Interceptor::ClientInterceptor;
  using Interceptor::ServerInterceptor;
  return {
      {"initialize_request", [](Request& r) { return ClientInterceptor::_exec_initialize_request(r.client, r.env); }},
      {"after_marshal", [](Request& r) { return ClientInterceptor::_exec_after_marshal(r.client, r.env); }},
      {"output_message", [](Request& r) { return ClientInterceptor::_exec_output_message(nullptr, r.env); }},
      {"input_message", [](Request& r) { return ClientInterceptor::_exec_input_message(nullptr, r.env); }},
      {"before_unmarshal", [](Request& r) { return ClientInterceptor::_exec_before_unmarshal(r.client, r.env); }},
      {"finish_request", [](Request& r) { return ClientInterceptor::_exec_finish_request(r.client, r.env); }},
      {"input_message", [](Request& r) { return ServerInterceptor::_exec_input_message(nullptr, r.env); }},
      {"initialize_request", [](Request& r) { return ServerInterceptor::_exec_initialize_request(r.server, r.env); }},
      {"after_unmarshal", [](Request& r) { return ServerInterceptor::_exec_after_unmarshal(r.server, r.env); }},
      {"before_marshal", [](Request& r) { return ServerInterceptor::_exec_before_marshal(r.server, r.env); }},
      {"finish_request", [](Request& r) { return ServerInterceptor::_exec_finish_request(r.server, r.env); }},
      {"output_message", [](Request& r) { return ServerInterceptor::_exec_output_message(nullptr, r.env); }},
      {"initialize",
       [](Request&) {
         char program[] = "prog";
         // Writable arrays and a closing null pointer, as for main(), because an initialisation
         // hook may edit the arguments in place.
         char* argv[] = {program, nullptr};
         int argc = 1;
         return Interceptor::InitInterceptor::_exec_initialize(nullptr, "zorv-local-orb", argc, argv);
       }},
      {"connect:host:1", [](Request&) { return Interceptor::ConnInterceptor::_exec_client_connect("host:1"); }},
      {"disconnect:host:1", [](Request&) { return Interceptor::ConnInterceptor::_exec_client_disconnect("host:1"); }},
  };
}

// Three interceptors of every kind, registered in the order A (priority 5), B (10), C (5).
struct EveryKind {
  // Declared ahead of the recorders, which keep a pointer to it, so that it is built before them
  // and destroyed after them.
  Log log;
  ClientRecorder ca{"A", log, 5}, cb{"B", log, 10}, cc{"C", log, 5};
  ServerRecorder sa{"A", log, 5}, sb{"B", log, 10}, sc{"C", log, 5};
  InitRecorder ia{"A", log, 5}, ib{"B", log, 10}, ic{"C", log, 5};
  ConnRecorder na{"A", log, 5}, nb{"B", log, 10}, nc{"C", log, 5};
  Request request;

  // The members are complete when the body runs, so all recorders are listed by then and neither
  // view comes out null.
  EveryKind() { request.make_views(); }

  // The recorders of the kind that the i-th entry point runs, as A, B, C.
  std::vector<Recording*> kind_of(std::size_t i) {
    // For example i = 7 is the server's initialize_request and yields sa, sb and sc.
    if (i < 6) return {&ca, &cb, &cc};
    if (i < 12) return {&sa, &sb, &sc};
    if (i < 13) return {&ia, &ib, &ic};
    return {&na, &nb, &nc};
  }
  // What the log holds after a hook that every named recorder ran.
  static Log ran(const std::string& hook, const std::vector<std::string>& names) {
    Log expected;
    for (const std::string& name : names) {
      // ran("initialize", {"B", "C"}) expects four lines: B.orb_id=zorv-local-orb, B.initialize,
      // and the same two for C.
      if (hook == "initialize") expected.push_back(name + ".orb_id=zorv-local-orb");
      expected.push_back(name + "." + hook);
    }
    return expected;
  }
};

TEST(InterceptorHooks, EveryEntryPointRunsItsHookByDescendingPriorityTheNewestOfEqualsFirst) {
  EveryKind kinds;
  const auto points = entry_points();
  for (const EntryPoint& point : points) {
    SCOPED_TRACE(point.hook);
    // The log is shared by all kinds, so it has to be emptied before every entry point. A recorder
    // of the wrong kind that ran would then show up as an extra line.
    kinds.log.clear();
    EXPECT_TRUE(point.call(kinds.request));
    EXPECT_EQ(kinds.log, EveryKind::ran(point.hook, {"B", "C", "A"}));
  }
}

TEST(InterceptorHooks, AbortAndStopEndTheLoopAtOnceAndOtherAnswersGoOn) {
  struct Case {
    const char* what;
    // Kept as a number so that the table can hold 7, which has no enumerator; it is cast to Status
    // where it is assigned.
    CORBA::ULong answer;  // of C, the second interceptor to run
    // What the entry point returns. Both abort and stop end the loop, but abort alone turns the
    // result to FALSE.
    CORBA::Boolean result;
    std::vector<std::string> ran;
  };
  const Case cases[] = {
      {"abort", Interceptor::STATUS_ABORT, FALSE, {"B", "C"}},
      {"stop", Interceptor::STATUS_STOP, TRUE, {"B", "C"}},
      {"continue", Interceptor::STATUS_CONTINUE, TRUE, {"B", "C", "A"}},
      {"reserved", Interceptor::STATUS_RESERVED, TRUE, {"B", "C", "A"}},
      {"undefined", 7, TRUE, {"B", "C", "A"}},
  };
  EveryKind kinds;
  const auto points = entry_points();
  for (const Case& c : cases) {
    for (std::size_t i = 0; i < points.size(); ++i) {
      SCOPED_TRACE(std::string(c.what) + " from " + points[i].hook);
      // Index 2 is C, which runs between B and A. With "stop" from after_marshal the log must read
      // B.after_marshal, C.after_marshal and the result be TRUE; A's missing line shows that the
      // loop ended.
      kinds.kind_of(i)[2]->answer = static_cast<Status>(c.answer);
      kinds.log.clear();
      EXPECT_EQ(points[i].call(kinds.request), c.result);
      EXPECT_EQ(kinds.log, EveryKind::ran(points[i].hook, c.ran));
      kinds.kind_of(i)[2]->answer = Interceptor::STATUS_CONTINUE;
    }
  }
}

TEST(InterceptorHooks, AnAbortRaisesNothingAndLeavesOnlyWhatTheHookStoredInTheEnvironment) {
  Log log;
  ClientRecorder quiet("quiet", log, 1);
  quiet.answer = Interceptor::STATUS_ABORT;
  Request r;
  r.make_views();

  EXPECT_FALSE(Interceptor::ClientInterceptor::_exec_initialize_request(r.client, r.env));
  // FALSE is the whole message of an abort: the loop puts no exception of its own into the
  // environment.
  EXPECT_EQ(r.env->exception(), nullptr);

  // The environment takes ownership of the exception, so the hook must allocate it and not delete
  // it. Minor code 7 lets the check below recognise this very exception.
  quiet.action = [&] { r.env->exception(new CORBA::NO_PERMISSION(7, CORBA::COMPLETED_NO)); };
  EXPECT_FALSE(Interceptor::ClientInterceptor::_exec_initialize_request(r.client, r.env));
  ASSERT_NE(CORBA::NO_PERMISSION::_downcast(r.env->exception()), nullptr);
  EXPECT_EQ(CORBA::NO_PERMISSION::_downcast(r.env->exception())->minor(), 7u);
}

TEST(InterceptorHooks, AnExceptionOfAHookPassesThroughAndTheLoopGivesItsReferencesBack) {
  Log log;
  ClientRecorder thrower("thrower", log, 1);
  // Not a CORBA exception, to show that the loop neither swallows nor converts what a hook throws.
  thrower.action = [] { throw std::runtime_error("hook failed"); };
  Request r;
  r.make_views();

  EXPECT_THROW(Interceptor::ClientInterceptor::_exec_finish_request(r.client, r.env), std::runtime_error);
  // A loop holds a reference to an interceptor while its hook runs. A count of 1 means that this
  // reference was returned even though the loop was left by an exception.
  EXPECT_EQ(thrower._refcnt(), 1);
}

TEST(InterceptorHooks, AnInitialisationHookMayConsumeTheCallersOptions) {
  struct TakesOption : Interceptor::InitInterceptor {
    TakesOption() : InitInterceptor(0) {}
    Status initialize(CORBA::ORB_ptr, const char*, int& argc, char** argv) override {
      for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) != "-Take") continue;
        // Moves the rest down by one, including the closing null. With argc 3 and the option at 1,
        // j = 1 copies "-Keep" and j = 2 copies the null from argv[3], the last element that may
        // be read.
        for (int j = i; j + 1 <= argc; ++j) argv[j] = argv[j + 1];
        --argc;
        break;
      }
      return Interceptor::STATUS_CONTINUE;
    }
  } take;
  char program[] = "prog", option[] = "-Take", other[] = "-Keep";
  char* argv[] = {program, option, other, nullptr};
  int argc = 3;

  EXPECT_TRUE(Interceptor::InitInterceptor::_exec_initialize(nullptr, "zorv-local-orb", argc, argv));
  // The hook worked on the caller's own count and array, so the option has vanished here too and
  // the array is again closed by a null.
  ASSERT_EQ(argc, 2);
  EXPECT_STREQ(argv[1], "-Keep");
  EXPECT_EQ(argv[2], nullptr);
}

TEST(InterceptorRegistration, OnlyListedInterceptorsAreCalledAndActivateMovesOneWithoutListingItTwice) {
  Log log;
  ClientRecorder late("late", log);
  ClientRecorder always("always", log, 5);
  Request r;
  r.make_views();
  // Returns a copy of the log of one fresh loop, so the results below do not build on each other.
  const auto run = [&] {
    log.clear();
    EXPECT_TRUE(Interceptor::ClientInterceptor::_exec_after_marshal(r.client, r.env));
    return log;
  };

  EXPECT_FALSE(late.is_active());
  EXPECT_EQ(run(), (Log{"always.after_marshal"}));
  // Priority 1 is below the 5 of "always", so the newly listed one runs second.
  late.activate(1);
  EXPECT_TRUE(late.is_active());
  EXPECT_EQ(run(), (Log{"always.after_marshal", "late.after_marshal"}));
  // Already listed, so this moves it: 9 puts it ahead of 5. The single line it writes shows that
  // its old place in the list was given up.
  late.activate(9);
  EXPECT_EQ(late.prio(), 9u);
  EXPECT_EQ(run(), (Log{"late.after_marshal", "always.after_marshal"}));
  late.deactivate();
  EXPECT_FALSE(late.is_active());
  EXPECT_EQ(run(), (Log{"always.after_marshal"}));
  // Unlisting one that is not listed changes nothing.
  late.deactivate();
  EXPECT_EQ(run(), (Log{"always.after_marshal"}));
  {
    ClientRecorder brief("brief", log, 7);
    EXPECT_EQ(run(), (Log{"brief.after_marshal", "always.after_marshal"}));
  }
  EXPECT_EQ(run(), (Log{"always.after_marshal"})) << "destruction unlists";
}

TEST(InterceptorRegistration, ARequestMadeWhileNoneWasListedHasNoViewAndRunsNoHook) {
  Request r;
  r.make_views();
  // No interceptor is listed at this point, so there is nobody to make a view for.
  EXPECT_EQ(r.client.in(), nullptr);
  EXPECT_EQ(r.server.in(), nullptr);

  Log log;
  ClientRecorder client("client", log, 1);
  ServerRecorder server("server", log, 1);
  // Both interceptors are listed by now, yet a null view makes the loop answer TRUE without
  // calling them. An interceptor that appears in the middle of a request thus does not get its
  // later hooks without having seen the earlier ones.
  EXPECT_TRUE(Interceptor::ClientInterceptor::_exec_initialize_request(r.client, r.env));
  EXPECT_TRUE(Interceptor::ServerInterceptor::_exec_initialize_request(r.server, r.env));
  EXPECT_TRUE(log.empty());

  r.make_views();
  EXPECT_NE(r.client.in(), nullptr);
  EXPECT_NE(r.server.in(), nullptr);
}

TEST(InterceptorRegistration, ChangesMadeByAHookTakeEffectFromTheNextCallOn) {
  Log log;
  ClientRecorder first("first", log, 10);
  ClientRecorder second("second", log, 5);
  // Owns the newcomer beyond the hook that creates it, since leaving the hook would otherwise
  // destroy and unlist it.
  std::unique_ptr<ClientRecorder> added;
  Request r;
  r.make_views();
  const auto run = [&] {
    log.clear();
    Interceptor::ClientInterceptor::_exec_initialize_request(r.client, r.env);
    return log;
  };

  // The first unlists the second and lists a newcomer ahead of itself: the newcomer waits for the next loop, the
  // second is not called after it was unlisted.
  first.action = [&] {
    second.deactivate();
    added = std::make_unique<ClientRecorder>("added", log, 20);
  };
  EXPECT_EQ(run(), (Log{"first.initialize_request"}));
  // Has to be cleared, or the second run would execute it again and replace "added" with yet
  // another interceptor.
  first.action = nullptr;
  // The newcomer's 20 puts it ahead of 10, and "second" stays away because nothing listed it
  // again.
  EXPECT_EQ(run(), (Log{"added.initialize_request", "first.initialize_request"}));
}

TEST(InterceptorRegistration, AnInterceptorItsOwnerLetsGoOfDuringItsHookIsDeletedWhenTheLoopEnds) {
  // Static because a member function of a local class cannot use the test's automatic variables.
  static std::atomic<int> alive{0};
  struct Counted : ClientRecorder {
    Counted(Log& log) : ClientRecorder("counted", log, 1) { ++alive; }
    ~Counted() override { --alive; }
  };
  Log log;
  auto* counted = new Counted(log);
  bool alive_after_release = false;
  counted->action = [&] {
    // Gives back the reference that came with new, the only one the test owns. From here on the
    // object lives on the loop's reference alone.
    CORBA::release(static_cast<Interceptor::ClientInterceptor_ptr>(counted));
    // Reading counted after the release is valid just because the loop still holds it. The object
    // must be alive and listed until its hook has returned.
    alive_after_release = alive == 1 && counted->is_active();
  };
  Request r;
  r.make_views();

  EXPECT_TRUE(Interceptor::ClientInterceptor::_exec_initialize_request(r.client, r.env));
  EXPECT_TRUE(alive_after_release);
  EXPECT_EQ(alive.load(), 0);
  log.clear();
  // The view is still valid, so a listed interceptor would be called. The empty log shows that the
  // deletion also took the interceptor off the list.
  EXPECT_TRUE(Interceptor::ClientInterceptor::_exec_initialize_request(r.client, r.env));
  EXPECT_TRUE(log.empty());
}

// Requests run their hooks while another thread lists, moves, unlists and releases interceptors: every loop sees the
// interceptor that stays listed, and every interceptor let go of is deleted once, by whoever held it last.
TEST(InterceptorRegistration, ListsChangeSafelyWhileOtherThreadsRunHooks) {
  struct Counter : Interceptor::ClientInterceptor {
    std::atomic<long>& calls;
    std::atomic<int>& alive;
    Counter(CORBA::ULong prio, std::atomic<long>& c, std::atomic<int>& a) : calls(c), alive(a) {
      ++alive;
      // The last step of the constructor on purpose: once listed, the hook can be called by a
      // runner at any moment, and by then the two references it uses must be bound.
      activate(prio);
    }
    ~Counter() override { --alive; }
    Status initialize_request(Interceptor::LWRequest_ptr, CORBA::Environment_ptr) override {
      ++calls;
      return Interceptor::STATUS_CONTINUE;
    }
  };
  constexpr int runners = 4;
  constexpr int loops = 2000;
  constexpr int changes = 2000;
  std::atomic<long> steady_calls{0}, churn_calls{0};
  std::atomic<int> alive{0};
  // Listed before the threads start, so every runner gets a view that is not null, whatever the
  // churning thread is doing.
  Counter steady(5, steady_calls, alive);

  std::vector<std::thread> threads;
  for (int t = 0; t < runners; ++t) {
    threads.emplace_back([&] {
      Request r;
      r.make_views();
      for (int i = 0; i < loops; ++i) Interceptor::ClientInterceptor::_exec_initialize_request(r.client, r.env);
    });
  }
  threads.emplace_back([&] {
    for (int i = 0; i < changes; ++i) {
      auto* churn = new Counter(i % 10, churn_calls, alive);
      // Moves it while it may be in use: i = 1 goes from priority 1 to 7, past the steady one at
      // 5, and i = 3 from 3 to 1.
      churn->activate((i * 7) % 10);
      // One in three is unlisted explicitly; the others are released while still listed, so both
      // ways of leaving the list are exercised.
      if (i % 3 == 0) churn->deactivate();
      // Deletes the object here unless a runner's loop is holding it at that moment; in that case
      // the runner's own release does.
      CORBA::release(static_cast<Interceptor::ClientInterceptor_ptr>(churn));
    }
  });
  for (std::thread& t : threads) t.join();

  // 4 * 2000 = 8000 calls: a change to the list made no loop skip the steady interceptor or call
  // it twice. churn_calls is not checked, as its value depends on timing.
  EXPECT_EQ(steady_calls.load(), runners * loops);
  EXPECT_EQ(alive.load(), 1) << "only the steady interceptor is left";
  EXPECT_EQ(steady._refcnt(), 1);
}

TEST(InterceptorNarrowing, KindsAndViewsNarrowOnlyToWhatTheyAre) {
  // Carries a client's id but is a server by type. Narrowing it to a client must give nil, so the
  // id by itself is not enough.
  struct ClaimsToBeAClient : Interceptor::ServerInterceptor {
    const char* _repoid() override { return Interceptor::ClientInterceptor::repository_id; }
  };
  // The opposite case: a client by type whose id differs. Narrowing to a client gives nil here as
  // well, so type and id both have to fit.
  struct OwnId : Interceptor::ClientInterceptor {
    const char* _repoid() override { return "IDL:example/OwnId:1.0"; }
  };
  // Overrides nothing, so it inherits the client's id and narrows as a client.
  struct Derived : Interceptor::ClientInterceptor {};

  Interceptor::ClientInterceptor client;
  Interceptor::ServerInterceptor server;
  Interceptor::InitInterceptor init;
  Interceptor::ConnInterceptor conn;
  ClaimsToBeAClient impostor;
  OwnId own;
  Derived derived;
  struct Case {
    const char* what;
    Interceptor::Root_ptr from;
    // Lambdas without captures convert to this plain function pointer. Their explicit return type
    // is needed because each _narrow returns a pointer to its own kind.
    Interceptor::Root_ptr (*narrow)(Interceptor::Root_ptr);
    bool same;
  };
  using namespace Interceptor;
  const Case cases[] = {
      {"client as client", &client, [](Root_ptr p) -> Root_ptr { return ClientInterceptor::_narrow(p); }, true},
      {"server as client", &server, [](Root_ptr p) -> Root_ptr { return ClientInterceptor::_narrow(p); }, false},
      {"server as server", &server, [](Root_ptr p) -> Root_ptr { return ServerInterceptor::_narrow(p); }, true},
      {"init as init", &init, [](Root_ptr p) -> Root_ptr { return InitInterceptor::_narrow(p); }, true},
      {"init as conn", &init, [](Root_ptr p) -> Root_ptr { return ConnInterceptor::_narrow(p); }, false},
      {"conn as conn", &conn, [](Root_ptr p) -> Root_ptr { return ConnInterceptor::_narrow(p); }, true},
      {"a derived client keeps the id", &derived, [](Root_ptr p) -> Root_ptr { return ClientInterceptor::_narrow(p); },
       true},
      {"a client with an id of its own", &own, [](Root_ptr p) -> Root_ptr { return ClientInterceptor::_narrow(p); },
       false},
      {"a server with a client's id", &impostor, [](Root_ptr p) -> Root_ptr { return ClientInterceptor::_narrow(p); },
       false},
      {"nil", nullptr, [](Root_ptr p) -> Root_ptr { return ClientInterceptor::_narrow(p); }, false},
      {"anything as root", &server, [](Root_ptr p) { return Root::_narrow(p); }, true},
      {"an id of its own as root", &own, [](Root_ptr p) { return Root::_narrow(p); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A successful narrow returns an additional reference, which the _var gives back at the end of
    // each round, so later cases on the same object start again from 1.
    const Root_var narrowed = c.narrow(c.from);
    EXPECT_EQ(narrowed.in(), c.same ? c.from : nullptr);
    if (c.from) {
      // 2 is the object's own reference plus the narrowed one; a refused narrow must leave the
      // count at 1.
      EXPECT_EQ(c.from->_refcnt(), c.same ? 2 : 1);
    }
  }

  ObjVar<CORBA::Object> target = new CORBA::Object;
  CORBA::String_var op = "op";
  IOP::ServiceContextList contexts;
  LWRequest_var client_view = new LWRequest(target, op, contexts, nullptr);
  LWServerRequest_var server_view = new LWServerRequest(target, "op", contexts, nullptr);
  LWRootRequest_var root_view = new LWRootRequest(target, op, contexts);
  EXPECT_EQ(LWRequest_var(LWRequest::_narrow(client_view)).in(), client_view.in());
  // Client and server views are siblings, so neither narrows to the other, and a plain root view
  // narrows to neither kind.
  EXPECT_EQ(LWRequest_var(LWRequest::_narrow(server_view)).in(), nullptr);
  EXPECT_EQ(LWRequest_var(LWRequest::_narrow(root_view)).in(), nullptr);
  EXPECT_EQ(LWServerRequest_var(LWServerRequest::_narrow(server_view)).in(), server_view.in());
  EXPECT_EQ(LWServerRequest_var(LWServerRequest::_narrow(client_view)).in(), nullptr);
  // Narrowing to the common base accepts the server view and gives the same object back.
  EXPECT_EQ(LWRootRequest_var(LWRootRequest::_narrow(server_view)).in(), server_view.in());
  EXPECT_STREQ(server_view->_repoid(), "IDL:omg.org/Interceptor/LWServerRequest:1.0");
  EXPECT_STREQ(init._repoid(), "IDL:omg.org/Interceptor/InitInterceptor:1.0");
}

}  // namespace
