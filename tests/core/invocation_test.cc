// The ORB's routing of invocations: records answered once, cancellation, waiting in each client model, and the main
// loop's shutdown. An ORB made directly, without ORB_init, and adapters of the test's own serve the requests.
#include <gtest/gtest.h>
#include <zorv/core/orb.h>
#include <zorv/core/select_dispatcher.h>
#include <zorv/mapping/exception.h>
#include <zorv/reference/inet_address.h>
#include <zorv/reference/ior.h>
#include <zorv/reference/object.h>
#include <zorv/reference/profiles.h>
#include "support/idle_adapter.h"
#include "thread/mt_manager.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <future>
#include <latch>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using CORBA::InvokeStatus;

// A request that keeps the one outcome it is given.
class OutcomeRequest : public CORBA::ORBRequest {
 public:
  // The operation name matters to the ORB: when no adapter holds the object, a ping ends in an
  // exception while _non_existent gets a result.
  explicit OutcomeRequest(const char* op = "ping") : op_(op) {}

  const char* op_name() override { return op_.c_str(); }
  CORBA::Boolean get_in_args(CORBA::DataEncoder*) override { return TRUE; }
  CORBA::Boolean get_in_args(std::vector<CORBA::StaticAny*>*, CORBA::Context_ptr&) override { return TRUE; }
  CORBA::Boolean get_in_args(CORBA::NVList_ptr, CORBA::Context_ptr&) override { return TRUE; }
  CORBA::Boolean get_out_args(CORBA::DataEncoder*, CORBA::Boolean& is_exception) override {
    is_exception = exception_ != nullptr;
    return TRUE;
  }
  // The clone in ex belongs to the caller. This overload hands out no result and takes no notice
  // of refuse.
  CORBA::Boolean get_out_args(CORBA::StaticAny*, std::vector<CORBA::StaticAny*>*, CORBA::Exception*& ex) override {
    ex = exception_ ? exception_->_clone() : nullptr;
    return TRUE;
  }
  // This is the form copy_out_args calls, so it is where refuse takes effect. The caller owns the
  // clone in ex, which is null when the outcome is a result.
  CORBA::Boolean get_out_args(CORBA::Any* result, CORBA::NVList_ptr, CORBA::Exception*& ex) override {
    ex = exception_ ? exception_->_clone() : nullptr;
    if (result != nullptr) *result = result_;
    return !refuse_;
  }
  CORBA::Boolean set_out_args(CORBA::DataDecoder*, CORBA::Boolean) override { return TRUE; }
  // A clone is kept because the tests pass exceptions that live on the stack. The pointer must not
  // be null.
  void set_out_args(CORBA::Exception* ex) override { exception_.reset(ex->_clone()); }
  CORBA::Boolean set_out_args(CORBA::StaticAny*, std::vector<CORBA::StaticAny*>*) override { return TRUE; }
  // Storing a result drops an earlier exception, so the request does not hold both kinds of
  // outcome.
  CORBA::Boolean set_out_args(CORBA::Any* result, CORBA::NVList_ptr) override {
    exception_.reset();
    if (result != nullptr) result_ = *result;
    return TRUE;
  }
  // The ORB calls this when an adapter answers through another request than the caller's. The
  // exception arrives as a clone that exception_ takes over, and a null one clears it. When the
  // other request refuses, FALSE is returned and exception_ stays as it was.
  CORBA::Boolean copy_out_args(CORBA::ORBRequest* other) override {
    CORBA::Exception* ex = nullptr;
    if (!other->get_out_args(&result_, nullptr, ex)) return FALSE;
    exception_.reset(ex);
    return TRUE;
  }
  CORBA::Boolean copy_in_args(CORBA::ORBRequest*) override { return TRUE; }
  const char* type() override { return "test"; }

  const CORBA::Exception* exception() const { return exception_.get(); }
  const CORBA::Any& result() const { return result_; }
  // Makes copy_out_args from this request fail.
  void refuse() { refuse_ = true; }

 private:
  std::string op_;
  std::unique_ptr<CORBA::Exception> exception_;
  CORBA::Any result_;
  bool refuse_ = false;
};

// Serves the references whose object key starts with its prefix; what invoke does is the test's.
class TestAdapter : public IdleAdapter {
 public:
  using Serve = std::function<void(CORBA::ORBInvokeRec*, CORBA::ORBRequest*)>;

  // Registering in the constructor makes the order in which a test creates its adapters the order
  // in which the ORB asks them.
  TestAdapter(CORBA::ORB_ptr orb, std::string prefix, bool local = false)
      : orb_(orb), prefix_(std::move(prefix)), local_(local) {
    orb_->register_oa(this);
  }
  // The ORB must still exist at this point, so adapters have to go before it does.
  ~TestAdapter() override { orb_->unregister_oa(this); }

  const char* get_oaid() const override { return "test-adapter"; }
  // The prefix is compared with the start of the key only: "obj" holds "obj-1" but not
  // "elsewhere", and an empty prefix holds every key. A reference without an IOR, profile or key
  // is not held.
  CORBA::Boolean has_object(CORBA::Object_ptr obj) override {
    if (refuse_all) return FALSE;
    CORBA::ULong length = 0;
    // This is the IOR in force, the forward target's while the reference is forwarded. The shared
    // pointer keeps it alive while key points into it, even if another thread changes the
    // forwarding meanwhile.
    const std::shared_ptr<CORBA::IOR> ior = obj->_ior_fwd();
    const CORBA::IORProfile* profile = ior ? ior->get_profile(0) : nullptr;
    const CORBA::Octet* key = profile ? profile->objectkey(length) : nullptr;
    return key != nullptr && std::string(reinterpret_cast<const char*>(key), length).rfind(prefix_, 0) == 0;
  }
  CORBA::Boolean is_local() const override { return local_; }
  CORBA::Boolean invoke(CORBA::ORBInvokeRec* rec, CORBA::Object_ptr, CORBA::ORBRequest* req, CORBA::Principal_ptr,
                        CORBA::Boolean) override {
    // The id is noted before serve runs, so a test can tell that the request arrived even when it
    // is never answered. Without a serve function the request stays pending, which the cancel and
    // wait tests rely on.
    ids.push_back(rec->id());
    if (serve) serve(rec, req);
    return TRUE;
  }
  CORBA::Boolean locate(CORBA::ORBInvokeRec* rec, CORBA::Object_ptr) override {
    orb_->answer_locate(rec, CORBA::LocateObjectHere, CORBA::Object::_nil(), 0);
    return TRUE;
  }
  void cancel(CORBA::ORBInvokeRec*) override { ++cancelled; }
  // Nothing is reported back to the ORB here; a test that needs the report sends answer_shutdown
  // from on_shutdown.
  void shutdown(CORBA::Boolean wait) override {
    shutdowns.push_back(wait);
    if (on_shutdown) on_shutdown();
  }

