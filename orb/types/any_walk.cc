// The copy and comparison walks over encoded values. Both read straight from a decoder; the copy walk writes straight
// into an encoder, so a value crosses from a stream into an any, or from an any into a stream, in one pass whatever
// its nesting: a nested any's TypeCode is copied and the walk goes on inside it.
//
// Every step is total: data that does not fit its TypeCode, kinds that carry no value here, nesting beyond the depth
// limit and references to values not met in this walk answer FALSE. Elements that take no octets are visited once
// per array or sequence, so a count from the wire never makes the walk spin.
#include "types/any_state.h"

#include <zorv/mapping/fixed.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "types/typecode_access.h"

namespace ZORV {
namespace {

using CORBA::Boolean;
using CORBA::TCKind;
using CORBA::TypeCode_ptr;
using CORBA::ULong;

ULong unread(CORBA::DataDecoder& dec) { return dec.buffer()->length(); }
ULong read_position(CORBA::DataDecoder& dec) { return dec.buffer()->rpos(); }

// The least number of octets one element of a basic kind takes in a block, or 0 for a kind not moved as a block.
ULong block_size(TCKind kind) {
  switch (kind) {
    case CORBA::tk_short:
    case CORBA::tk_ushort:
      return 2;
    case CORBA::tk_long:
    case CORBA::tk_ulong:
    case CORBA::tk_float:
      return 4;
    case CORBA::tk_longlong:
    case CORBA::tk_ulonglong:
    case CORBA::tk_double:
      return 8;
    case CORBA::tk_longdouble:
      return 16;
    case CORBA::tk_octet:
    case CORBA::tk_boolean:
      return 1;
    default:
      return 0;
  }
}

template <class T, class Get, class Put>
bool move_block(CORBA::DataDecoder& dec, CORBA::DataEncoder& enc, ULong n, Get get, Put put) {
  std::vector<T> block(n);
  if (!(dec.*get)(block.data(), n)) return false;
  (enc.*put)(block.data(), n);
  return true;
}

// Moves n elements of a basic kind as one block: the same octets as element by element.
bool copy_block(TCKind kind, CORBA::DataDecoder& dec, CORBA::DataEncoder& enc, ULong n) {
  if (std::uint64_t{n} * block_size(kind) > unread(dec)) return false;
  using D = CORBA::DataDecoder;
  using E = CORBA::DataEncoder;
  switch (kind) {
    case CORBA::tk_short:
      return move_block<CORBA::Short>(dec, enc, n, &D::get_shorts, &E::put_shorts);
    case CORBA::tk_ushort:
      return move_block<CORBA::UShort>(dec, enc, n, &D::get_ushorts, &E::put_ushorts);
    case CORBA::tk_long:
      return move_block<CORBA::Long>(dec, enc, n, &D::get_longs, &E::put_longs);
    case CORBA::tk_ulong:
      return move_block<CORBA::ULong>(dec, enc, n, &D::get_ulongs, &E::put_ulongs);
    case CORBA::tk_float:
      return move_block<CORBA::Float>(dec, enc, n, &D::get_floats, &E::put_floats);
    case CORBA::tk_longlong:
      return move_block<CORBA::LongLong>(dec, enc, n, &D::get_longlongs, &E::put_longlongs);
    case CORBA::tk_ulonglong:
      return move_block<CORBA::ULongLong>(dec, enc, n, &D::get_ulonglongs, &E::put_ulonglongs);
    case CORBA::tk_double:
      return move_block<CORBA::Double>(dec, enc, n, &D::get_doubles, &E::put_doubles);
    case CORBA::tk_longdouble:
      return move_block<CORBA::LongDouble>(dec, enc, n, &D::get_longdoubles, &E::put_longdoubles);
    case CORBA::tk_boolean:
      return move_block<CORBA::Boolean>(dec, enc, n, &D::get_booleans, &E::put_booleans);
    case CORBA::tk_octet: {
      std::vector<CORBA::Octet> block(n);
      if (n > 0 && !dec.get_octets(block.data(), n)) return false;
      if (n > 0) enc.put_octets(block.data(), n);
      return true;
    }
    default:
      return false;
  }
}

// One basic value: read, then written, each accepted by its checker first.
template <class T, class Get, class Put>
bool copy_basic(AnySource& from, AnySink& to, TypeCode_ptr tc, Get get, Put put, T* seen = nullptr) {
  T v{};
  if (!from.checker.basic(tc) || !(from.dec.*get)(v)) return false;
  if (!to.checker.basic(tc)) return false;
  (to.enc.*put)(v);
  if (seen) *seen = v;
  return true;
}

bool copy_string(AnySource& from, AnySink& to, TypeCode_ptr tc) {
  const ULong bound = tc->length();
  char* s = nullptr;
  if (!from.checker.basic(tc) || !from.dec.get_string(s)) return false;
  CORBA::String_var held(s);
  if (bound != 0 && std::strlen(s) > bound) return false;
  if (!to.checker.basic(tc)) return false;
  to.enc.put_string(s);
  return true;
}

bool copy_wstring(AnySource& from, AnySink& to, TypeCode_ptr tc) {
  const ULong bound = tc->length();
  CORBA::WChar* s = nullptr;
  if (!from.checker.basic(tc) || !from.dec.get_wstring(s)) return false;
  CORBA::WString_var held(s);
  if (bound != 0 && std::wcslen(s) > bound) return false;
  if (!to.checker.basic(tc)) return false;
  to.enc.put_wstring(s);
  return true;
}

bool copy_fixed(AnySource& from, AnySink& to, TypeCode_ptr tc) {
  const CORBA::UShort digits = tc->fixed_digits();
  const CORBA::Short scale = tc->fixed_scale();
  if (digits > FixedBase::max_digits) return false;
  FixedBase::FixedValue value;
  if (!from.checker.basic(tc) || !from.dec.get_fixed(value, digits, scale)) return false;
  if (!to.checker.basic(tc)) return false;
  to.enc.put_fixed(value, digits, scale);
  return true;
}

bool copy_enum(AnySource& from, AnySink& to, TypeCode_ptr tc, ULong* seen = nullptr) {
  ULong v = 0;
  if (!from.dec.enumeration(v) || v >= tc->member_count()) return false;
  if (!from.checker.enumeration(v)) return false;
  if (!to.checker.enumeration(v)) return false;
  to.enc.enumeration(v);
  if (seen) *seen = v;
  return true;
}

bool copy_typecode(AnySource& from, AnySink& to, TypeCode_ptr tc) {
  TypeCode_var value = CORBA::TypeCode::create_basic_tc(CORBA::tk_null);
  if (!from.checker.basic(tc) || !from.dec.get_typecode(*value)) return false;
  if (!to.checker.basic(tc)) return false;
  to.enc.put_typecode(*value);
  return true;
}

// An object reference travels as its IOR: the type id, then the tagged profiles, whose bodies are encapsulations
// and cross as they stand. The destination accepts its own reference type: repository ids are not compared.
bool copy_objref(AnySource& from, AnySink& to, TypeCode_ptr tc) {
  if (!from.checker.basic(tc)) return false;
  TypeCode_ptr expected = to.checker.tc();
  if (expected->kind() != CORBA::tk_objref || !to.checker.basic(expected)) return false;
  std::string type_id;
  ULong profiles = 0;
  if (!from.dec.get_string_stl(type_id) || !from.dec.seq_begin(profiles)) return false;
  to.enc.put_string(type_id);
  to.enc.seq_begin(profiles);
  std::vector<CORBA::Octet> body;
  for (ULong i = 0; i < profiles; ++i) {
    ULong tag = 0;
    ULong length = 0;
    if (!from.dec.get_ulong(tag) || !from.dec.seq_begin(length)) return false;
    body.resize(length);
    if (length > 0 && !from.dec.get_octets(body.data(), length)) return false;
    if (!from.dec.seq_end()) return false;
    to.enc.put_ulong(tag);
    to.enc.seq_begin(length);
    if (length > 0) to.enc.put_octets(body.data(), length);
    to.enc.seq_end();
  }
  to.enc.seq_end();
  return from.dec.seq_end();
}

// One level of the walk, counted on both streams: the reading side refuses what nests too deep, and the writing
// side what its own reader would refuse, counted with the levels the stream held before the walk began.
class WalkLevel {
 public:
  WalkLevel(AnySource& from, AnySink& to) : read_(from.dec), written_(to.enc) {}
  explicit operator bool() const { return read_ && written_; }

