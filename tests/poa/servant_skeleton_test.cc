// The generated skeletons and collocated stubs, on the implementation repository's interfaces: a request reaches the
// operation it names by its wire name, what no entry matches or cannot be decoded is answered without the servant,
// every exception of the servant becomes a reply, and a collocated call reaches the servant directly until its POA
// has none for it.
#include <CORBA.h>
#include <gtest/gtest.h>
#include <zorv/base/string_hash.h>
#include <zorv/generated/imr.h>
#include <zorv/generated/ir_base.h>

#include "servant_fixtures.h"
#include "support/test_adapter.h"

#include <functional>
#include <stdexcept>
#include <string>

namespace {

using servant_fixtures::serve;

// Each operation leaves its name and arguments in called and then runs fails, so a test can see
// which one was reached and can make any of them throw.
class Mediator : public POA_CORBA::POAMediator {
 public:
  std::string called;
  // The default does nothing but is not empty, because calling an empty std::function throws.
  std::function<void()> fails = [] {};

  char* create_impl(const char* svid, const char* ior) override {
    note(std::string("create_impl ") + svid + " " + ior);
    // The caller frees the string, so a literal cannot be returned directly.
    return CORBA::string_dup("IOR:made");
  }
  void activate_impl(const char* svid) override { note(std::string("activate_impl ") + svid); }
  void deactivate_impl(const char* svid) override { note(std::string("deactivate_impl ") + svid); }
  CORBA::Boolean force_activation(CORBA::ImplementationDef_ptr) override { return note("force_activation"); }
  CORBA::Boolean hold(CORBA::ImplementationDef_ptr) override { return note("hold"); }
  CORBA::Boolean stop(CORBA::ImplementationDef_ptr) override { return note("stop"); }
  // The IDL name is continue, a keyword in C++, hence the prefix. On the wire the operation keeps
  // its plain name.
  CORBA::Boolean _cxx_continue(CORBA::ImplementationDef_ptr impl) override {
    return note(impl ? "continue with an entry" : "continue");
  }
  void shutdown_server() override { note("shutdown_server"); }

 private:
  CORBA::Boolean note(const std::string& what) {
    // Recorded before fails runs, so called shows that the servant was entered even when the
    // operation ends in an exception.
    called = what;
    fails();
    return TRUE;
  }
};

// Only the writers record anything; the readers answer with fixed values and leave called empty.
class Entry : public POA_CORBA::ImplementationDef {
 public:
  using ActivationMode = CORBA::ImplementationDef::ActivationMode;
  using ObjectInfoList = CORBA::ImplementationDef::ObjectInfoList;

  std::string called;