  Serve serve;
  std::function<void()> on_shutdown;
  std::atomic<bool> refuse_all{false};  // holds no object
  // This vector has no lock, so a test reads it once the call that filled it is over, and calls
  // that run at the same time need another adapter.
  std::vector<CORBA::ULong> ids;
  std::vector<CORBA::Boolean> shutdowns;
  std::atomic<int> cancelled{0};

 private:
  // No reference is counted here, so the ORB must outlive the adapter.
  CORBA::ORB_ptr orb_;
  std::string prefix_;
  bool local_;
};

// A reference to a remote object whose key is key.
CORBA::Object_ptr remote_object(const std::string& key) {
  // The test adapters never connect to this address. It still matters, because a template profile
  // with the same address makes the ORB treat the reference as its own. The object is returned
  // with one reference, which the caller's variable adopts.
  auto* profile = new ZORV::IIOPProfile(reinterpret_cast<const CORBA::Octet*>(key.data()),
                                        static_cast<CORBA::ULong>(key.size()), ZORV::InetAddress("127.0.0.1", 9));
  return new CORBA::Object(new CORBA::IOR("IDL:Test:1.0", {profile}));
}

class Invocation : public ::testing::Test {
 protected:
  void SetUp() override {
    int argc = 0;
    // An argument count of zero leaves the ORB no options to read, so each test starts from the
    // same defaults.
    orb_ = new CORBA::ORB(argc, nullptr, "");
    // The factory goes in before create_dispatcher asks for a dispatcher.
    orb_->dispatcher_factory(new ZORV::SelectDispatcherFactory);
    orb_->dispatcher(orb_->create_dispatcher());
    orb_->set_main_thread_id(ZORVMT::Thread::self());
    // The model is a process-wide setting, not one of this ORB. It is set here and again in
    // TearDown, so a test that switches to the reactive model does not change the tests after it.
    ZORV::MTManager::client_concurrency_model(ZORV::MTManager::ClientThreaded);
  }
  void TearDown() override {
    // The adapters unregister themselves in their destructors, so they must go while the ORB is
    // still there.
    adapters_.clear();
    // A test may have called destroy already, in which case this is the second call on the same
    // ORB.
    orb_->destroy();
    CORBA::release(orb_);
    ZORV::MTManager::client_concurrency_model(ZORV::MTManager::ClientThreaded);
  }

  TestAdapter& adapter(const std::string& prefix, bool local = false) {
    // The adapters are held by pointer, so a reference returned earlier stays valid when the
    // vector grows.
    adapters_.push_back(std::make_unique<TestAdapter>(orb_, prefix, local));
    return *adapters_.back();
  }

  // Sends req to obj and collects the outcome; forward receives a forward target.
  InvokeStatus call(CORBA::Object_ptr obj, CORBA::ORBRequest* req, CORBA::Object_var* forward = nullptr) {
    // A null principal is sent. Some adapter or the ORB itself has to answer the request, because
    // the wait below has no time limit.
    CORBA::ORBInvokeRec* rec = orb_->invoke_async(obj, req, CORBA::Principal::_nil());
    EXPECT_TRUE(orb_->wait(rec, -1));
    CORBA::ORBRequest* answered;
    CORBA::Short ad;
    CORBA::Object_var target;
    // Collecting the reply also ends the caller's hold on the record, so rec must not be used or
    // released after this.
    const InvokeStatus status = orb_->get_invoke_reply(rec, target.out(), answered, ad);
    // The outcome is always handed over in the caller's own request, even when the adapter
    // answered through another one.
    EXPECT_EQ(answered, req);
    // The reference moves to the caller; when nobody asks for it, target releases it on return.
    if (forward != nullptr) *forward = target._retn();
    return status;
  }

  CORBA::ORB_ptr orb_ = nullptr;
  std::vector<std::unique_ptr<TestAdapter>> adapters_;
};

// The result is null both when there is no exception and when the exception is not a system
// exception.
const CORBA::SystemException* system_exception(const OutcomeRequest& req) {
  return dynamic_cast<const CORBA::SystemException*>(req.exception());
}

TEST_F(Invocation, AnObjectNoAdapterHoldsDoesNotExistButAnswersNonExistent) {
  // No adapter is registered in this test, so any key would do.
  CORBA::Object_var obj = remote_object("nowhere");
  OutcomeRequest ping;
  EXPECT_EQ(call(obj, &ping), CORBA::InvokeSystemException);
  EXPECT_NE(dynamic_cast<const CORBA::OBJECT_NOT_EXIST*>(ping.exception()), nullptr);

  // The ORB answers this operation itself: the call succeeds and its result is a boolean that says
  // the object is gone.
  OutcomeRequest probe("_non_existent");
  EXPECT_EQ(call(obj, &probe), CORBA::InvokeSucceeded);
  CORBA::Boolean gone = FALSE;
  EXPECT_TRUE(probe.result() >>= CORBA::Any::to_boolean(gone));
  EXPECT_TRUE(gone);
}

TEST_F(Invocation, IdsStartAtTwoAndTheFirstAdapterThatHoldsTheObjectServes) {
  // The ORB is fresh, so this takes id 2 and the call below gets id 3, which the adapter then
  // records.
  EXPECT_EQ(orb_->new_msgid(), 2u);
  // The local adapter is registered first and its prefix matches, so its place in the list is not
  // what keeps the call away from it.
  TestAdapter& local = adapter("obj", true);
  TestAdapter& first = adapter("obj");
  TestAdapter& second = adapter("obj");
  auto succeed = [this](CORBA::ORBInvokeRec* rec, CORBA::ORBRequest* req) {
    orb_->answer_invoke(rec, CORBA::InvokeSucceeded, CORBA::Object::_nil(), req, 0);
  };
  first.serve = succeed;
  second.serve = succeed;
  CORBA::Object_var obj = remote_object("obj-1");
  OutcomeRequest req;
  EXPECT_EQ(call(obj, &req), CORBA::InvokeSucceeded);
  EXPECT_EQ(first.ids, std::vector<CORBA::ULong>{3});
  EXPECT_TRUE(second.ids.empty());
  EXPECT_TRUE(local.ids.empty());  // a remote reference never goes to a local adapter
}

