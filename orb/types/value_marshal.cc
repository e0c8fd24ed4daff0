/*
 * Supplies the static marshallers for values and abstract interfaces, alone and in sequences. Each
 * storage slot is a heap cell with one counted pointer; the marshallers manage the cell and the
 * count, and leave the wire format to ValueBase and AbstractBase.
 */
#include "types/static_info.h"

#include <zorv/cdr/codec.h>
#include <zorv/types/static.h>
#include <zorv/types/typecode.h>
#include <zorv/types/value.h>

#include <utility>

namespace {

using CORBA::AbstractBase_ptr;
using CORBA::Boolean;
using CORBA::DataDecoder;
using CORBA::DataEncoder;
using CORBA::StaticValueType;
using CORBA::TypeCode_ptr;
using CORBA::ValueBase;

// The storage is one ValueBase pointer, null when created; copies share the value and hold a reference of their own.
// A slot takes its new value before it gives back the old, as the mapping's holders do.
class ValueBaseInfo : public CORBA::StaticTypeInfo {
 public:
  constexpr ValueBaseInfo() = default;
  StaticValueType create() const override { return new ValueBase*(nullptr); }
  void assign(StaticValueType dst, const void* src) const override {
    ValueBase*& slot = *static_cast<ValueBase**>(dst);
    ValueBase* fresh = *static_cast<ValueBase* const*>(src);
    // Assigning a slot to itself shows why the order matters: a count of 1 goes to 2 and back to
    // 1, where releasing first would reach 0 and delete the value still in use.
    CORBA::add_ref(fresh);
    CORBA::remove_ref(std::exchange(slot, fresh));
  }
  // Gives back the reference, then the cell itself. Null is accepted here, but not by release,
  // which dereferences v.
  void free(StaticValueType v) const override {
    if (!v) return;
    release(v);
    delete static_cast<ValueBase**>(v);
  }
  void release(StaticValueType v) const override {
    CORBA::remove_ref(std::exchange(*static_cast<ValueBase**>(v), nullptr));
  }
  Boolean demarshal(DataDecoder& dec, StaticValueType v) const override {
    // Must start null: _demarshal takes a non-null pointer as a ready instance to read into. The
    // slot changes only after a successful read, so a failed one leaves the old value in place.
    ValueBase* read = nullptr;
    if (!ValueBase::_demarshal(dec, read, "IDL:omg.org/CORBA/ValueBase:1.0")) return FALSE;
    CORBA::remove_ref(std::exchange(*static_cast<ValueBase**>(v), read));
    return TRUE;
  }
  void marshal(DataEncoder& enc, StaticValueType v) const override {
    ValueBase::_marshal(enc, *static_cast<ValueBase**>(v));
  }
  // Reads the global at the time of the call, so it yields null until the TypeCode constants are
  // built.
  TypeCode_ptr typecode() override { return CORBA::_tc_ValueBase; }
};

// Follows the same slot rules as ValueBaseInfo, but counts through _duplicate and release, since
// an object, a value and an UnknownAbstract each keep their count differently.
class AbstractBaseInfo : public CORBA::StaticTypeInfo {
 public:
  constexpr AbstractBaseInfo() = default;
  StaticValueType create() const override { return new AbstractBase_ptr(nullptr); }
  void assign(StaticValueType dst, const void* src) const override {
    AbstractBase_ptr& slot = *static_cast<AbstractBase_ptr*>(dst);
    AbstractBase_ptr fresh = CORBA::AbstractBase::_duplicate(*static_cast<const AbstractBase_ptr*>(src));
    CORBA::release(std::exchange(slot, fresh));
  }
  void free(StaticValueType v) const override {
    if (!v) return;
    release(v);
    delete static_cast<AbstractBase_ptr*>(v);
  }
  void release(StaticValueType v) const override {
    CORBA::release(std::exchange(*static_cast<AbstractBase_ptr*>(v), nullptr));
  }
  Boolean demarshal(DataDecoder& dec, StaticValueType v) const override {
    AbstractBase_ptr read = nullptr;
    if (!CORBA::AbstractBase::_demarshal(dec, read)) return FALSE;
    CORBA::release(std::exchange(*static_cast<AbstractBase_ptr*>(v), read));
    return TRUE;
  }
  void marshal(DataEncoder& enc, StaticValueType v) const override {
    CORBA::AbstractBase::_marshal(enc, *static_cast<AbstractBase_ptr*>(v));
  }
  TypeCode_ptr typecode() override { return CORBA::_tc_AbstractBase; }
};

constinit ZORV::Forever<ValueBaseInfo> stc_valuebase;
constinit ZORV::Forever<AbstractBaseInfo> stc_abstractbase;

}  // namespace

namespace CORBA {

// constinit sets the pointer at compile time, so static constructors in other units can use it
// whatever order they run in.
constinit StaticTypeInfo* _stc_ValueBase = &stc_valuebase.value;
constinit StaticTypeInfo* _stc_AbstractBase = &stc_abstractbase.value;

}  // namespace CORBA

namespace {

// The template takes the addresses of _tc_ValueBase and _stc_ValueBase, not their values: the
// TypeCode pointer is still null at compile time and is filled in later.
constinit ZORV::Forever<
    ZORV::HolderSequenceInfo<SequenceTmpl<CORBA::ValueBase_var, ZORV_TID_DEF>,
                             ZORV::ReferenceSlot<CORBA::ValueBase_var, &CORBA::_tc_ValueBase>, &CORBA::_stc_ValueBase>>
    stcseq_valuebase;
constinit ZORV::Forever<ZORV::HolderSequenceInfo<SequenceTmpl<CORBA::AbstractBase_var, ZORV_TID_DEF>,
                                                 ZORV::ReferenceSlot<CORBA::AbstractBase_var, &CORBA::_tc_AbstractBase>,
                                                 &CORBA::_stc_AbstractBase>>
    stcseq_abstractbase;

}  // namespace

namespace CORBA {

constinit StaticTypeInfo* _stcseq_ValueBase = &stcseq_valuebase.value;
constinit StaticTypeInfo* _stcseq_AbstractBase = &stcseq_abstractbase.value;

}  // namespace CORBA
