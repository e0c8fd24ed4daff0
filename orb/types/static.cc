/*
 * Marshals values through one stateless type object per C++ type, reached by the _stc_ and
 * _stcseq_ pointers: basic types, strings, anys and TypeCodes, and sequences of basic types,
 * strings and anys. StaticAny pairs such an object with an untyped pointer to a value and
 * remembers whether it must free it. Its operations go to the type object, which casts the pointer
 * back, so type and value must match. Octet sequences can also pass through a message without
 * being copied.
 */
#include <zorv/base/assert.h>
#include <zorv/cdr/buffer.h>
#include <zorv/cdr/codec.h>
#include <zorv/mapping/sequence.h>
#include <zorv/mapping/string.h>
#include <zorv/types/any.h>
#include <zorv/types/static.h>
#include <zorv/types/typecode.h>

#include "types/static_info.h"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace CORBA {

// The general way to copy, for types whose created storage can simply be assigned to. Types that
// can copy-construct their value override it.
StaticValueType StaticTypeInfo::copy(const void* v) const {
  StaticValueType fresh = create();
  assign(fresh, v);
  return fresh;
}

// Does nothing by default. The types whose storage is a pointer or reference slot override it to
// drop what the slot holds and leave it nil.
void StaticTypeInfo::release(StaticValueType) const {}

void StaticTypeInfo::marshal_each(DataEncoder& enc, StaticValueType first, ULong n, std::size_t size) const {
  auto* at = static_cast<char*>(first);
  // Elements lie size octets apart: with a size of 8, element 2 starts 16 octets after the first.
  ZORV::put_each(enc, n, [&](ULong i) { marshal(enc, at + i * size); });
}

Boolean StaticTypeInfo::demarshal_each(DataDecoder& dec, StaticValueType first, ULong n, std::size_t size) const {
  auto* at = static_cast<char*>(first);
  for (ULong i = 0; i < n; ++i) {
    // Stops at the first failure. Elements before it keep their new values, so the caller must
    // treat the whole array as partly filled.
    if (!demarshal(dec, at + i * size)) return FALSE;
  }
  return TRUE;
}

TypeCode_ptr StaticTypeInfo::typecode() { return nullptr; }

// The copy owns its value even when the source only borrows one, because the value was made here.
// A source without a value yields a copy without one.
StaticAny::StaticAny(const StaticAny& other)
    : type_(other.type_), value_(other.value_ ? other.type_->copy(other.value_) : nullptr), owns_(TRUE) {}

StaticAny& StaticAny::operator=(const StaticAny& other) {
  if (this == &other) return *this;
  // Both sides need the very same type object, since the assignment below casts both pointers to
  // one C++ type.
  ZORV_ASSERT(type_ == other.type_);
  if (value_) {
    if (other.value_) {
      // Assigned in place, so value_ keeps its address. When the value is borrowed, the caller's
      // own variable receives the new contents.
      type_->assign(value_, other.value_);
    } else {
      // The source has no value, but the storage here may be borrowed and cannot just be dropped.
      // It is reset to the contents of a newly created value instead.
      StaticValueType fresh = type_->create();
      type_->assign(value_, fresh);
      type_->free(fresh);
    }
  } else if (other.value_) {
    value_ = type_->copy(other.value_);
    owns_ = TRUE;
  }
  return *this;
}

StaticAny::~StaticAny() {
  if (owns_ && value_) type_->free(value_);
}

void StaticAny::value(StaticTypeInfo* type, const void* value, Boolean owns) {
  // The old value has to be freed through its own type, so this comes before type_ is replaced.
  // The new value must not be the one owned here, which is gone after this line.
  if (owns_ && value_) type_->free(value_);
  type_ = type;
  value_ = const_cast<void*>(value);
  // When owns is false, the caller has to keep the value alive for as long as this object uses it.
  owns_ = owns;
}

// Empties the value but keeps its storage and its owner, so it can be filled again.
void StaticAny::release() {
  if (value_) type_->release(value_);
}

void StaticAny::make_value() {
  if (!value_) {
    value_ = type_->create();
    // A value made on demand has no other owner, whatever the flag said before.
    owns_ = TRUE;
  }
}

