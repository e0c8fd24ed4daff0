// CORBA::Any, the self-describing value of the mapping: a TypeCode and one value of that type, held CDR-encoded in a
// buffer of the any's own (machine byte order, aligned from offset 0, no TypeCode in front).
//
// Insertion encodes a value, extraction decodes it; a TypeCode checker makes sure that each step fits the TypeCode at
// its position. An any is complete when it holds a whole value or none, and open while a constructed value is being
// composed or taken apart level by level (struct_put_begin ... struct_put_end and the rest), which the dynamic any
// uses. Extraction succeeds when the any's TypeCode, aliases resolved, is equivalent to the target's: names do not
// matter, string bounds and the repository ids of references do.
//
// Failures are answers, never exceptions: insert and the composition puts answer FALSE and reset the any (its
// TypeCode stays), extractions and the composition gets answer FALSE and rewind it; the <<= forms drop the answer.
// Only type(tc) raises. What is extracted by pointer (strings, anys, TypeCodes, values of generated types) belongs
// to the any and lives until the any is next written, reset, assigned or destroyed.
//
// The coders, the checker and the buffer are made on first need, so an empty any costs one TypeCode reference.
// marshal, encode, operator== and equivalent read through a cursor of their own and change nothing in the any.
// Otherwise an any is not synchronised: even const extraction moves its read position, so one thread at a time.
#pragma once

#include <zorv/base/types.h>
#include <zorv/mapping/fixed.h>
#include <zorv/mapping/fwd.h>
#include <zorv/mapping/object_var.h>
#include <zorv/mapping/string.h>
#include <zorv/mapping/var.h>
#include <zorv/types/static.h>

namespace ZORV {
class AnyState;
class AnyAccess;
}  // namespace ZORV

namespace CORBA {

class Any {
 public:
  struct from_boolean {
    explicit from_boolean(Boolean b) : val(b) {}
    Boolean val;
  };
  struct from_octet {
    explicit from_octet(Octet o) : val(o) {}
    Octet val;
  };
  struct from_char {
    explicit from_char(Char c) : val(c) {}
    Char val;
  };
  struct from_wchar {
    explicit from_wchar(WChar c) : val(c) {}
    WChar val;
  };
  // A string of at most bound characters (0: unbounded); with nocopy TRUE the any frees it after encoding.
  struct from_string {
    from_string(const char* s, ULong b) : val(const_cast<char*>(s)), bound(b), nocopy(FALSE) {}
    from_string(char* s, ULong b, Boolean nc) : val(s), bound(b), nocopy(nc) {}
    char* val;
    ULong bound;
    Boolean nocopy;
  };
  struct from_wstring {
    from_wstring(const WChar* s, ULong b) : val(const_cast<WChar*>(s)), bound(b), nocopy(FALSE) {}
    from_wstring(WChar* s, ULong b, Boolean nc) : val(s), bound(b), nocopy(nc) {}
    WChar* val;
    ULong bound;
    Boolean nocopy;
  };
  // The value is inserted as fixed<digits, scale>, rescaled to that type.
  struct from_fixed {
    from_fixed(const FixedBase& f, UShort d, Short s) : fixed(f), digits(d), scale(s) {}
    const FixedBase& fixed;
    UShort digits;
    Short scale;
  };

  // A reference inserted with the interface name given; its TypeCode carries the reference's repository id.
  struct from_object {
    from_object(Object_ptr o, const char* n) : val(o), name(n) {}
    Object_ptr val;
    const char* name;
  };

