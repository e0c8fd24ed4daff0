// What every part of the C++ back end shares: the compilation's database and options, the C++ names of IDL
// definitions (keywords escaped, names relative to the scope being written, the namespaces open in the header), the
// one table of how a type is spelled in each role, constants' literals, and the record of errors that makes the run
// fail. The parts derive from it virtually, so one CodeGenCPP holds one of it and one CodeGen. Used by the compiler's
// one thread.
#pragma once

#include <zorv/generated/ir.h>
#include <zorv/mapping/object_var.h>

#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/cpp/values.h"
#include "emit/code_gen.h"

class DB;
class IDLParam;

// The roles in which generated code spells a type.
enum class Role {
  in,       // an in parameter
  out,      // an out parameter
  inout,    // an inout parameter
  result,   // an operation's result
  plain,    // a variable holding the bare C++ type: a pointer for strings, references and variable-length data
  managed,  // a variable or data member that frees what it holds: _var holders, structured data by value
};

// The cases of a switch over the kind of the definition d that hand d, narrowed to its kind's interface, to the
// writer of the kind: the header's walk and the source's have writers of the same names. A native type has a
// writer in the header alone.
#define ZORV_CPP_WRITER_CASE(d, kind, writer, type)            \
  case CORBA::kind:                                            \
    writer(ObjVar<CORBA::type>(CORBA::type::_narrow(d)).in()); \
    break;
#define ZORV_CPP_WRITER_CASES(d)                                              \
  ZORV_CPP_WRITER_CASE(d, dk_Constant, emit_Constant, ConstantDef)            \
  ZORV_CPP_WRITER_CASE(d, dk_Exception, emit_Exception, ExceptionDef)         \
  ZORV_CPP_WRITER_CASE(d, dk_Interface, emit_Interface, InterfaceDef)         \
  ZORV_CPP_WRITER_CASE(d, dk_AbstractInterface, emit_Interface, InterfaceDef) \
  ZORV_CPP_WRITER_CASE(d, dk_LocalInterface, emit_Interface, InterfaceDef)    \
  ZORV_CPP_WRITER_CASE(d, dk_Alias, emit_Alias, AliasDef)                     \
  ZORV_CPP_WRITER_CASE(d, dk_Struct, emit_Struct, StructDef)                  \
  ZORV_CPP_WRITER_CASE(d, dk_Union, emit_Union, UnionDef)                     \
  ZORV_CPP_WRITER_CASE(d, dk_Enum, emit_Enum, EnumDef)                        \
  ZORV_CPP_WRITER_CASE(d, dk_String, emit_StringDef, StringDef)               \
  ZORV_CPP_WRITER_CASE(d, dk_Sequence, emit_SequenceDef, SequenceDef)         \
  ZORV_CPP_WRITER_CASE(d, dk_Array, emit_ArrayDef, ArrayDef)                  \
  ZORV_CPP_WRITER_CASE(d, dk_Wstring, emit_WstringDef, WstringDef)            \
  ZORV_CPP_WRITER_CASE(d, dk_Fixed, emit_FixedDef, FixedDef)                  \
  ZORV_CPP_WRITER_CASE(d, dk_Value, emit_Value, ValueDef)                     \
  ZORV_CPP_WRITER_CASE(d, dk_ValueBox, emit_ValueBox, ValueBoxDef)

// The kinds of definition that are parts of another (attributes, operations, state members, a component's ports),
// which the writer of that other one writes.
inline bool is_part_of_definition(CORBA::DefinitionKind kind) {
  switch (kind) {
    case CORBA::dk_Attribute:
    case CORBA::dk_Operation:
    case CORBA::dk_ValueMember:
    case CORBA::dk_Emits:
    case CORBA::dk_Publishes:
    case CORBA::dk_Consumes:
    case CORBA::dk_Provides:
    case CORBA::dk_Uses:
      return true;
    default:
      return false;
  }
}