Boolean StaticAny::marshal(DataEncoder& enc) {
  // Without a value, the type's default is sent. For void, create returns null again, which its
  // marshaller accepts because it writes nothing.
  make_value();
  type_->marshal(enc, value_);
  // The marshallers return nothing; a failure is recorded in the encoder and asked for once at the
  // end.
  return !enc.failed();
}

Boolean StaticAny::demarshal(DataDecoder& dec) {
  make_value();
  // A failed read can leave the value partly changed; it stays here and is freed as usual if
  // owned.
  return type_->demarshal(dec, value_);
}

}  // namespace CORBA

namespace {

using CORBA::Boolean;
using CORBA::DataDecoder;
using CORBA::DataEncoder;
using CORBA::StaticValueType;
using CORBA::TypeCode_ptr;
using ZORV::Forever;
using ZORV::HolderSequenceInfo;
using ZORV::sequence_typecode;

// The marshaller of a value held by value; Op names the type's coder operations and TypeCode.
template <class Op>
class ScalarInfo : public CORBA::StaticTypeInfo {
  using T = typename Op::Type;

 public:
  constexpr ScalarInfo() = default;
  // The parentheses value-initialise, so a created number starts at zero rather than with whatever
  // the memory held.
  StaticValueType create() const override { return new T(); }
  StaticValueType copy(const void* v) const override { return new T(*static_cast<const T*>(v)); }
  void assign(StaticValueType dst, const void* src) const override {
    *static_cast<T*>(dst) = *static_cast<const T*>(src);
  }
  void free(StaticValueType v) const override { delete static_cast<T*>(v); }
  Boolean demarshal(DataDecoder& dec, StaticValueType v) const override { return Op::get(dec, *static_cast<T*>(v)); }
  void marshal(DataEncoder& enc, StaticValueType v) const override { Op::put(enc, *static_cast<T*>(v)); }
  TypeCode_ptr typecode() override { return Op::tc(); }
};

// Void has no storage: null stands for its value, and reading or writing it moves no octets. Code
// that handles typed values can thus treat void like the rest.
class VoidInfo : public CORBA::StaticTypeInfo {
 public:
  constexpr VoidInfo() = default;
  StaticValueType create() const override { return nullptr; }
  StaticValueType copy(const void*) const override { return nullptr; }
  void assign(StaticValueType, const void*) const override {}
  void free(StaticValueType) const override {}
  Boolean demarshal(DataDecoder&, StaticValueType) const override { return TRUE; }
  void marshal(DataEncoder&, StaticValueType) const override {}
  TypeCode_ptr typecode() override { return CORBA::_tc_void; }
};

// Strings: the storage is one pointer, nil when created; nil is written as the empty string.
class StringInfo : public CORBA::StaticTypeInfo {
 public:
  constexpr StringInfo() = default;
  StaticValueType create() const override { return new char*(nullptr); }
  void assign(StaticValueType dst, const void* src) const override {
    char*& slot = *static_cast<char**>(dst);
    // Duplicated before the old string is freed, so that assigning a slot to itself does not read
    // freed memory.
    char* fresh = CORBA::string_dup(*static_cast<char* const*>(src));
    CORBA::string_free(slot);
    slot = fresh;
  }
  void free(StaticValueType v) const override {
    // Deleting null is harmless, but reading the slot through a null pointer is not, hence the
    // test.
    if (!v) return;
    CORBA::string_free(*static_cast<char**>(v));
    delete static_cast<char**>(v);
  }
  void release(StaticValueType v) const override {
    char*& slot = *static_cast<char**>(v);
    CORBA::string_free(slot);
    slot = nullptr;
  }
  Boolean demarshal(DataDecoder& dec, StaticValueType v) const override {
    char*& slot = *static_cast<char**>(v);
    // Read into a local first: when the read fails, the slot keeps its old string.
    char* s = nullptr;
    if (!dec.get_string(s)) return FALSE;
    CORBA::string_free(slot);
    slot = s;
    return TRUE;
  }
  void marshal(DataEncoder& enc, StaticValueType v) const override {
    const char* s = *static_cast<char* const*>(v);
    enc.put_string(s ? s : "");
  }
  TypeCode_ptr typecode() override { return CORBA::_tc_string; }
};

// Follows the slot scheme of StringInfo with the wide string functions: assignment duplicates
// before it frees, and a failed read leaves the old string in place.
class WStringInfo : public CORBA::StaticTypeInfo {
 public:
  constexpr WStringInfo() = default;
  StaticValueType create() const override { return new CORBA::WChar*(nullptr); }
  void assign(StaticValueType dst, const void* src) const override {
    CORBA::WChar*& slot = *static_cast<CORBA::WChar**>(dst);
    CORBA::WChar* fresh = CORBA::wstring_dup(*static_cast<CORBA::WChar* const*>(src));
    CORBA::wstring_free(slot);
    slot = fresh;
  }
  void free(StaticValueType v) const override {
    if (!v) return;
    CORBA::wstring_free(*static_cast<CORBA::WChar**>(v));
    delete static_cast<CORBA::WChar**>(v);
  }
  void release(StaticValueType v) const override {
    CORBA::WChar*& slot = *static_cast<CORBA::WChar**>(v);
    CORBA::wstring_free(slot);
    slot = nullptr;
  }
  Boolean demarshal(DataDecoder& dec, StaticValueType v) const override {
    CORBA::WChar*& slot = *static_cast<CORBA::WChar**>(v);
    CORBA::WChar* s = nullptr;
    if (!dec.get_wstring(s)) return FALSE;
    CORBA::wstring_free(slot);
    slot = s;
    return TRUE;
  }
  void marshal(DataEncoder& enc, StaticValueType v) const override {
    const CORBA::WChar* s = *static_cast<CORBA::WChar* const*>(v);
    enc.put_wstring(s ? s : L"");
  }
  TypeCode_ptr typecode() override { return CORBA::_tc_wstring; }
};

// The storage is the Any itself rather than a pointer to one, so its own constructors and
// assignment do the copying.
class AnyInfo : public CORBA::StaticTypeInfo {
 public:
  constexpr AnyInfo() = default;
  StaticValueType create() const override { return new CORBA::Any; }
  StaticValueType copy(const void* v) const override { return new CORBA::Any(*static_cast<const CORBA::Any*>(v)); }
  void assign(StaticValueType dst, const void* src) const override {
    *static_cast<CORBA::Any*>(dst) = *static_cast<const CORBA::Any*>(src);
  }
  void free(StaticValueType v) const override { delete static_cast<CORBA::Any*>(v); }
  Boolean demarshal(DataDecoder& dec, StaticValueType v) const override {
    return dec.get_any(*static_cast<CORBA::Any*>(v));
  }
  void marshal(DataEncoder& enc, StaticValueType v) const override { enc.put_any(*static_cast<CORBA::Any*>(v)); }
  TypeCode_ptr typecode() override { return CORBA::_tc_any; }
};

// TypeCodes: the storage is one reference; a decode fills a new TypeCode that the value keeps even when it fails.
class TypeCodeInfo : public CORBA::StaticTypeInfo {
 public:
  constexpr TypeCodeInfo() = default;
  StaticValueType create() const override { return new TypeCode_ptr(nullptr); }
  void assign(StaticValueType dst, const void* src) const override {
    TypeCode_ptr& slot = *static_cast<TypeCode_ptr*>(dst);
    // Taken before the old reference is released, because both slots may hold the same TypeCode.
    TypeCode_ptr fresh = CORBA::TypeCode::_duplicate(*static_cast<const TypeCode_ptr*>(src));
    CORBA::release(slot);
    slot = fresh;
  }
  void free(StaticValueType v) const override {
    if (!v) return;
    CORBA::release(*static_cast<TypeCode_ptr*>(v));
    delete static_cast<TypeCode_ptr*>(v);
  }
  void release(StaticValueType v) const override {
    TypeCode_ptr& slot = *static_cast<TypeCode_ptr*>(v);
    CORBA::release(slot);
    slot = nullptr;
  }
  Boolean demarshal(DataDecoder& dec, StaticValueType v) const override {
    TypeCode_ptr& slot = *static_cast<TypeCode_ptr*>(v);
    CORBA::release(slot);
    // get_typecode fills an existing object, so a tk_null TypeCode is made for it. The old one may
    // be shared and is therefore not overwritten.
    slot = CORBA::TypeCode::create_basic_tc(CORBA::tk_null);
    return dec.get_typecode(*slot);
  }
  void marshal(DataEncoder& enc, StaticValueType v) const override {
    TypeCode_ptr tc = *static_cast<TypeCode_ptr*>(v);
    if (tc) {
      enc.put_typecode(*tc);
    } else {
      // A nil reference is sent as a tk_null TypeCode. TypeCodes are counted, so the deleter
      // releases the reference instead of deleting the object, also when the write throws.
      std::unique_ptr<CORBA::TypeCode, void (*)(TypeCode_ptr)> null(CORBA::TypeCode::create_basic_tc(CORBA::tk_null),
                                                                    [](TypeCode_ptr t) { CORBA::release(t); });
      enc.put_typecode(*null);
    }
  }
  TypeCode_ptr typecode() override { return CORBA::_tc_TypeCode; }
};

// A sequence of a basic type, moved as one block by the coder's array operations.
template <class Op>
class BlockSequenceInfo : public CORBA::StaticTypeInfo {
  using Seq = typename Op::Sequence;

