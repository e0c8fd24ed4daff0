// Messages and the channels that carry them between the ORB's threads. A message is an envelope around one payload
// whose type the channel's consumer knows; a channel is anything that accepts messages: a queue that hands them to
// idle pool threads, a queue that one thread drains, a connector that runs the work in the caller's thread, a
// thread pool, or the pool manager that routes by operation id.
#pragma once

#include <zorv/base/assert.h>

#include <cstddef>
#include <memory>
#include <typeinfo>

#include "base/handed_block.h"

namespace ZORV {

class ThreadPool;
class WorkerThread;

// One message. Whoever holds the envelope owns it and its payload; the consumer takes the payload out as the type
// it knows it by. A message dropped unconsumed, as by a queue that goes with messages in it, deletes its payload.
class msg_type {
 public:
  enum MsgType {
    StopMessage = 0,  // ends an active operation's loop; carries nothing
    WorkMessage = 1,
  };

  // A stop message.
  msg_type() = default;
  // A work message carrying payload.
  template <class T>
  explicit msg_type(std::unique_ptr<T> payload)
      : type_(WorkMessage), payload_(payload.release(), &destroy<T>), payload_type_(&typeid(T)) {}
  msg_type(const msg_type&) = delete;
  msg_type& operator=(const msg_type&) = delete;

  // Made by one thread and freed by the one that takes it: the memory of the last goes to the next.
  static void* operator new(std::size_t size) { return HandedBlock<msg_type>::take(size); }
  static void operator delete(void* block, std::size_t size) { HandedBlock<msg_type>::give(block, size); }

  MsgType get_type() const { return type_; }
  // The payload, still held by the message; null for a stop message and once taken.
  void* data() const { return payload_.get(); }

  // Takes the payload out; T must be the type it was put in as.
  template <class T>
  std::unique_ptr<T> take() {
    ZORV_ASSERT(payload_ == nullptr || *payload_type_ == typeid(T));
    return std::unique_ptr<T>(static_cast<T*>(payload_.release()));
  }

 private:
  template <class T>
  static void destroy(void* payload) {
    delete static_cast<T*>(payload);
  }

  MsgType type_ = StopMessage;
  std::unique_ptr<void, void (*)(void*)> payload_{nullptr, nullptr};
  const std::type_info* payload_type_ = nullptr;
};

// Anything that accepts messages. A channel that feeds a thread pool knows that pool.
class MsgChannel {
 public:
  MsgChannel() = default;
  MsgChannel(const MsgChannel&) = delete;
  MsgChannel& operator=(const MsgChannel&) = delete;
  virtual ~MsgChannel() = default;

  // Called by a pool when thread has finished its work, or with null when any idle thread may take more: hands
  // the thread a waiting message and answers TRUE, or answers FALSE when nothing waits. A channel that keeps no
  // messages answers FALSE.
  virtual bool check_msg(WorkerThread* thread);
  // Whether messages wait for a worker, looked at without the channel's lock; a channel that keeps no messages
  // answers FALSE.
  virtual bool waiting() const { return false; }
  // Takes the next message, waiting for one. Only a channel that one thread drains supports it; on any other
  // channel it is a broken invariant.
  virtual std::unique_ptr<msg_type> get_msg(int op_id);
  // Accepts msg, which must not be null, for the operation op_id.
  virtual void put_msg(int op_id, std::unique_ptr<msg_type> msg) = 0;

  void set_thread_pool(ThreadPool* pool) { pool_ = pool; }
  ThreadPool* thread_pool() const { return pool_; }

 private:
  ThreadPool* pool_ = nullptr;  // not owned
};

}  // namespace ZORV