// A thread's block of ids is one ORB's: another ORB that the same thread asks hands out its own ids.
TEST_F(Invocation, EachORBHandsOutItsOwnIdsInTheSameThread) {
  const CORBA::ULong first = orb_->new_msgid();
  int argc = 0;
  CORBA::ORB_var other = new CORBA::ORB(argc, nullptr, "");
  EXPECT_EQ(other->new_msgid(), 2u);
  EXPECT_EQ(other->new_msgid(), 3u);
  // The first id was 2. Had the other ORB's block replaced this one's, the thread could be given 2
  // again or an id of the other ORB.
  EXPECT_GT(orb_->new_msgid(), first);
  other->destroy();
}

TEST_F(Invocation, IdsTakenByThreadsAtOnceDifferAndRiseInEachThread) {
  constexpr int threads = 8, each = 500;
  // The outer vector gets its full size before a thread starts, so the references the threads hold
  // stay valid. Each thread writes to a vector of its own and needs no lock.
  std::vector<std::vector<CORBA::ULong>> taken(threads);
  std::vector<std::thread> takers;
  for (auto& ids : taken) {
    takers.emplace_back([this, &ids] {
      for (int i = 0; i < each; ++i) ids.push_back(orb_->new_msgid());
    });
  }
  for (std::thread& t : takers) t.join();
  std::vector<CORBA::ULong> all;
  for (const auto& ids : taken) {
    // is_sorted accepts equal neighbours and adjacent_find rules them out, so together they demand
    // strictly rising ids.
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()) && std::adjacent_find(ids.begin(), ids.end()) == ids.end());
    all.insert(all.end(), ids.begin(), ids.end());
  }
  // Sorting puts equal ids from different threads side by side, where adjacent_find can see them.
  std::sort(all.begin(), all.end());
  EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end()) << "two threads were given the same id";
  EXPECT_GE(all.front(), 2u);
}

// A caller asks the adapters of the ORB's list in turn while the list changes: it goes on through the list it
// began with, and the call reaches the adapter that holds its object.
TEST_F(Invocation, ACallGoesOnThroughItsListOfAdaptersWhileTheListChanges) {
  // Says no to every object, and keeps the first caller that asks until the test lets it go.
  struct Gate : TestAdapter {
    using TestAdapter::TestAdapter;
    CORBA::Boolean has_object(CORBA::Object_ptr) override {
      // The exchange lets just the first caller through to the promises, which may be used once; a
      // later caller gets its answer without blocking.
      if (!asked.exchange(true)) {
        entered.set_value();
        release.get_future().wait();
      }
      return FALSE;
    }
    std::atomic<bool> asked{false};
    std::promise<void> entered, release;
  };
  // The gate is registered before the adapter that serves, so the caller is stopped in the middle
  // of the list with the useful adapter still ahead. The cast is sound because the element was
  // made as a Gate on this same line.
  Gate& gate = *static_cast<Gate*>(adapters_.emplace_back(std::make_unique<Gate>(orb_, "gate")).get());
  TestAdapter& served = adapter("obj");
  served.serve = [this](CORBA::ORBInvokeRec* rec, CORBA::ORBRequest* req) {
    orb_->answer_invoke(rec, CORBA::InvokeSucceeded, CORBA::Object::_nil(), req, 0);
  };
  std::future<InvokeStatus> status = std::async(std::launch::async, [this] {
    CORBA::Object_var obj = remote_object("obj-1");
    OutcomeRequest req;
    return call(obj, &req);
  });
  // The list must not change until the caller is known to be inside the gate; otherwise the call
  // could begin with the finished list.
  gate.entered.get_future().wait();
  // Each pass registers an adapter and unregisters it again, so the list changes six times while
  // the caller is halfway through it.
  for (int i = 0; i < 3; ++i) TestAdapter other(orb_, "other");
  gate.release.set_value();
  EXPECT_EQ(status.get(), CORBA::InvokeSucceeded);
  EXPECT_EQ(served.ids.size(), 1u);
}

// How an adapter's answer reaches the caller, whatever else happens to the record.
struct AnswerCase {
  const char* name;
  // This runs inside the adapter's invoke, before invoke_async has returned to the caller.
  std::function<void(CORBA::ORB_ptr, CORBA::ORBInvokeRec*, CORBA::ORBRequest*)> answer;
  InvokeStatus status;
  const char* repoid;  // of the exception the caller's request holds, or null
  // This is compared only when repoid is set; for a case without an exception the value has no
  // effect.
  CORBA::completion_status completed;
};

class Answers : public Invocation, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(Answers, ReachTheCallerOnce) {
  TestAdapter& served = adapter("obj");
  served.serve = [this](CORBA::ORBInvokeRec* rec, CORBA::ORBRequest* req) { GetParam().answer(orb_, rec, req); };
  CORBA::Object_var obj = remote_object("obj");
  OutcomeRequest req;
  EXPECT_EQ(call(obj, &req), GetParam().status);
  if (GetParam().repoid == nullptr) {
    EXPECT_EQ(req.exception(), nullptr);
  } else {
    // This has to stop the test on failure, because the lines below dereference the exception.
    ASSERT_NE(system_exception(req), nullptr);
    EXPECT_STREQ(req.exception()->_repoid(), GetParam().repoid);
    EXPECT_EQ(system_exception(req)->completed(), GetParam().completed);
  }
}

const char* const marshal_id = "IDL:omg.org/CORBA/MARSHAL:1.0";

