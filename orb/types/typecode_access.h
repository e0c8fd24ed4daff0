// What the TypeCode units share beyond the public interface: building, copying, freeing and the placeholder links.
#pragma once

#include <zorv/types/typecode.h>

#include <limits>

namespace ZORV {

class TypeCodeAccess {
 public:
  using TypeCode = CORBA::TypeCode;
  using Member = TypeCode::Member;

  // Empties tc to a tk_null TypeCode, first letting every placeholder below it that stands for it go.
  static void free(TypeCode& tc);
  // Makes to a deep copy of from, which must be empty. A placeholder whose target is copied too stands for the copy;
  // one whose target lies outside stands for it still when keep_outside says so, else for nothing. With a budget,
  // each node copied spends one and the copy fails (leaving a partial tree to free) when none is left.
  static bool copy(TypeCode& to, const TypeCode& from, bool keep_outside(const TypeCode*, void*) = nullptr,
                   void* context = nullptr, long* budget = nullptr);
  struct CopyChain;
  static bool copy_node(TypeCode& to, const TypeCode& from, CopyChain& chain);

  // Connects the placeholders below tc to enclosing, which holds tc depth levels below its direct members.
  static void connect(TypeCode& tc, TypeCode* enclosing, CORBA::Long depth);
  // Takes type as content, member type or base of parent: records its placeholders and connects them.
  static void adopt(TypeCode& parent, TypeCode* type);
  // How many levels above its parent what part, a member type, content or base, holds may stand for: -1 for none
  // there, the largest Long for a placeholder that stands for nothing.
  static CORBA::Long reach_above(const TypeCode& part);
  static constexpr CORBA::Long unresolved_reach = std::numeric_limits<CORBA::Long>::max();

  // What a placeholder stands for; raises CORBA::BAD_TYPECODE when it stands for nothing.
  static TypeCode* resolve(TypeCode* tc);
  static const TypeCode* resolve(const TypeCode* tc) { return resolve(const_cast<TypeCode*>(tc)); }

  static TypeCode& make(CORBA::TCKind kind) { return *new TypeCode(kind); }
  static CORBA::TCKind& kind(TypeCode& tc) { return tc.kind_; }
  static std::string& id(TypeCode& tc) { return tc.id_; }
  static std::string& name(TypeCode& tc) { return tc.name_; }
  static std::vector<Member>& members(TypeCode& tc) { return tc.members_; }
  static const std::vector<Member>& members(const TypeCode& tc) { return tc.members_; }
  static TypeCode*& content(TypeCode& tc) { return tc.content_; }
  static TypeCode* content(const TypeCode& tc) { return tc.content_; }
  static TypeCode*& discriminator(TypeCode& tc) { return tc.discriminator_; }
  static TypeCode* discriminator(const TypeCode& tc) { return tc.discriminator_; }
  static TypeCode* target(const TypeCode& tc) { return tc.recursion_target_; }
  static CORBA::Long& recursion_depth(TypeCode& tc) { return tc.recursion_depth_; }
  static CORBA::Long& default_index(TypeCode& tc) { return tc.default_index_; }
  static CORBA::ULong& length(TypeCode& tc) { return tc.length_; }
  static CORBA::UShort& digits(TypeCode& tc) { return tc.digits_; }
  static CORBA::Short& scale(TypeCode& tc) { return tc.scale_; }
  static CORBA::Short& modifier(TypeCode& tc) { return tc.modifier_; }
  static CORBA::TCKind kind(const TypeCode& tc) { return tc.kind_; }
  static const std::string& id(const TypeCode& tc) { return tc.id_; }
  static const std::string& name(const TypeCode& tc) { return tc.name_; }
  static CORBA::Long default_index(const TypeCode& tc) { return tc.default_index_; }
  static CORBA::ULong length(const TypeCode& tc) { return tc.length_; }
  static CORBA::UShort digits(const TypeCode& tc) { return tc.digits_; }
  static CORBA::Short scale(const TypeCode& tc) { return tc.scale_; }
  static CORBA::Short modifier(const TypeCode& tc) { return tc.modifier_; }
  static bool holds_placeholder(const TypeCode& tc) { return tc.holds_placeholder_; }
  static std::atomic<signed char>& variable(const TypeCode& tc) { return tc.variable_; }
  static const TypeCode* unaliased(const TypeCode& tc) { return tc.unaliased_; }
  // The first TypeCode below aliases without resolving placeholders: a placeholder itself when one is met.
  static const TypeCode* strip_aliases(const TypeCode* tc);
};

// Whether values of this kind are made of other values: structs, exceptions, unions, sequences, arrays, values and
// value boxes.
bool is_constructed(CORBA::TCKind kind);
// Whether a discriminator of this kind can select union members (an enum only with enumerators).
bool is_discriminator(const CORBA::TypeCode& unaliased);
// Whether a label value fits the discriminator's type.
bool label_fits(const CORBA::TypeCode& unaliased_discriminator, CORBA::ULongLong value);

}  // namespace ZORV