class CodeGenCPPUtil : virtual public CodeGen {
 public:
  // db and params are borrowed and must outlive the back end.
  CodeGenCPPUtil(DB& db, IDLParam& params, CORBA::Container_ptr container);

  // Whether an "error: " line was written: the compiler program then ends with status 1.
  bool failed() const { return failed_; }

  // The repository ids of the named types a walk over a type graph has examined; it ends recursive types, which
  // always lead back through a named one.
  using VisitedTypes = std::set<std::string>;

  // The name with every component that is a C++ keyword escaped as "_cxx_" followed by it.
  static std::string ID(std::string_view name);
  // ID of the name with every "::" replaced by "_": ::M::S gives _M_S.
  static std::string mangled_name(std::string_view name);
  // Whether the definition is the primitive type of that kind (an alias of it is not).
  static bool is_primitive(CORBA::IRObject_ptr type, CORBA::PrimitiveKind kind);
  // The type an alias, value box, value member, sequence or array leads to; nil for any other kind.
  static ObjVar<CORBA::IDLType> inner_type(CORBA::IRObject_ptr type);

  // Marshallers.
  // Whether a marshaller can exist for the type: not when it holds a local interface. The answers are remembered for
  // the rest of the run, for named types and typedefs by repository id and for anonymous types by object key, so that
  // a type built on others costs its own members and links.
  bool is_marshallable(CORBA::IRObject_ptr type);
  // Whether the ORB library's own marshaller serves the sequence (an unbounded sequence of a basic type, of Object
  // or of any; not of bounded strings, whose elements the library would not check).
  static bool is_base_sequence(CORBA::SequenceDef_ptr s);
  // Whether the sequence's elements are strings or wide strings that keep a bound.
  static bool holds_bounded_strings(CORBA::SequenceDef_ptr s);
  // The same for the sequence's TypeCode, aliases resolved, for a caller that holds it already.
  static bool holds_bounded_strings(const CORBA::TypeCode* sequence);
  // The name of the type's marshaller, aliases resolved: the pointer (_marshaller_M_S, CORBA::_stc_long,
  // CORBA::_stcseq_long) or, for a generated one, the class (_Marshaller_M_S).
  std::string marshaller_ref(CORBA::IRObject_ptr type, bool pointer = true);
  // Whether the marshaller of a type of this kind is named after the type's scoped name.
  static bool is_named_by_scope(CORBA::DefinitionKind kind);
  // For an element kind that the encoder moves as one block, the name after put_ and get_ ("longs"); else nullopt.
  static std::optional<std::string> block_transfer(CORBA::TypeCode_ptr element);
  // What follows a member whose address goes to a marshaller: "._for_demarshal()" or ".inout()" for holders,
  // nothing for every other type.
  static std::string marshaller_suffix(CORBA::IRObject_ptr type, bool demarshal);

 protected:
  // One named hole of a template: "$name$" in the text is replaced by the value.
  using Holes = std::initializer_list<std::pair<std::string_view, std::string_view>>;
  // Writes a raw-string template line by line through the Output, holes filled: the first line end and the last
  // line's indentation are the raw string's frame, and the indentation common to its lines is dropped, so that the
  // text stands where the Output's level puts it.
  void print(Holes holes, std::string_view text);
  // Writes "error: " and the message to the standard error stream, once per message, and marks the run failed.
  void error(const std::string& message);

  // Names and scopes.
  // The names written relative to c's scope: "::" for nil or the repository.
  void set_name_prefix(CORBA::Container_ptr c);
  void save_name_prefix() { saved_name_prefix = cur_name_prefix; }
  void restore_name_prefix() { cur_name_prefix = saved_name_prefix; }
  // Closes and opens namespaces so that those of c (the repository or a module) are open; prefix goes before the
  // outermost one's name.
  void enter_scope(CORBA::Container_ptr c, const std::string& prefix);
  bool use_rel_names(bool on);
  // The definition's C++ name as seen from cur_name_prefix, absolute when an inner scope would hide it.
  std::string rel_name(CORBA::Contained_ptr d);
  // The relative name while rel_names holds, else the absolute one.
  std::string type_name(CORBA::Contained_ptr d);
  // True when d comes from another IDL file and gets no code here; with emit, writes that file's include line once.
  bool check_for_included_defn(CORBA::IRObject_ptr d, bool emit);
  // The header included for an IDL file: its name cut at a dot of the last path component, the header suffix added.
  std::string header_for(const std::string& idl_file) const;

