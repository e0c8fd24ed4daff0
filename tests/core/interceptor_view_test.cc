// Compiled as C++17: applications implement the interceptor interface with it.
#include <gtest/gtest.h>
#include <zorv/core/interceptor.h>
#include <zorv/mapping/exception.h>
#include <zorv/reference/object.h>

#include <string>
#include <utility>
#include <vector>

// Checks the request views lent to interceptors: which edits reach the caller's own target,
// operation and service contexts, and which stay inside the view. Small helpers turn plain pairs
// into a service context list and back, so a test can compare a whole list, order included, in one
// expectation. The client tests lend a view the parts of a Holders, then read those parts directly
// to see what the view changed, so the holders must outlive the view. Ownership is checked through
// reference counts and a count of live contexts.
static_assert(__cplusplus == 201703L, "this file checks the interceptor header as C++17");

namespace {

using Entries = std::vector<std::pair<CORBA::ULong, std::string>>;

// The bytes are copied without a terminating zero, so "a" becomes a sequence of length 1 and an
// empty text one of length 0.
CORBA::OctetSeq octets(const std::string& text) {
  CORBA::OctetSeq seq;
  seq.length(static_cast<CORBA::ULong>(text.size()));
  for (CORBA::ULong i = 0; i < seq.length(); ++i) seq[i] = static_cast<CORBA::Octet>(text[i]);
  return seq;
}

std::string text(const CORBA::OctetSeq& seq) {
  std::string out;
  for (CORBA::ULong i = 0; i < seq.length(); ++i) out += static_cast<char>(seq[i]);
  return out;
}

IOP::ServiceContextList list_of(const Entries& entries) {
  IOP::ServiceContextList list;
  list.length(static_cast<CORBA::ULong>(entries.size()));
  for (CORBA::ULong i = 0; i < list.length(); ++i) {
    list[i].context_id = entries[i].first;
    list[i].context_data = octets(entries[i].second);
  }
  return list;
}

Entries entries_of(const IOP::ServiceContextList& list) {
  Entries entries;
  for (CORBA::ULong i = 0; i < list.length(); ++i) entries.emplace_back(list[i].context_id, text(list[i].context_data));
  return entries;
}

// What a client request lends its view.
struct Holders {
  // The variable takes over the new object's first reference, so the count starts at 1 and the
  // tests can reason from there.
  ObjVar<CORBA::Object> target = new CORBA::Object;
  CORBA::String_var operation = "op";
  IOP::ServiceContextList contexts;
};

TEST(InterceptorView, AClientViewChangesTheRequestsOwnTargetAndOperation) {
  Holders request;
  Interceptor::LWRequest_var view =
      new Interceptor::LWRequest(request.target, request.operation, request.contexts, nullptr);
  const ObjVar<CORBA::Object> elsewhere = new CORBA::Object;

  view->target(elsewhere);
  EXPECT_EQ(request.target.in(), elsewhere.in());
  // One reference is held by elsewhere and one by request.target, which the view has just
  // assigned.
  EXPECT_EQ(elsewhere->_refcnt(), 2) << "the request holds its own reference";
  // The getter returns a reference that the caller must release; seen adopts it, which makes the
  // count 3.
  const ObjVar<CORBA::Object> seen = view->target();
  EXPECT_EQ(seen.in(), elsewhere.in());
  EXPECT_EQ(elsewhere->_refcnt(), 3);

  view->operation("other");
  EXPECT_STREQ(request.operation, "other");
  CORBA::String_var name = view->operation();
  EXPECT_STREQ(name, "other");
  EXPECT_NE(name.in(), request.operation.in()) << "a copy for the caller";
}

TEST(InterceptorView, AServerViewKeepsItsOwnTargetAndOperationButSharesTheServiceContexts) {
  const ObjVar<CORBA::Object> target = new CORBA::Object;
  IOP::ServiceContextList incoming = list_of({{1, "a"}});
  Interceptor::LWServerRequest_var view = new Interceptor::LWServerRequest(target, "op", incoming, nullptr);
  // The view takes a reference of its own beside the test's; a client view works on the request's
  // variable instead.
  EXPECT_EQ(target->_refcnt(), 2);

  view->target(nullptr);
  view->operation("other");
  // The temporary variable adopts the returned reference and releases it at the end of the
  // statement, as the String_var below does with its string.
  EXPECT_EQ(ObjVar<CORBA::Object>(view->target()).in(), nullptr);
  EXPECT_STREQ(CORBA::String_var(view->operation()), "other");
  EXPECT_EQ(target->_refcnt(), 1) << "the view let its own reference go";

  // The id is absent, so the entry is appended, and it shows up in incoming because the view works
  // on the caller's list.
  view->set_service_context(2, 0, octets("b"));
  EXPECT_EQ(entries_of(incoming), (Entries{{1, "a"}, {2, "b"}}));
}

TEST(InterceptorView, EditsTheServiceContextsOfTheRequestInPlace) {
  // The list every case starts from holds id 2 twice: the first entry of an id is the one acted on.
  const Entries start = {{1, "a"}, {2, "b"}, {3, "c"}, {2, "d"}};
  // The edit is a plain function pointer, so its lambdas capture nothing and work through the view
  // alone. The after list is the complete expected content, and refused says whether NO_PERMISSION
  // must come.
  struct Case {
    const char* what;
    void (*edit)(Interceptor::LWRootRequest&);
    Entries after;
    bool refused;
  };
  // Removal does not keep the order: the last entry fills the gap. Removing id 2 from 1a 2b 3c 2d
  // puts 2d at the second place and cuts the length to 3, so id 2 is still present, now with the
  // data d.
  const Case cases[] = {
      {"set a new id appends",
       [](Interceptor::LWRootRequest& v) { v.set_service_context(4, 0, octets("e")); },
       {{1, "a"}, {2, "b"}, {3, "c"}, {2, "d"}, {4, "e"}},
       false},
      {"set an id with flags 0 replaces its first entry in place",
       [](Interceptor::LWRootRequest& v) { v.set_service_context(2, 0, octets("B")); },
       {{1, "a"}, {2, "B"}, {3, "c"}, {2, "d"}},
       false},
      {"set an id with flags 1 is refused",
       [](Interceptor::LWRootRequest& v) { v.set_service_context(3, 1, octets("C")); }, start, true},
      {"remove the first moves the last into its place",
       [](Interceptor::LWRootRequest& v) { v.remove_service_context(1); },
       {{2, "d"}, {2, "b"}, {3, "c"}},
       false},
      {"remove the first entry of an id",
       [](Interceptor::LWRootRequest& v) { v.remove_service_context(2); },
       {{1, "a"}, {2, "d"}, {3, "c"}},
       false},
      {"remove an absent id changes nothing", [](Interceptor::LWRootRequest& v) { v.remove_service_context(9); }, start,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Fresh holders for each case keep one edit from showing in the next.
    Holders request;
    request.contexts = list_of(start);
    Interceptor::LWRootRequest view(request.target, request.operation, request.contexts);
    bool refused = false;
    try {
      c.edit(view);
    } catch (const CORBA::NO_PERMISSION& e) {
      refused = true;
      EXPECT_EQ(e.minor(), 0u);
      EXPECT_EQ(e.completed(), CORBA::COMPLETED_NO);
    }
    EXPECT_EQ(refused, c.refused);
    EXPECT_EQ(entries_of(request.contexts), c.after);
  }

  // Look-ups, and removing the only entry.
  Holders request;
  request.contexts = list_of(start);
  Interceptor::LWRequest_var view =
      new Interceptor::LWRequest(request.target, request.operation, request.contexts, nullptr);
  EXPECT_TRUE(view->has_service_context(2));
  EXPECT_FALSE(view->has_service_context(9));
  // The caller owns the returned sequence and deletes it.
  CORBA::OctetSeq* data = view->get_service_context(2, 5);
  EXPECT_EQ(text(*data), "b");
  delete data;
  try {
    // The exception leaves before the delete runs; the delete is there for a call that wrongly
    // returns data.
    delete view->get_service_context(9, 0);
    ADD_FAILURE() << "an absent id has no data";
  } catch (const CORBA::BAD_PARAM& e) {
    EXPECT_EQ(e.minor(), 0u);
    EXPECT_EQ(e.completed(), CORBA::COMPLETED_NO);
  }
  // The assignment refills the same list object that the view refers to, so the existing view sees
  // the new entry. Here the entry removed is also the last one, so nothing is moved and the length
  // drops to 0.
  request.contexts = list_of({{7, "x"}});
  view->remove_service_context(7);
  EXPECT_EQ(request.contexts.length(), 0u);
}

TEST(InterceptorView, KeepsOneContextPerInterceptorAndReleasesThemWithTheView) {
  struct Counted : Interceptor::Context {
    explicit Counted(int& alive) : alive_(alive) { ++alive_; }
    ~Counted() override { --alive_; }
    int& alive_;
  };
  int alive = 0;
  // The interceptors serve only as keys: their addresses tell the two contexts apart.
  Interceptor::ClientInterceptor first, second;
  Holders request;
  Interceptor::LWRequest_var view =
      new Interceptor::LWRequest(request.target, request.operation, request.contexts, nullptr);

  EXPECT_EQ(Interceptor::Context_var(view->get_context(&first)).in(), nullptr);
  Interceptor::Context_var a = new Counted(alive);
  Interceptor::Context_var b = new Counted(alive);
  view->set_context(&first, a);
  view->set_context(&second, b);
  EXPECT_EQ(Interceptor::Context_var(view->get_context(&first)).in(), a.in());
  EXPECT_EQ(Interceptor::Context_var(view->get_context(&second)).in(), b.in());

  // After this the view alone holds the first context, so replacing it must bring the count of
  // live contexts from 2 to 1.
  a = nullptr;
  view->set_context(&first, b);
  EXPECT_EQ(alive, 1) << "the replaced context is released";
  EXPECT_EQ(Interceptor::Context_var(view->get_context(&first)).in(), b.in());

  // destroy gives up the test's reference and _retn then empties b without releasing it a second
  // time. Of the three references to the context, the view's two are left, and they go with the
  // view.
  b->destroy();
  b._retn();
  EXPECT_EQ(alive, 1) << "the view still holds it twice";
  view = nullptr;
  EXPECT_EQ(alive, 0);
}

}  // namespace
