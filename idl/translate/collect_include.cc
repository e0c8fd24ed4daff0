// Line markers in the translated tree. Only those that enter or leave a file reach the translator (the scanner
// applies the others to the position alone); each keeps the database's include levels in step, so that an included
// file starts without a repository-id prefix and a prefix it sets ends with it.
#include <zorv/base/assert.h>

#include "syntax/idl_error.h"
#include "syntax/parse_node.h"
#include "syntax/preprocessor.h"
#include "translate/db.h"
#include "translate/idl_parser.h"

#include <optional>

namespace {

// The include levels entered by markers and not yet left. The preprocessor pairs its markers, but a "--cpp"
// command need not: a marker that leaves more files than were entered must not pop the level of a scope or of an
// import. Parses and their translations follow one another in the compiler's one thread.
constinit int marker_levels = 0;

}  // namespace

void IDLParser::collectInclude(CORBA::Container_ptr, ParseNode* node) {
  ZORV_ASSERT(node->getType() == t_include && node->getIdent() && node->getIdent()[0] == '#');
  const std::optional<LineMarkerFields> marker = read_line_marker(node->getIdent());
  if (!marker) IDLError(32, node, {node->getIdent()}).report();
  if (marker->entered) {
    db.enter_include_file();
    ++marker_levels;
  } else if (marker->returned) {
    if (marker_levels == 0) IDLError::at(node, "line marker returns from a file that was never entered").report();
    db.leave_include_file();
    --marker_levels;
  }
}
