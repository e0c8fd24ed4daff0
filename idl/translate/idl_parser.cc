// The translator's driver: the walk over the tree, the names and ids it forms, and the mapping of the repository's
// exceptions to numbered errors.
#include "translate/idl_parser.h"

#include <zorv/base/assert.h>
#include <zorv/mapping/exception.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string_view>
#include <vector>

#include "syntax/idl_error.h"
#include "syntax/idl_param.h"
#include "syntax/parse_node.h"
#include "translate/db.h"

IDLParser::IDLParser(DB& db, IDLParam& param)
    : feed_included_defs(param.feed_included_defs), version("1.0"), db(db), param(param) {}

IDLParser::~IDLParser() = default;

void IDLParser::collect(CORBA::Container_ptr container, ParseNode* root) {
  ZORV_ASSERT(!CORBA::is_nil(container));
  repository = CORBA::Repository::_narrow(container);
  // Into a nested container the definitions go as if written inside it, so that their scoped names are the
  // absolute names the repository gives them.
  std::vector<std::string> enclosing;
  if (CORBA::is_nil(repository)) {
    CORBA::Contained_var nested = CORBA::Contained::_narrow(container);
    repository = nested->containing_repository();
    CORBA::String_var absolute = nested->absolute_name();
    const std::string_view name = absolute.in();
    for (size_t start = 2; start <= name.size();) {
      const size_t end = std::min(name.find("::", start), name.size());
      enclosing.emplace_back(name.substr(start, end - start));
      start = end + 2;
    }
  }
  // Left again also when an exception of another kind passes through to the caller.
  struct Scopes {
    DB& db;
    const std::vector<std::string>& names;
    Scopes(DB& d, const std::vector<std::string>& n) : db(d), names(n) {
      for (const std::string& scope : names) db.enter_scope(scope);
    }
    ~Scopes() {
      for (size_t i = 0; i < names.size(); i++) db.leave_scope();
    }
  };
  {
    const Scopes scopes(db, enclosing);
    try {
      scan(container, root);
    } catch (const CORBA::SystemException& e) {
      report_repository_error(e);
    }
  }

  // Interfaces and values declared forward exist as empty definitions; structs and unions left as placeholders
  // are not complete types.
  bool undefined = false;
  for (const std::string& name : db.get_forward_dcls()) {
    CORBA::Contained_var def = repository->lookup(name.c_str());
    if (!CORBA::is_nil(def)) {
      const CORBA::DefinitionKind kind = def->def_kind();
      if (kind == CORBA::dk_Interface || kind == CORBA::dk_AbstractInterface || kind == CORBA::dk_LocalInterface ||
          kind == CORBA::dk_Value)
        continue;
    }
    undefined = true;
    const auto declared = declared_forward_.find(name);
    std::cerr << IDLError::at(declared == declared_forward_.end() ? nullptr : declared->second,
                              "'" + name + "' is declared forward and never defined")
              << '\n';
  }
  if (undefined) std::exit(1);
}

void IDLParser::report_repository_error(const CORBA::SystemException& e) const {
  // The mapping must hold for any input, so a missing node or identifier only loses the position or the name.
  const char* ident = current_node && current_node->getIdent() ? current_node->getIdent() : "";
  const CORBA::ULong minor = e.minor();
  int number = 31;
  if (CORBA::BAD_PARAM::_downcast(&e)) {
    switch (minor & ~CORBA::OMGVMCID) {
      case 2:
        number = 13;
        break;
      case 3:
        number = 12;
        break;
      case 4:
        number = 17;
        break;
      case 5:
        number = 16;
        break;
    }
  } else if (minor >= 100 && minor <= 108) {
    static constexpr int numbers[] = {12, 13, 14, 15, 16, 17, 18, 19, 21};
    number = numbers[minor - 100];
  }
  if (number == 31) {
    std::ostringstream printed;
    e._print(printed);
    IDLError::at(current_node, IDLError(31).text().substr(sizeof "Error: " - 1) + " " + printed.str()).report();
  }
  IDLError(number, current_node, {ident}).report();
}

bool IDLParser::feeds(const ParseNode* node) const { return node->is_toplevel() || feed_included_defs; }

