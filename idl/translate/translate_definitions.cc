// Modules, typedefs, native types, arrays, constants, forward declarations, exceptions, structs and unions.
#include <zorv/base/assert.h>
#include <zorv/mapping/exception.h>
#include <zorv/mapping/fixed.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "syntax/idl_error.h"
#include "syntax/nesting.h"
#include "syntax/parse_node.h"
#include "translate/db.h"
#include "translate/idl_parser.h"
#include "translate/type_bounds.h"

namespace {

// IDLError's report does not return, which is what lets this helper and the two other [[noreturn]]
// ones be called as plain statements: the code after a failed check can count on the check having
// held.
[[noreturn]] void defined_twice(ParseNode* node) { IDLError(12, node, {node->getIdent()}).report(); }

// A definition met again under its name whose repository id has changed since (a prefix given in between).
[[noreturn]] void different_id(ParseNode* node, const char* kind, const std::string& id) {
  IDLError::at(node,
               std::string(kind) + " '" + node->getIdent() + "' defined with different repository id '" + id + "'")
      .report();
}

// Takes def as a borrowed reference, which must not be nil. The String_var owns the text that id()
// hands back and frees it after the comparison.
bool same_id(CORBA::Contained_ptr def, const std::string& id) {
  CORBA::String_var held = def->id();
  return id == held.in();
}

// The type with its aliases followed to the type they stand for.
CORBA::IDLType_ptr unaliased(CORBA::IDLType_ptr type) {
  CORBA::IDLType_var current = CORBA::IDLType::_duplicate(type);
  while (current->def_kind() == CORBA::dk_Alias) {
    CORBA::AliasDef_var alias = CORBA::AliasDef::_narrow(current);
    CORBA::IDLType_var original = alias->original_type_def();
    ZORV_ASSERT(!CORBA::is_nil(original));
    // The assignment releases the alias just followed and takes over the reference to its
    // original, so a chain of whatever length holds on to one type at a time.
    current = original._retn();
  }
  return current._retn();
}

// The text after the last ':' of a scoped name: M::red and ::M::red name the enumerator red.
const char* simple_name(const char* text) {
  const char* colon = std::strrchr(text, ':');
  return colon ? colon + 1 : text;
}

// The index of the enumerator of that name in an enum TypeCode, or -1.
long enumerator_index(CORBA::TypeCode_ptr tc, const char* name) {
  for (CORBA::ULong i = 0; i < tc->member_count(); i++) {
    if (std::strcmp(tc->member_name(i), name) == 0) return static_cast<long>(i);
  }
  return -1;
}

[[noreturn]] void fixed_error(ParseNode* node, const std::string& complaint) {
  IDLError::at(node, std::string("fixed-point constant '") + node->getIdent() + "' " + complaint).report();
}

// The value of a fixed-point constant: a fixed-point or floating-point number, or an expression over them.
CORBA::LongDouble fixed_number(ParseNode* node, const Const& held) {
  CORBA::LongDouble number = 0;
  if (!(held.get_any() >>= number)) fixed_error(node, "needs a fixed-point or floating-point value");
  return number;
}

// The digits and scale that a non-zero number shows. They must be the literal's own: a value that a fixed-point
// type would round is refused rather than changed.
FixedBase exact_fixed(ParseNode* node, CORBA::LongDouble number) {
  const FixedBase fixed(number);
  if (static_cast<CORBA::LongDouble>(fixed) != number) fixed_error(node, "can not be held exactly");
  return fixed;
}

// The value of a constant declared with a typedef of a fixed-point type, which must fit that type's digits and scale
// without rounding: no more places after the point than the type has, nor more before it.
CORBA::Any fitted_fixed(ParseNode* node, const Const& held, CORBA::TypeCode_ptr tc) {
  const CORBA::LongDouble number = fixed_number(node, held);
  if (number != 0) {
    const CORBA::TypeCode_ptr u = tc->unalias();
    const FixedBase fixed = exact_fixed(node, number);
    const int scale = fixed.fixed_scale();
    // The second test compares the places before the point, digits less scale. Against fixed<5,2>,
    // which has 3 of them, 123.45 fits with 5 - 2 = 3. 1234.5 is refused with 5 - 1 = 4, though it
    // has no more than 5 digits, and 1.234 is refused by the first test, its scale being 3.
    if (scale > u->fixed_scale() || fixed.fixed_digits() - scale > u->fixed_digits() - u->fixed_scale()) {
      fixed_error(node, "does not fit fixed<" + std::to_string(u->fixed_digits()) + "," +
                            std::to_string(u->fixed_scale()) + ">");
    }
  }
  return held.get_value(tc);
}

CORBA::Any enum_value(CORBA::TypeCode_ptr tc, CORBA::ULong index) {
  CORBA::Any value;
  // The type is set before the index is put, so that the index is taken as one of this enum's.
  // Both callers pass an index that enumerator_index found, hence the assertion rather than an
  // error.
  value.set_type(tc);
  const bool put = value.enum_put(index);
  ZORV_ASSERT(put);
  return value;
}

}  // namespace