INSTANTIATE_TEST_SUITE_P(
    Invocation, Answers,
    ::testing::Values(
        AnswerCase{"SecondAnswerIsIgnored",
                   [](CORBA::ORB_ptr orb, CORBA::ORBInvokeRec* rec, CORBA::ORBRequest* req) {
                     // The first answer settles the record. The second carries a TRANSIENT
                     // exception, so if it were taken the status and the exception in the caller's
                     // request would both show it.
                     orb->answer_invoke(rec, CORBA::InvokeSucceeded, CORBA::Object::_nil(), req, 0);
                     OutcomeRequest late;
                     CORBA::TRANSIENT transient;
                     late.set_out_args(&transient);
                     orb->answer_invoke(rec, CORBA::InvokeSystemException, CORBA::Object::_nil(), &late, 0);
                   },
                   CORBA::InvokeSucceeded, nullptr, CORBA::COMPLETED_NO},
        AnswerCase{"LocateReplyToARequestIsMarshal",
                   [](CORBA::ORB_ptr orb, CORBA::ORBInvokeRec* rec, CORBA::ORBRequest*) {
                     orb->answer_locate(rec, CORBA::LocateObjectHere, CORBA::Object::_nil(), 0);
                   },
                   CORBA::InvokeSystemException, marshal_id, CORBA::COMPLETED_MAYBE},
        AnswerCase{"ForwardWithoutTargetIsMarshal",
                   [](CORBA::ORB_ptr orb, CORBA::ORBInvokeRec* rec, CORBA::ORBRequest* req) {
                     orb->answer_invoke(rec, CORBA::InvokeForwarded, CORBA::Object::_nil(), req, 0);
                   },
                   CORBA::InvokeSystemException, marshal_id, CORBA::COMPLETED_MAYBE},
        AnswerCase{"DispositionOutsideTheThreeFormsIsMarshal",
                   [](CORBA::ORB_ptr orb, CORBA::ORBInvokeRec* rec, CORBA::ORBRequest* req) {
                     // The dispositions run from 0 to 2, so 3 is the first value outside them; the
                     // test of a valid disposition uses 2.
                     orb->answer_invoke(rec, CORBA::InvokeAddressingMode, CORBA::Object::_nil(), req, 3);
                   },
                   CORBA::InvokeSystemException, marshal_id, CORBA::COMPLETED_MAYBE},
        AnswerCase{"OutcomeTheCallerCannotTakeIsMarshal",
                   [](CORBA::ORB_ptr orb, CORBA::ORBInvokeRec* rec, CORBA::ORBRequest*) {
                     OutcomeRequest refusing;
                     // The ORB has to copy this outcome into the caller's request, and the copy
                     // fails. The call itself had succeeded, so the exception says COMPLETED_YES
                     // where the other MARSHAL cases say COMPLETED_MAYBE.
                     refusing.refuse();
                     orb->answer_invoke(rec, CORBA::InvokeSucceeded, CORBA::Object::_nil(), &refusing, 0);
                   },
                   CORBA::InvokeSystemException, marshal_id, CORBA::COMPLETED_YES},
        // The caller's own request is answered without the steps that another request needs; both
        // reach the caller alike.
        AnswerCase{"AnExceptionInTheCallersOwnRequest",
                   [](CORBA::ORB_ptr orb, CORBA::ORBInvokeRec* rec, CORBA::ORBRequest* req) {
                     // The completion status is NO so that it differs from the MAYBE of exceptions
                     // the ORB makes itself: seeing NO at the caller shows that the adapter's own
                     // exception came through.
                     CORBA::TRANSIENT transient(7, CORBA::COMPLETED_NO);
                     req->set_out_args(&transient);
                     orb->answer_invoke(rec, CORBA::InvokeSystemException, CORBA::Object::_nil(), req, 0);
                   },
                   CORBA::InvokeSystemException, "IDL:omg.org/CORBA/TRANSIENT:1.0", CORBA::COMPLETED_NO},
        AnswerCase{"AnExceptionInAnotherRequest",
                   [](CORBA::ORB_ptr orb, CORBA::ORBInvokeRec* rec, CORBA::ORBRequest*) {
                     OutcomeRequest other;
                     CORBA::TRANSIENT transient(7, CORBA::COMPLETED_NO);
                     other.set_out_args(&transient);
                     orb->answer_invoke(rec, CORBA::InvokeSystemException, CORBA::Object::_nil(), &other, 0);
                   },
                   CORBA::InvokeSystemException, "IDL:omg.org/CORBA/TRANSIENT:1.0", CORBA::COMPLETED_NO},
        AnswerCase{"AnswerAfterCancelIsIgnored",
                   [](CORBA::ORB_ptr orb, CORBA::ORBInvokeRec* rec, CORBA::ORBRequest* req) {
                     // The record stays valid after the cancel, since the caller has not collected
                     // it yet. The late success must not replace the COMM_FAILURE that the cancel
                     // stored.
                     orb->cancel(rec);
                     orb->answer_invoke(rec, CORBA::InvokeSucceeded, CORBA::Object::_nil(), req, 0);
                   },
                   CORBA::InvokeSystemException, "IDL:omg.org/CORBA/COMM_FAILURE:1.0", CORBA::COMPLETED_MAYBE}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return info.param.name; });

// A reference remembers the adapter that serves it, and forgets it when anything the choice rests on changes: each
// change leads the next call on the reference where a new copy of it, which remembers nothing, goes.
struct RouteChange {
  const char* name;
  // The change is applied after the reference has already been served by the first adapter, so
  // there is a remembered choice to forget.
  std::function<void(CORBA::ORB_ptr, CORBA::Object_ptr, TestAdapter& first)> change;
  const char* served_by;  // "first", "second" or "local"
};

// googletest finds this by name and prints the case's name instead of the bytes of the struct.
void PrintTo(const RouteChange& change, std::ostream* out) { *out << change.name; }

class Routes : public Invocation, public ::testing::WithParamInterface<RouteChange> {};

TEST_P(Routes, ACallGoesWhereANewCopyOfTheReferenceGoes) {
  // The order and the prefixes decide the outcomes. The first adapter takes keys that start with
  // "obj", the second takes whatever the first leaves, and the local one comes into play once the
  // ORB counts the reference as its own.
  TestAdapter& first = adapter("obj");
  TestAdapter& second = adapter("");
  TestAdapter& local = adapter("", true);
  auto succeed = [this](CORBA::ORBInvokeRec* rec, CORBA::ORBRequest* req) {
    orb_->answer_invoke(rec, CORBA::InvokeSucceeded, CORBA::Object::_nil(), req, 0);
  };
  first.serve = second.serve = local.serve = succeed;
  CORBA::Object_var obj = remote_object("obj-1");
  // The first call makes the ORB choose an adapter and the second can use the remembered choice;
  // both must reach the first adapter.
  for (int i = 0; i < 2; ++i) {
    OutcomeRequest req;
    ASSERT_EQ(call(obj, &req), CORBA::InvokeSucceeded);
  }
  ASSERT_EQ(first.ids.size(), 2u);

  GetParam().change(orb_, obj, first);
  const std::string by = GetParam().served_by;
  TestAdapter& expected = by == "first" ? first : by == "second" ? second : local;
  // The count is taken after the change because the expected adapter may already have served: for
  // "first" it goes from 2 to 3 with the old reference and to 4 with the copy.
  const std::size_t before = expected.ids.size();
  OutcomeRequest again;
  ASSERT_EQ(call(obj, &again), CORBA::InvokeSucceeded);
  EXPECT_EQ(expected.ids.size(), before + 1);
  // The copy is made after the change and has no remembered adapter, so it shows where a fresh
  // choice leads.
  CORBA::Object_var copy = new CORBA::Object(*obj);
  OutcomeRequest fresh;
  ASSERT_EQ(call(copy, &fresh), CORBA::InvokeSucceeded);
  EXPECT_EQ(expected.ids.size(), before + 2);
}

