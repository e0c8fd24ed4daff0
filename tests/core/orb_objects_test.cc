// What the ORB answers about objects through requests to them, its default transport preference, and the dynamic
// requests it hands back once their replies are there.
#include <gtest/gtest.h>
#include <zorv/cdr/cdr.h>
#include <zorv/core/domain_manager.h>
#include <zorv/core/orb.h>
#include <zorv/core/policy_impl.h>
#include <zorv/core/request.h>
#include <zorv/mapping/basic_sequences.h>
#include <zorv/mapping/exception.h>
#include <zorv/reference/inet_address.h>
#include <zorv/reference/profiles.h>
#include <zorv/types/any_seq.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "support/policies.h"
#include "support/test_adapter.h"

namespace {

// Answers every call with the boolean answer and counts the calls of each operation.
TestAdapter::Behaviour answering(CORBA::Boolean answer, std::vector<std::string>* operations) {
  return [answer, operations](TestAdapter& oa, const TestAdapter::Call& call) {
    operations->push_back(call.req->op_name());
    CORBA::Any result;
    result <<= CORBA::Any::from_boolean(answer);
    CORBA::NVList_var none = new CORBA::NVList;
    call.req->set_out_args(&result, none.in());
    oa.answer(call, CORBA::InvokeSucceeded);
  };
}

TEST(OrbObjects, IsAAsksOnceForAnAnswerOfTrueAndEveryTimeForFalse) {
  TestAdapter oa;
  std::vector<std::string> asked;
  CORBA::Object_var yes = oa.make_object("yes", answering(TRUE, &asked), "IDL:Derived:1.0");
  EXPECT_TRUE(test_orb()->is_a(yes, "IDL:Base:1.0"));
  EXPECT_TRUE(test_orb()->is_a(yes, "IDL:Base:1.0"));
  EXPECT_EQ(asked, std::vector<std::string>{"_is_a"});

  std::vector<std::string> refused;
  CORBA::Object_var no = oa.make_object("no", answering(FALSE, &refused), "IDL:Other:1.0");
  EXPECT_FALSE(test_orb()->is_a(no, "IDL:Base:1.0"));
  EXPECT_FALSE(test_orb()->is_a(no, "IDL:Base:1.0"));
  EXPECT_EQ(refused.size(), 2u);
}

TEST(OrbObjects, IsAGivesAReferenceWithoutTypeTheTypeAskedFor) {
  TestAdapter oa;
  std::vector<std::string> asked;
  CORBA::Object_var untyped = oa.make_object("untyped", answering(TRUE, &asked), "");
  EXPECT_TRUE(test_orb()->is_a(untyped, "IDL:Found:1.0"));
  EXPECT_STREQ(untyped->_repoid(), "IDL:Found:1.0");
}

TEST(OrbObjects, TheTypeLearnedByIsAIsSafeToReadFromOtherThreads) {
  TestAdapter oa;
  std::vector<std::string> asked;
  CORBA::Object_var untyped = oa.make_object("untyped", answering(TRUE, &asked), "");
  std::atomic<bool> done{false};
  std::thread reader([&] {
    std::string seen;
    while (!done.load() && seen.empty()) seen = untyped->_repoid();
    if (!seen.empty()) {
      EXPECT_EQ(seen, "IDL:Found:1.0");
    }
  });
  EXPECT_TRUE(test_orb()->is_a(untyped, "IDL:Found:1.0"));
  EXPECT_TRUE(test_orb()->is_a(untyped, "IDL:Other:1.0"));
  done = true;
  reader.join();
  EXPECT_STREQ(untyped->_repoid(), "IDL:Found:1.0");
}

// The bridge of mobile terminals: answers register_profile with the address text given, or fails for "fail", and
// keeps the octets of each profile body it was asked to register.
TestAdapter::Behaviour bridge(std::string answer, std::vector<CORBA::OctetSeq>* bodies) {
  return [answer, bodies](TestAdapter& oa, const TestAdapter::Call& call) {
    CORBA::NVList_var args = new CORBA::NVList;
    args->add(CORBA::ARG_IN);
    args->add(CORBA::ARG_IN);
    CORBA::Context_ptr ctx = nullptr;
    CORBA::ULong zero = 1;
    const CORBA::OctetSeq* body = nullptr;
    ASSERT_EQ(std::string(call.req->op_name()), "register_profile");
    ASSERT_TRUE(call.req->get_in_args(args, ctx));
    ASSERT_TRUE(*args->item(0)->value() >>= zero);
    ASSERT_TRUE(*args->item(1)->value() >>= body);
    EXPECT_EQ(zero, 0u);
    bodies->push_back(*body);
    if (answer == "fail") {
      CORBA::TRANSIENT failure(0, CORBA::COMPLETED_NO);
      call.req->set_out_args(&failure);
      oa.answer(call, CORBA::InvokeSystemException);
      return;
    }
    CORBA::Any result;
    result <<= answer.c_str();
    CORBA::NVList_var none = new CORBA::NVList;
    call.req->set_out_args(&result, none.in());
    oa.answer(call, CORBA::InvokeSucceeded);
  };
}

TEST(OrbObjects, APreparedIIOPProfileRegistersOnceWithTheMobileBridgeOnItsNextKey) {
  const CORBA::Octet key[] = {'k'};
  const ZORV::InetAddress own("127.0.0.1", 2809);
  auto profile = [&] { return ZORV::IIOPProfile(key, 1, own); };
  {
    ZORV::IIOPProfile unlisted = profile();
    unlisted.prepare_mobile();
    EXPECT_THROW(unlisted.objectkey(key, 1), CORBA::ORB_InvalidName) << "no bridge among the initial references";
  }

  TestAdapter oa;
  const struct {
    const char* answer;
    std::string address;  // what the profile names afterwards
  } cases[] = {
      {"inet:10.0.0.7:4711", "inet:10.0.0.7:4711"},
      {"not an address", own.stringify()},
      {"fail", own.stringify()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    std::vector<CORBA::OctetSeq> bodies;
    CORBA::Object_var bridge_object = oa.make_object("bridge", bridge(c.answer, &bodies));
    test_orb()->set_initial_reference("MobileTerminalBridge", bridge_object);

    ZORV::IIOPProfile plain = profile();
    plain.objectkey(key, 1);
    EXPECT_TRUE(bodies.empty()) << "a profile that was not prepared does not register";

    ZORV::IIOPProfile prepared = profile();
    prepared.prepare_mobile();
    ZORV::IIOPProfile copy(prepared);
    const CORBA::Octet new_key[] = {'n', 'e', 'w'};
    prepared.objectkey(new_key, 3);
    ASSERT_EQ(bodies.size(), 1u);
    const ZORV::IIOPProfile with_new_key(new_key, 3, own);
    ZORV::CDREncoder written;
    with_new_key.encode(written);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bodies[0].get_buffer()), bodies[0].length()),
              std::string(reinterpret_cast<const char*>(written.buffer()->data()), written.buffer()->length()));
    EXPECT_EQ(prepared.addr()->stringify(), c.address);
    copy.objectkey(key, 1);
    prepared.objectkey(key, 1);
    EXPECT_EQ(bodies.size(), 1u) << "the profile and its copy register once between them";
  }
  test_orb()->set_initial_reference("MobileTerminalBridge", CORBA::Object::_nil());
}

