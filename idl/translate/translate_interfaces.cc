// Interfaces, operations and attributes. Operations and attributes serve values as well, whose bodies are walked
// with the value as container.
#include <zorv/base/assert.h>
#include <zorv/mapping/exception.h>

#include <string>

#include "syntax/idl_error.h"
#include "syntax/parse_node.h"
#include "translate/db.h"
#include "translate/idl_parser.h"

namespace {

// The base list is passed empty in each case, because collectInterface checks the bases against
// the new definition one by one and sets them afterwards in a single call. A header type not
// listed here ends in ZORV_UNREACHABLE.
CORBA::InterfaceDef_ptr create_interface_of_kind(CORBA::Container_ptr container, ParseNodeType header, const char* id,
                                                 const char* name, const char* version) {
  switch (header) {
    case interface_header:
      return container->create_interface(id, name, version, CORBA::InterfaceDefSeq());
    case abstract_interface_header:
      return container->create_abstract_interface(id, name, version, CORBA::AbstractInterfaceDefSeq());
    case local_forward_header:
      return container->create_local_interface(id, name, version, CORBA::InterfaceDefSeq());
    default:
      ZORV_UNREACHABLE();
  }
}

// An abstract interface inherits only abstract ones, an unconstrained interface no local one, and a local interface
// no abstract one: the repository refuses the others.
bool may_inherit(CORBA::DefinitionKind kind, CORBA::DefinitionKind base) {
  switch (kind) {
    case CORBA::dk_AbstractInterface:
      return base == CORBA::dk_AbstractInterface;
    case CORBA::dk_Interface:
      return base != CORBA::dk_LocalInterface;
    default:
      return base != CORBA::dk_AbstractInterface;
  }
}

// Takes over the reference: assigning a raw pointer to an element of an object reference sequence
// makes the sequence its owner, so a caller that still holds its own reference has to pass a
// duplicate.
template <class Seq, class T>
void append(Seq& seq, T* element) {
  const CORBA::ULong n = seq.length();
  seq.length(n + 1);
  seq[n] = element;
}

}  // namespace

