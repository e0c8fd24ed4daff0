// The kill/close pool's work. A connection is never closed or deleted by the thread that finds it failing, which may
// still be inside it: it sends an ORBMsg to pool 4, whose workers run the MTDispatcher.
//
// A message holds a reference to its connection and marks itself pending with the owner it names, so the
// connection stays alive and the owner waits until the message has been processed, whatever other pool-4 workers
// do meanwhile.
#pragma once

#include "thread/connection.h"
#include "thread/operation.h"

namespace ZORV {

struct ORBMsg {
  enum Event {
    // The connection is Terminated; the message carries the owner's reference, which the worker drops, so that the
    // connection is deleted unless a message still in flight holds it.
    KillConn = 0,
    // The connection has closed; the worker tells its owner (ConnectionOwner::connection_closed).
    CloseConn = 1,
  };

  ConnectionRef conn;
  ConnectionOwner::Pending owner;  // empty for KillConn
  Event event;
};

// Pool 4's operation: processes one ORBMsg per run.
class MTDispatcher final : public PassiveOperation {
 public:
  MTDispatcher();
  explicit MTDispatcher(ThreadPool& pool);

  std::unique_ptr<Operation> copy() const override;
  // A KillConn for a connection that is not Terminated, and a CloseConn without an owner, are broken invariants.
  void process(std::unique_ptr<msg_type> msg) override;
};

}  // namespace ZORV
