/*
 * Counts, writes and reads abstract interfaces, each of which is either an object reference or a
 * value. On the wire the choice is a boolean followed by the chosen form. Reading cannot know the
 * concrete interface, so it wraps what arrives in an UnknownAbstract with its own count, and
 * _duplicate and release test for that wrapper before they ask for an object or a value.
 */
#include "types/any_state.h"
#include "types/value_object.h"

#include <zorv/types/any.h>
#include <zorv/types/typecode.h>

#include <zorv/cdr/codec.h>
#include <zorv/types/static.h>
#include <zorv/types/value.h>

using ZORV::release_object;

namespace CORBA {

Object_ptr AbstractBase::_to_object() { return nullptr; }

ValueBase* AbstractBase::_to_value() { return nullptr; }

void* AbstractBase::_narrow_helper(const char*) { return nullptr; }

AbstractBase_ptr AbstractBase::_duplicate(AbstractBase_ptr ab) {
  if (!ab) return nullptr;
  if (auto* unknown = dynamic_cast<UnknownAbstract*>(ab)) {
    unknown->refs_.fetch_add(1, std::memory_order_relaxed);
  } else if (Object_ptr obj = ab->_to_object()) {
    // copy is not released here: the reference it receives is the caller's, to be given back
    // through release.
    Object_ptr copy = nullptr;
    _stc_Object->assign(&copy, &obj);
  } else if (ValueBase* val = ab->_to_value()) {
    val->_add_ref();
  }
  return ab;
}

void release(AbstractBase_ptr ab) {
  if (!ab) return;
  if (auto* unknown = dynamic_cast<UnknownAbstract*>(ab)) {
    // acq_rel lets the thread that drops the last reference see what the others wrote before they
    // dropped theirs.
    if (unknown->refs_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete unknown;
  } else if (Object_ptr obj = ab->_to_object()) {
    release_object(obj);
  } else if (ValueBase* val = ab->_to_value()) {
    val->_remove_ref();
  }
}

void AbstractBase::_marshal(DataEncoder& ec, AbstractBase_ptr ab) {
  Object_ptr obj = ab ? ab->_to_object() : nullptr;
  ValueBase* val = ab ? ab->_to_value() : nullptr;
  // The level that the reader's guard counts for the union.
  DataEncoder::DepthGuard guard(ec);
  if (!guard) return;
  ec.union_begin();
  // A null ab leaves both pointers null and travels as FALSE and a null value, which _demarshal
  // turns back into a null ab with TRUE.
  if (!obj) {
    ec.put_boolean(FALSE);
    ValueBase::_marshal(ec, val);
  } else {
    ec.put_boolean(TRUE);
    _stc_Object->marshal(ec, &obj);
  }
  ec.union_end();
}

Boolean AbstractBase::_demarshal(DataDecoder& dc, AbstractBase_ptr& ab) {
  ab = nullptr;
  DataDecoder::DepthGuard guard(dc);
  Boolean is_object = FALSE;
  if (!guard || !dc.union_begin() || !_stc_boolean->demarshal(dc, &is_object)) return FALSE;
  if (is_object) {
    Object_ptr obj = nullptr;
    if (!_stc_Object->demarshal(dc, &obj)) {
      release_object(obj);
      return FALSE;
    }
    // The wrapper takes over the reference in obj, and its destructor releases it.
    ab = new UnknownAbstract(obj, nullptr);
  } else {
    ValueBase* val = nullptr;
    if (!ValueBase::_demarshal(dc, val, "IDL:omg.org/CORBA/ValueBase:1.0")) return FALSE;
    if (val) ab = new UnknownAbstract(nullptr, val);
  }
  if (dc.union_end()) return TRUE;
  // ab may be null here, after a null value; release ignores that.
  release(ab);
  ab = nullptr;
  return FALSE;
}

UnknownAbstract::UnknownAbstract(Object_ptr obj, ValueBase* val) : obj_(obj), val_(val) {}

UnknownAbstract::~UnknownAbstract() { release_object(obj_); }

void* UnknownAbstract::_narrow_helper(const char* repoid) {
  if (obj_) {
    // The object's own narrowing lies with the object reference; an abstract interface narrows through _to_object.
    return nullptr;
  }
  return val_ ? val_->_narrow_helper(repoid) : nullptr;
}

Boolean Any::insert(AbstractBase_ptr ab) { return from_static_any(StaticAny(_stc_AbstractBase, &ab)); }

// Consumes the caller's reference, whatever insert returns, and leaves the pointer null.
void Any::operator<<=(AbstractBase_ptr* ab) {
  insert(*ab);
  CORBA::release(*ab);
  *ab = nullptr;
}

Boolean Any::operator>>=(to_abstract_base v) const {
  // Any abstract interface will do: the one found at the position is the one the value is read as.
  TypeCode_var expected = TypeCode::_duplicate(ZORV::position_type(*this));
  // unalias lets a typedef of an abstract interface pass as well.
  if (expected->unalias()->kind() != tk_abstract_interface) return FALSE;
  StaticValueType value = nullptr;
  if (!to_static_any(_stc_AbstractBase, expected, value)) return FALSE;
  // The caller gets a reference of its own and must release it.
  v.ref = AbstractBase::_duplicate(*static_cast<AbstractBase_ptr*>(value));
  return TRUE;
}

}  // namespace CORBA
