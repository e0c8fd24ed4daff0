// The CDR form of TypeCodes. Decoding reads a stranger's bytes: it answers FALSE for anything that is not a whole,
// well-formed TypeCode, and its time and memory stay proportional to the input.
#include "types/typecode_access.h"

#include <zorv/cdr/buffer.h>
#include <zorv/cdr/codec.h>
#include <zorv/mapping/string.h>

#include <algorithm>
#include <limits>
#include <map>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace ZORV {

using CORBA::TypeCode;

// The TypeCodes that enclose the one being written, with the positions of their kinds.
class TypeCodeEncoding {
 public:
  std::map<const TypeCode*, CORBA::ULong> open;
};

// What one outermost decode has read: the position of each TypeCode's kind, its depth, and the TypeCode once done.
class TypeCodeDecoding {
 public:
  // Copies of earlier TypeCodes (indirections to them) may make this many nodes in all.
  static constexpr long max_copied_nodes = 65536;

  struct Entry {
    CORBA::ULong depth;
    CORBA::TypeCode_var done;  // nil while still being read
  };
  std::map<CORBA::ULong, Entry> entries;
  // The TypeCodes still being read: the only ones a placeholder in a copy may go on standing for.
  std::unordered_set<const TypeCode*> reading;
  long budget = max_copied_nodes;
};

namespace {

using CORBA::Boolean;
using CORBA::DataDecoder;
using CORBA::DataEncoder;
using CORBA::Long;
using CORBA::TCKind;
using CORBA::ULong;
using CORBA::ULongLong;
using Access = TypeCodeAccess;
using Member = TypeCodeAccess::Member;

bool has_encapsulation(TCKind kind) {
  switch (kind) {
    case CORBA::tk_objref:
    case CORBA::tk_native:
    case CORBA::tk_abstract_interface:
    case CORBA::tk_local_interface:
    case CORBA::tk_struct:
    case CORBA::tk_except:
    case CORBA::tk_union:
    case CORBA::tk_enum:
    case CORBA::tk_sequence:
    case CORBA::tk_array:
    case CORBA::tk_alias:
    case CORBA::tk_value:
    case CORBA::tk_value_box:
      return true;
    default:
      return false;
  }
}

bool has_id(TCKind kind) { return has_encapsulation(kind) && kind != CORBA::tk_sequence && kind != CORBA::tk_array; }

// Labels travel as values of the unaliased discriminator type.
void put_label(DataEncoder& e, const TypeCode& disc, ULongLong value) {
  switch (Access::kind(disc)) {
    case CORBA::tk_short:
      e.put_short(static_cast<CORBA::Short>(value));
      break;
    case CORBA::tk_ushort:
      e.put_ushort(static_cast<CORBA::UShort>(value));
      break;
    case CORBA::tk_long:
      e.put_long(static_cast<Long>(value));
      break;
    case CORBA::tk_ulong:
      e.put_ulong(static_cast<ULong>(value));
      break;
    case CORBA::tk_longlong:
      e.put_longlong(static_cast<CORBA::LongLong>(value));
      break;
    case CORBA::tk_ulonglong:
      e.put_ulonglong(value);
      break;
    case CORBA::tk_char:
      e.put_char(static_cast<CORBA::Char>(value));
      break;
    case CORBA::tk_wchar:
      e.put_wchar(static_cast<CORBA::WChar>(value));
      break;
    case CORBA::tk_boolean:
      e.put_boolean(static_cast<Boolean>(value));
      break;
    case CORBA::tk_octet:
      e.put_octet(static_cast<CORBA::Octet>(value));
      break;
    case CORBA::tk_enum:
      e.enumeration(static_cast<ULong>(value));
      break;
    default:
      e.fail();
      break;
  }
}

bool get_label(DataDecoder& d, const TypeCode& disc, ULongLong& value) {
  auto widen = [&value](auto v) {
    // Signed kinds sign-extend, the others zero-extend: the form create_union_tc takes.
    value = static_cast<ULongLong>(static_cast<CORBA::LongLong>(v));
    return true;
  };
  auto widen_unsigned = [&value](auto v) {
    value = static_cast<ULongLong>(v);
    return true;
  };
  switch (Access::kind(disc)) {
    case CORBA::tk_short: {
      CORBA::Short v;
      return d.get_short(v) && widen(v);
    }
    case CORBA::tk_long: {
      Long v;
      return d.get_long(v) && widen(v);
    }
    case CORBA::tk_longlong: {
      CORBA::LongLong v;
      return d.get_longlong(v) && widen(v);
    }
    case CORBA::tk_ushort: {
      CORBA::UShort v;
      return d.get_ushort(v) && widen_unsigned(v);
    }
    case CORBA::tk_ulong: {
      ULong v;
      return d.get_ulong(v) && widen_unsigned(v);
    }
    case CORBA::tk_ulonglong: {
      ULongLong v;
      return d.get_ulonglong(v) && widen_unsigned(v);
    }
    case CORBA::tk_char: {
      CORBA::Char v;
      return d.get_char(v) && widen_unsigned(static_cast<unsigned char>(v));
    }
    case CORBA::tk_wchar: {
      CORBA::WChar v;
      return d.get_wchar(v) && widen_unsigned(static_cast<ULong>(v));
    }
    case CORBA::tk_boolean: {
      Boolean v;
      return d.get_boolean(v) && widen_unsigned(v);
    }
    case CORBA::tk_octet: {
      CORBA::Octet v;
      return d.get_octet(v) && widen_unsigned(v);
    }
    case CORBA::tk_enum: {
      ULong v;
      return d.enumeration(v) && v < Access::members(disc).size() && widen_unsigned(v);
    }
    default:
      return false;
  }
}

}  // namespace

