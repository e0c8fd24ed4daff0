// Value types: forward declarations, boxes, full definitions with their bases, supported interfaces and
// initializers, and state members.
#include <zorv/base/assert.h>
#include <zorv/mapping/exception.h>

#include <cstring>
#include <string>

#include "syntax/idl_error.h"
#include "syntax/parse_node.h"
#include "translate/db.h"
#include "translate/idl_parser.h"

namespace {

// The sequence becomes the owner of the raw reference passed in, which is why callers hand over a
// _retn() result, a duplicate or a reference just returned to them.
template <class Seq, class T>
void append(Seq& seq, T* element) {
  const CORBA::ULong n = seq.length();
  seq.length(n + 1);
  seq[n] = element;
}

// Only the abstract flag carries information here; custom, truncatable, bases, supported
// interfaces and initializers start out false or empty. For a fed value collectValueDcl sets all
// of them later.
CORBA::ValueDef_ptr create_empty_value(CORBA::Container_ptr container, const char* id, const char* name,
                                       const char* version, bool is_abstract) {
  return container->create_value(id, name, version, false, is_abstract, CORBA::ValueDef::_nil(), false,
                                 CORBA::ValueDefSeq(), CORBA::InterfaceDefSeq(), CORBA::InitializerSeq());
}

// A base written as a list holds the name in its first branch.
ParseNode* base_name(ParseNode* node) { return node && node->getType() == scoped_names ? node->getBranch(1) : node; }

}  // namespace

// Records the name as declared forward, so that beginValue later completes the existing value
// instead of creating a second one. A repeated declaration, or one after the full definition, goes
// no further than the id.
void IDLParser::collectValueForwardDcl(CORBA::Container_ptr container, ParseNode* node) {
  CORBA::String_var name = gen_scoped_name(node);
  const std::string id = repo_id_of(node);
  // The file of a full definition, or of the first declaration, keeps the id.
  if (!db.is_repoid_defined(id)) db.register_repoid(node, id);
  if (is_iface_defined(name) || db.is_in_forward_dcl(name.in())) return;

  if (feeds(node)) {
    CORBA::ValueDef_var made = create_empty_value(container, id.c_str(), node->getIdent(), version.c_str(),
                                                  node->getType() == abstract_value_forward_dcl);
  } else {
    CORBA::Contained_var found = scope_lookup(container, node);
    // Returning here keeps the name off the forward list. beginValue looks up a fed name on that
    // list in the repository and treats a missing one as error 2.
    if (CORBA::is_nil(found)) return;
    CORBA::ValueDef_var held = CORBA::ValueDef::_narrow(found);
    if (CORBA::is_nil(held)) IDLError(34, node, {node->getIdent()}).report();
  }
  db.add_forward_dcl(name.in());
}

void IDLParser::collectValueBoxDcl(CORBA::Container_ptr container, ParseNode* node) {
  CORBA::IDLType_var boxed = collectType(container, node->getBranch(1));
  // Any type but a value type may be boxed (CORBA 3.0, 3.9.3).
  CORBA::TypeCode_var type = boxed->type();
  // unalias strips typedefs first, so a typedef of a value type is refused like the value itself.
  // A box inside a box is refused too, through tk_value_box.
  if (const CORBA::TCKind kind = type->unalias()->kind(); kind == CORBA::tk_value || kind == CORBA::tk_value_box)
    IDLError::at(node, std::string("a value box cannot hold the value type '") + node->getBranch(1)->getIdent() + "'")
        .report();
  CORBA::String_var id = gen_repo_id(node);
  CORBA::ValueBoxDef_var box = container->create_value_box(id, node->getIdent(), version.c_str(), boxed);
}