INSTANTIATE_TEST_SUITE_P(
    Invocation, Routes,
    ::testing::Values(RouteChange{"NothingChanges", [](CORBA::ORB_ptr, CORBA::Object_ptr, TestAdapter&) {}, "first"},
                      RouteChange{"AnAdapterComesAndGoes",
                                  [](CORBA::ORB_ptr orb, CORBA::Object_ptr, TestAdapter& first) {
                                    // The refusal alone does not tell the ORB anything. It is the
                                    // passing adapter, registered and unregistered within this
                                    // function, that changes the list and makes the reference
                                    // choose again.
                                    first.refuse_all = true;
                                    TestAdapter passing(orb, "none");
                                  },
                                  "second"},
                      RouteChange{"TheKeyChangesInPlace",
                                  [](CORBA::ORB_ptr, CORBA::Object_ptr obj, TestAdapter&) {
                                    // The new key no longer starts with "obj". The reference keeps
                                    // the same IOR object, so the change is visible in its content
                                    // alone.
                                    const std::string key = "other";
                                    obj->_ior()->objectkey(reinterpret_cast<const CORBA::Octet*>(key.data()),
                                                           static_cast<CORBA::ULong>(key.size()));
                                  },
                                  "second"},
                      RouteChange{"TheReferenceIsForwarded",
                                  [](CORBA::ORB_ptr, CORBA::Object_ptr obj, TestAdapter&) {
                                    // The forward target's key does not match the first adapter
                                    // either, so the call must go by the target and not by the
                                    // original key.
                                    CORBA::Object_var elsewhere = remote_object("elsewhere");
                                    obj->_forward(elsewhere);
                                  },
                                  "second"},
                      RouteChange{"TheTemplateNamesTheAddress",
                                  [](CORBA::ORB_ptr orb, CORBA::Object_ptr, TestAdapter&) {
                                    const std::string key = "own";
                                    // The address is the one remote_object uses, which makes the
                                    // reference count as this ORB's own. The keys "own" and
                                    // "obj-1" differ, so it is the address that decides.
                                    orb->ior_template()->add_profile(new ZORV::IIOPProfile(
                                        reinterpret_cast<const CORBA::Octet*>(key.data()),
                                        static_cast<CORBA::ULong>(key.size()), ZORV::InetAddress("127.0.0.1", 9)));
                                  },
                                  "local"},
                      RouteChange{"AnAdapterTellsOfItsNewAnswer",
                                  [](CORBA::ORB_ptr orb, CORBA::Object_ptr, TestAdapter& first) {
                                    // The list of adapters stays the same in this case, so the
                                    // explicit routes_changed call is what makes the reference ask
                                    // again.
                                    first.refuse_all = true;
                                    orb->routes_changed();
                                  },
                                  "second"}),
    [](const ::testing::TestParamInfo<RouteChange>& info) { return info.param.name; });

// Threads call through one reference while another forwards it and takes the forward back again and again: the
// adapter the reference remembers is read, forgotten and written from every thread at once, and each call reaches
// the adapter, which serves both of the reference's states.
TEST_F(Invocation, CallsWhileTheReferenceIsForwardedAndBackReachTheirAdapter) {
  // TestAdapter notes ids in a vector without a lock, which several callers at once must not
  // share; this adapter only counts, with an atomic.
  struct Counting : IdleAdapter {
    Counting(CORBA::ORB_ptr orb, std::string prefix) : orb(orb), prefix(std::move(prefix)) { orb->register_oa(this); }
    ~Counting() override { orb->unregister_oa(this); }
    CORBA::Boolean has_object(CORBA::Object_ptr obj) override {
      const std::shared_ptr<CORBA::IOR> ior = obj->_ior_fwd();
      CORBA::ULong length = 0;
      const CORBA::Octet* key = ior ? ior->get_profile(0)->objectkey(length) : nullptr;
      return key != nullptr && std::string(reinterpret_cast<const char*>(key), length).rfind(prefix, 0) == 0;
    }
    CORBA::Boolean invoke(CORBA::ORBInvokeRec* rec, CORBA::Object_ptr, CORBA::ORBRequest* req, CORBA::Principal_ptr,
                          CORBA::Boolean) override {
      ++served;
      orb->answer_invoke(rec, CORBA::InvokeSucceeded, CORBA::Object::_nil(), req, 0);
      return TRUE;
    }
    CORBA::ORB_ptr orb;
    std::string prefix;
    std::atomic<int> served{0};
  };
  // The empty prefix holds both "obj-1" and "elsewhere", so a call is served whichever state of
  // the reference it meets. As a local variable the adapter unregisters before TearDown destroys
  // the ORB.
  Counting serving(orb_, "");
  CORBA::Object_var obj = remote_object("obj-1");
  CORBA::Object_var elsewhere = remote_object("elsewhere");
  constexpr int callers = 4, calls = 300;
  std::atomic<int> failed{0};
  std::atomic<bool> calling{true};
  std::thread flipper([&] {
    while (calling.load()) {
      obj->_forward(elsewhere);
      obj->_unforward();
    }
  });
  std::vector<std::thread> threads;
  for (int t = 0; t < callers; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < calls; ++i) {
        OutcomeRequest req;
        // Each request belongs to one thread and one pass; the reference is what the threads
        // share.
        if (call(obj, &req) != CORBA::InvokeSucceeded) ++failed;
      }
    });
  }
  // The callers are joined before the flipper is told to stop, so the forwarding keeps changing
  // for as long as calls are made.
  for (std::thread& t : threads) t.join();
  calling = false;
  flipper.join();
  EXPECT_EQ(failed.load(), 0);
  // With 4 callers of 300 calls the count must be exactly 1200: a lower one means a lost call, a
  // higher one a call served twice.
  EXPECT_EQ(serving.served.load(), callers * calls);
}

TEST_F(Invocation, AForwardHandsTheNewTargetToTheCaller) {
  TestAdapter& served = adapter("obj");
  CORBA::Object_var elsewhere = remote_object("elsewhere");
  // The lambda refers to elsewhere, which stays the test's own reference and is compared with the
  // result afterwards.
  served.serve = [&](CORBA::ORBInvokeRec* rec, CORBA::ORBRequest* req) {
    orb_->answer_invoke(rec, CORBA::InvokeForwarded, elsewhere, req, 0);
  };
  CORBA::Object_var obj = remote_object("obj");
  OutcomeRequest req;
  CORBA::Object_var forward;
  EXPECT_EQ(call(obj, &req, &forward), CORBA::InvokeForwarded);
  // Equivalence is compared rather than the pointer, so the test does not demand that the very
  // same object comes back.
  EXPECT_TRUE(forward->_is_equivalent(elsewhere));
}