// Reaches into the fields for encoding and decoding.
class TypeCodeCdr {
 public:
  static void encode(const TypeCode& tc, DataEncoder& e, TypeCodeEncoding& enc);
  static bool decode(TypeCode& tc, DataDecoder& d, TypeCodeDecoding& dec, ULong depth);
  static bool well_formed(const TypeCode& root);

 private:
  class Params;

  static void encode_indirection(const TypeCode& tc, DataEncoder& e, TypeCodeEncoding& enc);
  static void encode_params(const TypeCode& tc, DataEncoder& e, TypeCodeEncoding& enc);
  static void encode_union(const TypeCode& tc, DataEncoder& e, TypeCodeEncoding& enc);
  static void encode_value(const TypeCode& tc, DataEncoder& e, TypeCodeEncoding& enc);
  static void encode_type(const TypeCode* type, DataEncoder& e, TypeCodeEncoding& enc);
  static bool decode_params(TypeCode& tc, DataDecoder& d, TypeCodeDecoding& dec, ULong depth);
  static bool decode_indirection(TypeCode& tc, DataDecoder& d, TypeCodeDecoding& dec, ULong depth);
  static TypeCode* decode_child(DataDecoder& d, TypeCodeDecoding& dec, ULong depth);
};

// A placeholder is written as an indirection to the enclosing TypeCode it stands for, or, when that one is not
// being written around it, as a copy of its target.
void TypeCodeCdr::encode_indirection(const TypeCode& tc, DataEncoder& e, TypeCodeEncoding& enc) {
  const TypeCode* target = Access::target(tc);
  if (!target) {
    e.fail();
    return;
  }
  auto open = enc.open.find(target);
  if (open == enc.open.end()) {
    encode(*target, e, enc);
    return;
  }
  e.enumeration(static_cast<ULong>(CORBA::recursion_placeholder_kind));
  auto here = static_cast<long long>(e.buffer()->wpos());
  e.put_long(static_cast<Long>(static_cast<long long>(open->second) - here));
}

void TypeCodeCdr::encode_type(const TypeCode* type, DataEncoder& e, TypeCodeEncoding& enc) {
  if (type)
    encode(*type, e, enc);
  else
    e.fail();  // made by create_basic_tc without its parts
}

void TypeCodeCdr::encode_union(const TypeCode& tc, DataEncoder& e, TypeCodeEncoding& enc) {
  const auto& members = Access::members(tc);
  const TypeCode* disc = Access::discriminator(tc);
  encode_type(disc, e, enc);
  e.put_long(Access::default_index(tc));
  e.put_ulong(static_cast<ULong>(members.size()));
  const TypeCode* unaliased = disc ? Access::strip_aliases(disc) : nullptr;
  for (const auto& m : members) {
    // The default member's label is written as the discriminator's zero value, which it holds.
    if (unaliased)
      put_label(e, *unaliased, m.label.value);
    else
      e.fail();
    e.put_string(m.name.c_str());
    encode_type(m.type, e, enc);
  }
}

void TypeCodeCdr::encode_value(const TypeCode& tc, DataEncoder& e, TypeCodeEncoding& enc) {
  const auto& members = Access::members(tc);
  e.put_short(Access::modifier(tc));
  if (const TypeCode* base = Access::content(tc))
    encode(*base, e, enc);
  else
    e.enumeration(CORBA::tk_null);
  e.put_ulong(static_cast<ULong>(members.size()));
  for (const auto& m : members) {
    e.put_string(m.name.c_str());
    encode_type(m.type, e, enc);
    e.put_short(m.visibility);
  }
}