  // The skeleton class's name in its scope: "POA_" and the name at file scope, the name in a module's POA_ namespace.
  static std::string poa_class_name(CORBA::Contained_ptr d);
  // The first interface that the value supports and that is neither abstract nor local, a new reference; nil if none.
  static CORBA::InterfaceDef_ptr supporting_interface(CORBA::ValueDef_ptr v);

  // Types.
  // The role of a parameter of the mode.
  static Role role_of(CORBA::ParameterMode mode);
  // How the type is spelled in the role; nullopt where no C++ text exists for it (an anonymous sequence as a
  // parameter, say), which the caller reports.
  std::optional<std::string> spelled(CORBA::IDLType_ptr type, Role role);
  // The error lines of an operation, an attribute and a value's initializer (its qualified name, "M::V_init::make")
  // whose types are not all spelled.
  static std::string unspelled_operation(const std::string& absolute);
  static std::string unspelled_attribute(const std::string& absolute);
  static std::string unspelled_initializer(const std::string& qualified);
  // The bare C++ type of basic types and aliases of them, nullopt for any other.
  std::optional<std::string> base_type(CORBA::IDLType_ptr type);
  // The type with every alias followed to the type it names.
  static ObjVar<CORBA::IDLType> resolve_alias(CORBA::IDLType_ptr type);
  // Whether the type is the native CORBA::AbstractBase, the base of abstract interfaces, or an alias of it.
  static bool is_abstract_base(CORBA::IDLType_ptr type);
  // The initialiser of a plain variable of the type: " = N::_nil()", " = nullptr" or nothing.
  std::string variable_initialization(CORBA::IDLType_ptr type);
  // The name of the TypeCode constant of an IDL type or an exception: CORBA::_tc_long, _tc_string_10, M::_tc_E.
  std::string type_code_name(CORBA::IRObject_ptr type);
  // The constant's name for a named definition: its scope, then "_tc_" and its name.
  std::string scoped_type_code_name(CORBA::IRObject_ptr type);
  // The stringified TypeCode as C++ string literals of at most 60 characters each, one per line. One nested too
  // deeply for the ORB to read it back ends the compilation with an error that names it.
  std::string type_code_literal(CORBA::TypeCode_ptr tc, const std::string& name);
  // The value as a C++ literal of its unaliased type, with the suffix that keeps its type.
  std::string const_value(const CORBA::Any& value);
  // With --typecode, the header's declaration of d's TypeCode constant _tc_ followed by name, and an empty line:
  // extern at file scope and in a module, a static member in a class.
  void emit_type_code_decl(CORBA::Contained_ptr d, const std::string& name);
  // The name of a named type's static marshaller pointer: _marshaller_M_E.
  std::string marshaller_name(CORBA::Contained_ptr d);

  // Parameter passing in the static invocation.
  // Whether a stub or skeleton lets the marshaller allocate a value of the type: variable-length data that is no
  // string, reference, TypeCode or valuetype.
  static bool is_variable_for_sii(CORBA::TypeCode_ptr tc);
  static bool is_variable_for_sii(CORBA::IDLType_ptr type);
  // Whether an inout value of the type is a pointer that the callee may replace: strings, references, TypeCodes and
  // valuetypes.
  static bool is_var_inout(CORBA::IDLType_ptr type);