  struct to_boolean {
    explicit to_boolean(Boolean& b) : ref(b) {}
    Boolean& ref;
  };
  struct to_octet {
    explicit to_octet(Octet& o) : ref(o) {}
    Octet& ref;
  };
  struct to_char {
    explicit to_char(Char& c) : ref(c) {}
    Char& ref;
  };
  struct to_wchar {
    explicit to_wchar(WChar& c) : ref(c) {}
    WChar& ref;
  };
  // The string must have exactly this bound; val receives a string owned by the any.
  struct to_string {
    to_string(const char*& s, ULong b) : val(s), bound(b) {}
    const char*& val;
    ULong bound;
  };
  struct to_wstring {
    to_wstring(const WChar*& s, ULong b) : val(s), bound(b) {}
    const WChar*& val;
    ULong bound;
  };
  // Any object reference; the holder receives a reference of its own.
  struct to_object {
    explicit to_object(ObjOut<Object> o) : ref(o) {}
    ObjOut<Object> ref;
  };
  // Any abstract interface; ref receives a reference of its own.
  struct to_abstract_base {
    explicit to_abstract_base(AbstractBase_ptr& a) : ref(a) {}
    AbstractBase_ptr& ref;
  };
  // The value must be a fixed<digits, scale>; fixed receives it converted to its own type.
  struct to_fixed {
    to_fixed(FixedBase& f, UShort d, Short s) : fixed(f), digits(d), scale(s) {}
    FixedBase& fixed;
    UShort digits;
    Short scale;
  };

  // Type void, no value.
  Any();
  // The same TypeCode and bytes, complete whatever the state of other; no extracted values.
  Any(const Any& other);
  Any(Any&& other) noexcept;
  // replace(tc, value, release).
  Any(TypeCode_ptr tc, void* value, Boolean release = FALSE);
  ~Any();
  Any& operator=(const Any& other);
  Any& operator=(Any&& other) noexcept;

  // Insertion. Into a complete any it replaces the value; the TypeCode is kept only when it equals the operand's
  // with aliases removed (so an alias of long stays for a long). Into an open any it fills the next position.
  Boolean insert(Short v);
  Boolean insert(Long v);
  Boolean insert(LongLong v);
  Boolean insert(UShort v);
  Boolean insert(ULong v);
  Boolean insert(ULongLong v);
  Boolean insert(Float v);
  Boolean insert(Double v);
  Boolean insert(LongDouble v);
  Boolean insert(from_boolean v);
  Boolean insert(from_octet v);
  Boolean insert(from_char v);
  Boolean insert(from_wchar v);
  // Null is inserted as the empty string.
  Boolean insert(const char* s);
  Boolean insert(const WChar* s);
  Boolean insert(from_string v);
  Boolean insert(from_wstring v);
  Boolean insert(from_fixed v);
  // Nil is inserted as a TypeCode of kind tk_null.
  Boolean insert(TypeCode_ptr tc);
  Boolean insert(const Any& any);
  // Object references are defined with the object reference, which lies above the any: a nil reference is inserted
  // as the empty IOR, a reference without an IOR answers FALSE.
  Boolean insert(from_object v);
  Boolean insert(Object_ptr obj);
  // A context is inserted as the sequence of name and value strings of its own and its ancestors' properties.
  Boolean insert(Context_ptr context);
  // Nil is inserted as a principal carrying this process's identity.
  Boolean insert(Principal_ptr principal);
  // Defined with the valuetype runtime. An any holding an abstract interface serves this process only: it cannot be
  // sent, compared or copied into another type.
  Boolean insert(AbstractBase_ptr ab);

  void operator<<=(Short v) { insert(v); }
  void operator<<=(Long v) { insert(v); }
  void operator<<=(LongLong v) { insert(v); }
  void operator<<=(UShort v) { insert(v); }
  void operator<<=(ULong v) { insert(v); }
  void operator<<=(ULongLong v) { insert(v); }
  void operator<<=(Float v) { insert(v); }
  void operator<<=(Double v) { insert(v); }
  void operator<<=(LongDouble v) { insert(v); }
  void operator<<=(from_boolean v) { insert(v); }
  void operator<<=(from_octet v) { insert(v); }
  void operator<<=(from_char v) { insert(v); }
  void operator<<=(from_wchar v) { insert(v); }
  void operator<<=(const char* s) { insert(s); }
  void operator<<=(const WChar* s) { insert(s); }
  void operator<<=(from_string v) { insert(v); }
  void operator<<=(from_wstring v) { insert(v); }
  void operator<<=(from_fixed v) { insert(v); }
  void operator<<=(TypeCode_ptr tc) { insert(tc); }
  // Consuming forms: the operand is released or deleted after it was encoded.
  void operator<<=(TypeCode_ptr* tc);
  void operator<<=(const Any& any) { insert(any); }
  void operator<<=(from_object v) { insert(v); }
  void operator<<=(Object_ptr obj) { insert(obj); }
  void operator<<=(Object_ptr* obj);
  void operator<<=(Context_ptr context) { insert(context); }
  void operator<<=(Context_ptr* context);
  void operator<<=(Principal_ptr principal) { insert(principal); }
  void operator<<=(Principal_ptr* principal);
  void operator<<=(AbstractBase_ptr ab) { insert(ab); }
  void operator<<=(AbstractBase_ptr* ab);
  void operator<<=(Any* any);