namespace {

// The kinds that shape scopes, include levels and forward declarations: they are walked in included files too.
bool always_scanned(ParseNodeType type) {
  switch (type) {
    case definitions:
    case exports:
    case interface_dcl:
    case abstract_forward_dcl:
    case t_module:
    case forward_dcl:
    case t_include:
    case value_forward_dcl:
    case abstract_value_forward_dcl:
    case abstract_value_dcl:
    case value_dcl:
    case local_forward_dcl:
    case struct_forward_decl:
    case union_forward_decl:
    case component_dcl:
    case component_forward_dcl:
    case home_dcl:
    // An included struct or union creates nothing, but completes a forward declaration of the one the repository
    // holds.
    case struct_type:
    case union_type:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool IDLParser::collectDirective(CORBA::Container_ptr container, ParseNode* node) {
  switch (node->getType()) {
    case t_pragma:
    case t_typeid:
    case t_typeprefix:
      collectPragma(container, node);
      return true;
    case t_include:
      collectInclude(container, node);
      return true;
    default:
      return false;
  }
}

void IDLParser::scan(CORBA::Container_ptr container, ParseNode* node) {
  if (!node || !(always_scanned(node->getType()) || feeds(node))) return;
  if (collectDirective(container, node)) return;
  switch (node->getType()) {
    case definitions:
    case exports:
      // A list is as deep as it is long: its items are walked in a loop.
      for (ParseNode* list = node; list; list = list->getBranch(2)) {
        ZORV_ASSERT(list->getType() == node->getType());
        scan(container, list->getBranch(1));
      }
      return;
    case t_import:
      return collectImport(container, node);
    case t_module:
      return collectModule(container, node);
    case interface_dcl:
      return collectInterface(container, node);
    case op_dcl:
      return collectMethod(container, node);
    case t_attribute:
      return collectAttribute(container, node, CORBA::ATTR_NORMAL);
    case t_readonly_attribute:
      return collectAttribute(container, node, CORBA::ATTR_READONLY);
    case value_forward_dcl:
    case abstract_value_forward_dcl:
      return collectValueForwardDcl(container, node);
    case value_box_dcl:
      return collectValueBoxDcl(container, node);
    case abstract_value_dcl:
    case value_dcl:
      return collectValueDcl(container, node);
    case public_state_member:
      return collectStateMember(container, node, 1);
    case private_state_member:
      return collectStateMember(container, node, 0);
    default:
      return scanTypeDcl(container, node);
  }
}

void IDLParser::scanTypeDcl(CORBA::Container_ptr container, ParseNode* node) {
  switch (node->getType()) {
    case abstract_forward_dcl:
    case forward_dcl:
    case local_forward_dcl:
    case struct_forward_decl:
    case union_forward_decl:
      return collectForwardDcl(container, node);
    case struct_type:
      CORBA::release(collectStruct(container, node));
      return;
    case union_type:
      CORBA::release(collectUnion(container, node));
      return;
    case enum_type:
      CORBA::release(collectEnum(container, node));
      return;
    case t_typedef:
      return collectTypedef(container, node);
    case t_native:
      return collectNative(container, node);
    case except_dcl:
      return collectException(container, node);
    case const_dcl:
      return collectConstDcl(container, node);
    default:
      // Components, homes and event types are parsed but have no repository form here.
      node->print();
      IDLError::at(node, std::string("'") + ParseNode::type_name(node->getType()) +
                             "' declarations are not supported by the translator")
          .report();
  }
}

std::string IDLParser::repo_id_of(ParseNode* node) {
  CORBA::String_var name = gen_scoped_name(node);
  return "IDL:" + db.get_prefix(name.in()) + node->getIdent() + ":" + version;
}

char* IDLParser::gen_scoped_name(ParseNode* node) {
  current_node = node;
  const char* ident = node->getIdent();
  if (*ident == ':') return CORBA::string_dup(ident);
  return CORBA::string_dup((db.get_current_scope() + ident).c_str());
}

char* IDLParser::gen_repo_id(ParseNode* node) {
  const std::string id = repo_id_of(node);
  db.register_repoid(node, id);
  return CORBA::string_dup(id.c_str());
}

bool IDLParser::is_iface_defined(const char* name) const { return defined_names.contains(name); }

CORBA::Contained_ptr IDLParser::scope_lookup(CORBA::Container_ptr container, ParseNode* node) {
  CORBA::ContainedSeq_var found = container->lookup_name(node->getIdent(), 1, CORBA::dk_all, true);
  // A scope never holds two definitions of one name.
  ZORV_ASSERT(found->length() <= 1);
  return found->length() == 0 ? CORBA::Contained::_nil() : CORBA::Contained::_duplicate(found[0u].in());
}
