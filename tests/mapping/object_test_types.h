// Small counted types that stand in for object references and values in the tests of holders and sequences.
#pragma once

#include <functional>

namespace test_objects {

// A reference-counted interface in the manner of the mapping: _duplicate and a release function that
// argument-dependent lookup finds, as CORBA::release is found for every object reference.
class Iface {
 public:
  static inline int live = 0;

  Iface() { ++live; }
  virtual ~Iface() { --live; }

  static Iface* _duplicate(Iface* ptr) {
    if (ptr) ++ptr->refs_;
    return ptr;
  }
  static Iface* _nil() { return nullptr; }
  friend void release(Iface* ptr) {
    if (!ptr) return;
    if (on_release) on_release(ptr);
    if (--ptr->refs_ == 0) delete ptr;
  }

  // Called with each reference given back, before its count falls, as what a release sets off would run.
  static inline std::function<void(Iface*)> on_release;

  int refs() const { return refs_; }

 private:
  int refs_ = 1;
};

// A value counted through _add_ref and _remove_ref.
class Value {
 public:
  static inline int live = 0;

  Value() { ++live; }
  ~Value() { --live; }

  void _add_ref() { ++refs_; }
  void _remove_ref() {
    if (on_release) on_release(this);
    if (--refs_ == 0) delete this;
  }

  static inline std::function<void(Value*)> on_release;

  int refs() const { return refs_; }

 private:
  int refs_ = 1;
};

}  // namespace test_objects

namespace test_derived {

// An interface of another scope: its release is found through its base.
class Derived : public test_objects::Iface {
 public:
  static Derived* _duplicate(Derived* ptr) {
    Iface::_duplicate(ptr);
    return ptr;
  }
};

}  // namespace test_derived
