// Type references, enums and constant expressions: the small pieces of a declaration, resolved from the scope in
// which it stands.
#include <zorv/base/assert.h>
#include <zorv/mapping/exception.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "syntax/idl_error.h"
#include "syntax/parse_node.h"
#include "translate/const_expression.h"
#include "translate/db.h"
#include "translate/idl_parser.h"
#include "translate/type_bounds.h"

namespace {

// Answers pk_null for a node type that has no case here, and collectType asserts on that value, so
// a new primitive keyword has to be added to this switch. String types are handled in collectType
// itself, because they may carry a bound.
CORBA::PrimitiveKind primitive_kind(ParseNodeType type) {
  switch (type) {
    case t_void:
      return CORBA::pk_void;
    case t_short:
      return CORBA::pk_short;
    case t_long:
      return CORBA::pk_long;
    case t_unsigned_short:
      return CORBA::pk_ushort;
    case t_unsigned_long:
      return CORBA::pk_ulong;
    case t_float:
      return CORBA::pk_float;
    case t_double:
      return CORBA::pk_double;
    case t_boolean:
      return CORBA::pk_boolean;
    case t_char:
      return CORBA::pk_char;
    case t_octet:
      return CORBA::pk_octet;
    case t_any:
      return CORBA::pk_any;
    case t_object:
      return CORBA::pk_objref;
    case t_longlong:
      return CORBA::pk_longlong;
    case t_unsigned_longlong:
      return CORBA::pk_ulonglong;
    case t_long_double:
      return CORBA::pk_longdouble;
    case t_wide_char:
      return CORBA::pk_wchar;
    case t_valuebase:
      return CORBA::pk_value_base;
    default:
      return CORBA::pk_null;
  }
}

// Named constants of an expression, resolved by the translator in the expression's scope.
class ScopeConstants : public ConstantNames {
 public:
  explicit ScopeConstants(std::function<CORBA::Any*(ParseNode*)> lookup) : lookup_(std::move(lookup)) {}
  CORBA::Any* constant_value(ParseNode* name) override { return lookup_(name); }

 private:
  std::function<CORBA::Any*(ParseNode*)> lookup_;
};

// The names that a scope keeps for no definition of its own: the members of a struct, union or exception, and the
// enumerators of the enums that it holds.
std::vector<std::string> reserved_names(CORBA::Container_ptr scope) {
  std::vector<std::string> names;
  const auto add_members = [&names](const auto& members) {
    for (CORBA::ULong i = 0; i < members.length(); i++) names.emplace_back(members[i].name.in());
  };
  if (CORBA::StructDef_var s = CORBA::StructDef::_narrow(scope); !CORBA::is_nil(s)) {
    // The temporary _var owns the returned sequence until the end of the full expression, so the
    // reference from in() stays valid while add_members copies the names.
    add_members(CORBA::StructMemberSeq_var(s->members()).in());
  } else if (CORBA::ExceptionDef_var e = CORBA::ExceptionDef::_narrow(scope); !CORBA::is_nil(e)) {
    add_members(CORBA::StructMemberSeq_var(e->members()).in());
  } else if (CORBA::UnionDef_var u = CORBA::UnionDef::_narrow(scope); !CORBA::is_nil(u)) {
    // Before its discriminator is known (while the discriminator's own name is looked up) a union has no members.
    if (!CORBA::is_nil(CORBA::IDLType_var(u->discriminator_type_def())))
      add_members(CORBA::UnionMemberSeq_var(u->members()).in());
  }
  // TRUE leaves out inherited contents, so the enumerators of an enum in a base are not taken for
  // names of this scope.
  CORBA::ContainedSeq_var enums = scope->contents(CORBA::dk_Enum, TRUE);
  for (CORBA::ULong i = 0; i < enums->length(); i++) {
    CORBA::EnumDef_var def = CORBA::EnumDef::_narrow(enums[i].in());
    CORBA::EnumMemberSeq_var enumerators = def->members();
    for (CORBA::ULong j = 0; j < enumerators->length(); j++) names.emplace_back(enumerators[j].in());
  }
  return names;
}

// The reserved name that stopped the search for a simple name from container outward, when it is spelled otherwise:
// IDL names that differ only in case collide.
std::optional<std::string> case_collision(CORBA::Container_ptr container, std::string_view name) {
  // Only simple names are searched outward; a qualified one such as M::red gets no answer here.
  if (name.find(':') != std::string_view::npos) return std::nullopt;
  CORBA::Container_var scope = CORBA::Container::_duplicate(container);
  while (!CORBA::is_nil(scope)) {
    for (std::string& reserved : reserved_names(scope)) {
      // The nearest match ends the search even when it is spelled the same. With an enumerator Red
      // in scope, red yields Red, while Red itself yields nothing and the caller falls back to its
      // plain error.
      if (same_identifier(reserved, name)) return reserved == name ? std::nullopt : std::optional(reserved);
    }
    // The repository is a Container but not a Contained, so the narrow gives nil there and the
    // walk ends once the outermost scope has been tested.
    CORBA::Contained_var contained = CORBA::Contained::_narrow(scope);
    if (CORBA::is_nil(contained)) break;
    scope = contained->defined_in();
  }
  return std::nullopt;
}

[[noreturn]] void report_collision(ParseNode* node, std::string_view name, std::string_view other) {
  IDLError::at(node, "scoped name '" + std::string(name) + "' collides with '" + std::string(other) +
                         "', which differs from it only in case")
      .report();
}

}  // namespace