// The parameters of a kind that has an encapsulation, inside it.
void TypeCodeCdr::encode_params(const TypeCode& tc, DataEncoder& e, TypeCodeEncoding& enc) {
  const TCKind kind = Access::kind(tc);
  if (has_id(kind)) {
    e.put_string(Access::id(tc).c_str());
    e.put_string(Access::name(tc).c_str());
  }
  const auto& members = Access::members(tc);
  switch (kind) {
    case CORBA::tk_struct:
    case CORBA::tk_except:
      e.put_ulong(static_cast<ULong>(members.size()));
      for (const auto& m : members) {
        e.put_string(m.name.c_str());
        encode_type(m.type, e, enc);
      }
      break;
    case CORBA::tk_union:
      encode_union(tc, e, enc);
      break;
    case CORBA::tk_enum:
      e.put_ulong(static_cast<ULong>(members.size()));
      for (const auto& m : members) e.put_string(m.name.c_str());
      break;
    case CORBA::tk_sequence:
    case CORBA::tk_array:
      encode_type(Access::content(tc), e, enc);
      e.put_ulong(Access::length(tc));
      break;
    case CORBA::tk_alias:
    case CORBA::tk_value_box:
      encode_type(Access::content(tc), e, enc);
      break;
    case CORBA::tk_value:
      encode_value(tc, e, enc);
      break;
    default:
      break;
  }
}

void TypeCodeCdr::encode(const TypeCode& tc, DataEncoder& e, TypeCodeEncoding& enc) {
  const TCKind kind = Access::kind(tc);
  if (kind == CORBA::recursion_placeholder_kind) {
    encode_indirection(tc, e, enc);
    return;
  }
  if (kind < CORBA::recursion_placeholder_kind || kind > CORBA::tk_local_interface) {
    e.fail();
    return;
  }
  e.enumeration(static_cast<ULong>(kind));
  auto entered = enc.open.emplace(&tc, e.buffer()->wpos() - 4);
  switch (kind) {
    case CORBA::tk_string:
    case CORBA::tk_wstring:
      e.put_ulong(Access::length(tc));
      break;
    case CORBA::tk_fixed:
      e.put_ushort(Access::digits(tc));
      e.put_short(Access::scale(tc));
      break;
    default:
      break;
  }
  if (has_encapsulation(kind)) {
    DataEncoder::EncapsState state;
    e.encaps_begin(state);
    encode_params(tc, e, enc);
    e.encaps_end(state);
  }
  if (entered.second) enc.open.erase(entered.first);
}

TypeCode* TypeCodeCdr::decode_child(DataDecoder& d, TypeCodeDecoding& dec, ULong depth) {
  auto* child = new TypeCode;
  if (!decode(*child, d, dec, depth)) {
    CORBA::release(child);
    return nullptr;
  }
  return child;
}

bool TypeCodeCdr::decode(TypeCode& tc, DataDecoder& d, TypeCodeDecoding& dec, ULong depth) {
  Access::free(tc);
  Access::id(tc).clear();
  Access::name(tc).clear();
  Access::length(tc) = 0;
  Access::digits(tc) = 0;
  Access::scale(tc) = 0;
  Access::modifier(tc) = CORBA::VM_NONE;
  Access::default_index(tc) = -1;
  Access::recursion_depth(tc) = -1;
  DataDecoder::DepthGuard guard(d);
  ULong raw_kind;
  if (!guard || !d.enumeration(raw_kind)) return false;
  auto kind = static_cast<TCKind>(static_cast<Long>(raw_kind));
  if (kind < CORBA::recursion_placeholder_kind || kind > CORBA::tk_local_interface) return false;
  ULong position = d.buffer()->rpos() - 4;
  auto entered = dec.entries.emplace(position, TypeCodeDecoding::Entry{depth, nullptr});
  if (!entered.second) return false;
  Access::kind(tc) = kind;

  bool ok;
  if (kind == CORBA::recursion_placeholder_kind) {
    ok = decode_indirection(tc, d, dec, depth);
  } else {
    dec.reading.insert(&tc);
    ok = decode_params(tc, d, dec, depth);
    dec.reading.erase(&tc);
  }
  if (!ok) {
    Access::free(tc);
    return false;
  }
  entered.first->second.done = CORBA::TypeCode::_duplicate(&tc);
  return true;
}

bool keep_reading_target(const TypeCode* target, void* context) {
  return static_cast<TypeCodeDecoding*>(context)->reading.count(target) != 0;
}

