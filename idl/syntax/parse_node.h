// The parse tree of one IDL file. The grammar builds it from the scanner's tokens, and the translator walks it. Each
// node records the file and line the scanner had reached when it was made, so that later errors can name the place,
// and whether that file was the top-level one. A node owns its identifier, its literal text and its five branches;
// the file name belongs to the Parser's caller or to the line-marker handler, which keeps its copies for the rest of
// the run. Like the whole front end, the tree is used by one thread.
#pragma once

#include <zorv/base/types.h>

#include <iosfwd>
#include <string>

// The kinds of node, numbered as the translator and the tree dumps know them.
enum ParseNodeType {
  definitions = 0,
  exports,
  interface_dcl,
  interface_header,
  abstract_interface_header,
  abstract_forward_dcl,
  op_dcl,
  t_void,
  t_in,
  t_out,
  t_inout,
  t_float,
  t_double,
  t_long,
  t_short,
  t_unsigned_long,
  t_unsigned_short,
  t_char,
  t_boolean,
  t_octet,
  param_dcl,
  simple_declarator,
  param_dcls,
  op_type_spec,
  t_string,
  t_vertical_line,
  t_circumflex,
  t_ampersand,
  t_shiftright,
  t_shiftleft,
  t_plus_sign,
  t_minus_sign,
  t_asterik,
  t_solidus,
  t_percent_sign,
  t_tilde,
  t_integer_literal,
  t_string_literal,
  t_wstring_literal,
  t_character_literal,
  t_wcharacter_literal,
  t_floating_pt_literal,
  t_boolean_literal,
  struct_type,
  member_list,
  member,
  declarators,
  declarator,
  scoped_name,
  t_typedef,
  enumerator,
  enumerators,
  enum_type,
  t_module,
  t_sequence,
  t_attribute,
  t_readonly_attribute,
  simple_declarators,
  t_any,
  t_object,
  t_principal,
  scoped_names,
  forward_dcl,
  except_dcl,
  raises_expr,
  array_declarator,
  fixed_array_sizes,
  t_oneway,
  const_dcl,
  union_type,
  switch_body,
  case_,  // printed as "case"
  t_default,
  element_spec,
  enum_case_label,
  string_literals,
  t_pragma,
  t_include,
  t_long_double,
  t_unsigned_longlong,
  t_wide_char,
  t_wide_string,
  fixed_pt_type,
  t_fixed_pt_literal,
  t_longlong,
  value_forward_dcl,
  abstract_value_forward_dcl,
  value_box_dcl,
  abstract_value_dcl,
  value_dcl,
  value_header,
  custom_value_header,
  value_inheritance_spec,
  value_elements,
  value_element,
  public_state_member,
  private_state_member,
  init_dcl,
  init_param_decls,
  init_param_decl,
  t_native,
  t_valuebase,
  t_abstractbase,
  t_import,
  imports,
  local_forward_dcl,
  local_forward_header,
  t_typeid,
  t_typeprefix,
  t_attr_raises,
  struct_forward_decl,
  union_forward_decl,
  component_dcl,
  component_forward_dcl,
  component_header,
  provides_dcl,
  uses_dcl,
  uses_multiple_dcl,
  emits_dcl,
  publishes_dcl,
  consumes_dcl,
  home_dcl,
  home_header,
  factory_dcl,
  finder_dcl,
  event_forward_dcl,
  abstract_event_forward_dcl,
  abstract_event_dcl,
  event_dcl,
  parse_node_type_count
};

class ParseNode {
 public:
  // Takes the branches; file, line and top-level flag come from the scanner's position.
  explicit ParseNode(ParseNodeType type, ParseNode* b1 = nullptr, ParseNode* b2 = nullptr, ParseNode* b3 = nullptr,
                     ParseNode* b4 = nullptr, ParseNode* b5 = nullptr);
  ParseNode(const ParseNode&) = delete;
  ParseNode& operator=(const ParseNode&) = delete;
  // Destroys the branches with their subtrees.
  ~ParseNode();

  // An identifier as written: one that equals an IDL keyword in any letter case ends the compilation (error 41), as
  // does "_", which names nothing; a leading "_" is dropped, so _module is stored as module. Null clears it. The
  // caller keeps the text it passes.
  void setIdent(const char* text);
  // An escaped identifier as IDL means it: without the leading "_" and the "_" after each "::".
  static std::string unescaped(const char* text);
  // A text that is no identifier (a context name, a repository id or prefix, an imported file, a pragma or a line
  // marker): stored as it stands.
  void setText(const char* text);
  // Owned by the node; null when unset.
  const char* getIdent() const { return identifier_; }

  const char* getFname() const { return file_; }
  long getLineNo() const { return line_; }
  // For a node that stands on the line of a token the scanner has gone past.
  void setLineNo(long line) { line_ = line; }
  bool is_toplevel() const { return toplevel_; }
  ParseNodeType getType() const { return type_; }

  // n is 1 to 5. setBranch destroys the subtree held before and takes the new one.
  ParseNode* getBranch(int n) const;
  void setBranch(int n, ParseNode* node);

  // The literal of a literal node; which one applies follows from the kind. The node takes the strings it is given
  // (allocated by CORBA::string_alloc or CORBA::wstring_alloc) and frees them with itself.
  void setIntegerLiteral(CORBA::ULongLong v) { literal_.integer = v; }
  CORBA::ULongLong getIntegerLiteral() const { return literal_.integer; }
  void setStringLiteral(char* s);
  const char* getStringLiteral() const { return literal_.string; }
  void setWStringLiteral(CORBA::WChar* s);
  const CORBA::WChar* getWStringLiteral() const { return literal_.wstring; }
  void setCharacterLiteral(char c) { literal_.character = c; }
  char getCharacterLiteral() const { return literal_.character; }
  void setWCharacterLiteral(CORBA::WChar c) { literal_.wcharacter = c; }
  CORBA::WChar getWCharacterLiteral() const { return literal_.wcharacter; }
  void setFloatingPtLiteral(CORBA::LongDouble v) { literal_.floating = v; }
  CORBA::LongDouble getFloatingPtLiteral() const { return literal_.floating; }
  void setFixedPtLiteral(CORBA::LongDouble v) { literal_.floating = v; }
  CORBA::LongDouble getFixedPtLiteral() const { return literal_.floating; }
  void setBooleanLiteral(bool v) { literal_.boolean = v; }
  bool getBooleanLiteral() const { return literal_.boolean; }

  // A dump of the subtree on the standard output, one line per node, each branch indented by two more blanks
  // behind its number ("1: "); the translator shows it before it gives up on a node it does not expect.
  void print(bool = false) const;
  void print(std::ostream& out) const;

  // The kind's printed name.
  static const char* type_name(ParseNodeType type);

 private:
  // Frees an owned literal string, by the node's kind.
  void free_literal();

  ParseNodeType type_;
  char* identifier_ = nullptr;
  const char* file_;
  long line_;
  bool toplevel_;
  union Literal {
    CORBA::ULongLong integer;
    char* string;
    CORBA::WChar* wstring;
    char character;
    CORBA::WChar wcharacter;
    CORBA::LongDouble floating;
    bool boolean;
  } literal_{};
  ParseNode* branches_[5];
};