// A disposition answered through the caller's own request or through another reaches the caller alike.
TEST_F(Invocation, ADispositionHandsItsAddressingFormToTheCaller) {
  TestAdapter& served = adapter("obj");
  // This request is declared outside the loop because the lambda keeps referring to it through
  // both rounds.
  OutcomeRequest other;
  bool through_own = true;
  served.serve = [&](CORBA::ORBInvokeRec* rec, CORBA::ORBRequest* req) {
    orb_->answer_invoke(rec, CORBA::InvokeAddressingMode, CORBA::Object::_nil(), through_own ? req : &other, 2);
  };
  CORBA::Object_var obj = remote_object("obj");
  for (const bool own : {true, false}) {
    through_own = own;
    OutcomeRequest req;
    // The steps of call are written out here because call does not pass the addressing form on.
    CORBA::ORBInvokeRec* rec = orb_->invoke_async(obj, &req, CORBA::Principal::_nil());
    ASSERT_TRUE(orb_->wait(rec, -1));
    CORBA::ORBRequest* answered;
    // The start value is none of the valid forms, so an ad that was never written cannot pass for
    // the expected 2.
    CORBA::Short ad = -1;
    CORBA::Object_var target;
    EXPECT_EQ(orb_->get_invoke_reply(rec, target.out(), answered, ad), CORBA::InvokeAddressingMode) << own;
    EXPECT_EQ(ad, 2) << own;
    EXPECT_EQ(answered, &req);
    EXPECT_TRUE(CORBA::is_nil(target.in()));
  }
}

TEST_F(Invocation, CancelWakesAThreadThatWaits) {
  adapter("obj");  // takes the request and never answers
  CORBA::Object_var obj = remote_object("obj");
  OutcomeRequest req;
  CORBA::ORBInvokeRec* rec = orb_->invoke_async(obj, &req, CORBA::Principal::_nil());
  // The id is read now because rec may not be touched once the reply has been collected, and the
  // id is needed after that.
  const CORBA::ULong id = rec->id();
  auto waiter = std::async(std::launch::async, [&] { return orb_->wait(rec, -1); });
  // The cancel may come before or after the other thread has begun to wait; the wait must return
  // TRUE in both orders.
  orb_->cancel(id);
  EXPECT_TRUE(waiter.get());
  CORBA::ORBRequest* answered;
  CORBA::Short ad;
  CORBA::Object_var target;
  EXPECT_EQ(orb_->get_invoke_reply(rec, target.out(), answered, ad), CORBA::InvokeSystemException);
  EXPECT_STREQ(req.exception()->_repoid(), "IDL:omg.org/CORBA/COMM_FAILURE:1.0");
  EXPECT_EQ(adapters_.back()->cancelled, 1);
  // With the reply collected, the ORB's table must no longer know the id.
  CORBA::ORBInvokeRec* gone = orb_->get_orbid(id);
  EXPECT_EQ(gone, nullptr);
}

// A cancel on another thread while the answer's callback is told waits for the callback to return, and is woken once
// it has, whether it began to wait before the callback returned or not.
TEST_F(Invocation, ACancelDuringTheAnswersCallbackReturnsOnlyAfterIt) {
  adapter("obj");  // takes the request and never answers
  CORBA::Object_var obj = remote_object("obj");
  class Told : public CORBA::ORBCallback {
   public:
    CORBA::Boolean waitfor(CORBA::ORB_ptr, CORBA::ORBInvokeRec*, Event, CORBA::Long) override { return TRUE; }
    // This runs on the answering thread. It reports that it has begun, sleeps until the test opens
    // go, and sets returned as its very last step, so a true value means that the callback's work
    // is done.
    void notify(CORBA::ORB_ptr, CORBA::ORBInvokeRec*, Event) override {
      entered.count_down();
      go.wait();
      returned = true;
    }
    std::latch entered{1}, go{1};
    std::atomic<bool> returned{false};
  };
  // The order of the cancel and the end of the callback is left to the scheduler, so many rounds
  // are run to meet both.
  for (int round = 0; round < 200; ++round) {
    OutcomeRequest req;
    Told told;
    CORBA::ORBInvokeRec* rec = orb_->invoke_async(obj, &req, CORBA::Principal::_nil(), TRUE, &told);
    std::thread answerer([&] { orb_->answer_invoke(rec, CORBA::InvokeSucceeded, CORBA::Object::_nil(), &req, 0); });
    // From here on the answering thread is known to be inside notify, so the cancel below cannot
    // come before the answer.
    told.entered.wait();
    std::atomic<bool> returned_first{false};
    std::thread canceller([&] {
      orb_->cancel(rec);
      // The flag is read straight after cancel returns: if cancel did not wait for the callback,
      // it could still be false here.
      returned_first = told.returned.load();
    });
    // The test does not wait for the canceller first, so the callback may end before the cancel
    // begins to wait or while it is waiting.
    told.go.count_down();
    canceller.join();
    answerer.join();
    EXPECT_TRUE(returned_first) << "round " << round;
    // The reply was not collected, so the record is released by hand. Both threads are joined by
    // now and no longer use the record, req or told.
    CORBA::ORBInvokeRec::_release(rec);
  }
}

TEST_F(Invocation, OnewaysAndCancelledCallsLeaveNoRecord) {
  TestAdapter& served = adapter("obj");
  served.serve = [this](CORBA::ORBInvokeRec* rec, CORBA::ORBRequest* req) {
    // Oneways are answered here, while calls that expect a response are left pending for the loop
    // to cancel.
    if (!rec->response_expected()) orb_->answer_invoke(rec, CORBA::InvokeSucceeded, CORBA::Object::_nil(), req, 0);
  };
  CORBA::Object_var obj = remote_object("obj");
  OutcomeRequest req;
  CORBA::ULong last = 0;
  for (int i = 0; i < 100000; ++i) {
    // A oneway leaves the caller nothing to wait for, so a null record comes back and there is
    // nothing to release.
    EXPECT_EQ(orb_->invoke_async(obj, &req, CORBA::Principal::_nil(), FALSE), nullptr);
    CORBA::ORBInvokeRec* rec = orb_->invoke_async(obj, &req, CORBA::Principal::_nil());
    last = rec->id();
    // The cancel ends the call but does not free the record; the release on the next line gives up
    // the caller's hold.
    orb_->cancel(rec);
    CORBA::ORBInvokeRec::_release(rec);
  }
  EXPECT_EQ(orb_->get_orbid(last), nullptr);
  EXPECT_EQ(orb_->get_current_invoke_rec(), nullptr);
  // LeakSanitizer, under the address-sanitised build, shows that every record was freed.
}

