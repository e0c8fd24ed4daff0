// The source writer of the C++ back end: walks the definitions in dependency order once and writes, for each, its
// stubs, marshallers, TypeCode constants and class-scope definitions, with every name qualified from file scope. The
// statements of the unit's initialiser go to stream 1. One writer per kind of definition; each lives in the file of
// its construct. Used by the compiler's one thread.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/cpp/code_gen_cpp_util.h"

enum class MarshalKind;
struct ValueNames;
struct StateMember;

class CodeGenCPPStub : virtual public CodeGenCPPUtil {
 public:
  CodeGenCPPStub(DB& db, IDLParam& params, CORBA::Container_ptr container);

 protected:
  // The source text of every definition at module level.
  void emit_stub();
  void emit_contained(CORBA::IRObject_ptr d);
  // The source text of the entries nested directly in c.
  void emit_container(CORBA::Container_ptr c);

  // The writers of the kinds.
  void emit_Constant(CORBA::ConstantDef_ptr c);
  void emit_Enum(CORBA::EnumDef_ptr e);
  void emit_Exception(CORBA::ExceptionDef_ptr e);
  void emit_Interface(CORBA::InterfaceDef_ptr i);
  void emit_Alias(CORBA::AliasDef_ptr a);
  void emit_Struct(CORBA::StructDef_ptr s);
  void emit_Union(CORBA::UnionDef_ptr u);
  void emit_StringDef(CORBA::StringDef_ptr s);
  void emit_WstringDef(CORBA::WstringDef_ptr s);
  void emit_SequenceDef(CORBA::SequenceDef_ptr s);
  void emit_ArrayDef(CORBA::ArrayDef_ptr a);
  void emit_FixedDef(CORBA::FixedDef_ptr f);
  void emit_Value(CORBA::ValueDef_ptr v);
  void emit_ValueBox(CORBA::ValueBoxDef_ptr v);

  // Of an interface.
  // One stub method to write: the name the request carries, the call as the repository describes it (attribute
  // accessors as operations named like the attribute), and the result type.
  struct Operation {
    std::string wire_name;
    CORBA::OperationDescription description;
    ObjVar<CORBA::IDLType> result;
  };
  // The interface's own attribute accessors, then its own operations, in repository order.
  std::vector<Operation> operations_of(CORBA::InterfaceDef_ptr i);
  // "( type _par_a, ... )", or "()"; nullopt when a parameter has no C++ type, which the header reported.
  std::optional<std::string> parameter_list(const CORBA::OperationDescription& d);
  // The parameters' names after prefix, then "_ctx" when the call takes a context: "_par_a, _par_b".
  static std::string argument_list(const CORBA::OperationDescription& d, const char* prefix);
  void emit_interface_base(CORBA::InterfaceDef_ptr i);
  void emit_interface_narrowing(CORBA::InterfaceDef_ptr i);
  // Its parts: _narrow from an object reference, and from an abstract base with an abstract interface's _downcast.
  void emit_object_narrowing(Holes holes, const std::string& q, bool abstract, bool remote);
  void emit_abstract_base_narrowing(Holes holes, bool abstract);
  void emit_interface_any(CORBA::InterfaceDef_ptr i);
  void emit_skeleton_narrowing(CORBA::InterfaceDef_ptr i);
  void emit_clp_constructors(CORBA::InterfaceDef_ptr i);
  // The stub method that sends one call as a static request, and the collocated one that calls a servant of this
  // process directly when it can.
  void emit_sii_stub_method(const std::string& stub, const std::string& wire, const CORBA::OperationDescription& d,
                            CORBA::IDLType_ptr result);
  void emit_sii_holders(const CORBA::OperationDescription& d, CORBA::IDLType_ptr result);
  void emit_sii_request(const std::string& wire, const CORBA::OperationDescription& d, CORBA::IDLType_ptr result);
  void emit_sii_raise(const CORBA::OperationDescription& d);
  void emit_sii_results(const CORBA::OperationDescription& d, CORBA::IDLType_ptr result);
  void emit_poa_stub_method(const std::string& q, const std::string& wire, const CORBA::OperationDescription& d,
                            CORBA::IDLType_ptr result);
  // The collocated method's parts: copying valuetypes in and out, so that the servant never shares the caller's.
  void emit_clp_direct_call(const CORBA::OperationDescription& d, CORBA::IDLType_ptr result);
  void emit_clp_copies_in(const CORBA::OperationDescription& d);
  void emit_clp_copies_out(const CORBA::OperationDescription& d);
  void emit_clp_release_copies(const CORBA::OperationDescription& d);
  void emit_clp_return(CORBA::IDLType_ptr result);
  // The C++ name of a named value or abstract interface type, whose _downcast and _duplicate the copies call.
  std::string value_type_name(CORBA::IDLType_ptr type);