  // Extraction.
  Boolean operator>>=(Short& v) const;
  Boolean operator>>=(Long& v) const;
  Boolean operator>>=(LongLong& v) const;
  Boolean operator>>=(UShort& v) const;
  Boolean operator>>=(ULong& v) const;
  Boolean operator>>=(ULongLong& v) const;
  Boolean operator>>=(Float& v) const;
  Boolean operator>>=(Double& v) const;
  Boolean operator>>=(LongDouble& v) const;
  Boolean operator>>=(to_boolean v) const;
  Boolean operator>>=(to_octet v) const;
  Boolean operator>>=(to_char v) const;
  Boolean operator>>=(to_wchar v) const;
  Boolean operator>>=(const char*& s) const;
  Boolean operator>>=(const WChar*& s) const;
  Boolean operator>>=(to_string v) const;
  Boolean operator>>=(to_wstring v) const;
  Boolean operator>>=(to_fixed v) const;
  // The TypeCode belongs to the any.
  Boolean operator>>=(TypeCode_ptr& tc) const;
  Boolean operator>>=(const Any*& any) const;
  Boolean operator>>=(to_object v) const;
  // The reference belongs to the any.
  Boolean operator>>=(Object_ptr& obj) const;
  // A new root context without a name that holds the properties; it belongs to the any.
  Boolean operator>>=(Context_ptr& context) const;
  // The principal belongs to the any.
  Boolean operator>>=(Principal_ptr& principal) const;
  Boolean operator>>=(to_abstract_base v) const;

  // The bridge to the static marshallers, through which generated types are inserted and extracted. The TypeCode is
  // tc, else the marshaller's, else the any's own.
  Boolean from_static_any(const StaticAny& sa);
  Boolean from_static_any(const StaticAny& sa, TypeCode_ptr tc);
  // Decodes into sa's value (made and owned by sa when it has none).
  Boolean to_static_any(StaticAny& sa) const;
  Boolean to_static_any(StaticAny& sa, TypeCode_ptr tc) const;
  // Decodes once into a value owned by the any; value receives its address.
  Boolean to_static_any(StaticTypeInfo* ti, StaticValueType& value) const;
  Boolean to_static_any(StaticTypeInfo* ti, TypeCode_ptr tc, StaticValueType& value) const;

  // A new reference to the TypeCode.
  TypeCode_ptr type() const;
  // An equivalent TypeCode in place of the present one, keeping the bytes. CORBA::BAD_INV_ORDER while a composition
  // is open, CORBA::BAD_TYPECODE for a TypeCode that is not equivalent.
  void type(TypeCode_ptr tc);
  // Drops the value and waits for one of type tc; ignored while a composition is open.
  void set_type(TypeCode_ptr tc);
  // The default value of tc's kind (0, "", nil, the first enumerator); a kind without one leaves the any typed and
  // without a value.
  void replace(TypeCode_ptr tc);
  // The value whose CDR encoding in the machine byte order starts at value (the form value() gives); the bytes are
  // deleted as an array when release is TRUE.
  void replace(TypeCode_ptr tc, void* value, Boolean release = FALSE);
  // No value; the TypeCode stays.
  void reset();
  // The next extraction starts afresh at the start of the value.
  void rewind() const;
  // The CDR encoding of the value, or null when there is none.
  const void* value() const;
  ULong length() const;