// Once beginValue has found or created the value, its bases and supported interfaces are collected
// and checked whether or not it is fed, but they are written to it only when it is.
void IDLParser::collectValueDcl(CORBA::Container_ptr container, ParseNode* node) {
  ZORV_ASSERT(node->getType() == value_dcl || node->getType() == abstract_value_dcl);
  ParseNode* header = node->getBranch(1);
  ZORV_ASSERT(header->getType() == value_header || header->getType() == custom_value_header);
  const char* ident = header->getIdent();
  CORBA::String_var name = gen_scoped_name(header);
  CORBA::String_var id = gen_repo_id(header);
  db.enter_scope(ident);
  const bool is_custom = header->getType() == custom_value_header;
  const bool is_abstract = node->getType() == abstract_value_dcl;
  const bool fed = feeds(node);

  CORBA::ValueDef_var value = beginValue(container, header, name, id, fed, is_abstract);
  // Nil stands for an unfed value that the repository does not hold; the scope entered above still
  // has to be left.
  if (CORBA::is_nil(value)) {
    db.leave_scope();
    return;
  }
  name = value->absolute_name();
  // From here on the value counts as defined, so a value that names itself as base passes the
  // forward check in collectValueBase and is reported with error 25 instead of error 9.
  db.remove_forward_dcl(name.in());
  defined_names.insert(name.in());

  ParseNode* inheritance = header->getBranch(1);
  const CORBA::InterfaceDefSeq supported = collectSupportedInterfaces(container, inheritance);
  ValueBases bases = collectValueBases(container, inheritance, value, ident, is_custom, is_abstract);

  if (fed) {
    value->supported_interfaces(supported);
    value->base_value(bases.concrete);
    value->abstract_base_values(bases.abstract);
    value->is_abstract(is_abstract);
    value->is_custom(is_custom);
    value->is_truncatable(bases.truncatable);
    // The body is walked after the bases are set, because names in it are looked up with the value
    // as container and can then resolve to inherited ones. The initializers come back together and
    // are set in one call.
    value->initializers(collectValueBody(value, node));
  }

  db.leave_scope();
  current_node = header;
  // As with interfaces, the id is formed again after the body, since a directive in there may have
  // changed what gen_repo_id yields.
  id = gen_repo_id(header);
  value->id(id);
}

// An unfed value is only looked up and may be nil; a fed one with an open forward declaration is
// the declared object itself; another fed one is created empty. The caller owns the reference
// returned.
CORBA::ValueDef_ptr IDLParser::beginValue(CORBA::Container_ptr container, ParseNode* header, const char* scoped_name,
                                          const char* id, bool fed, bool is_abstract) {
  const char* ident = header->getIdent();
  CORBA::Contained_var found = scope_lookup(container, header);
  if (!fed) {
    if (CORBA::is_nil(found)) return CORBA::ValueDef::_nil();
    CORBA::ValueDef_ptr value = CORBA::ValueDef::_narrow(found);
    if (CORBA::is_nil(value)) IDLError(34, header, {ident}).report();
    return value;
  }
  CORBA::String_var name = CORBA::string_dup(scoped_name);
  if (!CORBA::is_nil(found)) {
    name = found->absolute_name();
    if (!db.is_in_forward_dcl(name.in())) IDLError(12, header, {ident}).report();
  }
  if (!db.is_in_forward_dcl(name.in())) return create_empty_value(container, id, ident, version.c_str(), is_abstract);
  CORBA::Contained_var declared = repository->lookup(name);
  if (CORBA::is_nil(declared)) IDLError(2, header, {name.in()}).report();
  CORBA::ValueDef_ptr value = CORBA::ValueDef::_narrow(declared);
  if (CORBA::is_nil(value)) IDLError(34, header, {ident}).report();
  CORBA::String_var declared_id = value->id();
  // The two ids have to be the same text: IDL:V:1.0 declared and IDL:V:2.0 defined give error 35.
  if (std::strcmp(declared_id.in(), id) != 0) IDLError(35, header, {id}).report();
  return value;
}

CORBA::InterfaceDefSeq IDLParser::collectSupportedInterfaces(CORBA::Container_ptr container, ParseNode* inheritance) {
  CORBA::InterfaceDefSeq supported;
  bool concrete_supported = false;
  for (ParseNode* list = inheritance ? inheritance->getBranch(4) : nullptr; list; list = list->getBranch(2)) {
    ParseNode* iface_name = list->getBranch(1);
    CORBA::IDLType_var type = collectType(container, iface_name);
    CORBA::InterfaceDef_var iface = CORBA::InterfaceDef::_narrow(type);
    if (CORBA::is_nil(iface)) IDLError(23, iface_name, {iface_name->getIdent()}).report();
    if (iface->def_kind() == CORBA::dk_Interface) {
      if (concrete_supported)
        IDLError::at(iface_name, "value type supports a second interface that is not abstract: '" +
                                     std::string(iface_name->getIdent()) + "'")
            .report();
      concrete_supported = true;
    }
    CORBA::String_var absolute = iface->absolute_name();
    if (db.is_in_forward_dcl(absolute.in())) IDLError(9, iface_name, {iface_name->getIdent()}).report();
    append(supported, CORBA::InterfaceDef::_duplicate(iface));
  }
  return supported;
}

// Resolves one base and requires it to be a value type, fully defined and not the value under
// definition, with errors 8, 9 and 25 tested in that order. The caller owns the result.
CORBA::ValueDef_ptr IDLParser::collectValueBase(CORBA::Container_ptr container, ParseNode* base,
                                                CORBA::ValueDef_ptr value) {
  CORBA::IDLType_var type = collectType(container, base);
  CORBA::ValueDef_ptr base_value = CORBA::ValueDef::_narrow(type);
  if (CORBA::is_nil(base_value)) IDLError(8, base, {base->getIdent()}).report();
  CORBA::String_var absolute = base_value->absolute_name();
  if (db.is_in_forward_dcl(absolute.in())) IDLError(9, base, {base->getIdent()}).report();
  if (base_value->_is_equivalent(value)) IDLError(25, base, {base->getIdent()}).report();
  return base_value;
}

