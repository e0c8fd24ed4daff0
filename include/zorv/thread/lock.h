// Mutexes, reader/writer locks, their scope guards, and containers that carry the lock guarding them. Every lock of
// the system is one of these. A failure of the system while a lock is made or destroyed is a broken invariant.
#pragma once

#include <pthread.h>
#include <zorv/base/debug_lock.h>
#include <zorv/base/types.h>

namespace ZORVMT {

class CondVar;

// A mutex over POSIX threads, plain or recursive. A recursive mutex may be locked again by the thread that holds it
// and must be unlocked as often.
class Mutex {
 public:
  enum Attribute { Normal = 0, Recursive = 1 };

  // With locked TRUE the constructing thread holds the mutex at once. Any attribute other than Recursive gives a
  // plain mutex, which needs no attributes built: the static initialiser makes it.
  explicit Mutex(CORBA::Boolean locked = FALSE, Attribute attr = Normal) {
    if (attr == Recursive) make_recursive();
    if (locked) lock();
  }
  ~Mutex();
  Mutex(const Mutex&) = delete;
  Mutex& operator=(const Mutex&) = delete;

  void lock() { ::pthread_mutex_lock(&native_); }
  void unlock() { ::pthread_mutex_unlock(&native_); }
  // Locks, waiting at most ms milliseconds for a thread that holds the mutex; FALSE, not holding it, after that.
  CORBA::Boolean lock_within(CORBA::ULong ms);

 private:
  void make_recursive();

  ::pthread_mutex_t native_ = PTHREAD_MUTEX_INITIALIZER;
};

// A lock that many readers or one writer may hold.
class RWLock {
 public:
  RWLock();
  ~RWLock();
  RWLock(const RWLock&) = delete;
  RWLock& operator=(const RWLock&) = delete;

  void rdlock() { ::pthread_rwlock_rdlock(&native_); }
  void wrlock() { ::pthread_rwlock_wrlock(&native_); }
  void unlock() { ::pthread_rwlock_unlock(&native_); }

 private:
  ::pthread_rwlock_t native_;
};

// Holds a mutex from construction to destruction.
class AutoLock {
 public:
  explicit AutoLock(Mutex& mutex) : mutex_(mutex) { mutex_.lock(); }
  ~AutoLock() { mutex_.unlock(); }
  AutoLock(const AutoLock&) = delete;
  AutoLock& operator=(const AutoLock&) = delete;

 private:
  Mutex& mutex_;
};

// Holds a reader/writer lock for reading from construction to destruction.
class AutoRDLock {
 public:
  explicit AutoRDLock(RWLock& lock) : lock_(lock) { lock_.rdlock(); }
  ~AutoRDLock() { lock_.unlock(); }
  AutoRDLock(const AutoRDLock&) = delete;
  AutoRDLock& operator=(const AutoRDLock&) = delete;

 private:
  RWLock& lock_;
};

// Holds a reader/writer lock for writing from construction to destruction.
class AutoWRLock {
 public:
  explicit AutoWRLock(RWLock& lock) : lock_(lock) { lock_.wrlock(); }
  ~AutoWRLock() { lock_.unlock(); }
  AutoWRLock(const AutoWRLock&) = delete;
  AutoWRLock& operator=(const AutoWRLock&) = delete;

 private:
  RWLock& lock_;
};

// A container together with the mutex that guards it. Whoever touches the container holds the mutex, as in
//
//   ZORVMT::Locked<std::map<CORBA::ULong, Record*>> records;
//   ZORVMT::AutoLock lock(records);
//   records.erase(id);
template <class Container>
class Locked : public Container, public Mutex {
 public:
  explicit Locked(CORBA::Boolean locked = FALSE, Attribute attr = Normal) : Mutex(locked, attr) {}
};

// A container together with the reader/writer lock that guards it; readers hold an AutoRDLock, writers an AutoWRLock.
template <class Container>
class RWLocked : public Container, public RWLock {};

}  // namespace ZORVMT