// Works in three stages: finds or makes the module, walks the body with the module as the
// container, then sets the id again. A module is the one kind here that may be met repeatedly
// under its name, each time adding to the same ModuleDef.
void IDLParser::collectModule(CORBA::Container_ptr container, ParseNode* node) {
  CORBA::String_var id = gen_repo_id(node);
  db.enter_scope(node->getIdent());
  CORBA::ModuleDef_var module;
  CORBA::Contained_var found = scope_lookup(container, node);
  if (!CORBA::is_nil(found)) {
    module = CORBA::ModuleDef::_narrow(found);
    // The name belongs to something other than a module. That is an error for a definition being
    // fed; otherwise module stays nil and the body is passed over without a message.
    if (CORBA::is_nil(module)) {
      if (feeds(node)) defined_twice(node);
    }
  } else if (feeds(node)) {
    module = container->create_module(id, node->getIdent(), version.c_str());
  }
  // An included module that the repository holds is walked too, so that the interfaces and forward declarations
  // in it keep their bookkeeping; its definitions are only looked up.
  if (!CORBA::is_nil(module)) scan(module, node->getBranch(1));
  db.leave_scope();
  if (!CORBA::is_nil(module) && feeds(node)) {
    // Formed again outside the scope, now that the body's pragmas are known; a reopened module takes the id of its
    // latest declaration.
    id = gen_repo_id(node);
    module->id(id);
  }
}

void IDLParser::collectTypedef(CORBA::Container_ptr container, ParseNode* node) {
  // The type is collected once and shared by the declarators, so a type declared inside the
  // typedef is not made again for each name. In typedef long A, B[3] the alias A stands for long
  // itself and B for an array of 3 built on that same long.
  CORBA::IDLType_var type = collectType(container, node->getBranch(1));
  for (ParseNode* list = node->getBranch(2); list; list = list->getBranch(2)) {
    ParseNode* declarator = list->getBranch(1);
    CORBA::IDLType_var original;
    if (declarator->getType() == array_declarator) {
      original = collectArray(container, type, declarator->getBranch(1));
    } else {
      ZORV_ASSERT(declarator->getType() == simple_declarator);
      original = CORBA::IDLType::_duplicate(type);
    }
    CORBA::String_var id = gen_repo_id(declarator);
    CORBA::AliasDef_var alias = container->create_alias(id, declarator->getIdent(), version.c_str(), original);
  }
}

void IDLParser::collectNative(CORBA::Container_ptr container, ParseNode* node) {
  ParseNode* declarator = node->getBranch(1);
  ZORV_ASSERT(declarator && declarator->getType() == simple_declarator);
  CORBA::String_var id = gen_repo_id(declarator);
  CORBA::NativeDef_var native = container->create_native(id, declarator->getIdent(), version.c_str());
}

CORBA::ArrayDef_ptr IDLParser::collectArray(CORBA::Container_ptr container, CORBA::IDLType_ptr element,
                                            ParseNode* sizes) {
  // Each dimension nests the element one level deeper, as brackets would.
  std::vector<std::pair<ParseNode*, CORBA::ULong>> dimensions;
  // The sizes are evaluated in source order first, because the arrays must then be built from the
  // last dimension inwards to the first.
  for (ParseNode* list = sizes; list; list = list->getBranch(2)) {
    // Tested before the dimension is added, so exactly max_nesting dimensions are accepted and the
    // next one is refused, at its own node.
    if (dimensions.size() == static_cast<size_t>(max_nesting))
      IDLError(43, list, {"[", std::to_string(max_nesting)}).report();
    dimensions.emplace_back(list, array_size(collectConst(container, list->getBranch(1))));
  }
  CORBA::ArrayDef_var array;
  CORBA::IDLType_var inner = CORBA::IDLType::_duplicate(element);
  // For long a[2][3] the list holds 2 and 3. The reverse walk makes an array of 3 longs, then an
  // array of 2 of those, and the latter is the answer.
  for (auto dimension = dimensions.rbegin(); dimension != dimensions.rend(); ++dimension) {
    array = repository->create_array(dimension->second, inner);
    db.register_anonym_type(dimension->first, array);
    // inner takes a reference of its own, because the next round's assignment to array releases
    // the one held there.
    inner = CORBA::IDLType::_duplicate(array.in());
  }
  return array._retn();
}

