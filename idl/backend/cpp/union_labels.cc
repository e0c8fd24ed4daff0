// Discriminator values as C++ text: the labels of a union's cases, and the implicit default, the first value of the
// discriminator type that no case uses, which a union without a default case selects through _default() and which
// its default member's modifiers store.
#include <zorv/base/assert.h>

#include <cstdint>
#include <functional>

#include "backend/cpp/code_gen_cpp_stub.h"

namespace {

// The enum definition behind the discriminator's typedefs.
ObjVar<CORBA::EnumDef> enum_behind(CORBA::IDLType_ptr discriminator) {
  ObjVar<CORBA::IDLType> at = CORBA::IDLType::_duplicate(discriminator);
  while (at->def_kind() == CORBA::dk_Alias) {
    at = ObjVar<CORBA::AliasDef>(CORBA::AliasDef::_narrow(at.in()))->original_type_def();
  }
  ObjVar<CORBA::EnumDef> e = CORBA::EnumDef::_narrow(at.in());
  ZORV_ASSERT(!CORBA::is_nil(e.in()));
  return e;
}

// The escaped absolute name of the enum up to, not including, its last "::": empty at file scope.
std::string enum_scope(CORBA::EnumDef_ptr e) {
  CORBA::String_var absolute = e->absolute_name();
  const std::string name = CodeGenCPPUtil::ID(absolute.in());
  return name.substr(0, name.rfind("::"));
}

// The candidates of one discriminator kind: how many values it has, the i-th in the order they are tried (zero
// upwards, then the negative values upwards) as an any, and as C++ text.
struct Candidates {
  std::uint64_t count;
  std::function<void(CORBA::Any&, std::uint64_t)> put;
  std::function<std::string(std::uint64_t)> text;
};

// The i-th value of a signed type of `bits` bits, zero first and the negative values last.
std::int64_t signed_candidate(std::uint64_t i, int bits) {
  const std::uint64_t half = std::uint64_t{1} << (bits - 1);
  return i < half ? static_cast<std::int64_t>(i)
                  : static_cast<std::int64_t>(i - half) - static_cast<std::int64_t>(half);
}

std::string signed_text(std::int64_t v, const char* suffix) {
  // The literal of the lowest long long has no signed type, so it is written as an expression.
  if (v == INT64_MIN) return "(-9223372036854775807LL-1)";
  return std::to_string(v) + suffix;
}

std::optional<Candidates> candidates_of(CORBA::TCKind kind) {
  using CORBA::Any;
  switch (kind) {
    case CORBA::tk_long:
      return Candidates{std::uint64_t{1} << 32,
                        [](Any& a, std::uint64_t i) { a <<= CORBA::Long(signed_candidate(i, 32)); },
                        [](std::uint64_t i) { return signed_text(signed_candidate(i, 32), ""); }};
    case CORBA::tk_short:
      return Candidates{std::uint64_t{1} << 16,
                        [](Any& a, std::uint64_t i) { a <<= CORBA::Short(signed_candidate(i, 16)); },
                        [](std::uint64_t i) { return signed_text(signed_candidate(i, 16), ""); }};
    case CORBA::tk_longlong:
      return Candidates{UINT64_MAX, [](Any& a, std::uint64_t i) { a <<= CORBA::LongLong(signed_candidate(i, 64)); },
                        [](std::uint64_t i) { return signed_text(signed_candidate(i, 64), "LL"); }};
    case CORBA::tk_char:
      return Candidates{256, [](Any& a, std::uint64_t i) { a <<= Any::from_char(CORBA::Char(signed_candidate(i, 8))); },
                        [](std::uint64_t i) { return signed_text(signed_candidate(i, 8), ""); }};
    case CORBA::tk_ulong:
      return Candidates{std::uint64_t{1} << 32, [](Any& a, std::uint64_t i) { a <<= CORBA::ULong(i); },
                        [](std::uint64_t i) { return std::to_string(i); }};
    case CORBA::tk_ushort:
      return Candidates{std::uint64_t{1} << 16, [](Any& a, std::uint64_t i) { a <<= CORBA::UShort(i); },
                        [](std::uint64_t i) { return std::to_string(i); }};
    case CORBA::tk_ulonglong:
      return Candidates{UINT64_MAX, [](Any& a, std::uint64_t i) { a <<= CORBA::ULongLong(i); },
                        [](std::uint64_t i) { return std::to_string(i) + "ULL"; }};
    case CORBA::tk_wchar:
      return Candidates{65536, [](Any& a, std::uint64_t i) { a <<= Any::from_wchar(CORBA::WChar(i)); },
                        [](std::uint64_t i) { return std::to_string(i); }};
    case CORBA::tk_boolean:
      return Candidates{2, [](Any& a, std::uint64_t i) { a <<= Any::from_boolean(i == 0); },
                        [](std::uint64_t i) { return std::string(i == 0 ? "TRUE" : "FALSE"); }};
    default:
      return std::nullopt;
  }
}

// The any with its TypeCode's aliases removed, so that labels compare whatever typedef carried them.
CORBA::Any unaliased(const CORBA::Any& value) {
  CORBA::TypeCode_var tc = value.type();
  CORBA::Any plain = value;
  plain.type(tc->unalias());
  return plain;
}

}  // namespace

