// The bases of every counted object of the mapping: the validity mark that recognises a pointer to a destroyed or
// foreign object before it is used, and the reference count of pseudo-objects (the ORB, TypeCodes, requests,
// contexts, value factories) and of object references.
#pragma once

#include <zorv/base/types.h>

#include <atomic>

namespace CORBA {

class Exception;

// A mark that is valid from construction to destruction. A copy is valid whatever the mark of its source.
class MagicChecker {
 public:
  MagicChecker() = default;
  MagicChecker(const MagicChecker&) {}
  MagicChecker& operator=(const MagicChecker&) { return *this; }
  ~MagicChecker() { magic_ = 0; }

  // Returns when the mark is valid; raises CORBA::BAD_PARAM (minor 0, not completed) otherwise.
  void _check() const {
    if (magic_ != valid) _raise_invalid();
  }
  // Returns when the mark is valid; raises ex otherwise.
  void _check(const Exception& ex) const;
  // FALSE, with the warning "invalid object reference" when warnings are logged, for an invalid mark.
  Boolean _check_nothrow() const { return magic_ == valid ? TRUE : _report_invalid(); }

 private:
  static constexpr ULong valid = 0x31415927;

  // The failures of _check and _check_nothrow, out of the way of the counts, which check at every step.
  [[noreturn]] static void _raise_invalid();
  static Boolean _report_invalid();

  ULong magic_ = valid;
};

// A reference-counted object. It starts with one reference, held by its creator; whoever drops the count to zero
// deletes it, through the mapping's CORBA::release or a _remove_ref. The count is atomic: any thread may add and
// drop references.
class ServerlessObject : public MagicChecker {
 public:
  virtual ~ServerlessObject() = default;

  // Adds a reference; raises CORBA::BAD_PARAM for an invalid object.
  void _ref() {
    _check();
    refs_.fetch_add(1, std::memory_order_relaxed);
  }
  // Drops a reference and answers TRUE when none is left, so that the caller deletes the object. An invalid object
  // is left alone and answers FALSE.
  Boolean _deref() {
    if (!_check_nothrow()) return FALSE;
    // The last reference's owner deletes the object: everything the others did with it must be seen by then.
    return refs_.fetch_sub(1, std::memory_order_acq_rel) <= 1 ? TRUE : FALSE;
  }
  // The number of references; raises CORBA::BAD_PARAM for an invalid object.
  Long _refcnt() const;

 protected:
  ServerlessObject() = default;
  // A copy is a new object with a reference of its own.
  ServerlessObject(const ServerlessObject& other) : MagicChecker(other) {}
  ServerlessObject& operator=(const ServerlessObject&) { return *this; }

 private:
  std::atomic<Long> refs_{1};
};

}  // namespace CORBA

namespace ZORV {

// What _duplicate does for every kind of counted object: adds a reference to p and returns it. A null p stays null.
template <class T>
T* duplicate_counted(T* p) {
  if (p) p->_ref();
  return p;
}

// What CORBA::release does for every kind of counted object: drops p's reference and deletes p when it was the last.
// A null p is ignored.
inline void release_counted(CORBA::ServerlessObject* p) {
  if (p && p->_deref()) delete p;
}

}  // namespace ZORV
