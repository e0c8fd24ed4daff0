/*
 * Builds, prints and destroys the nodes of the parse tree. A new node takes its place in the
 * source from globals that the scanner and parser keep, so it must be made while they still stand
 * there. The destructor and the dump both walk with a vector as their stack, since a tree can be
 * as deep as its input is long. Identifiers pass the keyword check before they lose their escape,
 * while other text is stored unchanged. The kind given at construction decides the printed name
 * and whether a literal is freed.
 */
#include "syntax/parse_node.h"

#include <zorv/base/assert.h>
#include <zorv/mapping/string.h>

#include "syntax/idl_error.h"
#include "syntax/keyword_map.h"
#include "syntax/parser.h"

#include <array>
#include <cstring>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct KindName {
  const char* name;
  bool print_identifier;  // the dump shows the identifier
};

// Indexed by ParseNodeType, so the rows must follow the order of the enum: t_void is 7 and its row
// is the eighth. A row too many does not compile, but one too few would leave a null name at the
// end.
constexpr std::array<KindName, parse_node_type_count> kind_names = {{
    {"definitions", false},
    {"exports", false},
    {"interface_dcl", false},
    {"interface_header", true},
    {"abstract_interface_header", true},
    {"abstract_forward_dcl", true},
    {"op_dcl", true},
    {"t_void", false},
    {"t_in", false},
    {"t_out", false},
    {"t_inout", false},
    {"t_float", false},
    {"t_double", false},
    {"t_long", false},
    {"t_short", false},
    {"t_unsigned_long", false},
    {"t_unsigned_short", false},
    {"t_char", false},
    {"t_boolean", false},
    {"t_octet", false},
    {"param_dcl", false},
    {"simple_declarator", true},
    {"param_dcls", false},
    {"op_type_spec", false},
    {"t_string", false},
    {"t_vertical_line", false},
    {"t_circumflex", false},
    {"t_ampersand", false},
    {"t_shiftright", false},
    {"t_shiftleft", false},
    {"t_plus_sign", false},
    {"t_minus_sign", false},
    {"t_asterik", false},
    {"t_solidus", false},
    {"t_percent_sign", false},
    {"t_tilde", false},
    {"t_integer_literal", false},
    {"t_string_literal", false},
    {"t_wstring_literal", false},
    {"t_character_literal", false},
    {"t_wcharacter_literal", false},
    {"t_floating_pt_literal", false},
    {"t_boolean_literal", false},
    {"struct_type", true},
    {"member_list", false},
    {"member", false},
    {"declarators", false},
    {"declarator", false},
    {"scoped_name", true},
    {"t_typedef", false},
    {"enumerator", true},
    {"enumerators", false},
    {"enum_type", true},
    {"t_module", true},
    {"t_sequence", false},
    {"t_attribute", false},
    {"t_readonly_attribute", false},
    {"simple_declarators", false},
    {"t_any", false},
    {"t_object", false},
    {"t_principal", false},
    {"scoped_names", false},
    {"forward_dcl", true},
    {"except_dcl", true},
    {"raises_expr", false},
    {"array_declarator", true},
    {"fixed_array_sizes", false},
    {"t_oneway", false},
    {"const_dcl", true},
    {"union_type", true},
    {"switch_body", false},
    {"case", false},
    {"t_default", false},
    {"element_spec", false},
    {"enum_case_label", true},
    {"string_literals", true},
    {"t_pragma", true},
    {"t_include", true},
    {"t_long_double", false},
    {"t_unsigned_longlong", false},
    {"t_wide_char", false},
    {"t_wide_string", false},
    {"fixed_pt_type", false},
    {"t_fixed_pt_literal", false},
    {"t_longlong", false},
    {"value_forward_dcl", true},
    {"abstract_value_forward_dcl", true},
    {"value_box_dcl", true},
    {"abstract_value_dcl", true},
    {"value_dcl", false},
    {"value_header", true},
    {"custom_value_header", true},
    {"value_inheritance_spec", false},
    {"value_elements", false},
    {"value_element", false},
    {"public_state_member", false},
    {"private_state_member", false},
    {"init_dcl", false},
    {"init_param_decls", false},
    {"init_param_decl", false},
    {"t_native", false},
    {"t_valuebase", false},
    {"t_abstractbase", false},
    {"t_import", false},
    {"imports", false},
    {"local_forward_dcl", true},
    {"local_forward_header", true},
    {"t_typeid", true},
    {"t_typeprefix", true},
    {"t_attr_raises", false},
    {"struct_forward_decl", true},
    {"union_forward_decl", true},
    {"component_dcl", false},
    {"component_forward_dcl", true},
    {"component_header", true},
    {"provides_dcl", true},
    {"uses_dcl", true},
    {"uses_multiple_dcl", true},
    {"emits_dcl", true},
    {"publishes_dcl", true},
    {"consumes_dcl", true},
    {"home_dcl", false},
    {"home_header", true},
    {"factory_dcl", true},
    {"finder_dcl", true},
    {"event_forward_dcl", true},
    {"abstract_event_forward_dcl", true},
    {"abstract_event_dcl", true},
    {"event_dcl", false},
}};

}  // namespace

// The file name is kept as a pointer, not copied, while the top-level test compares the text, so a
// line marker that names the main file again under another pointer still counts as top-level.
ParseNode::ParseNode(ParseNodeType type, ParseNode* b1, ParseNode* b2, ParseNode* b3, ParseNode* b4, ParseNode* b5)
    : type_(type),
      file_(idl_lexFile),
      line_(idl_line_no),
      toplevel_(idl_lexFile && toplevelFile && std::strcmp(idl_lexFile, toplevelFile) == 0),
      branches_{b1, b2, b3, b4, b5} {}