// Evaluates the value against the declared type before looking the name up, so an unfit value is
// reported whether or not the constant exists already. A fixed type written without a typedef goes
// elsewhere, as its digits and scale come from the value.
void IDLParser::collectConstDcl(CORBA::Container_ptr container, ParseNode* node) {
  ParseNode* type_node = node->getBranch(1);
  if (type_node->getType() == fixed_pt_type) return collectConstFixedDcl(container, node);

  CORBA::IDLType_var type = collectType(container, type_node);
  CORBA::TypeCode_var tc = type->type();
  // The switch looks at u, so a typedef of long is treated as long, but the value is made with tc
  // and keeps the declared type. u is not released here; tc is held for as long as u is read.
  CORBA::TypeCode_ptr u = tc->unalias();
  // Built-in types may have no identifier, hence the empty text in place of a null pointer. Like
  // the helpers above, a call does not come back, so the cases below need no return after it.
  auto not_proper = [&] { IDLError(4, type_node, {type_node->getIdent() ? type_node->getIdent() : ""}).report(); };
  CORBA::Any value;
  switch (u->kind()) {
    case CORBA::tk_short:
    case CORBA::tk_long:
    case CORBA::tk_ushort:
    case CORBA::tk_ulong:
    case CORBA::tk_float:
    case CORBA::tk_double:
    case CORBA::tk_boolean:
    case CORBA::tk_char:
    case CORBA::tk_octet:
    case CORBA::tk_string:
    case CORBA::tk_longlong:
    case CORBA::tk_ulonglong:
    case CORBA::tk_longdouble:
    case CORBA::tk_wchar:
    case CORBA::tk_wstring:
      value = collectConst(container, node->getBranch(2)).get_value(tc);
      break;
    case CORBA::tk_fixed:
      value = fitted_fixed(node, collectConst(container, node->getBranch(2)), tc);
      break;
    case CORBA::tk_enum: {
      // An enum constant must be a bare scoped name, since an enumerator takes no part in
      // expressions. Only the last part of the name is matched here, against the members of the
      // declared enum.
      ParseNode* expr = node->getBranch(2);
      if (expr->getType() != scoped_name) not_proper();
      const long index = enumerator_index(u, simple_name(expr->getIdent()));
      if (index < 0) not_proper();
      value = enum_value(tc, static_cast<CORBA::ULong>(index));
      break;
    }
    default:
      not_proper();
  }

  CORBA::String_var id = gen_repo_id(node);
  CORBA::Contained_var found = scope_lookup(container, node);
  if (CORBA::is_nil(found)) {
    CORBA::ConstantDef_var made = container->create_constant(id, node->getIdent(), version.c_str(), type, value);
    return;
  }
  // The name is held already. A constant with the same id is brought up to date in place, so that
  // references to it stay good; another kind of definition or another id is an error.
  CORBA::ConstantDef_var constant = CORBA::ConstantDef::_narrow(found);
  if (CORBA::is_nil(constant)) defined_twice(node);
  if (!same_id(constant, id.in())) different_id(node, "constant", id.in());
  // The type goes first, so that the new value is not set while the constant still has its earlier
  // type.
  constant->type_def(type);
  constant->value(value);
}