 private:
  CORBA::DataDecoder::DepthGuard read_;
  CORBA::DataEncoder::DepthGuard written_;
};

// A nested any: its TypeCode is copied, then the walk goes on inside it over the same streams.
bool copy_nested_any(AnySource& from, AnySink& to, TypeCode_ptr tc, WalkContext& ctx) {
  const WalkLevel level(from, to);
  if (!level) return false;
  if (!from.checker.basic(tc) || !to.checker.basic(tc)) return false;
  TypeCode_var inner = CORBA::TypeCode::create_basic_tc(CORBA::tk_null);
  if (!from.dec.get_typecode(*inner)) return false;
  to.enc.put_typecode(*inner);
  CORBA::TypeCodeChecker in(inner);
  CORBA::TypeCodeChecker out(inner);
  AnySource inner_from(in, from.dec);
  AnySink inner_to(out, to.enc);
  if (in.completed()) return true;
  return copy_value(inner_from, inner_to, ctx, true);
}

// The elements of an array or sequence level that both checkers have opened. An element that took no octets
// leaves the rest of the level to be done at once.
bool copy_elements(AnySource& from, AnySink& to, TypeCode_ptr element, ULong n, WalkContext& ctx, bool& early) {
  early = false;
  const TCKind kind = element->unalias()->kind();
  if (block_size(kind) != 0) {
    if (!copy_block(kind, from.dec, to.enc, n)) return false;
    early = true;
    return true;
  }
  for (ULong i = 0; i < n; ++i) {
    const ULong before = read_position(from.dec);
    if (!copy_value(from, to, ctx, true)) return false;
    if (read_position(from.dec) == before) {
      early = true;
      return true;
    }
  }
  return true;
}

bool copy_struct(AnySource& from, AnySink& to, TypeCode_ptr tc, WalkContext& ctx) {
  if (!from.checker.struct_begin() || !from.dec.struct_begin()) return false;
  if (!to.checker.struct_begin()) return false;
  to.enc.struct_begin();
  const ULong n = tc->member_count();
  for (ULong i = 0; i < n; ++i) {
    if (!copy_value(from, to, ctx, true)) return false;
  }
  if (!from.checker.struct_end(FALSE) || !from.dec.struct_end()) return false;
  if (!to.checker.struct_end(FALSE)) return false;
  to.enc.struct_end();
  return true;
}

bool copy_except(AnySource& from, AnySink& to, TypeCode_ptr tc, WalkContext& ctx) {
  std::string repoid;
  if (!from.checker.except_begin() || !from.dec.except_begin(repoid)) return false;
  if (!to.checker.except_begin()) return false;
  to.enc.except_begin(repoid);
  const ULong n = tc->member_count();
  for (ULong i = 0; i < n; ++i) {
    if (!copy_value(from, to, ctx, true)) return false;
  }
  if (!from.checker.except_end(FALSE) || !from.dec.except_end()) return false;
  if (!to.checker.except_end(FALSE)) return false;
  to.enc.except_end();
  return true;
}

// Copies a union's discriminator and gives its value as a label: sign-extended for the signed kinds, zero-extended
// for the others, the index for an enum.
bool copy_discriminator(AnySource& from, AnySink& to, CORBA::ULongLong& label) {
  TypeCode_ptr tc = from.checker.tc();
  using D = CORBA::DataDecoder;
  using E = CORBA::DataEncoder;
  auto take = [&](auto v, auto get, auto put) {
    if (!copy_basic<decltype(v)>(from, to, tc, get, put, &v)) return false;
    label = static_cast<CORBA::ULongLong>(v);
    return true;
  };
  switch (tc->kind()) {
    case CORBA::tk_short:
      return take(CORBA::Short{}, &D::get_short, &E::put_short);
    case CORBA::tk_long:
      return take(CORBA::Long{}, &D::get_long, &E::put_long);
    case CORBA::tk_longlong:
      return take(CORBA::LongLong{}, &D::get_longlong, &E::put_longlong);
    case CORBA::tk_ushort:
      return take(CORBA::UShort{}, &D::get_ushort, &E::put_ushort);
    case CORBA::tk_ulong:
      return take(CORBA::ULong{}, &D::get_ulong, &E::put_ulong);
    case CORBA::tk_ulonglong:
      return take(CORBA::ULongLong{}, &D::get_ulonglong, &E::put_ulonglong);
    case CORBA::tk_boolean:
      return take(CORBA::Boolean{}, &D::get_boolean, &E::put_boolean);
    case CORBA::tk_octet:
      return take(CORBA::Octet{}, &D::get_octet, &E::put_octet);
    case CORBA::tk_char: {
      CORBA::Char c = 0;
      if (!copy_basic<CORBA::Char>(from, to, tc, &D::get_char, &E::put_char, &c)) return false;
      label = static_cast<unsigned char>(c);
      return true;
    }
    case CORBA::tk_wchar: {
      CORBA::WChar c = 0;
      if (!copy_basic<CORBA::WChar>(from, to, tc, &D::get_wchar, &E::put_wchar, &c)) return false;
      label = static_cast<std::uint32_t>(c);
      return true;
    }
    case CORBA::tk_enum: {
      ULong v = 0;
      if (!copy_enum(from, to, tc, &v)) return false;
      label = v;
      return true;
    }
    default:
      return false;
  }
}

bool copy_union(AnySource& from, AnySink& to, TypeCode_ptr tc, WalkContext& ctx) {
  if (!from.checker.union_begin() || !from.dec.union_begin()) return false;
  if (!to.checker.union_begin()) return false;
  to.enc.union_begin();
  CORBA::ULongLong label = 0;
  if (!copy_discriminator(from, to, label)) return false;
  const CORBA::Long index = tc->member_index_of(label);
  if (!from.checker.union_selection(index) || !to.checker.union_selection(index)) return false;
  if (index >= 0 && !copy_value(from, to, ctx, true)) return false;
  if (!from.checker.union_end(FALSE) || !from.dec.union_end()) return false;
  if (!to.checker.union_end(FALSE)) return false;
  to.enc.union_end();
  return true;
}

bool copy_sequence(AnySource& from, AnySink& to, TypeCode_ptr tc, WalkContext& ctx) {
  ULong n = 0;
  if (!from.dec.seq_begin(n) || !from.checker.seq_begin(n)) return false;
  if (!to.checker.seq_begin(n)) return false;
  to.enc.seq_begin(n);
  TypeCode_var element = tc->content_type();
  bool early = false;
  if (!copy_elements(from, to, element, n, ctx, early)) return false;
  if (!from.checker.seq_end(early) || !from.dec.seq_end()) return false;
  if (!to.checker.seq_end(early)) return false;
  to.enc.seq_end();
  return true;
}

bool copy_array(AnySource& from, AnySink& to, TypeCode_ptr tc, WalkContext& ctx) {
  if (!from.checker.arr_begin() || !from.dec.arr_begin()) return false;
  if (!to.checker.arr_begin()) return false;
  to.enc.arr_begin();
  TypeCode_var element = tc->content_type();
  bool early = false;
  if (!copy_elements(from, to, element, tc->length(), ctx, early)) return false;
  if (!from.checker.arr_end(early) || !from.dec.arr_end()) return false;
  if (!to.checker.arr_end(early)) return false;
  to.enc.arr_end();
  return true;
}

// The repository ids a value is written with: its own, then those of its concrete bases while the type is
// truncatable or otherwise modified. A modified type without a base simply ends the list.
std::vector<std::string> value_ids(TypeCode_ptr tc) {
  std::vector<std::string> ids{tc->id()};
  TypeCode_var current = CORBA::TypeCode::_duplicate(tc);
  while (current->type_modifier() != 0) {
    TypeCode_var base = current->concrete_base_type();
    if (!base.in()) break;
    ids.emplace_back(base->id());
    current = base._retn();
  }
  return ids;
}

bool copy_valuetype(AnySource& from, AnySink& to, TypeCode_ptr tc, WalkContext& ctx, bool box) {
  std::string url;
  std::vector<std::string> ids;
  CORBA::Long id = 0;
  CORBA::Boolean is_ref = FALSE;
  if (tc->kind() != (box ? CORBA::tk_value_box : CORBA::tk_value)) return false;
  if (!from.dec.value_begin(url, ids, id, is_ref)) return false;
  if (is_ref) {
    // A null value or one met before: one position of the enclosing level on both sides.
    if (!from.checker.basic(tc)) return false;
    CORBA::Long mapped = 0;
    if (id != 0) {
      auto known = ctx.ids.find(id);
      if (known == ctx.ids.end()) return false;
      mapped = known->second;
    }
    if (!to.checker.basic(to.checker.tc())) return false;
    to.enc.value_ref(mapped);
    return true;
  }
  // A whole value nests; a null value or an indirection nests nothing, as the value runtime counts it.
  const WalkLevel level(from, to);
  if (!level) return false;
  if (!(box ? from.checker.valuebox_begin() : from.checker.value_begin(nullptr))) return false;
  if (!box && std::find(ids.begin(), ids.end(), std::string(tc->id())) == ids.end()) return false;
  if (!(box ? to.checker.valuebox_begin() : to.checker.value_begin(nullptr))) return false;
  CORBA::Long new_id = 0;
  const bool chunked = !box && tc->type_modifier() != 0;
  to.enc.value_begin("", box ? std::vector<std::string>{tc->id()} : value_ids(tc), chunked, new_id);
  ctx.ids[id] = new_id;
  const ULong n = box ? 1 : tc->member_count_inherited();
  for (ULong i = 0; i < n; ++i) {
    if (!copy_value(from, to, ctx, true)) return false;
  }
  if (!(box ? from.checker.valuebox_end() : from.checker.value_end()) || !from.dec.value_end(id)) return false;
  if (!(box ? to.checker.valuebox_end() : to.checker.value_end())) return false;
  to.enc.value_end(new_id);
  return true;
}

// A value of a kind without members: basic types, strings, fixed, enums, TypeCodes, references and nested anys.
bool copy_simple(AnySource& from, AnySink& to, TypeCode_ptr tc, WalkContext& ctx) {
  using D = CORBA::DataDecoder;
  using E = CORBA::DataEncoder;
  switch (tc->kind()) {
    case CORBA::tk_null:
    case CORBA::tk_void:
      return from.checker.basic(tc) && to.checker.basic(tc);
    case CORBA::tk_short:
      return copy_basic<CORBA::Short>(from, to, tc, &D::get_short, &E::put_short);
    case CORBA::tk_long:
      return copy_basic<CORBA::Long>(from, to, tc, &D::get_long, &E::put_long);
    case CORBA::tk_ushort:
      return copy_basic<CORBA::UShort>(from, to, tc, &D::get_ushort, &E::put_ushort);
    case CORBA::tk_ulong:
      return copy_basic<CORBA::ULong>(from, to, tc, &D::get_ulong, &E::put_ulong);
    case CORBA::tk_longlong:
      return copy_basic<CORBA::LongLong>(from, to, tc, &D::get_longlong, &E::put_longlong);
    case CORBA::tk_ulonglong:
      return copy_basic<CORBA::ULongLong>(from, to, tc, &D::get_ulonglong, &E::put_ulonglong);
    case CORBA::tk_float:
      return copy_basic<CORBA::Float>(from, to, tc, &D::get_float, &E::put_float);
    case CORBA::tk_double:
      return copy_basic<CORBA::Double>(from, to, tc, &D::get_double, &E::put_double);
    case CORBA::tk_longdouble:
      return copy_basic<CORBA::LongDouble>(from, to, tc, &D::get_longdouble, &E::put_longdouble);
    case CORBA::tk_boolean:
      return copy_basic<CORBA::Boolean>(from, to, tc, &D::get_boolean, &E::put_boolean);
    case CORBA::tk_char:
      return copy_basic<CORBA::Char>(from, to, tc, &D::get_char, &E::put_char);
    case CORBA::tk_wchar:
      return copy_basic<CORBA::WChar>(from, to, tc, &D::get_wchar, &E::put_wchar);
    case CORBA::tk_octet:
      return copy_basic<CORBA::Octet>(from, to, tc, &D::get_octet, &E::put_octet);
    case CORBA::tk_string:
      return copy_string(from, to, tc);
    case CORBA::tk_wstring:
      return copy_wstring(from, to, tc);
    case CORBA::tk_fixed:
      return copy_fixed(from, to, tc);
    case CORBA::tk_enum:
      return copy_enum(from, to, tc);
    case CORBA::tk_TypeCode:
      return copy_typecode(from, to, tc);
    case CORBA::tk_objref:
      return copy_objref(from, to, tc);
    case CORBA::tk_any:
      return copy_nested_any(from, to, tc, ctx);
    default:
      // Principals, native, abstract and local interfaces carry no value an any can hold.
      return false;
  }
}

bool copy_constructed(AnySource& from, AnySink& to, TypeCode_ptr tc, WalkContext& ctx) {
  switch (tc->kind()) {
    case CORBA::tk_struct:
      return copy_struct(from, to, tc, ctx);
    case CORBA::tk_except:
      return copy_except(from, to, tc, ctx);
    case CORBA::tk_union:
      return copy_union(from, to, tc, ctx);
    case CORBA::tk_sequence:
      return copy_sequence(from, to, tc, ctx);
    case CORBA::tk_array:
      return copy_array(from, to, tc, ctx);
    case CORBA::tk_value:
      return copy_valuetype(from, to, tc, ctx, false);
    case CORBA::tk_value_box:
      return copy_valuetype(from, to, tc, ctx, true);
    default:
      return false;
  }
}

}  // namespace

bool copy_value(AnySource& from, AnySink& to, WalkContext& ctx, bool recurse) {
  // The depth guards count the levels of the walk together with those of the TypeCodes read on it. Only what holds
  // further values takes a level: constructed values here, nested anys and whole valuetypes where they are copied.
  TypeCode_ptr tc = from.checker.tc();
  const CORBA::TCKind kind = tc->kind();
  if (!is_constructed(kind)) return copy_simple(from, to, tc, ctx);
  if (!recurse) return false;
  if (kind == CORBA::tk_value || kind == CORBA::tk_value_box) return copy_constructed(from, to, tc, ctx);
  const WalkLevel level(from, to);
  return level && copy_constructed(from, to, tc, ctx);
}

namespace {

template <class T, class Get>
bool compare_basic(AnySource& left, AnySource& right, TypeCode_ptr tc, Get get) {
  T r{};
  T l{};
  if (!right.checker.basic(tc) || !(right.dec.*get)(r)) return false;
  if (!left.checker.basic(tc) || !(left.dec.*get)(l)) return false;
  return l == r;
}

bool compare_strings(AnySource& left, AnySource& right, TypeCode_ptr tc, bool wide) {
  TypeCode_ptr ltc = left.checker.tc();
  if (!right.checker.basic(tc) || !left.checker.basic(ltc)) return false;
  if (wide) {
    CORBA::WChar* r = nullptr;
    CORBA::WChar* l = nullptr;
    if (!right.dec.get_wstring(r)) return false;
    CORBA::WString_var rh(r);
    if (!left.dec.get_wstring(l)) return false;
    CORBA::WString_var lh(l);
    return std::wcscmp(l, r) == 0;
  }
  char* r = nullptr;
  char* l = nullptr;
  if (!right.dec.get_string(r)) return false;
  CORBA::String_var rh(r);
  if (!left.dec.get_string(l)) return false;
  CORBA::String_var lh(l);
  return std::strcmp(l, r) == 0;
}

// References compare as their IORs do: profile by profile, the repository id left out. A nil reference is the
// empty IOR, so two nils are equal and a nil differs from every other reference.
bool compare_objref(AnySource& left, AnySource& right, TypeCode_ptr tc) {
  if (!right.checker.basic(tc) || !left.checker.basic(left.checker.tc())) return false;
  std::string rid;
  std::string lid;
  ULong rn = 0;
  ULong ln = 0;
  if (!right.dec.get_string_stl(rid) || !right.dec.seq_begin(rn)) return false;
  if (!left.dec.get_string_stl(lid) || !left.dec.seq_begin(ln) || ln != rn) return false;
  std::vector<CORBA::Octet> rbody;
  std::vector<CORBA::Octet> lbody;
  for (ULong i = 0; i < rn; ++i) {
    ULong rtag = 0;
    ULong ltag = 0;
    ULong rlength = 0;
    ULong llength = 0;
    if (!right.dec.get_ulong(rtag) || !right.dec.seq_begin(rlength)) return false;
    if (!left.dec.get_ulong(ltag) || !left.dec.seq_begin(llength)) return false;
    if (rtag != ltag || rlength != llength) return false;
    rbody.resize(rlength);
    lbody.resize(llength);
    if (rlength > 0 && (!right.dec.get_octets(rbody.data(), rlength) || !left.dec.get_octets(lbody.data(), llength)))
      return false;
    if (rbody != lbody || !right.dec.seq_end() || !left.dec.seq_end()) return false;
  }
  return right.dec.seq_end() && left.dec.seq_end();
}

// Reads one value of the source's kind into an any of its own: the comparison then works on whole values.
bool take_value(AnySource& from, CORBA::Any& into, WalkContext& ctx) {
  TypeCode_var tc = CORBA::TypeCode::_duplicate(from.checker.tc());
  into.set_type(tc);
  AnyState& st = AnyAccess::state(into);
  AnySink to(st.checker, *st.enc);
  if (!copy_value(from, to, ctx, true)) return false;
  st.valued = true;
  return true;
}

// Reads a union's discriminator as a label: sign-extended for the signed kinds, zero-extended for the others, the
// index for an enum.
bool read_label(AnySource& from, CORBA::ULongLong& label) {
  TypeCode_ptr tc = from.checker.tc();
  CORBA::DataDecoder& dec = from.dec;
  auto take = [&](auto v, auto get) {
    if (!from.checker.basic(tc) || !(dec.*get)(v)) return false;
    label = static_cast<CORBA::ULongLong>(v);
    return true;
  };
  using D = CORBA::DataDecoder;
  switch (tc->kind()) {
    case CORBA::tk_short:
      return take(CORBA::Short{}, &D::get_short);
    case CORBA::tk_long:
      return take(CORBA::Long{}, &D::get_long);
    case CORBA::tk_longlong:
      return take(CORBA::LongLong{}, &D::get_longlong);
    case CORBA::tk_ushort:
      return take(CORBA::UShort{}, &D::get_ushort);
    case CORBA::tk_ulong:
      return take(CORBA::ULong{}, &D::get_ulong);
    case CORBA::tk_ulonglong:
      return take(CORBA::ULongLong{}, &D::get_ulonglong);
    case CORBA::tk_boolean:
      return take(CORBA::Boolean{}, &D::get_boolean);
    case CORBA::tk_octet:
      return take(CORBA::Octet{}, &D::get_octet);
    case CORBA::tk_char: {
      CORBA::Char c = 0;
      if (!from.checker.basic(tc) || !dec.get_char(c)) return false;
      label = static_cast<unsigned char>(c);
      return true;
    }
    case CORBA::tk_wchar: {
      CORBA::WChar c = 0;
      if (!from.checker.basic(tc) || !dec.get_wchar(c)) return false;
      label = static_cast<std::uint32_t>(c);
      return true;
    }
    case CORBA::tk_enum: {
      ULong v = 0;
      if (!dec.enumeration(v) || v >= tc->member_count() || !from.checker.enumeration(v)) return false;
      label = v;
      return true;
    }
    default:
      return false;
  }
}

bool compare_members(AnySource& left, AnySource& right, ULong n, WalkContext& ctx) {
  for (ULong i = 0; i < n; ++i) {
    if (!compare_value(left, right, ctx)) return false;
  }
  return true;
}

// Both values are null, both refer to values met at the same place, or both are values with equal members.
bool compare_valuetype(AnySource& left, AnySource& right, TypeCode_ptr tc, WalkContext& ctx, bool box) {
  std::string url;
  std::vector<std::string> rids;
  std::vector<std::string> lids;
  CORBA::Long rid = 0;
  CORBA::Long lid = 0;
  CORBA::Boolean rref = FALSE;
  CORBA::Boolean lref = FALSE;
  if (!right.dec.value_begin(url, rids, rid, rref) || !left.dec.value_begin(url, lids, lid, lref)) return false;
  if (rref != lref) return false;
  if (rref) {
    if (!right.checker.basic(tc) || !left.checker.basic(left.checker.tc())) return false;
    if (rid == 0 || lid == 0) return rid == lid;
    auto known = ctx.ids.find(rid);
    return known != ctx.ids.end() && known->second == lid;
  }
  if (box ? !(right.checker.valuebox_begin() && left.checker.valuebox_begin())
          : !(right.checker.value_begin(nullptr) && left.checker.value_begin(nullptr)))
    return false;
  ctx.ids[rid] = lid;
  const ULong n = box ? 1 : tc->member_count_inherited();
  if (!compare_members(left, right, n, ctx)) return false;
  if (box ? !(right.checker.valuebox_end() && left.checker.valuebox_end())
          : !(right.checker.value_end() && left.checker.value_end()))
    return false;
  return right.dec.value_end(rid) && left.dec.value_end(lid);
}

bool compare_enum(AnySource& left, AnySource& right) {
  ULong r = 0;
  ULong l = 0;
  if (!right.dec.enumeration(r) || !right.checker.enumeration(r)) return false;
  if (!left.dec.enumeration(l) || !left.checker.enumeration(l)) return false;
  return l == r;
}

// Values whose equality is that of their whole encoding (fixed, TypeCode, any): taken out as anys and compared as
// such. Both are read as R's type, so an L fixed of other digits or scale does not fit it.
bool compare_whole(AnySource& left, AnySource& right, TypeCode_ptr tc, WalkContext& ctx) {
  TypeCode_ptr ltc = left.checker.tc();
  const TCKind kind = tc->kind();
  if (kind == CORBA::tk_fixed && (ltc->fixed_digits() != tc->fixed_digits() || ltc->fixed_scale() != tc->fixed_scale()))
    return false;
  CORBA::Any r;
  CORBA::Any l;
  if (!take_value(right, r, ctx) || !take_value(left, l, ctx)) return false;
  switch (kind) {
    case CORBA::tk_fixed: {
      FixedBase rf(tc->fixed_digits(), tc->fixed_scale());
      FixedBase lf(tc->fixed_digits(), tc->fixed_scale());
      TypeCode_var ftc = CORBA::TypeCode::_duplicate(tc);
      if (!(r >>= CORBA::Any::to_fixed(rf, tc->fixed_digits(), tc->fixed_scale()))) return false;
      l.type(ftc);
      if (!(l >>= CORBA::Any::to_fixed(lf, tc->fixed_digits(), tc->fixed_scale()))) return false;
      return rf == lf;
    }
    case CORBA::tk_TypeCode: {
      CORBA::TypeCode_ptr rt = nullptr;
      CORBA::TypeCode_ptr lt = nullptr;
      return (r >>= rt) && (l >>= lt) && lt->equal(rt);
    }
    case CORBA::tk_any: {
      const CORBA::Any* ra = nullptr;
      const CORBA::Any* la = nullptr;
      return (r >>= ra) && (l >>= la) && *la == *ra;
    }
    default:
      return false;
  }
}

bool compare_simple(AnySource& left, AnySource& right, TypeCode_ptr tc, WalkContext& ctx) {
  using D = CORBA::DataDecoder;
  switch (tc->kind()) {
    case CORBA::tk_null:
    case CORBA::tk_void:
      return right.checker.basic(tc) && left.checker.basic(tc);
    case CORBA::tk_short:
      return compare_basic<CORBA::Short>(left, right, tc, &D::get_short);
    case CORBA::tk_long:
      return compare_basic<CORBA::Long>(left, right, tc, &D::get_long);
    case CORBA::tk_ushort:
      return compare_basic<CORBA::UShort>(left, right, tc, &D::get_ushort);
    case CORBA::tk_ulong:
      return compare_basic<CORBA::ULong>(left, right, tc, &D::get_ulong);
    case CORBA::tk_longlong:
      return compare_basic<CORBA::LongLong>(left, right, tc, &D::get_longlong);
    case CORBA::tk_ulonglong:
      return compare_basic<CORBA::ULongLong>(left, right, tc, &D::get_ulonglong);
    case CORBA::tk_float:
      return compare_basic<CORBA::Float>(left, right, tc, &D::get_float);
    case CORBA::tk_double:
      return compare_basic<CORBA::Double>(left, right, tc, &D::get_double);
    case CORBA::tk_longdouble:
      return compare_basic<CORBA::LongDouble>(left, right, tc, &D::get_longdouble);
    case CORBA::tk_boolean:
      return compare_basic<CORBA::Boolean>(left, right, tc, &D::get_boolean);
    case CORBA::tk_char:
      return compare_basic<CORBA::Char>(left, right, tc, &D::get_char);
    case CORBA::tk_wchar:
      return compare_basic<CORBA::WChar>(left, right, tc, &D::get_wchar);
    case CORBA::tk_octet:
      return compare_basic<CORBA::Octet>(left, right, tc, &D::get_octet);
    case CORBA::tk_string:
      return compare_strings(left, right, tc, false);
    case CORBA::tk_wstring:
      return compare_strings(left, right, tc, true);
    case CORBA::tk_enum:
      return compare_enum(left, right);
    case CORBA::tk_objref:
      return compare_objref(left, right, tc);
    case CORBA::tk_fixed:
    case CORBA::tk_any:
    case CORBA::tk_TypeCode:
      return compare_whole(left, right, tc, ctx);
    default:
      // Principals, native, abstract and local interfaces carry no value an any can hold.
      return false;
  }
}

bool compare_struct(AnySource& left, AnySource& right, TypeCode_ptr tc, WalkContext& ctx) {
  TypeCode_ptr ltc = left.checker.tc();
  const bool exc = tc->kind() == CORBA::tk_except;
  std::string rid;
  std::string lid;
  if (exc) {
    if (!right.checker.except_begin() || !right.dec.except_begin(rid)) return false;
    if (!left.checker.except_begin() || !left.dec.except_begin(lid) || lid != rid) return false;
  } else {
    if (!right.checker.struct_begin() || !left.checker.struct_begin()) return false;
  }
  if (ltc->member_count() != tc->member_count()) return false;
  if (!compare_members(left, right, tc->member_count(), ctx)) return false;
  return exc ? right.checker.except_end(FALSE) && left.checker.except_end(FALSE)
             : right.checker.struct_end(FALSE) && left.checker.struct_end(FALSE);
}

bool compare_union(AnySource& left, AnySource& right, TypeCode_ptr tc, WalkContext& ctx) {
  TypeCode_ptr ltc = left.checker.tc();
  if (!right.checker.union_begin() || !left.checker.union_begin()) return false;
  CORBA::ULongLong rl = 0;
  CORBA::ULongLong ll = 0;
  if (!read_label(right, rl) || !read_label(left, ll) || rl != ll) return false;
  const CORBA::Long ri = tc->member_index_of(rl);
  const CORBA::Long li = ltc->member_index_of(ll);
  if (ri != li) return false;
  if (!right.checker.union_selection(ri) || !left.checker.union_selection(li)) return false;
  if (ri >= 0 && !compare_value(left, right, ctx)) return false;
  return right.checker.union_end(FALSE) && left.checker.union_end(FALSE);
}

// The elements of an array or sequence level that both checkers have opened. An element that took no octets stands
// for all the rest, as in the copy walk.
bool compare_elements(AnySource& left, AnySource& right, ULong n, WalkContext& ctx) {
  for (ULong i = 0; i < n; ++i) {
    const ULong before = read_position(right.dec);
    if (!compare_value(left, right, ctx)) return false;
    if (read_position(right.dec) == before) break;
  }
  return true;
}

bool compare_sequence(AnySource& left, AnySource& right, WalkContext& ctx) {
  ULong rn = 0;
  ULong ln = 0;
  if (!right.dec.seq_begin(rn) || !right.checker.seq_begin(rn)) return false;
  if (!left.dec.seq_begin(ln) || !left.checker.seq_begin(ln) || ln != rn) return false;
  if (!compare_elements(left, right, rn, ctx)) return false;
  return right.checker.seq_end(TRUE) && left.checker.seq_end(TRUE);
}

bool compare_array(AnySource& left, AnySource& right, TypeCode_ptr tc, WalkContext& ctx) {
  TypeCode_ptr ltc = left.checker.tc();
  if (ltc->length() != tc->length()) return false;
  if (!right.checker.arr_begin() || !left.checker.arr_begin()) return false;
  if (!compare_elements(left, right, tc->length(), ctx)) return false;
  return right.checker.arr_end(TRUE) && left.checker.arr_end(TRUE);
}

bool compare_constructed(AnySource& left, AnySource& right, TypeCode_ptr tc, WalkContext& ctx) {
  switch (tc->kind()) {
    case CORBA::tk_struct:
    case CORBA::tk_except:
      return compare_struct(left, right, tc, ctx);
    case CORBA::tk_union:
      return compare_union(left, right, tc, ctx);
    case CORBA::tk_sequence:
      return compare_sequence(left, right, ctx);
    case CORBA::tk_array:
      return compare_array(left, right, tc, ctx);
    case CORBA::tk_value:
    case CORBA::tk_value_box:
      return compare_valuetype(left, right, tc, ctx, tc->kind() == CORBA::tk_value_box);
    default:
      return false;
  }
}

}  // namespace

bool compare_value(AnySource& left, AnySource& right, WalkContext& ctx) {
  CORBA::DataDecoder::DepthGuard guard(right.dec);
  if (!guard) return false;
  TypeCode_ptr tc = right.checker.tc();
  // Values of different kinds are never equal, and L's counts, lengths and bounds are asked of its TypeCode only
  // once it is known to have them.
  if (left.checker.tc()->kind() != tc->kind()) return false;
  if (is_constructed(tc->kind())) return compare_constructed(left, right, tc, ctx);
  return compare_simple(left, right, tc, ctx);
}

}  // namespace ZORV
