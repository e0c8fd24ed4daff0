/*
 * Handles the kill and close messages sent under KillCloseOpId: a close is passed on to the
 * connection's owner, while a kill needs no more than the release of the message's references.
 */
#include "thread/mt_dispatcher.h"

#include <zorv/base/assert.h>

#include "thread/thread_trace.h"

namespace ZORV {

MTDispatcher::MTDispatcher() { info().set_op_id(KillCloseOpId); }

MTDispatcher::MTDispatcher(ThreadPool& pool) : PassiveOperation(pool) { info().set_op_id(KillCloseOpId); }

std::unique_ptr<Operation> MTDispatcher::copy() const { return std::make_unique<MTDispatcher>(*this); }

void MTDispatcher::process(std::unique_ptr<msg_type> msg) {
  thread_trace("MTDispatcher::process");
  // Whatever the owner's callback does, the message's references go with it.
  const std::unique_ptr<ORBMsg> orb_msg = msg->take<ORBMsg>();
  ZORV_ASSERT(orb_msg != nullptr && orb_msg->conn);
  switch (orb_msg->event) {
    // The connection must have reached Terminated already; its reference goes when orb_msg does,
    // at the end of process.
    case ORBMsg::KillConn:
      thread_trace("  ORBMsg::KillConn");
      ZORV_ASSERT(orb_msg->conn->state() == ZORVMT::StateRefCnt::Terminated);
      break;
    case ORBMsg::CloseConn:
      thread_trace("  ORBMsg::CloseConn");
      ZORV_ASSERT(orb_msg->owner.get() != nullptr);
      // orb_msg outlives this call, so the connection and the owner stay referenced while the
      // callback runs.
      orb_msg->owner.get()->connection_closed(orb_msg->conn.get());
      break;
    default:
      thread_trace("  ", static_cast<int>(orb_msg->event));
      break;
  }
}

}  // namespace ZORV