 public:
  constexpr BlockSequenceInfo() = default;
  StaticValueType create() const override { return new Seq; }
  StaticValueType copy(const void* v) const override { return new Seq(*static_cast<const Seq*>(v)); }
  void assign(StaticValueType dst, const void* src) const override {
    *static_cast<Seq*>(dst) = *static_cast<const Seq*>(src);
  }
  void free(StaticValueType v) const override { delete static_cast<Seq*>(v); }
  Boolean demarshal(DataDecoder& dec, StaticValueType v) const override {
    Seq& seq = *static_cast<Seq*>(v);
    CORBA::ULong n = 0;
    // The count is whatever the peer sent, hence the 64-bit product in the check that follows. A
    // count of 1073741824 longs at 4 octets makes 4294967296, which would wrap to 0 in 32 bits and
    // pass.
    if (!dec.seq_begin(n)) return FALSE;
    // Nothing is allocated for elements whose octets have not arrived.
    if (std::uint64_t{n} * Op::wire_size > dec.buffer()->length()) return FALSE;
    // Octets need no conversion, so the sequence can take over the decoder's block instead of
    // copying it. A null block means that this is not possible here, and the general path below
    // reads the elements.
    if constexpr (std::is_same_v<Seq, SequenceTmpl<CORBA::Octet, ZORV_TID_OCTET>>) {
      if (const DataDecoder::HandedOver taken = dec.take_octets_block(n); taken.block != nullptr) {
        seq._adopt_block(taken.block, taken.size, taken.offset, n);
        return dec.seq_end();
      }
    }
    // The elements are read straight over memory left unwritten, which a failed read must not leave behind.
    seq._length_for_overwrite(n);
    // With no elements there is nothing to read, and the sequence may have no buffer at all.
    if (n > 0 && !Op::gets(dec, seq.get_buffer(), n)) {
      seq.length(0);
      return FALSE;
    }
    return dec.seq_end();
  }
  void marshal(DataEncoder& enc, StaticValueType v) const override {
    Seq& seq = *static_cast<Seq*>(v);
    const CORBA::ULong n = seq.length();
    if constexpr (std::is_same_v<Seq, SequenceTmpl<CORBA::Octet, ZORV_TID_OCTET>>) {
      // When the answer is false nothing has been written yet, so the whole sequence, count
      // included, is written below.
      if (refer_octets(enc, seq)) return;
    }
    enc.seq_begin(n);
    if (n > 0) Op::puts(enc, seq.get_buffer(), n);
    enc.seq_end();
  }
  TypeCode_ptr typecode() override { return sequence_typecode<Op::tc>(); }

