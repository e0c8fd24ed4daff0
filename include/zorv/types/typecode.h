// TypeCodes: the run-time descriptions of IDL types that anys, the dynamic interfaces and the repository read.
//
// A TypeCode is a counted pseudo-object. The create operations share the TypeCodes they are given (they take a
// reference, never a copy), so one TypeCode can be a member of several others; copying and decoding build private
// trees. A recursive type holds a placeholder (kind -1) where it refers to an enclosing TypeCode; the placeholder
// borrows a pointer to that TypeCode, set when the enclosing one is created and cleared when it is freed.
//
// Constants (the _tc_ variables below and every TypeCodeConst once built) are never counted and never freed. Any
// thread may read, compare and encode a TypeCode at once; building, decoding into and freeing one is done by one
// thread at a time.
#pragma once

#include <zorv/base/types.h>
#include <zorv/mapping/fwd.h>
#include <zorv/mapping/object_var.h>
#include <zorv/mapping/sequence.h>
#include <zorv/mapping/serverless.h>
#include <zorv/types/orb_exceptions.h>

#include <atomic>
#include <string>
#include <vector>

namespace CORBA {

// The kinds, in the OMG numbering. The value -1 marks a recursion placeholder; outside the ORB it occurs only as
// the indirection marker of the CDR form.
enum TCKind : Long {
  recursion_placeholder_kind = -1,
  tk_null = 0,
  tk_void,
  tk_short,
  tk_long,
  tk_ushort,
  tk_ulong,
  tk_float,
  tk_double,
  tk_boolean,
  tk_char,
  tk_octet,
  tk_any,
  tk_TypeCode,
  tk_Principal,
  tk_objref,
  tk_struct,
  tk_union,
  tk_enum,
  tk_string,
  tk_sequence,
  tk_array,
  tk_alias,
  tk_except,
  tk_longlong,
  tk_ulonglong,
  tk_longdouble,
  tk_wchar,
  tk_wstring,
  tk_fixed,
  tk_value,
  tk_value_box,
  tk_native,
  tk_abstract_interface,
  tk_local_interface,
};

using ValueModifier = Short;
const ValueModifier VM_NONE = 0;
const ValueModifier VM_CUSTOM = 1;
const ValueModifier VM_ABSTRACT = 2;
const ValueModifier VM_TRUNCATABLE = 3;

using Visibility = Short;
const Visibility PRIVATE_MEMBER = 0;
const Visibility PUBLIC_MEMBER = 1;

}  // namespace CORBA

namespace ZORV {

// A member given to a create operation: its type is borrowed, the operation takes its own reference.
struct TypeCodeMember {
  std::string name;
  CORBA::TypeCode_ptr type = nullptr;
  CORBA::Visibility visibility = CORBA::PRIVATE_MEMBER;  // value types only
};

// A union label, already of the discriminator's type: the integer sign-extended (the signed kinds) or zero-extended
// (the unsigned kinds, char, wchar, boolean), the enumerator's index for an enum. The default member has no value.
struct UnionLabel {
  bool is_default = false;
  CORBA::ULongLong value = 0;
};

struct TypeCodeUnionMember {
  std::string name;
  CORBA::TypeCode_ptr type = nullptr;
  UnionLabel label;
};

// A union member whose label is an any, as the interface repository describes one: a value of the discriminator's
// type, an integer of another integer type (converted to the discriminator's), or an octet for the default member.
// The label and the type are borrowed.
struct TypeCodeAnyUnionMember {
  std::string name;
  const CORBA::Any* label = nullptr;
  CORBA::TypeCode_ptr type = nullptr;
};

// What one outermost encode, decode or comparison keeps while it walks; nested calls share it.
class TypeCodeEncoding;
class TypeCodeDecoding;
class TypeCodePairs;
class TypeCodeAccess;

}  // namespace ZORV

namespace CORBA {

class TypeCode : public ServerlessObject {
 public:
  using BadKind = TypeCode_BadKind;
  using Bounds = TypeCode_Bounds;

  TypeCode() = default;
  explicit TypeCode(TCKind kind) : kind_(kind) {}
  // A deep copy: placeholders inside it stand for TypeCodes inside the copy.
  TypeCode(const TypeCode& other);
  // From the CDR form; raises CORBA::MARSHAL when it does not decode.
  explicit TypeCode(DataDecoder& decoder);
  // From the text form; raises CORBA::BAD_PARAM when it does not parse.
  explicit TypeCode(const std::string& text);
  // Frees this TypeCode and copies other; the result is never a constant.
  TypeCode& operator=(const TypeCode& other);
  ~TypeCode() override;

