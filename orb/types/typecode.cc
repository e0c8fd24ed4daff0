/*
 * Builds, copies, queries and frees the trees of reference-counted TypeCodes that describe IDL
 * types. Recursion is held in placeholder nodes: a create operation attaches its parts through
 * adopt, which lets connect point open placeholders below at the new parent. That pointer takes no
 * reference, so recursion forms no counting cycle; in return, freeing a parent first runs
 * disconnect over its parts. The cached reach_ tells how far above a node its placeholders point,
 * so these walks can skip subtrees that are closed. Member and content accessors resolve
 * placeholders before handing a part out.
 */
#include "types/typecode_access.h"

#include <zorv/base/assert.h>
#include <zorv/mapping/exception.h>

#include <algorithm>
#include <limits>
#include <set>

using CORBA::TypeCode;
using CORBA::TypeCode_ptr;

namespace ZORV {

namespace {

void raise_bad_param() { zorv_throw(CORBA::BAD_PARAM(0, CORBA::COMPLETED_NO)); }
[[noreturn]] void raise_bad_kind() { zorv_throw(CORBA::TypeCode_BadKind()); }
[[noreturn]] void raise_bounds() { zorv_throw(CORBA::TypeCode_Bounds()); }

// A TypeCode argument of a create operation: present and valid.
TypeCode_ptr checked(TypeCode_ptr tc) {
  if (!tc) raise_bad_param();
  tc->_check();
  return tc;
}

// A linear search, adequate for the short kind lists passed to it.
bool kind_in(CORBA::TCKind kind, std::initializer_list<CORBA::TCKind> kinds) {
  for (CORBA::TCKind k : kinds)
    if (k == kind) return true;
  return false;
}

}  // namespace

// Serves the destructor and assignment alike, so it has to leave an empty tk_null node that
// copy_node can fill again.
void TypeCodeAccess::free(TypeCode& tc) {
  if (tc.content_) {
    // The part may be shared and outlive this node. Its placeholders must let go of tc before the
    // release, or they would point at freed memory.
    if (tc.holds_placeholder_) tc.content_->disconnect(&tc);
    CORBA::release(tc.content_);
  }
  if (tc.discriminator_) CORBA::release(tc.discriminator_);
  tc.content_ = nullptr;
  tc.discriminator_ = nullptr;
  tc.recursion_target_ = nullptr;
  tc.unaliased_ = nullptr;
  // -1 marks the answer as not yet known; is_variable works it out again when asked.
  tc.variable_.store(-1, std::memory_order_relaxed);
  for (Member& m : tc.members_) {
    // Enumerators are stored as members without a type and have nothing to release.
    if (!m.type) continue;
    if (tc.holds_placeholder_) m.type->disconnect(&tc);
    CORBA::release(m.type);
  }
  tc.members_.clear();
  tc.holds_placeholder_ = FALSE;
  tc.reach_ = -1;
  tc.kind_ = CORBA::tk_null;
}

// The chain of TypeCodes being copied, source and copy, outermost first.
struct TypeCodeAccess::CopyChain {
  // A placeholder inside the tree is given its new target by looking up the old one here, so the
  // list holds just the path from the root to the node being copied.
  std::vector<std::pair<const TypeCode*, TypeCode*>> levels;
  // Decides whether a placeholder whose target lies outside the copied tree goes on pointing at
  // the original target. When null, such a placeholder is left open.
  bool (*keep_outside)(const TypeCode*, void*);
  void* context;
  // How many more nodes may be copied; null means no limit. With a budget of 3, the fourth node
  // makes the copy fail.
  long* budget;
};

namespace {

// Null stands for failure as well as for an absent part, so copy_node calls this just for parts
// that exist.
TypeCode* copy_child(const TypeCode* from, TypeCodeAccess::CopyChain& chain) {
  if (!from) return nullptr;
  auto* to = new TypeCode;
  if (!TypeCodeAccess::copy_node(*to, *from, chain)) {
    // Releasing the half-built node also releases the parts it had already received.
    CORBA::release(to);
    return nullptr;
  }
  return to;
}

}  // namespace

// Copies one node and then its parts, depth first. It returns false just when the budget runs out,
// and the target then holds a partial tree.
bool TypeCodeAccess::copy_node(TypeCode& to, const TypeCode& from, CopyChain& chain) {
  {
    if (chain.budget && --*chain.budget < 0) return false;
    to.kind_ = from.kind_;
    to.id_ = from.id_;
    to.name_ = from.name_;
    to.default_index_ = from.default_index_;
    to.length_ = from.length_;
    to.digits_ = from.digits_;
    to.scale_ = from.scale_;
    to.recursion_depth_ = from.recursion_depth_;
    to.modifier_ = from.modifier_;
    to.holds_placeholder_ = from.holds_placeholder_;
    // A copy's placeholders stand for the copies of what they stood for inside; one that stood for a TypeCode outside
    // may now stand for nothing.
    to.reach_ = from.reach_ <= 0 ? from.reach_ : TypeCodeAccess::unresolved_reach;
    // The source's pointer leads into the source's tree, which the copy does not keep alive.
    // unalias walks the copy's own chain instead.
    to.unaliased_ = nullptr;
    // The inherited count is worked out afresh, since the copy's base chain may resolve
    // differently from the source's.
    to.inherited_count_.store(-1, std::memory_order_relaxed);
    // A copy has the same shape, and an answer that rested on no placeholder holds for it too.
    to.variable_.store(from.variable_.load(std::memory_order_relaxed), std::memory_order_relaxed);
    // Placeholders have no parts and are not pushed as a level, so the last level is the node that
    // holds the placeholder.
    if (from.kind_ == CORBA::recursion_placeholder_kind) {
      to.recursion_target_ = nullptr;
      const TypeCode* target = from.recursion_target_;
      if (!target) return true;
      // The parent is the last level; the target lies recursion_depth levels above it.
      auto depth = static_cast<size_t>(from.recursion_depth_);
      // With levels A, B, C and a placeholder held by C, depth 0 gives index 3 - 1 - 0 = 2, which
      // is C, and depth 2 gives index 0, which is A.
      if (from.recursion_depth_ >= 0 && depth < chain.levels.size()) {
        auto& level = chain.levels[chain.levels.size() - 1 - depth];
        // The depth is a hint: the level has to be the actual target. Otherwise the search by
        // identity below decides.
        if (level.first == target) {
          to.recursion_target_ = level.second;
          return true;
        }
      }
      for (auto& level : chain.levels)
        if (level.first == target) {
          to.recursion_target_ = level.second;
          return true;
        }
      // The outside target is stored without taking a reference, so whoever answers yes must see
      // to it that the target outlives the copy.
      if (chain.keep_outside && chain.keep_outside(target, chain.context))
        to.recursion_target_ = const_cast<TypeCode*>(target);
      return true;
    }
    // The level has to be in place before the parts are copied, because placeholders below look
    // for it. Failures fall through to the pop, so the chain stays balanced.
    chain.levels.emplace_back(&from, &to);
    bool ok = true;
    if (from.content_) ok = (to.content_ = copy_child(from.content_, chain)) != nullptr;
    if (ok && from.discriminator_) ok = (to.discriminator_ = copy_child(from.discriminator_, chain)) != nullptr;
    to.members_.reserve(from.members_.size());
    for (size_t i = 0; ok && i < from.members_.size(); ++i) {
      const Member& m = from.members_[i];
      // The member goes in with a null type first. If copying its type fails, free then finds a
      // well-formed member and passes over it.
      to.members_.push_back(Member{m.name, nullptr, m.label, m.visibility});
      if (m.type) ok = (to.members_.back().type = copy_child(m.type, chain)) != nullptr;
    }
    chain.levels.pop_back();
    return ok;
  }
}

// Starts with an empty chain, so from is the outermost level and whatever lies above it counts as
// outside.
bool TypeCodeAccess::copy(TypeCode& to, const TypeCode& from, bool keep_outside(const TypeCode*, void*), void* context,
                          long* budget) {
  CopyChain chain{{}, keep_outside, context, budget};
  return copy_node(to, from, chain);
}

// Points the open placeholders in tc's subtree that mean enclosing at it. depth is the number of
// levels between tc's holder and enclosing, 0 when enclosing holds tc directly.
void TypeCodeAccess::connect(TypeCode& tc, TypeCode* enclosing, CORBA::Long depth) {
  if (tc.kind_ == CORBA::recursion_placeholder_kind) {
    // A placeholder matches by its depth or, when it has an id, by the id of the enclosing type.
    // One that already has a target is left alone, so the innermost matching type wins.
    if (!tc.recursion_target_ && (depth == tc.recursion_depth_ || (!tc.id_.empty() && tc.id_ == enclosing->id_))) {
      tc.recursion_target_ = enclosing;
      // A match by id records the depth too, because copying and reach_above work from it.
      tc.recursion_depth_ = depth;
    }
    return;
  }
  // No placeholder below points above this node, so there is nothing left to connect.
  if (!tc.holds_placeholder_ || tc.reach_ <= 0) return;
  // The reach is worked out anew from the parts, since connecting may just have closed some of
  // them. For a sequence made with offset 1 inside a struct, the placeholder now has depth 1, so
  // the sequence's reach drops from unresolved to 1.
  CORBA::Long reach = -1;
  if (tc.content_) {
    connect(*tc.content_, enclosing, depth + 1);
    reach = std::max(reach, reach_above(*tc.content_));
  }
  for (Member& m : tc.members_) {
    if (!m.type) continue;
    connect(*m.type, enclosing, depth + 1);
    reach = std::max(reach, reach_above(*m.type));
  }
  // Written only when it changes: a part shared by TypeCodes made side by side is then only read.
  if (tc.reach_ != reach) tc.reach_ = reach;
}

// Call this once the parent's kind and id are set, as connect compares the id. It takes no
// reference to type; the caller has already stored one. Placeholders in a shared part are changed
// in place.
void TypeCodeAccess::adopt(TypeCode& parent, TypeCode* type) {
  if (type->kind_ == CORBA::recursion_placeholder_kind || type->holds_placeholder_) {
    parent.holds_placeholder_ = TRUE;
    connect(*type, &parent, 0);
    // The parent needs the farthest reach among its parts. In the struct around a sequence of
    // reach 1, the part contributes 1 - 1 = 0, so the struct is closed.
    parent.reach_ = std::max(parent.reach_, reach_above(*type));
  }
}

// Translates a part's reach into its holder's terms: a connected placeholder counts by its depth,
// another node by its reach less one level. -1 means that nothing in the part points to the holder
// or above it, and unresolved stays unresolved at each level.
CORBA::Long TypeCodeAccess::reach_above(const TypeCode& part) {
  if (part.kind_ == CORBA::recursion_placeholder_kind)
    return part.recursion_target_ && part.recursion_depth_ >= 0 ? part.recursion_depth_ : unresolved_reach;
  if (!part.holds_placeholder_ || part.reach_ <= 0) return -1;
  return part.reach_ == unresolved_reach ? unresolved_reach : part.reach_ - 1;
}

// The result is borrowed: no reference is added. An absent part and a placeholder that is still
// open both raise BAD_TYPECODE.
TypeCode* TypeCodeAccess::resolve(TypeCode* tc) {
  // A TypeCode made by create_basic_tc of a constructed kind has no parts to resolve.
  if (!tc) zorv_throw(CORBA::BAD_TYPECODE(0, CORBA::COMPLETED_NO));
  if (tc->kind_ != CORBA::recursion_placeholder_kind) return tc;
  if (!tc->recursion_target_) zorv_throw(CORBA::BAD_TYPECODE(0, CORBA::COMPLETED_NO));
  return tc->recursion_target_;
}

// A placeholder is not followed: an alias of one yields the placeholder itself, which
// is_discriminator then refuses.
const TypeCode* TypeCodeAccess::strip_aliases(const TypeCode* tc) {
  // Aliases nest at most as deep as the tree, and a tree holds no cycle without a placeholder.
  while (tc->kind_ == CORBA::tk_alias && tc->content_) tc = tc->content_;
  return tc;
}

bool is_constructed(CORBA::TCKind kind) {
  switch (kind) {
    case CORBA::tk_struct:
    case CORBA::tk_except:
    case CORBA::tk_union:
    case CORBA::tk_sequence:
    case CORBA::tk_array:
    case CORBA::tk_value:
    case CORBA::tk_value_box:
      return true;
    default:
      return false;
  }
}

// Aliases have to be stripped first, because tk_alias itself is refused.
bool is_discriminator(const TypeCode& tc) {
  switch (TypeCodeAccess::kind(tc)) {
    case CORBA::tk_short:
    case CORBA::tk_long:
    case CORBA::tk_ushort:
    case CORBA::tk_ulong:
    case CORBA::tk_longlong:
    case CORBA::tk_ulonglong:
    case CORBA::tk_char:
    case CORBA::tk_wchar:
    case CORBA::tk_boolean:
    case CORBA::tk_octet:
      return true;
    // An enumeration without enumerators offers no value for a label to name.
    case CORBA::tk_enum:
      return !TypeCodeAccess::members(tc).empty();
    default:
      return false;
  }
}

// value is a 64-bit pattern, with negative labels sign-extended. For tk_short, all bits set reads
// as -1 and fits, while 0xFFFF reads as 65535 and does not; for tk_ushort it is the other way
// round.
bool label_fits(const TypeCode& tc, CORBA::ULongLong value) {
  auto fits_signed = [value](CORBA::LongLong low, CORBA::LongLong high) {
    auto v = static_cast<CORBA::LongLong>(value);
    return v >= low && v <= high;
  };
  switch (TypeCodeAccess::kind(tc)) {
    case CORBA::tk_short:
      return fits_signed(std::numeric_limits<CORBA::Short>::min(), std::numeric_limits<CORBA::Short>::max());
    case CORBA::tk_long:
      return fits_signed(std::numeric_limits<CORBA::Long>::min(), std::numeric_limits<CORBA::Long>::max());
    // Each 64-bit pattern is a value of both types, so there is nothing to compare.
    case CORBA::tk_longlong:
    case CORBA::tk_ulonglong:
      return true;
    case CORBA::tk_ushort:
      return value <= 0xFFFF;
    case CORBA::tk_ulong:
      return value <= 0xFFFFFFFF;
    case CORBA::tk_char:
    case CORBA::tk_boolean:
    case CORBA::tk_octet:
      return value <= 0xFF;
    case CORBA::tk_wchar:
      return value <= 0x10FFFF;
    // Enumeration labels are ordinals: with 3 enumerators, 0 to 2 fit.
    case CORBA::tk_enum:
      return value < TypeCodeAccess::members(tc).size();
    default:
      return false;
  }
}

}  // namespace ZORV