 private:
  // A long sequence of octets goes out from where it lies when the message allows it: from the value's memory,
  // or, when the message outlives the value, from its block taken over.
  static bool refer_octets(DataEncoder& enc, Seq& seq) {
    // Read first, because _give_block may leave the sequence without its octets.
    const CORBA::ULong n = seq.length();
    switch (enc.reference_for(n)) {
      case CORBA::Buffer::Reference::none:
        return false;
      case CORBA::Buffer::Reference::lent:
        enc.seq_begin(n);
        // The buffer refers to the sequence's own memory, which must stay in place and unchanged
        // while the message uses it.
        enc.buffer()->refer(seq.get_buffer(), n);
        break;
      case CORBA::Buffer::Reference::given: {
        const auto given = seq._give_block();
        // Tested before seq_begin: once the count is written, the caller could no longer fall back
        // to copying.
        if (given.block == nullptr) return false;
        enc.seq_begin(n);
        enc.buffer()->refer_block(given.block, given.size, given.offset, n);
        break;
      }
    }
    enc.seq_end();
    return true;
  }
};

// How a sequence element is handed to its marshaller: to be read as it is, or to be filled anew.
struct StringSlot {
  // inout() leaves the string in place, which is what a marshaller needs in order to read it.
  static void* read(CORBA::String_var& s) { return &s.inout(); }
  // out() frees the old string and leaves the pointer nil, so the demarshaller starts from an
  // empty slot.
  static void* fill(CORBA::String_var& s) { return &s.out(); }
  static TypeCode_ptr tc() { return CORBA::_tc_string; }
};
struct WStringSlot {
  static void* read(CORBA::WString_var& s) { return &s.inout(); }
  static void* fill(CORBA::WString_var& s) { return &s.out(); }
  static TypeCode_ptr tc() { return CORBA::_tc_wstring; }
};
// The element is the Any itself, with no pointer slot to clear first, so reading and filling use
// the same address.
struct AnySlot {
  static void* read(CORBA::Any& a) { return &a; }
  static void* fill(CORBA::Any& a) { return &a; }
  static TypeCode_ptr tc() { return CORBA::_tc_any; }
};

// The coder operations and TypeCode of each basic type: name, C++ type, sequence tag, least wire size of one
// element in a sequence.
#define ZORV_BASIC_TYPES(X)                          \
  X(short, CORBA::Short, ZORV_TID_DEF, 2)            \
  X(long, CORBA::Long, ZORV_TID_DEF, 4)              \
  X(longlong, CORBA::LongLong, ZORV_TID_DEF, 8)      \
  X(ushort, CORBA::UShort, ZORV_TID_DEF, 2)          \
  X(ulong, CORBA::ULong, ZORV_TID_DEF, 4)            \
  X(ulonglong, CORBA::ULongLong, ZORV_TID_DEF, 8)    \
  X(float, CORBA::Float, ZORV_TID_DEF, 4)            \
  X(double, CORBA::Double, ZORV_TID_DEF, 8)          \
  X(longdouble, CORBA::LongDouble, ZORV_TID_DEF, 16) \
  X(char, CORBA::Char, ZORV_TID_CHAR, 1)             \
  X(wchar, CORBA::WChar, ZORV_TID_WCHAR, 2)          \
  X(octet, CORBA::Octet, ZORV_TID_OCTET, 1)          \
  X(boolean, CORBA::Boolean, ZORV_TID_BOOL, 1)

// Pastes each list name into the coder's method names: short gives put_short, get_short,
// put_shorts, get_shorts and _tc_short. A new entry in the list therefore needs coder methods and
// a TypeCode of exactly those names.
#define ZORV_BASIC_OP(name, type, tid, size)                                                           \
  struct Op_##name {                                                                                   \
    using Type = type;                                                                                 \
    using Sequence = SequenceTmpl<type, tid>;                                                          \
    static constexpr CORBA::ULong wire_size = size;                                                    \
    static void put(DataEncoder& enc, const Type& v) { enc.put_##name(v); }                            \
    static Boolean get(DataDecoder& dec, Type& v) { return dec.get_##name(v); }                        \
    static void puts(DataEncoder& enc, const Type* p, CORBA::ULong n) { enc.put_##name##s(p, n); }     \
    static Boolean gets(DataDecoder& dec, Type* p, CORBA::ULong n) { return dec.get_##name##s(p, n); } \
    static TypeCode_ptr tc() { return CORBA::_tc_##name; }                                             \
  };
ZORV_BASIC_TYPES(ZORV_BASIC_OP)
#undef ZORV_BASIC_OP

constinit Forever<VoidInfo> stc_void;
constinit Forever<StringInfo> stc_string;
constinit Forever<WStringInfo> stc_wstring;
constinit Forever<AnyInfo> stc_any;
constinit Forever<TypeCodeInfo> stc_typecode;
// Makes two type objects for each list entry: long, for instance, gives stc_long for a single
// value and stcseq_long for a sequence.
#define ZORV_BASIC_INSTANCES(name, type, tid, size)    \
  constinit Forever<ScalarInfo<Op_##name>> stc_##name; \
  constinit Forever<BlockSequenceInfo<Op_##name>> stcseq_##name;
ZORV_BASIC_TYPES(ZORV_BASIC_INSTANCES)
#undef ZORV_BASIC_INSTANCES

}  // namespace

namespace CORBA {

// These pointers are set by constant initialisation, before dynamic initialisers run. Static
// objects in other source files can thus use them whatever the order of their construction.
constinit StaticTypeInfo* _stc_void = &stc_void.value;
constinit StaticTypeInfo* _stc_string = &stc_string.value;
constinit StaticTypeInfo* _stc_wstring = &stc_wstring.value;
constinit StaticTypeInfo* _stc_any = &stc_any.value;
constinit StaticTypeInfo* _stc_TypeCode = &stc_typecode.value;
#define ZORV_BASIC_POINTERS(name, type, tid, size)           \
  constinit StaticTypeInfo* _stc_##name = &stc_##name.value; \
  constinit StaticTypeInfo* _stcseq_##name = &stcseq_##name.value;
ZORV_BASIC_TYPES(ZORV_BASIC_POINTERS)
#undef ZORV_BASIC_POINTERS

}  // namespace CORBA

namespace {

// The last template argument is the address of the _stc_ pointer. Its value could not be used,
// since a variable that may change is not a constant expression.
constinit Forever<HolderSequenceInfo<SequenceTmpl<CORBA::String_var, ZORV_TID_DEF>, StringSlot, &CORBA::_stc_string>>
    stcseq_string;
constinit Forever<HolderSequenceInfo<SequenceTmpl<CORBA::WString_var, ZORV_TID_DEF>, WStringSlot, &CORBA::_stc_wstring>>
    stcseq_wstring;
constinit Forever<HolderSequenceInfo<SequenceTmpl<CORBA::Any, ZORV_TID_DEF>, AnySlot, &CORBA::_stc_any>> stcseq_any;

}  // namespace

namespace CORBA {

constinit StaticTypeInfo* _stcseq_string = &stcseq_string.value;
constinit StaticTypeInfo* _stcseq_wstring = &stcseq_wstring.value;
constinit StaticTypeInfo* _stcseq_any = &stcseq_any.value;

}  // namespace CORBA

namespace ZORV {

// Makes room ahead for count values, judging by one of size octets. A size of 20 and a count of
// 100 ask for (20 + 7) * 100 = 2700 octets, while a size of 1000 and a count of 10000 would give
// 10070000 and are cut to the bound of 1048576.
void reserve_like(CORBA::Buffer& buf, CORBA::ULong size, CORBA::ULong count) {
  // Beyond this the estimate may be far off, and doubling costs little beside the octets themselves.
  constexpr std::uint64_t bound = std::uint64_t{1} << 20;
  // The first value's padding need not be the others': each may take up to 7 octets more to align.
  constexpr std::uint64_t most_padding = 7;
  // A buffer over memory that it does not own is left as it is; reserving only saves later growth.
  if (!buf.owns_memory()) return;
  // Never more than the buffer may hold, so that making room fails nothing that the writes themselves would not.
  const std::uint64_t left = CORBA::Buffer::max_capacity - buf.wpos();
  // The smallest of the three is at most 1048576, so the cast back to ULong loses nothing.
  buf.resize(static_cast<CORBA::ULong>(std::min({(std::uint64_t{size} + most_padding) * count, bound, left})));
}

}  // namespace ZORV