// Creates the interface or completes its forward declaration, then sets the bases and walks the
// body with the interface as container. The code relies on IDLError::report not returning, since
// the lines after a nil test use the reference just tested.
void IDLParser::collectInterface(CORBA::Container_ptr container, ParseNode* node) {
  ParseNode* header = node->getBranch(1);
  const char* ident = header->getIdent();
  CORBA::String_var name = gen_scoped_name(header);
  CORBA::String_var id = gen_repo_id(header);
  db.enter_scope(ident);
  CORBA::Contained_var found = scope_lookup(container, header);

  // An interface that is not fed creates nothing. If the repository already holds the name it is
  // marked as defined; if not, it is passed over without an error. Both ways leave the scope
  // entered above.
  if (!feeds(node)) {
    if (!CORBA::is_nil(found)) {
      CORBA::InterfaceDef_var held = CORBA::InterfaceDef::_narrow(found);
      if (CORBA::is_nil(held)) IDLError(23, header, {ident}).report();
      // The repository holds the interface, so a forward declaration of it is complete and it may be a base.
      CORBA::String_var absolute = held->absolute_name();
      db.remove_forward_dcl(absolute.in());
      defined_names.insert(absolute.in());
    }
    db.leave_scope();
    return;
  }

  // A name the repository already holds is acceptable only while its definition is outstanding;
  // otherwise this is a second definition and error 12. The absolute name replaces the generated
  // one as the key used below.
  if (!CORBA::is_nil(found)) {
    name = found->absolute_name();
    if (!db.is_in_forward_dcl(name.in())) IDLError(12, header, {ident}).report();
  }
  CORBA::InterfaceDef_var iface;
  if (db.is_in_forward_dcl(name.in())) {
    // Completes its forward declaration, whose kind it keeps.
    CORBA::Contained_var declared = repository->lookup(name);
    if (CORBA::is_nil(declared)) IDLError(2, header, {name.in()}).report();
    iface = CORBA::InterfaceDef::_narrow(declared);
    if (CORBA::is_nil(iface)) IDLError(23, header, {ident}).report();
    CORBA::String_var declared_id = iface->id();
    // The definition has to arrive at the id under which the forward declaration was stored. With
    // IDL:I:1.0 stored and IDL:p/I:1.0 formed here, strcmp is not zero and error 33 is reported.
    if (std::strcmp(declared_id.in(), id.in()) != 0) IDLError(33, header, {id.in()}).report();
  } else {
    iface = create_interface_of_kind(container, header->getType(), id, ident, version.c_str());
  }
  name = iface->absolute_name();
  // Removed before the bases are read, so an interface that names itself as base passes the
  // forward check in the loop and is caught by the equivalence test, with error 25 instead of
  // error 9.
  db.remove_forward_dcl(name.in());
  defined_names.insert(name.in());

  CORBA::InterfaceDefSeq bases;
  for (ParseNode* list = header->getBranch(1); list; list = list->getBranch(2)) {
    ParseNode* base_name = list->getBranch(1);
    CORBA::IDLType_var type = collectType(container, base_name);
    CORBA::InterfaceDef_var base = CORBA::InterfaceDef::_narrow(type);
    if (CORBA::is_nil(base)) IDLError(8, base_name, {base_name->getIdent()}).report();
    CORBA::String_var base_absolute = base->absolute_name();
    if (db.is_in_forward_dcl(base_absolute.in())) IDLError(9, base_name, {base_name->getIdent()}).report();
    if (base->_is_equivalent(iface)) IDLError(25, base_name, {base_name->getIdent()}).report();
    if (!may_inherit(iface->def_kind(), base->def_kind()))
      IDLError(30, base_name, {ident, base_absolute.in()}).report();
    // Two references to one object may differ as pointers, so the object is asked with
    // _is_equivalent. The test stands before the append, since afterwards the base would match
    // itself.
    for (CORBA::ULong earlier = 0; earlier < bases.length(); ++earlier) {
      if (bases[earlier]->_is_equivalent(base))
        IDLError::at(base_name, "base interface '" + std::string(base_name->getIdent()) + "' is named twice").report();
    }
    append(bases, CORBA::InterfaceDef::_duplicate(base));
    // Checked after each append, on the list gathered so far. For bases A, B, C where C brings in
    // the clash, the lists {A} and {A, B} pass and the error points at C.
    if (const auto twice = inherited_names_.twice(bases))
      IDLError::at(base_name,
                   "'" + twice->name + "' is inherited twice, as '" + twice->first + "' and as '" + twice->second + "'")
          .report();
  }
  // The bases must be in place before the body is scanned: names in the body are looked up with
  // the interface as container, and under the IDL scoping rules that lookup reaches inherited
  // definitions.
  iface->base_interfaces(bases);
  scan(iface, node->getBranch(2));
  db.leave_scope();
  // Formed again, so that a typeprefix given inside the body for this interface applies to it.
  id = gen_repo_id(header);
  iface->id(id);
}

void IDLParser::collectMethod(CORBA::Container_ptr container, ParseNode* node) {
  CORBA::InterfaceDef_var iface = CORBA::InterfaceDef::_narrow(container);
  CORBA::ValueDef_var value;
  // The container is narrowed to a value only when it is no interface, so one of the two
  // references stays nil; the creation at the end picks its target by testing value.
  if (CORBA::is_nil(iface)) value = CORBA::ValueDef::_narrow(container);
  ZORV_ASSERT(!CORBA::is_nil(iface) || !CORBA::is_nil(value));

  const CORBA::OperationMode mode = node->getBranch(1) ? CORBA::OP_ONEWAY : CORBA::OP_NORMAL;
  CORBA::ParDescriptionSeq params;
  for (ParseNode* list = node->getBranch(3); list; list = list->getBranch(2)) {
    ParseNode* param = list->getBranch(1);
    const CORBA::ULong n = params.length();
    params.length(n + 1);
    switch (param->getBranch(1)->getType()) {
      case t_in:
        params[n].mode = CORBA::PARAM_IN;
        break;
      case t_out:
        params[n].mode = CORBA::PARAM_OUT;
        break;
      case t_inout:
        params[n].mode = CORBA::PARAM_INOUT;
        break;
      default:
        ZORV_UNREACHABLE();
    }
    params[n].type_def = collectType(container, param->getBranch(2));
    ParseNode* declarator = param->getBranch(3);
    // Only the n parameters before this one are compared, without regard to case: for (in long a,
    // out long A) the second pass has n = 1, finds a equal to A and reports error 12.
    for (CORBA::ULong earlier = 0; earlier < n; ++earlier) {
      if (same_identifier(params[earlier].name.in(), declarator->getIdent()))
        IDLError(12, declarator, {declarator->getIdent()}).report();
    }
    params[n].name = CORBA::string_dup(declarator->getIdent());
    // The repository takes the TypeCode from type_def; asking for it here would fix a struct's TypeCode while a
    // value in it is only declared forward.
    params[n].type = CORBA::TypeCode::_duplicate(CORBA::_tc_void);
  }

  ParseNode* result_node = node->getBranch(2);
  ZORV_ASSERT(result_node);
  CORBA::IDLType_var result;
  if (result_node->getType() == t_void) {
    result = repository->get_primitive(CORBA::pk_void);
  } else {
    ZORV_ASSERT(result_node->getType() == op_type_spec);
    result = collectType(container, result_node->getBranch(1));
  }

  CORBA::ExceptionDefSeq exceptions;
  collectRaisesExpr(container, node->getBranch(4), exceptions);
  CORBA::ContextIdSeq contexts;
  collectContextExpr(node->getBranch(5), contexts);

  CORBA::String_var id = gen_repo_id(node);
  CORBA::OperationDef_var op;
  if (!CORBA::is_nil(value))
    op = value->create_operation(id, node->getIdent(), version.c_str(), result, mode, params, exceptions, contexts);
  else
    op = iface->create_operation(id, node->getIdent(), version.c_str(), result, mode, params, exceptions, contexts);
}