// A server enters its record in its own tables before the ORB starts the request, and a connection that closes
// meanwhile cancels it: the request must not start, and the record must not stay in the ORB's table.
TEST_F(Invocation, ARecordCancelledBeforeItsRequestStartsStaysCancelled) {
  TestAdapter& served = adapter("obj");
  CORBA::Object_var obj = remote_object("obj");
  OutcomeRequest req;
  // Both ways to start a request are tried with a record that was made beforehand and is passed as
  // the last argument.
  const std::function<void(CORBA::ORBInvokeRec*)> starts[] = {
      [&](CORBA::ORBInvokeRec* rec) { orb_->invoke_async(obj, &req, CORBA::Principal::_nil(), TRUE, nullptr, rec); },
      [&](CORBA::ORBInvokeRec* rec) { orb_->locate_async(obj, nullptr, rec); },
  };
  for (const auto& start : starts) {
    CORBA::ORBInvokeRec* rec = orb_->new_orbid();
    orb_->cancel(rec);
    // What the start returns is dropped, since the test still holds rec itself and releases it
    // below.
    start(rec);
    EXPECT_FALSE(rec->active());
    EXPECT_EQ(orb_->get_orbid(rec->id()), nullptr);
    CORBA::ORBInvokeRec::_release(rec);
  }
  // The adapter notes only invocations in ids, so the start by locate is judged by the two checks
  // on the record alone.
  EXPECT_TRUE(served.ids.empty());
}

TEST_F(Invocation, AReactiveCallerTakesTheDispatcherOverWhenItsDriverLeaves) {
  ZORV::MTManager::client_concurrency_model(ZORV::MTManager::ClientReactive);
  CORBA::Dispatcher* d = orb_->dispatcher();
  TestAdapter& served = adapter("obj");
  served.serve = [](CORBA::ORBInvokeRec*, CORBA::ORBRequest*) {};  // answered below
  CORBA::Object_var obj = remote_object("obj");

  // The first caller drives the dispatcher and stays inside a timer callback until released.
  struct Gate : CORBA::DispatcherCallback {
    std::promise<void> entered;
    std::promise<void> release;
    // This is built from release, so it has to be declared after it.
    std::shared_future<void> released{release.get_future().share()};
    // The first caller's answer is given from inside the callback, so when the callback returns
    // the driver finds its answer and leaves the dispatcher.
    std::function<void()> then;
    void callback(CORBA::Dispatcher*, CORBA::Dispatcher::Event) override {
      entered.set_value();
      released.wait();
      then();
    }
  } gate;
  OutcomeRequest first_req;
  CORBA::ORBInvokeRec* first = orb_->invoke_async(obj, &first_req, CORBA::Principal::_nil());
  gate.then = [&] { orb_->answer_invoke(first, CORBA::InvokeSucceeded, CORBA::Object::_nil(), &first_req, 0); };
  // The timer is due at once, but it fires only when some thread drives the dispatcher, which is
  // what the first caller does as it waits.
  d->tm_event(&gate, 0);
  auto driver = std::async(std::launch::async, [&] { return orb_->wait(first, -1); });
  // From here on the dispatcher is known to be occupied, so the second caller cannot become its
  // driver.
  gate.entered.get_future().wait();

  // The second caller finds the dispatcher driven; an answer from another thread wakes it at once.
  OutcomeRequest second_req;
  CORBA::ORBInvokeRec* second = orb_->invoke_async(obj, &second_req, CORBA::Principal::_nil());
  auto waiter = std::async(std::launch::async, [&] { return orb_->wait(second, -1); });
  // This runs on the test's thread while the driver is still blocked in the gate, so the second
  // caller has to be woken through its record.
  orb_->answer_invoke(second, CORBA::InvokeSucceeded, CORBA::Object::_nil(), &second_req, 0);
  EXPECT_TRUE(waiter.get());

  // A third caller waits while the first still drives; its answer comes from a timer, so it must take over.
  struct Answer : CORBA::DispatcherCallback {
    std::function<void()> then;
    void callback(CORBA::Dispatcher*, CORBA::Dispatcher::Event) override { then(); }
  } timer;
  OutcomeRequest third_req;
  CORBA::ORBInvokeRec* third = orb_->invoke_async(obj, &third_req, CORBA::Principal::_nil());
  timer.then = [&] { orb_->answer_invoke(third, CORBA::InvokeSucceeded, CORBA::Object::_nil(), &third_req, 0); };
  auto taker = std::async(std::launch::async, [&] { return orb_->wait(third, -1); });
  gate.release.set_value();
  // The driver must have left before the timer below is set; otherwise it could fire that timer
  // itself and the takeover would not be shown.
  EXPECT_TRUE(driver.get());
  d->tm_event(&timer, 0);  // only a thread that drives the dispatcher now can answer the third caller
  EXPECT_TRUE(taker.get());

  // Collecting all three replies also gives up their records.
  for (CORBA::ORBInvokeRec* rec : {first, second, third}) {
    CORBA::ORBRequest* answered;
    CORBA::Short ad;
    CORBA::Object_var target;
    EXPECT_EQ(orb_->get_invoke_reply(rec, target.out(), answered, ad), CORBA::InvokeSucceeded);
  }
}