  static TypeCode_ptr _duplicate(TypeCode_ptr tc);
  static TypeCode_ptr _nil() { return nullptr; }

  // A constant is never counted and never freed, for good.
  TypeCode_ptr mk_constant();
  Boolean is_constant() const { return constant_; }

  // The create operations. Each returns a new TypeCode owned by the caller; a null id or name stands for "".
  // TypeCodes passed in are shared, not copied; an invalid one raises CORBA::BAD_PARAM, and so does a nil member type.
  static TypeCode_ptr create_basic_tc(TCKind kind);
  static TypeCode_ptr create_struct_tc(const char* id, const char* name,
                                       const std::vector<ZORV::TypeCodeMember>& members);
  static TypeCode_ptr create_exception_tc(const char* id, const char* name,
                                          const std::vector<ZORV::TypeCodeMember>& members);
  // Raises CORBA::BAD_PARAM for a discriminator of a kind that cannot discriminate, a label that does not fit its
  // type, or a second default member.
  static TypeCode_ptr create_union_tc(const char* id, const char* name, TypeCode_ptr discriminator,
                                      const std::vector<ZORV::TypeCodeUnionMember>& members);
  // The same with labels as anys; CORBA::BAD_PARAM also for a missing label or one without a value.
  static TypeCode_ptr create_union_tc(const char* id, const char* name, TypeCode_ptr discriminator,
                                      const std::vector<ZORV::TypeCodeAnyUnionMember>& members);
  static TypeCode_ptr create_enum_tc(const char* id, const char* name, const std::vector<std::string>& enumerators);
  static TypeCode_ptr create_alias_tc(const char* id, const char* name, TypeCode_ptr original);
  static TypeCode_ptr create_interface_tc(const char* id, const char* name);
  static TypeCode_ptr create_string_tc(ULong bound);
  static TypeCode_ptr create_wstring_tc(ULong bound);
  static TypeCode_ptr create_fixed_tc(UShort digits, Short scale);
  static TypeCode_ptr create_array_tc(ULong length, TypeCode_ptr element);
  static TypeCode_ptr create_sequence_tc(ULong bound, TypeCode_ptr element);
  // A sequence whose element is the TypeCode offset levels above it (0: the sequence itself).
  static TypeCode_ptr create_recursive_sequence_tc(ULong bound, ULong offset);
  static TypeCode_ptr create_value_tc(const char* id, const char* name, ValueModifier modifier, TypeCode_ptr base,
                                      const std::vector<ZORV::TypeCodeMember>& members);
  static TypeCode_ptr create_value_box_tc(const char* id, const char* name, TypeCode_ptr boxed);
  static TypeCode_ptr create_native_tc(const char* id, const char* name);
  // A placeholder for the innermost enclosing TypeCode with this id; raises CORBA::BAD_PARAM for a null id.
  static TypeCode_ptr create_recursive_tc(const char* id);
  static TypeCode_ptr create_abstract_interface_tc(const char* id, const char* name);
  static TypeCode_ptr create_local_interface_tc(const char* id, const char* name);

  // The accessors raise TypeCode::BadKind for a kind without the property and TypeCode::Bounds for an index out of
  // range. TypeCodes and anys returned are the caller's; strings stay the TypeCode's. A member or content type is
  // returned as the TypeCode a placeholder stands for; one that stands for nothing raises CORBA::BAD_TYPECODE.
  TCKind kind() const;
  const char* id() const;
  const char* name() const;
  ULong member_count() const;
  const char* member_name(ULong index) const;
  TypeCode_ptr member_type(ULong index) const;
  // The label as an any of the discriminator's type; the octet 0 for the default member.
  Any* member_label(ULong index) const;
  // The member whose label equals label (an any of the discriminator's type), else the default index.
  Long member_index(const Any& label) const;
  Long member_index(const char* name) const;
  TypeCode_ptr discriminator_type() const;
  Long default_index() const;
  ULong length() const;
  TypeCode_ptr content_type() const;
  UShort fixed_digits() const;
  Short fixed_scale() const;
  Visibility member_visibility(ULong index) const;
  ValueModifier type_modifier() const;
  TypeCode_ptr concrete_base_type() const;
  // The members of a value type and all its bases, the bases' first.
  ULong member_count_inherited() const;
  const char* member_name_inherited(ULong index) const;
  TypeCode_ptr member_type_inherited(ULong index) const;
  Visibility member_visibility_inherited(ULong index) const;
  // The kind's parameters by position, as anys.
  Long param_count() const;
  Any* parameter(Long index) const;