TEST(OrbObjects, NonExistentIsTrueForAnyFailureAndOtherwiseWhatTheObjectSays) {
  TestAdapter oa;
  std::vector<std::string> asked;
  CORBA::Object_var alive = oa.make_object("alive", answering(FALSE, &asked));
  EXPECT_FALSE(test_orb()->non_existent(alive));
  EXPECT_EQ(asked, std::vector<std::string>{"_non_existent"});

  CORBA::Object_var failing = oa.make_object("failing", TestAdapter::failing(CORBA::COMM_FAILURE()));
  EXPECT_TRUE(test_orb()->non_existent(failing));
  const std::string key = "served-by-no-adapter";
  CORBA::Object_var nowhere = new CORBA::Object(new CORBA::IOR(
      "IDL:Test:1.0",
      {new ZORV::IIOPProfile(reinterpret_cast<const CORBA::Octet*>(key.data()), static_cast<CORBA::ULong>(key.size()),
                             ZORV::InetAddress("127.0.0.1", 9))}));
  EXPECT_TRUE(test_orb()->non_existent(nowhere));
}

std::vector<CORBA::ULong> preferences() {
  CORBA::DomainManager_var dm;
  test_orb()->get_default_domain_manager(dm.out());
  CORBA::Policy_var policy = dm->get_domain_policy(1000);
  return test_policies::preferences_of(policy);
}

TEST(OrbObjects, ProfileIdsChangeTheDefaultTransportPreference) {
  test_orb()->unregister_profile_id(20002);
  EXPECT_EQ(preferences(), (std::vector<CORBA::ULong>{0, 20004, 20002, 20003, 20005, 9001}));
  test_orb()->register_profile_id(20004);
  test_orb()->register_profile_id(7);
  EXPECT_EQ(preferences(), (std::vector<CORBA::ULong>{0, 20004, 20002, 20003, 20005, 9001, 7}));
  test_orb()->unregister_profile_id(7);
  test_orb()->register_profile_id(20002);  // present once still
  EXPECT_EQ(preferences(), (std::vector<CORBA::ULong>{0, 20004, 20002, 20003, 20005, 9001}));
}

TEST(OrbObjects, ANegativeListLengthIsRefused) {
  CORBA::NVList_var list;
  EXPECT_THROW(test_orb()->create_list(-1, list.out()), CORBA::BAD_PARAM);
  test_orb()->create_list(2, list.out());
  EXPECT_EQ(list->count(), 0u);
}

TEST(OrbObjects, TheDeferredRequestWithTheLowestAnsweredIdComesFirst) {
  TestAdapter oa;
  CORBA::Object_var obj = oa.make_object("deferred", TestAdapter::keeping());
  CORBA::Request_var first = obj->_request("first");
  CORBA::Request_var second = obj->_request("second");
  first->send_deferred();
  second->send_deferred();
  EXPECT_FALSE(test_orb()->poll_next_response());

  std::vector<TestAdapter::Call> kept = oa.take_kept();
  ASSERT_EQ(kept.size(), 2u);
  oa.answer(kept[1], CORBA::InvokeSucceeded);
  EXPECT_TRUE(test_orb()->poll_next_response());
  oa.answer(kept[0], CORBA::InvokeSucceeded);
  CORBA::Request_var next;
  test_orb()->get_next_response(next.out());
  EXPECT_EQ(next.in(), first.in());
  for (TestAdapter::Call& call : kept) CORBA::ORBInvokeRec::_release(call.rec);
  first->get_response();
  second->get_response();
  EXPECT_FALSE(test_orb()->poll_next_response());
}

}  // namespace