  // Interfaces.
  // The direct bases of an interface: their C++ names in order, the kinds among them, and whether an abstract
  // interface is among all the ancestors.
  struct InterfaceBases {
    std::vector<std::string> names;
    bool plain = false;
    bool abstract = false;
    bool local = false;
    bool abstract_ancestor = false;
  };
  InterfaceBases bases_of(CORBA::InterfaceDef_ptr i);
  // Whether an abstract interface is among the interface's ancestors; remembered by repository id.
  bool has_abstract_ancestor(CORBA::InterfaceDef_ptr i);
  // Whether a collocated call may pass the parameters to the servant directly: no abstract interface among them, and
  // no valuetype except as a parameter's own type.
  bool check_simple_clp_call(const CORBA::OperationDescription& d);
  // Whether a plain or local interface's class answers _to_object itself: when it has an abstract ancestor.
  bool answers_to_object(CORBA::InterfaceDef_ptr i);

  // The declaration of a data member of the type: "CORBA::String_var name", "CORBA::Long name[ 3 ]".
  std::optional<std::string> member_declaration(CORBA::IDLType_ptr type, const std::string& name);
  // The parameters of a member-wise constructor, "const char* _m0, CORBA::Long _m1", as in parameters.
  std::string member_parameters(const CORBA::StructMemberSeq& members);

  // The parameter of a valuetype's OBV_ constructor that sets the member; in_class when written where the value's
  // member typedefs are in scope.
  std::string obv_parameter(const StateMember& member, bool in_class);

  // Statements.
  // The statement that frees a plain variable of the type, with its line end; nothing for fixed-length data.
  void emit_release(CORBA::IDLType_ptr type, const std::string& variable);
  // The statement that copies source into target, with its line end; arrays element by element.
  void emit_assignment(const std::string& target, const std::string& source, CORBA::IDLType_ptr type);

  // Unions. An entry is one case label; the default entry carries an octet label.
  // The first value of the discriminator type that no entry's label uses, as C++ text (enumerators with their
  // absolute scope); empty when every value is used or the type cannot have one.
  std::string generate_union_default_case_label(CORBA::IDLType_ptr discriminator, const CORBA::UnionMemberSeq& entries);
  // Whether some entry's label is value; aliases on either side do not matter.
  bool is_union_case_defined(const CORBA::UnionMemberSeq& entries, const CORBA::Any& value);
  // The C++ text of the entry's label, as a case label and as the value a modifier stores: the implicit default for
  // the default entry, enumerators with their scope, wide characters in decimal, 64-bit values with their suffix.
  std::string union_case_label(CORBA::IDLType_ptr discriminator, const CORBA::UnionMember& entry,
                               const CORBA::UnionMemberSeq& entries);

  // The functions through which a member of a union, a valuetype's state member or a member of a boxed struct is
  // read and written: their declarations, pure virtual when pure holds.
  void emit_union_member_decl(CORBA::IDLType_ptr type, const char* name, bool pure);

  // Value boxes: what both files of a box are written from.
  struct ValueBoxParts;
  ValueBoxParts value_box_parts(CORBA::ValueBoxDef_ptr v);

  // Valuetypes in data.
  // The local of a generated _count_refs that sums the counts, and the prefix of its loop indices: no IDL name can
  // take these, so a member named res or i0 stays itself.
  static constexpr const char* count_refs_sum = "__z_res";
  static constexpr const char* count_refs_index = "__z_i";
  // Whether a value of the type can hold a valuetype at any depth. The answers for named types are remembered by
  // repository id for the rest of the run.
  bool contains_a_valuetype(CORBA::IRObject_ptr type);
  // Whether values of the type may take part in a reference cycle through their state.
  bool check_for_possible_circle(CORBA::ValueDef_ptr root);
  // Whether the type, met in the state of root's graph, can lead back into a cycle through root.
  bool check_for_possible_circle_rek(CORBA::ValueDef_ptr root, CORBA::IRObject_ptr type, VisitedTypes& visited);
  // The state members of a value, its own first and then those of its bases, as the repository lists its inherited
  // contents; remembered by repository id for the rest of the run.
  const std::vector<ObjVar<CORBA::Contained>>& state_members(CORBA::ValueDef_ptr value);
  // What v has along its chain of base values; remembered by repository id for the rest of the run.
  const ValueChain& value_chain(CORBA::ValueDef_ptr v);
  // Whether the value's state is written and read through marshallers: not when it holds a local interface, nor
  // under --pseudo without --any, where no marshaller is written.
  bool marshals_state(CORBA::ValueDef_ptr v);
  // check_for_possible_circle of a value, asked once a run.
  bool may_cycle(CORBA::ValueDef_ptr v);
  // Whether the value's class has a _copy_members, which copies the state of the value and of its bases.
  bool declares_copy_members(CORBA::ValueDef_ptr v);