ParseNode::~ParseNode() {
  free_literal();
  // The identifier is this node's own; those of the branches go when their nodes are deleted
  // below.
  CORBA::string_free(identifier_);
  // Lists and chains of operators make trees as deep as they are long: each node's branches are taken from it
  // before it goes, so no destructor recurses.
  std::vector<ParseNode*> doomed;
  // Moves the branches that are set to the list and leaves null behind, so that a node deleted
  // later finds nothing of its own to destroy. A node must hang under one parent only, or it would
  // be listed and deleted twice.
  const auto take_branches = [&doomed](ParseNode& node) {
    for (ParseNode*& branch : node.branches_) {
      if (branch) doomed.push_back(std::exchange(branch, nullptr));
    }
  };
  take_branches(*this);
  while (!doomed.empty()) {
    ParseNode* node = doomed.back();
    doomed.pop_back();
    // This must come before the delete: the nested destructor then sees five null branches and
    // returns at once, which keeps the call depth at two even for a list of 100000 nodes.
    take_branches(*node);
    delete node;
  }
}

// Only these two kinds hold a pointer in the union; for any other kind its bytes are a number, a
// character or a flag and must not be freed.
void ParseNode::free_literal() {
  if (type_ == t_string_literal) CORBA::string_free(literal_.string);
  if (type_ == t_wstring_literal) CORBA::wstring_free(literal_.wstring);
}

void ParseNode::setIdent(const char* text) {
  if (text) {
    // The text is tested with its escape still on: "module" is refused, while "_module" matches no
    // keyword and is stored as "module".
    if (const char* keyword = KeywordMap::instance().find(text)) IDLError(41, this, {text, keyword}).report();
    if (std::strcmp(text, "_") == 0)
      IDLError::at(this, "'_' is no identifier: without its escape it is empty").report();
  }
  // The old identifier goes before text is read again, so text must not point into it.
  CORBA::string_free(identifier_);
  identifier_ = nullptr;
  if (text) identifier_ = CORBA::string_dup(unescaped(text).c_str());
}

std::string ParseNode::unescaped(const char* text) {
  std::string name(text);
  if (!name.empty() && name[0] == '_') name.erase(0, 1);
  // The search resumes behind the "::", at the first character of the shortened name, so each part
  // loses one "_" at most: "_a::_b" becomes "a::b", and "a::__b" becomes "a::_b".
  for (size_t at = name.find("::_"); at != std::string::npos; at = name.find("::_", at + 2)) name.erase(at + 2, 1);
  return name;
}

// Skips both the keyword check and the unescaping of setIdent; as there, text must not be the
// identifier already held.
void ParseNode::setText(const char* text) {
  CORBA::string_free(identifier_);
  identifier_ = text ? CORBA::string_dup(text) : nullptr;
}

ParseNode* ParseNode::getBranch(int n) const {
  ZORV_ASSERT(n >= 1 && n <= 5);
  return branches_[n - 1];
}

void ParseNode::setBranch(int n, ParseNode* node) {
  ZORV_ASSERT(n >= 1 && n <= 5);
  ParseNode*& branch = branches_[n - 1];
  // Setting the branch it already holds would delete the node and then keep a pointer to it. Null
  // is accepted and just destroys the old subtree.
  ZORV_ASSERT(branch == nullptr || branch != node);
  delete branch;
  branch = node;
}

// Ownership rests on the kind: a t_string_literal node frees the earlier text here and s in its
// destructor, while a node of another kind would free neither.
void ParseNode::setStringLiteral(char* s) {
  free_literal();
  literal_.string = s;
}

void ParseNode::setWStringLiteral(CORBA::WChar* s) {
  free_literal();
  literal_.wstring = s;
}

const char* ParseNode::type_name(ParseNodeType type) {
  // The count that closes the enum is no kind and is refused too, as it would index one past the
  // table.
  ZORV_ASSERT(type >= 0 && type < parse_node_type_count);
  return kind_names[type].name;
}

// The flag has no effect.
void ParseNode::print(bool) const { print(std::cout); }

void ParseNode::print(std::ostream& out) const {
  struct Line {
    const ParseNode* node;
    size_t indent;
    const char* prefix;
  };
  static constexpr const char* prefixes[] = {"1: ", "2: ", "3: ", "4: ", "5: "};
  // Without recursion, however deep the tree: the branches wait on a stack, the first on top.
  std::vector<Line> pending{{this, 0, ""}};
  while (!pending.empty()) {
    // A copy, since the pop destroys the entry and the pushes below may move the vector's storage.
    const Line line = pending.back();
    pending.pop_back();
    const ParseNode& node = *line.node;
    out << std::string(line.indent, ' ') << line.prefix << type_name(node.type_);
    if (kind_names[node.type_].print_identifier) out << " (" << (node.identifier_ ? node.identifier_ : "") << ")";
    out << '\n';
    // Pushed from the fifth to the first, so that the first is popped next and its whole subtree
    // is printed before the second. An absent branch prints nothing but keeps its number: a node
    // with branches 1 and 3 shows "1: " and "3: ".
    for (int i = 4; i >= 0; --i) {
      if (node.branches_[i]) pending.push_back({node.branches_[i], line.indent + 2, prefixes[i]});
    }
  }
}