IDLParser::ValueBases IDLParser::collectValueBases(CORBA::Container_ptr container, ParseNode* inheritance,
                                                   CORBA::ValueDef_ptr value, const char* ident, bool is_custom,
                                                   bool is_abstract) {
  ValueBases bases;
  if (!inheritance) return bases;
  ParseNode* first = base_name(inheritance->getBranch(1));
  // Branch 1 holds a plain first base and branch 2 a truncatable one, which is consulted only when
  // branch 1 is empty.
  if (!first && inheritance->getBranch(2)) {
    first = base_name(inheritance->getBranch(2));
    bases.truncatable = true;
  }
  if (first) {
    if (is_custom && bases.truncatable) IDLError(26, first, {ident}).report();
    if (is_abstract && bases.truncatable) IDLError(27, first, {ident}).report();
    if (first->getType() != t_valuebase) {
      CORBA::ValueDef_var base = collectValueBase(container, first, value);
      const bool base_abstract = base->is_abstract();
      // An abstract V whose first base B is not abstract gives error 28; valuetype V : truncatable
      // B with B abstract gives error 29.
      if (is_abstract && !base_abstract) IDLError(28, first, {ident, first->getIdent()}).report();
      if (bases.truncatable && base_abstract) IDLError(29, first, {ident, first->getIdent()}).report();
      // _retn moves the reference out of base, so it ends up in just one of the two fields.
      if (base_abstract)
        append(bases.abstract, base._retn());
      else
        bases.concrete = base._retn();
    }
  }
  for (ParseNode* list = inheritance->getBranch(3); list; list = list->getBranch(2))
    append(bases.abstract, collectValueBase(container, list->getBranch(1), value));
  return bases;
}

// Splits the body: initializers are gathered in source order for the return value, while the other
// elements go to scan at once with the value as container.
CORBA::InitializerSeq IDLParser::collectValueBody(CORBA::ValueDef_ptr value, ParseNode* node) {
  CORBA::InitializerSeq initializers;
  for (ParseNode* list = node->getBranch(2); list; list = list->getBranch(2)) {
    ParseNode* element = list->getBranch(1);
    if (!element) continue;
    if (element->getType() != init_dcl) {
      scan(value, element);
      continue;
    }
    const CORBA::ULong n = initializers.length();
    initializers.length(n + 1);
    initializers[n].name = CORBA::string_dup(element->getIdent());
    // This reference into initializers stays valid because the outer sequence is not resized until
    // the inner loop has ended.
    CORBA::StructMemberSeq& members = initializers[n].members;
    for (ParseNode* params = element->getBranch(1); params; params = params->getBranch(2)) {
      ParseNode* param = params->getBranch(1);
      const CORBA::ULong m = members.length();
      members.length(m + 1);
      members[m].name = CORBA::string_dup(param->getBranch(2)->getIdent());
      // As for operation parameters, void only fills the field; the member's type is carried by
      // type_def.
      members[m].type = CORBA::TypeCode::_duplicate(CORBA::_tc_void);
      members[m].type_def = collectType(value, param->getBranch(1));
    }
  }
  return initializers;
}

void IDLParser::collectStateMember(CORBA::Container_ptr container, ParseNode* node, CORBA::Short visibility) {
  CORBA::ValueDef_var value = CORBA::ValueDef::_narrow(container);
  ZORV_ASSERT(!CORBA::is_nil(value));
  // The type is collected once and shared by the declarators: for long a, b[3] the member a gets
  // long itself and b an array built on it.
  CORBA::IDLType_var type = collectType(container, node->getBranch(1));
  for (ParseNode* list = node->getBranch(2); list; list = list->getBranch(2)) {
    ParseNode* declarator = list->getBranch(1);
    CORBA::IDLType_var member_type;
    if (declarator->getType() == array_declarator) {
      member_type = collectArray(container, type, declarator->getBranch(1));
    } else {
      ZORV_ASSERT(declarator->getType() == simple_declarator);
      // Duplicated because member_type releases its reference at the end of each pass, while type
      // is still needed for the next declarator.
      member_type = CORBA::IDLType::_duplicate(type);
    }
    CORBA::String_var id = gen_repo_id(declarator);
    CORBA::ValueMemberDef_var member =
        value->create_value_member(id, declarator->getIdent(), version.c_str(), member_type, visibility);
  }
}