namespace CORBA {

using ZORV::TypeCodeAccess;

// Without a budget the copy cannot fail, so its result is dropped. With no keep_outside,
// placeholders for types outside other are left open.
TypeCode::TypeCode(const TypeCode& other) : ServerlessObject(other) { TypeCodeAccess::copy(*this, other); }

TypeCode& TypeCode::operator=(const TypeCode& other) {
  // Self-assignment would otherwise free the parts it is about to copy.
  if (this == &other) return *this;
  TypeCodeAccess::free(*this);
  constant_ = FALSE;
  TypeCodeAccess::copy(*this, other);
  return *this;
}

TypeCode::~TypeCode() { TypeCodeAccess::free(*this); }

// Adds a reference unless the TypeCode is constant, matching release, which leaves constants
// alone. Null is passed through.
TypeCode_ptr TypeCode::_duplicate(TypeCode_ptr tc) {
  if (tc) {
    tc->_check();
    if (!tc->constant_) tc->_ref();
  }
  return tc;
}

// Null, an object that fails its check and a constant are ignored quietly, which lets clean-up
// paths call this without testing first.
void release(TypeCode_ptr tc) {
  if (!tc || !tc->_check_nothrow() || tc->is_constant()) return;
  ZORV::release_counted(tc);
}

// Changes this object and returns the same pointer, not a copy. From here on neither _duplicate
// nor release touches its count.
TypeCode_ptr TypeCode::mk_constant() {
  constant_ = TRUE;
  return this;
}

// The create operations.

namespace {

// A null id or name is stored as an empty string, so the accessors can hand out a valid pointer.
TypeCode& named(TCKind kind, const char* id, const char* name) {
  TypeCode& tc = TypeCodeAccess::make(kind);
  TypeCodeAccess::id(tc) = id ? id : "";
  TypeCodeAccess::name(tc) = name ? name : "";
  return tc;
}

TypeCode_ptr with_members(TCKind kind, const char* id, const char* name,
                          const std::vector<ZORV::TypeCodeMember>& members) {
  // The types are checked before the new TypeCode exists, so a bad argument raises without leaving
  // a half-built one behind.
  for (const auto& m : members) ZORV::checked(m.type);
  TypeCode& tc = named(kind, id, name);
  auto& stored = TypeCodeAccess::members(tc);
  stored.reserve(members.size());
  for (const auto& m : members) {
    // The parent takes its own reference to the member type; the caller keeps the one it passed
    // in.
    stored.push_back(TypeCodeAccess::Member{m.name, TypeCode::_duplicate(m.type), {}, m.visibility});
    // Types are adopted as they are stored, so a recursive member can find the parent through the
    // id that named has already set.
    TypeCodeAccess::adopt(tc, m.type);
  }
  return &tc;
}

// The single part of an alias, sequence, array or boxed value goes into content_. The order is as
// in with_members: check, make, store a reference, adopt.
TypeCode_ptr with_content(TCKind kind, const char* id, const char* name, TypeCode_ptr content) {
  ZORV::checked(content);
  TypeCode& tc = named(kind, id, name);
  TypeCodeAccess::content(tc) = TypeCode::_duplicate(content);
  TypeCodeAccess::adopt(tc, content);
  return &tc;
}

}  // namespace

// Sets the kind alone. For a kind that needs parts, the result has none, and accessors that
// resolve its content raise BAD_TYPECODE.
TypeCode_ptr TypeCode::create_basic_tc(TCKind kind) { return new TypeCode(kind); }

TypeCode_ptr TypeCode::create_struct_tc(const char* id, const char* name,
                                        const std::vector<ZORV::TypeCodeMember>& members) {
  return with_members(tk_struct, id, name, members);
}

TypeCode_ptr TypeCode::create_exception_tc(const char* id, const char* name,
                                           const std::vector<ZORV::TypeCodeMember>& members) {
  return with_members(tk_except, id, name, members);
}

// The labels are all validated before the union is made, so a refusal leaves nothing to clean up.
TypeCode_ptr TypeCode::create_union_tc(const char* id, const char* name, TypeCode_ptr discriminator,
                                       const std::vector<ZORV::TypeCodeUnionMember>& members) {
  ZORV::checked(discriminator);
  const TypeCode* unaliased = TypeCodeAccess::strip_aliases(discriminator);
  if (!ZORV::is_discriminator(*unaliased)) ZORV::raise_bad_param();
  // -1 stands for a union without a default member.
  Long default_index = -1;
  for (size_t i = 0; i < members.size(); ++i) {
    ZORV::checked(members[i].type);
    const ZORV::UnionLabel& label = members[i].label;
    if (label.is_default) {
      // A second default member is refused.
      if (default_index >= 0) ZORV::raise_bad_param();
      default_index = static_cast<Long>(i);
    } else if (!ZORV::label_fits(*unaliased, label.value)) {
      ZORV::raise_bad_param();
    }
  }
  TypeCode& tc = named(tk_union, id, name);
  // The discriminator needs no adopt: is_discriminator has accepted what its aliases lead to, so
  // no placeholder can lie in it.
  TypeCodeAccess::discriminator(tc) = _duplicate(discriminator);
  TypeCodeAccess::default_index(tc) = default_index;
  auto& stored = TypeCodeAccess::members(tc);
  stored.reserve(members.size());
  for (const auto& m : members) {
    // The visibility is a filler here, as member_visibility answers for value types alone.
    stored.push_back(TypeCodeAccess::Member{m.name, _duplicate(m.type), m.label, PRIVATE_MEMBER});
    // A default member has no label value of its own; clearing it gives the stored form one fixed
    // content.
    if (m.label.is_default) stored.back().label.value = 0;
    TypeCodeAccess::adopt(tc, m.type);
  }
  return &tc;
}

// An enumerator's position in the list is its ordinal, which label_fits relies on. Duplicate names
// are not refused.
TypeCode_ptr TypeCode::create_enum_tc(const char* id, const char* name, const std::vector<std::string>& enumerators) {
  TypeCode& tc = named(tk_enum, id, name);
  auto& stored = TypeCodeAccess::members(tc);
  stored.reserve(enumerators.size());
  for (const auto& e : enumerators) stored.push_back(TypeCodeAccess::Member{e, nullptr, {}, PRIVATE_MEMBER});
  return &tc;
}

// The final type is remembered without a reference, since the content chain keeps it alive. For B,
// an alias of A, an alias of long, B copies A's answer, long. If A leads to a placeholder, its
// answer is null, and so is B's, which makes unalias walk the chain.
TypeCode_ptr TypeCode::create_alias_tc(const char* id, const char* name, TypeCode_ptr original) {
  TypeCode_ptr tc = with_content(tk_alias, id, name, original);
  // What a placeholder stands for is settled only later; anything else the chain holds stays as it is.
  if (original->kind_ != recursion_placeholder_kind)
    tc->unaliased_ = original->kind_ == tk_alias ? original->unaliased_ : original;
  return tc;
}

TypeCode_ptr TypeCode::create_interface_tc(const char* id, const char* name) { return &named(tk_objref, id, name); }

// A bound of 0 means an unbounded string, as usual in CORBA.
TypeCode_ptr TypeCode::create_string_tc(ULong bound) {
  TypeCode& tc = TypeCodeAccess::make(tk_string);
  TypeCodeAccess::length(tc) = bound;
  return &tc;
}

TypeCode_ptr TypeCode::create_wstring_tc(ULong bound) {
  TypeCode& tc = TypeCodeAccess::make(tk_wstring);
  TypeCodeAccess::length(tc) = bound;
  return &tc;
}

TypeCode_ptr TypeCode::create_fixed_tc(UShort digits, Short scale) {
  TypeCode& tc = TypeCodeAccess::make(tk_fixed);
  TypeCodeAccess::digits(tc) = digits;
  TypeCodeAccess::scale(tc) = scale;
  return &tc;
}

TypeCode_ptr TypeCode::create_array_tc(ULong length, TypeCode_ptr element) {
  TypeCode_ptr tc = with_content(tk_array, nullptr, nullptr, element);
  TypeCodeAccess::length(*tc) = length;
  return tc;
}

TypeCode_ptr TypeCode::create_sequence_tc(ULong bound, TypeCode_ptr element) {
  TypeCode_ptr tc = with_content(tk_sequence, nullptr, nullptr, element);
  TypeCodeAccess::length(*tc) = bound;
  return tc;
}

// offset counts the levels from the sequence up to the type it repeats: 1 means the type that
// directly holds the sequence. The placeholder stays open until adopt in an enclosing type reaches
// that depth.
TypeCode_ptr TypeCode::create_recursive_sequence_tc(ULong bound, ULong offset) {
  // The depth is stored as a signed Long, so a larger offset could not be represented.
  if (offset > static_cast<ULong>(std::numeric_limits<Long>::max())) ZORV::raise_bad_param();
  TypeCode& placeholder = TypeCodeAccess::make(recursion_placeholder_kind);
  TypeCodeAccess::recursion_depth(placeholder) = static_cast<Long>(offset);
  TypeCode& tc = TypeCodeAccess::make(tk_sequence);
  TypeCodeAccess::length(tc) = bound;
  // The sequence takes over the new placeholder's single reference, so there is no _duplicate
  // here.
  TypeCodeAccess::content(tc) = &placeholder;
  // With offset 0 this already connects the placeholder to the sequence itself.
  TypeCodeAccess::adopt(tc, &placeholder);
  return &tc;
}

TypeCode_ptr TypeCode::create_value_tc(const char* id, const char* name, ValueModifier modifier, TypeCode_ptr base,
                                       const std::vector<ZORV::TypeCodeMember>& members) {
  // A null base is allowed and means that there is no concrete base.
  if (base) base->_check();
  TypeCode_ptr tc = with_members(tk_value, id, name, members);
  TypeCodeAccess::modifier(*tc) = modifier;
  if (base) {
    // The base shares content_ with the element types of other kinds, so free, copy_node and
    // connect handle it without a special case. content_type refuses tk_value; concrete_base_type
    // is the accessor for it.
    TypeCodeAccess::content(*tc) = _duplicate(base);
    TypeCodeAccess::adopt(*tc, base);
  }
  return tc;
}

TypeCode_ptr TypeCode::create_value_box_tc(const char* id, const char* name, TypeCode_ptr boxed) {
  return with_content(tk_value_box, id, name, boxed);
}

TypeCode_ptr TypeCode::create_native_tc(const char* id, const char* name) { return &named(tk_native, id, name); }

// Returns an open placeholder. It is connected when an enclosing type with the same id is created
// around it; until then, resolving it raises BAD_TYPECODE.
TypeCode_ptr TypeCode::create_recursive_tc(const char* id) {
  if (!id) ZORV::raise_bad_param();
  return &named(recursion_placeholder_kind, id, nullptr);
}

// Unlike create_interface_tc, which stores null as an empty string, this refuses a null id or
// name.
TypeCode_ptr TypeCode::create_abstract_interface_tc(const char* id, const char* name) {
  if (!id || !name) ZORV::raise_bad_param();
  return &named(tk_abstract_interface, id, name);
}

TypeCode_ptr TypeCode::create_local_interface_tc(const char* id, const char* name) {
  if (!id || !name) ZORV::raise_bad_param();
  return &named(tk_local_interface, id, name);
}

// Accessors.

namespace {

constexpr std::initializer_list<TCKind> named_kinds = {
    tk_objref,         tk_struct, tk_union,     tk_enum,   tk_alias,
    tk_except,         tk_value,  tk_value_box, tk_native, tk_abstract_interface,
    tk_local_interface};
constexpr std::initializer_list<TCKind> member_kinds = {tk_struct, tk_union, tk_enum, tk_except, tk_value};
// Enumerations are left out because their members have no type to return.
constexpr std::initializer_list<TCKind> typed_member_kinds = {tk_struct, tk_union, tk_except, tk_value};

void require(TCKind kind, std::initializer_list<TCKind> kinds) {
  if (!ZORV::kind_in(kind, kinds)) ZORV::raise_bad_kind();
}

// Called after require, so a wrong kind is reported as BadKind before the index is looked at.
template <class Members>
auto& at(Members& members, ULong index) {
  if (index >= members.size()) ZORV::raise_bounds();
  return members[index];
}

}  // namespace

TCKind TypeCode::kind() const {
  _check();
  return kind_;
}

const char* TypeCode::id() const {
  _check();
  // A placeholder made from an id can tell it even while open. One made from an offset has no id
  // and raises BadKind.
  if (!(kind_ == recursion_placeholder_kind && !id_.empty())) require(kind_, named_kinds);
  // The string belongs to the TypeCode and is valid only while that lives unchanged.
  return id_.c_str();
}

const char* TypeCode::name() const {
  require(kind_, named_kinds);
  return name_.c_str();
}

ULong TypeCode::member_count() const {
  _check();
  require(kind_, member_kinds);
  return static_cast<ULong>(members_.size());
}

const char* TypeCode::member_name(ULong index) const {
  _check();
  require(kind_, member_kinds);
  return at(members_, index).name.c_str();
}

// The caller receives its own reference and has to release it. A recursive member yields the
// enclosing type itself, never the placeholder.
TypeCode_ptr TypeCode::member_type(ULong index) const {
  _check();
  require(kind_, typed_member_kinds);
  return _duplicate(TypeCodeAccess::resolve(at(members_, index).type));
}

// For the default member, value is 0 and means nothing; test is_default first.
ZORV::UnionLabel TypeCode::label(ULong index) const {
  require(kind_, {tk_union});
  return at(members_, index).label;
}

// Explicit labels win over the default. With labels 1 and 2 and a default at index 2,
// discriminator 2 gives index 1 and 7 gives index 2; without the default, 7 gives -1.
Long TypeCode::member_index_of(ULongLong discriminator) const {
  require(kind_, {tk_union});
  for (size_t i = 0; i < members_.size(); ++i) {
    const ZORV::UnionLabel& label = members_[i].label;
    if (!label.is_default && label.value == discriminator) return static_cast<Long>(i);
  }
  return default_index_ < 0 ? -1 : default_index_;
}

// A null or unknown name gives -1, and among equal names the first is returned.
Long TypeCode::member_index(const char* name) const {
  require(kind_, member_kinds);
  for (size_t i = 0; name && i < members_.size(); ++i)
    if (members_[i].name == name) return static_cast<Long>(i);
  return -1;
}

TypeCode_ptr TypeCode::discriminator_type() const {
  _check();
  require(kind_, {tk_union});
  // The type comes back as it was given to the create operation, possibly an alias.
  return _duplicate(discriminator_);
}

Long TypeCode::default_index() const {
  _check();
  require(kind_, {tk_union});
  return default_index_;
}

ULong TypeCode::length() const {
  _check();
  require(kind_, {tk_string, tk_sequence, tk_array, tk_wstring});
  return length_;
}

// Strips one level only: the content of an alias may be another alias. The caller owns the
// returned reference.
TypeCode_ptr TypeCode::content_type() const {
  _check();
  require(kind_, {tk_sequence, tk_array, tk_alias, tk_value_box});
  return _duplicate(TypeCodeAccess::resolve(content_));
}

UShort TypeCode::fixed_digits() const {
  require(kind_, {tk_fixed});
  return digits_;
}

Short TypeCode::fixed_scale() const {
  require(kind_, {tk_fixed});
  return scale_;
}

Visibility TypeCode::member_visibility(ULong index) const {
  require(kind_, {tk_value});
  return at(members_, index).visibility;
}

ValueModifier TypeCode::type_modifier() const {
  require(kind_, {tk_value});
  return modifier_;
}

// Null means that the value type has no concrete base. Otherwise the caller owns the returned
// reference.
TypeCode_ptr TypeCode::concrete_base_type() const {
  require(kind_, {tk_value});
  return content_ ? _duplicate(TypeCodeAccess::resolve(content_)) : nullptr;
}

namespace {

// A value type's concrete base, a placeholder resolved; null when there is none.
const TypeCode* base_of(const TypeCode& value) {
  const TypeCode* base = TypeCodeAccess::content(value);
  return base ? TypeCodeAccess::resolve(base) : nullptr;
}

}  // namespace

// Counts the members of this value and of its whole base chain, and remembers the sum in
// inherited_count_, where a negative number means not yet known.
ULong TypeCode::member_count_inherited() const {
  require(kind_, {tk_value});
  Long cached = inherited_count_.load(std::memory_order_relaxed);
  if (cached >= 0) return static_cast<ULong>(cached);
  // Walked without recursion: a base chain through a placeholder may lead back to a value already counted.
  ULongLong count = 0;
  size_t steps = 0;
  for (const TypeCode* v = this; v; v = base_of(*v)) {
    // Ends a base chain that loops after 1,048,576 steps, and refuses a base that is not itself
    // tk_value, an alias included.
    if (TypeCodeAccess::kind(*v) != tk_value || ++steps > (1u << 20)) zorv_throw(BAD_TYPECODE(0, COMPLETED_NO));
    count += TypeCodeAccess::members(*v).size();
  }
  // The cache is a signed Long whose negative range is taken, so a larger sum could not be
  // remembered.
  if (count > static_cast<ULongLong>(std::numeric_limits<Long>::max())) zorv_throw(BAD_TYPECODE(0, COMPLETED_NO));
  // Relaxed order is enough: the number stands alone, and threads that race here work out the same
  // one.
  inherited_count_.store(static_cast<Long>(count), std::memory_order_relaxed);
  return static_cast<ULong>(count);
}

namespace {

// The value type that declares inherited member index, and the member's index there.
std::pair<const TypeCode*, ULong> inherited_member(const TypeCode& value, ULong index) {
  // Inherited members are numbered from the farthest base down to this value, while the chain can
  // be walked only upwards. c therefore counts from the end. With 2 members in the base and 3
  // here, index 3 gives c = 1 and index 3 - 1 - 1 = 1 here; index 1 gives c = 3, then 0 in the
  // base, and index 2 - 0 - 1 = 1 there.
  ULong total = value.member_count_inherited();
  // This also keeps the subtraction below from wrapping when there are no members.
  if (index >= total) ZORV::raise_bounds();
  ULong c = total - index - 1;
  const TypeCode* v = &value;
  for (;;) {
    auto n = static_cast<ULong>(TypeCodeAccess::members(*v).size());
    if (c < n) return {v, n - c - 1};
    c -= n;
    v = base_of(*v);
    if (!v) zorv_throw(CORBA::BAD_TYPECODE(0, CORBA::COMPLETED_NO));
  }
}

}  // namespace

// The index found is local to v, so the plain accessor of v finishes the job.
const char* TypeCode::member_name_inherited(ULong index) const {
  auto [v, i] = inherited_member(*this, index);
  return v->member_name(i);
}

TypeCode_ptr TypeCode::member_type_inherited(ULong index) const {
  auto [v, i] = inherited_member(*this, index);
  return v->member_type(i);
}

Visibility TypeCode::member_visibility_inherited(ULong index) const {
  auto [v, i] = inherited_member(*this, index);
  return v->member_visibility(i);
}

// With 3 members, a struct gives 2 * 3 + 1 = 7, a union 3 * 3 + 2 = 11 and a value 3 * 3 + 3 = 12.
// The default member of a union counts like the others.
Long TypeCode::param_count() const {
  auto n = static_cast<Long>(members_.size());
  switch (kind_) {
    case tk_objref:
    case tk_native:
    case tk_abstract_interface:
    case tk_local_interface:
    case tk_string:
    case tk_wstring:
      return 1;
    case tk_struct:
    case tk_except:
      return 2 * n + 1;
    case tk_union:
      return 3 * n + 2;
    case tk_enum:
      return n + 1;
    case tk_sequence:
    case tk_array:
    case tk_alias:
    case tk_value_box:
    case tk_fixed:
      return 2;
    case tk_value:
      return 3 * n + 3;
    default:
      return 0;
  }
}

// Type utilities.

TypeCode_ptr TypeCode::unalias() { return const_cast<TypeCode*>(static_cast<const TypeCode*>(this)->unalias()); }

// The result is borrowed, not counted. A chain walked here is not remembered, so one through a
// placeholder is walked again at the next call.
const TypeCode* TypeCode::unalias() const {
  if (unaliased_) return unaliased_;
  // An alias may stand, through a placeholder, for itself: Brent's cycle test ends such a chain.
  const TypeCode* tc = this;
  // mark is a checkpoint, moved after 1, 2, 4 and so on steps. If A stands for B and B for A, the
  // first step sets mark to B, the next reaches A, and the third comes back to B, equal to mark,
  // and raises.
  const TypeCode* mark = this;
  size_t power = 1;
  size_t steps = 0;
  while (tc->kind_ == tk_alias) {
    tc = TypeCodeAccess::resolve(tc->content_);
    if (tc == mark) zorv_throw(BAD_TYPECODE(0, COMPLETED_NO));
    if (++steps == power) {
      mark = tc;
      power *= 2;
      steps = 0;
    }
  }
  return tc;
}

// Multiplies the dimensions of directly nested arrays, looking through aliases: an array of 3
// arrays of 4 longs gives 12. A product too large for ULong gives the largest ULong.
ULong TypeCode::array_size() {
  ZORV_ASSERT(kind_ == tk_array);
  ULongLong size = 1;
  for (const TypeCode* tc = this; tc->kind_ == tk_array; tc = TypeCodeAccess::resolve(tc->content_)->unalias()) {
    size *= tc->length_;
    // Tested after each factor: both factors are then below 2^32, so the 64-bit product cannot
    // overflow.
    if (size > std::numeric_limits<ULong>::max()) return std::numeric_limits<ULong>::max();
  }
  return static_cast<ULong>(size);
}

// Gives the element type below all nested dimensions, with aliases stripped. The caller owns the
// returned reference.
TypeCode_ptr TypeCode::array_type() {
  ZORV_ASSERT(kind_ == tk_array);
  TypeCode* tc = this;
  while (tc->kind_ == tk_array) tc = TypeCodeAccess::resolve(tc->content_)->unalias();
  return _duplicate(tc);
}

Boolean TypeCode::is_valuetype() const {
  TCKind k = unaliased_kind();
  return k == tk_value || k == tk_value_box;
}

Boolean TypeCode::is_objref() const {
  TCKind k = unaliased_kind();
  return k == tk_objref || k == tk_abstract_interface || k == tk_local_interface;
}

// Decided by the name alone; the repository id is not looked at.
Boolean TypeCode::is_object() const {
  const TypeCode* tc = unalias();
  return tc->kind_ == tk_objref && tc->name_ == "Object";
}

Boolean TypeCode::is_base_type() const {
  TCKind k = unaliased_kind();
  // Relies on the numeric order of the TCKind enumerators: the ranges take in the kinds that lie
  // between their ends, tk_wchar and tk_wstring among them.
  return (k >= tk_short && k <= tk_octet) || k == tk_string || (k >= tk_longlong && k <= tk_fixed);
}

namespace {

// What a member or an element finally stands for, through placeholders and aliases. placeholder_met records that a
// placeholder may lie on the way: an alias that does not know what it stands for is taken to pass one.
const TypeCode* part(const TypeCode* type, bool& placeholder_met) {
  // Noted before resolve, because its result no longer shows that a placeholder was passed.
  if (type && TypeCodeAccess::kind(*type) == recursion_placeholder_kind) placeholder_met = true;
  type = TypeCodeAccess::resolve(type);
  if (TypeCodeAccess::kind(*type) == tk_alias && !TypeCodeAccess::unaliased(*type)) placeholder_met = true;
  return type->unalias();
}

// Each struct, union and array remembers its answer, so that a type held many times over, or below many others, is
// looked at once. An answer that rests on a placeholder is not remembered; within one walk, the structs and unions
// found of fixed size that way are kept in fixed. placeholder_met tells the caller that the answer rests on one.
bool variable(const TypeCode* tc, size_t depth, std::set<const TypeCode*>& fixed, bool& placeholder_met) {
  const TCKind kind = TypeCodeAccess::kind(*tc);
  switch (kind) {
    case tk_string:
    case tk_wstring:
    case tk_any:
    case tk_TypeCode:
    case tk_objref:
    case tk_sequence:
    case tk_value:
    case tk_value_box:
    case tk_native:
    case tk_abstract_interface:
    case tk_local_interface:
      return true;
    case tk_struct:
    case tk_union:
    case tk_array: {
      std::atomic<signed char>& known = TypeCodeAccess::variable(*tc);
      // A negative value means that no answer has been stored yet.
      if (const signed char answer = known.load(std::memory_order_relaxed); answer >= 0) return answer != 0;
      // A struct that holds itself without a sequence between describes no value at all.
      if (depth > 100000) zorv_throw(BAD_TYPECODE(0, COMPLETED_NO));
      // Spares a second walk of a type reached by several paths. The earlier answer rested on a
      // placeholder, so the caller must not remember its own either.
      if (fixed.contains(tc)) {
        placeholder_met = true;
        return false;
      }
      // below belongs to this type alone. A placeholder met by a sibling therefore does not stop
      // this type from remembering its answer.
      bool below = false;
      bool answer = false;
      if (kind == tk_array) {
        answer = variable(part(TypeCodeAccess::content(*tc), below), depth + 1, fixed, below);
      } else {
        // One variable member settles the matter, so the loop stops there: in a struct of a long,
        // a string and a nested struct, the last is not visited.
        for (const auto& m : TypeCodeAccess::members(*tc))
          if ((answer = variable(part(m.type, below), depth + 1, fixed, below))) break;
      }
      // A variable answer is not put into fixed, as it ends the loops of the enclosing types and
      // with them the walk.
      if (below) {
        placeholder_met = true;
        if (!answer) fixed.insert(tc);
      } else {
        known.store(answer ? 1 : 0, std::memory_order_relaxed);
      }
      return answer;
    }
    default:
      return false;
  }
}

}  // namespace

// The set lives for one call, because answers resting on a placeholder may change when it is
// connected or let go.
Boolean TypeCode::is_variable() const {
  std::set<const TypeCode*> fixed;
  bool placeholder_met = false;
  return variable(unalias(), 0, fixed, placeholder_met);
}

// Recursion.

Boolean TypeCode::is_recursive_seq() const {
  // The placeholder has to be the element itself; one deeper in the element type does not count.
  if (kind_ != tk_sequence || !content_ || content_->kind_ != recursion_placeholder_kind) return FALSE;
  const TypeCode* target = content_->recursion_target_;
  if (!target) return FALSE;
  TCKind k = target->unalias()->kind_;
  return k == tk_struct || k == tk_union;
}

// Starts at depth 1, the offset with which a sequence held directly by this type refers back to
// it.
Boolean TypeCode::is_freestanding() const { return is_freestanding(1, const_cast<TypeCode*>(this)); }

// Answers whether the recursive sequences among the members of tc, nested structs and unions
// included, refer to types no farther out than the starting one. The walk looks at tc, not at the
// object it is called on.
Boolean TypeCode::is_freestanding(ULong depth, TypeCode_ptr tc) const {
  ZORV_ASSERT(tc && (tc->kind_ == tk_struct || tc->kind_ == tk_union));
  // When every placeholder below stands for a TypeCode inside, no recursive sequence stands for one outside: a chain of
  // structs costs its own members only.
  if (!tc->holds_placeholder_ || tc->reach_ <= 0) return TRUE;
  for (const auto& m : tc->members_) {
    const TypeCode* type = m.type;
    // Directly in the starting type, depth 1, a sequence of offset 2 points outside. In a struct
    // member one level down, depth 2, the same offset points at the starting type and is accepted.
    if (type->is_recursive_seq() && static_cast<ULong>(type->content_->recursion_depth_) > depth) return FALSE;
    // A struct member lies one level down, whatever members came before it.
    if ((type->kind_ == tk_struct || type->kind_ == tk_union) &&
        !is_freestanding(depth + 1, const_cast<TypeCode*>(type)))
      return FALSE;
  }
  return TRUE;
}

// Opens the placeholders in this subtree that stand for tc, and returns whether there were any. tc
// is compared by address, so equal types elsewhere are not affected.
Boolean TypeCode::disconnect(TypeCode_ptr tc) {
  if (!tc) return FALSE;
  if (kind_ == recursion_placeholder_kind) {
    if (recursion_target_ != tc) return FALSE;
    recursion_target_ = nullptr;
    // A placeholder with an id forgets its depth and is matched by id next time. One without an id
    // keeps its depth, as that is its only way to find a new target.
    if (!id_.empty()) recursion_depth_ = -1;
    return TRUE;
  }
  // Placeholders that all stand for this TypeCode or one inside it stand for nothing above.
  if (!holds_placeholder_ || reach_ <= 0) return FALSE;
  Boolean let_go = FALSE;
  // The walk goes on after a hit, since several parts may refer to tc.
  if (content_ && content_->disconnect(tc)) let_go = TRUE;
  for (auto& m : members_)
    if (m.type && m.type->disconnect(tc)) let_go = TRUE;
  // The reach is opened again, so that a later connect descends into this part instead of skipping
  // it.
  if (let_go) reach_ = ZORV::TypeCodeAccess::unresolved_reach;
  return let_go;
}

}  // namespace CORBA
