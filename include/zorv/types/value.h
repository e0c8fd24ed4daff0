// The valuetype runtime: the base of every value, its two reference-count bases, value factories and the process's
// registry of them, and abstract interfaces (a value or an object reference in one type).
//
// A value is passed by value: the receiver reads its own copy, made by the factory registered for one of the
// repository ids that the stream names (the most derived first, then its truncatable bases). Within one marshalling
// job a value written twice is written once and then as an indirection, and read back as one object, so shared
// values stay shared and cycles stay cycles.
//
// Ownership: a value is born with one reference, owned by whoever made it. Everything that hands out a value or a
// factory (_demarshal, _copy_value, create_for_unmarshal, lookup_value_factory) hands out a reference that the caller
// gives back with _remove_ref. A value's graph belongs to one thread while it is being marshalled or released; the
// counts themselves are atomic, and the registry takes a lock of its own.
#pragma once

#include <zorv/base/types.h>
#include <zorv/mapping/fwd.h>
#include <zorv/mapping/object_var.h>
#include <zorv/mapping/serverless.h>

#include <atomic>
#include <cstddef>
#include <string>
#include <unordered_set>
#include <vector>

namespace CORBA {

// Described by the interface repository, which lies above this runtime.
class ValueDef;
using ValueDef_ptr = ValueDef*;

class ValueBase {
 public:
  // The values met during one walk of _count_refs.
  using visited = std::unordered_set<ValueBase*>;

  virtual void _add_ref() = 0;
  virtual void _remove_ref() = 0;
  virtual ULong _refcount_value() = 0;
  // A deep copy owned by the caller: shared sub-values stay shared and cycles are copied as cycles. The default
  // writes this value into a stream of its own and reads it back; CORBA::MARSHAL when that fails.
  virtual ValueBase* _copy_value();
  virtual ValueDef_ptr get_value_def() = 0;
  // This value as the class named by repoid, or null.
  virtual void* _narrow_helper(const char* repoid);

  static ValueBase* _downcast(ValueBase* vb) { return vb; }

  // Writes vb: the null value, an indirection to where vb was written before in this job, or vb in full.
  static void _marshal(DataEncoder& ec, ValueBase* vb);
  // Reads a value into vb, with a reference for the caller, or null for the null value. repoid is the id of the
  // static type expected here; it chooses the factory when the stream names no type. A caller that made the
  // instance itself may pass it in vb to be filled; it keeps its own reference to it, and vb may come back holding
  // another value (or null) when the stream holds a reference. FALSE for malformed data, leaving vb null;
  // CORBA::MARSHAL when no factory is registered for any of the value's ids.
  static Boolean _demarshal(DataDecoder& dc, ValueBase*& vb, const std::string& repoid);

  // The contract of a concrete value (generated code fulfils it):
  // - its repository ids, most derived first, then those of its truncatable bases; chunked for truncatable and
  //   custom-marshalled values;
  virtual void _get_marshal_info(std::vector<std::string>& repoids, Boolean& chunked);
  // - its state members, each through its marshaller; reading answers FALSE on any failure;
  virtual void _marshal_members(DataEncoder& ec);
  virtual Boolean _demarshal_members(DataDecoder& dc);
  // - the references to its graph (itself and every value it reaches) from outside that graph, minus one: -1 when
  //   only the graph keeps itself alive. A value already in seen answers -1; a null seen starts a walk. The base
  //   answers 0: such a value is never collected as part of a cycle. A value more than max_walk_depth levels into
  //   the walk answers 1 without looking further: the graph then counts as held from outside, so that nothing is
  //   collected on a guess, and a cycle longer than the bound is never collected;
  virtual Long _count_refs(visited* seen = nullptr);
  // - drops its references to other values, first asking each to release its own members. It sets _destructing
  //   first and does nothing when that is already set. A value more than max_walk_depth levels deep keeps its
  //   members, and lets them go when its own count falls to zero.
  virtual void _release_members();