  // The union's explicit default members (under HAVE_EXPLICIT_STRUCT_OPS) for the class name in the scope prefix.
  void emit_UnionDefaultMembers(const std::string& name, const std::string& scope,
                                const CORBA::UnionMemberSeq& entries);
  // A union's _default, which selects no member, when no case is the default.
  void emit_union_default(const std::string& qualified, CORBA::IDLType_ptr discriminator,
                          const CORBA::UnionMemberSeq& entries);
  // _count_refs and _release_members of a union that holds a value, over the distinct members.
  void emit_union_value_walks(const std::string& qualified, const CORBA::UnionMemberSeq& entries,
                              const std::vector<CORBA::ULong>& distinct);
  // Writes the entry's label text (union_case_label), without a line end.
  void emit_union_case_label(CORBA::IDLType_ptr discriminator, const CORBA::UnionMember& entry,
                             const CORBA::UnionMemberSeq& entries);
  // The definitions of one member's modifiers and accessors in class klass, reaching the stored member as prefix
  // followed by its name. With a discriminator, every modifier first stores the label of entries[index].
  void emit_union_member_accessor(const std::string& klass, CORBA::IDLType_ptr type, const char* name,
                                  std::string_view prefix = "_m.", CORBA::IDLType_ptr discriminator = nullptr,
                                  const CORBA::UnionMemberSeq* entries = nullptr, CORBA::ULong index = 0);
  // The functions of one member in class klass, reaching the stored member as target: the heads of its modifiers,
  // and the heads and bodies of its accessors. None when the member's type has no C++ spelling in some role.
  struct MemberFunctions {
    std::vector<std::string> modifiers;
    std::vector<std::pair<std::string, std::string>> accessors;
  };
  MemberFunctions member_functions(const std::string& klass, CORBA::IDLType_ptr type, const std::string& n,
                                   const std::string& target);
  // The statement that stores source in the member reached as prefix followed by its name: strings adopted or
  // copied by their holders, references and TypeCodes duplicated, values given a reference, arrays copied flat.
  void emit_union_member_assigner(CORBA::IDLType_ptr type, const char* name, std::string_view prefix = "_m.",
                                  std::string_view source = "_p");
  // The parts of a valuetype's source, in the order they are written.
  void emit_value_identity(CORBA::ValueDef_ptr v, const ValueNames& names);
  // The value's _narrow_helper: its own id, then its concrete base, abstract bases and abstract interfaces.
  void emit_value_narrow_helper(CORBA::ValueDef_ptr v, const ValueNames& names);
  void emit_value_copy(CORBA::ValueDef_ptr v, const ValueNames& names, bool circular);
  void emit_value_marshalling(CORBA::ValueDef_ptr v, const ValueNames& names);
  void emit_value_marshal_members(CORBA::ValueDef_ptr v, const ValueNames& names);
  void emit_value_demarshal_members(CORBA::ValueDef_ptr v, const ValueNames& names);
  void emit_value_cycles(CORBA::ValueDef_ptr v, const ValueNames& names);
  // Its parts, over the members through which a cycle may lead: _count_refs and _release_members.
  void emit_value_count_refs(const ValueNames& names, const std::vector<StateMember>& leading);
  void emit_value_release_members(const ValueNames& names, const std::vector<StateMember>& leading);
  // The two functions of a node of a value graph (a value, or a box that holds values) of the class qualified, around
  // the statements that members writes for what the node holds.
  void emit_count_refs_frame(const std::string& qualified, const std::function<void()>& members);
  void emit_release_members_frame(const std::string& qualified, const std::function<void()>& members);
  void emit_value_factory(CORBA::ValueDef_ptr v, const ValueNames& names);
  void emit_value_poa_narrow(CORBA::ValueDef_ptr v, const ValueNames& names);
  void emit_value_any(CORBA::ValueDef_ptr v);
  void emit_obv_definitions(CORBA::ValueDef_ptr v, const ValueNames& names);
  // The type of the local through which a state member goes to its marshaller.
  std::string member_reference(const StateMember& member);

  // The type's marshaller class, its pointer, and the statement in the unit's initialiser that creates it.
  void emit_marshaller(CORBA::IRObject_ptr type);
  // The four any operators of an anonymous sequence or fixed type over its marshaller, weak.
  void emit_weak_any_operators(const std::string& type, const std::string& marshaller);
  // The TypeCode constant of an anonymous type, named "_tc_" and name, weak since every unit may define it.
  void emit_anonymous_type_code_def(const std::string& name, CORBA::TypeCode_ptr tc);
  // Inside _count_refs and _release_members: the statements for one member of the type, reached as expr, at the
  // nesting level of generated loops (0 for a member itself). _count_refs has its parameter _seen and adds to the
  // local named count_refs_sum; the caller writes the heads, that local and the return.
  void emit_ValueRekCheck(CORBA::IRObject_ptr type, const std::string& expr, int level);
  void emit_ValueReleaser(CORBA::IRObject_ptr type, const std::string& expr, int level);
  // The explicit default members of a struct or exception named name in scope ("M::"), whose members are copied
  // one by one; base is the base class that the copies copy too, empty for none.
  void emit_StructDefaultMembers(const std::string& name, const std::string& scope,
                                 const CORBA::StructMemberSeq& members, const std::string& base);
  // The four Any operators of a struct or exception, named by its qualified name, through its marshaller.
  void emit_any_operators(const std::string& qualified, const std::string& marshaller);