void IDLParser::collectAttribute(CORBA::Container_ptr container, ParseNode* node, CORBA::AttributeMode mode) {
  CORBA::InterfaceDef_var iface = CORBA::InterfaceDef::_narrow(container);
  CORBA::ValueDef_var value;
  if (CORBA::is_nil(iface)) value = CORBA::ValueDef::_narrow(container);
  ZORV_ASSERT(!CORBA::is_nil(iface) || !CORBA::is_nil(value));

  CORBA::IDLType_var type = collectType(container, node->getBranch(1));
  ParseNode* declarators = node->getBranch(2);
  // The raises clause hangs on the first node of the declarator list; its branch 1 holds the
  // exceptions for reading and branch 2 those for writing. They are resolved before the loop, so
  // an unknown exception is reported before an attribute of this declaration is created.
  ParseNode* raises = declarators ? declarators->getBranch(3) : nullptr;
  CORBA::ExceptionDefSeq get_exceptions;
  CORBA::ExceptionDefSeq set_exceptions;
  if (raises) {
    collectRaisesExpr(container, raises->getBranch(1), get_exceptions);
    collectRaisesExpr(container, raises->getBranch(2), set_exceptions);
  }
  for (ParseNode* list = declarators; list; list = list->getBranch(2)) {
    ParseNode* declarator = list->getBranch(1);
    CORBA::String_var id = gen_repo_id(declarator);
    CORBA::AttributeDef_var attribute;
    if (!CORBA::is_nil(value))
      attribute = value->create_attribute(id, declarator->getIdent(), version.c_str(), type, mode);
    else
      attribute = iface->create_attribute(id, declarator->getIdent(), version.c_str(), type, mode);
    if (raises) {
      // The exception lists belong to ExtAttributeDef and not to plain AttributeDef, hence the
      // narrow.
      CORBA::ExtAttributeDef_var ext = CORBA::ExtAttributeDef::_narrow(attribute);
      ZORV_ASSERT(!CORBA::is_nil(ext));
      ext->get_exceptions(get_exceptions);
      ext->set_exceptions(set_exceptions);
    }
  }
}

void IDLParser::collectRaisesExpr(CORBA::Container_ptr container, ParseNode* node, CORBA::ExceptionDefSeq& exceptions) {
  if (!node) return;
  for (ParseNode* list = node->getBranch(1); list; list = list->getBranch(2)) {
    ParseNode* name_node = list->getBranch(1);
    const char* name = collectScopedName(name_node);
    CORBA::Contained_var def = container->lookup(name);
    if (CORBA::is_nil(def)) report_undefined(container, name_node, name);
    // Held as a raw pointer because append hands the reference on to the sequence.
    CORBA::ExceptionDef_ptr exception = CORBA::ExceptionDef::_narrow(def);
    if (CORBA::is_nil(exception)) report_misfit(6, def, name_node, name);
    append(exceptions, exception);
  }
}

void IDLParser::collectContextExpr(ParseNode* node, CORBA::ContextIdSeq& contexts) {
  // Here branch 1 leads to the next node and the text is on the node itself, unlike the raises
  // list, which keeps the item in branch 1 and the rest in branch 2. A null node leaves the
  // sequence empty.
  for (; node; node = node->getBranch(1)) {
    const CORBA::ULong n = contexts.length();
    contexts.length(n + 1);
    contexts[n] = CORBA::string_dup(node->getIdent());
  }
}
