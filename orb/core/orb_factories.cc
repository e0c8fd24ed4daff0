// The ORB's factories of TypeCodes and dynamic-invocation objects, its value factories, and the settings adapters
// and the start-up keep in it.
#include "core/orb_impl.h"

#include <zorv/generated/ir_base.h>
#include <zorv/mapping/exception.h>
#include <zorv/reference/object.h>
#include <zorv/types/context.h>
#include <zorv/types/dii.h>
#include <zorv/types/typecode.h>
#include <zorv/types/value.h>

namespace CORBA {

namespace {

// Turns the IDL sequence into the vector that the struct and exception factories of TypeCode take,
// keeping the order; an empty sequence gives an empty vector. A null name becomes an empty string,
// so TypeCode never meets a null member name.
std::vector<ZORV::TypeCodeMember> members_of(const StructMemberSeq& members) {
  std::vector<ZORV::TypeCodeMember> out(members.length());
  for (ULong i = 0; i < members.length(); ++i) {
    out[i].name = members[i].name.in() != nullptr ? members[i].name.in() : "";
    out[i].type = members[i].type.in();
  }
  return out;
}

}  // namespace

TypeCode_ptr ORB::create_struct_tc(const char* id, const char* name, const StructMemberSeq& members) {
  return TypeCode::create_struct_tc(id, name, members_of(members));
}

TypeCode_ptr ORB::create_exception_tc(const char* id, const char* name, const StructMemberSeq& members) {
  return TypeCode::create_exception_tc(id, name, members_of(members));
}

TypeCode_ptr ORB::create_union_tc(const char* id, const char* name, TypeCode_ptr discriminator,
                                  const UnionMemberSeq& members) {
  std::vector<ZORV::TypeCodeAnyUnionMember> out(members.length());
  for (ULong i = 0; i < members.length(); ++i) {
    out[i].name = members[i].name.in() != nullptr ? members[i].name.in() : "";
    // Points at the label inside the caller's sequence instead of copying the Any, so members must
    // stay alive and unchanged until TypeCode::create_union_tc has returned.
    out[i].label = &members[i].label;
    out[i].type = members[i].type.in();
  }
  return TypeCode::create_union_tc(id, name, discriminator, out);
}

TypeCode_ptr ORB::create_enum_tc(const char* id, const char* name, const EnumMemberSeq& members) {
  std::vector<std::string> enumerators;
  enumerators.reserve(members.length());
  // A std::string must not be built from a null pointer, hence the empty string for a null
  // enumerator. No entry is skipped, so positions hold: with a null second name, the third is
  // still third.
  for (ULong i = 0; i < members.length(); ++i) enumerators.emplace_back(members[i].in() ? members[i].in() : "");
  return TypeCode::create_enum_tc(id, name, enumerators);
}

TypeCode_ptr ORB::create_value_tc(const char* id, const char* name, ValueModifier modifier, TypeCode_ptr concrete_base,
                                  const ValueMemberSeq& members) {
  // The loop of members_of is repeated here because a value member also carries its access, which
  // becomes the visibility.
  std::vector<ZORV::TypeCodeMember> out(members.length());
  for (ULong i = 0; i < members.length(); ++i) {
    out[i].name = members[i].name.in() != nullptr ? members[i].name.in() : "";
    out[i].type = members[i].type.in();
    out[i].visibility = members[i].access;
  }
  return TypeCode::create_value_tc(id, name, modifier, concrete_base, out);
}

TypeCode_ptr ORB::create_alias_tc(const char* id, const char* name, TypeCode_ptr original) {
  return TypeCode::create_alias_tc(id, name, original);
}

TypeCode_ptr ORB::create_interface_tc(const char* id, const char* name) {
  return TypeCode::create_interface_tc(id, name);
}

TypeCode_ptr ORB::create_string_tc(ULong bound) { return TypeCode::create_string_tc(bound); }

TypeCode_ptr ORB::create_wstring_tc(ULong bound) { return TypeCode::create_wstring_tc(bound); }

TypeCode_ptr ORB::create_fixed_tc(UShort digits, Short scale) { return TypeCode::create_fixed_tc(digits, scale); }

TypeCode_ptr ORB::create_sequence_tc(ULong bound, TypeCode_ptr element) {
  return TypeCode::create_sequence_tc(bound, element);
}

TypeCode_ptr ORB::create_recursive_sequence_tc(ULong bound, ULong offset) {
  return TypeCode::create_recursive_sequence_tc(bound, offset);
}

TypeCode_ptr ORB::create_array_tc(ULong length, TypeCode_ptr element) {
  return TypeCode::create_array_tc(length, element);
}

TypeCode_ptr ORB::create_value_box_tc(const char* id, const char* name, TypeCode_ptr boxed) {
  return TypeCode::create_value_box_tc(id, name, boxed);
}

TypeCode_ptr ORB::create_native_tc(const char* id, const char* name) { return TypeCode::create_native_tc(id, name); }

TypeCode_ptr ORB::create_recursive_tc(const char* id) { return TypeCode::create_recursive_tc(id); }

TypeCode_ptr ORB::create_abstract_interface_tc(const char* id, const char* name) {
  return TypeCode::create_abstract_interface_tc(id, name);
}

// ---- Dynamic invocation objects ----

void ORB::create_list(Long count, NVList_out list) {
  // Tested before the cast, since a count of -1 would turn into 4294967295 as a ULong. A count of
  // 0 is accepted.
  if (count < 0) zorv_throw(BAD_PARAM(0, COMPLETED_NO));
  list = new NVList(static_cast<ULong>(count));
}

void ORB::create_named_value(NamedValue_out nv) { nv = new NamedValue; }

void ORB::create_exception_list(ExceptionList_out list) { list = new ExceptionList; }

void ORB::create_context_list(ContextList_out list) { list = new ContextList; }

// Each call makes a new context that the caller owns; the ORB keeps none to share.
void ORB::get_default_context(Context_out ctx) { ctx = new Context(""); }

void ORB::create_environment(Environment_out env) { env = new Environment; }

// Answers FALSE whatever service is asked for and leaves the reference parameter untouched, so a
// caller must not read it afterwards.
Boolean ORB::get_service_information(UShort, ServiceInformation*&) { return FALSE; }

// ---- Value factories ----

ValueFactory ORB::register_value_factory(const char* repoid, ValueFactory factory) {
  return ZORV::register_value_factory(repoid, factory);
}

void ORB::unregister_value_factory(const char* repoid) { ZORV::unregister_value_factory(repoid); }

ValueFactory ORB::lookup_value_factory(const char* repoid) { return ZORV::lookup_value_factory(repoid); }

// ---- Settings ----

std::map<std::string, bool> ORB::options_for_removal() const {
  // The map is copied while the lock is held, so the caller can walk its copy while another thread
  // registers options.
  ZORVMT::AutoLock lock(impl_->settings_lock);
  return impl_->options_for_removal;
}

void ORB::register_option_for_removal(const char* name, bool takes_argument) {
  ZORVMT::AutoLock lock(impl_->settings_lock);
  // A name registered again keeps only the latest takes_argument: true and then false leaves one
  // entry holding false. The name must not be null, as it becomes a std::string key.
  impl_->options_for_removal[name] = takes_argument;
}

const Octet* ORB::terminal_id(ULong& length) const {
  ZORVMT::AutoLock lock(impl_->settings_lock);
  // The length and the pointer are read under one lock, so they belong to the same id. The octets
  // stay the ORB's: the caller must not free them, and the pointer may be null when the length is
  // 0.
  length = static_cast<ULong>(impl_->terminal_id.size());
  return impl_->terminal_id.data();
}

void ORB::terminal_id(const Octet* data, ULong length) {
  ZORVMT::AutoLock lock(impl_->settings_lock);
  // Replaces the whole id with a copy of the given octets: setting 3 octets after 8 leaves a size
  // of 3, and a length of 0 empties it.
  impl_->terminal_id.assign(data, data + length);
}

// TRUE only when obj is the very skeleton its local adapter holds; an ordinary reference to the
// same local object gives FALSE, because the pointers differ. Object::_is_a_remote relies on this
// to tell a skeleton from a reference.
Boolean ORB::is_impl(Object_ptr obj) {
  if (CORBA::is_nil(obj)) return FALSE;
  ObjectAdapter* oa = get_oa(obj);
  if (oa == nullptr || !oa->is_local()) return FALSE;
  // The Object_var gives back the reference from skeleton on return, so only the pointer
  // comparison outlives it.
  Object_var skeleton = oa->skeleton(obj);
  return skeleton.in() == obj;
}

}  // namespace CORBA