void IDLParser::collectConstFixedDcl(CORBA::Container_ptr container, ParseNode* node) {
  // The type is derived from the number: const fixed c = 1.25 shows three digits, two of them
  // after the point, and so gets fixed<3,2>.
  const Const held = collectConst(container, node->getBranch(2));
  const CORBA::LongDouble number = fixed_number(node, held);
  // Zero has one digit, so that its type and its text are not empty.
  const FixedBase fixed = number != 0 ? exact_fixed(node, number) : FixedBase(1, 0);
  CORBA::FixedDef_var type = repository->create_fixed(fixed.fixed_digits(), fixed.fixed_scale());
  // The derived type has no name of its own, so it is registered as an anonymous type under the
  // node where the declaration wrote fixed.
  db.register_anonym_type(node->getBranch(1), type);
  CORBA::TypeCode_var tc = type->type();
  const CORBA::Any value = held.get_value(tc);
  CORBA::String_var id = gen_repo_id(node);
  CORBA::ConstantDef_var made = container->create_constant(id, node->getIdent(), version.c_str(), type, value);
}

void IDLParser::collectForwardDcl(CORBA::Container_ptr container, ParseNode* node) {
  CORBA::String_var name = gen_scoped_name(node);
  const std::string id = repo_id_of(node);
  // The file of a full definition, or of the first declaration, keeps the id.
  if (!db.is_repoid_defined(id)) db.register_repoid(node, id);
  // A declaration that follows the definition, or repeats an earlier declaration, makes nothing.
  // This also keeps declared_forward_ at the first declaration's node.
  if (is_iface_defined(name) || db.is_in_forward_dcl(name.in())) return;

  if (feeds(node)) {
    const char* ident = node->getIdent();
    switch (node->getType()) {
      case forward_dcl:
        // The create calls return a reference the caller owns. Nothing more is done with the
        // definition here, so it is released at once; the repository keeps the definition itself,
        // which is found by name later.
        CORBA::release(container->create_interface(id.c_str(), ident, version.c_str(), CORBA::InterfaceDefSeq()));
        break;
      case abstract_forward_dcl:
        CORBA::release(
            container->create_abstract_interface(id.c_str(), ident, version.c_str(), CORBA::AbstractInterfaceDefSeq()));
        break;
      case local_forward_dcl:
        CORBA::release(container->create_local_interface(id.c_str(), ident, version.c_str(), CORBA::InterfaceDefSeq()));
        break;
      case struct_forward_decl:
        CORBA::release(container->create_struct(id.c_str(), ident, version.c_str(), CORBA::StructMemberSeq()));
        break;
      case union_forward_decl: {
        // A discriminator is needed before the real one is known. short fills the place until
        // collectUnion sets the type that the full definition declares.
        CORBA::PrimitiveDef_var placeholder = repository->get_primitive(CORBA::pk_short);
        CORBA::release(
            container->create_union(id.c_str(), ident, version.c_str(), placeholder, CORBA::UnionMemberSeq()));
        break;
      }
      default:
        ZORV_UNREACHABLE();
    }
  } else {
    // Nothing is made for a declaration that is not fed. It counts as pending only if the
    // repository holds something under the name; otherwise it is left unrecorded.
    CORBA::Contained_var found = scope_lookup(container, node);
    if (CORBA::is_nil(found)) return;
  }
  // From here the name is pending. For a struct or union, begin_constructed takes the mark away
  // again when the definition is met, and uses it to tell a completion from a second definition.
  db.add_forward_dcl(name.in());
  declared_forward_.emplace(name.in(), node);
}

void IDLParser::collectException(CORBA::Container_ptr container, ParseNode* node) {
  CORBA::String_var id = gen_repo_id(node);
  db.enter_scope(node->getIdent());
  CORBA::ExceptionDef_var exception;
  CORBA::Contained_var found = scope_lookup(container, node);
  if (CORBA::is_nil(found)) {
    // Made empty first, because the members need it as their container: a type declared inside a
    // member is placed in it, and collectStructMemberDeclarator hands the growing list to it.
    exception = container->create_exception(id, node->getIdent(), version.c_str(), CORBA::StructMemberSeq());
  } else {
    exception = CORBA::ExceptionDef::_narrow(found);
    if (CORBA::is_nil(exception)) defined_twice(node);
    if (!same_id(exception, id.in())) different_id(node, "exception", id.in());
  }
  CORBA::StructMemberSeq members;
  collectStructMembers(exception, node->getBranch(1), members);
  // Collecting the members moved current_node to the last declarator, so it is put back before the
  // whole list is handed over. For an exception without members this is the only handover, and it
  // empties a definition found from before.
  current_node = node;
  exception->members(members);
  db.leave_scope();
}

