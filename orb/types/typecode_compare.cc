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
      if (id_ != t->id_ || members_.size() != t->members_.size()) return FALSE;
      for (size_t i = 0; i < members_.size(); ++i)
        if (members_[i].name != t->members_[i].name) return FALSE;
      return TRUE;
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

Boolean TypeCode::equaltype(TypeCode_ptr other, ZORV::TypeCodePairs* assumed) const {
  _check();
  if (!other) return FALSE;
  other->_check();
  if (this == other) return TRUE;
  const TypeCode* a = resolved_unalias(this);
  const TypeCode* b = resolved_unalias(other);
  if (a == b) return TRUE;
  if (a->kind_ != b->kind_) return FALSE;

  switch (a->kind_) {
    case tk_objref:
    case tk_native:
    case tk_abstract_interface:
    case tk_local_interface:
      return a->id_ == b->id_;
    case tk_enum:
      if (a->members_.size() != b->members_.size()) return FALSE;
      for (size_t i = 0; i < a->members_.size(); ++i)
        if (a->members_[i].name != b->members_[i].name) return FALSE;
      return TRUE;
    case tk_string:
    case tk_wstring:
      return a->length_ == b->length_;
    case tk_fixed:
      return a->digits_ == b->digits_ && a->scale_ == b->scale_;
    case tk_struct:
    case tk_except:
    case tk_union:
    case tk_sequence:
    case tk_array:
    case tk_value:
    case tk_value_box:
      break;
    default:
      return TRUE;
  }

  ZORV::TypeCodePairs own;
  if (!assumed) assumed = &own;
  auto pair = std::make_pair(a, b);
  if (!assumed->pairs.insert(pair).second) return TRUE;

  auto members_equivalent = [&](bool labels, bool visibilities) {
    if (a->members_.size() != b->members_.size()) return false;
    for (size_t i = 0; i < a->members_.size(); ++i) {
      const Member& x = a->members_[i];
      const Member& y = b->members_[i];
      if (!both_equivalent(x.type, y.type, assumed)) return false;
      if (labels && !same_labels(x.label, y.label)) return false;
      if (visibilities && x.visibility != y.visibility) return false;
    }
    return true;
  };

  bool result = false;
  switch (a->kind_) {
    case tk_struct:
    case tk_except:
      result = members_equivalent(false, false);
      break;
    case tk_union:
      result = a->members_.size() == b->members_.size() &&
               both_equivalent(a->discriminator_, b->discriminator_, assumed) && members_equivalent(true, false);
      break;
    case tk_sequence:
    case tk_array:
      result = a->length_ == b->length_ && both_equivalent(a->content_, b->content_, assumed);
      break;
    case tk_value:
      result = a->modifier_ == b->modifier_ && members_equivalent(false, true);
      break;
    default:  // tk_value_box
      result = both_equivalent(a->content_, b->content_, assumed);
      break;
  }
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