  // Union labels without anys: the label of a member, and the member a discriminator value selects (the default
  // index when no label matches).
  ZORV::UnionLabel label(ULong index) const;
  Long member_index_of(ULongLong discriminator) const;

  // The first TypeCode below aliases, owned by the tree it belongs to (this one when it is no alias).
  TypeCode_ptr unalias();
  const TypeCode* unalias() const;
  // For an array: the number of elements of it and its directly nested arrays, and the innermost element type.
  ULong array_size();
  TypeCode_ptr array_type();

  Boolean is_char() const { return unaliased_kind() == tk_char; }
  Boolean is_wchar() const { return unaliased_kind() == tk_wchar; }
  Boolean is_bool() const { return unaliased_kind() == tk_boolean; }
  Boolean is_octet() const { return unaliased_kind() == tk_octet; }
  Boolean is_enum() const { return unaliased_kind() == tk_enum; }
  Boolean is_string() const { return unaliased_kind() == tk_string; }
  Boolean is_wstring() const { return unaliased_kind() == tk_wstring; }
  Boolean is_any() const { return unaliased_kind() == tk_any; }
  Boolean is_type_code() const { return unaliased_kind() == tk_TypeCode; }
  Boolean is_sequence() const { return unaliased_kind() == tk_sequence; }
  Boolean is_array() const { return unaliased_kind() == tk_array; }
  Boolean is_native() const { return unaliased_kind() == tk_native; }
  Boolean is_abstract_interface() const { return unaliased_kind() == tk_abstract_interface; }
  Boolean is_alias() const { return kind_ == tk_alias; }
  Boolean is_valuetype() const;
  Boolean is_objref() const;
  Boolean is_object() const;
  Boolean is_base_type() const;
  Boolean is_variable() const;

  // A sequence whose element stands for an enclosing struct or union.
  Boolean is_recursive_seq() const;
  // FALSE when a recursive sequence inside this struct or union stands for a TypeCode outside it.
  Boolean is_freestanding() const;
  Boolean is_freestanding(ULong depth, TypeCode_ptr tc) const;
  // Lets every placeholder below this TypeCode that stands for tc, which lies above it, stand for nothing again;
  // TRUE when one did.
  Boolean disconnect(TypeCode_ptr tc);

  // Structural equality: names never count; remove_aliases compares what the aliases stand for, ignore_bounds
  // lets string bounds differ.
  Boolean equal(TypeCode_ptr other, Boolean remove_aliases = FALSE, Boolean ignore_bounds = FALSE) const;
  // Whether the two describe the same type, aliases resolved and names ignored: two TypeCodes that both carry a
  // repository id are equivalent exactly when the ids are equal; only where either lacks one is the structure compared.
  Boolean equivalent(TypeCode_ptr other) const;
  Boolean equaltype(TypeCode_ptr other, ZORV::TypeCodePairs* assumed = nullptr) const;
  // A copy without names and member names.
  TypeCode_ptr get_compact_typecode() const;

  // The CDR form. Encoding a TypeCode that holds a placeholder standing for nothing sets the encoder's failed flag.
  void encode(DataEncoder& encoder, ZORV::TypeCodeEncoding* encoding = nullptr) const;
  // Replaces what this TypeCode held. FALSE, leaving an empty tk_null TypeCode, for anything that is not a whole
  // well-formed TypeCode; time and memory stay proportional to the input.
  Boolean decode(DataDecoder& decoder, ZORV::TypeCodeDecoding* decoding = nullptr, ULong depth = 0);

  // The text form: a byte-order octet and the CDR form, as lower-case hex digits.
  std::string stringify() const;
  Boolean from_string(const char* text);

 private:
  friend class ZORV::TypeCodeAccess;

  // Enumerators are members without a type.
  struct Member {
    std::string name;
    TypeCode_ptr type = nullptr;  // owned
    ZORV::UnionLabel label;
    Visibility visibility = PRIVATE_MEMBER;
  };

  TCKind unaliased_kind() const { return unalias()->kind_; }