  // Anonymous types.
  // The C++ text of an anonymous sequence (the sequence template) or array (its innermost element type).
  std::optional<std::string> anonymous_type(CORBA::IDLType_ptr type);
  std::string sequence_type(CORBA::IDLType_ptr type);
  // Whether the Any operators of the sequence's C++ type are declared and defined with it. Sequences whose elements
  // differ only by string bounds share one C++ type, and one of them gives it its operators: the library's sequence
  // when unbounded, else the one in the file whose elements keep no bound, failing that the first of them.
  bool defines_any_operators(CORBA::SequenceDef_ptr s);
  // The element type of an array or of an alias of one: arrays stripped, down to the first alias or non-array.
  std::string array_element_type(CORBA::IDLType_ptr type);
  // The type with every alias and array stripped, as written in managed storage. What lies below each typedef is
  // remembered by repository id for the rest of the run, so a chain of typedefs of arrays is walked once.
  std::string array_innermost_type(CORBA::IDLType_ptr type);
  static std::string fixed_type(CORBA::IDLType_ptr type);
  // "[ 10 ][ 5 ]": the dimensions of the type's TypeCode up to the first alias; the slice form leaves out the first.
  static std::string array_suffix(CORBA::IDLType_ptr type);
  static std::string array_slice_suffix(CORBA::IDLType_ptr type);
  // The number of innermost elements, through aliases: 50 for long[10][5]. The count below each typedef is
  // remembered by repository id for the rest of the run.
  unsigned long array_element_count(CORBA::TypeCode_ptr tc);
  // The right-hand side of an any insertion (insert) or extraction of the expression, a value of the type.
  std::string any_param(CORBA::IDLType_ptr type, const std::string& expression, bool insert);
  // Element-wise any transfer of the array _s into or out of the any _a; no writer calls it.
  void emit_array_marshalling(CORBA::ArrayDef_ptr array, bool insert, int depth);

  // The entries of the list whose scope string is scope, in list order; indexed on first use.
  const std::vector<const IRObj*>& entries_in(const std::string& scope);
  // Whether the database marks the contained definition implicit (written by no back end).
  bool is_implicit(CORBA::IRObject_ptr d);

  DB& db;
  IDLParam& params;
  std::set<std::string> included_headers;
  std::string cur_name_prefix;
  std::string saved_name_prefix;
  ObjVar<CORBA::Container> cur_scope;
  bool rel_names = true;

 private:
  bool failed_ = false;
  std::set<std::string> reported_;
  std::map<std::string, ObjVar<CORBA::IDLType>> innermost_;
  std::map<std::string, unsigned long> element_counts_;
  std::map<std::string, std::vector<const IRObj*>> by_scope_;
  std::map<std::string, std::vector<ObjVar<CORBA::Contained>>> state_of_;
  std::map<std::string, bool> abstract_ancestor_;
  std::map<std::string, bool> marshallable_;
  // The parts of marshaller names that stand for sequences and arrays, by object key and form.
  std::map<std::string, std::string> mangled_parts_;
  std::map<std::string, bool> holds_value_;
  std::map<std::string, ValueChain> value_chains_;
  // The C++ text of each anonymous sequence met, by object key and the naming state it was spelled in: the text of a
  // sequence holds its element's, so spelling each level again would cost the square of a nesting's depth.
  std::map<std::string, std::string> sequence_types_;
  std::string spell_sequence(CORBA::IDLType_ptr type);
  bool indexed_ = false;
  const std::vector<const IRObj*> none_;
};