bool TypeCodeCdr::decode_indirection(TypeCode& tc, DataDecoder& d, TypeCodeDecoding& dec, ULong depth) {
  auto offset_position = static_cast<long long>(d.buffer()->rpos());
  Long offset;
  if (!d.get_long(offset)) return false;
  long long target = offset_position + offset;
  if (std::string_view(d.type()) == "cdr") {
    long long base = d.buffer()->ralign_base() % 4;
    target = base + ((target - base + 3) & ~3LL);
  }
  if (target < 0 || target > static_cast<long long>(std::numeric_limits<ULong>::max())) return false;
  auto found = dec.entries.find(static_cast<ULong>(target));
  if (found == dec.entries.end()) return false;
  const TypeCodeDecoding::Entry& entry = found->second;
  if (!entry.done) {
    // An enclosing TypeCode still being read: this one stands for it.
    if (entry.depth >= depth) return false;
    Access::recursion_depth(tc) = static_cast<Long>(depth - entry.depth - 1);
    return true;
  }
  // An earlier TypeCode, finished: a copy of it takes this place.
  Access::kind(tc) = CORBA::tk_null;
  return Access::copy(tc, *entry.done, keep_reading_target, &dec, &dec.budget);
}

// Reads the parameters in one TypeCode's encapsulation, its kind already set. On failure the TypeCode may hold a
// part of them, for its caller to free.
class TypeCodeCdr::Params {
 public:
  Params(TypeCode& tc, DataDecoder& d, TypeCodeDecoding& dec, ULong depth) : tc_(tc), d_(d), dec_(dec), depth_(depth) {}

  bool read() {
    const TCKind kind = Access::kind(tc_);
    if (has_id(kind) && !(d_.get_string_stl(Access::id(tc_)) && d_.get_string_stl(Access::name(tc_)))) return false;
    switch (kind) {
      case CORBA::tk_struct:
      case CORBA::tk_except:
        return members(false);
      case CORBA::tk_union:
        return union_members();
      case CORBA::tk_enum:
        return enumerators();
      case CORBA::tk_sequence:
      case CORBA::tk_array:
        return child(Access::content(tc_), true) && d_.get_ulong(Access::length(tc_));
      case CORBA::tk_alias:
      case CORBA::tk_value_box:
        return child(Access::content(tc_), true);
      case CORBA::tk_value:
        return d_.get_short(Access::modifier(tc_)) && value_base() && members(true);
      default:
        return true;
    }
  }

 private:
  // A member type, content or base: connected to this TypeCode's placeholders when it is owned as one of its parts.
  bool child(TypeCode*& slot, bool connect) {
    slot = decode_child(d_, dec_, depth_ + 1);
    if (!slot) return false;
    if (connect) Access::adopt(tc_, slot);
    return true;
  }

  bool count(ULong& n) {
    // Every member takes at least four octets, so a count beyond the rest cannot be true.
    return d_.get_ulong(n) && n <= d_.buffer()->length() / 4;
  }

  // A struct's or exception's members, or with visibilities a value's.
  bool members(bool visibilities) {
    ULong n = 0;
    if (!count(n)) return false;
    for (ULong i = 0; i < n; ++i) {
      Member& m = Access::members(tc_).emplace_back();
      if (!d_.get_string_stl(m.name) || !child(m.type, true)) return false;
      if (visibilities && !d_.get_short(m.visibility)) return false;
    }
    return true;
  }

  bool enumerators() {
    ULong n = 0;
    if (!count(n)) return false;
    for (ULong i = 0; i < n; ++i) {
      if (!d_.get_string_stl(Access::members(tc_).emplace_back().name)) return false;
    }
    return true;
  }

  bool union_members() {
    Long default_index = -1;
    ULong n = 0;
    if (!child(Access::discriminator(tc_), false) || !d_.get_long(default_index) || !count(n)) return false;
    const TypeCode* disc = Access::strip_aliases(Access::discriminator(tc_));
    Access::default_index(tc_) = default_index;
    if (!is_discriminator(*disc) || default_index >= static_cast<Long>(std::min<ULong>(n, 0x7FFFFFFF))) return false;
    for (ULong i = 0; i < n; ++i) {
      Member& m = Access::members(tc_).emplace_back();
      if (!get_label(d_, *disc, m.label.value) || !d_.get_string_stl(m.name) || !child(m.type, true)) return false;
      if (static_cast<Long>(i) == default_index) m.label = UnionLabel{true, 0};
    }
    return true;
  }