  TCKind kind_ = tk_null;
  Boolean constant_ = FALSE;
  // Some placeholder lies below: connecting and disconnecting descend only where this is set.
  Boolean holds_placeholder_ = FALSE;
  // With a placeholder below: how many levels above this TypeCode the farthest one stands for, the largest Long while
  // one may stand for nothing. At most 0 when each stands for this TypeCode or one inside it: then connecting and
  // disconnecting have nothing to do here, however large the TypeCode.
  Long reach_ = -1;
  UShort digits_ = 0;
  Short scale_ = 0;
  ValueModifier modifier_ = VM_NONE;
  Long default_index_ = -1;
  // A placeholder's distance above its parent to what it stands for; -1 while one made for an id stands for nothing.
  Long recursion_depth_ = -1;
  ULong length_ = 0;
  // A value type's member count with its bases', -1 until first asked.
  mutable std::atomic<Long> inherited_count_{-1};
  // Whether a struct, union or array is of variable size: -1 until first asked, or while the answer rests on a
  // placeholder, which may come to stand for another type.
  mutable std::atomic<signed char> variable_{-1};
  std::string id_;
  std::string name_;
  std::vector<Member> members_;
  TypeCode_ptr content_ = nullptr;        // owned: aliased, element or boxed type, or a value's base
  TypeCode_ptr discriminator_ = nullptr;  // owned
  TypeCode* recursion_target_ = nullptr;  // borrowed: what a placeholder stands for
  // Borrowed: what an alias made by create_alias_tc finally stands for, when no placeholder lies on the way, so that
  // unalias costs the same however long the chain of aliases; null where unalias walks the chain.
  const TypeCode* unaliased_ = nullptr;
};

void release(TypeCode_ptr tc);
inline Boolean is_nil(TypeCode_ptr tc) { return tc == nullptr; }

using TypeCode_var = ObjVar<TypeCode>;
using TypeCode_out = ObjOut<TypeCode>;

// A TypeCode constant of generated code, held as its text form and built on first use. It is constant-initialised,
// so a text stored by another unit's initialiser before this object's turn survives; the first text stored wins.
// Building takes a lock once; every later use is a plain load. The TypeCode is never freed.
class TypeCodeConst {
 public:
  constexpr TypeCodeConst() = default;
  constexpr TypeCodeConst(const char* text) : text_(text) {}
  TypeCodeConst(const TypeCodeConst&) = delete;
  TypeCodeConst& operator=(const TypeCodeConst&) = delete;

  TypeCodeConst& operator=(const char* text);

  TypeCode_ptr operator->() const { return get(); }
  operator TypeCode_ptr() const { return get(); }

 private:
  TypeCode_ptr get() const {
    TypeCode_ptr tc = tc_.load(std::memory_order_acquire);
    return tc ? tc : build();
  }
  TypeCode_ptr build() const;

  mutable std::atomic<TypeCode_ptr> tc_{nullptr};
  std::atomic<const char*> text_{nullptr};
};

// The basic constants, built before any initialiser of a unit that includes this header runs.
#define ZORV_BASIC_TYPECODES(X) \
  X(null)                       \
  X(void)                       \
  X(short)                      \
  X(long)                       \
  X(longlong)                   \
  X(ushort)                     \
  X(ulong)                      \
  X(ulonglong)                  \
  X(float)                      \
  X(double)                     \
  X(longdouble)                 \
  X(boolean)                    \
  X(char)                       \
  X(wchar)                      \
  X(octet)                      \
  X(any)                        \
  X(TypeCode)                   \
  X(Principal)                  \
  X(Object)                     \
  X(ValueBase)                  \
  X(string)                     \
  X(wstring)                    \
  X(Context)                    \
  X(AbstractBase)               \
  X(NamedValue)

#define ZORV_DECLARE_TYPECODE_CONSTANT(name) extern TypeCode_ptr _tc_##name;
ZORV_BASIC_TYPECODES(ZORV_DECLARE_TYPECODE_CONSTANT)
ZORV_SYSTEM_EXCEPTIONS(ZORV_DECLARE_TYPECODE_CONSTANT)
#undef ZORV_DECLARE_TYPECODE_CONSTANT

using TypeCodeSeq = SequenceTmpl<TypeCode_var, ZORV_TID_DEF>;
extern TypeCodeConst _tc_TypeCodeSeq;

}  // namespace CORBA

namespace ZORV {

// Builds the basic constants, once, whichever unit's initialiser gets here first.
class TypeCodeConstantsInit {
 public:
  TypeCodeConstantsInit();
};

static const TypeCodeConstantsInit typecode_constants_init;

}  // namespace ZORV