bool CodeGenCPPUtil::is_union_case_defined(const CORBA::UnionMemberSeq& entries, const CORBA::Any& value) {
  const CORBA::Any wanted = unaliased(value);
  for (CORBA::ULong i = 0; i < entries.length(); ++i) {
    if (unaliased(entries[i].label) == wanted) return true;
  }
  return false;
}

std::string CodeGenCPPUtil::generate_union_default_case_label(CORBA::IDLType_ptr discriminator,
                                                              const CORBA::UnionMemberSeq& entries) {
  CORBA::TypeCode_var tc = discriminator->type();
  const CORBA::TypeCode_ptr plain = tc->unalias();
  if (tc->is_enum()) {
    const ObjVar<CORBA::EnumDef> e = enum_behind(discriminator);
    CORBA::EnumMemberSeq_var members = e->members();
    for (CORBA::ULong k = 0; k < members->length(); ++k) {
      CORBA::Any candidate;
      candidate.set_type(plain);
      ZORV_ASSERT(candidate.enum_put(k));
      if (!is_union_case_defined(entries, candidate)) return enum_scope(e.in()) + "::" + ID(members[k].in());
    }
    return {};
  }
  const auto candidates = candidates_of(plain->kind());
  if (!candidates) return {};
  // Each label rules out one value at most, so one more candidate than there are entries finds a free one.
  const std::uint64_t tries = std::min<std::uint64_t>(candidates->count, std::uint64_t{entries.length()} + 1);
  for (std::uint64_t i = 0; i < tries; ++i) {
    CORBA::Any candidate;
    candidates->put(candidate, i);
    if (!is_union_case_defined(entries, candidate)) return candidates->text(i);
  }
  return {};
}

std::string CodeGenCPPUtil::union_case_label(CORBA::IDLType_ptr discriminator, const CORBA::UnionMember& entry,
                                             const CORBA::UnionMemberSeq& entries) {
  CORBA::TypeCode_var label_type = entry.label.type();
  if (label_type->is_octet()) {
    // The front end refuses a default case when the discriminator has no value left for it.
    std::string label = generate_union_default_case_label(discriminator, entries);
    ZORV_ASSERT(!label.empty());
    return label;
  }
  CORBA::TypeCode_var tc = discriminator->type();
  if (tc->is_enum()) {
    CORBA::ULong k = 0;
    ZORV_ASSERT(unaliased(entry.label).enum_get(k));
    const ObjVar<CORBA::EnumDef> e = enum_behind(discriminator);
    const std::string scope = enum_scope(e.in());
    return (scope.empty() ? "" : scope.substr(2) + "::") + ID(tc->unalias()->member_name(k));
  }
  const CORBA::Any value = unaliased(entry.label);
  CORBA::TypeCode_var value_type = value.type();
  if (value_type->kind() == CORBA::tk_wchar) {
    // A character literal of another width would select another member.
    CORBA::WChar c = 0;
    value >>= CORBA::Any::to_wchar(c);
    return std::to_string(static_cast<std::uint32_t>(c));
  }
  // const_value keeps the type of 64-bit values with their suffix.
  return const_value(value);
}

void CodeGenCPPStub::emit_union_case_label(CORBA::IDLType_ptr discriminator, const CORBA::UnionMember& entry,
                                           const CORBA::UnionMemberSeq& entries) {
  o << union_case_label(discriminator, entry, entries);
}
