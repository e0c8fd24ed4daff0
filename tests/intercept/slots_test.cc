// PICurrent slots and service contexts across a call, the accessors an interception point refuses, and the ORB's
// making and destroying of its interceptors from one ORB to the next.
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include <zorv/cdr/buffer.h>
#include <zorv/mapping/exception.h>

#include "pi_contexts.h"
#include "pi_fixture.h"

namespace {

using Entries = std::vector<std::string>;
using PortableInterceptor::ClientRequestInfo;
using PortableInterceptor::ServerRequestInfo;

using pi_test::context_of;
using pi_test::reply_context_id;
using pi_test::request_context_id;
using pi_test::text_of;

// The client's slot value goes out in a service context; the server puts it into the slot the servant reads, and
// answers with a reply context of its own.
void carries_slots_and_contexts(std::vector<std::string> args) {
  // Declared first so that it is destroyed last. The initializer registered below captures locals
  // of this function by reference; putting the saved list back on exit keeps a later ORB_init from
  // running it when those locals are gone.
  const SavedInitializers saved;
  Log log;
  // Filled in by the initializer while Served is constructed. Both hooks and the servant's note
  // hold it by reference, so they see the allocated id although they are written before it exists.
  PortableInterceptor::SlotId slot = 0;
  std::string seen_at_send, reply_seen, sent_seen;
  CORBA::ULong result_minor = 0, not_sent_minor = 0;
  Hook<ClientRequestInfo> client = [&](const std::string& point, ClientRequestInfo* info) {
    if (point == "send_request") {
      CORBA::Any_var value = info->get_slot(slot);
      seen_at_send = string_in(value.in());
      // FALSE asks not to replace a context with the same id, so adding that id a second time
      // would be refused, not overwritten.
      info->add_request_service_context(context_of(request_context_id, seen_at_send), FALSE);
      try {
        // No result exists yet at send_request, so asking for it must raise BAD_INV_ORDER. Its
        // minor code is kept and compared after the call, since the value starts at 0 and a
        // missing exception would show as 0, not 10.
        CORBA::Any_var result = info->result();
      } catch (const CORBA::BAD_INV_ORDER& ex) {
        result_minor = ex.minor();
      }
    } else if (point == "receive_reply") {
      IOP::ServiceContext_var reply = info->get_reply_service_context(reply_context_id);
      reply_seen = text_of(reply.in());
      // What went out stays readable once the reply is in, and the reply's contexts are not the request's.
      IOP::ServiceContext_var sent = info->get_request_service_context(request_context_id);
      sent_seen = text_of(sent.in());
      try {
        // This id is put on the reply, not on the request. Finding it here would mean the two
        // context lists are mixed; the lookup must raise BAD_PARAM with minor 23.
        IOP::ServiceContext_var not_sent = info->get_request_service_context(reply_context_id);
      } catch (const CORBA::BAD_PARAM& ex) {
        not_sent_minor = ex.minor();
      }
    }
  };
  Hook<ServerRequestInfo> server = [&](const std::string& point, ServerRequestInfo* info) {
    if (point == "receive_request_service_contexts") {
      IOP::ServiceContext_var context = info->get_request_service_context(request_context_id);
      CORBA::Any value;
      // Inserting a const char* copies the string, which matters because text_of returns a
      // temporary that ends with this statement.
      value <<= text_of(context.in()).c_str();
      info->set_slot(slot, value);
    } else if (point == "send_reply") {
      info->add_reply_service_context(context_of(reply_context_id, "answered"), FALSE);
    }
  };
  // Must be registered before Served is constructed, as that is when ORB_init runs the
  // initializers and when a slot can be allocated.
  register_initializer([&](PortableInterceptor::ORBInitInfo* info) {
    slot = info->allocate_slot_id();
    PortableInterceptor::ClientRequestInterceptor_var c = new ClientRecorder("client", log, client);
    info->add_client_request_interceptor(c.in());
    PortableInterceptor::ServerRequestInterceptor_var s = new ServerRecorder("server", log, server);
    info->add_server_request_interceptor(s.in());
  });
  Served served(std::move(args));
  PortableInterceptor::Current_var current = pi_current(served.orb.in());
  // A fatal assertion, because the lines below call through this reference.
  ASSERT_FALSE(CORBA::is_nil(current.in()));
  // Runs inside the servant's call, so it reads the slot as the server's request left it. The text
  // it returns is put in front of the echoed argument.
  served.servant->note = [&] {
    CORBA::Any_var value = current->get_slot(slot);
    return string_in(value.in()) + "/";
  };
  CORBA::Any mine;
  mine <<= "from the caller";
  // Set in the calling thread before the call, since send_request reads the value the caller had
  // when it made the request.
  current->set_slot(slot, mine);

  // The path of the value: the caller's slot, the request context added at send_request, the
  // server's slot, then the servant's note. The note gives "from the caller/" and the argument "x"
  // follows it.
  EXPECT_EQ(served.call("x"), "from the caller/x");
  EXPECT_EQ(seen_at_send, "from the caller");
  EXPECT_EQ(reply_seen, "answered");
  EXPECT_EQ(sent_seen, "from the caller");
  EXPECT_EQ(not_sent_minor, 23u);
  EXPECT_EQ(result_minor, 10u);
  // The caller's own values are its own again after a call served in its thread.
  CORBA::Any_var after = current->get_slot(slot);
  EXPECT_EQ(string_in(after.in()), "from the caller");
  // The initializer allocated one slot, so the id after it is out of range and must be refused,
  // not answered with an empty any.
  EXPECT_THROW(CORBA::Any_var(current->get_slot(slot + 1)), PortableInterceptor::InvalidSlot);
}

TEST(Slots, TravelThroughServiceContextsToTheServant) { carries_slots_and_contexts({}); }

TEST(Slots, TravelTheSameWayWithADefaultInitialReference) {
  // The option gives a URL to fall back on for initial references. The scenario and its expected
  // values stay the same, so slots and contexts must not depend on it.
  carries_slots_and_contexts({"-ORBDefaultInitRef", "corbaloc::127.0.0.1:1"});
}

// A collocated call runs its server points in the caller's thread. What they set in its slots is the request's own:
// however the call ends, the caller finds its own values again.
TEST(Slots, OfACollocatedRequestNeverStayInTheCallersThread) {
  const SavedInitializers saved;
  Log log;
  PortableInterceptor::SlotId slot = 0;
  std::string raise_at, forward_at;
  CORBA::Object_var forward_to;
  Hook<ServerRequestInfo> server = [&](const std::string& point, ServerRequestInfo* info) {
    if (point == "receive_request_service_contexts") {
      // The slot is written before the hook raises or forwards, so even a request that ends at
      // this first point has already changed a slot in the caller's thread.
      CORBA::Any value;
      value <<= "the server's";
      info->set_slot(slot, value);
    }
    if (point == raise_at) throw CORBA::NO_PERMISSION(3, CORBA::COMPLETED_NO);
    if (point == forward_at && !CORBA::is_nil(forward_to.in())) {
      // Taking the reference out makes the hook forward once per row. The forwarded request passes
      // the same point again with forward_at still matching; it finds nil there and goes on to the
      // second servant.
      CORBA::Object_var to = std::exchange(forward_to, CORBA::Object::_nil());
      throw PortableInterceptor::ForwardRequest(to.in(), FALSE);
    }
  };
  register_initializer([&](PortableInterceptor::ORBInitInfo* info) {
    slot = info->allocate_slot_id();
    PortableInterceptor::ServerRequestInterceptor_var s = new ServerRecorder("server", log, server);
    info->add_server_request_interceptor(s.in());
  });
  Served served;
  PortableInterceptor::Current_var current = pi_current(served.orb.in());
  bool servant_raises = false;
  served.servant->note = [&]() -> std::string {
    if (servant_raises) throw CORBA::NO_PERMISSION(4, CORBA::COMPLETED_NO);
    return "";
  };
  // A second servant in the same ORB serves as the forwarding target, so the repeated request is
  // collocated as well. It has no note that raises.
  auto* other = new Echo;
  PortableServer::ObjectId_var other_id = served.root->activate_object(other);
  CORBA::Object_var other_ref = served.root->id_to_reference(other_id.in());

  // A row chooses how the request ends. The send_exception row also needs the servant to raise,
  // because that point is reached when a call fails; the send_other row forwards first for the
  // same reason.
  const struct {
    const char* what;
    const char* raise_at;
    const char* forward_at;
    bool servant_raises;
  } rows[] = {
      {"answered", "", "", false},
      {"raised at receive_request_service_contexts", "receive_request_service_contexts", "", false},
      {"raised at receive_request", "receive_request", "", false},
      {"raised at send_reply", "send_reply", "", false},
      {"raised by the servant", "", "", true},
      {"raised at send_exception", "send_exception", "", true},
      {"forwarded at receive_request_service_contexts", "", "receive_request_service_contexts", false},
      {"forwarded at receive_request", "", "receive_request", false},
      {"forwarded, then raised at send_other", "send_other", "receive_request", false},
  };
  // The nine rows run through both ways of calling, 18 calls in all, as either one could have its
  // own path for restoring slots.
  const std::function<std::string(CORBA::Object_ptr, const char*, const char*)> callers[] = {call, static_call};
  for (const auto& caller : callers) {
    for (const auto& row : rows) {
      raise_at = row.raise_at;
      forward_at = row.forward_at;
      // The hook empties forward_to when it forwards, so it is filled again for each row. The _var
      // releases what it holds, hence the duplicate.
      forward_to = CORBA::Object::_duplicate(other_ref.in());
      servant_raises = row.servant_raises;
      CORBA::Any mine;
      mine <<= "the caller's";
      // Set anew for each row, so a value left behind by one ending cannot make the next row fail
      // too.
      current->set_slot(slot, mine);
      // Whether the call succeeds is not the question here. NO_PERMISSION is what the raising rows
      // produce; another exception escapes and fails the test.
      try {
        caller(served.target.in(), "echo", "x");
      } catch (const CORBA::NO_PERMISSION&) {
      }
      CORBA::Any_var after = current->get_slot(slot);
      EXPECT_EQ(string_in(after.in()), "the caller's") << row.what;
    }
  }
  served.root->deactivate_object(other_id.in());
  // Gives up the reference from new; the POA held its own while the object was active.
  other->_remove_ref();
}

// The repository id and minor code of the system exception an any holds.
std::string system_exception_in(CORBA::Any& any) {
  // The decoded exception is owned here. A null result, when the any holds no system exception,
  // becomes "none", so a comparison fails readably. NO_PERMISSION with minor 7 gives
  // "IDL:omg.org/CORBA/NO_PERMISSION:1.0 7".
  const std::unique_ptr<CORBA::SystemException> ex(CORBA::SystemException::_decode(any));
  return ex ? std::string(ex->_repoid()) + " " + std::to_string(ex->minor()) : "none";
}

// The exception that ends a call is the one both sides' interceptors are given, whether the servant raised it or
// the POA answered it.
TEST(Exceptions, ReachTheInterceptorsOfBothSidesAsRaised) {
  const SavedInitializers saved;
  Log log;
  std::string received, sending;
  Hook<ClientRequestInfo> client = [&](const std::string& point, ClientRequestInfo* info) {
    if (point != "receive_exception") return;
    CORBA::Any_var any = info->received_exception();
    received = system_exception_in(any.inout());
  };
  Hook<ServerRequestInfo> server = [&](const std::string& point, ServerRequestInfo* info) {
    if (point != "send_exception") return;
    CORBA::Any_var any = info->sending_exception();
    sending = system_exception_in(any.inout());
  };
  register_initializer([&](PortableInterceptor::ORBInitInfo* info) {
    PortableInterceptor::ClientRequestInterceptor_var c = new ClientRecorder("client", log, client);
    info->add_client_request_interceptor(c.in());
    PortableInterceptor::ServerRequestInterceptor_var s = new ServerRecorder("server", log, server);
    info->add_server_request_interceptor(s.in());
  });
  Served served;
  served.servant->note = []() -> std::string { throw CORBA::NO_PERMISSION(7, CORBA::COMPLETED_NO); };
  // The order matters: the second row deactivates the target for good. The servant's note would
  // still raise minor 7, so OBJECT_NOT_EXIST shows that the POA answered before the servant was
  // reached.
  const struct {
    const char* what;
    std::function<void()> before;
    std::string raised;
  } rows[] = {
      {"raised by the servant", [] {}, "IDL:omg.org/CORBA/NO_PERMISSION:1.0 7"},
      {"answered by the POA",
       [&] {
         PortableServer::ObjectId_var id = served.root->reference_to_id(served.target.in());
         served.root->deactivate_object(id.in());
       },
       "IDL:omg.org/CORBA/OBJECT_NOT_EXIST:1.0 2"},
  };
  for (const auto& row : rows) {
    row.before();
    // Cleared so that a row whose interceptors are not run cannot pass on the strings of the row
    // before.
    received = sending = "";
    EXPECT_THROW(served.call(), CORBA::SystemException) << row.what;
    EXPECT_EQ(received, row.raised) << row.what;
    EXPECT_EQ(sending, row.raised) << row.what;
  }
}

TEST(Reinitialisation, EachOrbMakesAndDestroysItsOwnInterceptors) {
  const SavedInitializers saved;
  Log log;
  // The interceptors are made inside the initializer, not outside it, so each ORB that runs it
  // gets new ones.
  register_initializer([&](PortableInterceptor::ORBInitInfo* info) {
    PortableInterceptor::IORInterceptor_var i = new IORRecorder("ior", log);
    info->add_ior_interceptor(i.in());
    PortableInterceptor::ClientRequestInterceptor_var c = new ClientRecorder("client", log);
    info->add_client_request_interceptor(c.in());
    PortableInterceptor::ServerRequestInterceptor_var s = new ServerRecorder("server", log);
    info->add_server_request_interceptor(s.in());
  });
  {
    int argc = 1;
    char name[] = "intercept_tests";
    char* argv[] = {name, nullptr};
    CORBA::ORB_var first = CORBA::ORB_init(argc, argv);
    // A second ORB_init finds the ORB and leaves the initializers alone.
    CORBA::ORB_var again = CORBA::ORB_init(argc, argv);
    EXPECT_EQ(again.in(), first.in());
    // The root POA goes with its ORB, though the ORB never ran: nothing of the first ORB outlives it.
    CORBA::Object_var root = first->resolve_initial_references("RootPOA");
    // Released before destroy, so the test itself keeps no reference to the POA. The empty log
    // then shows that no interceptor has been destroyed yet.
    root = CORBA::Object::_nil();
    EXPECT_TRUE(log.take().empty());
    first->destroy();
    // The two left are first and again; a higher count would mean that something still holds the
    // destroyed ORB.
    EXPECT_EQ(first->_refcnt(), 2);
  }
  EXPECT_EQ(log.take(), (Entries{"ior.destroy", "client.destroy", "server.destroy"}));

  // The initializer is still registered, so this new ORB runs it again. The client's points
  // enclose the server's, which is why they come first and last in the log.
  Served second;
  EXPECT_EQ(second.call("y"), "y");
  const Entries calls = log.take();
  EXPECT_EQ(calls.front(), "client.send_request");
  EXPECT_EQ(calls.back(), "client.receive_reply");
}

// The initializers registered during ORB_init run first, then the program's, in registration order; one that an
// initializer registers runs later in the same pass, also when the program's own initializer registered it.
TEST(Registration, InitializersRunInTheirOrderAndAFailedStartActivatesNothing) {
  const SavedInitializers saved;
  Log log;
  const auto step = [&](const std::string& entry) {
    // The entry is copied because the returned function outlives this call; the log is shared.
    return [&log, entry](PortableInterceptor::ORBInitInfo*) { log.add(entry); };
  };
  register_initializer(
      [&](PortableInterceptor::ORBInitInfo*) {
        log.add("A.pre");
        register_initializer(step("C.pre"), step("C.post"));
      },
      step("A.post"));
  register_initializer(step("B.pre"), step("B.post"));
  {
    Served served;
    // A.pre adds C behind B while the pass is running, so the pre_init pass reaches C last. In the
    // post_init pass C, registered during ORB_init, goes ahead of A and B.
    EXPECT_EQ(log.take(), (Entries{"A.pre", "B.pre", "C.pre", "C.post", "A.post", "B.post"}));
  }

  // A pre_init that raises ends that ORB_init; what its call added never runs, and the next start is clean.
  bool fail = true;
  register_initializer([&](PortableInterceptor::ORBInitInfo* info) {
    PortableInterceptor::ClientRequestInterceptor_var c = new ClientRecorder("once", log);
    info->add_client_request_interceptor(c.in());
    // Raises after the interceptor was added, so there is something the failed start could wrongly
    // leave active. The flag is read by reference and lets the same initializer succeed next time.
    if (fail) throw CORBA::NO_RESOURCES(0, CORBA::COMPLETED_NO);
  });
  EXPECT_THROW(Served(), CORBA::NO_RESOURCES);
  fail = false;
  log.take();
  Served served;
  served.call();
  const Entries calls = log.take();
  // Had the interceptor of the failed start survived, the one call would be logged twice under
  // this name.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "once.send_request"), 1) << calls.size();
}

// The information belongs to one ORB_init: kept past it, every operation says the object is gone, and nothing it
// was asked for happens.
TEST(Registration, AnInitInfoKeptPastOrbInitNoLongerExists) {
  const SavedInitializers saved;
  Log log;
  PortableInterceptor::ORBInitInfo_var kept;
  register_initializer(
      [&](PortableInterceptor::ORBInitInfo* info) {
        // The argument is borrowed for the call, so keeping it takes a reference of its own.
        kept = PortableInterceptor::ORBInitInfo::_duplicate(info);
        PortableInterceptor::ServerRequestInterceptor_var s = new ServerRecorder("during", log);
        info->add_server_request_interceptor(s.in());
      },
      // post_init still has it whole.
      [&](PortableInterceptor::ORBInitInfo* info) { CORBA::StringSeq_var(info->arguments()); });
  Served served;
  ASSERT_FALSE(CORBA::is_nil(kept.in()));
  // Made after ORB_init under a name of their own, so an addition that took effect would show up
  // as "late" entries in the log.
  PortableInterceptor::ClientRequestInterceptor_var c = new ClientRecorder("late", log);
  PortableInterceptor::ServerRequestInterceptor_var s = new ServerRecorder("late", log);
  PortableInterceptor::IORInterceptor_var i = new IORRecorder("late", log);
  const struct {
    const char* what;
    std::function<void()> op;
  } rows[] = {
      {"arguments", [&] { CORBA::StringSeq_var(kept->arguments()); }},
      {"orb_id", [&] { CORBA::String_var(kept->orb_id()); }},
      {"codec_factory", [&] { IOP::CodecFactory_var(kept->codec_factory()); }},
      {"register_initial_reference", [&] { kept->register_initial_reference("Late", served.target.in()); }},
      {"resolve_initial_references", [&] { CORBA::Object_var(kept->resolve_initial_references("RootPOA")); }},
      {"add_client_request_interceptor", [&] { kept->add_client_request_interceptor(c.in()); }},
      {"add_server_request_interceptor", [&] { kept->add_server_request_interceptor(s.in()); }},
      {"add_ior_interceptor", [&] { kept->add_ior_interceptor(i.in()); }},
      {"allocate_slot_id", [&] { kept->allocate_slot_id(); }},
      {"register_policy_factory", [&] { kept->register_policy_factory(4000, nullptr); }},
  };
  // The last row passes a null factory and must still get OBJECT_NOT_EXIST, so the check for a
  // finished ORB_init comes before any check of the arguments.
  for (const auto& row : rows) EXPECT_THROW(row.op(), CORBA::OBJECT_NOT_EXIST) << row.what;
  // The refused registration must have left no trace, so the name stays unknown to the ORB.
  EXPECT_THROW(CORBA::Object_var(served.orb->resolve_initial_references("Late")), CORBA::ORB::InvalidName);
  log.take();
  served.call();
  EXPECT_EQ(log.take(),
            (Entries{"during.receive_request_service_contexts", "during.receive_request", "during.send_reply"}));
}

TEST(Registration, RefusesNilsAndRepeatedNames) {
  const SavedInitializers saved;
  EXPECT_THROW(PortableInterceptor::register_orb_initializer(nullptr), CORBA::BAD_PARAM);
  Log log;
  std::vector<std::string> refused;
  register_initializer([&](PortableInterceptor::ORBInitInfo* info) {
    // Records a refusal and swallows it, so that the initializer goes on to the next attempt and
    // ORB_init succeeds. An accepted addition leaves no entry.
    const auto attempt = [&](const char* what, auto add) {
      try {
        add();
      } catch (const PortableInterceptor::ORBInitInfo::DuplicateName& ex) {
        refused.push_back(std::string(what) + ": duplicate " + ex.name.in());
      } catch (const CORBA::BAD_PARAM& ex) {
        refused.push_back(std::string(what) + ": bad param " + std::to_string(ex.minor()));
      }
    };
    PortableInterceptor::ClientRequestInterceptor_var a = new ClientRecorder("same", log);
    PortableInterceptor::ClientRequestInterceptor_var b = new ClientRecorder("same", log);
    PortableInterceptor::ClientRequestInterceptor_var unnamed1 = new ClientRecorder("", log);
    PortableInterceptor::ClientRequestInterceptor_var unnamed2 = new ClientRecorder("", log);
    // Shares its name with a client interceptor and must be accepted: names have to be unique
    // within one kind, not across kinds.
    PortableInterceptor::ServerRequestInterceptor_var s = new ServerRecorder("same", log);
    attempt("first", [&] { info->add_client_request_interceptor(a.in()); });
    attempt("second", [&] { info->add_client_request_interceptor(b.in()); });
    attempt("unnamed", [&] { info->add_client_request_interceptor(unnamed1.in()); });
    attempt("unnamed again", [&] { info->add_client_request_interceptor(unnamed2.in()); });
    attempt("server", [&] { info->add_server_request_interceptor(s.in()); });
    attempt("nil", [&] { info->add_ior_interceptor(nullptr); });
    // Taken in its own statement, so that it is surely the earlier of the two allocations compared
    // below.
    const PortableInterceptor::SlotId first_slot = info->allocate_slot_id();
    EXPECT_EQ(info->allocate_slot_id(), first_slot + 1);
  });
  Served served;
  // Of the six attempts two are refused. The second unnamed interceptor is not a duplicate of the
  // first, as an empty name may repeat.
  EXPECT_EQ(refused, (std::vector<std::string>{"second: duplicate same", "nil: bad param 0"}));
  log.take();
  served.call();
  // The first named client interceptor and both unnamed ones see two points each, the server one three.
  EXPECT_EQ(log.take().size(), 3u * 2u + 3u);
}

}  // namespace