// Finds, completes or makes the struct or union and answers a new reference. The scope is the
// point to watch: for a definition that is fed it is left open, and the caller must leave it after
// the members. For one that is not fed it is closed here already, and nil means that the
// repository does not hold it.
CORBA::Contained_ptr IDLParser::begin_constructed(CORBA::Container_ptr container, ParseNode* node) {
  const bool is_union = node->getType() == union_type;
  // Used as a test of kind: the narrowed reference is dropped at once by its _var, and a duplicate
  // of def as a Contained is returned so that both kinds share one path.
  auto narrow = [is_union](CORBA::Contained_ptr def) -> CORBA::Contained_ptr {
    const bool right = is_union ? !CORBA::is_nil(CORBA::UnionDef_var(CORBA::UnionDef::_narrow(def)))
                                : !CORBA::is_nil(CORBA::StructDef_var(CORBA::StructDef::_narrow(def)));
    return right ? CORBA::Contained::_duplicate(def) : CORBA::Contained::_nil();
  };
  CORBA::String_var name = gen_scoped_name(node);
  CORBA::String_var id = gen_repo_id(node);
  db.enter_scope(node->getIdent());
  CORBA::Contained_var found = scope_lookup(container, node);
  CORBA::Contained_var def;
  if (!feeds(node)) {
    if (!CORBA::is_nil(found)) {
      def = narrow(found);
      if (CORBA::is_nil(def)) defined_twice(node);
      // The repository holds the definition, so a forward declaration of it is complete.
      CORBA::String_var absolute = def->absolute_name();
      db.remove_forward_dcl(absolute.in());
      defined_names.insert(absolute.in());
    }
    db.leave_scope();
    return def._retn();
  }

  // A name in use is acceptable only while it is pending from a forward declaration. The absolute
  // name of what was found replaces the generated one, as the lookups below go by it.
  if (!CORBA::is_nil(found)) {
    name = found->absolute_name();
    if (!db.is_in_forward_dcl(name.in())) defined_twice(node);
  }
  if (db.is_in_forward_dcl(name.in())) {
    CORBA::Contained_var placeholder = repository->lookup(name);
    // A name marked as pending must have its declaration in the repository. The kind is checked
    // next, so a struct declared forward can not be completed as a union, nor the reverse.
    if (CORBA::is_nil(placeholder)) IDLError(2, node, {name.in()}).report();
    def = narrow(placeholder);
    if (CORBA::is_nil(def)) defined_twice(node);
    if (!same_id(def, id.in())) different_id(node, is_union ? "union" : "struct", id.in());
  } else if (is_union) {
    // The discriminator is nil only for a moment: collectUnion sets it before it reads the
    // members.
    def =
        container->create_union(id, node->getIdent(), version.c_str(), CORBA::IDLType::_nil(), CORBA::UnionMemberSeq());
  } else {
    def = container->create_struct(id, node->getIdent(), version.c_str(), CORBA::StructMemberSeq());
  }
  // The mark goes before the body is read, not after. While the members are collected the name
  // already counts as defined, and a second definition, nested or later, is refused as defined
  // twice.
  name = def->absolute_name();
  db.remove_forward_dcl(name.in());
  defined_names.insert(name.in());
  return def._retn();
}

CORBA::StructDef_ptr IDLParser::collectStruct(CORBA::Container_ptr container, ParseNode* node) {
  CORBA::Contained_var begun = begin_constructed(container, node);
  CORBA::StructDef_var def = CORBA::StructDef::_narrow(begun);
  // In both cases begin_constructed has left the scope already, so returning without leave_scope
  // keeps the scopes paired.
  if (CORBA::is_nil(def) || !feeds(node)) return def._retn();
  CORBA::StructMemberSeq members;
  collectStructMembers(def, node->getBranch(1), members);
  // Needed after the members' own handovers too: it covers a struct without members, with
  // current_node back on the struct.
  current_node = node;
  def->members(members);
  db.leave_scope();
  return def._retn();
}

void IDLParser::collectStructMembers(CORBA::Container_ptr container, ParseNode* node, CORBA::StructMemberSeq& members) {
  for (; node; node = node->getBranch(2)) collectStructMember(container, node->getBranch(1), members);
}

void IDLParser::collectStructMember(CORBA::Container_ptr container, ParseNode* node, CORBA::StructMemberSeq& members) {
  // Directives may stand between members. One that collectDirective deals with adds nothing to the
  // list.
  if (collectDirective(container, node)) return;
  ZORV_ASSERT(node->getType() == member);
  // As in a typedef, long a, b[2] collects its type once, and each declarator then adds one
  // member, wrapped in an array where it has sizes.
  CORBA::IDLType_var type = collectType(container, node->getBranch(1));
  collectStructMemberDeclarators(container, node->getBranch(2), type, members);
}