  // How deep the two walks above follow a graph in one thread: as deep as a reader takes one.
  static constexpr ULong max_walk_depth = 2000;

 protected:
  ValueBase() = default;
  // A copy is a new value: the runtime's state of a value is never copied.
  ValueBase(const ValueBase&) {}
  // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): assigns nothing, so assigning to itself is harmless
  ValueBase& operator=(const ValueBase&) { return *this; }
  virtual ~ValueBase() = default;

  // A new value made by the first registered factory of repoids, or of repoid when repoids is empty; null when that
  // factory made none. CORBA::MARSHAL when no factory is registered for any of them.
  static ValueBase* _create(const std::vector<std::string>& repoids, const std::string& repoid);

  // Deletes vb, whose count fell to zero. Deleting a value releases its members, and a member that falls to zero then
  // would be deleted inside it, one destructor nested in another for each value of a chain; so a value that falls to
  // zero while this thread deletes another waits, and the outermost deletion deletes the waiting values in turn.
  static void _delete(ValueBase* vb);

  // Counts one level of _count_refs or _release_members in this thread for as long as it lives; FALSE (as a
  // boolean) beyond max_walk_depth levels. Generated code holds one per value it walks.
  class WalkLevel {
   public:
    WalkLevel();
    ~WalkLevel();
    WalkLevel(const WalkLevel&) = delete;
    WalkLevel& operator=(const WalkLevel&) = delete;
    explicit operator bool() const;
  };

  // Set while the value releases its members.
  Boolean _destructing = FALSE;

 private:
  // The next value that waits for _delete in this thread.
  ValueBase* next_to_delete_ = nullptr;
};

// A reference count for values that may take part in cycles: when a _remove_ref leaves only references from
// inside the value's own graph, the whole graph is released.
class DefaultValueRefCountBase : public virtual ServerlessObject, public virtual ValueBase {
 public:
  void _add_ref() override;
  void _remove_ref() override;
  ULong _refcount_value() override;

  // _remove_ref, with at most steps values met in looking for a cycle: the values met are taken off steps, and
  // none is looked for once it is spent.
  void _remove_ref_within(std::size_t& steps);

 protected:
  DefaultValueRefCountBase() = default;
  DefaultValueRefCountBase(const DefaultValueRefCountBase& other) : ServerlessObject(other), ValueBase(other) {}
  ~DefaultValueRefCountBase() override = default;
};

// A plain reference count: the value is deleted when its count falls to zero, and cycles are never collected.
class SimpleValueRefCountBase : public virtual ServerlessObject, public virtual ValueBase {
 public:
  void _add_ref() override;
  void _remove_ref() override;
  ULong _refcount_value() override;

 protected:
  SimpleValueRefCountBase() = default;
  SimpleValueRefCountBase(const SimpleValueRefCountBase& other) : ServerlessObject(other), ValueBase(other) {}
  ~SimpleValueRefCountBase() override = default;
};

// The base of value factories, counted like values: a factory starts with one reference, and deletes itself when the
// last is given back.
class ValueFactoryBase : public ServerlessObject {
 public:
  ~ValueFactoryBase() override = default;
  virtual void _add_ref();
  virtual void _remove_ref();
  virtual void* _narrow_helper(const char* repoid);
  // A new default-initialised value of the factory's type, with one reference owned by the caller.
  virtual ValueBase* create_for_unmarshal() = 0;

  static ValueFactoryBase* _downcast(ValueFactoryBase* vf) { return vf; }