// Folds only A to Z, independent of the locale. The lengths have to agree as well: Red equals RED,
// but not Reds.
bool same_identifier(std::string_view a, std::string_view b) {
  const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return std::ranges::equal(a, b, [&](char x, char y) { return fold(x) == fold(y); });
}

// Callers rely on this not returning, as they go on to use the reference they have just found nil.
// The collision is tried first because it tells the user more than error 2 does.
void IDLParser::report_undefined(CORBA::Container_ptr container, ParseNode* node, const char* name) {
  if (const auto collision = case_collision(container, name)) report_collision(node, name, *collision);
  IDLError(2, node, {name}).report();
}

void IDLParser::report_misfit(int number, CORBA::Contained_ptr found, ParseNode* node, const char* name) {
  const std::string_view written(name);
  // Takes the part after the last colon: for M::Color rfind gives 2 and substr(3) is Color. If the
  // definition found is called color, the spelling is reported as the fault instead of the error
  // passed in number.
  const auto last = written.rfind(':');
  const std::string_view simple = last == std::string_view::npos ? written : written.substr(last + 1);
  CORBA::String_var own = found->name();
  if (simple != own.in()) report_collision(node, name, own.in());
  IDLError(number, node, {name}).report();
}

// The caller owns the reference returned. An enum written in place is created in container on the
// way, whereas a scoped name is only looked up.
CORBA::IDLType_ptr IDLParser::collectType(CORBA::Container_ptr container, ParseNode* node) {
  switch (const ParseNodeType type = node->getType()) {
    case t_string:
    case t_wide_string: {
      // Without a bound the repository's primitive is returned and nothing is registered; only a
      // bounded string becomes an anonymous type of its own.
      if (!node->getBranch(1))
        return repository->get_primitive(type == t_string ? CORBA::pk_string : CORBA::pk_wstring);
      const CORBA::ULong bound = string_bound(collectConst(container, node->getBranch(1)));
      CORBA::IDLType_var made;
      if (type == t_string)
        made = repository->create_string(bound);
      else
        made = repository->create_wstring(bound);
      // The _var keeps ownership until _retn, so the new reference is released if registering it
      // throws.
      db.register_anonym_type(node, made);
      return made._retn();
    }
    case t_sequence: {
      CORBA::IDLType_var element = collectType(container, node->getBranch(1));
      // Bound 0 stands for an unbounded sequence. The element type has been collected first, so
      // with nested sequences the inner one is made and registered before the outer.
      const CORBA::ULong bound =
          node->getBranch(2) ? sequence_bound(collectConst(container, node->getBranch(2))) : CORBA::ULong{0};
      CORBA::IDLType_var made = repository->create_sequence(bound, element);
      db.register_anonym_type(node, made);
      return made._retn();
    }
    case fixed_pt_type: {
      ZORV_ASSERT(node->getBranch(1));
      const FixedShape shape =
          fixed_shape(collectConst(container, node->getBranch(1)), node->getIntegerLiteral(), node);
      CORBA::IDLType_var made = repository->create_fixed(shape.digits, shape.scale);
      db.register_anonym_type(node, made);
      return made._retn();
    }
    case struct_type:
      return collectStruct(container, node);
    case union_type:
      return collectUnion(container, node);
    case enum_type:
      return collectEnum(container, node);
    case scoped_name: {
      const char* name = collectScopedName(node);
      CORBA::Contained_var def = container->lookup(name);
      // A definition found in scope wins over the built-in names below: a user's own type called
      // TypeCode is taken before the primitive is considered.
      if (!CORBA::is_nil(def)) {
        CORBA::IDLType_ptr type_def = CORBA::IDLType::_narrow(def);
        if (CORBA::is_nil(type_def)) report_misfit(7, def, node, name);
        return type_def;
      }
      if (is_TypeCode(node)) return repository->get_primitive(CORBA::pk_TypeCode);
      if (is_Principal(node)) return repository->get_primitive(CORBA::pk_Principal);
      report_undefined(container, node, name);
    }
    default: {
      const CORBA::PrimitiveKind kind = primitive_kind(type);
      ZORV_ASSERT(kind != CORBA::pk_null);
      return repository->get_primitive(kind);
    }
  }
}