  // A value's concrete base: a value TypeCode, or tk_null for none.
  bool value_base() {
    TypeCode* base = nullptr;
    if (!child(base, false)) return false;
    switch (Access::kind(*base)) {
      case CORBA::tk_null:
        CORBA::release(base);
        return true;
      case CORBA::tk_value:
        Access::content(tc_) = base;
        Access::adopt(tc_, base);
        return true;
      default:
        CORBA::release(base);
        return false;
    }
  }

  TypeCode& tc_;
  DataDecoder& d_;
  TypeCodeDecoding& dec_;
  ULong depth_;
};

bool TypeCodeCdr::decode_params(TypeCode& tc, DataDecoder& d, TypeCodeDecoding& dec, ULong depth) {
  TCKind kind = Access::kind(tc);
  switch (kind) {
    case CORBA::tk_string:
    case CORBA::tk_wstring:
      return d.get_ulong(Access::length(tc));
    case CORBA::tk_fixed:
      return d.get_ushort(Access::digits(tc)) && d.get_short(Access::scale(tc)) && Access::digits(tc) <= 31;
    default:
      if (!has_encapsulation(kind)) return true;
      break;
  }
  DataDecoder::EncapsState state;
  ULong length;
  if (!d.encaps_begin(state, length)) {
    d.encaps_end(state);
    return false;
  }
  CORBA::Buffer& buffer = *d.buffer();
  const ULong end = buffer.rpos() + length;
  bool ok = Params(tc, d, dec, depth).read();
  // The parameters must lie within the encapsulation; what follows them in it is skipped.
  ok = ok && buffer.rpos() <= end && buffer.rseek_beg(end);
  return d.encaps_end(state) && ok;
}

namespace {

bool breaks_recursion(TCKind kind) {
  return kind == CORBA::tk_sequence || kind == CORBA::tk_value || kind == CORBA::tk_value_box;
}

// Every placeholder must stand for a TypeCode that encloses it, with a sequence or value between (or the target
// being one): anything else describes no finite value, or leaves a pointer to a TypeCode outside the tree.
struct Validation {
  std::vector<const TypeCode*> path;
  std::vector<size_t> breakers;  // breakers[i]: sequences and values among path[0..i]
  std::unordered_map<const TypeCode*, size_t> where;

  bool visit(const TypeCode& tc) {
    TCKind kind = Access::kind(tc);
    if (kind == CORBA::recursion_placeholder_kind) {
      auto found = where.find(Access::target(tc));
      if (found == where.end()) return false;
      size_t i = found->second;
      return breakers.back() - (i ? breakers[i - 1] : 0) > 0;
    }
    if (!Access::holds_placeholder(tc)) return true;
    where[&tc] = path.size();
    path.push_back(&tc);
    breakers.push_back((breakers.empty() ? 0 : breakers.back()) + (breaks_recursion(kind) ? 1 : 0));
    bool ok = true;
    if (const TypeCode* content = Access::content(tc)) ok = visit(*content);
    for (const auto& m : Access::members(tc))
      if (ok && m.type) ok = visit(*m.type);
    path.pop_back();
    breakers.pop_back();
    where.erase(&tc);
    return ok;
  }
};

}  // namespace

bool TypeCodeCdr::well_formed(const TypeCode& root) {
  if (Access::kind(root) == CORBA::recursion_placeholder_kind) return false;
  Validation v;
  return v.visit(root);
}

}  // namespace ZORV

namespace CORBA {

void TypeCode::encode(DataEncoder& encoder, ZORV::TypeCodeEncoding* encoding) const {
  ZORV::TypeCodeEncoding own;
  ZORV::TypeCodeCdr::encode(*this, encoder, encoding ? *encoding : own);
}

Boolean TypeCode::decode(DataDecoder& decoder, ZORV::TypeCodeDecoding* decoding, ULong depth) {
  if (decoding) return ZORV::TypeCodeCdr::decode(*this, decoder, *decoding, depth);
  ZORV::TypeCodeDecoding own;
  bool ok = ZORV::TypeCodeCdr::decode(*this, decoder, own, depth) && ZORV::TypeCodeCdr::well_formed(*this);
  // The map's references go before this TypeCode may be freed.
  own.entries.clear();
  if (!ok) ZORV::TypeCodeAccess::free(*this);
  return ok;
}

TypeCode::TypeCode(DataDecoder& decoder) {
  if (!decoder.get_typecode(*this)) zorv_throw(MARSHAL(0, COMPLETED_NO));
}

}  // namespace CORBA

void CORBA::DataEncoder::put_typecode(const TypeCode& tc) { tc.encode(*this); }

CORBA::Boolean CORBA::DataDecoder::get_typecode(TypeCode& tc) { return tc.decode(*this); }
