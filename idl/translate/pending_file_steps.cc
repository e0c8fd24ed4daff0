// TEMPORARY stand-ins for the translator's line-marker, pragma and import steps, so that the translator links
// before their own implementation (collect_include*, collect_pragma*, collect_import*) is in the tree. Delete this
// file when those files arrive. Each stand-in refuses its node rather than pretend to handle it.
#include "syntax/idl_error.h"
#include "syntax/parse_node.h"
#include "translate/idl_parser.h"

void IDLParser::collectInclude(CORBA::Container_ptr, ParseNode* node) {
  IDLError::at(node, "included files are not translated yet").report();
}

void IDLParser::check_pragma_syntax(bool ok, ParseNode* node) {
  if (!ok) IDLError(22, node).report();
}

void IDLParser::collectPragma(CORBA::Container_ptr, ParseNode* node) {
  IDLError::at(node, "pragmas are not translated yet").report();
}

void IDLParser::collectImport(CORBA::Container_ptr, ParseNode* node) {
  IDLError::at(node, "imports are not translated yet").report();
}