 protected:
  ValueFactoryBase() = default;
};

using ValueFactory = ValueFactoryBase*;
using ValueFactoryBase_var = ValueVar<ValueFactoryBase>;
using ValueBase_var = ValueVar<ValueBase>;
using ValueBase_out = ValueOut<ValueBase>;

// The reference operations that generated code calls on values; null is ignored.
inline void add_ref(ValueBase* vb) {
  if (vb) vb->_add_ref();
}
inline void remove_ref(ValueBase* vb) {
  if (vb) vb->_remove_ref();
}

// The base of abstract interfaces: what stands behind one is an object reference or a value. The _to_ operations
// answer it without adding a reference.
class AbstractBase {
 public:
  virtual ~AbstractBase() = default;
  virtual Object_ptr _to_object();
  virtual ValueBase* _to_value();
  virtual void* _narrow_helper(const char* repoid);

  // Adds a reference to what is behind ab and returns ab; null stays null.
  static AbstractBase_ptr _duplicate(AbstractBase_ptr ab);
  static AbstractBase_ptr _narrow(AbstractBase_ptr ab) { return _duplicate(ab); }
  static AbstractBase_ptr _nil() { return nullptr; }

  // The standard wire form: a union on a boolean, TRUE followed by an object reference, FALSE by a value.
  static void _marshal(DataEncoder& ec, AbstractBase_ptr ab);
  // ab becomes null for the null value, otherwise a new CORBA::UnknownAbstract that holds what was read; FALSE for
  // malformed data, leaving ab null.
  static Boolean _demarshal(DataDecoder& dc, AbstractBase_ptr& ab);

 protected:
  AbstractBase() = default;
  AbstractBase(const AbstractBase&) = default;
};

// Gives back one reference to what is behind ab; null is ignored.
void release(AbstractBase_ptr ab);
inline Boolean is_nil(AbstractBase_ptr ab) { return ab == nullptr; }

using AbstractBase_var = ObjVar<AbstractBase>;
using AbstractBase_out = ObjOut<AbstractBase>;

// What an abstract interface is read into when no more specific type is known: it owns one reference to an object
// or to a value. The wrapper is counted itself: _duplicate adds a reference to the wrapper, and CORBA::release of
// its last one gives back what it holds and deletes it.
class UnknownAbstract : public virtual AbstractBase {
 public:
  // Adopts both references; at most one is set.
  UnknownAbstract(Object_ptr obj, ValueBase* val);
  ~UnknownAbstract() override;
  UnknownAbstract(const UnknownAbstract&) = delete;
  UnknownAbstract& operator=(const UnknownAbstract&) = delete;

  Object_ptr _to_object() override { return obj_; }
  ValueBase* _to_value() override { return val_; }
  void* _narrow_helper(const char* repoid) override;

 private:
  friend class AbstractBase;
  friend void release(AbstractBase_ptr ab);

  std::atomic<ULong> refs_{1};
  Object_ptr obj_;
  ValueBase_var val_;
};

// The marshallers of CORBA::ValueBase (the value is a ValueBase* slot) and of CORBA::AbstractBase (an
// AbstractBase_ptr slot).
extern StaticTypeInfo* _stc_ValueBase;
extern StaticTypeInfo* _stc_AbstractBase;
// Sequences of ValueBase_var and of AbstractBase_var, each element moved through the marshaller above.
extern StaticTypeInfo* _stcseq_ValueBase;
extern StaticTypeInfo* _stcseq_AbstractBase;

}  // namespace CORBA

namespace ZORV {

// The process's value factories by repository id, guarded by one lock. The ORB's register_value_factory,
// unregister_value_factory and lookup_value_factory forward here.
//
// Registers factory under repoid, adding a reference of its own, and returns the factory registered before (whose
// reference passes to the caller), or null. CORBA::BAD_PARAM for a null id or factory.
CORBA::ValueFactoryBase* register_value_factory(const char* repoid, CORBA::ValueFactoryBase* factory);
// Forgets the factory of repoid, if any.
void unregister_value_factory(const char* repoid);
// The factory of repoid with a new reference for the caller, or null.
CORBA::ValueFactoryBase* lookup_value_factory(const char* repoid);

}  // namespace ZORV