const char* IDLParser::collectScopedName(ParseNode* node) {
  current_node = node;
  return node->getIdent();
}

bool IDLParser::is_TypeCode(ParseNode* node) {
  // Matched by exact spelling, after the lookup in scope has failed. TypeCode is accepted with or
  // without its scope, Principal only as CORBA::Principal.
  return std::strcmp(node->getIdent(), "TypeCode") == 0 || std::strcmp(node->getIdent(), "CORBA::TypeCode") == 0;
}

bool IDLParser::is_Principal(ParseNode* node) { return std::strcmp(node->getIdent(), "CORBA::Principal") == 0; }

CORBA::EnumDef_ptr IDLParser::collectEnum(CORBA::Container_ptr container, ParseNode* node) {
  CORBA::String_var id = gen_repo_id(node);
  CORBA::EnumDef_var def = container->create_enum(id, node->getIdent(), version.c_str(), CORBA::EnumMemberSeq());
  collectEnumMembers(container, def, node->getBranch(1));
  current_node = node;
  return def._retn();
}

void IDLParser::collectEnumMembers(CORBA::Container_ptr container, CORBA::EnumDef_ptr def, ParseNode* node) {
  std::vector<ParseNode*> items;
  // A node of type enumerators holds an item in branch 1 and the rest in branch 2; a node of
  // another type is itself the last item. Clearing list first makes the loop end after such a
  // tail. Directives take effect as they are met, before the enumerators are handed over.
  for (ParseNode* list = node; list;) {
    ParseNode* item = list;
    list = nullptr;
    if (item->getType() == enumerators) {
      list = item->getBranch(2);
      item = item->getBranch(1);
    }
    if (item->getType() == enumerator) {
      items.push_back(item);
    } else if (!collectDirective(container, item)) {
      // Enumerators are no definitions, so a pragma among them sees the same scope wherever they stand.
      ZORV_UNREACHABLE();
    }
  }

  CORBA::EnumMemberSeq members;
  members.length(static_cast<CORBA::ULong>(items.size()));
  for (CORBA::ULong i = 0; i < members.length(); i++) members[i] = CORBA::string_dup(items[i]->getIdent());
  // The list goes over at once, as one update of the scope's names. A refused list is handed over again one
  // enumerator at a time (the repository has kept none of it), so that the error names the enumerator at fault.
  try {
    def->members(members);
  } catch (const CORBA::SystemException&) {
    CORBA::EnumMemberSeq prefix;
    // If the repository refuses a beside A, the list A, B, a is sent as {A}, {A, B} and {A, B, a};
    // the third call throws while current_node is at a, and that exception leaves from here. The
    // rethrow below is reached only when each prefix was accepted, and passes on the first
    // exception.
    for (CORBA::ULong i = 0; i < members.length(); i++) {
      prefix.length(i + 1);
      prefix[i] = CORBA::string_dup(members[i].in());
      current_node = items[i];
      def->members(prefix);
    }
    throw;
  }
}

Const IDLParser::collectConst(CORBA::Container_ptr container, ParseNode* node) {
  // The callback keeps container as a bare pointer, which holds because names lives no longer than
  // this call. The Any that value() returns belongs to the receiver under the C++ mapping.
  ScopeConstants names([this, container](ParseNode* name_node) -> CORBA::Any* {
    const char* name = collectScopedName(name_node);
    CORBA::Contained_var def = container->lookup(name);
    if (CORBA::is_nil(def)) report_undefined(container, name_node, name);
    CORBA::ConstantDef_var constant = CORBA::ConstantDef::_narrow(def);
    if (CORBA::is_nil(constant)) report_misfit(24, def, name_node, name);
    return constant->value();
  });
  return evaluate_const(node, names);
}
