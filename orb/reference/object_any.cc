// Object references as values of the mapping: their marshallers and the any's reference operations. They live with
// the reference because the any and the marshallers lie below it.
#include <zorv/cdr/codec.h>
#include <zorv/mapping/sequence.h>
#include <zorv/reference/ior.h>
#include <zorv/reference/object.h>
#include <zorv/types/any.h>
#include <zorv/types/static.h>
#include <zorv/types/typecode.h>

#include "reference/reference_from_ior.h"
#include "types/any_state.h"
#include "types/static_info.h"

#include <memory>

namespace {

using CORBA::Boolean;
using CORBA::Object_ptr;
using CORBA::StaticValueType;

// The storage is one reference, nil when created. A nil reference travels as the empty IOR, and an IOR that names
// no reachable profile comes back as nil; any other comes back as the process ORB makes it. A reference without an
// IOR (a local object) cannot travel: writing one fails the message.
class ObjectInfo : public CORBA::StaticTypeInfo {
 public:
  constexpr ObjectInfo() = default;
  StaticValueType create() const override { return new Object_ptr(nullptr); }
  void assign(StaticValueType dst, const void* src) const override {
    Object_ptr& slot = *static_cast<Object_ptr*>(dst);
    Object_ptr fresh = CORBA::Object::_duplicate(*static_cast<const Object_ptr*>(src));
    CORBA::release(slot);
    slot = fresh;
  }
  void free(StaticValueType v) const override {
    if (!v) return;
    CORBA::release(*static_cast<Object_ptr*>(v));
    delete static_cast<Object_ptr*>(v);
  }
  void release(StaticValueType v) const override {
    Object_ptr& slot = *static_cast<Object_ptr*>(v);
    CORBA::release(slot);
    slot = nullptr;
  }
  Boolean demarshal(CORBA::DataDecoder& dec, StaticValueType v) const override {
    auto ior = std::make_unique<CORBA::IOR>();
    if (!dec.get_ior(*ior)) return FALSE;
    Object_ptr made = ZORV::reference_from_ior(ior.release());
    Object_ptr& slot = *static_cast<Object_ptr*>(v);
    CORBA::release(slot);
    slot = made;
    return TRUE;
  }
  void marshal(CORBA::DataEncoder& enc, StaticValueType v) const override {
    Object_ptr obj = *static_cast<Object_ptr*>(v);
    if (!obj) {
      enc.put_ior(CORBA::IOR());
    } else if (const CORBA::IOR* ior = obj->_ior()) {
      enc.put_ior(*ior);
    } else {
      enc.fail();
    }
  }
  CORBA::TypeCode_ptr typecode() override { return CORBA::_tc_Object; }
};

constinit ZORV::Forever<ObjectInfo> stc_object;

}  // namespace

namespace CORBA {

constinit StaticTypeInfo* _stc_Object = &stc_object.value;

}  // namespace CORBA

namespace {

constinit ZORV::Forever<
    ZORV::HolderSequenceInfo<SequenceTmpl<CORBA::Object_var, ZORV_TID_DEF>,
                             ZORV::ReferenceSlot<CORBA::Object_var, &CORBA::_tc_Object>, &CORBA::_stc_Object>>
    stcseq_object;

}  // namespace

namespace CORBA {

constinit StaticTypeInfo* _stcseq_Object = &stcseq_object.value;

Boolean Any::insert(from_object v) {
  Object_ptr obj = v.val;
  if (obj && !obj->_ior()) {
    reset();
    return FALSE;
  }
  ZORV::AnyState& st = state();
  TypeCode_var tc;
  if (st.checker.completed()) {
    tc = TypeCode::create_interface_tc(obj ? obj->_repoid() : "", v.name);
  } else {
    // Within a composition the reference fills the interface type expected there, whatever its own id.
    TypeCode_ptr expected = st.checker.tc();
    if (expected->kind() != tk_objref) {
      reset();
      return FALSE;
    }
    tc = TypeCode::_duplicate(expected);
  }
  return from_static_any(StaticAny(_stc_Object, &obj), tc);
}

Boolean Any::insert(Object_ptr obj) { return insert(from_object(obj, "")); }

void Any::operator<<=(Object_ptr* obj) {
  insert(*obj);
  CORBA::release(*obj);
  *obj = nullptr;
}

Boolean Any::operator>>=(Object_ptr& obj) const {
  // Any interface type will do: the one found at the position is the one the value is read as.
  TypeCode_var expected = TypeCode::_duplicate(ZORV::position_type(*this));
  if (expected->unalias()->kind() != tk_objref) return FALSE;
  StaticValueType value = nullptr;
  if (!to_static_any(_stc_Object, expected, value)) return FALSE;
  obj = *static_cast<Object_ptr*>(value);
  return TRUE;
}

Boolean Any::operator>>=(to_object v) const {
  Object_ptr obj = nullptr;
  if (!(*this >>= obj)) return FALSE;
  v.ref = Object::_duplicate(obj);
  return TRUE;
}

}  // namespace CORBA