// A waiter that begins to wait just as the answer comes is woken, however it waits and whichever way the answer is
// stored: the answering thread leaves the record's condition alone only when nobody sleeps on it.
TEST_F(Invocation, AnAnswerWakesAWaiterThatArrivesJustAsItComes) {
  adapter("obj");  // takes each request and never answers
  CORBA::Object_var obj = remote_object("obj");
  // The text in how names the way of waiting in the failure messages. The lambda makes 300 races,
  // 150 for each way of storing the answer.
  const auto race = [&](const char* how) {
    for (const bool through_copy : {false, true}) {
      for (int round = 0; round < 150; ++round) {
        // The answer through another request than the record's own takes the general way, with a copy of the outcome.
        OutcomeRequest req;
        OutcomeRequest other;
        CORBA::ORBInvokeRec* rec = orb_->invoke_async(obj, &req, CORBA::Principal::_nil());
        // Both threads must arrive before either goes on, so the answer and the start of the wait
        // fall as close together as possible.
        std::latch start{2};
        std::thread answerer([&] {
          start.arrive_and_wait();
          orb_->answer_invoke(rec, CORBA::InvokeSucceeded, CORBA::Object::_nil(), through_copy ? &other : &req, 0);
        });
        start.arrive_and_wait();
        // The wait has no limit, so a lost wake-up shows as a test that hangs here and not as a
        // failed expectation.
        EXPECT_TRUE(orb_->wait(rec, -1)) << how;
        // The answering thread must be done with the record before the reply is collected, because
        // that ends the record.
        answerer.join();
        CORBA::ORBRequest* answered;
        CORBA::Short ad;
        CORBA::Object_var target;
        ASSERT_EQ(orb_->get_invoke_reply(rec, target.out(), answered, ad), CORBA::InvokeSucceeded)
            << how << ", copied " << through_copy << ", round " << round;
      }
    }
  };
  // SetUp has chosen the threaded model, so this first race runs under it.
  race("on the record, threaded");
  ZORV::MTManager::client_concurrency_model(ZORV::MTManager::ClientReactive);
  race("driving the dispatcher");

  // While another thread drives the dispatcher, a reactive waiter sleeps on the record too.
  struct Gate : CORBA::DispatcherCallback {
    std::promise<void> entered;
    std::promise<void> release;
    void callback(CORBA::Dispatcher*, CORBA::Dispatcher::Event) override {
      entered.set_value();
      release.get_future().wait();
    }
  } gate;
  orb_->dispatcher()->tm_event(&gate, 0);
  OutcomeRequest driver_req;
  // This call exists only to give a thread a reason to drive the dispatcher; nobody answers it
  // until the races are over.
  CORBA::ORBInvokeRec* driven = orb_->invoke_async(obj, &driver_req, CORBA::Principal::_nil());
  auto driver = std::async(std::launch::async, [&] { return orb_->wait(driven, -1); });
  // Without this wait the first rounds could find the dispatcher free and drive it themselves.
  gate.entered.get_future().wait();
  race("on the record, reactive");
  // The answer is stored while the driver is still inside the gate, so it finds its call answered
  // as soon as the callback returns.
  orb_->answer_invoke(driven, CORBA::InvokeSucceeded, CORBA::Object::_nil(), &driver_req, 0);
  gate.release.set_value();
  EXPECT_TRUE(driver.get());
  CORBA::ORBRequest* answered;
  CORBA::Short ad;
  CORBA::Object_var target;
  EXPECT_EQ(orb_->get_invoke_reply(driven, target.out(), answered, ad), CORBA::InvokeSucceeded);
}

TEST_F(Invocation, AReactiveWaitOfZeroOnlyLooks) {
  ZORV::MTManager::client_concurrency_model(ZORV::MTManager::ClientReactive);
  adapter("obj");
  CORBA::Object_var obj = remote_object("obj");
  OutcomeRequest req;
  CORBA::ORBInvokeRec* rec = orb_->invoke_async(obj, &req, CORBA::Principal::_nil());
  // The FALSE neither ends the call nor uses up the record: the same record is answered and waited
  // for again below.
  EXPECT_FALSE(orb_->wait(rec, 0));
  orb_->answer_invoke(rec, CORBA::InvokeSucceeded, CORBA::Object::_nil(), &req, 0);
  EXPECT_TRUE(orb_->wait(rec, 0));
  CORBA::ORBRequest* answered;
  CORBA::Short ad;
  CORBA::Object_var target;
  EXPECT_EQ(orb_->get_invoke_reply(rec, target.out(), answered, ad), CORBA::InvokeSucceeded);
}

TEST_F(Invocation, ShutdownFromAnotherThreadEndsRunAndRunMayNotStartAgain) {
  TestAdapter& served = adapter("obj");
  // A timer that fires inside run's first pass tells that run serves.
  struct Started : CORBA::DispatcherCallback {
    // The promise can be set once, which is enough because the timer is set once.
    std::promise<void> serving;
    void callback(CORBA::Dispatcher*, CORBA::Dispatcher::Event) override { serving.set_value(); }
  } started;
  orb_->dispatcher()->tm_event(&started, 0);
  auto running = std::async(std::launch::async, [this] { orb_->run(); });
  // Without this the shutdown could come before run has begun, and run would then throw as the
  // second call does below, an exception that running.get() would pass on.
  started.serving.get_future().wait();
  orb_->shutdown(FALSE);
  running.get();
  // The adapter is told once, with FALSE. It never calls answer_shutdown, so a shutdown that does
  // not wait must end run without that report.
  EXPECT_EQ(served.shutdowns, std::vector<CORBA::Boolean>{FALSE});
  try {
    orb_->run();
    ADD_FAILURE() << "run after shutdown";
  } catch (const CORBA::BAD_INV_ORDER& ex) {
    // The minor code tells this refusal from the one for a waiting shutdown inside a request,
    // which is 3.
    EXPECT_EQ(ex.minor(), 4u);
  }
  EXPECT_THROW(orb_->work_pending(), CORBA::BAD_INV_ORDER);
}

TEST_F(Invocation, AWaitingShutdownInsideARequestIsRefused) {
  TestAdapter& served = adapter("obj");
  CORBA::ULong minor = 0;
  served.serve = [&](CORBA::ORBInvokeRec* rec, CORBA::ORBRequest* req) {
    try {
      // To wait here would be to wait for the very request that is making the call, so the ORB has
      // to refuse.
      orb_->shutdown(TRUE);
    } catch (const CORBA::BAD_INV_ORDER& ex) {
      minor = ex.minor();
    }
    // The request is still answered after the refusal; otherwise the caller would wait without
    // end.
    orb_->answer_invoke(rec, CORBA::InvokeSucceeded, CORBA::Object::_nil(), req, 0);
  };
  CORBA::Object_var obj = remote_object("obj");
  OutcomeRequest req;
  EXPECT_EQ(call(obj, &req), CORBA::InvokeSucceeded);
  EXPECT_EQ(minor, 3u);
  // The refusal comes before an adapter is told, so the ORB stays in service.
  EXPECT_TRUE(served.shutdowns.empty());
}

TEST_F(Invocation, AWaitingShutdownEndsWhenEveryAdapterHasReported) {
  TestAdapter& slow = adapter("slow");
  std::thread reporter;
  // The report comes from a thread of its own, so it may arrive while shutdown is still going
  // through the adapters or when it already waits.
  slow.on_shutdown = [&] { reporter = std::thread([&] { orb_->answer_shutdown(&slow); }); };
  // This returns only once the slow adapter has reported; without a report it would go on waiting.
  orb_->shutdown(TRUE);
  reporter.join();
  EXPECT_EQ(slow.shutdowns, std::vector<CORBA::Boolean>{TRUE});
  EXPECT_THROW(orb_->run(), CORBA::BAD_INV_ORDER);
}

TEST_F(Invocation, DestroyWithoutRunLeavesTheAdaptersAlone) {
  TestAdapter& served = adapter("obj");
  // run was never called, so there is no service to end, and destroy must not send the adapter a
  // shutdown.
  orb_->destroy();
  EXPECT_TRUE(served.shutdowns.empty());
}

}  // namespace