  // The CDR form of an IDL any: the TypeCode, then the value, in the stream's byte order and alignment. Writing an
  // any without a complete value sets the encoder's failed flag.
  void encode(DataEncoder& enc) const;
  Boolean decode(DataDecoder& dec);
  // The value alone; FALSE (and the encoder's failed flag) for an open any or one without a value.
  Boolean marshal(DataEncoder& enc) const;
  Boolean demarshal(TypeCode_ptr tc, DataDecoder& dec);

  // Equal TypeCodes and the same bytes.
  Boolean operator==(const Any& other) const;
  Boolean operator!=(const Any& other) const { return !(*this == other); }
  // Equivalent values, compared value by value.
  Boolean equivalent(const Any& other) const;

  // Composition, writing side. A top-level begin starts from the TypeCode the any carries.
  Boolean struct_put_begin();
  Boolean struct_put_end();
  Boolean union_put_begin();
  // The member that follows the discriminator; negative for none.
  Boolean union_put_selection(Long index);
  Boolean union_put_end();
  Boolean enum_put(ULong value);
  // Copies the value held by source into the next position; constructed values only with recurse TRUE.
  Boolean any_put(Any& source, Boolean recurse = TRUE);
  Boolean seq_put_begin(ULong length);
  Boolean seq_put_end();
  Boolean array_put_begin();
  Boolean array_put_end();
  Boolean except_put_begin(const char* repoid);
  Boolean except_put_end();
  // value_id identifies the value within this any, for later references to it.
  Boolean value_put_begin(Long& value_id);
  Boolean value_put_end(Long value_id);
  // A reference to a value written before, or a null value for 0.
  Boolean value_put_ref(Long value_id);
  Boolean valuebox_put_begin(Long& value_id);
  Boolean valuebox_put_end(Long value_id);
  Boolean valuebox_put_ref(Long value_id);

  // Composition, reading side.
  Boolean struct_get_begin() const;
  Boolean struct_get_end() const;
  Boolean union_get_begin() const;
  Boolean union_get_selection(Long index) const;
  Boolean union_get_end() const;
  Boolean enum_get(ULong& value) const;
  // Copies the value at the next position into destination, typed by that position.
  Boolean any_get(Any& destination, Boolean recurse = TRUE) const;
  Boolean seq_get_begin(ULong& length) const;
  Boolean seq_get_end() const;
  Boolean array_get_begin() const;
  Boolean array_get_end() const;
  Boolean except_get_begin(String_out repoid) const;
  Boolean except_get_end() const;
  // A reference (is_ref TRUE: a null value, value_id 0, or one read before) counts as one position and opens no
  // level; its value_get_end does nothing.
  Boolean value_get_begin(Long& value_id, Boolean& is_ref) const;
  Boolean value_get_end(Long value_id, Boolean is_ref) const;
  Boolean valuebox_get_begin(Long& value_id, Boolean& is_ref) const;
  Boolean valuebox_get_end(Long value_id, Boolean is_ref) const;

  // Converts the value to the type of destination, which must be set beforehand: between the integer, floating,
  // fixed-point and octet types within range, between char and wchar, and between strings and wide strings.
  Boolean coerce(Any& destination) const;

 private:
  friend class ZORV::AnyAccess;

  ZORV::AnyState& state() const;

  TypeCode_ptr tc_;
  // The coders, checker, buffer and extracted values; made on first need.
  mutable ZORV::AnyState* state_ = nullptr;
};

using Any_var = TVarVar<Any>;
using Any_out = TVarOut<Any>;
}  // namespace CORBA

// An exception stores itself through its _encode_any, under its own class's TypeCode; the ORB's own user exceptions,
// which have no wire form, raise CORBA::MARSHAL. The pointer form deletes the exception afterwards.
void operator<<=(CORBA::Any& any, const CORBA::Exception& exception);
void operator<<=(CORBA::Any& any, CORBA::Exception* exception);