void IDLParser::collectStructMemberDeclarators(CORBA::Container_ptr container, ParseNode* node, CORBA::IDLType_ptr type,
                                               CORBA::StructMemberSeq& members) {
  for (; node; node = node->getBranch(2)) collectStructMemberDeclarator(container, node->getBranch(1), type, members);
}

void IDLParser::collectStructMemberDeclarator(CORBA::Container_ptr container, ParseNode* node, CORBA::IDLType_ptr type,
                                              CORBA::StructMemberSeq& members) {
  CORBA::IDLType_var member_type;
  if (node->getType() == array_declarator) {
    member_type = collectArray(container, type, node->getBranch(1));
  } else {
    ZORV_ASSERT(node->getType() == simple_declarator);
    member_type = CORBA::IDLType::_duplicate(type);
  }
  const CORBA::ULong n = members.length();
  members.length(n + 1);
  members[n].name = CORBA::string_dup(node->getIdent());
  // Only a filler: the member's real type is carried by type_def, from which the repository forms
  // the TypeCode.
  members[n].type = CORBA::TypeCode::_duplicate(CORBA::_tc_void);
  members[n].type_def = member_type._retn();
  current_node = node;
  // Handed over after each member, so that a duplicate name or a recursion is refused at the member at fault.
  if (CORBA::StructDef_var structure = CORBA::StructDef::_narrow(container); !CORBA::is_nil(structure)) {
    structure->members(members);
  } else {
    CORBA::ExceptionDef_var exception = CORBA::ExceptionDef::_narrow(container);
    ZORV_ASSERT(!CORBA::is_nil(exception));
    exception->members(members);
  }
}

CORBA::UnionDef_ptr IDLParser::collectUnion(CORBA::Container_ptr container, ParseNode* node) {
  CORBA::Contained_var begun = begin_constructed(container, node);
  CORBA::UnionDef_var def = CORBA::UnionDef::_narrow(begun);
  if (CORBA::is_nil(def) || !feeds(node)) return def._retn();
  // The discriminator comes first because the labels are evaluated against it: the same label text
  // may be a number, a character or an enumerator.
  CORBA::IDLType_var discriminator = collectUnionSwitchTypeSpec(def, node->getBranch(1));
  def->discriminator_type_def(discriminator);
  CORBA::UnionMemberSeq members;
  collectUnionMembers(def, node->getBranch(2), discriminator, members);
  current_node = node;
  def->members(members);
  db.leave_scope();
  return def._retn();
}

// The check goes by the unaliased type, but the type as declared is returned, so the union keeps
// the alias and a later message can name it. An enum or one of the primitives listed passes;
// octet, floating-point types and strings are refused.
CORBA::IDLType_ptr IDLParser::collectUnionSwitchTypeSpec(CORBA::Container_ptr container, ParseNode* node) {
  CORBA::IDLType_var type = collectType(container, node);
  CORBA::IDLType_var u = unaliased(type);
  bool proper = u->def_kind() == CORBA::dk_Enum;
  if (u->def_kind() == CORBA::dk_Primitive) {
    CORBA::PrimitiveDef_var primitive = CORBA::PrimitiveDef::_narrow(u);
    switch (primitive->kind()) {
      case CORBA::pk_short:
      case CORBA::pk_long:
      case CORBA::pk_ushort:
      case CORBA::pk_ulong:
      case CORBA::pk_boolean:
      case CORBA::pk_char:
      case CORBA::pk_longlong:
      case CORBA::pk_ulonglong:
      case CORBA::pk_wchar:
        proper = true;
        break;
      default:
        break;
    }
  }
  if (!proper) IDLError(5, node).report();
  return type._retn();
}

void IDLParser::collectUnionMembers(CORBA::Container_ptr container, ParseNode* node, CORBA::IDLType_ptr discriminator,
                                    CORBA::UnionMemberSeq& members) {
  for (; node; node = node->getBranch(2)) collectUnionCases(container, node->getBranch(1), discriminator, members);
}

