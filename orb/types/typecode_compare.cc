#include "types/typecode_access.h"

#include <zorv/base/assert.h>
#include <zorv/mapping/exception.h>

#include <set>
#include <utility>

namespace ZORV {

// The pairs of constructed TypeCodes currently assumed equivalent: a pair met again while it is being compared
// counts as equivalent, which ends the comparison of recursive types.
class TypeCodePairs {
 public:
  std::set<std::pair<const CORBA::TypeCode*, const CORBA::TypeCode*>> pairs;
};

}  // namespace ZORV

namespace CORBA {

using ZORV::TypeCodeAccess;

namespace {

using Access = TypeCodeAccess;

bool same_enumerators(const TypeCode& a, const TypeCode& b) {
  const auto& x = Access::members(a);
  const auto& y = Access::members(b);
  if (x.size() != y.size()) return false;
  for (size_t i = 0; i < x.size(); ++i)
    if (x[i].name != y[i].name) return false;
  return true;
}

bool same_labels(const ZORV::UnionLabel& a, const ZORV::UnionLabel& b) {
  return a.is_default == b.is_default && a.value == b.value;
}

// A TypeCode made by create_basic_tc of a constructed kind lacks its parts; two missing parts are alike.
bool both_equal(const TypeCode* a, TypeCode* b, Boolean remove_aliases, Boolean ignore_bounds) {
  if (!a || !b) return a == b;
  return a->equal(b, remove_aliases, ignore_bounds);
}

bool both_equivalent(const TypeCode* a, TypeCode* b, ZORV::TypeCodePairs* assumed) {
  if (!a || !b) return a == b;
  return a->equaltype(b, assumed);
}

const TypeCode* resolved_unalias(const TypeCode* tc) {
  for (;;) {
    tc = TypeCodeAccess::resolve(tc->unalias());
    if (tc->kind() != tk_alias) return tc;
  }
}

}  // namespace

Boolean TypeCode::equal(TypeCode_ptr other, Boolean remove_aliases, Boolean ignore_bounds) const {
  _check();
  if (!other) return FALSE;
  other->_check();
  if (this == other) return TRUE;
  const TypeCode* t = other;
  if (remove_aliases) {
    t = t->unalias();
    if (kind_ == tk_alias) return unalias()->equal(const_cast<TypeCode*>(t), remove_aliases, ignore_bounds);
  }
  if (kind_ == recursion_placeholder_kind || t->kind_ == recursion_placeholder_kind) {
    if (kind_ != t->kind_ || !recursion_target_ || !t->recursion_target_) return FALSE;
    return recursion_target_->kind_ == t->recursion_target_->kind_ &&
           recursion_target_->id_ == t->recursion_target_->id_;
  }
  if (kind_ != t->kind_) return FALSE;

  auto members_equal = [&](bool labels, bool visibilities) {
    if (members_.size() != t->members_.size()) return false;
    for (size_t i = 0; i < members_.size(); ++i) {
      const Member& a = members_[i];
      const Member& b = t->members_[i];
      if (!both_equal(a.type, b.type, remove_aliases, ignore_bounds)) return false;
      if (labels && !same_labels(a.label, b.label)) return false;
      if (visibilities && a.visibility != b.visibility) return false;
    }
    return true;
  };
  auto content_equal = [&] { return both_equal(content_, t->content_, remove_aliases, ignore_bounds); };

  switch (kind_) {
    case tk_objref:
    case tk_native:
    case tk_abstract_interface:
    case tk_local_interface:
      return id_ == t->id_;
    case tk_struct:
    case tk_except:
      return id_ == t->id_ && members_equal(false, false);
    case tk_union:
      return id_ == t->id_ && members_.size() == t->members_.size() &&
             both_equal(discriminator_, t->discriminator_, remove_aliases, ignore_bounds) &&
             (default_index_ == t->default_index_ || (default_index_ < 0 && t->default_index_ < 0)) &&
             members_equal(true, false);
    case tk_enum:
      return id_ == t->id_ && same_enumerators(*this, *t);
    case tk_string:
    case tk_wstring:
      return ignore_bounds || length_ == t->length_;
    case tk_sequence:
    case tk_array:
      return length_ == t->length_ && content_equal();
    case tk_alias:
    case tk_value_box:
      return id_ == t->id_ && content_equal();
    case tk_fixed:
      return digits_ == t->digits_ && scale_ == t->scale_;
    case tk_value:
      return id_ == t->id_ && modifier_ == t->modifier_ && members_equal(false, true);
    default:
      return TRUE;
  }
}

Boolean TypeCode::equivalent(TypeCode_ptr other) const { return equaltype(other, nullptr); }

namespace {

// Equivalence of two kinds without parts, unaliased, of the same kind and not told apart by their ids. A reference
// kind has nothing but its id and name, so one without an id matches every reference of its kind.
Boolean equivalent_plain(const TypeCode& a, const TypeCode& b) {
  switch (Access::kind(a)) {
    case tk_enum:
      return same_enumerators(a, b);
    case tk_string:
    case tk_wstring:
      return Access::length(a) == Access::length(b);
    case tk_fixed:
      return Access::digits(a) == Access::digits(b) && Access::scale(a) == Access::scale(b);
    default:
      return TRUE;
  }
}

bool members_equivalent(const TypeCode& a, const TypeCode& b, ZORV::TypeCodePairs* assumed, bool labels,
                        bool visibilities) {
  const auto& x = Access::members(a);
  const auto& y = Access::members(b);
  if (x.size() != y.size()) return false;
  for (size_t i = 0; i < x.size(); ++i) {
    if (!both_equivalent(x[i].type, y[i].type, assumed)) return false;
    if (labels && !same_labels(x[i].label, y[i].label)) return false;
    if (visibilities && x[i].visibility != y[i].visibility) return false;
  }
  return true;
}

// Equivalence of two kinds with parts, unaliased and of the same kind, the pair already assumed equivalent.
bool equivalent_parts(const TypeCode& a, const TypeCode& b, ZORV::TypeCodePairs* assumed) {
  switch (Access::kind(a)) {
    case tk_struct:
    case tk_except:
      return members_equivalent(a, b, assumed, false, false);
    case tk_union:
      return Access::members(a).size() == Access::members(b).size() &&
             both_equivalent(Access::discriminator(a), Access::discriminator(b), assumed) &&
             members_equivalent(a, b, assumed, true, false);
    case tk_sequence:
    case tk_array:
      return Access::length(a) == Access::length(b) && both_equivalent(Access::content(a), Access::content(b), assumed);
    case tk_value:
      return Access::modifier(a) == Access::modifier(b) && members_equivalent(a, b, assumed, false, true);
    default:  // tk_value_box
      return both_equivalent(Access::content(a), Access::content(b), assumed);
  }
}

}  // namespace

Boolean TypeCode::equaltype(TypeCode_ptr other, ZORV::TypeCodePairs* assumed) const {
  _check();
  if (!other) return FALSE;
  other->_check();
  if (this == other) return TRUE;
  const TypeCode* a = resolved_unalias(this);
  const TypeCode* b = resolved_unalias(other);
  if (a == b) return TRUE;
  if (a->kind_ != b->kind_) return FALSE;
  // The OMG rule: where both sides name their type, the names decide, so that two exceptions or structs of one shape
  // stay apart. A TypeCode without an id (a peer may send them so) is compared by its structure. Only the kinds that
  // carry an id ever hold one.
  if (!a->id_.empty() && !b->id_.empty()) return a->id_ == b->id_;
  if (!ZORV::is_constructed(a->kind_)) return equivalent_plain(*a, *b);

  ZORV::TypeCodePairs own;
  if (!assumed) assumed = &own;
  auto pair = std::make_pair(a, b);
  if (!assumed->pairs.insert(pair).second) return TRUE;
  const bool result = equivalent_parts(*a, *b, assumed);
  if (!result) assumed->pairs.erase(pair);
  return result;
}

namespace {

void strip(TypeCode& tc) {
  if (tc.kind() == recursion_placeholder_kind) return;
  TypeCodeAccess::name(tc).clear();
  for (auto& m : TypeCodeAccess::members(tc)) {
    if (TypeCodeAccess::kind(tc) != tk_enum) m.name.clear();
    if (m.type) strip(*m.type);
  }
  if (TypeCode* content = TypeCodeAccess::content(tc)) strip(*content);
}

}  // namespace

TypeCode_ptr TypeCode::get_compact_typecode() const {
  auto* copy = new TypeCode(*this);
  strip(*copy);
  return copy;
}

}  // namespace CORBA
