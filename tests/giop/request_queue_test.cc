// Held requests: replayed once a pass, failed with the answer each kind takes, or dropped unanswered.
#include <zorv/giop/request_queue.h>

#include "support/test_adapter.h"
#include "wire.h"

namespace {

using giop_test::PlainRequest;

// The records are reference counted, so a RecordRef gives its reference back through _release
// instead of deleting the record, which a queue or an adapter may still be using.
struct RecordDeleter {
  void operator()(CORBA::ORBInvokeRec* rec) const { CORBA::ORBInvokeRec::_release(rec); }
};
using RecordRef = std::unique_ptr<CORBA::ORBInvokeRec, RecordDeleter>;

TEST(RequestQueue, AnInvocationQueuedAgainDuringAPassWaitsForTheNext) {
  TestAdapter oa;
  ZORV::RequestQueue queue(&oa, oa.orb());
  int replays = 0;
  // This servant answers nothing itself: each call counts and puts the same invocation back into
  // the queue. It holds queue and replays by reference, so both are declared before the object.
  CORBA::Object_var obj = oa.make_object("held", [&](TestAdapter&, const TestAdapter::Call& call) {
    ++replays;
    queue.add(new ZORV::ReqQueueRec(call.rec, call.req, call.obj, nullptr, call.response_expected));
  });
  PlainRequest req;
  // The servant runs inside invoke_async, so the record is already queued when the call returns.
  RecordRef rec(oa.orb()->invoke_async(obj.in(), &req, nullptr, TRUE));
  ASSERT_EQ(replays, 1);
  ASSERT_EQ(queue.size(), 1u);

  // A pass replays what was queued when it began. If it also took records added meanwhile, this
  // servant would keep it going forever; instead one replay is made and one record is left.
  queue.exec_now();
  EXPECT_EQ(replays, 2);
  EXPECT_EQ(queue.size(), 1u);
  EXPECT_EQ(queue.current(), nullptr);
  queue.exec_now();
  EXPECT_EQ(replays, 3);

  // The invocation still held is answered with COMM_FAILURE, completion maybe, so the caller's
  // wait below can end.
  queue.fail();
  EXPECT_TRUE(queue.empty());
  CORBA::Object_var target;
  CORBA::ORBRequest* answered = nullptr;
  CORBA::Short ad = 0;
  ASSERT_TRUE(oa.orb()->wait(rec.get()));
  // Collecting the reply gives up the caller's reference.
  EXPECT_EQ(oa.orb()->get_invoke_reply(rec.release(), target.out(), answered, ad), CORBA::InvokeSystemException);
  const auto* ex = CORBA::COMM_FAILURE::_downcast(req.exception());
  ASSERT_NE(ex, nullptr);
  EXPECT_EQ(ex->completed(), CORBA::COMPLETED_MAYBE);
}

TEST(RequestQueue, FailAnswersEachKindInOrderAndClearAnswersNobody) {
  TestAdapter oa;
  CORBA::ORB_ptr orb = oa.orb();
  CORBA::Object_var obj = oa.make_object("any", TestAdapter::keeping());
  CORBA::OctetSeq oid;

  RecordRef bind(orb->new_orbid());
  bind->init_bind(orb, "IDL:T:1.0", oid, nullptr, nullptr, &oa);
  RecordRef locate(orb->new_orbid());
  locate->init_locate(orb, obj.in(), nullptr, &oa);
  RecordRef dropped(orb->new_orbid());
  dropped->init_locate(orb, obj.in(), nullptr, &oa);

  {
    ZORV::RequestQueue queue(&oa, orb);
    queue.add(new ZORV::ReqQueueRec(bind.get(), "IDL:T:1.0", oid));
    queue.add(new ZORV::ReqQueueRec(locate.get(), obj.in()));
    queue.fail();
    EXPECT_TRUE(queue.empty());
    // Added after fail has emptied the queue, so clear is the one call that can touch this record.
    queue.add(new ZORV::ReqQueueRec(dropped.get(), obj.in()));
    queue.clear();
    EXPECT_TRUE(queue.empty());
  }
  // Each status starts as the opposite of what is expected, and ad as -1, so an answer that leaves
  // them alone fails the checks.
  CORBA::LocateStatus status = CORBA::LocateObjectHere;
  CORBA::Object_ptr found = nullptr;
  CORBA::Short ad = -1;
  ASSERT_TRUE(bind->get_answer_bind(status, found));
  EXPECT_EQ(status, CORBA::LocateUnknownObject);
  EXPECT_EQ(found, nullptr);
  status = CORBA::LocateObjectHere;
  ASSERT_TRUE(locate->get_answer_locate(status, found, ad));
  EXPECT_EQ(status, CORBA::LocateUnknownObject);
  EXPECT_EQ(ad, 0);
  // A false return means that no answer was ever recorded: clear let go of the request silently.
  EXPECT_FALSE(dropped->get_answer_locate(status, found, ad));
}

TEST(RequestQueue, ExecLaterReplaysFromTheDispatchersTimerAndNotWhenEmpty) {
  TestAdapter oa;
  CORBA::ORB_ptr orb = oa.orb();
  ZORV::RequestQueue queue(&oa, orb);
  // With nothing held no timer is set, and the dispatcher stays idle. The same call with one
  // record makes it busy.
  queue.exec_later();
  EXPECT_TRUE(orb->dispatcher()->idle());

  CORBA::Object_var obj = oa.make_object("later", TestAdapter::keeping());
  RecordRef locate(orb->new_orbid());
  locate->init_locate(orb, obj.in(), nullptr, &oa);
  queue.add(new ZORV::ReqQueueRec(locate.get(), obj.in()));
  queue.exec_later();
  EXPECT_FALSE(orb->dispatcher()->idle());
  // The replay happens in here, from the timer, and takes the record out of the queue.
  orb->dispatcher()->run(FALSE);
  EXPECT_TRUE(queue.empty());
  // The adapter answers a locate at once.
  CORBA::LocateStatus status = CORBA::LocateUnknownObject;
  CORBA::Object_ptr found = nullptr;
  CORBA::Short ad = -1;
  ASSERT_TRUE(locate->get_answer_locate(status, found, ad));
  EXPECT_EQ(status, CORBA::LocateObjectHere);
}

}  // namespace