  ActivationMode mode() override { return CORBA::ImplementationDef::ActivatePOA; }
  void mode(ActivationMode) override { called = "mode"; }
  ObjectInfoList* objs() override { return new ObjectInfoList; }
  void objs(const ObjectInfoList& value) override {
    // Reads the first element without looking at the length, so a test must send at least one.
    called = "objs " + std::to_string(value.length()) + " " + value[0].repoid.in();
  }
  char* name() override { return CORBA::string_dup("server"); }
  char* command() override { return CORBA::string_dup("run"); }
  void command(const char* value) override { called = std::string("command ") + value; }
  char* tostring() override { return CORBA::string_dup("entry"); }
};

// The form that serve answers with: the id, then minor code 0 and completion 1, which is
// COMPLETED_NO.
const std::string bad_operation = "IDL:omg.org/CORBA/BAD_OPERATION:1.0 0/1";

// The caller owns the request and keeps it in a _var.
CORBA::Request_ptr request(const char* op) {
  CORBA::Object_var target = servant_fixtures::remote_object();
  return target->_request(op);
}

TEST(GeneratedSkeleton, FindsTheOperationByItsWireName) {
  // With 13 as the second argument both names give 12, so the hash alone cannot tell them apart.
  // The next test sends both and expects each to reach its own writer.
  EXPECT_EQ(zorv_string_hash("_set_objs", 13), 12u);
  EXPECT_EQ(zorv_string_hash("_set_command", 13), 12u);

  struct Case {
    const char* op;
    std::function<void(CORBA::Request&)> args;
    std::string failure;
    std::string called;
  };
  // A dynamic request has to be told its result type before it is served. The nil entry makes the
  // servant record "continue" and not "continue with an entry".
  const auto nil_entry = [](CORBA::Request& r) {
    r.add_in_arg() <<= CORBA::ImplementationDef::_nil();
    r.set_return_type(CORBA::_tc_boolean);
  };
  const auto no_args = [](CORBA::Request&) {};
  // An empty failure means the reply holds no system exception. The wire name continue is served,
  // while the C++ name _cxx_continue is refused, and then called must stay empty too.
  const Case cases[] = {
      {"continue", nil_entry, "", "continue"},
      {"_cxx_continue", nil_entry, bad_operation, ""},
      {"hold", nil_entry, "", "hold"},
      {"deactivate_impl", [](CORBA::Request& r) { r.add_in_arg() <<= "svc"; }, "", "deactivate_impl svc"},
      {"shutdown_server", no_args, "", "shutdown_server"},
      {"create_impl",
       [](CORBA::Request& r) {
         r.add_in_arg() <<= "svc";
         r.add_in_arg() <<= "IOR:0";
         r.set_return_type(CORBA::_tc_string);
       },
       "", "create_impl svc IOR:0"},
      {"_get_name", no_args, bad_operation, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.op);
    // A new servant for each case, so that called cannot hold a name left over from the one
    // before.
    Mediator servant;
    CORBA::Request_var req = request(c.op);
    c.args(*req);
    EXPECT_EQ(serve(servant, req), c.failure);
    EXPECT_EQ(servant.called, c.called);
  }

  // The table checks only that create_impl was reached. This second call looks at the result that
  // goes back into the request.
  CORBA::Request_var made = request("create_impl");
  made->add_in_arg() <<= "svc";
  made->add_in_arg() <<= "IOR:0";
  made->set_return_type(CORBA::_tc_string);
  Mediator mediator;
  ASSERT_EQ(serve(mediator, made), "");
  // The extracted string still belongs to the any in the request; it is not freed here and is good
  // only while made lives.
  const char* ior = nullptr;
  ASSERT_TRUE(made->return_value() >>= ior);
  EXPECT_STREQ(ior, "IOR:made");
}

TEST(GeneratedSkeleton, ServesAttributesByTheirReadersAndWriters) {
  struct Case {
    const char* op;
    std::function<void(CORBA::Request&)> args;
    std::string failure;
    std::string called;
  };
  // A writer exists only for an attribute that can be set. The name can be read but not written,
  // and tostring is an operation, so _set_ in front of either is a bad operation. The row for
  // _get_command expects an empty called because a reader records nothing.
  const Case cases[] = {
      {"_set_objs",
       [](CORBA::Request& r) {
         CORBA::ImplementationDef::ObjectInfoList objs;
         objs.length(1);
         objs[0].repoid = "IDL:X:1.0";
         r.add_in_arg() <<= objs;
       },
       "", "objs 1 IDL:X:1.0"},
      {"_set_command", [](CORBA::Request& r) { r.add_in_arg() <<= "go"; }, "", "command go"},
      {"_set_mode", [](CORBA::Request& r) { r.add_in_arg() <<= CORBA::ImplementationDef::ActivatePOA; }, "", "mode"},
      {"_set_name", [](CORBA::Request& r) { r.add_in_arg() <<= "renamed"; }, bad_operation, ""},
      {"_set_tostring", [](CORBA::Request& r) { r.add_in_arg() <<= "text"; }, bad_operation, ""},
      {"_get_command", [](CORBA::Request& r) { r.set_return_type(CORBA::_tc_string); }, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.op);
    Entry servant;
    CORBA::Request_var req = request(c.op);
    c.args(*req);
    EXPECT_EQ(serve(servant, req), c.failure);
    EXPECT_EQ(servant.called, c.called);
  }

  Entry entry;
  // The readers leave no trace in called, so this one is checked by the value it returns.
  CORBA::Request_var req = request("_get_mode");
  req->set_return_type(CORBA::ImplementationDef::_tc_ActivationMode);
  ASSERT_EQ(serve(entry, req), "");
  CORBA::ImplementationDef::ActivationMode mode = static_cast<CORBA::ImplementationDef::ActivationMode>(9);
  ASSERT_TRUE(req->return_value() >>= mode);
  EXPECT_EQ(mode, CORBA::ImplementationDef::ActivatePOA);
}

TEST(GeneratedSkeleton, TurnsEveryFailureIntoAReplyWithoutLosingIt) {
  struct Case {
    const char* name;
    std::function<void()> fails;
    bool refuses_args;
    std::string failure;
    bool runs;
  };
  // A system exception keeps its minor code and completion, here 3 and 0 for COMPLETED_YES. A
  // foreign exception and an undeclared user exception both become UNKNOWN with 2,
  // COMPLETED_MAYBE, since the servant had already started. Arguments that do not decode give
  // MARSHAL with 1, COMPLETED_NO, because the servant was never entered.
  const Case cases[] = {
      {"foreign exception", [] { throw std::runtime_error("servant bug"); }, false,
       "IDL:omg.org/CORBA/UNKNOWN:1.0 1330446337/2", true},
      {"system exception", [] { zorv_throw(CORBA::NO_PERMISSION(3, CORBA::COMPLETED_YES)); }, false,
       "IDL:omg.org/CORBA/NO_PERMISSION:1.0 3/0", true},
      {"user exception it does not declare", [] { zorv_throw(PortableServer::POA::WrongPolicy()); }, false,
       "IDL:omg.org/CORBA/UNKNOWN:1.0 1330446337/2", true},
      {"arguments that do not decode", [] {}, true, "IDL:omg.org/CORBA/MARSHAL:1.0 0/1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Mediator servant;
    servant.fails = c.fails;
    CORBA::Request_var req = request("stop");
    req->add_in_arg() <<= CORBA::ImplementationDef::_nil();
    req->set_return_type(CORBA::_tc_boolean);
    // With refuses_args set, the Incoming request answers FALSE to get_in_args, which stands in
    // for data too short to decode.
    EXPECT_EQ(serve(servant, req, c.refuses_args), c.failure);
    EXPECT_EQ(servant.called == "stop", c.runs);
  }
}

// A skeleton of an interface with a base.
class Type : public POA_CORBA::IDLType {
 public:
  std::string called;

  CORBA::DefinitionKind def_kind() override {
    called = "def_kind";
    return CORBA::dk_Primitive;
  }
  void destroy() override { called = "destroy"; }
  CORBA::TypeCode_ptr type() override {
    called = "type";
    // The caller releases the result, so the shared constant needs a duplicate.
    return CORBA::TypeCode::_duplicate(CORBA::_tc_long);
  }
};

TEST(GeneratedSkeleton, HandsTheOperationsOfABaseToTheBaseSkeleton) {
  // The type attribute belongs to IDLType itself, the def_kind attribute and destroy to its base
  // IRObject. An operation that neither knows has to pass through both and still end as a bad
  // operation.
  const struct {
    const char* op;
    CORBA::TypeCode_ptr result;
    std::string failure;
    std::string called;
  } cases[] = {
      {"_get_type", CORBA::_tc_TypeCode, "", "type"},
      {"_get_def_kind", CORBA::_tc_DefinitionKind, "", "def_kind"},
      {"destroy", CORBA::_tc_void, "", "destroy"},
      {"describe", CORBA::_tc_void, bad_operation, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.op);
    Type servant;
    CORBA::Request_var req = request(c.op);
    req->set_return_type(c.result);
    EXPECT_EQ(serve(servant, req), c.failure);
    EXPECT_EQ(servant.called, c.called);
  }
  Type servant;
  EXPECT_TRUE(servant._is_a("IDL:omg.org/CORBA/IRObject:1.0"));
  // The narrowed pointer must be the base part of this same servant, not another object.
  EXPECT_EQ(POA_CORBA::IRObject::_narrow(&servant), static_cast<POA_CORBA::IRObject*>(&servant));
}

TEST(GeneratedSkeleton, AnswersItsOwnInterfaceOnly) {
  Entry entry;
  Mediator mediator;
  EXPECT_TRUE(entry._is_a("IDL:omg.org/CORBA/ImplementationDef:1.0"));
  EXPECT_FALSE(entry._is_a("IDL:omg.org/CORBA/ImplRepository:1.0"));
  // Both classes are servants, but neither interface derives from the other, so narrowing across
  // gives null while narrowing to its own gives the servant.
  EXPECT_EQ(POA_CORBA::ImplementationDef::_narrow(&mediator), nullptr);
  EXPECT_EQ(POA_CORBA::POAMediator::_narrow(&mediator), &mediator);
  CORBA::String_var primary = mediator._primary_interface(PortableServer::ObjectId(), nullptr);
  EXPECT_STREQ(primary.in(), "IDL:omg.org/CORBA/POAMediator:1.0");
  EXPECT_THROW(entry._get_interface(), CORBA::OBJ_ADAPTER);
}

TEST(CollocatedStub, CallsTheServantDirectlyUntilThePOAHasNone) {
  TestAdapter oa;
  servant_fixtures::FakePOA* fake = new servant_fixtures::FakePOA;
  PortableServer::POA_var poa = fake;
  // The plain reference leads to an adapter whose calls fail with NO_RESOURCES, so that exception
  // marks a call that went remote. The lambda holds oa by reference, and oa is declared first so
  // that it outlives the POA.
  fake->make_reference = [&oa] {
    return oa.make_object("mediator", TestAdapter::failing(CORBA::NO_RESOURCES(5, CORBA::COMPLETED_NO)),
                          "IDL:omg.org/CORBA/POAMediator:1.0");
  };
  servant_fixtures::Counted<Mediator> servant;
  servant._activated_in(poa);
  CORBA::POAMediator_var mediator = servant._this();
  ASSERT_NE(mediator.in(), nullptr);
  // Taken once the stub exists, so it includes the reference that the stub holds.
  const CORBA::Long poa_refs = poa->_refcnt();

  // From here preinvoke answers with the servant, and calls on the stub reach it without a
  // request.
  fake->direct = &servant;
  EXPECT_TRUE(mediator->_cxx_continue(nullptr));
  EXPECT_EQ(servant.called, "continue");
  // Stays set to the end of the test. A later call that still reached the servant would raise
  // NO_PERMISSION and not the NO_RESOURCES of the remote path.
  servant.fails = [] { throw CORBA::NO_PERMISSION(1, CORBA::COMPLETED_YES); };
  EXPECT_THROW(mediator->hold(nullptr), CORBA::NO_PERMISSION);
  // Two calls, one returning and one throwing, give two of each: postinvoke has to follow a
  // successful preinvoke even when the servant throws.
  EXPECT_EQ(fake->preinvokes, 2);
  EXPECT_EQ(fake->postinvokes, 2);
  EXPECT_EQ(servant.refs, 0);

  // Once the POA has no servant for it, the stub goes remote for good, even when the servant is back.
  fake->direct = nullptr;
  EXPECT_THROW(mediator->stop(nullptr), CORBA::NO_RESOURCES);
  fake->direct = &servant;
  EXPECT_THROW(mediator->stop(nullptr), CORBA::NO_RESOURCES);
  // The first stop asked the POA and got null, which makes three. The second did not ask at all.
  // With no servant handed out there is nothing to close, so postinvokes stays at 2.
  EXPECT_EQ(fake->preinvokes, 3);
  EXPECT_EQ(fake->postinvokes, 2);
  EXPECT_EQ(poa->_refcnt(), poa_refs) << "the stub keeps its POA";
  // Dropping the last reference to the stub destroys it, and with it goes the one reference it had
  // on the POA.
  mediator = CORBA::POAMediator::_nil();
  EXPECT_EQ(poa->_refcnt(), poa_refs - 1);
}

}  // namespace