  // A definition at namespace scope of the source: one "namespace" block per module enclosing c, and in it head,
  // name qualified by every enclosing class, and tail.
  void emit_var_def(CORBA::Container_ptr c, const std::string& name, const std::string& head, const std::string& tail);
  // The TypeCode constant of a named type, defined in the source and constant-initialised from its text.
  void emit_type_code_def(CORBA::Contained_ptr d, CORBA::TypeCode_ptr tc);

 private:
  // The definitions of a value box's members, by box kind, then those every box has.
  void emit_value_box_held(const ValueBoxParts& box);
  void emit_value_box_array(const ValueBoxParts& box);
  void emit_value_box_string(const ValueBoxParts& box);
  void emit_value_box_sequence(const ValueBoxParts& box);
  // Their parts: what makes and assigns a box, what reads and writes the boxed value, and a sequence's own operations.
  void emit_value_box_string_making(Holes holes);
  void emit_value_box_string_access(Holes holes);
  void emit_value_box_sequence_making(Holes holes);
  void emit_value_box_sequence_access(Holes holes);
  void emit_value_box_sequence_operations(Holes holes);
  void emit_value_box_simple(const ValueBoxParts& box);
  void emit_value_box_common(const ValueBoxParts& box);
  // The part of every box's definitions that names it: _narrow_helper, _downcast and get_value_def.
  void emit_value_box_identity(const ValueBoxParts& box);
  void emit_value_box_marshalling(const ValueBoxParts& box);
  // _count_refs and _release_members of a box that holds values, over what it holds.
  void emit_value_box_cycles(const ValueBoxParts& box);
  void emit_value_box_any_operators(const ValueBoxParts& box, const std::string& marshaller);
  // The parts of a marshaller.
  std::string marshalled_type(CORBA::IRObject_ptr type, MarshalKind kind);
  bool has_typecode_member(CORBA::IRObject_ptr type, MarshalKind kind);
  // The class's declaration, and the definition of its typecode member.
  void emit_marshaller_class(CORBA::IRObject_ptr type, MarshalKind kind, const std::string& marshaller_class,
                             bool with_typecode);
  void emit_marshaller_typecode(CORBA::IRObject_ptr type, const std::string& marshaller_class, bool anonymous);
  // create, assign, free and release; and the body of assign.
  void emit_value_members(CORBA::IRObject_ptr type, MarshalKind kind, const std::string& marshaller_class);
  void emit_value_assign_body(CORBA::IRObject_ptr type, MarshalKind kind);
  void emit_demarshal_body(CORBA::IRObject_ptr type, MarshalKind kind);
  void emit_marshal_body(CORBA::IRObject_ptr type, MarshalKind kind);
  // The members of a struct or exception in their wire order, each through its marshaller; with direct, the
  // members of the basic types, strings and enumerations through the encoder's or decoder's own operations.
  void emit_member_chain(CORBA::IRObject_ptr type, bool demarshal, bool direct);
  // The templates through which a struct's marshaller reads and writes its members, and their two instances.
  void emit_struct_members(CORBA::IRObject_ptr type, const std::string& marshaller_class);
  // The bodies of the kinds whose demarshal and marshal bodies take more than a few lines.
  void emit_exception_body(CORBA::IRObject_ptr type, bool demarshal);
  void emit_array_body(CORBA::IRObject_ptr type, bool demarshal);
  void emit_fixed_body(CORBA::IRObject_ptr type, bool demarshal);
  void emit_sequence_demarshal(CORBA::IRObject_ptr type);
  void emit_sequence_marshal(CORBA::IRObject_ptr type);
  void emit_interface_demarshal(CORBA::IRObject_ptr type);
  void emit_abstract_interface_demarshal(CORBA::IRObject_ptr type);
  // The statements that fill the slot with the stub of interface g (repository id id) for the reference obj.
  void emit_stub_of_reference(const std::string& g, const char* id);
  void emit_value_demarshal(CORBA::IRObject_ptr type, bool box);
  void emit_union_cases(CORBA::IRObject_ptr type, bool demarshal);
  // _count_refs and _release_members of a struct that holds a value.
  void emit_count_refs(const std::string& qualified, const CORBA::StructMemberSeq& members);
  // The member-wise constructor of an exception, and the operations through which the ORB handles it.
  void emit_member_constructor(const std::string& qualified, const std::string& name,
                               const CORBA::StructMemberSeq& members);
  void emit_exception_operations(CORBA::ExceptionDef_ptr e, const std::string& qualified, const std::string& name,
                                 bool marshallable);
  // Its parts: _throwit, and the encoders for the wire and for an any, which refuse when the exception has no form.
  void emit_exception_throwit(const std::string& qualified, const std::string& name);
  void emit_exception_encoders(CORBA::ExceptionDef_ptr e, const std::string& qualified, bool marshallable);
  // The statements of emit_ValueRekCheck (release false) or emit_ValueReleaser for a type known to hold a value.
  void emit_value_walk(CORBA::IRObject_ptr type, const std::string& expr, int level, bool release);
};
