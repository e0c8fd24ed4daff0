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
  switch (Access::kind(const_cast<TypeCode&>(disc))) {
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
  switch (Access::kind(const_cast<TypeCode&>(disc))) {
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
  static bool decode_params(TypeCode& tc, DataDecoder& d, TypeCodeDecoding& dec, ULong depth);
  static bool decode_indirection(TypeCode& tc, DataDecoder& d, TypeCodeDecoding& dec, ULong depth);
  static TypeCode* decode_child(DataDecoder& d, TypeCodeDecoding& dec, ULong depth);
};

void TypeCodeCdr::encode(const TypeCode& tc, DataEncoder& e, TypeCodeEncoding& enc) {
  TCKind kind = Access::kind(const_cast<TypeCode&>(tc));
  if (kind == CORBA::recursion_placeholder_kind) {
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
    e.enumeration(static_cast<ULong>(kind));
    auto here = static_cast<long long>(e.buffer()->wpos());
    e.put_long(static_cast<Long>(static_cast<long long>(open->second) - here));
    return;
  }
  if (kind < CORBA::recursion_placeholder_kind || kind > CORBA::tk_local_interface) {
    e.fail();
    return;
  }
  e.enumeration(static_cast<ULong>(kind));
  auto entered = enc.open.emplace(&tc, e.buffer()->wpos() - 4);
  auto& self = const_cast<TypeCode&>(tc);

  switch (kind) {
    case CORBA::tk_string:
    case CORBA::tk_wstring:
      e.put_ulong(Access::length(self));
      break;
    case CORBA::tk_fixed:
      e.put_ushort(Access::digits(self));
      e.put_short(Access::scale(self));
      break;
    default:
      break;
  }

  if (has_encapsulation(kind)) {
    DataEncoder::EncapsState state;
    e.encaps_begin(state);
    if (has_id(kind)) {
      e.put_string(Access::id(self).c_str());
      e.put_string(Access::name(self).c_str());
    }
    auto put_type = [&](const TypeCode* type) {
      if (type)
        encode(*type, e, enc);
      else
        e.fail();  // made by create_basic_tc without its parts
    };
    const auto& members = Access::members(tc);
    switch (kind) {
      case CORBA::tk_struct:
      case CORBA::tk_except:
        e.put_ulong(static_cast<ULong>(members.size()));
        for (const auto& m : members) {
          e.put_string(m.name.c_str());
          put_type(m.type);
        }
        break;
      case CORBA::tk_union: {
        const TypeCode* disc = Access::discriminator(tc);
        put_type(disc);
        e.put_long(Access::default_index(self));
        e.put_ulong(static_cast<ULong>(members.size()));
        const TypeCode* unaliased = disc ? Access::strip_aliases(disc) : nullptr;
        for (const auto& m : members) {
          // The default member's label is written as the discriminator's zero value, which it holds.
          if (unaliased)
            put_label(e, *unaliased, m.label.value);
          else
            e.fail();
          e.put_string(m.name.c_str());
          put_type(m.type);
        }
        break;
      }
      case CORBA::tk_enum:
        e.put_ulong(static_cast<ULong>(members.size()));
        for (const auto& m : members) e.put_string(m.name.c_str());
        break;
      case CORBA::tk_sequence:
      case CORBA::tk_array:
        put_type(Access::content(tc));
        e.put_ulong(Access::length(self));
        break;
      case CORBA::tk_alias:
      case CORBA::tk_value_box:
        put_type(Access::content(tc));
        break;
      case CORBA::tk_value:
        e.put_short(Access::modifier(self));
        if (const TypeCode* base = Access::content(tc))
          encode(*base, e, enc);
        else
          e.enumeration(CORBA::tk_null);
        e.put_ulong(static_cast<ULong>(members.size()));
        for (const auto& m : members) {
          e.put_string(m.name.c_str());
          put_type(m.type);
          e.put_short(m.visibility);
        }
        break;
      default:
        break;
    }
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
  ULong end = buffer.rpos() + length;

  auto child = [&](TypeCode*& slot, bool connect) {
    slot = decode_child(d, dec, depth + 1);
    if (!slot) return false;
    if (connect) Access::adopt(tc, slot);
    return true;
  };
  auto count = [&](ULong& n) {
    // Every member takes at least four octets, so a count beyond the rest cannot be true.
    return d.get_ulong(n) && n <= buffer.length() / 4;
  };

  bool ok = true;
  if (has_id(kind)) ok = d.get_string_stl(Access::id(tc)) && d.get_string_stl(Access::name(tc));
  auto& members = Access::members(tc);
  ULong n = 0;
  switch (kind) {
    case CORBA::tk_struct:
    case CORBA::tk_except:
      ok = ok && count(n);
      for (ULong i = 0; ok && i < n; ++i) {
        members.emplace_back();
        ok = d.get_string_stl(members.back().name) && child(members.back().type, true);
      }
      break;
    case CORBA::tk_union: {
      Long default_index;
      ok = ok && child(Access::discriminator(tc), false) && d.get_long(default_index) && count(n);
      const TypeCode* disc = ok ? Access::strip_aliases(Access::discriminator(tc)) : nullptr;
      ok = ok && is_discriminator(*disc) && default_index < static_cast<Long>(std::min<ULong>(n, 0x7FFFFFFF));
      Access::default_index(tc) = default_index;
      for (ULong i = 0; ok && i < n; ++i) {
        members.emplace_back();
        Member& m = members.back();
        ok = get_label(d, *disc, m.label.value) && d.get_string_stl(m.name) && child(m.type, true);
        if (static_cast<Long>(i) == default_index) m.label = UnionLabel{true, 0};
      }
      break;
    }
    case CORBA::tk_enum:
      ok = ok && count(n);
      for (ULong i = 0; ok && i < n; ++i) {
        members.emplace_back();
        ok = d.get_string_stl(members.back().name);
      }
      break;
    case CORBA::tk_sequence:
    case CORBA::tk_array:
      ok = child(Access::content(tc), true) && d.get_ulong(Access::length(tc));
      break;
    case CORBA::tk_alias:
    case CORBA::tk_value_box:
      ok = ok && child(Access::content(tc), true);
      break;
    case CORBA::tk_value: {
      TypeCode* base = nullptr;
      ok = ok && d.get_short(Access::modifier(tc)) && child(base, false);
      if (ok && Access::kind(*base) == CORBA::tk_null) {
        CORBA::release(base);
      } else if (ok && Access::kind(*base) == CORBA::tk_value) {
        Access::content(tc) = base;
        Access::adopt(tc, base);
      } else {
        CORBA::release(base);
        ok = false;
      }
      ok = ok && count(n);
      for (ULong i = 0; ok && i < n; ++i) {
        members.emplace_back();
        Member& m = members.back();
        ok = d.get_string_stl(m.name) && child(m.type, true) && d.get_short(m.visibility);
      }
      break;
    }
    default:
      break;
  }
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
    TCKind kind = Access::kind(const_cast<TypeCode&>(tc));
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
  if (Access::kind(const_cast<TypeCode&>(root)) == CORBA::recursion_placeholder_kind) return false;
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