// node is a chain of labels that share one element: branch 1 holds the label, branch 2 the next
// one, and the last in the chain holds the element in branch 3. case 1: case 2: long x; therefore
// adds two members, both named x, with the labels 1 and 2.
void IDLParser::collectUnionCases(CORBA::Container_ptr container, ParseNode* node, CORBA::IDLType_ptr discriminator,
                                  CORBA::UnionMemberSeq& members) {
  // A pragma written before the element applies to what the element declares.
  for (ParseNode* label = node; label; label = label->getBranch(2)) {
    if (label->getBranch(4)) collectPragma(container, label->getBranch(4));
  }
  // One element, whatever the number of its labels: a type declared in it is created once.
  CORBA::UnionMember element;
  collectUnionElementSpec(container, node, element);
  for (ParseNode* label = node; label; label = label->getBranch(2)) {
    const CORBA::ULong n = members.length();
    members.length(n + 1);
    // Each label gets a copy of the element, so that setting the label of one member leaves the
    // others alone.
    members[n] = element;
    collectUnionCaseLabel(container, label->getBranch(1), discriminator, members[n]);
  }
}

// Goes down the chain to the label that carries the element, so a chain without one must not be
// passed. Sets everything in member except the label, which is set per label afterwards.
void IDLParser::collectUnionElementSpec(CORBA::Container_ptr container, ParseNode* node, CORBA::UnionMember& member) {
  while (!node->getBranch(3)) node = node->getBranch(2);
  ParseNode* spec = node->getBranch(3);
  ZORV_ASSERT(spec->getType() == element_spec);
  CORBA::IDLType_var type = collectType(container, spec->getBranch(1));
  ParseNode* declarator = spec->getBranch(2);
  member.name = CORBA::string_dup(declarator->getIdent());
  member.type = CORBA::TypeCode::_duplicate(CORBA::_tc_void);
  if (declarator->getType() == array_declarator) {
    member.type_def = collectArray(container, type, declarator->getBranch(1));
  } else {
    ZORV_ASSERT(declarator->getType() == simple_declarator);
    member.type_def = type._retn();
  }
}

void IDLParser::collectUnionCaseLabel(CORBA::Container_ptr container, ParseNode* node, CORBA::IDLType_ptr discriminator,
                                      CORBA::UnionMember& member) {
  if (node->getType() == t_default) {
    // The repository's mark of the default case.
    member.label <<= CORBA::Any::from_octet(0);
    return;
  }
  CORBA::IDLType_var u = unaliased(discriminator);
  if (u->def_kind() != CORBA::dk_Enum) {
    // The value is made with the unaliased type, so the label of a union switched on a typedef of
    // long is a plain long.
    CORBA::TypeCode_var tc = u->type();
    member.label = collectConst(container, node).get_value(tc);
    return;
  }

  if (node->getType() != scoped_name) IDLError(20, node).report();
  CORBA::EnumDef_var enum_def = CORBA::EnumDef::_narrow(u);
  CORBA::String_var enum_name = enum_def->name();
  const std::string text = node->getIdent();
  // Only a qualified label is checked for its scope; a bare red goes straight to the search by
  // name. For M::red and an enum Color, the text up to and including the last :: gives M::, and
  // M::Color is looked up from inside the union. It must be the very enum of the discriminator, so
  // an equally named enumerator of another enum is not accepted.
  if (const size_t qualifier = text.rfind("::"); qualifier != std::string::npos) {
    // The qualifier must name the enum's scope: M::red for an enum of M.
    const std::string scope = text.substr(0, qualifier + 2);
    const std::string qualified = scope + enum_name.in();
    CORBA::Contained_var found = container->lookup(qualified.c_str());
    if (CORBA::is_nil(found) || !found->_is_equivalent(u)) IDLError(11, node, {text, qualified}).report();
  }
  const char* name = simple_name(text.c_str());
  CORBA::TypeCode_var tc = u->type();
  CORBA::TypeCode_ptr enum_tc = tc->unalias();
  const long index = enumerator_index(enum_tc, name);
  if (index < 0) {
    // The message names the discriminator as it was declared, by its alias if it has one. The
    // narrowing yields a definition, since an enum and an alias are both named, and no other type
    // reaches this point.
    CORBA::Contained_var named = CORBA::Contained::_narrow(discriminator);
    CORBA::String_var absolute = named->absolute_name();
    IDLError(11, node, {name, absolute.in()}).report();
  }
  member.label = enum_value(enum_tc, static_cast<CORBA::ULong>(index));
}
